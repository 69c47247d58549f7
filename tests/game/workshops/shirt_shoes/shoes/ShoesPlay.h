// Playing the shoe chain the way a player does, on the real game booted headless: the shared
// script recorder's taps and drags at screen points (each touch also kept as a script line), and
// the steps of the chain played by reading where things stand (the strips, the swinging hammers,
// the spray can, the rub zones, the colour column and the bow's tap areas).
#pragma once
#include <string>

#include "engine/base/Math.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScriptRecorder.h"

namespace engine {
class Node;
}
class Phase07_ShoesView;
class Phase07_Shoes_PolishView;
class Phase07_SprayView;

namespace shoestest {

using gametest::middleOnScreen;
using gametest::running;

/// A point of a layer's space on the screen.
engine::Vec2 onScreen(const engine::Node* layer, engine::Vec2 layerPoint);

/// The finger that plays the chain: the shared recorder, whose lines a recording tool writes out.
using Finger = gametest::ScriptRecorder;
/// Saves a picture of the running scene as NAME in $SEAMLARK_SNAPSHOT_DIR, when it is set.
void keepStep(const std::string& name);

struct LaceChoice {
    int first = 1;   ///< the colour 1 to 4 of the first shoe (the pair's left)
    int second = 2;  ///< and of the second (the pair's right)
};

/// The bench from its start: sole `sole`, upper `upper` (1 to 8), then the three nails. Ends when
/// the third nail is in.
bool playBench(Finger& finger, int sole, int upper);
/// A strike of the current hammer at a moment its judging will call a hit.
bool strikeToHit(Finger& finger, Phase07_ShoesView& bench);
/// The polishing from its start to its hand-over.
bool playPolish(Finger& finger);
/// The four stages on their own: a spray of `ticks` move events over the target, five rubs a
/// side and the touch that ends the rub stage.
bool sprayOver(Finger& finger, Phase07_Shoes_PolishView& polish, const engine::Node* target, int ticks);
bool rubFive(Finger& finger, Phase07_Shoes_PolishView& polish, bool lockedStage);
/// The lacing from its start to the photo and the book (no save, no OK).
bool playLaces(Finger& finger, LaceChoice colours);
/// One shoe's lacing: its colour, then the four bow steps at the areas' middles.
bool laceOne(Finger& finger, Phase07_SprayView& laces, int colour);
/// The book's save design (after the photo) and its OK (once the book takes touches), back to the
/// shop.
bool saveAndClose(Finger& finger);

/// The screen points of the rub zones' taps and of a tap that is no rub (450 < x < 500).
engine::Vec2 leftRubPoint(const Phase07_Shoes_PolishView& polish);
engine::Vec2 rightRubPoint(const Phase07_Shoes_PolishView& polish);
engine::Vec2 noRubPoint(const Phase07_Shoes_PolishView& polish);

}  // namespace shoestest
