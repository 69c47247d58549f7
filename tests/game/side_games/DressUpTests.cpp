// The counter girl's dress-up: picking and taking off items through the lists, the random
// outfit, the outfit restored on a new visit, the completion that opens the overlay, and the face.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SideGameFixture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "shell/kit/SettingPannel.h"
#include "side_games/PH16_Counter_DressUP.h"
#include "side_games/SideGamesState.h"

using namespace engine;
using Girl = PH16_Counter_DressUP;

namespace {

const char* const kWornPattern[] = {"PH16_BTNMOVE_CAP_1 (%d).png", "PH16_BTNMOVE_GOGGLES_1 (%d).png",
                                    "PH16_BTNMOVE_OBJECT_1 (%d).png", "PH16_BTNMOVE_DRESS_1 (%d).png"};

std::string wornName(int category, int n) {
    char name[64];
    std::snprintf(name, sizeof name, kWornPattern[category], n);
    return name;
}

int& numberOf(int c) { return c == 0 ? CAP_var : c == 1 ? Goggle_var : c == 2 ? Object_var : Dress_var; }
bool flagOf(int c) { return c == 0 ? iscapvisible : c == 1 ? isgogglevisible : c == 2 ? isobjvisible : isdressvisible; }

class DressUpTest : public sidegames::SideGameTest<Girl> {
protected:
    void SetUp() override {
        SideGameTest::SetUp();
        seconds(1.6);  // the cap list has slid in
    }
    void tapCategory(int c) {
        tapNode(scene->categoryButton(c));
        seconds(1.6);
    }
    void tapItem(int c, int n) {
        tapNode(scene->item(c, n));
        seconds(0.3);
    }
    bool wears(int c, int n) const {
        return scene->worn(c)->isVisible() &&
               scene->worn(c)->getTexture() == TextureCache::getInstance()->addImage(wornName(c, n));
    }
    int ticksShown(int c) const {
        int shown = 0;
        for (int k = 1; k <= Girl::itemCount(c); ++k) shown += scene->tick(c, k)->isVisible();
        return shown;
    }
    void expectInvariant() const {
        for (int c = 0; c < Girl::kCategories; ++c) {
            EXPECT_EQ(flagOf(c), numberOf(c) >= 1) << "category " << c;
            EXPECT_EQ(ticksShown(c), numberOf(c) >= 1 ? 1 : 0) << "category " << c;
        }
    }
};

struct PickCase {
    const char* name;
    int category;
    std::vector<int> taps;
    int number;      // the category's number global afterwards
    int preValue;    // its preValue entry
    int wornPicture; // the picture on the girl (0: hidden; the dress: 1, her own)
};
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class DressUpPicks : public DressUpTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(DressUpPicks, TapsGiveTheNumberFlagRecordTickAndPicture) {
    const PickCase& p = GetParam();
    if (p.category != Girl::Cap) tapCategory(p.category);
    for (int n : p.taps) tapItem(p.category, n);
    EXPECT_EQ(numberOf(p.category), p.number);
    EXPECT_EQ(preValue[p.category + 1], p.preValue);
    if (p.wornPicture) {
        EXPECT_TRUE(wears(p.category, p.wornPicture));
    } else {
        EXPECT_FALSE(scene->worn(p.category)->isVisible());
    }
    if (p.number) {
        EXPECT_TRUE(scene->tick(p.category, p.number)->isVisible());
    }
    expectInvariant();
    EXPECT_EQ(iscome_dressupview, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DressUpPicks,
    ::testing::Values(PickCase{"cap 3 on", Girl::Cap, {3}, 3, 3, 3},
                      PickCase{"cap 3 on and off", Girl::Cap, {3, 3}, 0, 0, 0},
                      PickCase{"cap 3 on, off and on", Girl::Cap, {3, 3, 3}, 3, 3, 3},
                      PickCase{"cap 2 then cap 4", Girl::Cap, {2, 4}, 4, 4, 4},
                      PickCase{"cap 2, cap 4, cap 2", Girl::Cap, {2, 4, 2}, 2, 2, 2},
                      PickCase{"goggles 1", Girl::Goggles, {1}, 1, 1, 1},
                      PickCase{"dress 4 on and off: her own dress", Girl::Dress, {4, 4}, 0, 0, 1},
                      PickCase{"dress 1 on and off", Girl::Dress, {1, 1}, 0, 0, 1}));

TEST_F(DressUpTest, TheRandomOutfitDressesAllFourButCountsForNoCategory) {
    tapNode(scene->randomButton());
    frames(2);
    for (int c = 0; c < Girl::kCategories; ++c) {
        EXPECT_TRUE(flagOf(c));
        EXPECT_TRUE(wears(c, numberOf(c)));
        EXPECT_EQ(preValue[c + 1], numberOf(c));
        EXPECT_FALSE(scene->categoryDone[c]);
    }
    expectInvariant();
    // A tap on the cap it drew takes that cap off.
    if (numberOf(Girl::Cap) <= 4) {
        tapItem(Girl::Cap, numberOf(Girl::Cap));
        EXPECT_EQ(CAP_var, 0);
        EXPECT_FALSE(iscapvisible);
    }
    tap({600, 100});  // a touch outside every button ends: nothing opens
    seconds(1.0);
    EXPECT_FALSE(setting_16->isOpen());
}

TEST_F(DressUpTest, AfterAResetTheFirstTapOnTheLastRecordedItemPutsItOn) {
    tapItem(Girl::Cap, 2);
    // The title resets the outfit but keeps the record.
    resetSharedState(StateGroup::Outfit);
    ASSERT_EQ(preValue[1], 2);
    tapItem(Girl::Cap, 2);
    EXPECT_EQ(CAP_var, 2) << "she did not wear it, so the tap puts it on";
    EXPECT_TRUE(iscapvisible);
}

TEST_F(DressUpTest, FourPutOnsOpenTheOverlayAtTheNextTouchEndOutsideTheButtons) {
    tapItem(Girl::Cap, 1);
    for (int c : {Girl::Goggles, Girl::Object, Girl::Dress}) {
        tapCategory(c);
        tapItem(c, 2);
    }
    EXPECT_FALSE(setting_16->isOpen()) << "the fourth put-on itself opens nothing";
    tap({600, 100});
    seconds(1.0);
    EXPECT_TRUE(setting_16->isOpen());
}

TEST_F(DressUpTest, TheOutfitComesBackOnTheNextVisit) {
    tapItem(Girl::Cap, 3);
    tapCategory(Girl::Dress);
    tapItem(Girl::Dress, 2);
    SceneSwitch::popScene();
    frames(1);
    SceneSwitch::pushScene(Girl::scene());
    frames(1);
    scene = find<Girl>();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(wears(Girl::Cap, 3));
    EXPECT_TRUE(scene->tick(Girl::Cap, 3)->isVisible());
    EXPECT_TRUE(wears(Girl::Dress, 2));
    EXPECT_FALSE(scene->worn(Girl::Goggles)->isVisible());
    EXPECT_FALSE(scene->categoryDone[Girl::Cap]) << "a new visit counts its own put-ons";
    EXPECT_TRUE(OneDressupTmePopup);
}

TEST_F(DressUpTest, ButtonTapsAreLockedWhileAListSlidesInForTheFirstTime) {
    tapNode(scene->categoryButton(Girl::Goggles));
    seconds(0.5);
    EXPECT_EQ(plays("SELECT THE GLERES .mp3"), 1u);
    tapNode(scene->categoryButton(Girl::Object));
    frames(1);
    EXPECT_FALSE(scene->list(Girl::Object)->isVisible()) << "locked for 1.5 s";
    seconds(1.1);
    tapNode(scene->categoryButton(Girl::Goggles));
    frames(1);
    EXPECT_EQ(plays("SELECT THE GLERES .mp3"), 1u) << "the voice comes only on the first showing";
}

TEST_F(DressUpTest, SheTurnsSadAfterThirtySecondsWithoutATouchAndATouchOnTheLayerEndsIt) {
    const Texture2D* sad = TextureCache::getInstance()->addImage("PH16_CHAR_sad.png");
    seconds(28.5);  // 30 s from the start
    EXPECT_TRUE(scene->isSad);
    EXPECT_EQ(scene->mouth()->getTexture(), sad);
    tapItem(Girl::Cap, 1);  // a button tap does not reach the layer
    seconds(2.0);
    EXPECT_TRUE(scene->isSad);
    tap({600, 100});
    EXPECT_FALSE(scene->isSad);
    EXPECT_NE(scene->mouth()->getTexture(), sad);
    seconds(29.0);
    EXPECT_FALSE(scene->isSad);
    seconds(1.1);
    EXPECT_TRUE(scene->isSad) << "30 s after the last touch end";
}

TEST_F(DressUpTest, TheEyesFollowTheFingerOutsideThePanelAndComeBackOnRelease) {
    const Vec2 rest = scene->eyeball(0)->getPosition();
    game->host().down(900, 500);
    game->host().move(905, 505);
    frames(1);
    EXPECT_NE(scene->eyeball(0)->getPosition(), rest);
    game->host().up(905, 505);
    EXPECT_EQ(scene->eyeball(0)->getPosition(), rest);
    // Over the panel the eyes stay.
    const Vec2 panel = scene->mainPanel()->getParent()->convertToWorldSpace(scene->mainPanel()->getPosition());
    game->host().down(panel.x, panel.y);
    game->host().move(panel.x, panel.y + 5);
    frames(1);
    EXPECT_EQ(scene->eyeball(0)->getPosition(), rest);
    game->host().up(panel.x, panel.y + 5);
}

TEST_F(DressUpTest, TheBackKeyLeavesAndTheOutfitStays) {
    tapItem(Girl::Cap, 4);
    game->back();
    frames(1);
    EXPECT_TRUE(popped());
    EXPECT_EQ(check_main_level, 1);
    EXPECT_EQ(CAP_var, 4);
}

}  // namespace
