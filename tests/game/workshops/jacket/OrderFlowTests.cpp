// A jacket order played from the launch: the title's play, the shop's garment customer ordering
// a jacket, the order book, the garment chooser, the colours, the four pieces cut along their
// recorded paths, the guide, the six buttons and a brooch, the photo and the design book, whose
// OK leads back to the shop.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "JacketTestSupport.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "hub/LaunchTable.h"
#include "hosts/headless/Script.h"
#include "hub/levelscreen.h"
#include "shell/platform/Globals.h"
#include "shell/kit/Ph18_bookView.h"
#include "tests/support/Picture.h"
#include "tests/support/ExampleScripts.h"
#include "workshops/jacket/phase_2_jecket_complated.h"
#include "workshops/jacket/phse_2_jecket_selection.h"
#include "workshops/knitwear/PH12_CAPVIEW.h"

using namespace engine;

namespace jackettest {
namespace {

class JacketOrder : public ::testing::Test {
protected:
    std::unique_ptr<gametest::GameHarness> game;
};

// Seed 2's first day has a jacket among the garment orders.
TEST_F(JacketOrder, FromTheOrderBookThroughTheWorkshopToTheDesignBookAndBack) {
    game = std::make_unique<gametest::GameHarness>(gametest::scriptOptions(kOrderSeed));
    game->boot();
    BeforeThePhoto seen;
    ASSERT_TRUE(playJacketOrder(*game, nullptr, &seen));
    // The photo shows the jacket as it stood on the mannequin when next was tapped.
    const gametest::Picture photo = gametest::Picture::fromFile(game->folder() + "Image_Save.png");
    ASSERT_TRUE(photo.valid());
    ASSERT_GT(seen.jacket.size.width, 100.f);
    EXPECT_EQ(photo.differencesIn(seen.screen, seen.jacket, 2), 0) << "the photo shows the jacket as made";
    EXPECT_EQ(check_jecket, 4);
    EXPECT_FLOAT_EQ(R, 180.f);
    EXPECT_FLOAT_EQ(p, 7.f);
    gametest::expectPhotoSavedAndShared(*game, "Photo_click2_1.png");
    const bool done[] = {false, char1book, char2book, char3book, char4book};
    ASSERT_GE(book_char, 0);
    EXPECT_TRUE(done[1] || done[2] || done[3] || done[4]);
}

std::string scriptPath() { return gametest::sourceFolder() + "scripts/examples/jacket_order_seed2.txt"; }

// Not a test: records the example script the next test plays.
TEST_F(JacketOrder, DISABLED_Record) {
    game = std::make_unique<gametest::GameHarness>(gametest::scriptOptions(kOrderSeed));
    game->boot();
    gametest::ScriptRecorder log(*game);
    ASSERT_TRUE(playJacketOrder(*game, &log));
    std::ofstream out(scriptPath());
    out << "# A jacket order from the shop's order book to the design book and back to the shop: the\n"
        << "# garment chooser's fourth jacket, a collar and a fabric colour, the four pieces cut along their\n"
        << "# recorded paths, the sewing guide's ten steps, six buttons and a brooch, the photo, save\n"
        << "# design and OK (recorded by the jacket tests' DISABLED_Record). The day of seed " << kOrderSeed
        << " brings it:\n#   seamlark-headless --seed " << kOrderSeed
        << " --assets build/assets --script scripts/examples/jacket_order_seed2.txt --seconds "
        << static_cast<int>(game->frame() / 60 + 3) << "\n";
    out << log.text();
}

// Plays the recorded script and checks where the order ends, and that the photo shows the
// jacket as it stood when the last scene's next was tapped.
TEST_F(JacketOrder, TheExampleScriptPlaysTheOrderToTheBookAndBack) {
    const std::vector<headless::ScriptEvent> events = gametest::exampleScript("jacket_order_seed2.txt");
    ASSERT_FALSE(events.empty());
    game = std::make_unique<gametest::GameHarness>(gametest::scriptOptions(kOrderSeed));
    game->boot();
    engine::Rect jacket;
    const gametest::Picture beforeNext = gametest::playSeeingBeforePress(
        *game, events, {969.3f, 705.f}, gametest::scriptEnd(events) + 2.0, [&] {
            auto* last = game->find<phase_2_jecket_complated>();
            if (!last) return;
            const engine::Rect box = last->mannequin->getBoundingBox();
            const engine::Node* parent = last->mannequin->getParent();
            const Vec2 a = parent->convertToWorldSpace(box.origin), b = parent->convertToWorldSpace({box.getMaxX(), box.getMaxY()});
            jacket = engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
        });
    ASSERT_TRUE(beforeNext.valid());
    ASSERT_GT(jacket.size.width, 100.f) << "the last scene was on screen before next";
    const gametest::Picture photo = gametest::Picture::fromFile(game->folder() + "Image_Save.png");
    ASSERT_TRUE(photo.valid());
    EXPECT_EQ(photo.differencesIn(beforeNext, jacket, 2), 0) << "the photo shows the jacket as made";
    EXPECT_EQ(check_jecket, 4);
    gametest::expectPhotoSavedAndShared(*game, "Photo_click2_1.png");
    gametest::expectBackInShopWithOrderDone(*game);
}

}  // namespace
}  // namespace jackettest
