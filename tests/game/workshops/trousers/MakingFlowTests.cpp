// The making scene from the first touch to the design book, for every style, played by a finger
// that follows the recorded path data.
#include "TrousersTestSupport.h"

#include "engine/actions/PointArray.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "shell/kit/Ph18_bookView.h"
#include "tests/support/Picture.h"

namespace trouserstest {
namespace {

class MakingFlow : public TrousersTest, public ::testing::WithParamInterface<int> {};

TEST_P(MakingFlow, IronCutStitchAndPhotoEndInTheDesignBook) {
    const int style = GetParam();
    openMaking(style);
    TrousersFinger finger(*game);
    finger.iron();
    ASSERT_EQ(making()->cut_stage, 2);
    for (int k = 1; k <= 4; ++k) {
        finger.cutSegment(k);
        ASSERT_EQ(making()->cutting->segment_no, k == 4 ? 1 : k + 1) << "segment " << k << " not cut";
    }
    EXPECT_EQ(check_cloth_main_paint, 7);
    ASSERT_TRUE(finger.stitch()) << "stitching did not end";
    // The last frame before next, and the photo: the finished trousers in the chosen fabric.
    while (!making()->isTouchEnabled()) frames(1);
    const gametest::Picture beforeNext = gametest::Picture::ofScreen();
    const engine::Rect trousers = onScreenBox(making()->cloth);
    finger.photo();
    EXPECT_NE(book1, nullptr);
    const gametest::Picture photo = gametest::Picture::fromFile(game->folder() + "Image_Save.png");
    ASSERT_TRUE(photo.valid());
    beforeNext.keep("trousers_" + std::to_string(style) + "_before_next.png");
    EXPECT_EQ(photo.differencesIn(beforeNext, trousers, 2), 0) << "the photo shows the trousers as made";
}

INSTANTIATE_TEST_SUITE_P(EveryStyle, MakingFlow, ::testing::Range(1, 7));

// Each step's pictures are read when the step starts: the sewing machine's while the cutting
// runs are not, nor the photo's before the next button; once read they stay held until the photo.
TEST_F(TrousersTest, TheMachinesAndThePhotosPicturesAreReadWhenTheirStepStarts) {
    const char* machine[] = {"phase_1_machine_cloth.png", "phase_1_machine_line1.png", "phase_1_machine_line3.png",
                             "jeket_machine1.png"};
    const char* photo[] = {"Flash_White.png"};
    openMaking(2);
    TrousersFinger finger(*game);
    finger.iron();
    finger.cutSegment(1);
    for (const char* name : machine) EXPECT_FALSE(pictureHeld(name)) << name << " while cutting";
    for (const char* name : photo) EXPECT_FALSE(pictureHeld(name)) << name << " while cutting";
    for (int k = 2; k <= 4; ++k) finger.cutSegment(k);
    ASSERT_TRUE(finger.stitch());
    for (const char* name : machine) EXPECT_TRUE(pictureHeld(name)) << name << " while stitching";
    for (const char* name : photo) EXPECT_FALSE(pictureHeld(name)) << name << " before the next button";
    while (!making()->isTouchEnabled()) frames(1);
    tapNode(making()->next_button);
    ASSERT_EQ(making()->next_button->getOpacity(), 0) << "the next button took the tap";
    for (const char* name : photo) EXPECT_TRUE(pictureHeld(name)) << name << " after the next button";
}

}  // namespace
}  // namespace trouserstest
