#include "SceneTestSupport.h"

#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "shell/ParticleSetup.h"
#include "shell/Ph18_bookView.h"
#include "shell/SceneSwitch.h"
#include "shell/StandInHubScene.h"

using namespace engine;

namespace scenetest {

Ph18_bookView* TestWorkshop::book = nullptr;

// Static, since the finale's member initialiser calls it while the workshop is still being
// constructed.
PhotoFinaleConfig TestWorkshop::config() {
    return {.bookGlobal = &book, .bookZ = 100, .copyPattern = "Photo_click3_%d.png", .overlayParkY = 20000.f,
            .particleDelay = 0.5f};
}

Scene* TestWorkshop::scene(int sceneCode) {
    // Set before the layer is built, so that init() already runs with this code.
    which_level = sceneCode;
    Scene* scene = Scene::create();
    auto* layer = new TestWorkshop();
    layer->init();
    layer->autorelease();
    scene->addChild(layer);
    return scene;
}

TestWorkshop* TestWorkshop::running() {
    return gametest::GameHarness::findIn<TestWorkshop>(Director::getInstance()->getRunningScene());
}

bool TestWorkshop::init() {
    if (!Layer::init()) return false;
    // The pointer is static and outlives a workshop, so one left by an earlier test is dropped
    // here.
    book = nullptr;
    overlay = SettingPannel::create();
    addChild(overlay, 100);
    particles = ParticleSetup::create();
    addChild(particles, 50);
    // Comes after both children exist, as their pointers are handed over here.
    finale.attach(this, overlay, particles);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

void TestWorkshop::capture(float) {
    setTouchEnabled(true);
    finale.capture();
}

void TestWorkshop::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (touches.empty()) return;
    finale.watchSaveDesign(convertTouchToNodeSpace(touches.front()));
}

void TestWorkshop::keyBackClicked() {
    // The hub tests see the same 1 after a workshop's back key, before the shop answers 2.
    check_main_level = 1;
    SceneSwitch::popScene();
}

void TestWorkshop::prepareForShare() {
    ++prepared;
}

void TestWorkshop::restoreAfterShare() { ++restored; }

void WorkshopFixture::SetUp() {
    GameFixture::SetUp();
    frames(1);
    SceneSwitch::pushScene(TestWorkshop::scene(sceneCode()));
    frames(1);
    ASSERT_NE(workshop(), nullptr);
}

gametest::GameOptions WorkshopFixture::options() const {
    // Starts from the base options to keep the collector off and the assets folder set.
    gametest::GameOptions o = GameFixture::options();
    o.firstScene = &StandInHubScene::scene;
    return o;
}

bool WorkshopFixture::onHub() const {
    return content<StandInHubScene>() != nullptr && Director::getInstance()->getSceneCount() == 1;
}

}  // namespace scenetest
