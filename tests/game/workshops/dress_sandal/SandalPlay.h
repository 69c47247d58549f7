// The sandals played as a child plays them: taps on the column buttons, colours and patterns
// dragged from them (they ride 100 units above the finger), brooches and the next button. Points
// are given in the layer's own space (it is narrowed to 0.85 about x 512) and tapped where the
// screen shows them.
#pragma once
#include "DressSandalTestSupport.h"
#include "workshops/dress_sandal/Phase11_SandleView.h"

namespace dresstest {

class SandalTest : public WorkshopTest {
protected:
    /// Where a colour's probe lands (layer space): on the ankle strap, on the stiletto's heel, and
    /// where the sole and the toe strap touch.
    static constexpr engine::Vec2 kOnStrap{384, 516}, kOnSole{362, 330}, kOnBoth{590, 293};
    /// Where a pattern swatch's middle lands (layer space).
    static constexpr engine::Vec2 kSwatchOnStrap{384, 530}, kSwatchOnSole{600, 270};
    static constexpr engine::Vec2 kNext{1050, 715}, kNowhere{512, 700};

    void SetUp() override;
    Phase11_SandleView* sandal() const { return sandal_; }
    /// A layer point as the screen shows it.
    engine::Vec2 screen(engine::Vec2 layerPoint) const { return onScreen(sandal_, layerPoint); }
    void tapAt(engine::Vec2 layerPoint) { tap(screen(layerPoint)); }

    /// Sole s and strap t (0..3) picked, and the next button's fade.
    void pickPair(int s, int t);
    /// pickPair(0, 0), the next tap and Color_View.
    void toColourStep();
    /// Colour c (1..4) dragged so that its probe lands at `probeAt`.
    void dropColour(int c, engine::Vec2 probeAt, int steps = 8);
    /// Pattern swatch k (0..3) dragged so that its middle lands at `swatchAt`.
    void dropPattern(int k, engine::Vec2 swatchAt, int steps = 8);
    /// toColourStep(), colour 1 and pattern 0 on the strap, the next tap and the brooches' slide.
    void toBroochStep();
    /// toColourStep(), colour c dropped at `colourAt` and pattern k on the sole, the touch-down
    /// that counts the sole's pattern, the next tap, the first left brooch and the last next tap.
    void playToTheLastTap(int c, engine::Vec2 colourAt, int k);

private:
    Phase11_SandleView* sandal_ = nullptr;
};

}  // namespace dresstest
