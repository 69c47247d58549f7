// The stitched sleeve's picture, "Image_segmement.png": written at the board's completion, read
// back and shown squeezed; a failed save shows the drawn lines themselves; the second sleeve shows
// its own picture, not the first sleeve's.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ShirtTestSupport.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "workshops/shirt_shoes/Phase05_StitchBoard.h"
#include "workshops/shirt_shoes/ShirtStitchTable.h"
#include "workshops/shirt_shoes/ShirtState.h"

using engine::Vec2;

namespace shirttest {
namespace {

// Both sleeves save under this one name, so the second sleeve's picture replaces the first's in
// the game's folder.
constexpr const char* kFile = "Image_segmement.png";

/// A picture's pixel at a canvas point (y up): premultiplied ARGB.
uint32_t pixel(const engine::Image& image, const Vec2& p) {
    // The image's rows run from the top, so y is turned over: in a picture 768 high, y = 0 reads
    // row 767 and y = 767 reads row 0. Fractions are cut off, and the point must lie inside the
    // picture.
    return image.pixelAt(int(p.x), image.getHeight() - 1 - int(p.y));
}
// Looks at the 3 by 3 pixels around the point, because a midpoint can fall on a half pixel and be
// cut to the line's edge. Only fully opaque white counts.
bool whiteNear(const engine::Image& image, const Vec2& p) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (pixel(image, p + Vec2(float(dx), float(dy))) == 0xffffffffu) return true;
    return false;
}
Vec2 middle(int a, int b) {
    return (ShirtStitch::holePoints[size_t(a)].point + ShirtStitch::holePoints[size_t(b)].point) * 0.5f;
}

class SegmentPicture : public ShirtTest {};

// The chain is walked from hole 0, so the first midpoint is between 0 and 6 and the last between 1
// and 5.
TEST_F(SegmentPicture, TheFinishedBoardIsSavedAsItsNineLinesOnTransparency) {
    openBoard(1, 1);
    Phase05_StitchBoard* b = board();
    stitch(chainOf(1));
    seconds(0.25);
    ASSERT_TRUE(b->boardDone());
    engine::RefPtr<engine::Image> saved = engine::Image::createWithFile(game->folder() + kFile);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->getWidth(), 1024);
    EXPECT_EQ(saved->getHeight(), 768);
    const std::vector<int> c = chainOf(1);
    int from = 0;
    for (int to : c) {
        EXPECT_TRUE(whiteNear(*saved, middle(from, to))) << from << " to " << to;
        from = to;
    }
    EXPECT_EQ(pixel(*saved, {700, 200}) >> 24, 0u) << "transparent away from the lines";
    EXPECT_EQ(pixel(*saved, middle(1, 2)) >> 24, 0u) << "no line from 1 to 2";
    seconds(1.0);
    ASSERT_NE(b->segmentPhoto, nullptr);
    EXPECT_TRUE(b->segmentSaved());
}

TEST_F(SegmentPicture, AFailedSaveLeavesTheDrawnLinesOnTheBoardSqueezedAsThePictureWouldBe) {
    std::filesystem::create_directory(game->folder() + kFile);  // nothing can be written there
    openBoard(1, 1);
    Phase05_StitchBoard* b = board();
    stitch(chainOf(1));
    seconds(0.25);
    ASSERT_TRUE(b->boardDone());
    EXPECT_GE(game->logCount("photo: could not save " + engine::FileUtils::instance().getWritablePath() + kFile), 1u);
    seconds(1.0);
    EXPECT_EQ(b->segmentPhoto, nullptr) << "no picture from a file that was not written";
    EXPECT_FALSE(b->segmentSaved());
    EXPECT_TRUE(b->lineNodes->isVisible()) << "the lines themselves";
    EXPECT_EQ(b->lineNodes->getChildrenCount(), 9u);
    seconds(0.4);
    EXPECT_FLOAT_EQ(b->lineNodes->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(b->lineNodes->getPositionX(), 492.f);
}

// The first picture is read into memory before the second board overwrites the file; reading it
// later would give the second picture twice.
TEST_F(SegmentPicture, TheSecondSleeveShowsItsOwnPictureNotTheFirstSleeves) {
    openBoard(1, 1);
    stitch(chainOf(1));
    seconds(0.25);
    engine::RefPtr<engine::Image> first = engine::Image::createWithFile(game->folder() + kFile);
    ASSERT_TRUE(first);
    seconds(3.2);
    ASSERT_NE(secondSleeve(), nullptr);
    seconds(1.0);
    threadTheNeedle();
    seconds(3.7);
    dropNeedleOn(Is_Sleev_R);
    seconds(0.8);
    Phase05_StitchBoard* b = board();
    // With the same pattern on both sleeves the two pictures could be equal, and the last
    // comparison would fail although the right one is shown.
    ASSERT_NE(b->patternNo(), 1) << "this seed draws another pattern for the second sleeve";
    stitch(chainOf(b->patternNo()));
    seconds(1.3);
    ASSERT_NE(b->segmentPhoto, nullptr);
    const engine::Texture2D* shown = b->segmentPhoto->getTexture();
    engine::RefPtr<engine::Image> second = engine::Image::createWithFile(game->folder() + kFile);
    ASSERT_TRUE(second);
    const size_t n = size_t(second->getWidth()) * size_t(second->getHeight());
    // An assertion, not an expectation, since the comparisons below read n pixels from the texture
    // without checking its size.
    ASSERT_EQ(size_t(shown->getPixelsWide()) * size_t(shown->getPixelsHigh()), n);
    EXPECT_TRUE(std::equal(second->data(), second->data() + n, shown->pixels())) << "the picture just saved";
    EXPECT_FALSE(std::equal(first->data(), first->data() + n, shown->pixels())) << "not the first sleeve's";
}

}  // namespace
}  // namespace shirttest
