// The judging rules of the two knitting scenes, kept apart from their sprites so they can be
// checked case by case: which half a tap strikes, which waiting band of a side a cap stitch
// takes, when a muffler band lies in the hit window and how full the knitted garment shows.
#pragma once
#include <array>
#include <cstdint>

#include "engine/base/Math.h"

enum class KnitSide { Left = 0, Right = 1 };

class KnitRules {
public:
    /// Taps at x up to the middle of the canvas strike the left half, the rest the right half;
    /// the halves never overlap (x = 512 is the left half only).
    static constexpr float kMiddleX = 512.f;
    static KnitSide sideOfTap(float x) { return x <= kMiddleX ? KnitSide::Left : KnitSide::Right; }
    static KnitSide otherSide(KnitSide side) { return side == KnitSide::Left ? KnitSide::Right : KnitSide::Left; }

    /// The cap: each side keeps its bands in three slots taken in turn.
    static constexpr int kCapSlots = 3;
    /// The slot of a side whose band is at its front, the first of: slot 0 when its band was sent
    /// to the front and is still in play; slot 1 when in play and slot 0 is not; slot 2 when in
    /// play and slot 1 is not. -1 when none matches.
    static int capSlotAtFront(bool firstSlotAtFront, const std::array<bool, kCapSlots>& bandReady);

    /// The slot after `slot` of a side of `slots` slots.
    static int nextSlot(int slot, int slots) { return (slot + 1) % slots; }

    /// The muffler: a band in play is in the hit window while its centre lies strictly between
    /// y 280 and y 340.
    static constexpr float kWindowBottom = 280.f;
    static constexpr float kWindowTop = 340.f;
    static bool inHitWindow(bool inPlay, float y) { return inPlay && y > kWindowBottom && y < kWindowTop; }

    /// The knit count starts at 1; each stitch or hit adds 1 and the garment shows 4 % a step,
    /// so it is full (100 %) at 25, after 24 stitches or hits.
    static constexpr int kStartCount = 1;
    static constexpr int kPercentPerStep = 4;
    static constexpr int kFullCount = 25;
    static float shownPercent(int stitchCount);
    static bool isFull(int stitchCount) { return stitchCount >= kFullCount; }

    /// The tint of a wool colour stored as three ints (0 to 255): the low byte of each, in the
    /// order red, green, blue.
    static engine::Color3B woolColour(int red, int green, int blue) {
        return {static_cast<uint8_t>(red & 0xff), static_cast<uint8_t>(green & 0xff), static_cast<uint8_t>(blue & 0xff)};
    }
};
