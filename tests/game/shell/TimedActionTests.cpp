// SoundAction's hold and cut, the clip left playing when the action is removed, ZOrderChange, and
// the 3-2-1-go countdown's pictures at their times.
#include "ShellFixture.h"

#include <ostream>

#include <optional>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/Countdown.h"
#include "shell/kit/SoundAction.h"
#include "shell/kit/ZOrderChange.h"

namespace shelltest {
namespace {

// Runs timed actions on the fixture's stepped game clock and compares what happened with exact
// times. A test builds an action, runs it on the layer or a node, advances the game by seconds or
// frames, then reads the recorded plays, the node or the sprite. The clip path made in SetUp() is
// the key that finds its plays in the recording. An action's first step counts as time 0, so some
// expected times carry one extra kFrame.
constexpr double kFrame = 1.0 / 60.0;
// Far below a frame (about 0.0167 s), so an event one frame early or late fails the check.
constexpr double kEps = 1e-6;

class TimedActionTest : public ShellTest {
protected:
    void SetUp() override {
        start();
        clip = writeSilentClip(game->folder(), "three seconds.mp3", 115);  // 3.004 s
    }
    std::string clip;
};

struct HoldCase {
    const char* name;
    float duration;
    std::optional<double> abortAfter;  // stop the node's actions this long after the run
    bool callbackRuns;
    bool clipCut;  // stopped by the action before its natural end
};
// GoogleTest finds this through the argument's namespace and prints the case name in failures
// instead of the struct's bytes.
void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

class SoundActionHold : public TimedActionTest, public ::testing::WithParamInterface<HoldCase> {};

// delay 0.5 s, the clip for `duration`, a call-back.
TEST_P(SoundActionHold, TheSequenceWaitsExactlyTheDuration) {
    const HoldCase& c = GetParam();
    std::optional<double> calledAt;
    const double t0 = game->gameTime();
    layer()->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), SoundAction::create(clip, c.duration),
                                                engine::CallFunc::create([&] { calledAt = game->gameTime(); })));
    if (c.abortAfter) {
        // For the removal row, 1.0 s is 0.5 s of delay and about 0.5 s of clip, so the action goes
        // in the middle of its 2 s hold.
        game->seconds(*c.abortAfter);
        layer()->stopAllActions();
    }
    // Outlasts the longest row, 0.5 + 4 = 4.5 s, and the clip's own end near 3.5 s.
    game->seconds(6.0);

    const auto plays = game->audio().effectsOf(clip);
    ASSERT_EQ(plays.size(), 1u);
    const engine::PlayInterval& play = *plays.front();
    // The first step of an action counts as time 0, so everything sits one frame after t0.
    EXPECT_NEAR(play.start, t0 + 0.5 + kFrame, kEps);
    EXPECT_EQ(calledAt.has_value(), c.callbackRuns);
    if (c.callbackRuns) {
        // Measured from the clip's start, not from t0, so the one-frame offset drops out.
        EXPECT_NEAR(*calledAt - play.start, c.duration, kEps);
    }
    if (c.clipCut) {
        EXPECT_NEAR(play.stopped - play.start, c.duration, kEps);
    } else {
        EXPECT_EQ(play.stopped, engine::PlayInterval::kNever) << "the clip plays to its own end";
        EXPECT_NEAR(play.end() - play.start, 3.004, 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundActionHold,
                         ::testing::Values(HoldCase{"ShorterThanClipCutsIt", 2.f, std::nullopt, true, true},
                                           HoldCase{"LongerThanClipWaitsInSilence", 4.f, std::nullopt, true, false},
                                           HoldCase{"RemovedEarlyLeavesClipPlaying", 2.f, 1.0, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimedActionTest, ReverseAndCloneReplayTheSameClipForTheSameTime) {
    SoundAction* original = SoundAction::create(clip, 1.5f);
    // The RefPtrs keep both copies alive over the frames run below; the original is not used after
    // this line.
    const engine::RefPtr<SoundAction> copies[] = {original->clone(), original->reverse()};
    for (SoundAction* copy : copies) {
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getFileName(), clip);
        EXPECT_FLOAT_EQ(copy->getDuration(), 1.5f);
        EXPECT_EQ(copy->getID(), 0u);
        layer()->runAction(copy);
        game->seconds(2.0);
    }
    const auto plays = game->audio().effectsOf(clip);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_NE(plays[0]->id, plays[1]->id);
    // Run on their own, they start at the run and take their first step a frame later.
    for (const auto* play : plays) EXPECT_NEAR(play->stopped - play->start, 1.5 + kFrame, kEps);
}

TEST_F(TimedActionTest, ARepeatStartsTheClipAnewEachRound) {
    auto* action = SoundAction::create(clip, 0.5f);
    // The id is read after 2 s of frames, when the Repeat may have let go of the action, so the
    // test holds its own reference until the end.
    action->retain();
    layer()->runAction(engine::Repeat::create(action, 3));
    game->seconds(2.0);
    const auto plays = game->audio().effectsOf(clip);
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(action->getID(), plays.back()->id) << "keeps the latest id";
    // Each round's end stops its clip in the frame the next round starts its own.
    for (size_t i = 1; i < plays.size(); ++i) {
        EXPECT_NEAR(plays[i]->start, plays[i - 1]->stopped, kEps);
        EXPECT_NEAR(plays[i]->stopped - plays[i]->start, 0.5, kEps);
    }
    action->release();
}

TEST_F(TimedActionTest, ZOrderChangeSetsTheOrderWithoutTakingTime) {
    engine::Node* walker = engine::Node::create();
    engine::Node* other = engine::Node::create();
    // With equal orders the walker, added first, comes before the other; rising to 3 is what moves
    // it to the back of the list.
    layer()->addChild(walker, 2);
    layer()->addChild(other, 2);
    auto* step = ZOrderChange::create(3u);
    EXPECT_EQ(step->getFileName(), 3u);
    EXPECT_EQ(step->getDuration(), 0.f) << "exactly zero, not the smallest step";

    std::optional<int> zWhenDelayBegins;
    std::optional<uint64_t> frameOfZ;
    // The move and the order change both take zero time, so the call-back has to run in the
    // sequence's first frame, even with a full second of delay still to come.
    walker->runAction(engine::Sequence::create(engine::MoveBy::create(0.f, {10.f, 0.f}), step,
                                               engine::CallFunc::create([&] {
                                                   zWhenDelayBegins = walker->getZOrder();
                                                   frameOfZ = director()->getTotalFrames();
                                               }),
                                               engine::DelayTime::create(1.f)));
    const uint64_t ranAt = director()->getTotalFrames();
    game->frames(1);
    ASSERT_TRUE(zWhenDelayBegins);
    EXPECT_EQ(*zWhenDelayBegins, 3);
    EXPECT_EQ(*frameOfZ, ranAt + 1);
    EXPECT_EQ(layer()->getChildren().back(), walker) << "re-ordered among its siblings";
}

TEST_F(TimedActionTest, TheCountdownShowsThreeTwoOneGoASecondEachThenGoes) {
    engine::Sprite* count = SceneKit::runCountdown(layer(), {.z = 5, .showAt = 1.0f, .hideAt = 5.0f});
    // Shown means a scale above 0 and the very texture the cache holds for that name. The cache
    // answers the same object for a repeated name, so comparing pointers is enough.
    auto shows = [&](const char* picture) {
        return count->getScaleX() > 0.f && count->getTexture() == engine::TextureCache::getInstance()->addImage(picture);
    };
    EXPECT_EQ(count->getScaleX(), 0.f);
    game->seconds(0.9);
    EXPECT_EQ(count->getScaleX(), 0.f) << "waiting";
    const char* const frames[] = {"pnl_screen_3.png", "pnl_screen_2.png", "pnl_screen_1.png", "countToStart0.png"};
    for (int k = 0; k < 4; ++k) {
        // The checks fall just after each change: 0.9 + 0.2 = 1.1 s for the three, then 2.1, 3.1
        // and 4.1 s. The two steps after the loop reach 4.9 s, still showing, and 5.1 s, past
        // hideAt.
        game->seconds(k == 0 ? 0.2 : 1.0);
        EXPECT_TRUE(shows(frames[k])) << frames[k];
    }
    game->seconds(0.8);
    EXPECT_TRUE(shows("countToStart0.png")) << "the last frame stays";
    game->seconds(0.2);
    EXPECT_EQ(count->getScaleX(), 0.f) << "gone at 5 s";
}

}  // namespace
}  // namespace shelltest
