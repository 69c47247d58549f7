// The example scripts of dress and sandal orders (scripts/examples/dress_order_*.txt,
// sandal_order_*.txt), played from the launch with their seeds through the shop's order book and
// the workshop to the design book and back into the shop. The photo shows what the last frame
// before the finale showed at the key pixels of the choices made.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "DressSandalTestSupport.h"
#include "engine/director/Director.h"
#include "hosts/headless/Script.h"
#include "hub/levelscreen.h"
#include "shell/kit/GameScreen.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/platform/Globals.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ExampleScripts.h"

using namespace engine;

namespace dresstest {
namespace {

// Points are in canvas space, since both pictures are sampled with them directly. The colour is
// compared only when checkColour is true; patterned spots leave it empty.
struct Key {
    Vec2 canvasPoint;
    bool checkColour;
    Color3B colour;
    const char* what;
};

/// A point of the sandal's narrowed layer (0.85 about x 512) on the canvas.
Vec2 sandalPoint(float x, float y) { return {512.f + (x - 512.f) * 0.85f, y}; }

struct Order {
    // The file name without ".txt". It also becomes the test's name, so it must be unique and hold
    // only letters, digits and underscores.
    const char* script;
    uint64_t seed;
    const char* workshopHit;
    const char* copy;
    std::vector<Key> keys;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in Order's namespace; a
// failure then names the script and seed.
void PrintTo(const Order& order, std::ostream* out) { *out << order.script << " (seed " << order.seed << ")"; }

// Built at the first call, so it does not depend on the order of static initialisation. The sandal
// points go through sandalPoint: x 425 becomes 512 - 87 * 0.85 = 438.05, and y stays 312.
const std::vector<Order>& orders() {
    static const std::vector<Order> list{
        {"dress_order_colours", 2, "ZQ_PH9_DressUpVIEW", "Photo_click9_1.png",
         {{{440, 330}, true, {182, 20, 20}, "the red skirt"},
          {{480, 500}, true, {182, 20, 20}, "the red top"},
          {{420, 594}, true, {23, 126, 36}, "the green left sleeve"},
          {{604, 594}, false, {}, "the patterned right sleeve"},
          {{520, 530}, false, {}, "the heart on the top"}}},
        {"dress_order_patterns", 5, "ZQ_PH9_DressUpVIEW", "Photo_click9_1.png",
         {{{512, 240}, false, {}, "the patterned skirt"},
          {{418, 612}, true, {110, 20, 151}, "the purple left sleeve"},
          {{608, 520}, false, {}, "the patterned right sleeve"},
          {{500, 380}, false, {}, "the mouse on the skirt"}}},
        {"sandal_order_colour_strap", 6, "ZQ_Phase11_SandleView", "Photo_click11_1.png",
         {{sandalPoint(425, 312), true, {171, 3, 33}, "the pair's left toe strap, red"},
          {sandalPoint(557, 312), true, {171, 3, 33}, "the pair's right toe strap, red"},
          {sandalPoint(465, 500), false, {}, "the pair's patterned left sole"},
          {sandalPoint(465, 300), false, {}, "the brooch"}}},
        {"sandal_order_pattern_strap", 15, "ZQ_Phase11_SandleView", "Photo_click11_1.png",
         {{sandalPoint(465, 500), true, {9, 74, 152}, "the pair's left sole, blue"},
          {sandalPoint(597, 500), true, {9, 74, 152}, "the pair's right sole, blue"},
          {sandalPoint(425, 312), false, {}, "the pair's patterned toe strap"},
          {sandalPoint(597, 300), false, {}, "the brooch"}}},
    };
    return list;
}

// Holds no state: the test body makes its own harness, so each order plays in a game of its own.
class OrderScript : public ::testing::TestWithParam<Order> {};

TEST_P(OrderScript, PlaysFromTheOrderBookToTheDesignBookAndBackWithTheDesignInThePhoto) {
    const Order& order = GetParam();
    const std::vector<headless::ScriptEvent> events = gametest::exampleScript(std::string(order.script) + ".txt");
    ASSERT_FALSE(events.empty());
    const double end = gametest::scriptEnd(events);
    // Negative means no marker was found, which the check after the loop turns into a failure. The
    // loop does not stop at a match, so the last "_before_photo" snapshot gives the time.
    double beforePhoto = -1.0;
    for (const auto& ev : events)
        if (ev.kind == headless::ScriptEvent::Kind::Snapshot && ev.text.find("_before_photo") != std::string::npos)
            beforePhoto = ev.time;
    ASSERT_GT(beforePhoto, 0.0) << "the script marks the moment before the photo";

    gametest::GameHarness game(gametest::scriptOptions(order.seed));
    game.boot();
    // The last frame before the photo, as the photo draws it: without the particles.
    gametest::Picture last;
    // An ASSERT in this lambda leaves only the lambda, not the test. The picture then stays unset,
    // and the validity check after the run is what stops the test.
    gametest::playSeeingAt(game, events, beforePhoto, end + 0.5, [&] {
        auto* workshop = dynamic_cast<GameScreen*>(game.host().contentNode());
        ASSERT_NE(workshop, nullptr) << "the workshop runs";
        ASSERT_NE(workshop->particles(), nullptr);
        workshop->particles()->setVisible(false);
        last = gametest::Picture::ofScreen();
        // Shown again at once, so the rest of the script plays on with the particles as they were.
        workshop->particles()->setVisible(true);
    });
    ASSERT_TRUE(last.valid()) << "the workshop was on screen before the photo";

    size_t workshopHits = 0;
    // The "cd=" in front and the "&" behind make the whole value match, so a longer name with the
    // same beginning is not counted. A second opening of the workshop would fail the test too.
    for (const std::string& line : game.log())
        if (line.find(std::string("cd=") + order.workshopHit + "&") != std::string::npos) ++workshopHits;
    EXPECT_EQ(workshopHits, 1u) << "the order book opened the workshop";
    ASSERT_TRUE(game.hasFile("Image_Save.png"));
    gametest::expectPhotoSavedAndShared(game, order.copy);
    const gametest::Picture photo = gametest::Picture::fromFile(game.folder() + "Image_Save.png");
    ASSERT_TRUE(photo.valid());
    for (const Key& key : order.keys) {
        // Photo and frame must agree within 3, but that alone would also pass if a choice had
        // reached neither. The second check, with the wider allowance of 6, ties the
        // plain-coloured points to the colour chosen.
        EXPECT_PRED3(gametest::near, photo.at(key.canvasPoint), last.at(key.canvasPoint), 3) << key.what;
        if (key.checkColour) {
            EXPECT_PRED3(gametest::near, photo.at(key.canvasPoint), key.colour, 6) << key.what;
        }
    }
    gametest::expectBackInShopWithOrderDone(game);
}

// The generator names each case after its script instead of its index, so one order can be picked
// with a test filter.
INSTANTIATE_TEST_SUITE_P(Orders, OrderScript, ::testing::ValuesIn(orders()),
                         [](const ::testing::TestParamInfo<Order>& info) { return std::string(info.param.script); });

}  // namespace
}  // namespace dresstest
