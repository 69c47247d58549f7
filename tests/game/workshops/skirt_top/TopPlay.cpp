/*
 * Plays the top scene through its own stages: pick a card, drag the eight pieces home, then use
 * both bars. Drag points are worked out in layer units and pass through canvas() just before they
 * reach the finger.
 */
#include "TopPlay.h"

#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "workshops/skirt_top/PieceSnapTable.h"

using namespace engine;

namespace skirttop {

void TopTest::SetUp() {
    WorkshopTest::SetUp();
    open(&Ph4_jigsoView::scene);
    ASSERT_NE(top(), nullptr);
}

Vec2 TopTest::canvas(const Vec2& layerPoint) const { return top()->convertToWorldSpace(layerPoint); }

void TopTest::chooseTop(int card) {
    seconds(1.6);
    tapNode(top()->topCard[card]);
    seconds(3.1);
}

void TopTest::dragPiece(int piece, const Vec2& to, bool release) {
    const Vec2 from = top()->pzlBtn[piece]->getPosition();
    // The dragged picture rides 100 units above the finger, so to bring its middle to (590, 460)
    // the finger must stop at (590, 360).
    const Vec2 finger{to.x, to.y - 100.f};
    down(canvas(from));
    frames(1);
    for (int i = 1; i <= 30; ++i) {
        const float t = static_cast<float>(i) / 30.f;
        move(canvas({from.x + (finger.x - from.x) * t, from.y + (finger.y - from.y) * t}));
        frames(1);
    }
    // Without the release the finger stays down, and the caller has to lift it.
    if (release) {
        up(canvas(finger));
        frames(1);
    }
}

void TopTest::assemble() {
    // Reads the card already picked, so chooseTop must come first; the table counts tops from 1.
    const int t = top()->chosenTop + 1;
    for (int i = 0; i < 8; ++i) dragPiece(i, PieceSnapTable::target(t, i + 1));
    seconds(1.0 + 3.1);
}

void TopTest::tapButton(Node* button) {
    game->tap(onScreen(button));
    frames(1);
}

void TopTest::playToNext(int card, int left, int right) {
    chooseTop(card);
    assemble();
    pressBarButton(top()->leftBar, left);
    pressBarButton(top()->rightBar, right);
}

}  // namespace skirttop
