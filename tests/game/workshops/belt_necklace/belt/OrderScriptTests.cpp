// The belt's example scripts (scripts/examples/belt_order_seed<N>.txt), each played from the launch
// with its seed: the shop's accessory customer orders the belt, the order book's play button opens
// the workshop, a material, five punches that count, a buckle and a keychain, the photo, the
// book's save design and OK, and the shop again. What the photo shows is checked against the last
// frame before it at the key points of the choices made (the strap, the buckle, the keychain).
//
// The scripts are recorded by DISABLED_Record below, which plays the order with the harness
// (pressing the switch when a mark is under the punch) and writes every input it sent:
//   build/tests/game/workshops/belt_necklace/belt/game_belt_tests --gtest_also_run_disabled_tests
//       --gtest_filter='*DISABLED_Record*'   (on one line; '*DISABLED_Find*' lists the seeds)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "hosts/headless/Script.h"
#include "hub/LaunchTable.h"
#include "hub/levelscreen.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/Ph18_bookView.h"
#include "shell/kit/Rows.h"
#include "shell/platform/Globals.h"
#include "tests/support/ExampleScripts.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Picture.h"
#include "tests/support/ScriptRecorder.h"
#include "workshops/belt_necklace/Ph6_beltView.h"

namespace belttest {
namespace {

using engine::Vec2;
using gametest::middleOnScreen;

struct Order {
    uint64_t seed;     // a day whose accessory customer orders the belt
    int material;      // 0 to 5
    int buckle;        // 0 to 5
    int keychain;      // 1 to 10
    std::string script() const { return "belt_order_seed" + std::to_string(seed) + ".txt"; }
};
void PrintTo(const Order& o, std::ostream* out) { *out << o.script(); }

// The key points of the choices, in each picture from its top-left corner: the finished strap's
// front band between two holes, a plain part of each buckle's frame, the middle of each charm.
constexpr Vec2 kStrapPoint{104, 156};
constexpr Vec2 kBucklePoint[] = {{40, 25}, {40, 25}, {45, 40}, {85, 30}, {40, 25}, {45, 40}};
constexpr Vec2 kCharmPoint[] = {{55, 140}, {55, 140}, {55, 140}, {55, 140}, {55, 140},
                                {55, 140}, {55, 140}, {55, 140}, {33, 145}, {55, 140}};

const Order kOrders[] = {{2, 0, 0, 1}, {4, 2, 5, 4}};

constexpr Vec2 kNextOnScreen{962, 714};
constexpr float kTipX = 193.f;

/// A key point: where it lies on screen, and what its picture holds there.
struct KeyPoint {
    const char* what;
    Vec2 onScreen;
    uint32_t picture;
};
KeyPoint keyPoint(const char* what, const engine::Sprite* sprite, const std::string& file, Vec2 fromTopLeft) {
    engine::Image picture;
    EXPECT_TRUE(picture.initWithImageFile(gametest::assetsFolder() + file)) << file;
    const float h = sprite->getContentSize().height;
    const uint32_t rgb = picture.getWidth() > 0 ? picture.pixelAt(int(fromTopLeft.x), int(fromTopLeft.y)) & 0xffffffu : 0u;
    return {what, sprite->convertToWorldSpace({fromTopLeft.x, h - fromTopLeft.y}), rgb};
}

/// The running scene drawn as the photo draws it (the particle layer left out).
std::unique_ptr<engine::Image> drawScene() {
    auto* director = engine::Director::getInstance();
    if (particle6) particle6->setVisible(false);
    engine::DrawList list;
    engine::RenderContext ctx{&list, engine::AffineTransform::identity()};
    director->getRunningScene()->visit(ctx, engine::AffineTransform::identity());
    engine::SoftwareRenderer renderer;
    renderer.drawFrame(list, director->getWinSize());
    if (particle6) particle6->setVisible(true);
    return std::unique_ptr<engine::Image>(renderer.newImage());
}

class OrderScript : public ::testing::TestWithParam<Order> {};

TEST_P(OrderScript, PlaysFromTheShopToTheDesignBookAndBackAndThePhotoShowsTheBelt) {
    const Order& order = GetParam();
    const std::vector<headless::ScriptEvent> events = gametest::exampleScript(order.script());
    // The last tap on the next button takes the photo 2.0 s later.
    const double finalNext = gametest::lastPressNear(events, kNextOnScreen);
    ASSERT_GT(finalNext, 0.0) << "the script takes no photo";
    gametest::GameHarness game(gametest::scriptOptions(order.seed));
    game.boot();
    // Up to the frame before the photo; that frame as the photo would draw it; then the rest.
    std::unique_ptr<engine::Image> last;
    std::vector<KeyPoint> points;
    gametest::playSeeingAt(game, events, finalNext + 2.0 - 1.0 / 60.0, gametest::scriptEnd(events) + 0.5, [&] {
        Ph6_beltView* belt = game.content<Ph6_beltView>();
        ASSERT_NE(belt, nullptr) << "the belt is on screen";
        EXPECT_EQ(belt->flgfinlblt, order.material);
        EXPECT_EQ(belt->flgfinbukl, order.buckle);
        EXPECT_EQ(belt->keychainPicked, order.keychain);
        last = drawScene();
        points = {
            keyPoint("the strap", belt->finalBelt, SceneKit::numbered("pnl3_belt_%d.png", order.material + 1), kStrapPoint),
            keyPoint("the buckle", belt->finalBuckle, SceneKit::numbered("pnl2_belt_large_lock%d.png", order.buckle + 1),
                     kBucklePoint[order.buckle]),
            keyPoint("the keychain", belt->keychain, SceneKit::numbered("pnl3_kichan_move%d.png", order.keychain),
                     kCharmPoint[order.keychain - 1])};
    });
    ASSERT_TRUE(last) << "the belt was on screen before the photo";

    engine::Image photo;
    ASSERT_TRUE(photo.initWithImageFile(game.folder() + "Image_Save.png"));
    ASSERT_EQ(photo.getWidth(), 1024);
    for (const KeyPoint& p : points) {
        SCOPED_TRACE(p.what);
        EXPECT_LE(gametest::channelDistance(gametest::pixelAt(photo, p.onScreen), gametest::pixelAt(*last, p.onScreen)), 12)
            << "the photo shows what the last frame showed";
        EXPECT_LE(gametest::channelDistance(gametest::pixelAt(photo, p.onScreen), p.picture), 24) << "the picture of the one chosen";
    }
    gametest::expectPhotoSavedAndShared(game, "Photo_click6_1.png");
    EXPECT_FALSE(game.hasFile("Photo_click6_2.png"));
    size_t hits = 0;
    for (const std::string& line : game.log()) hits += line.find("cd=ZQ_Ph6_beltView&") != std::string::npos ? 1 : 0;
    EXPECT_EQ(hits, 1u) << "the order book opened the belt once";
    gametest::expectBackInShopWithOrderDone(game);
}

INSTANTIATE_TEST_SUITE_P(Orders, OrderScript, ::testing::ValuesIn(kOrders),
                         [](const ::testing::TestParamInfo<Order>& info) { return "seed" + std::to_string(info.param.seed); });

// --- the recorder ---------------------------------------------------------------------------------

using Recorder = gametest::ScriptRecorder;
constexpr int kDragFrames = 30;  // a material or a buckle dragged for half a second

float nearestMark(const Ph6_beltView* belt) {
    float best = 1e9f;
    for (const engine::Sprite* mark : belt->redMarks)
        if (mark && std::fabs(mark->getPositionX() - kTipX) < std::fabs(best - kTipX)) best = mark->getPositionX();
    return best;
}

bool makeTheBelt(gametest::GameHarness& game, Recorder& rec, const Order& order) {
    Ph6_beltView* belt = nullptr;
    auto touchOn = [&] { return belt->isTouchEnabled(); };
    if (!rec.until([&] { return (belt = gametest::running<Ph6_beltView>(game)) && belt->isTouchEnabled(); }, 8.0)) return false;
    rec.note("the material onto the roll, then next");
    rec.slide(middleOnScreen(belt->materialButtons[size_t(order.material)]), {512.f, 230.f}, kDragFrames);
    if (!rec.until(touchOn, 2.0)) return false;
    rec.wait(0.3);
    rec.tap(middleOnScreen(belt->nextButton));
    rec.note("the first press, then a press whenever a mark is under the punch");
    if (!rec.until(touchOn, 7.0)) return false;
    rec.wait(0.5);
    rec.tap(middleOnScreen(belt->switchButton));
    while (belt->flgpunchdone == 0) {
        if (!rec.until(touchOn, 4.0)) return false;
        if (!rec.until([&] { return std::fabs(nearestMark(belt) - kTipX) < 6.f; }, 10.0)) return false;
        rec.tap(middleOnScreen(belt->switchButton));
        rec.wait(0.6);
    }
    rec.note("the buckle onto the strap's end, then next");
    if (!rec.until([&] { return belt->buklvalue != -2 && belt->buckles[0] && touchOn(); }, 6.0)) return false;
    rec.wait(0.3);
    rec.slide(middleOnScreen(belt->buckles[size_t(order.buckle)]), {520.f, 250.f}, kDragFrames);
    rec.wait(0.5);
    rec.tap(middleOnScreen(belt->nextButton));
    rec.note("a keychain from the list, then next: the photo");
    if (!rec.until([&] { return belt->buklvalue == -2 && touchOn(); }, 4.0)) return false;
    rec.wait(1.2);  // the list's buttons have risen into place
    rec.tap(middleOnScreen(belt->keychainList.button[size_t(order.keychain)]));
    rec.wait(1.0);
    rec.tap(middleOnScreen(belt->nextButton));
    rec.note("the design book: save design, then OK after its 4 s");
    if (!rec.until([&] { return book6 && book6->getScale() == 1.f; }, 5.0)) return false;
    rec.wait(0.5);
    rec.tap(middleOnScreen(book6->saveDesignButton));
    rec.wait(4.0);
    return gametest::closeBookToShop(rec, middleOnScreen(book6->okButton()));
}

TEST(OrderSeed, DISABLED_Find) {
    for (uint64_t seed = 1; seed < 60; ++seed) {
        gametest::GameHarness game(gametest::scriptOptions(seed));
        game.boot();
        Recorder rec(game);
        if (gametest::openShopOrder(rec, LaunchTable::Item::Belt)) std::printf("SEED %llu orders the belt\n", static_cast<unsigned long long>(seed));
    }
}

class RecordOrder : public ::testing::TestWithParam<Order> {};

TEST_P(RecordOrder, DISABLED_Record) {
    const Order& order = GetParam();
    gametest::GameHarness game(gametest::scriptOptions(order.seed));
    game.boot();
    Recorder rec(game);
    ASSERT_TRUE(gametest::openShopOrder(rec, LaunchTable::Item::Belt)) << "this seed's day has no belt order";
    ASSERT_TRUE(makeTheBelt(game, rec, order));
    const double seconds = double(game.frame()) / 60.0 + 1.0;
    std::ofstream out(gametest::sourceFolder() + "scripts/examples/" + order.script());
    char head[512];
    std::snprintf(head, sizeof head,
                  "# A belt order from the shop's order book to the design book and back, seed %llu:\n"
                  "#   seamlark-headless --assets build/assets --seed %llu --script scripts/examples/%s --seconds %.0f\n"
                  "# The accessory customer's bubble orders the belt; material %d, buckle %d and keychain %d are\n"
                  "# chosen, five punches count. Recorded by the belt tests' DISABLED_Record\n"
                  "# (tests/game/workshops/belt_necklace/belt/OrderScriptTests.cpp) for this seed.\n",
                  static_cast<unsigned long long>(order.seed), static_cast<unsigned long long>(order.seed),
                  order.script().c_str(), std::ceil(seconds), order.material + 1, order.buckle + 1, order.keychain);
    out << head << rec.text();
}

INSTANTIATE_TEST_SUITE_P(Orders, RecordOrder, ::testing::ValuesIn(kOrders),
                         [](const ::testing::TestParamInfo<Order>& info) { return "seed" + std::to_string(info.param.seed); });

}  // namespace
}  // namespace belttest
