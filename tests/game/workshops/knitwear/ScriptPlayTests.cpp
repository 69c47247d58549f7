// The knitwear example scripts (scripts/examples/knitwear_<item>_seed<N>.txt), each played from
// the launch with its seed: the order is taken in the shop, made through its chain, photographed
// (the photo and its numbered copy written, the share sheet opened once), and the book's OK leads
// back to the shop, where the served customer leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "hosts/headless/Script.h"
#include "hub/levelscreen.h"
#include "shell/platform/Globals.h"
#include "tests/support/ExampleScripts.h"
#include "tests/support/GameHarness.h"

namespace {

std::vector<gametest::ExampleScript> knitwearScripts() {
    std::vector<gametest::ExampleScript> list = gametest::exampleScripts("knitwear_cap_seed");
    for (gametest::ExampleScript& muffler : gametest::exampleScripts("knitwear_muffler_seed")) list.push_back(muffler);
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return list;
}

class KnitwearScript : public ::testing::TestWithParam<gametest::ExampleScript> {};

TEST_P(KnitwearScript, PlaysTheOrderToTheDesignBookAndBackToTheShop) {
    const gametest::ExampleScript& c = GetParam();
    std::vector<headless::ScriptEvent> events;
    std::string whyNot;
    ASSERT_TRUE(gametest::readScript(c.path, events, whyNot)) << whyNot;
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
                         [](const ::testing::TestParamInfo<gametest::ExampleScript>& info) { return info.param.name; });

}  // namespace
