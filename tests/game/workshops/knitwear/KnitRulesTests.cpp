// The knitting scenes' judging rules: the tapped half, the cap's band at the front, the
// muffler's hit window, the filling garment and the cards under a touch.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "workshops/knitwear/KnitRules.h"

using engine::Rect;
using engine::Vec2;

TEST(KnitRules, HalvesSplitAtTheMiddleWithoutOverlap) {
    struct Case { float x; KnitSide side; };
    for (const Case& c : {Case{0.f, KnitSide::Left}, Case{511.99f, KnitSide::Left}, Case{512.f, KnitSide::Left},
                          Case{512.01f, KnitSide::Right}, Case{1024.f, KnitSide::Right}}) {
        EXPECT_EQ(KnitRules::sideOfTap(c.x), c.side) << "x " << c.x;
        EXPECT_NE(KnitRules::sideOfTap(c.x), KnitRules::otherSide(c.side));
    }
}

TEST(KnitRules, CapStitchTakesTheBandAtTheFront) {
    struct Case { bool firstAtFront; std::array<bool, 3> ready; int slot; };
    const Case cases[] = {
        {true, {true, false, false}, 0},    // the slot-0 band was sent forward
        {false, {true, true, false}, -1},   // slot 0 still waits: slot 1 is not the front
        {false, {false, true, false}, 1},
        {false, {false, true, true}, 1},    // front in 1, next waiting in 2
        {false, {false, false, true}, 2},
        {true, {true, true, false}, 0},     // front in 0, the next waits in 1
        {false, {true, false, true}, 2},    // front in 2, next waiting in 0 (not yet forward)
        {false, {false, false, false}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KnitRules::capSlotAtFront(c.firstAtFront, c.ready), c.slot)
            << c.firstAtFront << c.ready[0] << c.ready[1] << c.ready[2];
}

TEST(KnitRules, SlotsCycle) {
    EXPECT_EQ(KnitRules::nextSlot(0, 3), 1);
    EXPECT_EQ(KnitRules::nextSlot(2, 3), 0);
    EXPECT_EQ(KnitRules::nextSlot(4, 5), 0);
}

TEST(KnitRules, HitWindowIsOpenOnBothEnds) {
    struct Case { bool inPlay; float y; bool hit; };
    for (const Case& c : {Case{true, 280.f, false}, Case{true, 280.01f, true}, Case{true, 310.f, true},
                          Case{true, 339.99f, true}, Case{true, 340.f, false}, Case{false, 310.f, false},
                          Case{true, -10.f, false}})
        EXPECT_EQ(KnitRules::inHitWindow(c.inPlay, c.y), c.hit) << "y " << c.y << " in play " << c.inPlay;
}

TEST(KnitRules, GarmentIsFullAfterTwentyFourSteps) {
    EXPECT_EQ(KnitRules::shownPercent(KnitRules::kStartCount + 1), 8.f);
    EXPECT_EQ(KnitRules::shownPercent(24), 96.f);
    EXPECT_FALSE(KnitRules::isFull(24));
    EXPECT_EQ(KnitRules::shownPercent(25), 100.f);
    EXPECT_TRUE(KnitRules::isFull(25));
    EXPECT_EQ(KnitRules::shownPercent(40), 100.f);
    EXPECT_EQ(KnitRules::kFullCount - KnitRules::kStartCount, 24);
}

TEST(KnitRules, CardsUnderATouchIncludeEveryOverlapAndTheEdges) {
    const std::vector<Rect> boxes{{100, 400, 160, 270}, {200, 400, 160, 270}, {100, 140, 160, 270}};
    EXPECT_EQ(KnitRules::cardsUnder(boxes, {150, 500}), std::vector<int>{1});
    EXPECT_EQ(KnitRules::cardsUnder(boxes, {230, 500}), (std::vector<int>{1, 2}));
    EXPECT_EQ(KnitRules::cardsUnder(boxes, {260, 670}), (std::vector<int>{1, 2}));  // corners
    EXPECT_EQ(KnitRules::cardsUnder(boxes, {150, 390}), (std::vector<int>{3}));
    EXPECT_EQ(KnitRules::cardsUnder(boxes, {150, 405}), (std::vector<int>{1, 3})  /* the rows' overlap */);
    EXPECT_TRUE(KnitRules::cardsUnder(boxes, {900, 500}).empty());
}
