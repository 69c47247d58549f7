// The side games as the shop opens them: the counter girl's tap opens the dress-up and the shop's
// girl then wears what was picked; the fitting room's tap opens the measuring booth and its back
// key leaves the fitting room open.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/director/Director.h"
#include "hosts/headless/Script.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "hub/levelscreen.h"
#include "shell/platform/Globals.h"
#include "side_games/PH16_Counter_DressUP.h"
#include "side_games/Phase15_MeasureVIew.h"
#include "tests/support/ExampleScripts.h"
#include "tests/support/WorkshopTest.h"

using namespace engine;

namespace {

// Follows taps on the shop's own rectangles into a side game and back to the shop. The fixture
// tests wait until the shop takes touch, tap, wait for the side game's layer to appear, and leave
// it by the back key. Picks and the fitting room's state pass between scenes in globals such as
// CAP_var and Issizeviewopen, so the checks read those beside the shop's sprites. The last test
// replays an example script in a harness of its own.
class FromTheShop : public gametest::WorkshopTest {
protected:
    // Looked up afresh on each call and may be null, so the first test's wait checks it before
    // asking about touch.
    levelscreen* shop() const { return content<levelscreen>(); }
    static Vec2 middle(const Rect& r) { return {r.getMidX(), r.getMidY()}; }
};

TEST_F(FromTheShop, TheCounterGirlOpensTheDressUpAndWearsWhatWasPicked) {
    frames(1);
    ASSERT_TRUE(game->runUntil([&] { return shop() && shop()->isTouchEnabled(); }, 5.0));
    tap(middle(shop()->counterRect));
    ASSERT_TRUE(game->runUntil([&] { return find<PH16_Counter_DressUP>() != nullptr; }, 2.0));
    auto* dressUp = find<PH16_Counter_DressUP>();
    seconds(1.6);  // the iris and the cap list's slide-in
    tapNode(dressUp->item(PH16_Counter_DressUP::Cap, 3));
    seconds(0.3);
    ASSERT_EQ(CAP_var, 3);
    game->back();
    ASSERT_TRUE(game->runUntil([&] { return onShop(); }, 2.0));
    frames(2);
    EXPECT_TRUE(shop()->girlCap->isVisible());
    EXPECT_EQ(shop()->girlCap->getTexture(), TextureCache::getInstance()->addImage("PH16_BTNMOVE_CAP_1 (3).png"));
    // The gift and booth tests see 1 right after their back key; 2 here means the shop has moved
    // it on.
    EXPECT_EQ(check_main_level, 2) << "the shop answered the dress-up's back key";
}

TEST_F(FromTheShop, TheFittingRoomOpensTheBoothAndItsBackKeyLeavesTheRoomOpen) {
    frames(1);
    // The room opens after a random wait, hence the 40 seconds.
    ASSERT_TRUE(game->runUntil([&] { return Issizeviewopen && shop()->isTouchEnabled(); }, 40.0));
    tap(middle(shop()->fittingRoomRect));
    ASSERT_TRUE(game->runUntil([&] { return find<Phase15_MeasureVIew>() != nullptr; }, 2.0));
    EXPECT_EQ(sizeComplete, 1);
    seconds(1.6);
    game->back();
    ASSERT_TRUE(game->runUntil([&] { return onShop(); }, 2.0));
    // The booth's OK would clear this flag and set issizeviewchecker; the back key must do
    // neither.
    EXPECT_TRUE(Issizeviewopen);
    EXPECT_FALSE(issizeviewchecker);
}

TEST(FromTheShopScript, TheDressUpScriptDressesTheShopsGirl) {
    const std::vector<headless::ScriptEvent> events = gametest::exampleScript("dressup_from_shop.txt");
    ASSERT_FALSE(events.empty());
    gametest::GameHarness game(gametest::scriptOptions(1));
    game.boot();
    game.host().runScript(events, 16.0);
    auto* shop = game.content<levelscreen>();
    ASSERT_NE(shop, nullptr) << "back on the shop floor";
    EXPECT_EQ(CAP_var, 3);
    EXPECT_TRUE(shop->girlCap->isVisible());
}

}  // namespace
