// The necklace example scripts (scripts/examples/necklace_order_seed<N>.txt), each played from the
// launch with its seed: the order is taken in the shop, nine pendants caught and hung on the chain,
// the photo taken (its file, one numbered copy, the share sheet once) and the book's OK leads back
// to the shop. The photo shows the necklace as the last frame before it did: each pendant's stone
// where that frame had it, in the pendant's own colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "NecklaceFixture.h"
#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "hosts/headless/Script.h"
#include "hub/levelscreen.h"
#include "shell/kit/PhotoCapture.h"
#include "shell/platform/Globals.h"
#include "tests/support/ExampleScripts.h"
#include "tests/support/GameHarness.h"
#include "workshops/belt_necklace/NecklaceState.h"

namespace necklace {
namespace {

/// The time the script's comment gives for the photo ("The photo is taken at T s.").
double photoTime(const std::string& path) {
    std::ifstream in(path);
    const std::string mark = "The photo is taken at ";
    for (std::string line; std::getline(in, line);)
        if (const size_t at = line.find(mark); at != std::string::npos) return std::stod(line.substr(at + mark.size()));
    return 0.0;
}

class NecklaceScript : public ::testing::TestWithParam<gametest::ExampleScript> {};

TEST_P(NecklaceScript, PlaysTheOrderAndThePhotoShowsTheNecklace) {
    const gametest::ExampleScript& c = GetParam();
    const std::vector<headless::ScriptEvent> events = gametest::exampleScript(c);
    ASSERT_FALSE(events.empty());
    const double photo = photoTime(c.path);
    ASSERT_GT(photo, 0.0) << "the script says when its photo is taken";

    gametest::GameHarness game(gametest::scriptOptions(c.seed));
    game.boot();
    struct Stone {
        engine::Vec2 window;
        uint32_t colour;
        bool covered;
    };
    std::vector<Stone> stones;
    engine::RefPtr<engine::Image> frame;
    gametest::playSeeingAt(game, events, photo - 1.0 / 60.0, gametest::scriptEnd(events) + 0.5, [&] {
        Chain* scene = game.content<Chain>();
        ASSERT_NE(scene, nullptr) << "on the chain before the photo";
        // The last frame before the photo, and where it shows each pendant's stone.
        frame = PhotoCapture::take({engine::Director::getInstance()->getRunningScene()});
        std::vector<engine::Rect> boxes;
        for (int slot = 1; slot <= Chain::kPendants; ++slot) boxes.push_back(scene->pendantSprite(slot)->getBoundingBox());
        for (int slot = 1; slot <= Chain::kPendants; ++slot) {
            const engine::Sprite* pendant = scene->pendantSprite(slot);
            engine::RefPtr<engine::Image> picture =
                engine::Image::createWithFile(SceneKit::numbered("ph8_dimond2_main_%d.png", collected_diamonds[size_t(slot)]));
            ASSERT_TRUE(picture);
            const engine::Vec2 p = stonePoint(*picture);
            const engine::Vec2 onLayer = pendant->getPosition() + engine::Vec2{p.x - 50.f, 50.f - p.y} * 0.55f;
            bool covered = false;
            for (size_t later = size_t(slot); later < boxes.size(); ++later)
                covered = covered || boxes[later].containsPoint(onLayer);
            stones.push_back({scene->convertToWorldSpace(onLayer), picture->pixelAt(int(p.x), int(p.y)), covered});
        }
    });
    ASSERT_TRUE(frame) << "the chain was on screen before the photo";

    gametest::expectPhotoSavedAndShared(game, "Photo_click8_1.png");
    gametest::expectBackInShopWithOrderDone(game);
    ASSERT_TRUE(game.hasFile("Image_Save.png"));
    engine::RefPtr<engine::Image> saved = engine::Image::createWithFile(game.folder() + "Image_Save.png");
    ASSERT_TRUE(saved);
    int seen = 0, asInFrame = 0;
    for (const Stone& stone : stones) {
        if (stone.covered) continue;
        ++seen;
        const uint32_t inPhoto = pixelAt(*saved, stone.window);
        EXPECT_TRUE(near(inPhoto, stone.colour, 48)) << std::hex << inPhoto << " where the pendant is " << stone.colour;
        // The frame had the celebration's burst over some of them; the photo has none.
        if (near(pixelAt(*frame, stone.window), inPhoto, 48)) ++asInFrame;
    }
    EXPECT_GE(seen, 4);
    EXPECT_GE(asInFrame, seen / 2) << "the photo is the frame before it";
}

INSTANTIATE_TEST_SUITE_P(Examples, NecklaceScript, ::testing::ValuesIn(gametest::exampleScripts("necklace_order_seed")),
                         [](const ::testing::TestParamInfo<gametest::ExampleScript>& info) { return info.param.name; });

}  // namespace
}  // namespace necklace
