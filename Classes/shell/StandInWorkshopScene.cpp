/*
 * Builds a small workshop from a colour layer, settings overlay, particles and photo finale, then
 * runs one start step chosen by the Start value. Afterwards touches feed the finale and the back
 * key pops the scene.
 */
#include "shell/StandInWorkshopScene.h"

#include "engine/director/Touch.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "shell/Globals.h"
#include "shell/ParticleSetup.h"
#include "shell/SceneKit.h"
#include "shell/SceneSwitch.h"
#include "shell/SettingPannel.h"

using namespace engine;

Ph18_bookView* StandInWorkshopScene::book_ = nullptr;

StandInWorkshopScene* StandInWorkshopScene::create(Start start) {
    return SceneKit::initialised(new StandInWorkshopScene(start));
}

Scene* StandInWorkshopScene::scene(Start start) {
    // Set before the layer is built, so code run during its creation already sees this scene's
    // code.
    which_level = kSceneCode;
    return SceneKit::sceneWith(create(start));
}

bool StandInWorkshopScene::init() {
    if (!Layer::init()) return false;
    // The pointer is static and outlives each scene, so a value left by an earlier one is dropped
    // here.
    book_ = nullptr;
    addChild(LayerColor::create(Color4B(200, 222, 236, 255)));
    overlay_ = SettingPannel::create();
    addChild(overlay_, kOverlayZ);
    particles_ = ParticleSetup::create();
    addChild(particles_, kParticlesZ);
    // Must follow the creation of the overlay and particles, whose pointers it receives.
    finale_.attach(this, overlay_, particles_);
    // Even with a delay of 0 the step runs from a timer, after init has returned.
    scheduleOnce(schedule_selector(StandInWorkshopScene::startStep), kStartDelay);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

void StandInWorkshopScene::startStep(float) {
    if (start_ == Start::Overlay)
        overlay_->AfterComletePhase();
    else
        finale_.capture();
}

void StandInWorkshopScene::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (touches.empty()) return;
    finale_.watchSaveDesign(convertTouchToNodeSpace(touches.front()));
}

void StandInWorkshopScene::keyBackClicked() {
    check_main_level = 1;
    SceneSwitch::popScene();
}
