// The action manager: when actions step, in which order, and which removals call stop().
#include "CoreTestSupport.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"

using namespace engine;
using coretest::CoreTest;
using coretest::ProbeAction;
using coretest::ProbeNode;

namespace {

using Journal = std::vector<std::string>;

class ActionManagerTest : public CoreTest {
protected:
    static size_t count(const Journal& j, const std::string& entry) {
        return static_cast<size_t>(std::count(j.begin(), j.end(), entry));
    }
};

TEST_F(ActionManagerTest, AnActionStartsAtOnceStepsFromTheNextFrameAndStopsWhenDone) {
    Node* n = runningNode();  // frame 1
    Journal j;
    RefPtr<ProbeAction> a = ProbeAction::create(0.5f, "a", &j);  // read after it is done
    n->runAction(a);
    EXPECT_EQ(j, Journal{"a:start@1"});
    frames(1);
    EXPECT_EQ(a->lastT, 0.f);  // the first step is time 0
    frames(29);
    EXPECT_EQ(count(j, "a:stop@31"), 0u);
    frames(1);  // frame 32: 30 frames of 1/60 s after the first step
    EXPECT_FLOAT_EQ(a->lastT, 1.f);
    EXPECT_EQ(j.back(), "a:stop@32");
    EXPECT_EQ(n->numberOfRunningActions(), 0u);

    // A zero-length action completes on its first step.
    auto* z = ProbeAction::create(0.f, "z", &j);
    n->runAction(z);
    frames(1);
    EXPECT_EQ(j.back(), "z:stop@33");
}

TEST_F(ActionManagerTest, ActionsOfANodeStepInTheOrderStarted) {
    Node* n = runningNode();
    Journal j;
    n->runAction(ProbeAction::create(1.f, "late", &j));
    n->runAction(ProbeAction::create(1.f, "early", &j));  // started second: steps second
    j.clear();
    frames(1);
    EXPECT_EQ(j, (Journal{"late:update@2", "early:update@2"}));
}

TEST_F(ActionManagerTest, OnlyCompletionCallsStop) {
    Node* n = runningNode();
    Journal j;
    auto* kept = ProbeAction::create(5.f, "removed", &j);
    kept->setTag(7);
    n->runAction(kept);
    n->runAction(ProbeAction::create(5.f, "all", &j));
    frames(2);
    EXPECT_EQ(n->getActionByTag(7), kept);
    n->stopActionByTag(7);
    EXPECT_EQ(n->getActionByTag(7), nullptr);
    n->stopAllActions();
    frames(1);

    auto* child = Node::create();
    n->addChild(child);
    child->runAction(ProbeAction::create(5.f, "cleaned", &j));
    frames(1);
    child->removeFromParent();
    frames(1);
    for (const std::string& e : j) EXPECT_EQ(e.find(":stop"), std::string::npos) << e;
}

TEST_F(ActionManagerTest, RemovingActionsWhileTheyStepIsSafe) {
    Node* n = runningNode();
    Journal j;
    auto* first = ProbeAction::create(5.f, "first", &j);
    auto* second = ProbeAction::create(5.f, "second", &j);
    n->runAction(first);
    n->runAction(second);
    frames(1);
    first->onUpdate = [n] { n->stopAllActions(); };
    j.clear();
    frames(2);
    EXPECT_EQ(j, Journal{"first:update@3"});  // second never steps again
    EXPECT_EQ(n->numberOfRunningActions(), 0u);

    // An action whose step removes its own target from the scene.
    auto* selfRemoving = ProbeAction::create(5.f, "leaver", &j);
    selfRemoving->onUpdate = [n] { n->removeFromParent(); };
    n->runAction(selfRemoving);
    frames(2);
    EXPECT_EQ(count(j, "leaver:update@5"), 1u);
}

TEST_F(ActionManagerTest, ActionsOfANodeThatIsNotRunningWaitUntilItEnters) {
    Scene* scene = startScene();
    Journal j;
    auto* n = Node::create();
    n->runAction(ProbeAction::create(1.f, "w", &j));
    frames(3);
    EXPECT_EQ(j, Journal{"w:start@1"});
    scene->addChild(n);
    frames(1);
    EXPECT_EQ(j.back(), "w:update@5");
    // Paused with its scene's node tree, resumed with it.
    n->pauseSchedulerAndActions();
    frames(3);
    EXPECT_EQ(j.back(), "w:update@5");
}

TEST_F(ActionManagerTest, ANewActionStartedByAStepWaitsForTheNextFrame) {
    Node* n = runningNode();
    Journal j;
    auto* starter = ProbeAction::create(5.f, "starter", &j);
    starter->onUpdate = [n, &j, started = false]() mutable {
        if (started) return;
        started = true;
        n->runAction(ProbeAction::create(5.f, "child", &j));
    };
    n->runAction(starter);
    frames(2);
    EXPECT_EQ(j, (Journal{"starter:start@1", "starter:update@2", "child:start@2", "starter:update@3",
                          "child:update@3"}));
}

// The frame rule for sequences: a step ends on the frame its time is up and the next step
// starts in that same frame (see engine/director/FrameRule.md).
TEST_F(ActionManagerTest, SequenceStepsFollowTheFrameRule) {
    Node* n = runningNode();  // frame 1; actions run from now take their first step in frame 2
    Journal j;
    uint64_t calledIn = 0;
    n->runAction(Sequence::create(DelayTime::create(0.5f), ProbeAction::create(2.f, "voice", &j),
                                  CallFunc::create([&] { calledIn = frame(); }), nullptr));
    frames(200);
    EXPECT_EQ(j.front(), "voice:start@32");  // 30 frames of 1/60 s after the first step
    EXPECT_EQ(j.back(), "voice:stop@152");
    EXPECT_EQ(calledIn, 152u);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);

    // A zero-length step (a 0 s move) passes on in the frame it is reached.
    calledIn = 0;
    n->runAction(Sequence::create(MoveTo::create(0.f, {5, 5}), CallFunc::create([&] { calledIn = frame(); }),
                                  nullptr));
    frames(1);
    EXPECT_EQ(calledIn, 202u);
    EXPECT_EQ(n->getPosition(), Vec2(5, 5));
}

}  // namespace
