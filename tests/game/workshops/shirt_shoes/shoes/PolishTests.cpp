// The shoe polishing: spray ticks counted one a move event (100 on the first shoe, then 200 on the
// second, counted there whether the can is held or not), the spray sound's 0.8 s gate, the rubs of
// the two stages (touch locked after each in the first, not in the second), the rub zones, the hand
// hints, and the one hand-over to the lacing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "ShoesTestSupport.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/HintAnimation.h"
#include "shell/kit/TransitionRoundFade.h"
#include "workshops/shirt_shoes/Phase07_Shoes_PolishView.h"
#include "workshops/shirt_shoes/Phase07_SprayView.h"
#include "workshops/shirt_shoes/ShoesState.h"

using namespace engine;

namespace shoestest {
namespace {

using Polish = Phase07_Shoes_PolishView;

class Polishing : public ShoesTest {
protected:
    void SetUp() override {
        ShoesTest::SetUp();
        polish = openPolish(2, 5);
        ASSERT_NE(polish, nullptr);
        ASSERT_TRUE(finger->until([&] { return polish->sprayCan->getPosition() == Polish::kCanHome; }, 3.0));
    }
    /// The finger down on the can and `n` moves with the can over `target` (it rides 100 above
    /// the finger); the finger stays down.
    void holdCanOver(const Node* target, int n) {
        finger->down(middleOnScreen(polish->sprayCan));
        const Rect box = target->getBoundingBox();
        under = Vec2(box.getMidX(), box.getMidY() - Polish::kCanAboveFinger);
        movesOver(n);
    }
    void movesOver(int n) {
        for (int i = 0; i < n; ++i) {
            finger->move(onScreen(polish, under + Vec2(float(moves++ % 2) * 6.f - 3.f, 0.f)));
            frames(1);
        }
    }
    /// Through the first spray to the first rub stage, touch back on.
    void toFirstRubs() {
        ASSERT_TRUE(sprayOver(*finger, *polish, polish->shineSprite, Polish::kFirstSprayTicks));
        ASSERT_TRUE(finger->until([&] { return polish->isTouchEnabled(); }, 3.0));
    }
    /// On through the first rubs and the second spray to the second rub stage's opening.
    void toSecondRubs() {
        toFirstRubs();
        ASSERT_TRUE(rubFive(*finger, *polish, true));
        ASSERT_TRUE(sprayOver(*finger, *polish, polish->secondShoe, Polish::kSecondSprayTicks));
        ASSERT_TRUE(polish->isSecondRubbing);
    }
    /// A tap at the exact layer point (a recorder would round it to the script's hundredths).
    void tapAt(float x) { game->tap(onScreen(polish, Vec2(x, 300))); }
    size_t rubs() const { return plays("towel rub.mp3"); }

    Polish* polish = nullptr;
    Vec2 under;
    int moves = 0;
};

// One tick a move event with the can over the shine: the hundredth ends the first stage at once,
// the finger still down; the can leaves and its release does not bring it back.
TEST_F(Polishing, TheFirstShoeTakesAHundredMoveEventsOverTheShine) {
    finger->down(middleOnScreen(polish->sprayCan));
    finger->move(onScreen(polish, Vec2(200, 600)));  // the can away from the shine: no tick
    frames(1);
    EXPECT_EQ(polish->firstSprayCount, 0);
    EXPECT_EQ(polish->sprayCan->getPosition(), Vec2(200, 700)) << "the can rides 100 above the finger";
    under = Vec2(551, 354 - Polish::kCanAboveFinger);
    movesOver(99);
    EXPECT_EQ(polish->firstSprayCount, 99);
    EXPECT_FALSE(polish->isFirstRubbing);
    movesOver(1);
    EXPECT_TRUE(polish->isFirstRubbing);
    EXPECT_FALSE(polish->isTouchEnabled()) << "touch off until the cloth is up";
    const Vec2 left = polish->sprayCan->getPosition();
    finger->up(onScreen(polish, under));
    finger->wait(0.5);
    EXPECT_GT(polish->sprayCan->getPositionX(), left.x) << "on its way out to the right";
    EXPECT_FALSE(polish->isSprayArmed());
}

// The second shoe takes 200, and counts the can over it whether it is held or not.
TEST_F(Polishing, TheSecondShoeTakesTwoHundredHeldOrNot) {
    toFirstRubs();
    ASSERT_TRUE(rubFive(*finger, *polish, true));
    ASSERT_TRUE(polish->isSecondSpraying);
    ASSERT_TRUE(finger->until([&] { return polish->sprayCan->getPosition() == Polish::kCanHome; }, 5.0));
    holdCanOver(polish->secondShoe, 150);
    EXPECT_EQ(polish->secondSprayCount, 150);
    finger->up(onScreen(polish, under));
    EXPECT_FALSE(polish->isSprayArmed());
    polish->sprayCan->stopAllActions();  // the test keeps it over the shoe, not held
    finger->down(onScreen(polish, Vec2(900, 650)));
    movesOver(49);
    EXPECT_EQ(polish->secondSprayCount, 199) << "moves of a finger elsewhere count the can over the shoe";
    EXPECT_FALSE(polish->isSecondRubbing);
    movesOver(1);
    EXPECT_TRUE(polish->isSecondRubbing);
    EXPECT_EQ(polish->secondSprayCount, 0);
}

// "Spray.mp3" starts with the first tick and then at most every 0.8 s; the gate's reopening stops
// the clip it let through (the clip is a little longer than the gate).
TEST_F(Polishing, TheSprayClipStartsAtMostEvery0_8sAndTheGateCutsIt) {
    holdCanOver(polish->shineSprite, 99);
    const auto clips = game->audio().effectsOf("Spray.mp3");
    ASSERT_EQ(clips.size(), 3u) << "ticks for 1.65 s: at 0, 0.8 and 1.6 s";
    for (size_t i = 0; i < clips.size(); ++i) {
        EXPECT_GT(clips[i]->length, 0.8) << "a clip the gate cuts short";
        if (i + 1 < clips.size()) {
            EXPECT_NEAR(clips[i + 1]->start - clips[i]->start, 0.8, 1.0 / 60 + 1e-6);
            EXPECT_NEAR(clips[i]->stopped - clips[i]->start, 0.8, 1.0 / 60 + 1e-6) << "cut at the reset";
        }
    }
}

// The second spray ends under the finger and turns touch off, so that finger's release is never
// seen: the can is let go all the same, and the ring shown then stays until the step ends.
TEST_F(Polishing, TheRingShownAsTheSecondSprayEndsStays) {
    toSecondRubs();
    EXPECT_FALSE(polish->isSprayArmed());
    ASSERT_TRUE(finger->until([&] { return polish->isSecondRubReady; }, 3.0));
    for (int i = 0; i < 2; ++i) {
        tapAt(300);
        tapAt(700);
        finger->wait(0.55);
    }
    const Sprite* ring = polish->hints()->ringSprite();
    EXPECT_EQ(ring->getPosition(), Vec2(578, 430));
    EXPECT_EQ(ring->getOpacity(), 255);
}

// A first-stage rub locks touch for 0.5 s; a second-stage rub does not, and one count takes the
// waiting rubs of both sides.
TEST_F(Polishing, FirstStageRubsLockTouchSecondStageRubsDoNot) {
    toFirstRubs();
    ASSERT_TRUE(finger->until([&] { return polish->isTouchEnabled(); }, 2.0));
    const size_t before = rubs();
    tapAt(300);
    tapAt(700);
    EXPECT_EQ(rubs(), before + 1) << "the right rub came while touch was off";
    finger->wait(0.5);
    EXPECT_EQ(polish->leftRubCount, 1);
    EXPECT_EQ(polish->rightRubCount, 0);

    // On to the second rub stage.
    ASSERT_TRUE(rubFive(*finger, *polish, true));
    ASSERT_TRUE(sprayOver(*finger, *polish, polish->secondShoe, Polish::kSecondSprayTicks));
    ASSERT_TRUE(finger->until([&] { return polish->isSecondRubReady; }, 3.0));
    const size_t second = rubs();
    tapAt(300);
    EXPECT_TRUE(polish->isTouchEnabled());
    tapAt(300);  // the same side again within 0.5 s: ignored
    tapAt(700);
    EXPECT_EQ(rubs(), second + 2);
    finger->wait(0.45);
    EXPECT_EQ(polish->leftRubCount, 1);
    EXPECT_EQ(polish->rightRubCount, 1) << "both counted by the one pending count";
}

// The second stage's rubs count from 2.8 s after the second spray ends.
TEST_F(Polishing, SecondStageRubsCountFrom2_8s) {
    toSecondRubs();
    const uint64_t end = frame();
    ASSERT_TRUE(finger->until([&] { return polish->isTouchEnabled(); }, 1.0));
    const size_t before = rubs();
    finger->until([&] { return frame() >= end + uint64_t(2.8 * 60) - 3; }, 3.0);
    tapAt(300);
    EXPECT_EQ(rubs(), before) << "before 2.8 s";
    finger->until([&] { return polish->isSecondRubReady; }, 0.2);
    EXPECT_NEAR(double(frame() - end), 2.8 * 60, 1.0);
    tapAt(300);
    EXPECT_EQ(rubs(), before + 1);
}

struct ZoneCase {
    float x;
    bool left, right;
};

class RubZones : public Polishing, public ::testing::WithParamInterface<ZoneCase> {};

// Left is 0 < x <= 450 and right x >= 500, in the layer's space; between them, or at x <= 0, no rub.
TEST_P(RubZones, TakeTheirSideOnly) {
    const ZoneCase c = GetParam();
    toFirstRubs();
    tapAt(c.x);
    EXPECT_EQ(rubs(), (c.left || c.right) ? 1u : 0u);
    EXPECT_EQ(polish->leftTapped, c.left);
    EXPECT_EQ(polish->rightTapped, c.right);
}

INSTANTIATE_TEST_SUITE_P(Shoes, RubZones,
                         ::testing::Values(ZoneCase{-20.f, false, false}, ZoneCase{0.f, false, false},
                                           ZoneCase{1.f, true, false}, ZoneCase{450.f, true, false},
                                           ZoneCase{451.f, false, false}, ZoneCase{499.f, false, false},
                                           ZoneCase{500.f, false, true}, ZoneCase{1000.f, false, true}),
                         [](const auto& info) {
                             const int x = int(std::lround(info.param.x));
                             return (x < 0 ? "Xm" : "X") + std::to_string(std::abs(x));
                         });

// First stage: a rub scales its hand to 0, so a show still pending shows nothing. Second stage: a
// rub only hides it, so a show still pending brings it back.
TEST_F(Polishing, HandHintsScaledInTheFirstStageOnlyHiddenInTheSecond) {
    toFirstRubs();
    ASSERT_TRUE(finger->until([&] { return polish->rightHandHint->isVisible(); }, 1.5)) << "3.5 s after the spray";
    tapAt(700);  // the right hand goes (scale 0), the left one shows a second later
    EXPECT_EQ(polish->rightHandHint->getScaleX(), 0.f);
    finger->wait(0.5);
    tapAt(300);  // the left hand goes before its show
    finger->wait(0.6);
    EXPECT_TRUE(polish->leftHandHint->isVisible());
    EXPECT_EQ(polish->leftHandHint->getScaleX(), 0.f) << "shown at scale 0: nothing to see";

    ASSERT_TRUE(rubFive(*finger, *polish, true));
    ASSERT_TRUE(sprayOver(*finger, *polish, polish->secondShoe, Polish::kSecondSprayTicks));
    ASSERT_TRUE(finger->until([&] { return polish->isSecondRubReady; }, 3.0));
    finger->wait(0.8);  // the right hand is up, 3.5 s after the spray
    ASSERT_TRUE(polish->rightHandHint->isVisible());
    tapAt(700);  // the right hand hides; the left shows a second later
    EXPECT_FALSE(polish->rightHandHint->isVisible());
    EXPECT_EQ(polish->rightHandHint->getScaleX(), 1.f);
    finger->wait(0.2);
    tapAt(300);  // the left hand hides before its show
    EXPECT_FALSE(polish->leftHandHint->isVisible());
    finger->wait(0.9);
    EXPECT_TRUE(polish->leftHandHint->isVisible());
    EXPECT_EQ(polish->leftHandHint->getScaleX(), 1.f) << "back in sight";
}

// A rub taken by the touch that ends the first rub stage belongs to that stage: the second stage
// still needs five rubs a side.
TEST_F(Polishing, ARubOnTheStageEndingTouchCountsInTheStageItEnds) {
    toFirstRubs();
    for (int i = 0; i < Polish::kRubsASide; ++i) {
        ASSERT_TRUE(finger->until([&] { return polish->isTouchEnabled(); }, 1.0));
        tapAt(300);
        ASSERT_TRUE(finger->until([&] { return polish->isTouchEnabled(); }, 1.0));
        tapAt(700);
        finger->wait(0.55);
    }
    ASSERT_TRUE(polish->leftDone && polish->rightDone);
    tapAt(300);  // a rub, and the end of the stage
    ASSERT_TRUE(polish->isSecondSpraying);
    finger->wait(0.6);
    EXPECT_EQ(polish->leftRubCount, 0) << "not carried into the next stage's count";

    ASSERT_TRUE(sprayOver(*finger, *polish, polish->secondShoe, Polish::kSecondSprayTicks));
    ASSERT_TRUE(finger->until([&] { return polish->isSecondRubReady; }, 3.0));
    for (int i = 0; i < Polish::kRubsASide; ++i) {
        if (i < Polish::kRubsASide - 1) tapAt(300);
        tapAt(700);
        finger->wait(0.55);
    }
    tapAt(475);
    EXPECT_FALSE(polish->stepFinished()) << "the left side has four of five";
    tapAt(300);
    finger->wait(0.55);
    tapAt(475);
    EXPECT_TRUE(polish->stepFinished());
}

// The hand-over happens once, whatever the touches of that frame; the lacing comes through the
// 3 s iris in grey and draws the same pair.
TEST_F(Polishing, HandsOverOnceToTheLacing) {
    toSecondRubs();
    ASSERT_TRUE(finger->until([&] { return polish->isSecondRubReady; }, 3.0));
    for (int i = 0; i < Polish::kRubsASide; ++i) {
        tapAt(300);
        tapAt(700);
        finger->wait(0.55);
    }
    const Vec2 neutral = noRubPoint(*polish);
    for (int i = 0; i < 3; ++i) {  // three touches before the next frame
        finger->down(neutral);
        finger->up(neutral);
    }
    EXPECT_EQ(polish->secondShoe->numberOfRunningActions(), 1u) << "one hand-over sends the shoe away";
    frames(1);
    ASSERT_NE(iris(), nullptr);
    EXPECT_FLOAT_EQ(iris()->getDuration(), 3.0f);
    EXPECT_EQ(iris()->getColor(), Color3B(100, 100, 100));
    Phase07_SprayView* laces = nullptr;
    ASSERT_TRUE(finger->until([&] { return (laces = running<Phase07_SprayView>(*game)) != nullptr; }, 3.5));
    EXPECT_EQ(laces->firstShoe->getTexture(), TextureCache::getInstance()->addImage("Polish_shoes_5.png"));
    EXPECT_EQ(laces->firstSole->getTexture(), TextureCache::getInstance()->addImage("Sole_part_2.png"));
    size_t lacings = 0;
    for (const std::string& line : game->log())
        if (line.find("cd=ZQ_Phase07_SprayView&") != std::string::npos) ++lacings;
    EXPECT_EQ(lacings, 1u);
}

}  // namespace
}  // namespace shoestest
