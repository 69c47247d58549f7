/*
 * Picks a cap slot from readiness flags and turns a stitch count into a percentage.
 */
#include "workshops/knitwear/KnitRules.h"

#include <algorithm>

int KnitRules::capSlotAtFront(bool firstSlotAtFront, const std::array<bool, kCapSlots>& bandReady) {
    if (firstSlotAtFront && bandReady[0]) return 0;
    if (bandReady[1] && !bandReady[0]) return 1;
    if (bandReady[2] && !bandReady[1]) return 2;
    return -1;
}

float KnitRules::shownPercent(int stitchCount) {
    // A count of 25 gives 100; 30 is clamped from 120.
    return static_cast<float>(std::clamp(stitchCount * kPercentPerStep, 0, 100));
}
