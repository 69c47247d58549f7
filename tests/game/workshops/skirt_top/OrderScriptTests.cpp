// The example scripts of a skirt order and a top order, played from the launch through the shop's
// order book and the workshop to the design book and back into the shop.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/ExampleScripts.h"
#include "tests/support/GameHarness.h"

namespace {

struct Order {
    const char* script;
    uint64_t seed;  // a day whose outfit bubble shows this item
    const char* workshopHit;
    const char* copy;
};

void PrintTo(const Order& order, std::ostream* out) { *out << order.script << " (seed " << order.seed << ")"; }

class OrderScript : public ::testing::TestWithParam<Order> {};

TEST_P(OrderScript, PlaysFromTheOrderBookToTheDesignBookAndBack) {
    const Order& order = GetParam();
    std::unique_ptr<gametest::GameHarness> played = gametest::playExampleScript(
        {order.script, gametest::sourceFolder() + "scripts/examples/" + order.script, order.seed}, 0.5);
    ASSERT_TRUE(played);
    gametest::GameHarness& game = *played;

    size_t workshopHits = 0;
    for (const std::string& line : game.log())
        if (line.find(std::string("cd=") + order.workshopHit + "&") != std::string::npos) ++workshopHits;
    EXPECT_EQ(workshopHits, 1u) << "the order book opened the workshop";
    gametest::expectPhotoSavedAndShared(game, order.copy);
    gametest::expectBackInShopWithOrderDone(game);
}

INSTANTIATE_TEST_SUITE_P(Orders, OrderScript,
                         ::testing::Values(Order{"skirt_order.txt", 3, "ZQ_Ph3_frockView", "Photo_click3_1.png"},
                                           Order{"top_order.txt", 1, "ZQ_Ph4_jigsoView", "Photo_click4_1.png"}),
                         [](const ::testing::TestParamInfo<Order>& info) {
                             return std::string(info.param.script).substr(0, std::string(info.param.script).find('_'));
                         });

}  // namespace
