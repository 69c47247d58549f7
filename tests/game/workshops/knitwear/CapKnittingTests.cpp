// The cap knitting: over many seeds, while touch is on exactly one side waits and a tap there
// knits the band at its front; 24 stitches fill the cap to 100 % and hand over to the stand
// 1.3 s after the last; a tap on the other half is a miss that counts nothing, turns touch off
// for 0.6 s and says "NO" only through an open gate; the ring of a side shows again whenever a
// band comes over to it.
#include "KnitwearFixture.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "workshops/knitwear/PH12_CAPSET.h"
#include "workshops/knitwear/KnitTable.h"
#include "workshops/knitwear/PH12_CAP_CREATEVIEW.h"

using namespace engine;

namespace knittest {
namespace {

constexpr Vec2 kLeftHalf{256.f, 384.f}, kRightHalf{768.f, 384.f};

std::string threadSound(KnitSide side) { return KnitTable::kThreadSound[int(side)]; }

class CapKnitting : public KnitwearTest {
protected:
    void startScene(int fabric = 3, int style = 2) {
        setItem(Item::Cap);
        CAPPATTERNSELECT = fabric;
        Whichcapselect = style;
        enter(&PH12_CAP_CREATEVIEW::scene);
        scene = content<PH12_CAP_CREATEVIEW>();
        ASSERT_NE(scene, nullptr);
    }
    /// The one side whose front band may be knitted; fails unless exactly one.
    KnitSide waitingSide() const {
        const bool left = scene->frontReady(KnitSide::Left), right = scene->frontReady(KnitSide::Right);
        EXPECT_NE(left, right) << "exactly one side waits while touch is on";
        return left ? KnitSide::Left : KnitSide::Right;
    }
    int bandsInPlay() const {
        int n = 0;
        for (KnitSide side : {KnitSide::Left, KnitSide::Right})
            for (int slot = 0; slot < PH12_CAP_CREATEVIEW::kSlots; ++slot) n += scene->bandReady(side, slot);
        return n;
    }
    static Vec2 half(KnitSide side) { return side == KnitSide::Left ? kLeftHalf : kRightHalf; }
    /// Frames until touch is on again (at most `limit`).
    int untilTouch(int limit = 200) {
        int n = 0;
        while (!scene->isTouchEnabled() && n < limit) {
            frames(1);
            ++n;
        }
        return n;
    }
    PH12_CAP_CREATEVIEW* scene = nullptr;
};

class CapKnittingSeeds : public CapKnitting, public ::testing::WithParamInterface<uint64_t> {
protected:
    gametest::GameOptions options() const override {
        gametest::GameOptions o = KnitwearTest::options();
        o.seed = GetParam();
        return o;
    }
};

TEST_P(CapKnittingSeeds, TwentyFourStitchesAtTheWaitingSideFillTheCapAndHandOver) {
    startScene(1 + int(GetParam() % 6), 1 + int(GetParam() % 4));
    seconds(1.98);
    ASSERT_TRUE(scene->isTouchEnabled());
    KnitSide lastKnitted = KnitSide::Left;
    for (int stitch = 1; stitch <= 24; ++stitch) {
        SCOPED_TRACE("stitch " + std::to_string(stitch));
        ASSERT_TRUE(scene->isTouchEnabled());
        EXPECT_EQ(bandsInPlay(), 2);
        const KnitSide side = waitingSide();
        if (stitch > 1 && side != lastKnitted) {
            Sprite* ring = side == KnitSide::Left ? scene->leftRing : scene->rightRing;
            EXPECT_TRUE(ring->isVisible() && ring->getOpacity() > 0) << "the band came over: its side's ring shows";
        }
        // The band knitted is the lowest in play on that side: the one at its front.
        float lowest = 1e9f;
        for (int slot = 0; slot < PH12_CAP_CREATEVIEW::kSlots; ++slot)
            if (scene->bandReady(side, slot)) lowest = std::min(lowest, scene->band(side, slot)->getPositionY());
        std::array<bool, 3> before{};
        for (int slot = 0; slot < 3; ++slot) before[slot] = scene->bandReady(side, slot);
        if (stitch == 12 && GetParam() == 1u) snapshot("cap_knitting.png");
        press(half(side));
        int knitted = -1;
        for (int slot = 0; slot < 3; ++slot)
            if (before[slot] && !scene->bandReady(side, slot)) knitted = slot;
        ASSERT_GE(knitted, 0);
        EXPECT_FLOAT_EQ(scene->band(side, knitted)->getPositionY(), lowest);
        EXPECT_FALSE(scene->isTouchEnabled());
        lastKnitted = side;
        if (stitch < 24) {
            frames(48);  // 0.8 s: the cap grows by 4 %
            EXPECT_EQ(scene->stitchCount, 1 + stitch);
            ASSERT_NE(scene->capBar, nullptr);
            EXPECT_FLOAT_EQ(scene->capBar->getPercentage(), 4.f * (1 + stitch));
            EXPECT_EQ(untilTouch(), 87 - 48) << "touch is back 1.45 s after the stitch";
        }
    }
    frames(78);  // 1.3 s after the 24th stitch the stand is asked for
    EXPECT_EQ(scene->stitchCount, 25);
    EXPECT_FLOAT_EQ(scene->capBar->getPercentage(), 100.f);
    EXPECT_FALSE(inTransition());
    frames(1);
    EXPECT_TRUE(inTransition());
    seconds(1.6);
    EXPECT_NE(content<PH12_CAPSET>(), nullptr);
    EXPECT_EQ(depth(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CapKnittingSeeds, ::testing::Values(1u, 2u, 3u, 7u, 11u, 19u, 42u, 1234u));

TEST_F(CapKnitting, AWrongHalfIsAMissThatCountsNothingAndSaysNoOnlyThroughAnOpenGate) {
    startScene();
    frames(117);  // 1.97 s: touch still off
    press(kLeftHalf);
    press(kRightHalf);
    EXPECT_EQ(plays("thread move left.mp3") + plays("thread move right.mp3"), 0u);
    frames(1);
    ASSERT_TRUE(scene->isTouchEnabled());
    const KnitSide wrong = KnitRules::otherSide(waitingSide());
    const size_t thread = plays(threadSound(wrong));
    press(half(wrong));
    EXPECT_EQ(plays("NO.mp3"), 1u) << "the gate is open at 1.98 s";
    EXPECT_EQ(plays(threadSound(wrong)), thread + 1);
    EXPECT_FALSE(scene->isTouchEnabled());
    EXPECT_EQ(bandsInPlay(), 2);
    frames(35);
    EXPECT_FALSE(scene->isTouchEnabled());
    frames(1);
    EXPECT_TRUE(scene->isTouchEnabled()) << "touch is off for 0.6 s after a miss";
    press(half(wrong));  // 0.6 s after the first "NO": the 1.0 s gate is still shut
    EXPECT_EQ(plays("NO.mp3"), 1u);
    frames(36);
    frames(24);  // 1.0 s after the second miss the gate is open again
    press(half(wrong));
    EXPECT_EQ(plays("NO.mp3"), 2u);
    frames(48);
    EXPECT_EQ(scene->stitchCount, 1) << "misses count nothing";
    EXPECT_EQ(scene->capBar, nullptr);
}

TEST_F(CapKnitting, ATapAtTheMiddleIsALeftTap) {
    startScene();
    seconds(1.98);
    const KnitSide side = waitingSide();
    press({512.f, 300.f});
    EXPECT_EQ(plays("thread move left.mp3"), 1u);
    EXPECT_EQ(plays("thread move right.mp3"), 0u);
    frames(48);
    EXPECT_EQ(scene->stitchCount, side == KnitSide::Left ? 2 : 1);
}

}  // namespace
}  // namespace knittest
