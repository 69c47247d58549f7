// The shop scene as a whole: the touch dispatch in its order, the pixel test, the fitting room's
// curtain cycle, the home control, the back key and its handshake, the advertisement check.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "shell/platform/Globals.h"
#include "shell/screens/Mainscreen.h"
#include "side_games/PH16_Counter_DressUP.h"
#include "side_games/Phase15_MeasureVIew.h"
#include "side_games/ph10_Gift_View.h"

using namespace engine;

namespace {

constexpr Vec2 kCounterGirl{120, 400};
constexpr Vec2 kFittingRoom{508, 600};
constexpr Vec2 kHome{50, 700};

class ShopFloor : public hubtest::HubFixture {
protected:
    uint64_t seed() const override { return kDressOutfitSeed; }
    Vec2 middleOf(const Node* node) const {
        Rect box = node->getBoundingBox();
        return {box.getMidX(), box.getMidY()};
    }
    size_t scenes() const { return Director::getInstance()->getSceneCount(); }
};

TEST_F(ShopFloor, WhileTheBookIsOpenOnlyItsButtonsTakeTaps) {
    seconds(kAllStanding);
    levelscreen* shop = hub();
    tap(bubbleMiddle(shop->accessoryBubble));
    ASSERT_TRUE(shop->bookOpen());
    const size_t clicks = plays("Other button.mp3");

    tap(kCounterGirl);                            // the counter girl
    tap(bubbleMiddle(shop->outfitBubble));         // another order
    tap(middleOf(shop->front(customerOf(2))));    // its customer
    tap(Vec2(627, 239));                           // the muffler on the table
    tap(kHome);
    frames(2);
    EXPECT_EQ(scenes(), 1u);
    EXPECT_EQ(shop->openBookKind, (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(shop->bookItemOutfit->getScaleX(), 0.f);
    EXPECT_EQ(shop->decoration("level_screen_muffler.png", Vec2(627, 239))->numberOfRunningActions(), 0u);
    EXPECT_TRUE(shop->isTouchEnabled());
    EXPECT_EQ(plays("Other button.mp3"), clicks);

    tap(kClose);
    EXPECT_FALSE(shop->bookOpen());
    EXPECT_EQ(shop->openBookKind, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(plays("Other button.mp3"), clicks + 1);
}

TEST_F(ShopFloor, TheBooksButtonsDoNothingOnceItIsClosed) {
    seconds(kAllStanding);
    levelscreen* shop = hub();
    const int accessoryCustomer = customerOf(3);
    tap(bubbleMiddle(shop->accessoryBubble));
    tap(kPlay);  // the book closes, the workshop comes
    ASSERT_TRUE(runUntil([&] { return workshopOnTop(); }, 2.0));
    seconds(1.6);
    game->back();
    ASSERT_TRUE(runUntil([&] { return onHub(); }, 2.0));
    frames(1);
    // The play and send-away buttons' places, with the book closed: nothing launches, nobody
    // leaves, and the release leaves the ordering customer as it was.
    book_char = 0;
    const int gone = int(shop->customerGone[size_t(accessoryCustomer - 1)]);
    tap(kPlay);
    tap(kSendAway);
    frames(3);
    EXPECT_EQ(scenes(), 1u);
    EXPECT_EQ(int(shop->customerGone[size_t(accessoryCustomer - 1)]), gone);
    EXPECT_EQ(book_char, 0);
    EXPECT_EQ(shop->openBookKind, (std::array<int, 3>{0, 0, 0}));
}

TEST_F(ShopFloor, ATapOnAHiddenBubblesPlaceOpensNothing) {
    seconds(kAllStanding);
    levelscreen* shop = hub();
    tap(bubbleMiddle(shop->outfitBubble));
    tap(kSendAway);
    ASSERT_EQ(shop->outfitBubble->getScaleX(), 0.f);
    EXPECT_TRUE(shop->outfitBubbleUp);  // the flag stays, the bubble is hidden
    // At scale 0 the bubble's box is the single point of its position.
    tap(shop->outfitBubble->getPosition());
    EXPECT_FALSE(shop->bookOpen());
}

TEST_F(ShopFloor, AGiftBubbleTapGoesOnToTheLaterTests) {
    seconds(kAllStanding);
    levelscreen* shop = hub();
    const int c = customerOf(1);
    ASSERT_TRUE(primeServedDraw(true));
    (c == 1 ? char1book : c == 2 ? char2book : c == 3 ? char3book : char4book) = true;
    ASSERT_TRUE(runUntil([&] { return shop->giftBubbleUp; }, 6.0));
    seconds(1.1);
    // The home control is moved under the bubble: one tap reaches both.
    const Vec2 at = bubbleMiddle(shop->giftBubble);
    shop->hubHomeButton->stopAllActions();
    shop->hubHomeButton->setPosition(at);
    tap(at);
    EXPECT_FALSE(shop->giftBubbleUp);
    EXPECT_FALSE(shop->isTouchEnabled());  // the home control's press
    EXPECT_TRUE(runUntil([&] { return find<ph10_Gift_View>() != nullptr; }, 0.2));
}

TEST_F(ShopFloor, OnlyTheDrawnPixelsOfADecorationOrACustomerTakeATap) {
    seconds(kAllStanding);
    levelscreen* shop = hub();
    // The cap on the table: its box's corner is transparent, its middle is the cap.
    Sprite* cap = shop->decoration("level_screen_cap.png", Vec2(517, 267));
    const Rect box = cap->getBoundingBox();
    tap(Vec2(box.getMinX() + 2, box.getMaxY() - 2));
    EXPECT_EQ(cap->numberOfRunningActions(), 0u);
    EXPECT_TRUE(shop->isTouchEnabled());
    tap(middleOf(cap));
    EXPECT_EQ(cap->numberOfRunningActions(), 1u);
    EXPECT_FALSE(shop->isTouchEnabled());
    seconds(1.1);
    EXPECT_TRUE(shop->isTouchEnabled());

    // A standing customer: the corner of the figure's box (beside the head) misses.
    const int c = customerOf(2);
    const Rect figure = shop->front(c)->getBoundingBox();
    tap(Vec2(figure.getMinX() + 1, figure.getMaxY() - 1));
    EXPECT_FALSE(shop->bookOpen());
    tap(Vec2(figure.getMidX(), figure.getMinY() + figure.size.height * 0.4f));
    EXPECT_TRUE(shop->bookOpen());
    EXPECT_EQ(shop->openBookKind, (std::array<int, 3>{0, 0, 1}));
}

TEST_F(ShopFloor, TheFirstTowelHopsWithTouchLeftOn) {
    seconds(2);
    levelscreen* shop = hub();
    Sprite* towel = shop->decoration("right_side_object_second_towel.png", Vec2(810, 517));
    const size_t clicks = plays("Other button.mp3");
    tap(middleOf(towel));
    EXPECT_EQ(towel->numberOfRunningActions(), 1u);
    EXPECT_TRUE(shop->isTouchEnabled());
    EXPECT_EQ(plays("Other button.mp3"), clicks + 1);
}

TEST_F(ShopFloor, TheCurtainInvitesAMeasuringVisitAndOpensWhenItIsDone) {
    levelscreen* shop = hub();
    EXPECT_EQ(shop->curtainSkeleton->getCurrentAnimationName(), "Animation_");
    tap(kFittingRoom);
    frames(2);
    EXPECT_EQ(scenes(), 1u);  // not before the first cycle
    ASSERT_TRUE(runUntil([&] { return Issizeviewopen; }, 21.5));
    // Closed, waiting: "Close" once, then the closed loop.
    EXPECT_TRUE(runUntil([&] { return shop->curtainSkeleton->getCurrentAnimationName() == "Close"; }, 2.5));
    EXPECT_TRUE(runUntil([&] { return shop->curtainSkeleton->getCurrentAnimationName() == "animation"; }, 3.5));

    tap(kFittingRoom);
    EXPECT_FALSE(shop->isKeypadEnabled());
    ASSERT_TRUE(runUntil([&] { return find<Phase15_MeasureVIew>() != nullptr; }, 2.0));
    EXPECT_EQ(sizeComplete, 1);
    // The visit ends as the measuring scene's OK reports it (its measures are its own tests').
    seconds(1.6);
    Issizeviewopen = false;
    sizeComplete = 1;
    issizeviewchecker = true;
    game->back();
    ASSERT_TRUE(runUntil([&] { return onHub(); }, 2.0));
    EXPECT_FALSE(Issizeviewopen);
    frames(2);
    EXPECT_EQ(sizeComplete, 0);
    EXPECT_FALSE(issizeviewchecker);
    EXPECT_TRUE(runUntil([&] { return shop->curtainSkeleton->getCurrentAnimationName() == "Open"; }, 2.5));
    tap(kFittingRoom);
    frames(2);
    EXPECT_EQ(scenes(), 1u);  // not until the next cycle
    EXPECT_TRUE(runUntil([&] { return shop->curtainSkeleton->getCurrentAnimationName() == "Animation_"; }, 3.5));
    EXPECT_TRUE(runUntil([&] { return Issizeviewopen; }, 41.5));
}

TEST_F(ShopFloor, TheBackKeyWorksAgainAfterEveryWayBack) {
    levelscreen* shop = hub();
    EXPECT_FALSE(shop->isKeypadEnabled());
    seconds(3.0);
    EXPECT_TRUE(shop->isKeypadEnabled());
    seconds(kAllStanding - 3.0);

    // Through a workshop's back key (the accessory order, the muffler's garment chooser with this
    // seed): the handshake answers 2.
    tap(bubbleMiddle(shop->accessoryBubble));
    tap(kPlay);
    EXPECT_FALSE(shop->isKeypadEnabled());
    ASSERT_TRUE(runUntil([&] { return workshopOnTop(); }, 2.0));
    seconds(1.6);
    game->back();
    EXPECT_EQ(check_main_level, 1);
    ASSERT_TRUE(runUntil([&] { return onHub(); }, 2.0));
    frames(1);
    EXPECT_EQ(check_main_level, 2);
    EXPECT_TRUE(shop->isKeypadEnabled());

    // Through the design book's OK, which stores nothing (the outfit order, the dress with this
    // seed, made in its workshop as its example script makes it).
    tap(bubbleMiddle(shop->outfitBubble));
    ASSERT_TRUE(makeOrderAsScriptDoes(kDressScript));
    tap(kBookOk);
    ASSERT_TRUE(runUntil([&] { return onHub(); }, 2.0));
    frames(1);
    EXPECT_EQ(check_main_level, 2);
    EXPECT_TRUE(shop->isKeypadEnabled());

    // The counter girl's dress-up leaves the back key on.
    tap(kCounterGirl);
    EXPECT_TRUE(shop->isKeypadEnabled());
}

TEST_F(ShopFloor, TheAdvertIsAskedOnceAtTheStartAndOnceAfterEachReturnThatClearedIt) {
    levelscreen* shop = hub();
    seconds(1.0);
    EXPECT_EQ(hostCalls("showInterstitialAd"), 1u);
    seconds(kAllStanding);
    EXPECT_EQ(hostCalls("showInterstitialAd"), 1u);

    // A return through a back key leaves the mark: no advert.
    tap(bubbleMiddle(shop->accessoryBubble));
    tap(kPlay);
    ASSERT_TRUE(runUntil([&] { return workshopOnTop(); }, 2.0));
    seconds(1.6);
    game->back();
    ASSERT_TRUE(runUntil([&] { return onHub(); }, 2.0));
    seconds(3.0);
    EXPECT_EQ(hostCalls("showInterstitialAd"), 1u);

    // The design book's OK clears it: one advert within a second of the return (the outfit
    // order, the dress with this seed, made in its workshop).
    tap(bubbleMiddle(shop->outfitBubble));
    ASSERT_TRUE(makeOrderAsScriptDoes(kDressScript));
    EXPECT_EQ(hostCalls("showInterstitialAd"), 1u);
    tap(kBookOk);
    ASSERT_TRUE(runUntil([&] { return onHub(); }, 2.0));
    seconds(1.0);
    EXPECT_EQ(hostCalls("showInterstitialAd"), 2u);
    seconds(5.0);
    EXPECT_EQ(hostCalls("showInterstitialAd"), 2u);
}

class ShopFloorAfterAnAdvert : public ShopFloor {
    void prepareStore() override { fullads = true; }  // asked for, and no design book's OK since
};

TEST_F(ShopFloorAfterAnAdvert, AsksForNoneWhenTheLastOneWasNotFollowedByAReturn) {
    seconds(5.0);
    EXPECT_EQ(hostCalls("showInterstitialAd"), 0u);
}

TEST_F(ShopFloor, HomeLeavesForTheTitleAfterTheIrisWithTouchOffMeanwhile) {
    seconds(1.6);  // the home control has moved in
    levelscreen* shop = hub();
    tap(kHome);
    EXPECT_FALSE(shop->isTouchEnabled());
    seconds(0.68);
    EXPECT_EQ(hub(), shop);
    EXPECT_TRUE(runUntil([&] { return content<Mainscreen>() != nullptr; }, 3.5));
}

TEST_F(ShopFloor, TheBackKeyLeavesForTheTitleAtOnce) {
    seconds(3.1);
    game->back();
    frames(1);
    EXPECT_NE(content<Mainscreen>(), nullptr);
}

TEST_F(ShopFloor, TheCounterGirlOpensTheDressUpWhetherHerBubbleShowsOrNot) {
    levelscreen* shop = hub();
    ASSERT_TRUE(runUntil([&] { return shop->dressUpBubbleUp; }, 11.0));
    seconds(1.1);
    tap(kCounterGirl);
    EXPECT_EQ(shop->dressUpBubble->getScaleX(), 0.f);
    ASSERT_TRUE(runUntil([&] { return find<PH16_Counter_DressUP>() != nullptr; }, 2.0));
    EXPECT_TRUE(OneDressupTmePopup);
    seconds(1.6);
    game->back();
    ASSERT_TRUE(runUntil([&] { return onHub(); }, 2.0));
    // Where the bubble showed, nothing opens now.
    tap(Vec2(60, 490));
    frames(2);
    EXPECT_EQ(scenes(), 1u);
    tap(kCounterGirl);
    EXPECT_TRUE(runUntil([&] { return find<PH16_Counter_DressUP>() != nullptr; }, 2.0));
}

}  // namespace
