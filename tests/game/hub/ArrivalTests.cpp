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

// The third arrival's draws are set up to fail twice: first on a customer who came already, then
// on a kind already taken, before a draw that succeeds. Each retry draws the customer and the
// kind again, and the attempts are logged with the successful one first, then the failed ones
// latest first.
TEST_F(Arrivals, AFailedDrawIsRetriedWithBothNumbersDrawnAgainAndLoggedLatestFirst) {
    levelscreen* shop = hub();
    ASSERT_TRUE(runUntil([&] { return shop->flgpopup1 + shop->flgpopup2 + shop->flgpopup3 == 2; }, 10.0));
    // The third arrival's draw is due in the next frame.
    ASSERT_TRUE(runUntil([&] { return shop->isScheduled(schedule_selector(levelscreen::randomCharaEnter)); }, 10.0));
    const int came[] = {shop->flgboy1, shop->flgboy2, shop->flggirl2, shop->flggirl3};
    const int taken[] = {shop->flgpopup1, shop->flgpopup2, shop->flgpopup3};
    auto customer = [](uint32_t d) { return int(d & 3) + 1; };
    auto kind = [](uint32_t d) { return int(d % 3) + 1; };
    // Draws: a customer who came; a new customer with a taken kind; a new customer with the free kind.
    std::vector<uint32_t> d;
    ASSERT_TRUE(primeDraws(5, [&](const std::vector<uint32_t>& draws) {
        const bool wanted = came[customer(draws[0]) - 1] && !came[customer(draws[1]) - 1] && taken[kind(draws[2]) - 1] &&
                            customer(draws[3]) != customer(draws[1]) && !came[customer(draws[3]) - 1] &&
                            !taken[kind(draws[4]) - 1];
        if (wanted) d = draws;
        return wanted;
    }));
    const size_t logged = game->log().size();
    frames(1);
    const std::vector<std::string> all = game->log();
    std::vector<std::string> kinds, attempts;
    const char* arrival[] = {" rndmboy11 = ", " rndmboy2 = ", " rndmgirl2 = ", " rndmgirl3 = "};
    for (size_t i = logged; i < all.size(); ++i) {
        if (all[i].rfind(" rndm =", 0) == 0) attempts.push_back(all[i].substr(0, all[i].find(' ', 7)));
        for (const char* prefix : arrival)
            if (all[i].rfind(prefix, 0) == 0) kinds.push_back(all[i]);
    }
    auto kindLine = [&](int c, int k) { return std::string(arrival[c - 1]) + std::to_string(k); };
    EXPECT_EQ(kinds, (std::vector<std::string>{kindLine(customer(d[1]), kind(d[2])), kindLine(customer(d[3]), kind(d[4]))}))
        << "the customer who came draws no kind; the retry draws both again";
    auto attempt = [](int c) { return " rndm =" + std::to_string(c); };
    EXPECT_EQ(attempts, (std::vector<std::string>{attempt(customer(d[3])), attempt(customer(d[1])), attempt(customer(d[0]))}))
        << "the successful attempt first, then the failed ones, latest first";
    EXPECT_EQ(shop->orderKindFlags[size_t(3 * (customer(d[3]) - 1) + kind(d[4]) - 1)], 1);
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
