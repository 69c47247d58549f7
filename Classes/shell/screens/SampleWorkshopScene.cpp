/*
 * Builds a bare workshop through the kit's beginScene and finishScene, then lets a single timer
 * either open the overlay or take the photo, depending on start_.
 */
#include "shell/screens/SampleWorkshopScene.h"

#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "shell/kit/PhotoFinale.h"
#include "shell/kit/SettingPannel.h"

using namespace engine;

namespace {

constexpr PhotoFinaleConfig kFinale{.bookZ = 100, .copyPattern = "Photo_click1_%d.png", .overlayParkY = 20000.f,
                                    .particleDelay = 0.5f};
constexpr SceneKit::StartConfig kStart{.sceneCode = SampleWorkshopScene::kSceneCode, .particleLayer = true,
                                       .squeezePoll = false, .finale = &kFinale};
constexpr Color4B kBackground(200, 222, 236, 255);

}  // namespace

// The layer already exists when start_ is written, so init cannot act on the choice; it has to
// wait for startStep. The loop finds the workshop among the scene's children by its type.
Scene* SampleWorkshopScene::sceneStarting(Start start) {
    Scene* scene = Screen::scene();
    for (Node* child : scene->getChildren())
        if (auto* workshop = dynamic_cast<SampleWorkshopScene*>(child)) workshop->start_ = start;
    return scene;
}

bool SampleWorkshopScene::init() {
    if (!beginScene(kStart)) return false;
    addChild(LayerColor::create(kBackground), -1);
    scheduleOnce(schedule_selector(SampleWorkshopScene::startStep), 0.f);
    finishScene();
    return true;
}

void SampleWorkshopScene::startStep(float) {
    if (start_ == Start::Overlay) {
        overlay()->AfterComletePhase();
    } else {
        // The finale's save-design watch is fed by touches, so they are enabled before the
        // capture.
        setTouchEnabled(true);
        finale()->capture();
    }
}

void SampleWorkshopScene::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (keepTouchPoint(touches)) watchSaveDesign();
}
