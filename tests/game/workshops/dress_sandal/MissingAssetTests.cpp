// The dress and the sandals on an asset folder that lacks some of their pictures (a style, a
// pattern, a symbol, a strap's pattern picture): each missing file gives its log line and a
// placeholder, and the order is played to its photo all the same.
#include <gtest/gtest.h>

#include <string>

#include "DressPlay.h"
#include "SandalPlay.h"
#include "shell/kit/PhotoFinale.h"
#include "tests/support/ThinAssets.h"

namespace dresstest {
namespace {

const char* const kMissing[] = {"PH9_TOP_2.png", "ph9_patt_5.png", "PH9_SYMBOL_ONDRESS_mcky.png",
                                "PH9_DRESS_Sleev_1 (2).png", "Pattern_1.png", "Img_Big_Up_Sandle_1.png",
                                "Img_Middle_Sandle_R.png"};

/// A copy of the generated assets without the files above.
const std::string& thinnedAssets() {
    static const std::string folder = gametest::thinnedAssets("dress-sandal", kMissing);
    return folder;
}

size_t linesNaming(const std::vector<std::string>& log, const char* name) {
    size_t n = 0;
    for (const std::string& line : log) n += line.find(name) != std::string::npos;
    return n;
}

class ThinDress : public gametest::OnThinAssets<DressTest> {
    const std::string& thinFolder() const override { return thinnedAssets(); }
};
class ThinSandal : public gametest::OnThinAssets<SandalTest> {
    const std::string& thinFolder() const override { return thinnedAssets(); }
};

TEST_F(ThinDress, PlaysToThePhotoWithPlaceholders) {
    tapEveryPiece();
    tap(kTop);                   // style 2, whose picture is missing: a small placeholder
    dropChip(6, kOnBottom);      // pattern 5, whose picture is missing, over the body
    dropChip(2, kOnLeftSleeve);
    tap(kRightMark);             // style 2: style 1's picture is missing
    dropChip(7, {606, 612});     // on style 2 of the right sleeve
    EXPECT_NE(dress()->overlayOf(dress()->bottomPiece), nullptr);
    ASSERT_TRUE(dress()->bodyDecorated && dress()->leftSleeveDecorated && dress()->rightSleeveDecorated);
    tap(kNext);
    seconds(0.6);
    dropSymbol(2, {500, 300});  // the mouse, whose picture is missing, on the skirt
    seconds(1.6);
    tap(kNext);
    seconds(2.6);
    EXPECT_EQ(dress()->finale()->captureState(), 1);
    EXPECT_TRUE(fileExists("Image_Save.png"));
    for (const char* name : {"PH9_TOP_2.png", "ph9_patt_5.png", "PH9_SYMBOL_ONDRESS_mcky.png"})
        EXPECT_GT(linesNaming(game->log(), name), 0u) << name;
}

TEST_F(ThinSandal, PlaysToThePairsPhotoWithPlaceholders) {
    playToTheLastTap(2, kOnSole, 0);  // strap 1 and pattern 1, whose pictures are missing
    seconds(2.1);
    EXPECT_EQ(sandal()->finale()->captureState(), 1);
    EXPECT_TRUE(fileExists("Image_Save.png"));
    for (const char* name : {"Pattern_1.png", "Img_Big_Up_Sandle_1.png", "Img_Middle_Sandle_R.png"})
        EXPECT_GT(linesNaming(game->log(), name), 0u) << name;
}

}  // namespace
}  // namespace dresstest
