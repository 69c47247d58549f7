// The making scene from the first touch to the design book, for every style, played by a finger
// that follows the recorded path data.
#include "TrousersTestSupport.h"

#include "engine/actions/PointArray.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "shell/kit/Ph18_bookView.h"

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
    finger.photo();
    EXPECT_NE(book1, nullptr);
    EXPECT_TRUE(fileExists("Image_Save.png"));
}

INSTANTIATE_TEST_SUITE_P(EveryStyle, MakingFlow, ::testing::Range(1, 7));

}  // namespace
}  // namespace trouserstest
