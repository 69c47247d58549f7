// The example scripts of a skirt order and a top order, played from the launch through the shop's
// order book and the workshop to the design book and back into the shop; the saved photo shows
// the item as it stood when next was tapped.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/ExampleScripts.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Picture.h"

namespace {

struct Order {
    const char* script;
    uint64_t seed;  // a day whose outfit bubble shows this item
    const char* workshopHit;
    const char* copy;
    engine::Vec2 next;    // the next button's tap that starts the photo finale
    engine::Rect item;    // the skirt with its laces, the top with its colour and accessory
};

void PrintTo(const Order& order, std::ostream* out) { *out << order.script << " (seed " << order.seed << ")"; }

class OrderScript : public ::testing::TestWithParam<Order> {};

TEST_P(OrderScript, PlaysFromTheOrderBookToTheDesignBookAndBack) {
    const Order& order = GetParam();
    const std::vector<headless::ScriptEvent> events = gametest::exampleScript(order.script);
    ASSERT_FALSE(events.empty());

    gametest::GameHarness game(gametest::scriptOptions(order.seed));
    game.boot();
    const gametest::Picture beforeNext =
        gametest::playSeeingBeforePress(game, events, order.next, gametest::scriptEnd(events) + 0.5);
    ASSERT_TRUE(beforeNext.valid());

    // The photo shows the item as it was when next was tapped.
    const gametest::Picture photo = gametest::Picture::fromFile(game.folder() + "Image_Save.png");
    ASSERT_TRUE(photo.valid());
    beforeNext.keep(std::string(order.script) + "_before_next.png");
    EXPECT_EQ(photo.differencesIn(beforeNext, order.item, 2), 0) << "the photo shows the item as chosen";

    size_t workshopHits = 0;
    for (const std::string& line : game.log())
        if (line.find(std::string("cd=") + order.workshopHit + "&") != std::string::npos) ++workshopHits;
    EXPECT_EQ(workshopHits, 1u) << "the order book opened the workshop";
    gametest::expectPhotoSavedAndShared(game, order.copy);
    gametest::expectBackInShopWithOrderDone(game);
}

INSTANTIATE_TEST_SUITE_P(Orders, OrderScript,
                         ::testing::Values(Order{"skirt_order.txt", 3, "ZQ_Ph3_frockView", "Photo_click3_1.png",
                                                 {970, 714}, {348, 143, 400, 400}},
                                           Order{"top_order.txt", 1, "ZQ_Ph4_jigsoView", "Photo_click4_1.png",
                                                 {977.8f, 714}, {393, 134, 272, 360}}),
                         [](const ::testing::TestParamInfo<Order>& info) {
                             return std::string(info.param.script).substr(0, std::string(info.param.script).find('_'));
                         });

}  // namespace
