// The launch table: every ordered item pushes its own first scene with exactly the chooser
// globals its row names.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>

#include "HubFixture.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "hub/LaunchTable.h"
#include "workshops/trousers/phase_1_paint_color_select.h"
#include "shell/platform/Globals.h"

using namespace engine;

namespace {

TEST(LaunchTable, HasOneRowPerItemInTheOrderTheHubTestsThem) {
    std::set<LaunchTable::Item> items;
    std::string order;
    for (const auto& row : LaunchTable::rows()) {
        items.insert(row.item);
        order += std::string(row.itemName) + " ";
    }
    EXPECT_EQ(items.size(), size_t(LaunchTable::kItemCount));
    EXPECT_EQ(order, "belt cap necklace muffler trousers jacket shoes shirt skirt sandals dress top ");
}

}  // namespace

namespace {

// Over many days: each of the day's three orders, opened from its bubble and played, pushes the
// first scene of the item its bubble drew, with exactly one chooser global set where the row
// names them, and the back key of that scene brings the shop back.
class PlayEachOrder : public hubtest::HubFixture, public ::testing::WithParamInterface<uint64_t> {
protected:
    uint64_t seed() const override { return GetParam(); }
};

TEST_P(PlayEachOrder, PushesTheDrawnItemsFirstSceneWithItsChooserGlobals) {
    seconds(kAllStanding);
    levelscreen* shop = hub();
    Sprite* bubbles[] = {shop->accessoryBubble, shop->garmentBubble, shop->outfitBubble};
    const LaunchTable::OrderKind kinds[] = {LaunchTable::OrderKind::Accessory, LaunchTable::OrderKind::Garment,
                                            LaunchTable::OrderKind::Outfit};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(bubbles[i], nullptr);
        isCapView = isMaflarView = isjecket = false;
        tap(bubbleMiddle(bubbles[i]));
        ASSERT_TRUE(shop->bookOpen());
        tap(kPlay);
        EXPECT_FALSE(shop->bookOpen());
        EXPECT_FALSE(shop->isKeypadEnabled());
        ASSERT_TRUE(runUntil([&] { return pushedWorkshop() != nullptr; }, 2.0));
        // The garment chooser stands for three rows: the chooser global its row set tells them apart.
        const LaunchTable::Row* found = pushedWorkshop();
        for (const LaunchTable::Row& candidate : LaunchTable::rows())
            if (found->chooser[0].global && std::string(candidate.sceneName) == found->sceneName &&
                candidate.chooser[2].global && *candidate.chooser[2].global)
                found = &candidate;
        const LaunchTable::Row& row = *found;
        EXPECT_EQ(row.kind, kinds[i]);
        EXPECT_TRUE(shop->ordered(row.item)) << row.itemName;
        EXPECT_EQ(int(isCapView) + int(isMaflarView) + int(isjecket), row.chooser[0].global ? 1 : 0);
        if (row.chooser[0].global) {
            EXPECT_TRUE(*row.chooser[2].global);
        }
        seconds(1.6);
        game->back();
        ASSERT_TRUE(runUntil([&] { return onHub(); }, 3.0));
        frames(1);
        EXPECT_TRUE(shop->isKeypadEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlayEachOrder, ::testing::Range<uint64_t>(1, 9));

}  // namespace
