// The knitwear example scripts (scripts/examples/knitwear_<item>_seed<N>.txt), each played from
// the launch with its seed: the order is taken in the shop, made through its chain, photographed
// (the photo and its numbered copy written, the share sheet opened once), and the book's OK leads
// back to the shop, where the served customer leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "hosts/headless/Script.h"
#include "hub/levelscreen.h"
#include "shell/Globals.h"
#include "tests/support/GameHarness.h"

namespace {

namespace fs = std::filesystem;

struct ScriptCase {
    std::string name;
    std::string path;
    uint64_t seed;
};
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

std::vector<ScriptCase> knitwearScripts() {
    std::vector<ScriptCase> list;
    const std::regex pattern("knitwear_(cap|muffler)_seed([0-9]+)");
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(gametest::sourceFolder()) / "scripts/examples", ec)) {
        std::smatch m;
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() == ".txt" && std::regex_match(stem, m, pattern))
            list.push_back({stem, entry.path().string(), std::stoull(m[2].str())});
    }
    std::sort(list.begin(), list.end(), [](const ScriptCase& a, const ScriptCase& b) { return a.name < b.name; });
    return list;
}

class KnitwearScript : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(KnitwearScript, PlaysTheOrderToTheDesignBookAndBackToTheShop) {
    const ScriptCase& c = GetParam();
    std::ifstream in(c.path);
    ASSERT_TRUE(in) << c.path;
    std::vector<headless::ScriptEvent> events;
    headless::ScriptError error;
    ASSERT_TRUE(headless::parseScript(in, events, error)) << c.path << ":" << error.line << ": " << error.message;
    ASSERT_FALSE(events.empty());
    double end = 0.0;
    for (const auto& ev : events) end = std::max(end, ev.time + ev.duration);

    gametest::GameOptions options;
    options.seed = c.seed;
    options.collector = false;
    gametest::GameHarness game(options);
    game.boot();
    game.host().runScript(events, end + 0.1);
    EXPECT_TRUE(game.hasFile("Image_Save.png"));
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
