// Departures and the end of the day: a served customer walks out or, once a day, waits at the
// gift table; three customers gone bring the night, once; the shop's clock stands still while a
// workshop covers it.
#include <gtest/gtest.h>

#include <algorithm>

#include "HubFixture.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "hub/ph14_Moon_View.h"
#include "shell/platform/Globals.h"
#include "side_games/PH16_Counter_DressUP.h"
#include "side_games/ph10_Gift_View.h"

using namespace engine;

namespace {

class Departures : public hubtest::HubFixture {
protected:
    uint64_t seed() const override { return kDressOutfitSeed; }
    static bool& doneFlag(int c) { return c == 1 ? char1book : c == 2 ? char2book : c == 3 ? char3book : char4book; }
    size_t nights() const {
        size_t n = 0;
        for (const auto& ev : game->host().traceEvents())
            if (ev.kind == "scene" && ev.format().find("ph14_Moon_View") != std::string::npos) ++n;
        return n;
    }
    void sendAway(Sprite* bubble) {
        tap(bubbleMiddle(bubble));
        tap(kSendAway);
    }
};

TEST_F(Departures, AServedCustomerWalksOutThroughTheDoorAndTheirBubbleGoes) {
    seconds(kAllStanding);
    levelscreen* shop = hub();
    const int c = customerOf(1);
    ASSERT_TRUE(primeServedDraw(false));
    doneFlag(c) = true;  // what the design book does
    frames(1);
    EXPECT_TRUE(shop->customerGone[size_t(c - 1)]);
    EXPECT_EQ(shop->garmentBubble->getScaleX(), 0.f);
    EXPECT_EQ(shop->giftState, 0);
    const size_t doors = plays("Sliding door open-close.mp3");
    seconds(3.55);
    EXPECT_EQ(plays("Sliding door open-close.mp3"), doors + 1);
    seconds(3.6);
    EXPECT_EQ(shop->side(c)->getScaleX(), 0.f);
}

TEST_F(Departures, OnceADayAServedCustomerWaitsAtTheGiftTableUntilTheGiftIsOpened) {
    seconds(kAllStanding);
    levelscreen* shop = hub();
    const int c = customerOf(2);
    ASSERT_TRUE(primeServedDraw(true));
    doneFlag(c) = true;
    frames(1);
    EXPECT_EQ(shop->giftState, c);
    EXPECT_FALSE(shop->customerGone[size_t(c - 1)]);
    seconds(3.1);
    EXPECT_EQ(shop->front(c)->getPosition(), Vec2(310, 350));
    EXPECT_GT(shop->front(c)->getScaleX(), 0.f);
    seconds(1.45);
    ASSERT_TRUE(shop->giftBubbleUp);
    EXPECT_FALSE(shop->giftBubbleItem->isVisible());
    seconds(1.05);
    EXPECT_TRUE(shop->giftBubbleItem->isVisible());

    // The other two sent away: two gone, the day waits for the gift.
    sendAway(shop->accessoryBubble);
    sendAway(shop->garmentBubble);
    seconds(10.0);
    EXPECT_EQ(nights(), 0u);
    EXPECT_TRUE(onHub());

    tap(bubbleMiddle(shop->giftBubble));
    frames(2);
    ASSERT_NE(find<ph10_Gift_View>(), nullptr);  // pushed without a transition
    EXPECT_FALSE(shop->isKeypadEnabled());
    EXPECT_EQ(shop->giftState, -1);
    EXPECT_TRUE(shop->customerGone[size_t(c - 1)]);
    seconds(1.6);
    game->back();  // out of the gift table (its wrapping is its own tests')
    ASSERT_TRUE(runUntil([&] { return onHub(); }, 1.0));
    frames(1);
    EXPECT_TRUE(shop->isKeypadEnabled());
    // The after-gift walk plays out now; 4 s later the check passes, 4 s after it the night.
    seconds(7.9);
    EXPECT_EQ(nights(), 0u);
    EXPECT_TRUE(runUntil([&] { return nights() == 1; }, 2.0));
}

TEST_F(Departures, AfterTheGiftEveryServedCustomerWalksOut) {
    seconds(kAllStanding);
    levelscreen* shop = hub();
    shop->giftState = -1;  // the gift was opened earlier today
    const int c = customerOf(3);
    ASSERT_TRUE(primeServedDraw(true));
    doneFlag(c) = true;
    frames(1);
    EXPECT_TRUE(shop->customerGone[size_t(c - 1)]);
    EXPECT_EQ(shop->giftState, -1);
}

TEST_F(Departures, ThreeCustomersGoneBringTheNightOnce) {
    seconds(kAllStanding);
    levelscreen* shop = hub();
    sendAway(shop->accessoryBubble);
    sendAway(shop->garmentBubble);
    sendAway(shop->outfitBubble);
    // The check 4 s after the first send-away (asked again while pending, it keeps its time)
    // finds three gone, clears the day and brings the night 4 s later through the iris.
    seconds(3.9);
    EXPECT_EQ(std::count(shop->customerGone.begin(), shop->customerGone.end(), true), 3);
    seconds(0.2);
    EXPECT_EQ(shop->customerGone, (std::array<bool, 4>{}));
    EXPECT_FALSE(char1book || char2book || char3book || char4book);
    seconds(3.7);
    EXPECT_TRUE(onHub());
    ASSERT_TRUE(runUntil([&] { return content<ph14_Moon_View>() != nullptr; }, 2.5));
    seconds(5.0);
    EXPECT_EQ(nights(), 1u);
}

TEST_F(Departures, TheShopsClockStandsStillWhileAWorkshopCoversIt) {
    levelscreen* shop = hub();
    seconds(1.0);
    tap(Vec2(120, 400));  // the counter girl: the dress-up covers the shop
    ASSERT_TRUE(runUntil([&] { return find<PH16_Counter_DressUP>() != nullptr; }, 2.0));
    seconds(20.0);
    EXPECT_EQ(shop->flgboy1 + shop->flgboy2 + shop->flggirl2 + shop->flggirl3, 1);
    game->back();
    ASSERT_TRUE(runUntil([&] { return onHub(); }, 2.0));
    // About 2.6 s of shop time had passed (1 s and the iris's first half): the second arrival
    // comes at 7 s of shop time.
    seconds(3.5);
    EXPECT_EQ(shop->flgboy1 + shop->flgboy2 + shop->flggirl2 + shop->flggirl3, 1);
    seconds(1.5);
    EXPECT_EQ(shop->flgboy1 + shop->flgboy2 + shop->flggirl2 + shop->flggirl3, 2);
}

TEST_F(Departures, AWholeOrderServedThroughTheDesignBook) {
    seconds(kAllStanding);
    levelscreen* shop = hub();
    // The outfit order (the dress with this seed), made in its workshop as its example script
    // makes it: the photo marks the order done, the book's OK brings the shop back.
    const int c = customerOf(2);
    tap(bubbleMiddle(shop->outfitBubble));
    EXPECT_EQ(book_char, c);
    ASSERT_TRUE(makeOrderAsScriptDoes(kDressScript));
    EXPECT_TRUE(doneFlag(c));
    EXPECT_TRUE(fileExists("Image_Save.png"));
    tap(kBookOk);
    ASSERT_TRUE(runUntil([&] { return onHub(); }, 2.0));
    frames(1);
    EXPECT_TRUE(shop->customerGone[size_t(c - 1)] || shop->giftState == c);
    EXPECT_EQ(shop->outfitBubble->getScaleX(), 0.f);
}

}  // namespace

namespace {

// Sent away, a customer walks from their spot to the door and out: customers 1 and 3 leave
// facing left towards (30, 553) after an accessory or garment order and turn right towards
// (400, 553) after an outfit order; customers 2 and 4 the other way round.
class SendAwayOverSeeds : public hubtest::HubFixture, public ::testing::WithParamInterface<uint64_t> {
protected:
    uint64_t seed() const override { return GetParam(); }
};

TEST_P(SendAwayOverSeeds, EachCustomerLeavesOnTheSideTheirOrderKindGives) {
    seconds(kAllStanding);
    levelscreen* shop = hub();
    struct Kind {
        int column;   // 1 garment, 2 outfit, 3 accessory
        Sprite* bubble;
    };
    const Kind all[] = {{3, shop->accessoryBubble}, {1, shop->garmentBubble}, {2, shop->outfitBubble}};
    // Two of the three a day (the third one's departure ends the day before its last leg), a
    // different two by seed.
    const size_t first = size_t(GetParam() % 3);
    for (const Kind& kind : {all[first], all[(first + 1) % 3]}) {
        const int c = customerOf(kind.column);
        const bool oddCustomer = c == 1 || c == 3;
        const bool right = (kind.column == 2) == oddCustomer;
        tap(bubbleMiddle(kind.bubble));
        tap(kSendAway);
        seconds(10.0);  // on the last leg, from the door to the street
        SkeletonAnimation* figure = shop->side(c);
        EXPECT_EQ(figure->getScaleX() > 0.f, right) << "customer " << c << ", kind " << kind.column;
        seconds(1.6);
        EXPECT_EQ(figure->getPosition(), right ? Vec2(400, 553) : Vec2(30, 553)) << "customer " << c;
        EXPECT_EQ(figure->getScaleX(), 0.f);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SendAwayOverSeeds, ::testing::Range<uint64_t>(1, 7));

}  // namespace
