// The counter girl: she wears what the dress-up made for her (dress 1 and nothing else until
// then), and her dress-up bubble is never built over one still showing.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/MenuItem.h"
#include "side_games/PH16_Counter_DressUP.h"
#include "shell/platform/Globals.h"

using namespace engine;

namespace {

class CounterGirl : public hubtest::HubFixture {
protected:
    static Texture2D* picture(const char* name) { return TextureCache::getInstance()->addImage(name); }
    size_t dressUpBubbles() const {
        size_t n = 0;
        for (Node* child : hub()->getChildren())
            if (auto* s = dynamic_cast<Sprite*>(child); s && s->isFlipX() && s->getAnchorPoint() == Vec2(1, 0)) ++n;
        return n;
    }
};

TEST_F(CounterGirl, WearsDressOneAndNothingElseUntilAnOutfitIsMade) {
    levelscreen* shop = hub();
    seconds(2.0);
    EXPECT_FALSE(shop->girlCap->isVisible());
    EXPECT_FALSE(shop->girlGoggles->isVisible());
    EXPECT_FALSE(shop->girlObject->isVisible());
    EXPECT_EQ(shop->girlDress->getTexture(), picture("PH16_BTNMOVE_DRESS_1 (1).png"));

    // The dress-up's random outfit, made while it covers the shop.
    tap(Vec2(120, 400));
    ASSERT_TRUE(runUntil([&] { return find<PH16_Counter_DressUP>() != nullptr; }, 2.0));
    seconds(1.1);
    tapNode(find<PH16_Counter_DressUP>()->randomButton());
    EXPECT_EQ(iscome_dressupview, 1);
    seconds(1.6);
    game->back();
    ASSERT_TRUE(runUntil([&] { return onHub(); }, 2.0));
    frames(1);
    char name[64];
    std::snprintf(name, sizeof name, "PH16_BTNMOVE_CAP_1 (%d).png", CAP_var);
    EXPECT_TRUE(shop->girlCap->isVisible());
    EXPECT_EQ(shop->girlCap->getTexture(), picture(name));
    std::snprintf(name, sizeof name, "PH16_BTNMOVE_DRESS_1 (%d).png", Dress_var);
    EXPECT_EQ(shop->girlDress->getTexture(), picture(name));
    EXPECT_TRUE(shop->girlObject->isVisible());

    // Everything taken off again: dress 1, nothing else.
    iscapvisible = isgogglevisible = isobjvisible = isdressvisible = false;
    frames(1);
    EXPECT_FALSE(shop->girlCap->isVisible());
    EXPECT_FALSE(shop->girlObject->isVisible());
    EXPECT_TRUE(shop->girlDress->isVisible());
    EXPECT_EQ(shop->girlDress->getTexture(), picture("PH16_BTNMOVE_DRESS_1 (1).png"));
}

TEST_F(CounterGirl, ABubbleDueWhileOneStillShowsReplacesIt) {
    levelscreen* shop = hub();
    ASSERT_TRUE(runUntil([&] { return shop->dressUpBubbleUp; }, 11.0));
    EXPECT_EQ(dressUpBubbles(), 1u);
    // An outfit exists and the dress-up was visited: the next bubble comes 10 to 20 s later,
    // while the first still shows.
    iscome_dressupview = 1;
    OneDressupTmePopup = true;
    frames(1);
    EXPECT_FALSE(OneDressupTmePopup);
    EXPECT_TRUE(shop->isScheduled(schedule_selector(levelscreen::DressPopUp_Come)));
    ASSERT_TRUE(runUntil([&] { return !shop->isScheduled(schedule_selector(levelscreen::DressPopUp_Come)); }, 21.0));
    frames(1);
    EXPECT_EQ(dressUpBubbles(), 1u);
    EXPECT_TRUE(shop->dressUpBubbleUp);
}

TEST_F(CounterGirl, BreathesAndComesBackToHerRestingFace) {
    levelscreen* shop = hub();
    const Vec2 rest = shop->counterGirlLayer->getPosition();
    seconds(3.0);  // mid-breath
    EXPECT_GT(shop->counterGirlLayer->numberOfRunningActions(), 0u);
    seconds(4.05);  // the first expression at 4 s, its resting face 3 s later
    EXPECT_EQ(shop->girlEyebrowLeft->getPosition(), shop->girlBasePositions[7]);
    EXPECT_EQ(shop->girlEyeLeft->getTexture(), picture("PH16_CHAR_eyelence_L.png"));
    EXPECT_NEAR(shop->counterGirlLayer->getPositionY(), rest.y, 1.01f);
}

}  // namespace
