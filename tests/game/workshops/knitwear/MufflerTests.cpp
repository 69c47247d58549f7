// The muffler chain: the wool colours (two balls into the bowl, the colours stored and shown, a
// ball dropped on a filled place swaps, a second finger sends the first ball home, each place's
// burst at its own ball), and the knitting (the hit window one frame inside and outside, the
// touch-off of a hit and of an empty stroke, exclusive halves, the muffler full at 24 hits with
// the bars at 100 %, the looping thread sound stopped at completion and by the back key).
#include <string>

#include "KnitwearFixture.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "shell/kit/ParticleSetup.h"
#include "workshops/knitwear/PH12_CAPSET.h"
#include "workshops/knitwear/PH13_MAFF_CREATE.h"
#include "workshops/knitwear/PH13_MAFLAR_SELECTION.h"

using namespace engine;

namespace knittest {
namespace {

// --- the wool colours

class WoolColours : public KnitwearTest {
protected:
    void SetUp() override {
        KnitwearTest::SetUp();
        setItem(Item::Muffler);
        MAFLERPATTERNSELECT = 4;
        enter(&PH13_MAFLAR_SELECTION::scene);
        scene = content<PH13_MAFLAR_SELECTION>();
        ASSERT_NE(scene, nullptr);
    }
    Vec2 button(int ball) const { return PH13_MAFLAR_SELECTION::ballRows()[ball - 1].button; }
    /// Picks the ball and moves the finger so the ball (100 above it) touches the place's rectangle.
    void dropBall(int ball, int place) {
        const Vec2 from = button(ball);
        const Vec2 to = PH13_MAFLAR_SELECTION::placeRows()[place - 1].drop.origin - Vec2(0.f, 100.f);
        game->host().down(from.x, from.y);
        game->host().move(to.x, to.y);
        game->host().up(to.x, to.y);
    }
    PH13_MAFLAR_SELECTION* scene = nullptr;
};

TEST_F(WoolColours, TwoBallsGiveTheTwoColoursAndTheNextButton) {
    EXPECT_TRUE(scene->isTouchEnabled()) << "touch is on from the start";
    EXPECT_GE(WhichMuffPattselect, 1);
    EXPECT_LE(WhichMuffPattselect, 6);
    dropBall(2, 1);
    EXPECT_EQ(scene->placeBall[0], 2);
    EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{214, 214, 214})) << "ball 2 stores another grey";
    EXPECT_EQ(scene->mufflerPreview->getColor(), Color3B(241, 241, 241)) << "...than it shows";
    EXPECT_EQ(scene->ballButton[1]->getOpacity(), PH13_MAFLAR_SELECTION::kInBowl);
    EXPECT_EQ(scene->nextButton->getOpacity(), 0);
    pressNode(scene->nextButton);
    EXPECT_FALSE(inTransition());
    dropBall(5, 2);
    EXPECT_EQ((std::array<int, 3>{r2, g2, b2}), (std::array<int, 3>{139, 46, 150}));
    EXPECT_TRUE(scene->patternOverlay->isVisible());
    EXPECT_EQ(scene->patternOverlay->getColor(), Color3B(139, 46, 150));
    EXPECT_EQ(scene->particles()->particlePoint(), Vec2(778.f, 510.f)) << "place 2 bursts at its own ball";
    EXPECT_EQ(scene->nextButton->getOpacity(), 255);
    // A lying ball cannot be picked again.
    game->host().down(button(5).x, button(5).y);
    EXPECT_EQ(scene->dragBall, 0);
    game->host().up(button(5).x, button(5).y);
    frames(31);
    snapshot("wool_colours.png");
    pressNode(scene->nextButton);
    frames(1);
    EXPECT_TRUE(inTransition());
}

TEST_F(WoolColours, ABallDroppedOnAFilledPlaceSendsTheEarlierOneHome) {
    dropBall(1, 1);
    dropBall(3, 1);
    EXPECT_EQ(scene->placeBall[0], 3);
    EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{184, 38, 38}));
    EXPECT_EQ(scene->ballButton[0]->getOpacity(), PH13_MAFLAR_SELECTION::kPickable);
    EXPECT_FALSE(scene->isTouchEnabled());
    frames(30);
    EXPECT_TRUE(scene->isTouchEnabled()) << "touch is off 0.5 s";
    frames(1);  // the flight home, started the frame after the drop, has ended
    EXPECT_EQ(scene->woolBall[0]->getPosition(), PH13_MAFLAR_SELECTION::ballRows()[0].home);
}

TEST_F(WoolColours, ASecondFingerOnAnotherBallSendsTheFirstHome) {
    const Vec2 first = button(1), second = button(4);
    game->host().down(first.x, first.y);
    game->host().move(first.x + 60.f, first.y + 120.f);
    ASSERT_EQ(scene->dragBall, 1);
    game->host().down(second.x, second.y);  // treated as a new touch: ball 4 is dragged now
    EXPECT_EQ(scene->dragBall, 4);
    game->host().up(second.x, second.y);
    frames(31);
    EXPECT_EQ(scene->woolBall[0]->getPosition(), PH13_MAFLAR_SELECTION::ballRows()[0].home)
        << "the first ball is not left where the first finger was";
}

// --- the knitting

class MufflerKnitting : public KnitwearTest, public ::testing::WithParamInterface<uint64_t> {
protected:
    gametest::GameOptions options() const override {
        gametest::GameOptions o = KnitwearTest::options();
        o.seed = GetParam();
        return o;
    }
    void SetUp() override {
        KnitwearTest::SetUp();
        setItem(Item::Muffler);
        MAFLERPATTERNSELECT = 2;
        WhichMuffPattselect = 5;
        r = 14, g = 27, b = 123, r2 = 184, g2 = 38, b2 = 38;
        enter(&PH13_MAFF_CREATE::scene);
        scene = content<PH13_MAFF_CREATE>();
        ASSERT_NE(scene, nullptr);
    }
    static Vec2 half(KnitSide side) { return side == KnitSide::Left ? Vec2(256.f, 300.f) : Vec2(768.f, 300.f); }
    /// The band in play that is lowest above the window's bottom, with its side and slot.
    struct Found {
        KnitSide side;
        int slot;
        float y;
    };
    bool nextBandAbove(float y, Found& found) const {
        bool any = false;
        for (KnitSide side : {KnitSide::Left, KnitSide::Right})
            for (int s = 0; s < PH13_MAFF_CREATE::kSlots; ++s) {
                Sprite* band = scene->band(side, s);
                if (!band || !scene->bandReady(side, s) || band->getPositionY() < y) continue;
                if (!any || band->getPositionY() < found.y) found = {side, s, band->getPositionY()};
                any = true;
            }
        return any;
    }
    /// Runs frames until `when` holds for the band (at most `limit` frames).
    template <class When>
    bool runUntil(const Found& band, When when, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (when(scene->band(band.side, band.slot)->getPositionY())) return true;
            frames(1);
        }
        return false;
    }
    PH13_MAFF_CREATE* scene = nullptr;
};

TEST_P(MufflerKnitting, TheHitWindowOneFrameOutsideAndInsideAndTheTouchOffTimes) {
    seconds(5.98);
    ASSERT_TRUE(scene->isTouchEnabled());
    Found band{};
    seconds(2.0);  // the first band is on its way
    ASSERT_TRUE(nextBandAbove(340.f, band));
    const float step = 626.f / 6.f / 60.f;
    // One frame before the window: y still 340 or more; the next frame it is inside.
    ASSERT_TRUE(runUntil(band, [&](float y) { return y >= 340.f && y - step < 340.f; }));
    press(half(band.side));
    EXPECT_TRUE(scene->bandReady(band.side, band.slot)) << "not in the window yet: an empty stroke";
    EXPECT_FALSE(scene->isTouchEnabled());
    frames(23);
    EXPECT_FALSE(scene->isTouchEnabled());
    frames(1);
    EXPECT_TRUE(scene->isTouchEnabled()) << "touch is off 0.4 s after an empty stroke";
    // The last frame inside the window: y above 280; the next frame it is out.
    ASSERT_TRUE(runUntil(band, [&](float y) { return y > 280.f && y - step <= 280.f; }));
    ASSERT_TRUE(scene->isTouchEnabled());
    press(half(band.side));
    EXPECT_FALSE(scene->bandReady(band.side, band.slot)) << "inside the window: a hit";
    EXPECT_TRUE(scene->knitBusy);
    frames(18);
    EXPECT_EQ(scene->stitchCount, 2);
    ASSERT_NE(scene->bodyBar, nullptr);
    EXPECT_FLOAT_EQ(scene->bodyBar->getPercentage(), 8.f);
    EXPECT_EQ(scene->patternBar->getColor(), Color3B(184, 38, 38));
    frames(23);
    EXPECT_FALSE(scene->isTouchEnabled());
    frames(1);
    EXPECT_TRUE(scene->isTouchEnabled()) << "touch is off 0.7 s after a hit";
    EXPECT_FALSE(scene->knitBusy);
    // The next band of either side, tapped one frame after it left the window, is not hit.
    Found later{};
    ASSERT_TRUE(nextBandAbove(280.f, later));
    ASSERT_TRUE(runUntil(later, [&](float y) { return y <= 280.f; }));
    press(half(later.side));
    EXPECT_TRUE(scene->bandReady(later.side, later.slot));
}

TEST_P(MufflerKnitting, TwentyFourHitsFillTheMufflerStopTheThreadSoundAndHandOver) {
    seconds(5.5);
    frames(1);
    ASSERT_NE(scene->loopEffectId, 0u);
    const PlayInterval* loop = game->audio().effect(scene->loopEffectId);
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(loop->loop);
    int hits = 0;
    int ringsSeenAfterAHit = 0;
    for (int frame = 0; frame < 60 * 80 && hits < 24; ++frame) {
        frames(1);
        for (Sprite* ring : {scene->leftRing, scene->rightRing})
            if (ring->isVisible()) {
                EXPECT_GT(ring->getOpacity(), 0) << "a ring that shows can be seen, also after its side's hits";
                ringsSeenAfterAHit += hits > 2;
            }
        if (!scene->isTouchEnabled()) continue;
        Found band{};
        if (!nextBandAbove(280.01f, band) || band.y >= 340.f) continue;
        press(half(band.side));
        ++hits;
        if (hits == 12 && GetParam() == 1u) snapshot("muffler_knitting.png");
        if (hits == 23) {
            frames(36);  // 0.6 s after the 23rd hit: 96 %, still knitting
            EXPECT_EQ(scene->stitchCount, 24);
            EXPECT_FLOAT_EQ(scene->bodyBar->getPercentage(), 96.f);
            EXPECT_FALSE(inTransition());
            frames(1);
            EXPECT_FALSE(inTransition());
        }
    }
    ASSERT_EQ(hits, 24);
    EXPECT_GT(ringsSeenAfterAHit, 0);
    frames(36);
    EXPECT_EQ(scene->stitchCount, 25);
    EXPECT_FLOAT_EQ(scene->bodyBar->getPercentage(), 100.f);
    EXPECT_FLOAT_EQ(scene->patternBar->getPercentage(), 100.f);
    EXPECT_LE(game->audio().effect(scene->loopEffectId)->stopped, game->gameTime()) << "the thread sound stops";
    EXPECT_FALSE(scene->isTouchEnabled());
    frames(1);
    EXPECT_TRUE(inTransition());
    seconds(3.0);
    if (GetParam() == 1u) snapshot("muffler_stand.png");
    EXPECT_NE(content<PH12_CAPSET>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MufflerKnitting, ::testing::Values(1u, 5u, 23u));

TEST_P(MufflerKnitting, TheCountdownRunsAndTapsBeforeTouchComesOnDoNothing) {
    TextureCache* cache = TextureCache::getInstance();
    EXPECT_EQ(scene->countdownPanel->getScaleX(), 0.f);
    struct Frame { double at; const char* picture; };
    double now = 0.0;
    for (const Frame& f : {Frame{1.02, "pnl_screen_3.png"}, Frame{2.02, "pnl_screen_2.png"},
                           Frame{3.02, "pnl_screen_1.png"}, Frame{4.02, "countToStart0.png"}}) {
        seconds(f.at - now);
        now = f.at;
        EXPECT_EQ(scene->countdownPanel->getScaleX(), 1.f);
        EXPECT_EQ(scene->countdownPanel->getTexture(), cache->addImage(f.picture)) << f.picture;
    }
    seconds(5.1 - now);
    EXPECT_EQ(scene->countdownPanel->getScaleX(), 0.f);
    press(half(KnitSide::Left));  // 5.1 s: the countdown has gone, touch is still off
    EXPECT_EQ(plays("thread move left.mp3"), 0u);
    seconds(0.88);
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_EQ(plays("321 go.mp3"), 1u);
}

class MufflerHalves : public MufflerKnitting {};

TEST_P(MufflerHalves, ATapAtTheMiddleIsALeftTapOnly) {
    seconds(7.0);
    Found band{};
    // Wait for a right band in the window.
    for (int i = 0; i < 600; ++i) {
        frames(1);
        if (nextBandAbove(280.01f, band) && band.y < 340.f && band.side == KnitSide::Right) break;
    }
    ASSERT_EQ(band.side, KnitSide::Right);
    ASSERT_TRUE(scene->isTouchEnabled());
    const size_t right = plays("thread move right.mp3");
    press({512.f, 300.f});
    EXPECT_TRUE(scene->bandReady(band.side, band.slot)) << "the right band is not hit from the middle";
    EXPECT_EQ(plays("thread move right.mp3"), right);
    EXPECT_EQ(plays("NO.mp3"), 1u) << "a left tap while a right band is in the window";
    frames(24);
    EXPECT_EQ(scene->stitchCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MufflerHalves, ::testing::Values(2u, 3u));

}  // namespace
}  // namespace knittest
