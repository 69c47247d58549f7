// The skirt played step by step the way a player would, for the skirt's tests.
#pragma once
#include "SkirtTopTestSupport.h"
#include "workshops/skirt_top/Ph3_frockView.h"

namespace skirttop {

class SkirtTest : public WorkshopTest {
protected:
    void SetUp() override;
    Ph3_frockView* skirt() const { return content<Ph3_frockView>(); }

    /// From the start: card `n` tapped at 1.2 s; the cutting table ready (touch on) after it.
    void chooseFabric(int n = 1);
    /// One full turn of the compass arm and the release.
    void cutWaist(int turns = 1);
    /// Straight cut n (1..3): its hint picked and its arm turned once round, then the release.
    void cutStraight(int n);
    /// The scale opened from its right arm until the light is green; released there when `release`.
    bool alignScale(bool release = true);
    /// The cutter picked up and brought to its goal.
    void runCutter();
    /// Panel 3 up and touch on; both laces laid (the waist lace from button `waist`, the hem
    /// lace from button `hem`).
    void layLaces(int waist = 1, int hem = 1);
    /// On the ready table: the waist circle, straight cut n, the scale and the cutter; answers
    /// whether the scale turned green.
    bool cutOut(int n);
    /// From the start to the ready skirt.
    void playToReady();
    void tapButton(engine::Node* button);
};

}  // namespace skirttop
