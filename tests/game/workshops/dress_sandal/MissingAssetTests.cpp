// The dress and the sandals on an asset folder that lacks some of their pictures (a style, a
// pattern, a symbol, a strap's pattern picture): each missing file gives its log line and a
// placeholder, and the order is played to its photo all the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DressPlay.h"
#include "SandalPlay.h"
#include "engine/render/TextureCache.h"
#include "shell/kit/PhotoFinale.h"
#include "tests/support/TestKit.h"

namespace fs = std::filesystem;

namespace dresstest {
namespace {

const char* const kMissing[] = {"PH9_TOP_2.png", "ph9_patt_5.png", "PH9_SYMBOL_ONDRESS_mcky.png",
                                "PH9_DRESS_Sleev_1 (2).png", "Pattern_1.png", "Img_Big_Up_Sandle_1.png",
                                "Img_Middle_Sandle_R.png"};

/// A copy of the generated assets without the files above.
const std::string& thinnedAssets() {
    static testkit::TempDir dir{"seamlark-thin-dress-assets"};
    static const std::string folder = [] {
        const std::string to = dir.path() + "/";
        for (const auto& entry : fs::directory_iterator(gametest::assetsFolder()))
            if (entry.is_regular_file()) fs::copy_file(entry.path(), to + entry.path().filename().string());
        for (const char* name : kMissing) fs::remove(to + name);
        return to;
    }();
    return folder;
}

size_t linesNaming(const std::vector<std::string>& log, const char* name) {
    size_t n = 0;
    for (const std::string& line : log) n += line.find(name) != std::string::npos;
    return n;
}

template <class Workshop>
class Thin : public Workshop {
protected:
    void SetUp() override {
        engine::TextureCache::getInstance()->removeAllTextures();  // nothing kept from another folder
        Workshop::SetUp();
    }
    void TearDown() override {
        Workshop::TearDown();
        engine::TextureCache::getInstance()->removeAllTextures();
    }
    gametest::GameOptions options() const override {
        gametest::GameOptions o = Workshop::options();
        o.assetsDir = thinnedAssets();
        return o;
    }
};
using ThinDress = Thin<DressTest>;
using ThinSandal = Thin<SandalTest>;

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
    toColourStep();  // strap 1: its picture is missing
    dropColour(2, kOnSole);
    dropPattern(0, kSwatchOnSole);  // pattern 1, whose picture is missing
    tapAt(kNowhere);
    seconds(0.8);
    tapAt(kNext);
    seconds(1.1);
    tapAt(Phase11_SandleView::broochSlotsLeft[0]);
    seconds(0.8);
    tapAt(kNext);
    seconds(2.1);
    EXPECT_EQ(sandal()->finale()->captureState(), 1);
    EXPECT_TRUE(fileExists("Image_Save.png"));
    for (const char* name : {"Pattern_1.png", "Img_Big_Up_Sandle_1.png", "Img_Middle_Sandle_R.png"})
        EXPECT_GT(linesNaming(game->log(), name), 0u) << name;
}

}  // namespace
}  // namespace dresstest
