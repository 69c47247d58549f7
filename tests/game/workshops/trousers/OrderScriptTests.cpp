// A trousers order played from the shop's order book to the design book and back, one script
// per style (scripts/examples/trousers_order_style_N.txt, for the headless host with the seed below,
// whose day brings a trousers order to the garment spot). The scripts are recorded by the
// DISABLED_Record tool below, which plays the order with the finger of TrousersTestSupport (the
// drags generated from the path data) and writes every input it sent.
#include "TrousersTestSupport.h"

#include <cstdio>
#include <fstream>

#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "hosts/headless/Script.h"
#include "hub/levelscreen.h"
#include "shell/platform/Globals.h"
#include "shell/kit/Ph18_bookView.h"
#include "tests/support/Picture.h"
#include "tests/support/ExampleScripts.h"
#include "workshops/trousers/phase_1_paint_color_select.h"
#include "workshops/trousers/phase_1_paint_selection.h"

namespace trouserstest {
namespace {

using engine::Vec2;

// The seed whose first day brings a trousers order to the garment spot (found by the recorder).
constexpr uint64_t kSeed = 3;
constexpr Vec2 kTitlePlay{483, 185};
constexpr Vec2 kBookPlay{512, 290};
// The next button of the making scene and the finished trousers, as the screen shows them.
constexpr Vec2 kNextOnScreen{942.4f, 705};
constexpr engine::Rect kTrousersOnScreen{312, 200, 416, 540};

std::string scriptPath(int style) {
    return gametest::sourceFolder() + "scripts/examples/trousers_order_style_" + std::to_string(style) + ".txt";
}

gametest::GameOptions orderOptions(uint64_t seed = kSeed) {
    gametest::GameOptions o;
    o.collector = false;
    o.seed = seed;
    return o;
}

class OrderScript : public ::testing::TestWithParam<int> {};

// Not a test: the first seed from 1 whose day brings a trousers order.
TEST(OrderSeed, DISABLED_Find) {
    for (uint64_t seed = 1; seed < 80; ++seed) {
        gametest::GameHarness game(orderOptions(seed));
        game.boot();
        game.seconds(4.0);
        game.tap(kTitlePlay);
        if (!game.runUntil([&] { return game.content<levelscreen>() != nullptr; }, 5.0)) continue;
        game.seconds(29.5);
        levelscreen* shop = game.content<levelscreen>();
        if (shop->garmentBubble && shop->ordered(LaunchTable::Item::Trousers)) {
            std::printf("SEED %llu\n", static_cast<unsigned long long>(seed));
            return;
        }
    }
    FAIL() << "no seed below 80 brings trousers";
}

// Not a test: records the six scripts.
TEST_P(OrderScript, DISABLED_Record) {
    const int style = GetParam();
    gametest::GameHarness game(orderOptions());
    game.boot();
    gametest::ScriptRecorder log(game);
    TrousersFinger finger(game, &log);
    game.seconds(4.0);
    finger.tapScreen(kTitlePlay);
    ASSERT_TRUE(game.runUntil([&] { return game.content<levelscreen>() != nullptr; }, 5.0));
    game.seconds(29.5);
    levelscreen* shop = game.content<levelscreen>();
    ASSERT_NE(shop->garmentBubble, nullptr);
    ASSERT_TRUE(shop->ordered(LaunchTable::Item::Trousers)) << "this seed's day has no trousers order";
    finger.tapScreen(gametest::middleOnScreen(shop->garmentBubble));
    ASSERT_TRUE(shop->bookOpen());
    finger.tapScreen(kBookPlay);
    ASSERT_TRUE(game.runUntil([&] {
        auto* s = game.find<phase_1_paint_color_select>();
        return s && s->isTouchEnabled() && game.content<phase_1_paint_color_select>();
    }, 5.0));
    game.seconds(1.0);
    finger.tapScreen(gametest::middleOnScreen(game.find<phase_1_paint_color_select>()->pages[style]));
    ASSERT_TRUE(game.runUntil([&] {
        auto* s = game.content<phase_1_paint_selection>();
        return s && s->isTouchEnabled();
    }, 5.0));
    game.seconds(1.0);
    finger.tapScreen(gametest::middleOnScreen(game.find<phase_1_paint_selection>()->pages[style]));
    ASSERT_TRUE(game.runUntil([&] { return game.content<phase_1_paint_making>() != nullptr; }, 6.0));
    finger.iron();
    for (int k = 1; k <= 4; ++k) finger.cutSegment(k);
    ASSERT_TRUE(finger.stitch());
    finger.photo();
    ASSERT_NE(book1, nullptr);
    finger.tapScreen(gametest::middleOnScreen(book1->saveDesignButton));
    game.seconds(4.0);
    finger.tapScreen(gametest::middleOnScreen(book1->okButton()));
    game.seconds(2.0);
    ASSERT_NE(game.content<levelscreen>(), nullptr);
    std::ofstream out(scriptPath(style));
    out << "# A trousers order in style " << style << ", from the shop's order book to the design book and\n"
        << "# back to the shop (recorded by the trousers tests' DISABLED_Record; the cutting drags follow\n"
        << "# the style's recorded path). The day of seed " << kSeed << " brings the trousers order:\n"
        << "#   seamlark-headless --seed " << kSeed << " --assets build/assets --script scripts/examples/"
        << "trousers_order_style_" << style << ".txt --seconds " << static_cast<int>(game.frame() / 60 + 3) << "\n";
    out << log.text();
}

// Plays the recorded script and checks where the order ends.
TEST_P(OrderScript, PlaysFromTheOrderBookToTheDesignBookAndBack) {
    const int style = GetParam();
    const std::vector<headless::ScriptEvent> events =
        gametest::exampleScript("trousers_order_style_" + std::to_string(style) + ".txt");
    ASSERT_FALSE(events.empty());
    gametest::GameHarness game(orderOptions());
    game.boot();
    const gametest::Picture beforeNext = gametest::playSeeingBeforePress(game, events, kNextOnScreen, events.back().time + 2.0);
    ASSERT_TRUE(beforeNext.valid());
    // The photo shows the trousers as they lay when next was tapped.
    const gametest::Picture photo = gametest::Picture::fromFile(game.folder() + "Image_Save.png");
    ASSERT_TRUE(photo.valid());
    EXPECT_EQ(photo.differencesIn(beforeNext, kTrousersOnScreen, 2), 0) << "the photo shows the trousers as made";
    EXPECT_EQ(check_paint, style);
    EXPECT_EQ(check_cloth_main_paint, 7) << "the path was cut";
    gametest::expectPhotoSavedAndShared(game, "Photo_click1_1.png");
    EXPECT_TRUE(char1book || char2book || char3book || char4book) << "the order is done";
    gametest::expectBackInShopWithOrderDone(game);
}

INSTANTIATE_TEST_SUITE_P(EveryStyle, OrderScript, ::testing::Range(1, 7));

}  // namespace
}  // namespace trouserstest
