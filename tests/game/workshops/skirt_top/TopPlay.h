// The top played step by step the way a player would, for the top's tests.
#pragma once
#include "SkirtTopTestSupport.h"
#include "workshops/skirt_top/Ph4_jigsoView.h"

namespace skirttop {

class TopTest : public WorkshopTest {
protected:
    void SetUp() override;
    Ph4_jigsoView* top() const { return content<Ph4_jigsoView>(); }

    /// A point of the top's layer where it shows on the canvas (the layer is narrowed).
    engine::Vec2 canvas(const engine::Vec2& layerPoint) const;
    /// From the start: card `card` (0..5) tapped at 1.6 s, the jigsaw laid out and touch on.
    void chooseTop(int card = 0);
    /// Piece `piece` (0..7) dragged from the tray until its picture's middle stands at `to`
    /// (layer units) and let go there.
    void dragPiece(int piece, const engine::Vec2& to, bool release = true);
    /// Every piece onto its own place, then the colouring panel up and touch on.
    void assemble();
    /// A bar button tapped (its release fires it).
    void tapButton(engine::Node* button);
    /// From the start to the next button: the jigsaw, then colour or pattern `left` and accessory `right`.
    void playToNext(int card = 0, int left = 5, int right = 1);
};

}  // namespace skirttop
