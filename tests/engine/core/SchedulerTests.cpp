// The scheduler on the 60 fps virtual clock: the frame rule, re-arming, cancelling, order.
#include "CoreTestSupport.h"

using namespace engine;
using coretest::CoreTest;
using coretest::ProbeAction;
using coretest::ProbeNode;

namespace {

using Frames = std::vector<uint64_t>;

class SchedulerTest : public CoreTest {
protected:
    ProbeNode* runningProbe() { return runningNode<ProbeNode>(); }
    static SelSchedule A() { return schedule_selector(ProbeNode::tickA); }
    static SelSchedule B() { return schedule_selector(ProbeNode::tickB); }
    static SelSchedule C() { return schedule_selector(ProbeNode::tickC); }
};

struct RuleCase {
    const char* name;
    float interval;
    unsigned int repeat;
    float delay;
    Frames expected;  // firing frames within 100 frames, for a timer armed after frame 3
};

// Each frame adds 1/60 s; a timer fires when its elapsed time reaches the due time (within
// 1e-4 s) and carries the remainder (see engine/director/FrameRule.md).
TEST_F(SchedulerTest, FrameRule) {
    constexpr unsigned kForever = Node::kRepeatForever;
    const RuleCase cases[] = {
        {"one-shot of 0 is the next frame", 0.f, 0, 0.f, {4}},
        {"one-shot of one frame", 0.f, 0, 1.f / 60, {4}},
        {"one-shot of 1.5 frames", 0.f, 0, 0.025f, {5}},
        {"one-shot of 0.5 s", 0.f, 0, 0.5f, {33}},
        {"one-shot of 1 s", 0.f, 0, 1.f, {63}},
        {"every 0.5 s", 0.5f, kForever, 0.f, {33, 63, 93}},
        {"every 1.5 frames carries the remainder", 0.025f, 5, 0.f, {5, 6, 8, 9, 11, 12}},
        {"shorter than a frame: once a frame", 0.001f, 3, 0.f, {4, 5, 6, 7}},
        {"three firings after a delay", 0.1f, 2, 0.5f, {33, 39, 45}},
        {"every frame, twice", 0.f, 1, 0.f, {4, 5}},
    };
    for (const RuleCase& c : cases) {
        Director::reset();
        ProbeNode* n = runningProbe();  // frame 1
        frames(2);                      // frames 2 and 3
        n->schedule(A(), c.interval, c.repeat, c.delay);
        frames(97);
        EXPECT_EQ(n->framesOf("A"), c.expected) << c.name;
    }
}

TEST_F(SchedulerTest, FrameRuleHoldsForTimersArmedInsideAFrame) {
    ProbeNode* n = runningProbe();
    // Armed by a timer of frame 10 and by an action step of frame 20: each counts from the
    // frame after.
    n->scheduleOnce(A(), 9.f / 60);
    n->onA = [n] { n->scheduleOnce(B(), 0.1f); };
    frames(19);  // up to frame 20
    std::vector<std::string> journal;
    auto* action = ProbeAction::create(10.f, "p", &journal);
    bool armed = false;
    action->onUpdate = [n, &armed] {
        if (!armed) n->scheduleOnce(C(), 0.f);
        armed = true;
    };
    n->runAction(action);  // between frames 20 and 21: first step in frame 21
    frames(10);
    EXPECT_EQ(n->framesOf("A"), Frames{10});
    EXPECT_EQ(n->framesOf("B"), Frames{16});
    EXPECT_EQ(n->framesOf("C"), Frames{22});
}

TEST_F(SchedulerTest, ArmingAPendingTimerAgainOnlySetsItsInterval) {
    ProbeNode* n = runningProbe();
    n->scheduleOnce(A(), 1.f);  // due in frame 61
    frames(30);
    n->scheduleOnce(A(), 1.f);  // still pending: unchanged
    frames(60);
    EXPECT_EQ(n->framesOf("A"), Frames{61});

    // An every-frame timer asked for again goes on without a gap.
    n->schedule(B());
    frames(2);
    n->schedule(B());
    frames(2);
    EXPECT_EQ(n->framesOf("B"), (Frames{92, 93, 94, 95}));

    // A repeating timer keeps its elapsed time under a new interval.
    n->schedule(C(), 1.f);  // armed after frame 95
    frames(30);
    n->schedule(C(), 0.5f);  // 0.5 s have passed: due at the next frame, then 0.5 s later
    frames(31);
    EXPECT_EQ(n->framesOf("C"), (Frames{126, 155}));
}

TEST_F(SchedulerTest, ALastFiringMayArmItsOwnPairAgain) {
    ProbeNode* n = runningProbe();
    n->onA = [n] {
        if (n->framesOf("A").size() < 3) n->scheduleOnce(A(), 0.1f);
    };
    n->scheduleOnce(A(), 0.1f);
    frames(40);
    EXPECT_EQ(n->framesOf("A"), (Frames{7, 13, 19}));
}

TEST_F(SchedulerTest, CancellingFromInsideCallbacks) {
    ProbeNode* n = runningProbe();
    n->schedule(A());
    n->schedule(B());
    n->schedule(C());
    // A cancels itself on its second firing; B cancels C in frame 3 before C's turn.
    n->onA = [n] {
        if (n->framesOf("A").size() == 2) n->unschedule(A());
    };
    n->onB = [n] {
        if (n->framesOf("B").size() == 2) n->unschedule(C());
    };
    frames(4);
    EXPECT_EQ(n->framesOf("A"), (Frames{2, 3}));
    EXPECT_EQ(n->framesOf("B"), (Frames{2, 3, 4, 5}));
    EXPECT_EQ(n->framesOf("C"), (Frames{2}));
    EXPECT_FALSE(n->isScheduled(A()));
    EXPECT_FALSE(n->isScheduled(C()));

    // Cancelling everything of the target from inside its own callback.
    n->onB = [n] { n->unscheduleAllSelectors(); };
    frames(3);
    EXPECT_EQ(n->framesOf("B").back(), 6u);
    EXPECT_EQ(director().getScheduler()->timerCount(), 0u);
}

TEST_F(SchedulerTest, ATimerCancelledByAnotherTargetEarlierInTheFrameDoesNotFire) {
    ProbeNode* first = runningProbe();
    auto* second = ProbeNode::create();
    director().getRunningScene()->addChild(second);
    first->schedule(A());
    second->scheduleOnce(A(), 0.f);
    first->onA = [second] { second->unscheduleAllSelectors(); };
    frames(2);
    EXPECT_TRUE(second->calls.empty());
}

TEST_F(SchedulerTest, OneTargetsTimersFireInTheOrderArmed) {
    ProbeNode* n = runningProbe();
    n->schedule(C());
    n->schedule(A(), 0.f);
    n->scheduleOnce(B(), 0.f);
    frames(2);
    EXPECT_EQ(n->calls, (std::vector<std::string>{"C", "A", "B", "C", "A"}));
}

TEST_F(SchedulerTest, UpdatesRunBeforeTimersAndPausedTargetsStandStill) {
    ProbeNode* n = runningProbe();
    n->schedule(A());
    n->scheduleUpdate();
    frames(1);
    EXPECT_EQ(n->calls, (std::vector<std::string>{"update", "A"}));
    n->pauseSchedulerAndActions();
    frames(5);
    EXPECT_EQ(n->calls.size(), 2u);
    n->resumeSchedulerAndActions();
    frames(1);
    EXPECT_EQ(n->calls.size(), 4u);
    n->unscheduleUpdate();
    frames(1);
    EXPECT_EQ(n->calls.back(), "A");
    EXPECT_EQ(n->calls.size(), 5u);
}

TEST_F(SchedulerTest, ATargetRemovedInsideItsOwnCallbackStaysAliveUntilTheFrameEnds) {
    ProbeNode* n = runningProbe();
    n->schedule(A());
    n->onA = [n] {
        n->removeFromParent();  // the scene's reference goes; the timer's is dropped with cleanup
        n->calls.push_back("after");
    };
    frames(2);
    // Reaching here under AddressSanitizer without a use-after-free is the point.
    EXPECT_EQ(director().getScheduler()->timerCount(), 0u);
}

}  // namespace
