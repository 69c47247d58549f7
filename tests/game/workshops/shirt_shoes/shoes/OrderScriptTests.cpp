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
#include "tests/support/Picture.h"
#include "tests/support/ExampleScripts.h"
#include "workshops/shirt_shoes/Phase07_SprayView.h"
#include "workshops/shirt_shoes/ShoesState.h"

using namespace engine;

namespace shoestest {
namespace {

using gametest::nearPixel;
using gametest::pixelAt;


class ShoesScript : public ::testing::TestWithParam<gametest::ExampleScript> {};

TEST_P(ShoesScript, PlaysTheOrderAndThePhotoShowsThePair) {
    const gametest::ExampleScript& c = GetParam();
    const std::vector<headless::ScriptEvent> events = gametest::exampleScript(c);
    ASSERT_FALSE(events.empty());

    gametest::GameHarness game(gametest::scriptOptions(c.seed));
    game.boot();

    // A frame at a time: the picture of the running scene is kept for each frame of the lacing's
    // finale until the photo is taken, so the last one before it can be held against it.
    RefPtr<Image> lastFrame;
    Vec2 home;
    std::vector<Vec2> keys;
    std::vector<std::string> what;
    Phase07_SprayView* laces = nullptr;
    bool photoTaken = false;
    gametest::playFrameByFrame(game, events, gametest::scriptEnd(events) + 0.5, [&] {
        if (!laces) laces = running<Phase07_SprayView>(game);
        if (laces && !photoTaken && running<Phase07_SprayView>(game) == laces) {
            if (laces->finale()->captureState() == 1) {
                photoTaken = true;
            } else if (laces->laceStage == 0) {
                lastFrame = PhotoCapture::take({game.host().runningScene()});
                home = middleOnScreen(shoes_spary->homeButton());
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
    });

    ASSERT_TRUE(photoTaken) << "the lacing's photo";
    ASSERT_TRUE(lastFrame);
    RefPtr<Image> photo = Image::createWithFile(game.folder() + "Image_Save.png");
    ASSERT_TRUE(photo);
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_TRUE(nearPixel(pixelAt(*photo, keys[i]), pixelAt(*lastFrame, keys[i]), 8))
            << what[i] << " of the " << (i < 3 ? "left" : "right") << " shoe: " << std::hex << pixelAt(*photo, keys[i])
            << " against " << pixelAt(*lastFrame, keys[i]);
    EXPECT_FALSE(nearPixel(pixelAt(*photo, home), pixelAt(*lastFrame, home), 20)) << "no settings overlay in the photo";
    EXPECT_FALSE(nearPixel(pixelAt(*photo, keys[2]), pixelAt(*photo, keys[5]), 20)) << "each shoe its own lace colour";

    gametest::expectPhotoSavedAndShared(game, "Photo_click7_1.png");
    gametest::expectBackInShopWithOrderDone(game);
    gametest::expectServedCustomerMovesOn(game);
}

INSTANTIATE_TEST_SUITE_P(Examples, ShoesScript, ::testing::ValuesIn(gametest::exampleScripts("shoes_order_seed")),
                         [](const ::testing::TestParamInfo<gametest::ExampleScript>& info) { return info.param.name; });

}  // namespace
}  // namespace shoestest
