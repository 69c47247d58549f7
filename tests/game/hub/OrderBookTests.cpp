// Order bubbles and the order book: the bubble's item shows once it has grown, the book shows
// the drawn item of its kind only, and the release of the opening tap names the customer.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "shell/platform/Globals.h"

using namespace engine;

namespace {

class OrderBook : public hubtest::HubFixture {};

TEST_F(OrderBook, ABubbleShowsItsItemOnceGrownAndTheBookCarriesTheSamePicture) {
    levelscreen* shop = hub();
    ASSERT_TRUE(runUntil([&] { return shop->garmentBubbleUp; }, 30.0));
    Sprite* item = shop->garmentBubbleItem;
    EXPECT_FALSE(item->isVisible());
    EXPECT_EQ(item->getTexture(), shop->bookItemGarment->getTexture());
    seconds(0.95);
    EXPECT_FALSE(item->isVisible());
    EXPECT_LT(shop->garmentBubble->getScaleX(), 0.4f);
    seconds(0.1);
    EXPECT_TRUE(item->isVisible());
    EXPECT_FLOAT_EQ(shop->garmentBubble->getScaleX(), 0.4f);
}

TEST_F(OrderBook, TheBookShowsOnlyTheItemOfTheKindItWasOpenedFor) {
    seconds(kAllStanding);
    levelscreen* shop = hub();
    // A point of the garment bubble clear of the book's close button.
    tap(Vec2(shop->garmentBubble->getPositionX() + 14, shop->garmentBubble->getPositionY() + 86));
    ASSERT_TRUE(shop->bookOpen());
    EXPECT_EQ(shop->openBookKind, (std::array<int, 3>{0, 1, 0}));
    EXPECT_EQ(shop->bookItemGarment->getScaleX(), 0.8f);
    EXPECT_EQ(shop->bookItemGarment->getScaleY(), 0.9f);
    EXPECT_EQ(shop->bookItemAccessory->getScaleX(), 0.f);
    EXPECT_EQ(shop->bookItemOutfit->getScaleX(), 0.f);
    EXPECT_EQ(shop->bookPlayButton->getScaleX(), 0.8f);
    EXPECT_EQ(hostCalls("hideMore"), 1u);
    EXPECT_EQ(book_char, customerOf(1));
}

TEST_F(OrderBook, AReleaseWithNoBookOpenLeavesTheOrderingCustomerAsItWas) {
    seconds(kAllStanding);
    book_char = 3;
    tap(Vec2(900, 300));
    EXPECT_EQ(book_char, 3);
}

TEST_F(OrderBook, PlayClearsTheOpenKindSoLaterReleasesNameNobody) {
    seconds(kAllStanding);
    levelscreen* shop = hub();
    tap(bubbleMiddle(shop->accessoryBubble));
    const int c = book_char;
    EXPECT_EQ(c, customerOf(3));
    tap(kPlay);
    EXPECT_EQ(shop->openBookKind, (std::array<int, 3>{0, 0, 0}));
    ASSERT_TRUE(runUntil([&] { return workshopOnTop(); }, 2.0));
    seconds(1.6);
    game->back();
    ASSERT_TRUE(runUntil([&] { return onHub(); }, 2.0));
    book_char = 0;
    tap(Vec2(900, 300));
    EXPECT_EQ(book_char, 0);
}

TEST_F(OrderBook, SendAwayClosesTheBookHidesTheBubbleAndWalksTheCustomerOut) {
    seconds(kAllStanding);
    levelscreen* shop = hub();
    const int c = customerOf(2);
    tap(bubbleMiddle(shop->outfitBubble));
    tap(kSendAway);
    EXPECT_FALSE(shop->bookOpen());
    EXPECT_EQ(shop->outfitBubble->getScaleX(), 0.f);
    EXPECT_TRUE(shop->customerGone[size_t(c - 1)]);
    EXPECT_EQ(hostCalls("showMore"), 2u);  // the start's and the send-away's
    seconds(0.6);
    EXPECT_EQ(shop->front(c)->getScaleX(), 0.f);
    EXPECT_NE(shop->side(c)->getScaleX(), 0.f);
    seconds(12.0);
    EXPECT_EQ(shop->side(c)->getScaleX(), 0.f);  // out of the door
}

}  // namespace
