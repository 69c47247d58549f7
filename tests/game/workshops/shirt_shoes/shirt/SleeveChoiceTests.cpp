// The first sleeve's choice: the dish comes in, its tap gives the needle to the finger (100 above
// it), and the needle's pixels on a sleeve's armhole mark choose that sleeve, under the turned-
// about names (Is_Sleev_L for the mark at (675, 501) on the sleeve on the right of the screen).
#include <gtest/gtest.h>

#include <string>

#include "ShirtTestSupport.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "workshops/shirt_shoes/Phase05_ShirtView_DrawPattern.h"
#include "workshops/shirt_shoes/Phase05_StitchBoard.h"
#include "workshops/shirt_shoes/ShirtSleeveStitching.h"
#include "workshops/shirt_shoes/ShirtState.h"

using engine::Vec2;

namespace shirttest {
namespace {

class SleeveChoice : public ShirtTest {
protected:
    void SetUp() override {
        ShirtTest::SetUp();
        popupCallsBefore = hostCalls("mainScreenFalse");
        openStep("shirt-sleeve-1");
    }
    size_t popupCallsBefore = 0;
    ShirtSleeveChoice& choice() const { return firstSleeve()->stitching->choice(); }
};

TEST_F(SleeveChoice, TheDishComesInAndTheStepStartsQuietly) {
    EXPECT_EQ(which_level, 2001);
    EXPECT_EQ(hostCalls("mainScreenFalse"), popupCallsBefore) << "the host's popup is left alone";
    for (const std::string& line : game->log()) EXPECT_EQ(line.find("cd=ZQ_Phase05_ShirtView_DrawPattern"), std::string::npos);
    seconds(1.05);
    EXPECT_EQ(choice().needleDish->getPosition(), ShirtSleeveChoice::kDishPlace);
    EXPECT_EQ(plays("TIME TO STITCH THE SHIRT .mp3"), 0u);
    seconds(0.2);
    EXPECT_EQ(plays("TIME TO STITCH THE SHIRT .mp3"), 1u);
}

struct DropCase {
    bool rightOfScreen;
    bool sleevL, sleevR;
};
class Drop : public SleeveChoice, public ::testing::WithParamInterface<DropCase> {};

TEST_P(Drop, TheMarkChoosesTheSleeveUnderItsTurnedName) {
    Is_Sleev_L = !GetParam().sleevL;  // left by an earlier shirt
    Is_Sleev_R = !GetParam().sleevR;
    seconds(1.1);
    dropNeedleOn(GetParam().rightOfScreen);
    EXPECT_EQ(Is_Sleev_L, GetParam().sleevL);
    EXPECT_EQ(Is_Sleev_R, GetParam().sleevR);
    EXPECT_FALSE(choice().sleeveHintL->isVisible());
    EXPECT_FALSE(choice().sleeveHintR->isVisible());
    seconds(0.25);
    for (engine::Sprite* part : firstSleeve()->parts) EXPECT_EQ(part->getOpacity(), 0) << "the shirt fades away";
    seconds(0.5);
    EXPECT_TRUE(board()->stitchingOn());
    EXPECT_EQ(plays("DO IT ACCORDING TO THE PATTERN.mp3"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Marks, Drop, ::testing::Values(DropCase{true, true, false}, DropCase{false, false, true}),
                         [](const auto& info) { return info.param.rightOfScreen ? "right_of_screen" : "left_of_screen"; });

TEST_F(SleeveChoice, TheNeedleRidesAboveTheFingerAndALetGoBesideTheMarksPutsItBack) {
    seconds(1.1);
    down(ShirtSleeveChoice::kDishPlace);
    EXPECT_TRUE(choice().sleeveHintL->isVisible());
    EXPECT_TRUE(choice().sleeveHintR->isVisible());
    EXPECT_FALSE(choice().needleDish->isVisible());
    frames(1);
    // Up over the marks, across, and down to just beside both: the needle's box reaches into
    // the marks' boxes, its pixels do not.
    const std::vector<Vec2> path = {{943, 700}, {740, 700}, {536, 700}, {536, 600}, {536, 523}};
    for (const Vec2& p : path) {
        move(p);
        frames(1);
    }
    EXPECT_EQ(choice().dragNeedle->getPosition(), Vec2(536, 623)) << "100 above the finger";
    EXPECT_TRUE(choice().dragNeedle->getBoundingBox().intersectsRect(choice().sleeveHintL->getBoundingBox()));
    up({536, 523});
    EXPECT_EQ(choice().needleInHand, 0);
    EXPECT_TRUE(choice().needleDish->isVisible());
    EXPECT_TRUE(choice().dishNeedle->isVisible());
    EXPECT_FALSE(choice().sleeveHintL->isVisible());
    EXPECT_EQ(choice().dragNeedle->getPosition(), ShirtSleeveChoice::kParked);
    EXPECT_EQ(choice().dishNeedle->numberOfRunningActions(), 0u) << "the dish's needle pulses no more";
    EXPECT_FALSE(board()->stitchingOn());
    seconds(0.5);
    dropNeedleOn(false);  // a second tap on the dish
    EXPECT_TRUE(Is_Sleev_R);
}

}  // namespace
}  // namespace shirttest
