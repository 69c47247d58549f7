// The knitting scenes' judging rules: the tapped half, the cap's band at the front and the
// muffler's hit window (the garment filling in 24 steps is played in the knitting tests).
#include <gtest/gtest.h>

#include <array>

#include "workshops/knitwear/KnitRules.h"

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

TEST(KnitRules, HitWindowIsOpenOnBothEnds) {
    struct Case { bool inPlay; float y; bool hit; };
    for (const Case& c : {Case{true, 280.f, false}, Case{true, 280.01f, true}, Case{true, 310.f, true},
                          Case{true, 339.99f, true}, Case{true, 340.f, false}, Case{false, 310.f, false},
                          Case{true, -10.f, false}})
        EXPECT_EQ(KnitRules::inHitWindow(c.inPlay, c.y), c.hit) << "y " << c.y << " in play " << c.inPlay;
}

