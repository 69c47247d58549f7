/*
 * Brings the sandal workshop to a chosen step by touches and waits alone. The step helpers build
 * on each other: toBroochStep and playToTheLastTap both begin with toColourStep, which expects the
 * freshly opened bench, so a test calls just one of the three.
 */
#include "SandalPlay.h"

namespace dresstest {

void SandalTest::SetUp() {
    WorkshopTest::SetUp();
    open(&Phase11_SandleView::scene);
    seconds(1.25);  // the columns are in place at 1.2 s
    sandal_ = content<Phase11_SandleView>();
    ASSERT_NE(sandal_, nullptr);
}

void SandalTest::pickPair(int s, int t) {
    tapAt(Phase11_SandleView::leftSlots[size_t(s)]);
    tapAt(Phase11_SandleView::rightSlots[size_t(t)]);
    seconds(0.8);
}

void SandalTest::toColourStep() {
    pickPair(0, 0);
    tapAt(kNext);
    seconds(0.5);
}

void SandalTest::dropColour(int c, engine::Vec2 probeAt, int steps) {
    // Colours count from 1, slots from 0. The finger stops 100 below the target: for kOnStrap
    // {384, 516} it ends at {384, 416} in layer space, which screen() then maps.
    drag(screen(Phase11_SandleView::leftSlots[size_t(c - 1)]), screen({probeAt.x, probeAt.y - 100.f}), steps);
}

void SandalTest::dropPattern(int k, engine::Vec2 swatchAt, int steps) {
    drag(screen(Phase11_SandleView::rightSlots[size_t(k)]), screen({swatchAt.x, swatchAt.y - 100.f}), steps);
}

void SandalTest::toBroochStep() {
    toColourStep();
    dropColour(1, kOnStrap);
    dropPattern(0, kSwatchOnStrap);
    seconds(0.8);
    tapAt(kNext);
    seconds(1.1);
}

void SandalTest::playToTheLastTap(int c, engine::Vec2 colourAt, int k) {
    toColourStep();
    dropColour(c, colourAt);
    dropPattern(k, kSwatchOnSole);
    tapAt(kNowhere);  // the sole's pattern counts from this touch-down
    seconds(0.8);
    tapAt(kNext);
    seconds(1.1);
    tapAt(Phase11_SandleView::broochSlotsLeft[0]);
    seconds(0.8);
    tapAt(kNext);
}

}  // namespace dresstest
