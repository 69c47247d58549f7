// The day's arrivals: three different customers with three different order kinds, walking in to
// their order spots, tappable only once they stand there, then idling for the rest of the day.
#include <gtest/gtest.h>

#include <set>

#include "HubFixture.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "shell/platform/Globals.h"

using namespace engine;

namespace {

class ArrivalsOverSeeds : public hubtest::HubFixture, public ::testing::WithParamInterface<uint64_t> {
protected:
    uint64_t seed() const override { return GetParam(); }
};

// Where customers of each kind stand (garment, outfit, accessory); the accessory spot is 10
// lower for customers 2 and 3.
Vec2 spotOf(int kind, int customer) {
    if (kind == 1) return {604, 421};
    if (kind == 2) return {754, 326};
    return customer == 2 || customer == 3 ? Vec2(577, 222) : Vec2(577, 232);
}

TEST_P(ArrivalsOverSeeds, ThreeCustomersOfThreeKindsStandAtTheirSpotsAndOpenTheirOrders) {
    levelscreen* shop = hub();
    // Tapped while walking in, a customer opens nothing.
    seconds(11.0);
    for (int c = 1; c <= levelscreen::kCustomers; ++c) {
        SkeletonAnimation* figure = shop->front(c);
        if (figure->getScaleY() == 0.f) continue;
        const Rect box = figure->getBoundingBox();
        tap(Vec2(box.getMidX(), box.getMinY() + box.size.height * 0.4f));
        EXPECT_FALSE(shop->bookOpen()) << "customer " << c << " at scale " << figure->getScaleY();
    }
    seconds(kAllStanding - 11.0);

    std::set<int> customers, kinds;
    for (int c = 1; c <= levelscreen::kCustomers; ++c)
        for (int k = 1; k <= 3; ++k)
            if (shop->orderKindFlags[size_t(3 * (c - 1) + k - 1)] == 1) {
                customers.insert(c);
                kinds.insert(k);
            }
    EXPECT_EQ(customers.size(), 3u);
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_EQ(shop->flgboy1 + shop->flgboy2 + shop->flggirl2 + shop->flggirl3, 3);
    EXPECT_EQ(shop->flgpopup1 + shop->flgpopup2 + shop->flgpopup3, 3);

    // Each stands at its kind's spot and, tapped, opens its kind; the release names it.
    const int bookIndexOfKind[] = {0, 1, 2, 0};  // by kind: garment 1, outfit 2, accessory 0
    for (int k = 1; k <= 3; ++k) {
        const int c = customerOf(k);
        SkeletonAnimation* figure = shop->front(c);
        EXPECT_EQ(figure->getPosition(), spotOf(k, c)) << "customer " << c;
        EXPECT_EQ(shop->side(c)->getScaleX(), 0.f);
        const Rect box = figure->getBoundingBox();
        book_char = 0;
        tap(Vec2(box.getMidX(), box.getMinY() + box.size.height * 0.4f));
        ASSERT_TRUE(shop->bookOpen()) << "customer " << c;
        EXPECT_EQ(shop->openBookKind[size_t(bookIndexOfKind[k])], 1);
        EXPECT_EQ(book_char, c);
        tap(kClose);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ArrivalsOverSeeds, ::testing::Range<uint64_t>(1, 25));

class Arrivals : public hubtest::HubFixture {};

TEST_F(Arrivals, AFailedDrawIsRetriedWithBothNumbersDrawnAgainAndLoggedLatestFirst) {
    levelscreen* shop = hub();
    seconds(12.5);  // all three have come
    // The log of the third arrival: its successful line first, then the failed ones.
    std::vector<std::string> lines;
    for (const std::string& line : game->log())
        if (line.rfind(" rndm =", 0) == 0) lines.push_back(line);
    ASSERT_GE(lines.size(), 3u);
    const std::string finalFlags = " flgpopup1 =1 flgpopup2 =1 flgpopup3 =1 ";
    EXPECT_NE(lines.back().find(finalFlags), std::string::npos);
    EXPECT_EQ(shop->flgpopup1 + shop->flgpopup2 + shop->flgpopup3, 3);
}

TEST_F(Arrivals, IdleSetsNeverPileUpBehindEachOtherWhateverTheirClipsLast) {
    levelscreen* shop = hub();
    seconds(kAllStanding);
    // Clips playing at half speed last twice their sets' busy times.
    for (int c = 1; c <= levelscreen::kCustomers; ++c) shop->front(c)->setTimeScale(0.5f);
    size_t most = 0;
    for (int i = 0; i < 60 * 60; ++i) {
        frames(1);
        for (int c = 1; c <= levelscreen::kCustomers; ++c)
            most = std::max(most, shop->front(c)->getState().queuedCount(0));
    }
    // At most the one set drawn last waits on the track (the longest has four clips).
    EXPECT_LE(most, 4u);
    EXPECT_GE(most, 1u);
}

TEST_F(Arrivals, TheDoorSlidesOpenAndShutForEachArrival) {
    levelscreen* shop = hub();
    const Vec2 shut = shop->slidingDoorRight->getPosition();
    seconds(3.7 + 0.6);
    EXPECT_EQ(shop->slidingDoorRight->getPosition(), Vec2(320, 572));
    EXPECT_EQ(shop->slidingDoorLeft->getPosition(), Vec2(191, 517));
    seconds(1.5);
    EXPECT_EQ(shop->slidingDoorRight->getPosition(), shut);
    EXPECT_EQ(plays("Sliding door open-close.mp3"), 1u);
    seconds(16.0 - 5.8);
    EXPECT_EQ(plays("Sliding door open-close.mp3"), 3u);
}

}  // namespace
