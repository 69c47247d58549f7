// The skirt and the top played on an asset folder that lacks some of their pictures and the
// cutter's particles: each missing file gives its log line and a placeholder, and the play goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SkirtPlay.h"
#include "TopPlay.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "tests/support/TestKit.h"

namespace fs = std::filesystem;

namespace skirttop {
namespace {

const char* const kMissing[] = {"cut_part.plist", "p3_pnl2_cut2_1.png", "top_move2.png", "p3_frock_1.png",
                                "clr_ptn_12.png", "p4_tbl_tshirt_1.png", "Right_03.png", "p4_1_pzlbtn_4.png"};

/// A copy of the generated assets without the files above.
const std::string& thinnedAssets() {
    static testkit::TempDir dir{"seamlark-thin-assets"};
    static const std::string folder = [] {
        const std::string to = dir.path() + "/";
        for (const auto& entry : fs::directory_iterator(gametest::assetsFolder()))
            if (entry.is_regular_file()) fs::copy_file(entry.path(), to + entry.path().filename().string());
        for (const char* name : kMissing) fs::remove(to + name);
        return to;
    }();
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

class ThinSkirt : public SkirtTest {
protected:
    void SetUp() override {
        engine::TextureCache::getInstance()->removeAllTextures();  // nothing kept from another folder
        SkirtTest::SetUp();
    }
    void TearDown() override {
        SkirtTest::TearDown();
        engine::TextureCache::getInstance()->removeAllTextures();
    }
    gametest::GameOptions options() const override {
        gametest::GameOptions o = SkirtTest::options();
        o.assetsDir = thinnedAssets();
        return o;
    }
};

class ThinTop : public TopTest {
protected:
    void SetUp() override {
        engine::TextureCache::getInstance()->removeAllTextures();  // nothing kept from another folder
        TopTest::SetUp();
    }
    void TearDown() override {
        TopTest::TearDown();
        engine::TextureCache::getInstance()->removeAllTextures();
    }
    gametest::GameOptions options() const override {
        gametest::GameOptions o = TopTest::options();
        o.assetsDir = thinnedAssets();
        return o;
    }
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
