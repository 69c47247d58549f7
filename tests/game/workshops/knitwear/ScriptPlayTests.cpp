// The knitwear example scripts (scripts/examples/knitwear_<item>_seed<N>.txt), each played from
// the launch with its seed: the order is taken in the shop, made through its chain, photographed
// (the photo and its numbered copy written, the share sheet opened once), and the book's OK leads
// back to the shop, where the served customer leaves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "hosts/headless/Script.h"
#include "hub/levelscreen.h"
#include "shell/platform/Globals.h"
#include "tests/support/ExampleScripts.h"
#include "tests/support/GameHarness.h"

namespace {

using gametest::ExampleScript;

class KnitwearScript : public ::testing::TestWithParam<ExampleScript> {};

TEST_P(KnitwearScript, PlaysTheOrderToTheDesignBookAndBackToTheShop) {
    std::unique_ptr<gametest::GameHarness> played = gametest::playExampleScript(GetParam(), 0.1);
    ASSERT_TRUE(played);
    gametest::GameHarness& game = *played;
    gametest::expectPhotoSavedAndShared(game, "Photo_click12_1.png");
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

INSTANTIATE_TEST_SUITE_P(Examples, KnitwearScript, ::testing::ValuesIn(gametest::exampleScripts("knitwear_")),
                         [](const ::testing::TestParamInfo<ExampleScript>& info) { return info.param.name; });

}  // namespace
