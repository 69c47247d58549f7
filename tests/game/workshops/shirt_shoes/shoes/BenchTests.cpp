// The shoe bench's choices: the sole strip and the upper strip flying in and out, their next
// buttons that take no tap while at scale 0, the sole step closing at the first upper, and the
// praise that plays without a gate.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "ShoesTestSupport.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "workshops/shirt_shoes/Phase07_ShoesView.h"
#include "workshops/shirt_shoes/ShoesState.h"

using namespace engine;

namespace shoestest {
namespace {

bool shows(const Sprite* sprite, const std::string& picture) {
    return sprite->getTexture() == TextureCache::getInstance()->addImage(picture);
}

class Bench : public ShoesTest {
protected:
    void SetUp() override {
        ShoesTest::SetUp();
        bench = openBench();
        ASSERT_NE(bench, nullptr);
        finger->wait(1.0);  // the sole strip is in
    }
    void tapSole(int n) { finger->tap(middleOnScreen(bench->soleIcons[size_t(n - 1)])); }
    void tapUpper(int n) { finger->tap(middleOnScreen(bench->upperIcons[size_t(n - 1)])); }
    Phase07_ShoesView* bench = nullptr;
};

TEST_F(Bench, NextButtonsAtScaleZeroTakeNoTap) {
    const Vec2 nextPlace = onScreen(bench, Vec2(1040, 710));
    const size_t clicks = plays("tap button.mp3");
    finger->tap(nextPlace);
    finger->wait(2.0);
    EXPECT_EQ(plays("tap button.mp3"), clicks);
    EXPECT_EQ(bench->upperIcons[0]->getPosition(), Vec2(-5000, 500)) << "the upper strip stays parked";

    // With a sole chosen, the same place is the sole's next button (the upper's is still at 0).
    tapSole(1);
    finger->wait(0.3);
    finger->tap(nextPlace);
    finger->wait(1.6);
    EXPECT_EQ(bench->upperIcons[0]->getPosition(), bench->slotPoints[0]) << "the upper strip came in";
    EXPECT_EQ(bench->nextUpper->getScaleX(), 0.f);
    const size_t before = plays("tap button.mp3");
    finger->tap(nextPlace);
    finger->wait(0.5);
    EXPECT_EQ(plays("tap button.mp3"), before) << "the upper's next waits for an upper";
    EXPECT_FALSE(bench->hammersStarted);
}

// The last order left sole 5 and upper 2: a new visit still needs its own taps.
TEST_F(Bench, ASoleTapSetsTheSoleAndBothItsPictures) {
    sole_color = 5;
    b_color = 2;
    EXPECT_EQ(bench->nextSole->getScaleX(), 0.f);
    const size_t bursts = plays("particle 1.mp3");
    tapSole(3);
    EXPECT_EQ(sole_color, 3);
    EXPECT_EQ(b_color, 2);
    EXPECT_TRUE(shows(bench->solePreview, "Big_Icon_1_part_3.png"));
    EXPECT_TRUE(shows(bench->halfSole, "Big_Icon_1_part_3.png"));
    EXPECT_TRUE(bench->solePreview->isVisible());
    EXPECT_FALSE(bench->upperPreview->isVisible());
    EXPECT_TRUE(shows(bench->soleButtons[2], "p4_select_button.png"));
    EXPECT_EQ(plays("tap button.mp3"), 1u);
    EXPECT_EQ(plays("1. sparkle for sole.mp3"), 1u);
    EXPECT_EQ(bench->nextSole->getScaleX(), 0.5f);
    finger->wait(0.25);
    EXPECT_GE(bench->nextSole->getScaleX(), 0.6f) << "the next button pulses";
    EXPECT_EQ(plays("particle 1.mp3"), bursts) << "the burst comes 0.3 s after the choice";
    finger->wait(0.05);
    EXPECT_EQ(plays("particle 1.mp3"), bursts + 1);

    tapSole(7);
    EXPECT_EQ(sole_color, 7);
    EXPECT_TRUE(shows(bench->halfSole, "Big_Icon_1_part_7.png"));
    EXPECT_TRUE(shows(bench->soleButtons[6], "p4_select_button.png"));
    EXPECT_TRUE(shows(bench->soleButtons[2], "Phase07_button.png")) << "one plate marked at a time";
}

// The sole step answers until the first upper is chosen, also on an icon sliding out; the upper
// strip answers also while it slides out after the upper's next.
TEST_F(Bench, TheSoleStepClosesAtTheFirstUpperAndTheUpperStripAnswersToTheEnd) {
    tapSole(2);
    finger->wait(0.3);
    finger->tap(middleOnScreen(bench->nextSole));
    finger->wait(0.05);
    tapSole(4);  // still in sight, on its way out
    EXPECT_EQ(sole_color, 4);
    // Held on the canvas by the test, sole 4's icon is still under a finger after the first upper.
    bench->soleIcons[3]->stopAllActions();
    finger->wait(1.6);
    tapUpper(5);
    EXPECT_EQ(b_color, 5);
    finger->wait(0.1);  // the upper's next has begun to grow
    const size_t sparkles = plays("1. sparkle for sole.mp3");
    bench->soleIcons[3]->setPosition(Vec2(300, 400));  // a place no upper icon covers
    tapSole(4);
    EXPECT_EQ(plays("1. sparkle for sole.mp3"), sparkles);
    EXPECT_EQ(sole_color, 4);
    EXPECT_TRUE(shows(bench->halfSole, "Big_Icon_1_part_4.png"));

    finger->wait(0.3);
    finger->tap(middleOnScreen(bench->nextUpper));
    finger->wait(0.05);
    tapUpper(1);  // sliding out
    EXPECT_EQ(b_color, 1);
    EXPECT_TRUE(shows(bench->halfUpper, "Big_Icon_2_part_1.png"));
    EXPECT_TRUE(shows(bench->upperPreview, "Big_Icon_2_part_1.png"));
}

// Every choice praises, with no gate: of fifteen draws, ten play a clip and five only stop the
// one playing.
TEST_F(Bench, EveryChoicePraisesWithoutAGateAndStopsTheClipBefore) {
    const std::vector<const char*> praise(std::begin(SceneKit::kLongPraise), std::end(SceneKit::kLongPraise));
    auto clips = [&] {
        std::vector<const PlayInterval*> out;
        for (const char* clip : praise)
            for (const PlayInterval* p : game->audio().effectsOf(clip)) out.push_back(p);
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->start < b->start; });
        return out;
    };
    constexpr int kTaps = 16;
    for (int i = 0; i < kTaps; ++i) {
        tapSole(1 + i % 8);
        finger->wait(0.1);
    }
    const auto played = clips();
    EXPECT_GT(played.size(), 6u) << "no 3 s gate";
    EXPECT_LT(played.size(), size_t(kTaps)) << "some draws play nothing";
    for (size_t i = 0; i + 1 < played.size(); ++i)
        EXPECT_LE(played[i]->end(), played[i + 1]->start + 1e-9) << "each choice stops the clip before";
}

}  // namespace
}  // namespace shoestest
