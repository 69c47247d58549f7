// The dress played as a child plays it: taps on the pieces, chips and symbols dragged from their
// slots, 60 units below where they should land (they ride above the finger).
#pragma once
#include "DressSandalTestSupport.h"
#include "workshops/dress_sandal/PH9_DressUpVIEW.h"

namespace dresstest {

class DressTest : public WorkshopTest {
protected:
    // Points on the pieces (the start pictures and every style cover them).
    static constexpr engine::Vec2 kTop{511, 513}, kBottom{511, 337}, kLeftMark{393, 555}, kRightMark{626, 555};
    /// Where a chip lands on each piece (its probe; the finger is 60 units lower).
    static constexpr engine::Vec2 kOnTop{512, 520}, kOnBottom{512, 300}, kOnLeftSleeve{420, 594}, kOnRightSleeve{604, 594};
    static constexpr engine::Vec2 kNext{950, 725};

    void SetUp() override;
    PH9_DressUpVIEW* dress() const { return dress_; }

    /// Each piece tapped once (top, skirt, left and right sleeve), then the slots' slide.
    void tapEveryPiece();
    /// Chip i (1..10) from its slot to land at `onPiece`.
    void dropChip(int i, engine::Vec2 onPiece);
    /// Every piece tapped, red on the body, green and a pattern on the sleeves: the next button
    /// comes up at 254.
    void decorate();
    /// decorate(), the next tap and the symbol slots' slide.
    void enterSymbolStep();
    /// Symbol k (1..6) from its slot, let go with the finger at `finger`.
    void dropSymbol(int k, engine::Vec2 finger);
    /// Where chip slot i or symbol slot k stands once shown.
    static engine::Vec2 chipSlot(int i);
    static engine::Vec2 symbolSlot(int k);

private:
    PH9_DressUpVIEW* dress_ = nullptr;
};

}  // namespace dresstest
