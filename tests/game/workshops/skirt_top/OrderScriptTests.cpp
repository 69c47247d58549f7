// The example scripts of a skirt order and a top order, played from the launch through the shop's
// order book and the workshop to the design book and back into the shop.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "hosts/headless/Script.h"
#include "hub/levelscreen.h"
#include "shell/platform/Globals.h"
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
    std::ifstream in(gametest::sourceFolder() + "scripts/examples/" + order.script);
    ASSERT_TRUE(in) << order.script;
    std::vector<headless::ScriptEvent> events;
    headless::ScriptError error;
    ASSERT_TRUE(headless::parseScript(in, events, error)) << error.line << ": " << error.message;
    double end = 0.0;
    for (const auto& ev : events) end = std::max(end, ev.time + ev.duration);

    gametest::GameOptions options;
    options.seed = order.seed;
    options.collector = false;  // the screen hits are logged
    gametest::GameHarness game(options);
    game.boot();
    game.host().runScript(events, end + 0.5);

    size_t workshopHits = 0;
    for (const std::string& line : game.log())
        if (line.find(std::string("cd=") + order.workshopHit + "&") != std::string::npos) ++workshopHits;
    EXPECT_EQ(workshopHits, 1u) << "the order book opened the workshop";
    EXPECT_TRUE(game.hasFile("Image_Save.png"));
    EXPECT_TRUE(game.hasFile(order.copy));
    EXPECT_EQ(game.hostCalls("SaveImageAndroidJNI"), 1u);
    EXPECT_NE(game.content<levelscreen>(), nullptr) << "back in the shop";
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
    ASSERT_GE(book_char, 1);
    const bool done[] = {char1book, char2book, char3book, char4book};
    EXPECT_TRUE(done[book_char - 1]) << "the customer's order is done";
}

INSTANTIATE_TEST_SUITE_P(Orders, OrderScript,
                         ::testing::Values(Order{"skirt_order.txt", 3, "ZQ_Ph3_frockView", "Photo_click3_1.png"},
                                           Order{"top_order.txt", 1, "ZQ_Ph4_jigsoView", "Photo_click4_1.png"}),
                         [](const ::testing::TestParamInfo<Order>& info) {
                             return std::string(info.param.script).substr(0, std::string(info.param.script).find('_'));
                         });

}  // namespace
