// Actions run the way the game runs them: node->runAction and the director's frame loop.
#include "ActionTestSupport.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace engine::testing {
namespace {

class RunThroughDirector : public ::testing::Test {
protected:
    void SetUp() override {
        Director::reset();
        auto* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        frame();  // frame 1 puts the scene on screen
        node = Node::create();
        scene->addChild(node);
    }
    void TearDown() override {
        node.reset();
        Director::reset();
    }
    /// One frame; what happens in it is noted with its number.
    void frame() {
        journal.frame = static_cast<int>(Director::getInstance()->getTotalFrames()) + 1;
        Director::getInstance()->mainLoop();
    }
    void runUntil(int lastFrame) {
        while (journal.frame < lastFrame) frame();
    }
    CallFunc* noteCall(const std::string& name) {
        return CallFunc::create([this, name] { journal.note(name, "call"); });
    }

    RefPtr<Node> node;
    Journal journal;
};

TEST_F(RunThroughDirector, TheIntroVoiceIsCutWhenItsTimeIsUpAndTheCallBackFollows) {
    // Started during frame 1: the first step (time 0) is frame 2, so 0.5 s is frame 32.
    node->runAction(Sequence::create(DelayTime::create(0.5f), Probe::create("voice", 2.f, &journal),
                                     noteCall("cb"), nullptr));
    runUntil(200);
    EXPECT_EQ(journal.events,
              (std::vector<std::string>{"voice:start@32", "voice:stop@152", "cb:call@152"}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(RunThroughDirector, StoppingAllActionsNeverCallsStop) {
    node->runAction(Sequence::create(DelayTime::create(0.5f), Probe::create("voice", 2.f, &journal),
                                     noteCall("cb"), nullptr));
    runUntil(61);  // 1.0 s: the voice is playing
    node->stopAllActions();
    runUntil(300);
    EXPECT_EQ(journal.events, std::vector<std::string>{"voice:start@32"});

    // Stop all and run again, over and over, as a hint restarts: each run starts afresh.
    for (int i = 0; i < 3; ++i) {
        node->stopAllActions();
        node->setPosition(0, 0);
        node->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(0.5f, Vec2(-50, 0)), MoveBy::create(0.5f, Vec2(50, 0)), nullptr)));
        runUntil(journal.frame + 31);
        EXPECT_NEAR(node->getPositionX(), -50.f, 1e-3);
    }
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(RunThroughDirector, OfTwoActionsSettingOneValueTheLaterStartedWins) {
    node->runAction(MoveTo::create(1.f, Vec2(100, 0)));
    node->runAction(MoveTo::create(1.f, Vec2(0, 100)));
    runUntil(32);  // 0.5 s into both
    EXPECT_NEAR(node->getPositionX(), 0.f, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 50.f, 1e-3);
    // A fade started over a running fade starts from the opacity reached.
    node->runAction(FadeOut::create(1.f));
    runUntil(62);  // 29 frames into the fade out
    ASSERT_EQ(node->getOpacity(), 131);
    node->runAction(FadeTo::create(1.f, 255));
    runUntil(93);  // 0.5 s into the second fade, which started from 131
    EXPECT_EQ(node->getOpacity(), 131 + (255 - 131) / 2);
}

TEST_F(RunThroughDirector, ANodeRemovingItselfMidSequenceEndsTheSequenceSafely) {
    node->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), noteCall("after"),
                                     DelayTime::create(0.1f), noteCall("late"), nullptr));
    runUntil(20);
    EXPECT_EQ(node->getParent(), nullptr);
    // The call-back in the same frame still runs (the sequence was mid-step); nothing later does.
    EXPECT_EQ(journal.events, std::vector<std::string>{"after:call@8"});
}

}  // namespace
}  // namespace engine::testing
