// The shoe bench's nailing: each strike judged from where its hammer stands on the frame after the
// release, the shoe's jump on a miss, three hits a nail, and the polishing 0.6 s after the third
// nail, through the 1.5 s iris in black, with the chosen pair.
#include <gtest/gtest.h>

#include "ShoesTestSupport.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/TransitionRoundFade.h"
#include "workshops/shirt_shoes/Phase07_ShoesView.h"
#include "workshops/shirt_shoes/Phase07_Shoes_PolishView.h"
#include "workshops/shirt_shoes/ShoesState.h"

using namespace engine;

namespace shoestest {
namespace {

constexpr Vec2 kStandShoe{-75, 233};

class Nailing : public ShoesTest {
protected:
    void SetUp() override {
        ShoesTest::SetUp();
        bench = benchAtNailing();
        ASSERT_NE(bench, nullptr);
    }
    /// The finger down on hammer n; the test then holds the hammer at `x` (its swing stopped) and
    /// lets go at `release` (a point of the layer).
    void strikeHeldAt(int n, float x, Vec2 release) {
        ASSERT_TRUE(finger->until([&] { return bench->strikeReady && bench->isTouchEnabled(); }, 3.0));
        Sprite* hammer = bench->hammers[size_t(n - 1)];
        finger->down(middleOnScreen(hammer));
        ASSERT_TRUE(bench->strikeArmed[size_t(n - 1)]);
        hammer->stopAllActions();
        hammer->setPosition(x, hammer->getPositionY());
        finger->up(onScreen(bench, release));
    }
    bool shoeJumping() const { return bench->halfUpper->getPosition() != kStandShoe; }
    Phase07_ShoesView* bench = nullptr;
};

struct HammerOneCase {
    float x;
    bool hits;
};

class HammerOne : public Nailing, public ::testing::WithParamInterface<HammerOneCase> {};

// Judged from the hammer, not from where the finger lets go (the release lies on the other side).
TEST_P(HammerOne, IsJudgedWhereItStandsOnTheFrameAfterTheRelease) {
    const HammerOneCase c = GetParam();
    strikeHeldAt(1, c.x, Vec2(c.hits ? 560.f : 420.f, 600.f));
    EXPECT_EQ(plays("nail tap on shoe 2.mp3"), 0u) << "nothing before the next frame";
    finger->wait(1.0 / 60.0);
    EXPECT_EQ(plays("nail tap on shoe 2.mp3"), c.hits ? 1u : 0u);
    EXPECT_EQ(bench->hitCount, c.hits ? 1 : 0);
    EXPECT_EQ(bench->isTouchEnabled(), !c.hits) << "a hit turns touch off for 1.0 s";
    finger->wait(0.15);
    EXPECT_FALSE(shoeJumping());
    finger->wait(0.15);
    EXPECT_EQ(shoeJumping(), !c.hits) << "a miss of hammer 1 makes the shoe jump 0.2 s later";
    EXPECT_EQ(plays("tap on shoe.mp3"), 0u) << "silently";
    finger->wait(0.3);
    EXPECT_EQ(bench->nails[0]->getPositionY(), c.hits ? 360.f : 370.f);
}

INSTANTIATE_TEST_SUITE_P(Shoes, HammerOne, ::testing::Values(HammerOneCase{499.9f, true}, HammerOneCase{500.f, false}),
                         [](const auto& info) { return info.param.hits ? "Hits" : "Misses"; });

struct HammerTwoCase {
    const char* name;
    float hammerX;   ///< where the missing hammer stands
    float releaseX;  ///< where the finger lets go
    bool answers;
};

class HammerTwo : public Nailing, public ::testing::WithParamInterface<HammerTwoCase> {};

// A miss of hammer 2 makes the shoe answer only when released on the hammer within x 300 to 700.
TEST_P(HammerTwo, AnswersAMissOnlyOnItselfInside300To700) {
    for (int hit = 0; hit < Phase07_ShoesView::kHitsANail; ++hit) ASSERT_TRUE(strikeToHit(*finger, *bench));
    ASSERT_TRUE(bench->isCurrentHammer(2));
    finger->wait(0.5);
    const HammerTwoCase c = GetParam();
    const size_t hits = plays("nail tap on shoe 2.mp3");
    strikeHeldAt(2, c.hammerX, Vec2(c.releaseX, 584.f));
    finger->wait(1.0 / 60.0);
    EXPECT_EQ(plays("nail tap on shoe 2.mp3"), hits) << "a miss";
    EXPECT_EQ(plays("tap on shoe.mp3"), c.answers ? 1u : 0u);
    finger->wait(0.1);
    EXPECT_EQ(shoeJumping(), c.answers) << "at once";
    EXPECT_TRUE(bench->isTouchEnabled());
}

// At x 700 the hammer's box (scale 1.1, anchor 0.8) spans 612 to 722 and misses its nail's target.
INSTANTIATE_TEST_SUITE_P(Shoes, HammerTwo,
                         ::testing::Values(HammerTwoCase{"OnItAt650", 700.f, 650.f, true},
                                           HammerTwoCase{"OnItAt710", 700.f, 710.f, false},
                                           HammerTwoCase{"BesideIt", 900.f, 650.f, false}),
                         [](const auto& info) { return info.param.name; });

// Three hits a nail, nine in all; 0.6 s after the third nail the polishing comes in through the
// 1.5 s iris in black, with the pair chosen on the bench.
TEST_F(Nailing, ThreeNailsThenThePolishing) {
    for (int n = 1; n <= Phase07_ShoesView::kHammers; ++n) {
        for (int hit = 1; hit <= Phase07_ShoesView::kHitsANail; ++hit) {
            ASSERT_TRUE(bench->isCurrentHammer(n)) << "nail " << n << " hit " << hit;
            ASSERT_TRUE(strikeToHit(*finger, *bench));
        }
        EXPECT_FALSE(bench->isCurrentHammer(n));
        if (n < Phase07_ShoesView::kHammers) {
            EXPECT_TRUE(bench->isCurrentHammer(n + 1));
        }
    }
    const uint64_t lastNail = frame() - 1;  // the judging frame of the ninth hit
    EXPECT_EQ(plays("nail tap on shoe 2.mp3"), 9u);
    ASSERT_TRUE(finger->until([&] { return iris() != nullptr; }, 1.0));
    EXPECT_NEAR(double(frame() - lastNail), 0.6 * 60 + 1, 1.0) << "the replace is asked 0.6 s after nail 3";
    EXPECT_FLOAT_EQ(iris()->getDuration(), 1.5f);
    EXPECT_EQ(iris()->getColor(), Color3B(0, 0, 0));
    Phase07_Shoes_PolishView* polish = nullptr;
    ASSERT_TRUE(finger->until([&] { return (polish = running<Phase07_Shoes_PolishView>(*game)) != nullptr; }, 2.0));
    EXPECT_EQ(sole_color, 3);
    EXPECT_EQ(b_color, 6);
    EXPECT_EQ(polish->firstShoe->getTexture(), TextureCache::getInstance()->addImage("Polish_shoes_6.png"));
    EXPECT_EQ(polish->firstSole->getTexture(), TextureCache::getInstance()->addImage("Sole_part_3.png"));
}

// A strike stops the hammer's swing and turn, not its fading in: struck the moment strikes open,
// while it is still transparent, hammer 1 goes on to show.
using EarlyStrike = ShoesTest;

TEST_F(EarlyStrike, AHammerStruckWhileItFadesInStillShows) {
    Phase07_ShoesView* bench = openBench();
    ASSERT_NE(bench, nullptr);
    finger->wait(1.0);
    finger->tap(middleOnScreen(bench->soleIcons[0]));
    finger->wait(0.3);
    finger->tap(middleOnScreen(bench->nextSole));
    finger->wait(1.6);
    finger->tap(middleOnScreen(bench->upperIcons[0]));
    finger->wait(0.3);
    finger->tap(middleOnScreen(bench->nextUpper));
    ASSERT_TRUE(finger->until([&] { return bench->hammersStarted; }, 6.0));
    ASSERT_LT(bench->hammers[0]->getOpacity(), 255);
    finger->tap(middleOnScreen(bench->hammers[0]));
    EXPECT_FALSE(bench->strikeReady) << "struck";
    finger->wait(0.4);
    EXPECT_EQ(bench->hammers[0]->getOpacity(), 255);
}

}  // namespace
}  // namespace shoestest
