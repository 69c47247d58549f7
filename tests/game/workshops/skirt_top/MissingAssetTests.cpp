// The skirt and the top played on an asset folder that lacks some of their pictures and the
// cutter's particles: each missing file gives its log line and a placeholder, and the play goes on.
#include <gtest/gtest.h>

#include <string>

#include "SkirtPlay.h"
#include "TopPlay.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "tests/support/ThinAssets.h"

namespace skirttop {
namespace {

const char* const kMissing[] = {"cut_part.plist", "p3_pnl2_cut2_1.png", "top_move2.png", "p3_frock_1.png",
                                "clr_ptn_12.png", "p4_tbl_tshirt_1.png", "Right_03.png", "p4_1_pzlbtn_4.png"};

/// A copy of the generated assets without the files above.
const std::string& thinnedAssets() {
    static const std::string folder = gametest::thinnedAssets("skirt-top", kMissing);
    return folder;
}

size_t missingLines(const std::vector<std::string>& log) {
    size_t n = 0;
    for (const std::string& line : log)
        for (const char* name : kMissing)
            if (line.find(name) != std::string::npos) {
                ++n;
                break;
            }
    return n;
}

class ThinSkirt : public gametest::OnThinAssets<SkirtTest> {
    const std::string& thinFolder() const override { return thinnedAssets(); }
};

class ThinTop : public gametest::OnThinAssets<TopTest> {
    const std::string& thinFolder() const override { return thinnedAssets(); }
};

TEST_F(ThinSkirt, PlaysToTheReadySkirtWithPlaceholders) {
    playToReady();
    EXPECT_EQ(skirt()->skirtReady, 1);
    EXPECT_GT(missingLines(game->log()), 0u);
}

TEST_F(ThinTop, PlaysToTheNextButtonWithPlaceholders) {
    playToNext(0, 2, 3);
    EXPECT_NE(top()->patternOverlay, nullptr);
    EXPECT_EQ(top()->nextButton->getScaleX(), 0.8f);
    EXPECT_GT(missingLines(game->log()), 0u);
}

}  // namespace
}  // namespace skirttop
