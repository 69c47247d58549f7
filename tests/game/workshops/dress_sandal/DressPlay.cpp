/*
 * Plays the dress by finger, each helper building on the one before, from piece taps through chip
 * drops to the symbol step, with waits for slides so the next drag finds its slot.
 */
#include "DressPlay.h"

namespace dresstest {

void DressTest::SetUp() {
    WorkshopTest::SetUp();
    open(&PH9_DressUpVIEW::scene);
    seconds(1.05);  // touch is on from 1.0 s
    dress_ = content<PH9_DressUpVIEW>();
    ASSERT_NE(dress_, nullptr);
}

// Chips 1 to 5 run down the left edge from y 600 to 160; 6 to 10 climb the right, so 6 is at (956,
// 160).
engine::Vec2 DressTest::chipSlot(int i) { return {i <= 5 ? 80.f : 956.f, i <= 5 ? 710.f - 110.f * i : 160.f + 110.f * (i - 6)}; }

engine::Vec2 DressTest::symbolSlot(int k) {
    constexpr float ys[] = {509, 344, 177};
    return {k <= 3 ? 80.f : 956.f, ys[(k - 1) % 3]};
}

void DressTest::tapEveryPiece() {
    for (engine::Vec2 p : {kTop, kBottom, kLeftMark, kRightMark}) tap(p);
    seconds(0.6);
}

void DressTest::dropChip(int i, engine::Vec2 onPiece) { drag(chipSlot(i), {onPiece.x, onPiece.y - 60.f}); }

void DressTest::decorate() {
    tapEveryPiece();
    dropChip(1, kOnTop);
    dropChip(2, kOnLeftSleeve);
    dropChip(7, kOnRightSleeve);
}

void DressTest::enterSymbolStep() {
    decorate();
    tap(kNext);
    seconds(0.6);
}

void DressTest::dropSymbol(int k, engine::Vec2 finger) {
    drag(symbolSlot(k), finger);
    seconds(0.3);
}

}  // namespace dresstest
