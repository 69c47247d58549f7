// The knitwear example scripts (scripts/examples/knitwear_<item>_seed<N>.txt), each played from
// the launch with its seed: the order is taken in the shop, made through its chain, photographed
// (the photo and its numbered copy written, the share sheet opened once), and the book's OK leads
// back to the shop, where the served customer leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "hosts/headless/Script.h"
#include "hub/levelscreen.h"
#include "shell/platform/Globals.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Picture.h"
#include "tests/support/ScriptPlay.h"
#include "engine/scene/Sprite.h"
#include "workshops/knitwear/PH12_CAPSET.h"

namespace {

namespace fs = std::filesystem;

struct ScriptCase {
    std::string name;
    std::string path;
    uint64_t seed;
};
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

/// The seed of a script named "knitwear_cap_seed3" or "knitwear_muffler_seed12"; 0 for any other name.
uint64_t seedOf(const std::string& stem) {
    for (const char* prefix : {"knitwear_cap_seed", "knitwear_muffler_seed"}) {
        const std::string p = prefix;
        if (stem.size() <= p.size() || stem.compare(0, p.size(), p) != 0) continue;
        const std::string digits = stem.substr(p.size());
        if (digits.find_first_not_of("0123456789") != std::string::npos) return 0;
        return std::stoull(digits);
    }
    return 0;
}

std::vector<ScriptCase> knitwearScripts() {
    std::vector<ScriptCase> list;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(gametest::sourceFolder()) / "scripts/examples", ec)) {
        const std::string stem = entry.path().stem().string();
        const uint64_t seed = seedOf(stem);
        if (entry.path().extension() == ".txt" && seed > 0) list.push_back({stem, entry.path().string(), seed});
    }
    std::sort(list.begin(), list.end(), [](const ScriptCase& a, const ScriptCase& b) { return a.name < b.name; });
    return list;
}

class KnitwearScript : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(KnitwearScript, PlaysTheOrderToTheDesignBookAndBackToTheShop) {
    const ScriptCase& c = GetParam();
    const std::vector<headless::ScriptEvent> events = gametest::exampleScript(c.name + ".txt");
    ASSERT_FALSE(events.empty());

    gametest::GameOptions options;
    options.seed = c.seed;
    options.collector = false;
    gametest::GameHarness game(options);
    game.boot();
    // The stand's next button starts the photo: the photo shows the garment with its sticker as
    // it stood then.
    engine::Rect garment;
    const gametest::Picture beforeNext = gametest::playSeeingBeforePress(
        game, events, {960, 725}, gametest::scriptEnd(events) + 0.1, [&] {
            auto* stand = game.find<PH12_CAPSET>();
            if (!stand) return;
            const engine::Rect box = stand->garmentBase->getBoundingBox();
            const engine::Node* parent = stand->garmentBase->getParent();
            const engine::Vec2 a = parent->convertToWorldSpace(box.origin);
            const engine::Vec2 b = parent->convertToWorldSpace({box.getMaxX(), box.getMaxY()});
            garment = engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
        });
    ASSERT_TRUE(beforeNext.valid());
    ASSERT_GT(garment.size.width, 0.f) << "the stand was on screen";
    const gametest::Picture photo = gametest::Picture::fromFile(game.folder() + "Image_Save.png");
    ASSERT_TRUE(photo.valid());
    beforeNext.keep(c.name + "_before_next.png");
    EXPECT_EQ(photo.differencesIn(beforeNext, garment, 2), 0) << "the photo shows the garment as it stood";
    EXPECT_TRUE(game.hasFile("Photo_click12_1.png"));
    EXPECT_EQ(game.hostCalls("SaveImageAndroidJNI"), 1u);
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
    levelscreen* shop = game.content<levelscreen>();
    ASSERT_NE(shop, nullptr) << "back in the shop";
    const int customer = book_char;
    ASSERT_GE(customer, 1);
    ASSERT_LE(customer, levelscreen::kCustomers);
    game.seconds(1.0);
    EXPECT_TRUE(shop->customerGone[size_t(customer - 1)] || shop->giftState == customer)
        << "the served customer leaves or waits at the gift table";
}

INSTANTIATE_TEST_SUITE_P(Examples, KnitwearScript, ::testing::ValuesIn(knitwearScripts()),
                         [](const ::testing::TestParamInfo<ScriptCase>& info) { return info.param.name; });

}  // namespace
