// The "Scale_Ratio" rule of push, replace and pop, and the transition's hand-over to replace.
#include "ShellFixture.h"

#include "engine/actions/IntervalActions.h"
#include "shell/kit/SceneSwitch.h"
#include "shell/kit/TransitionRoundFade.h"

namespace shelltest {
namespace {

// Differs from 1.0 and from the 0.3, 0.7 and 0.9 the tests set by hand, so a scale read back tells
// which write came last.
constexpr float kRatio = 0.5f;  // a ratio written from outside the game, so the rule shows

class SceneSwitchTest : public ShellTest {
protected:
    void SetUp() override {
        start();
        // Must follow start(), which creates the game the store is reached through. The first
        // scene is already running by then.
        game->store().setFloatForKey(SceneSwitch::kScaleRatioKey, kRatio);
    }
    static engine::Scene* plainScene() {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::Layer::create());
        return scene;
    }
};

TEST_F(SceneSwitchTest, PushScalesTheIncomingSceneByTheStoredRatio) {
    engine::Scene* bottom = running();
    bottom->setScaleY(0.3f);
    engine::Scene* pushed = plainScene();
    SceneSwitch::pushScene(pushed);
    game->frames(1);
    EXPECT_EQ(running(), pushed);
    EXPECT_FLOAT_EQ(pushed->getScaleY(), kRatio);
    EXPECT_FLOAT_EQ(bottom->getScaleY(), 0.3f) << "push leaves the covered scene alone";
}

TEST_F(SceneSwitchTest, ReplaceStopsAndResetsTheOutgoingSceneBeforeScalingTheIncoming) {
    engine::Scene* outgoing = running();
    outgoing->setScaleY(0.7f);
    outgoing->runAction(engine::MoveBy::create(5.f, {100.f, 0.f}));
    // Keeps the outgoing scene alive, because its actions and scale are still read after the
    // switch; the release at the end balances this.
    outgoing->retain();
    engine::Scene* incoming = plainScene();
    SceneSwitch::replaceScene(incoming);
    // Read before any frame runs: the stop and the reset happen inside the replaceScene call
    // itself, not with the later change of scene.
    EXPECT_EQ(outgoing->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(outgoing->getScaleY(), 1.0f);
    game->frames(1);
    EXPECT_EQ(running(), incoming);
    EXPECT_FLOAT_EQ(incoming->getScaleY(), kRatio);
    outgoing->release();
}

TEST_F(SceneSwitchTest, PopLeavesTheUncoveredSceneAsItWas) {
    engine::Scene* bottom = running();
    SceneSwitch::pushScene(plainScene());
    game->frames(1);
    bottom->setScaleY(0.3f);
    SceneSwitch::popScene();
    game->frames(1);
    EXPECT_EQ(running(), bottom);
    EXPECT_FLOAT_EQ(bottom->getScaleY(), 0.3f);
}

TEST_F(SceneSwitchTest, TheRatioIsReadAtEverySwitch) {
    engine::Scene* first = plainScene();
    SceneSwitch::pushScene(first);
    // Changed between two switches with no frame in between. A ratio remembered from the push
    // would leave the second scene at 0.5.
    game->store().setFloatForKey(SceneSwitch::kScaleRatioKey, 0.25f);
    engine::Scene* second = plainScene();
    SceneSwitch::replaceScene(second);
    game->frames(1);
    EXPECT_FLOAT_EQ(second->getScaleY(), 0.25f);
}

TEST_F(SceneSwitchTest, AFinishedTransitionHandsItsSceneToReplace) {
    engine::Scene* incoming = plainScene();
    auto* iris = TransitionRoundFade::create(1.0f, incoming);
    iris->retain();
    SceneSwitch::replaceScene(iris);
    game->frames(1);
    ASSERT_EQ(running(), iris);
    incoming->setScaleY(0.9f);  // anything but the ratio; the hand-over must set it again
    // Long enough for the 1.0 s transition and the extra frame on which its scene is installed.
    game->seconds(1.1);
    EXPECT_EQ(running(), incoming);
    EXPECT_FLOAT_EQ(incoming->getScaleY(), kRatio);
    // The iris is itself the outgoing scene of the hand-over, so it gets the same reset to 1.0 as
    // a plain scene.
    EXPECT_FLOAT_EQ(iris->getScaleY(), 1.0f);
    iris->release();
}

}  // namespace
}  // namespace shelltest
