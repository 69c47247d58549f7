// The plain interval actions and the instant actions, one node at a time.
#include <cmath>

#include "ActionTestSupport.h"
#include "engine/actions/Actions.h"

namespace engine::testing {
namespace {

class LeafActions : public ActionFixture {};

// Each interval action takes its start values when its turn in the sequence comes, not when it is
// built. The first step runs at time 0, so frame n stands at (n - 1)/60 s.
TEST_F(LeafActions, AStepOfASequenceReadsItsStartValuesWhenItsTurnComes) {
    // The move and the scale are built before anything runs; the node is changed from outside
    // while the delay runs (position) and while the move runs (scale).
    auto* seq = Sequence::create(DelayTime::create(0.1f), MoveTo::create(0.1f, Vec2(100, 0)),
                                 ScaleTo::create(0.1f, 2.f), nullptr);
    start(seq);
    for (int f = 1; f <= 3; ++f) stepFrame();
    // Frame 3 is at about 0.03 s, still inside the delay, so the move has not read its start yet
    // and must pick up this position.
    node->setPosition(50, 50);
    for (int f = 4; f <= 10; ++f) stepFrame();  // frame 10: 0.15 s, the move half-way
    // Half-way from (50, 50) to (100, 0) is (75, 25). A start read at build time would give (50,
    // 0) instead.
    EXPECT_NEAR(node->getPositionX(), 75.f, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 25.f, 1e-3);
    node->setScale(0.5f);
    for (int f = 11; f <= 16; ++f) stepFrame();  // frame 16: 0.25 s, the scale half-way
    // The scale begins at 0.2 s, after the change to 0.5, so half-way to 2 is 1.25. Starting from
    // the old scale of 1 would give 1.5.
    EXPECT_NEAR(node->getScale(), 1.25f, 1e-4);
}

struct OutsideMoveCase {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing. The casts in the
    // table matter: a lambda returning MoveBy* would not convert to this pointer type.
    ActionInterval* (*make)();
};

// The by-actions must add their progress to wherever the node is now, rather than write start plus
// progress and wipe out a shift made by other code.
TEST_F(LeafActions, MovingByKeepsAPositionSetFromOutsideMidWay) {
    const OutsideMoveCase cases[] = {
        {"MoveBy", [] { return static_cast<ActionInterval*>(MoveBy::create(1.f, Vec2(60, 0))); }},
        {"JumpBy",
         [] { return static_cast<ActionInterval*>(JumpBy::create(1.f, Vec2(60, 0), 10.f, 2)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        node->setPosition(0, 0);
        start(c.make());
        for (int f = 1; f <= 31; ++f) stepFrame();  // half-way: 30 units done
        Vec2 now = node->getPosition();
        // Shifts the node from x 30 to 130. The 30 units still to come then end at 160, while an
        // action that ignored the shift would end at 60.
        node->setPosition(now.x + 100, now.y + 100);
        // stepFrame answers true once the action is done, so the empty body just runs the rest of
        // it.
        while (!stepFrame()) {
        }
        EXPECT_NEAR(node->getPositionX(), 160.f, 1e-3);
        // Half-way through two hops the jump is back on its line, and it lands on it again at the
        // end, so y keeps just the 100 added from outside.
        EXPECT_NEAR(node->getPositionY(), 100.f, 1e-3);
    }
}

// Two moves stepped in turn on one node must not overwrite each other: each adds its own delta,
// which gives (40, 30).
TEST_F(LeafActions, TwoMoveBysOnOneNodeAddUp) {
    auto* right = MoveBy::create(0.5f, Vec2(40, 0));
    auto* up = MoveBy::create(0.5f, Vec2(0, 30));
    right->startWithTarget(node);
    up->startWithTarget(node);
    // 31 steps for 0.5 s: the first one runs at time 0 and the other 30 carry the time.
    for (int f = 0; f <= 30; ++f) {
        right->step(kFrame);
        up->step(kFrame);
    }
    EXPECT_TRUE(right->isDone());
    EXPECT_NEAR(node->getPositionX(), 40.f, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 30.f, 1e-4);
}

struct TurnCase {
    float from, to, halfWay, end;
};

// The turn is brought within half a circle, and the node's end angle is start plus turn, not the
// requested number. From 350 to 10 the difference of -340 becomes +20, so the node passes 360 and
// ends at 370.
TEST_F(LeafActions, RotateToTakesTheShortWay) {
    // The edge rows: exactly 180 either way keeps its sign, a start beyond a full circle is first
    // reduced (720 counts as 0, -370 as -10), and a difference of a whole circle means no turn at
    // all.
    const TurnCase cases[] = {
        {0, 90, 45, 90},        {350, 10, 360, 370},   {10, 350, 0, -10},
        {-170, 170, -180, -190}, {0, 180, 90, 180},     {0, -180, -90, -180},
        {720, 10, 5, 10},        {-370, 0, -5, 0},      {90, 450, 90, 90},
        {45, -315, 45, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
        node->setRotation(c.from);
        auto* turn = RotateTo::create(1.f, c.to);
        turn->startWithTarget(node);
        turn->update(0.5f);
        EXPECT_FLOAT_EQ(node->getRotation(), c.halfWay);
        turn->update(1.f);
        EXPECT_FLOAT_EQ(node->getRotation(), c.end);
    }
}

TEST_F(LeafActions, FadeToStartsFromTheCurrentOpacityFadeInAndOutFromTheirEndsAndAllStayInRange) {
    struct FadeCase {
        const char* name;
        FadeTo* fade;
        float t;
        int expected;
    };
    // Each row has its own action because starting one stores the values it fades from. Results
    // outside 0 to 255 are clamped: out at 1.5 would be -127.5 and gives 0.
    const FadeCase cases[] = {
        {"in, at its start", FadeIn::create(1.f), 0.f, 0},      // from 0, not from the node's 100
        {"in, half-way", FadeIn::create(1.f), 0.5f, 127},     // 255 / 2, fraction dropped
        {"out, at its start", FadeOut::create(1.f), 0.f, 255},  // from 255, not from 100
        {"out, half-way", FadeOut::create(1.f), 0.5f, 127},
        {"to 200, half-way", FadeTo::create(1.f, 200), 0.5f, 150},
        {"in, overshot", FadeIn::create(1.f), 2.f, 255},      // an ease past the end
        {"out, overshot", FadeOut::create(1.f), 1.5f, 0},
        {"in, undershot", FadeIn::create(1.f), -1.f, 0},
        {"to 200, at the end", FadeTo::create(1.f, 200), 1.f, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // 100 differs from both ends of the range, so a fade-in or fade-out that wrongly began at
        // the node's opacity would show. The fade to 200 does begin here and is at 150 half-way.
        node->setOpacity(100);
        c.fade->startWithTarget(node);
        c.fade->update(c.t);
        EXPECT_EQ(node->getOpacity(), c.expected);
    }
}

TEST_F(LeafActions, TintsStartFromTheCurrentColourAndClampEachChannel) {
    node->setColor(Color3B(250, 10, 128));
    auto* by = TintBy::create(1.f, 20, -20, -128);
    by->startWithTarget(node);
    by->update(1.f);
    // Unclamped, the channels would be 270, -10 and 0. Stored in a byte without the clamp, the
    // first two would wrap to 14 and 246.
    EXPECT_EQ(node->getColor(), Color3B(255, 0, 0));
    auto* to = TintTo::create(1.f, 55, 100, 200);
    to->startWithTarget(node);
    to->update(0.5f);
    // The tint starts from the clamped (255, 0, 0), so half-way to (55, 100, 200) is (155, 50,
    // 100).
    EXPECT_EQ(node->getColor(), Color3B(155, 50, 100));
}

TEST_F(LeafActions, JumpsHopAlongTheLineAndLandOnIt) {
    node->setPosition(10, 20);
    auto* jump = JumpBy::create(1.f, Vec2(100, 0), 40.f, 2);
    jump->startWithTarget(node);
    struct Sample {
        float t, x, y;
    };
    // With two hops in one second, the peaks of 20 + 40 fall at 0.25 and 0.75 and the landings at
    // 0.5 and 1, while x runs evenly from 10 to 110.
    for (auto s : {Sample{0.25f, 35, 60}, Sample{0.5f, 60, 20}, Sample{0.75f, 85, 60},
                   Sample{1.f, 110, 20}}) {
        jump->update(s.t);
        EXPECT_NEAR(node->getPositionX(), s.x, 1e-4) << "t " << s.t;
        EXPECT_NEAR(node->getPositionY(), s.y, 1e-4) << "t " << s.t;
    }
    auto* to = JumpTo::create(0.3f, Vec2(700, 444), 100.f, 1);
    runToEnd(to);
    // Exact equality on purpose: a jump-to must end on its target without rounding left over from
    // the arc.
    EXPECT_EQ(node->getPosition(), Vec2(700, 444));
}

TEST_F(LeafActions, ByActionsWorkFromTheCurrentValuesAndReverseBackToThem) {
    node->setScale(2.f, 3.f);
    node->setSkewX(5.f);
    node->setRotation(10.f);
    node->setPosition(1, 2);
    auto* there = Spawn::create(ScaleBy::create(0.2f, 2.f, 0.5f), SkewBy::create(0.2f, 10.f, 4.f),
                                RotateBy::create(0.2f, 360.f), MoveBy::create(0.2f, Vec2(5, 5)),
                                nullptr);
    // The reverse is made before the first run, so it can rest only on the deltas and factors, not
    // on values read from the node.
    RefPtr<Spawn> back = there->reverse();
    runToEnd(there);
    // Scale-by multiplies (2 x 2 and 3 x 0.5) while skew and rotation add. The rotation is not
    // wrapped: 10 + 360 stays 370, which is what lets the reverse return to 10.
    EXPECT_FLOAT_EQ(node->getScaleX(), 4.f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 1.5f);
    EXPECT_FLOAT_EQ(node->getSkewX(), 15.f);
    EXPECT_FLOAT_EQ(node->getSkewY(), 4.f);
    EXPECT_FLOAT_EQ(node->getRotation(), 370.f);
    runToEnd(back);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 3.f);
    EXPECT_FLOAT_EQ(node->getSkewX(), 5.f);
    EXPECT_FLOAT_EQ(node->getSkewY(), 0.f);
    EXPECT_FLOAT_EQ(node->getRotation(), 10.f);
    EXPECT_NEAR(node->getPositionX(), 1.f, 1e-5);
    EXPECT_NEAR(node->getPositionY(), 2.f, 1e-5);
}

TEST_F(LeafActions, AZeroSecondActionCompletesOnItsFirstStep) {
    // A scale-to of 0 s is how the game shows and hides some pictures.
    node->setScale(1.f);
    // runToEnd returns the number of steps taken. With a duration of zero, the first step must
    // already put the end value in place instead of dividing by the duration.
    EXPECT_EQ(runToEnd(ScaleTo::create(0.f, 0.f)), 1);
    EXPECT_EQ(node->getScale(), 0.f);
    EXPECT_EQ(runToEnd(MoveTo::create(0.f, Vec2(3, 4))), 1);
    EXPECT_EQ(node->getPosition(), Vec2(3, 4));
    EXPECT_EQ(runToEnd(FadeTo::create(0.f, 7)), 1);
    EXPECT_EQ(node->getOpacity(), 7);
}

// A reference-counted target for the call-back actions that records what they did to it.
class Counter : public Ref {
public:
    void hit() { ++hits; }
    void hitNode(Node* n) { lastNode = n; }
    int hits = 0;
    // Not owned: it is only compared with the node's address.
    Node* lastNode = nullptr;
};

TEST_F(LeafActions, InstantActionsActOnTheirFirstStep) {
    // Hidden first so that Show has something to change; each later step likewise starts from the
    // state the one before it left.
    node->setVisible(false);
    EXPECT_EQ(runToEnd(Show::create()), 1);
    EXPECT_TRUE(node->isVisible());
    runToEnd(Hide::create());
    EXPECT_FALSE(node->isVisible());
    runToEnd(ToggleVisibility::create());
    EXPECT_TRUE(node->isVisible());
    runToEnd(Place::create(Vec2(7, 8)));
    EXPECT_EQ(node->getPosition(), Vec2(7, 8));

    RefPtr<Node> parent = Node::create();
    parent->addChild(node);
    runToEnd(RemoveSelf::create());
    // The node can still be asked after its removal because the fixture holds its own reference to
    // it.
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(LeafActions, CallFuncCallsItsTargetOrFunctionAndKeepsTheTargetAlive) {
    auto* raw = new Counter();
    RefPtr<Counter> counter(raw);
    // Gives up the reference that new created, leaving the RefPtr as the sole owner, so the counts
    // below measure just what the call-backs hold.
    raw->release();
    ASSERT_EQ(counter->getReferenceCount(), 1u);

    RefPtr<CallFunc> call = CallFunc::create(counter.get(), callfunc_selector(Counter::hit));
    EXPECT_EQ(counter->getReferenceCount(), 2u);  // the call-back holds its target
    runToEnd(call);
    // The clone calls the same target, which makes the second hit.
    runToEnd(call->clone());
    EXPECT_EQ(counter->hits, 2);

    runToEnd(CallFuncN::create(counter.get(), callfuncN_selector(Counter::hitNode)));
    EXPECT_EQ(counter->lastNode, node.get());

    int calls = 0;
    Node* seen = nullptr;
    runToEnd(CallFunc::create([&] { ++calls; }));
    runToEnd(CallFuncN::create([&](Node* n) { seen = n; }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, node.get());

    // Both steps are needed before counting: reset drops the test's own hold on the action, and
    // the drain frees the clone and the other actions that still hold the target.
    call.reset();
    AutoreleasePool::instance().drain();
    EXPECT_EQ(counter->getReferenceCount(), 1u);  // every call-back let go of it
}

}  // namespace
}  // namespace engine::testing
