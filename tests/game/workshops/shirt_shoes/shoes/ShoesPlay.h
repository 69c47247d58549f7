// Playing the shoe chain the way a player does, on the real game booted headless: a finger that
// taps and drags at screen points (and can write each touch down as a script line), and the steps
// of the chain played by reading where things stand (the strips, the swinging hammers, the spray
// can, the rub zones, the colour column and the bow's tap areas).
#pragma once
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "engine/base/Math.h"
#include "tests/support/GameHarness.h"

namespace engine {
class Node;
}
class Phase07_ShoesView;
class Phase07_Shoes_PolishView;
class Phase07_SprayView;

namespace shoestest {

/// The running scene's content as T, while no transition runs; else null.
template <class T>
T* running(gametest::GameHarness& game);

/// The middle of a node's box on the screen (its parents' transforms included).
engine::Vec2 onScreen(const engine::Node* node);
/// A point of a layer's space on the screen.
engine::Vec2 onScreen(const engine::Node* layer, engine::Vec2 layerPoint);

class Finger {
public:
    explicit Finger(gametest::GameHarness& game, bool record = false) : game_(game), record_(record) {}

    /// Down now, up one frame later.
    void tap(engine::Vec2 screen);
    void down(engine::Vec2 screen);
    void move(engine::Vec2 screen);
    void up(engine::Vec2 screen);
    /// Runs frames until `done` holds, at most `limit` seconds; false when it never did.
    bool until(const std::function<bool()>& done, double limit);
    void wait(double seconds) { game_.seconds(seconds); }
    /// Saves a picture of the running scene as NAME in $SEAMLARK_SNAPSHOT_DIR, when it is set
    /// (and, when recording, writes the script's snapshot line).
    void snapshot(const std::string& name);
    /// The touches written so far, one script line each.
    std::string script() const { return out_.str(); }
    gametest::GameHarness& game() { return game_; }

private:
    void line(const char* verb, engine::Vec2 p);
    gametest::GameHarness& game_;
    bool record_;
    std::ostringstream out_;
};

struct LaceChoice {
    int first = 1;   ///< the colour 1 to 4 of the first shoe (the pair's left)
    int second = 2;  ///< and of the second (the pair's right)
};

/// From the title's play to the order book's play of a shoes order; false when the seed's first day
/// has none.
bool orderShoes(Finger& finger);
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
