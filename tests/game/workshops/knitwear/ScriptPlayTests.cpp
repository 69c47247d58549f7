// The knitwear example scripts (scripts/examples/knitwear_<item>_seed<N>.txt), each played from
// the launch with its seed: the order is taken in the shop, made through its chain, photographed
// (the photo and its numbered copy written, the share sheet opened once), and the book's OK leads
// back to the shop, where the served customer leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "hosts/headless/Script.h"
#include "hub/levelscreen.h"
#include "shell/platform/Globals.h"
#include "tests/support/ExampleScripts.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Picture.h"
#include "engine/scene/Sprite.h"
#include "workshops/knitwear/PH12_CAPSET.h"

namespace {

using gametest::ExampleScript;

class KnitwearScript : public ::testing::TestWithParam<ExampleScript> {};

TEST_P(KnitwearScript, PlaysTheOrderToTheDesignBookAndBackToTheShop) {
    const ExampleScript& c = GetParam();
    const std::vector<headless::ScriptEvent> events = gametest::exampleScript(c);
    ASSERT_FALSE(events.empty());

    gametest::GameHarness game(gametest::scriptOptions(c.seed));
    game.boot();
    // The stand's next button starts the photo: the photo shows the garment with its sticker as
    // it stood then.
    engine::Rect garment;
    const gametest::Picture beforeNext = gametest::playSeeingBeforePress(
        game, events, {960, 725}, gametest::scriptEnd(events) + 0.1, [&] {
            auto* stand = game.find<PH12_CAPSET>();
            if (!stand) return;
            const engine::Rect box = stand->garmentBase->getBoundingBox();
            const engine::Node* parent = stand->garmentBase->getParent();
            const engine::Vec2 a = parent->convertToWorldSpace(box.origin);
            const engine::Vec2 b = parent->convertToWorldSpace({box.getMaxX(), box.getMaxY()});
            garment = engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
        });
    ASSERT_TRUE(beforeNext.valid());
    ASSERT_GT(garment.size.width, 0.f) << "the stand was on screen";
    const gametest::Picture photo = gametest::Picture::fromFile(game.folder() + "Image_Save.png");
    ASSERT_TRUE(photo.valid());
    beforeNext.keep(c.name + "_before_next.png");
    EXPECT_EQ(photo.differencesIn(beforeNext, garment, 2), 0) << "the photo shows the garment as it stood";
    gametest::expectPhotoSavedAndShared(game, "Photo_click12_1.png");
    gametest::expectBackInShopWithOrderDone(game);
    gametest::expectServedCustomerMovesOn(game);
}

INSTANTIATE_TEST_SUITE_P(Examples, KnitwearScript, ::testing::ValuesIn(gametest::exampleScripts("knitwear_")),
                         [](const ::testing::TestParamInfo<ExampleScript>& info) { return info.param.name; });

}  // namespace
