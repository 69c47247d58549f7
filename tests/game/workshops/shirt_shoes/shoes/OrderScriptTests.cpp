// The shoes example scripts (scripts/examples/shoes_order_seed<N>.txt), each played from the launch
// with its seed: the order taken in the shop, the bench, the polishing and the lacing played, the
// photo taken and saved, the book's save design and OK, and the served customer back in the shop.
// The saved photo shows what the last frame before it showed where the choices are: each shoe's
// upper and sole, and each shoe's own lace colour; the settings overlay is left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ShoesPlay.h"
#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "hosts/headless/Script.h"
#include "hub/levelscreen.h"
#include "shell/kit/PhotoCapture.h"
#include "shell/kit/PhotoFinale.h"
#include "shell/kit/SettingPannel.h"
#include "shell/platform/Globals.h"
#include "tests/support/ExampleScripts.h"
#include "workshops/shirt_shoes/Phase07_SprayView.h"
#include "workshops/shirt_shoes/ShoesState.h"

using namespace engine;

namespace shoestest {
namespace {

/// A script as one touch event a frame at most: each tap becomes its down and, a frame later, its
/// up, so the script can be played a frame at a time.
std::vector<headless::ScriptEvent> singleFrameEvents(const std::vector<headless::ScriptEvent>& events) {
    std::vector<headless::ScriptEvent> out;
    for (const headless::ScriptEvent& ev : events) {
        if (ev.kind != headless::ScriptEvent::Kind::Tap) {
            out.push_back(ev);
            continue;
        }
        headless::ScriptEvent down = ev, up = ev;
        down.kind = headless::ScriptEvent::Kind::Down;
        up.kind = headless::ScriptEvent::Kind::Up;
        up.time = ev.time + 1.0 / 60.0;
        out.push_back(down);
        out.push_back(up);
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return std::llround(a.time * 60) < std::llround(b.time * 60);
    });
    return out;
}

uint32_t pixel(const Image& picture, Vec2 screen) { return picture.pixelAt(int(screen.x), 767 - int(screen.y)); }
bool near(uint32_t a, uint32_t b, int tolerance) {
    for (int shift : {16, 8, 0})
        if (std::abs(int((a >> shift) & 255u) - int((b >> shift) & 255u)) > tolerance) return false;
    return true;
}

class ShoesScript : public ::testing::TestWithParam<gametest::ExampleScript> {};

TEST_P(ShoesScript, PlaysTheOrderAndThePhotoShowsThePair) {
    const gametest::ExampleScript& c = GetParam();
    std::vector<headless::ScriptEvent> parsed;
    std::string whyNot;
    double scriptEnd = 0.0;
    ASSERT_TRUE(gametest::readScriptFile(c.path, parsed, scriptEnd, whyNot)) << whyNot;
    const std::vector<headless::ScriptEvent> events = singleFrameEvents(parsed);
    ASSERT_FALSE(events.empty());

    gametest::GameOptions options;
    options.seed = c.seed;
    options.collector = false;
    gametest::GameHarness game(options);
    game.boot();

    // A frame at a time: the picture of the running scene is kept for each frame of the lacing's
    // finale until the photo is taken, so the last one before it can be held against it.
    size_t next = 0;
    RefPtr<Image> lastFrame;
    Vec2 home;
    std::vector<Vec2> keys;
    std::vector<std::string> what;
    Phase07_SprayView* laces = nullptr;
    bool photoTaken = false;
    const double end = events.back().time + 0.5;
    while (game.gameTime() < end) {
        std::vector<headless::ScriptEvent> now;
        while (next < events.size() && std::llround(events[next].time * 60) <= int64_t(game.frame())) now.push_back(events[next++]);
        if (!now.empty()) game.host().runScript(now, double(game.frame()) / 60.0);
        if (!laces) laces = running<Phase07_SprayView>(game);
        if (laces && !photoTaken && running<Phase07_SprayView>(game) == laces) {
            if (laces->finale()->captureState() == 1) {
                photoTaken = true;
            } else if (laces->laceStage == 0) {
                lastFrame = PhotoCapture::take({game.host().runningScene()});
                home = onScreen(shoes_spary->homeButton());
                keys.clear();
                what.clear();
                for (const Phase07_SprayView::PairShoe* pair : {&laces->pairL, &laces->pairR}) {
                    keys.push_back(onScreen(laces, pair->shoe->getPosition() - Vec2(0, 150)));  // the toe
                    what.push_back("upper");
                    keys.push_back(onScreen(laces, pair->shoe->getPosition() + Vec2(110, -20)));  // the sole's rim
                    what.push_back("sole");
                    keys.push_back(onScreen(laces, pair->bow->getPosition()));  // the bow's knot
                    what.push_back("lace");
                }
            }
        }
        game.frames(1);
    }

    ASSERT_TRUE(photoTaken) << "the lacing's photo";
    ASSERT_TRUE(lastFrame);
    RefPtr<Image> photo = Image::createWithFile(game.folder() + "Image_Save.png");
    ASSERT_TRUE(photo);
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_TRUE(near(pixel(*photo, keys[i]), pixel(*lastFrame, keys[i]), 8))
            << what[i] << " of the " << (i < 3 ? "left" : "right") << " shoe: " << std::hex << pixel(*photo, keys[i])
            << " against " << pixel(*lastFrame, keys[i]);
    EXPECT_FALSE(near(pixel(*photo, home), pixel(*lastFrame, home), 20)) << "no settings overlay in the photo";
    EXPECT_FALSE(near(pixel(*photo, keys[2]), pixel(*photo, keys[5]), 20)) << "each shoe its own lace colour";

    EXPECT_TRUE(game.hasFile("Photo_click7_1.png"));
    EXPECT_EQ(game.hostCalls("SaveImageAndroidJNI"), 1u);
    EXPECT_EQ(Director::getInstance()->getSceneCount(), 1u);
    levelscreen* shop = game.content<levelscreen>();
    ASSERT_NE(shop, nullptr) << "back in the shop";
    ASSERT_GE(book_char, 1);
    const bool done[] = {char1book, char2book, char3book, char4book};
    EXPECT_TRUE(done[book_char - 1]) << "the customer's order is done";
    game.seconds(1.0);
    EXPECT_TRUE(shop->customerGone[size_t(book_char - 1)] || shop->giftState == book_char)
        << "the served customer leaves or waits at the gift table";
}

INSTANTIATE_TEST_SUITE_P(Examples, ShoesScript, ::testing::ValuesIn(gametest::exampleScripts("shoes_order_seed")),
                         [](const ::testing::TestParamInfo<gametest::ExampleScript>& info) { return info.param.name; });

}  // namespace
}  // namespace shoestest
