/*
 * Puts a small workshop scene over the shop for the scene tests. The fixture boots the game and
 * pushes the scene; the scene code travels through a file-wide variable, which init() reads to
 * fill the start settings. From then on captures and touches go to the photo finale, and two
 * counters record the share steps run for the overlay.
 */
#include "SceneTestSupport.h"

#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/Ph18_bookView.h"
#include "shell/kit/SceneSwitch.h"
#include "hub/levelscreen.h"

using namespace engine;

namespace scenetest {

Ph18_bookView* TestWorkshop::book = nullptr;
SettingPannel* TestWorkshop::overlayGlobal = nullptr;

namespace {

// Has static lifetime because the start settings take its address, which must not dangle once
// init() returns.
constexpr PhotoFinaleConfig kFinale{.bookGlobal = &TestWorkshop::book, .bookZ = 100,
                                    .copyPattern = "Photo_click3_%d.png", .overlayParkY = 20000.f,
                                    .particleDelay = 0.5f};

// The scene code of the next workshop made (the fixtures vary it).
int nextSceneCode = 3;

}  // namespace

Scene* TestWorkshop::scene(int sceneCode) {
    // Must be set before Screen::scene(), since init() takes no arguments.
    nextSceneCode = sceneCode;
    return Screen::scene();
}

TestWorkshop* TestWorkshop::running() {
    return gametest::GameHarness::findIn<TestWorkshop>(Director::getInstance()->getRunningScene());
}

bool TestWorkshop::init() {
    SceneKit::StartConfig start{.sceneCode = nextSceneCode, .homePopupOff = false, .settingsGlobal = &overlayGlobal,
                                .particleLayer = true, .squeezePoll = false, .backKeyDelay = 0.f,
                                .touchDelay = 0.f, .finale = &kFinale};
    start.hideMoreButton = false;
    // Static, so it would otherwise still point to the previous workshop's book.
    book = nullptr;
    if (!beginScene(start)) return false;
    overlay()->setShareSteps({[this] { prepareForShare(); }, [this] { restoreAfterShare(); }});
    finishScene();
    return true;
}

void TestWorkshop::capture(float) {
    setTouchEnabled(true);
    finale().capture();
}

void TestWorkshop::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (keepTouchPoint(touches)) watchSaveDesign();
}

void TestWorkshop::prepareForShare() {
    ++prepared;
}

void TestWorkshop::restoreAfterShare() { ++restored; }

void WorkshopFixture::SetUp() {
    GameFixture::SetUp();
    frames(1);
    SceneSwitch::pushScene(TestWorkshop::scene(sceneCode()));
    // The push takes effect at the next frame; without it workshop() would still be null.
    frames(1);
    ASSERT_NE(workshop(), nullptr);
}

gametest::GameOptions WorkshopFixture::options() const {
    gametest::GameOptions o = GameFixture::options();
    o.firstScene = &levelscreen::scene;
    return o;
}

bool WorkshopFixture::onHub() const {
    // The depth matters too: a shop shown above a workshop still on the stack does not count.
    return content<levelscreen>() != nullptr && Director::getInstance()->getSceneCount() == 1;
}

}  // namespace scenetest
