// Sequence, Spawn, Repeat and RepeatForever: how time flows through them, when their parts start
// and stop, and that long repeats keep time.
#include <cmath>
#include <string>
#include <vector>

#include "ActionTestSupport.h"
#include "engine/actions/Actions.h"

namespace engine::testing {
namespace {

class CompositeActions : public ActionFixture {
protected:
    /// A call-back that notes the frame it ran in.
    CallFunc* noteCall(const std::string& name) {
        return CallFunc::create([this, name] { journal.note(name, "call"); });
    }
};

TEST_F(CompositeActions, ACallBackAfterADelayRunsOnTheFrameTheDelayEnds) {
    // The first step counts as time 0, so frame f is at (f - 1) / 60 s. 241 / 60 s is a delay
    // whose float is a hair longer than 241 float frames: it must still end on time.
    struct Case {
        float delay;
        int frame;
    };
    for (auto c : {Case{0.f, 1}, Case{0.1f, 7}, Case{0.5f, 31}, Case{1.f, 61},
                   Case{241.f / 60.f, 242}, Case{0.025f, 3}}) {
        SCOPED_TRACE(c.delay);
        journal = {};
        int frames = runToEnd(Sequence::create(DelayTime::create(c.delay), noteCall("cb"), nullptr));
        EXPECT_EQ(frames, c.frame);
        EXPECT_EQ(journal.events, std::vector<std::string>{"cb:call@" + std::to_string(c.frame)});
    }
}

TEST_F(CompositeActions, TimeLeftOverFromAStepFlowsIntoTheNext) {
    // A 0.025 s delay ends half-way through the second frame; the move has by then run for the
    // rest of that frame.
    node->setPosition(0, 0);
    start(Sequence::create(DelayTime::create(0.025f), MoveTo::create(0.1f, Vec2(100, 0)), nullptr));
    stepFrame();
    stepFrame();
    EXPECT_EQ(node->getPositionX(), 0.f);
    stepFrame();  // 2/60 s: 0.00833 s into the move
    EXPECT_NEAR(node->getPositionX(), 100.f * (2.f / 60.f - 0.025f) / 0.1f, 1e-3);
    stepFrame();
    EXPECT_NEAR(node->getPositionX(), 25.f, 1e-3);
}

TEST_F(CompositeActions, ZeroLengthStepsCompleteTheMomentTheyAreReached) {
    // A 0 s move, an exactly-0 step of the game's own kind, instants, then a delay: all of the
    // zero-length steps complete in the first frame, in order, before the delay begins.
    auto* seq = Sequence::create(MoveTo::create(0.f, Vec2(5, 5)), Probe::create("z", 0, &journal, true),
                                 Hide::create(), noteCall("a"), DelayTime::create(0.1f), Show::create(),
                                 Place::create(Vec2(9, 9)), noteCall("b"),
                                 Probe::create("w", 0.f, &journal), nullptr);
    start(seq);
    stepFrame();
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(journal.events, (std::vector<std::string>{"z:start@1", "z:stop@1", "a:call@1"}));
    for (int f = 2; f <= 6; ++f) EXPECT_FALSE(stepFrame());
    EXPECT_TRUE(stepFrame());  // 0.1 s: the rest of the chain and the sequence end together
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(9, 9));
    EXPECT_EQ(journal.events, (std::vector<std::string>{"z:start@1", "z:stop@1", "a:call@1",
                                                        "b:call@7", "w:start@7", "w:stop@7"}));
}

TEST_F(CompositeActions, ASequenceStopsEachStepWhenItEndsAndTheLastWithItself) {
    // The shape of the game's intro voice: a delay, the voice for a set time, a call-back. The
    // voice is cut (stopped) the frame its time is up, and the call-back runs right after.
    int frames = runToEnd(Sequence::create(DelayTime::create(0.5f),
                                           Probe::create("voice", 2.f, &journal), noteCall("cb"),
                                           Probe::create("tail", 0.1f, &journal), nullptr));
    EXPECT_EQ(frames, 157);
    EXPECT_EQ(journal.events,
              (std::vector<std::string>{"voice:start@31", "voice:stop@151", "cb:call@151",
                                        "tail:start@151", "tail:stop@157"}));
}

TEST_F(CompositeActions, AnUnfinishedSequenceNeverStopsItsCurrentStep) {
    start(Sequence::create(Probe::create("a", 0.1f, &journal), Probe::create("b", 0.2f, &journal),
                           nullptr));
    for (int f = 1; f <= 10; ++f) EXPECT_FALSE(stepFrame());
    EXPECT_EQ(journal.events, (std::vector<std::string>{"a:start@1", "a:stop@7", "b:start@7"}));
}

TEST_F(CompositeActions, TheThreeWaysToBuildASequenceAgree) {
    auto order = [&](Sequence* seq) {
        journal = {};
        runToEnd(seq);
        return journal.events;
    };
    const std::vector<std::string> abc{"a:call@1", "b:call@1", "c:call@1"};
    EXPECT_EQ(order(Sequence::create(noteCall("a"), noteCall("b"), noteCall("c"), NULL)), abc);
    EXPECT_EQ(order(Sequence::create({noteCall("a"), nullptr, noteCall("b"), noteCall("c")})), abc);
    EXPECT_EQ(order(Sequence::createWithTwoActions(
                  Sequence::createWithTwoActions(noteCall("a"), noteCall("b")), noteCall("c"))),
              abc);
    // The argument list ends at its first null, as the game's calls expect.
    EXPECT_EQ(order(Sequence::create(noteCall("a"), static_cast<FiniteTimeAction*>(nullptr),
                                     noteCall("b"), nullptr)),
              std::vector<std::string>{"a:call@1"});
    EXPECT_FLOAT_EQ(Sequence::create(DelayTime::create(0.25f), DelayTime::create(0.5f),
                                     DelayTime::create(1.f), nullptr)
                        ->getDuration(),
                    1.75f);
}

TEST_F(CompositeActions, ASequenceReversedRunsItsPartsBackwardsInReverseOrder) {
    node->setPosition(0, 0);
    auto* there = Sequence::create(MoveBy::create(0.1f, Vec2(10, 0)), MoveBy::create(0.2f, Vec2(0, 20)),
                                   nullptr);
    RefPtr<Sequence> back = there->reverse();
    runToEnd(there);
    EXPECT_NEAR(node->getPositionX(), 10.f, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 20.f, 1e-4);
    start(back);
    for (int f = 1; f <= 13; ++f) stepFrame();  // 0.2 s: the vertical leg is undone first
    EXPECT_NEAR(node->getPositionX(), 10.f, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 0.f, 1e-4);
    while (!stepFrame()) {
    }
    EXPECT_NEAR(node->getPositionX(), 0.f, 1e-4);
}

TEST_F(CompositeActions, ASpawnRunsPartsOfUnequalLengthAndStopsEachAsItEnds) {
    int frames = runToEnd(Spawn::create(Probe::create("short", 0.1f, &journal),
                                        Probe::create("long", 0.3f, &journal), Show::create(),
                                        nullptr));
    // (Frame 0 is the start itself: a part that is the first step of a sequence, here the
    // padded short one, starts on the sequence's first step instead.)
    EXPECT_EQ(frames, 19);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"long:start@0", "short:start@1",
                                                        "short:stop@7", "long:stop@19"}));

    // A spawn of sequences, as the game builds its card flights.
    node->setPosition(0, 0);
    node->setOpacity(255);
    start(Spawn::create(Sequence::create(DelayTime::create(0.1f), MoveTo::create(0.1f, Vec2(100, 0)),
                                         nullptr),
                        FadeTo::create(0.4f, 0), nullptr));
    for (int f = 1; f <= 10; ++f) stepFrame();  // 0.15 s
    EXPECT_NEAR(node->getPositionX(), 50.f, 1e-3);
    for (int f = 11; f <= 13; ++f) stepFrame();  // 0.2 s: the move is done, the fade half-way
    EXPECT_EQ(node->getPositionX(), 100.f);
    EXPECT_EQ(node->getOpacity(), 127);
}

TEST_F(CompositeActions, ARepeatStartsAndStopsItsInnerActionEveryRound) {
    EXPECT_EQ(runToEnd(Repeat::create(Probe::create("p", 0.1f, &journal), 3)), 19);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"p:start@0", "p:stop@7", "p:start@7",
                                                        "p:stop@13", "p:start@13", "p:stop@19"}));
    journal = {};
    EXPECT_EQ(runToEnd(Repeat::create(noteCall("i"), 4)), 1);  // instants: every round at once
    EXPECT_EQ(journal.count("i:call@1"), 4u);
}

TEST_F(CompositeActions, RepeatForeverRunsRoundAfterRoundAndNeverCompletes) {
    node->setScale(1.f);
    start(RepeatForever::create(Sequence::create(Probe::create("p", 0.1f, &journal),
                                                 ScaleTo::create(0.1f, 0.5f),
                                                 ScaleTo::create(0.1f, 1.f), nullptr)));
    for (int f = 1; f <= 6 * 3 * 10; ++f) EXPECT_FALSE(stepFrame());
    EXPECT_EQ(journal.count("p:start"), 10u);
    EXPECT_EQ(journal.count("p:stop"), 10u);
    stepFrame();  // frame 181: 3.0 s, the eleventh round begins
    EXPECT_EQ(journal.count("p:start"), 11u);
    EXPECT_FLOAT_EQ(node->getScale(), 1.f);
}

TEST_F(CompositeActions, AHugeRepeatKeepsTimeForAnHourOfFrames) {
    // The game's endless pulses are repeats of 2^32 - 1 rounds, often behind a delay of 0. An
    // hour of frames in, every round still starts exactly on its frame.
    auto* probe = Probe::create("p", 0.1f, &journal);
    auto* repeat = Repeat::create(probe, 4294967295u);
    EXPECT_DOUBLE_EQ(repeat->getPreciseDuration(), 0.1000000014901161 * 4294967295.0);
    start(Sequence::create(DelayTime::create(0.f), repeat, nullptr));
    const int frames = 60 * 60 * 60;
    for (int f = 1; f <= frames; ++f) ASSERT_FALSE(stepFrame());
    // Frame f is at (f - 1) frame steps; a round lasts 6 of them. (A float frame step is a
    // little longer than 1/60 s: over the hour that adds up to 0.13 ms.)
    const double elapsed = (frames - 1) * static_cast<double>(kFrame);
    const double round = 0.1f;
    EXPECT_EQ(repeat->getCompletedRounds(), static_cast<uint64_t>((frames - 1) / 6));
    EXPECT_NEAR(probe->lastUpdate(), std::fmod(elapsed, round) / round, 1e-5);
    EXPECT_EQ(journal.count("p:start"), static_cast<size_t>((frames - 1) / 6 + 1));
}

TEST_F(CompositeActions, AnEaseOverASequenceBendsTheWholeSequenceAndLandsOnItsEnd) {
    // The bounce-out over a delay and a move, as the game flies its material buttons in: the
    // move takes place early (the curve reaches the split long before the end) and ends true.
    node->setPosition(0, 0);
    auto* flight = EaseBounceOut::create(
        Sequence::create(DelayTime::create(1.5f), MoveTo::create(0.5f, Vec2(100, 0)), nullptr));
    start(flight);
    for (int f = 1; f <= 61; ++f) stepFrame();  // 1.0 s of 2.0: the curve is past 0.75
    EXPECT_GT(node->getPositionX(), 0.f);
    while (!stepFrame()) {
    }
    EXPECT_EQ(journal.frame, 121);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
}

TEST_F(CompositeActions, NullPartsFromAFailedCreateRunAsNothing) {
    // A part that could not be made leaves a composite that still runs its other parts.
    EXPECT_EQ(runToEnd(Sequence::create(std::vector<FiniteTimeAction*>{})), 1);
    EXPECT_EQ(runToEnd(Sequence::createWithTwoActions(nullptr, noteCall("a"))), 1);
    EXPECT_EQ(runToEnd(Spawn::create({nullptr, DelayTime::create(0.1f), nullptr})), 7);
    EXPECT_EQ(runToEnd(Repeat::create(nullptr, 3)), 1);
    EXPECT_EQ(runToEnd(EaseBackInOut::create(nullptr)), 1);
    start(RepeatForever::create(nullptr));
    for (int f = 0; f < 3; ++f) EXPECT_FALSE(stepFrame());
    EXPECT_EQ(journal.events, std::vector<std::string>{"a:call@2"});  // the second frame run
}

TEST_F(CompositeActions, CloneRunsIndependentlyOfItsOriginal) {
    auto* original = Sequence::create(MoveBy::create(0.1f, Vec2(10, 0)), noteCall("c"), nullptr);
    RefPtr<Sequence> copy = original->clone();
    runToEnd(original);
    RefPtr<Node> other = Node::create();
    copy->startWithTarget(other);
    for (int f = 0; f <= 6 && !copy->isDone(); ++f) copy->step(kFrame);
    EXPECT_TRUE(copy->isDone());
    EXPECT_NEAR(other->getPositionX(), 10.f, 1e-4);
    EXPECT_NEAR(node->getPositionX(), 10.f, 1e-4);
    EXPECT_EQ(journal.count("c:call"), 2u);
}

}  // namespace
}  // namespace engine::testing
