// Writes a headless script while it plays the real game: every touch made through the recorder
// is done on the harness and kept as a script line at its frame's time, so the script played
// later with the same seed makes the same touches at the same moments. The example-script tools
// (tests/game/workshops/*/..._script_recorder) play an order by reading the scenes and write it.
//
//   gametest::ScriptRecorder rec(game);
//   rec.tap({483, 185});
//   rec.until([&] { return game.content<levelscreen>() != nullptr; }, 5.0);
//   out << rec.text();
#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "hub/LaunchTable.h"

namespace engine {
class Node;
}

namespace gametest {

class GameHarness;

class ScriptRecorder {
public:
    /// Points are written (and touched) with `decimals` digits after the point, so the script
    /// replays exactly the touches made.
    explicit ScriptRecorder(GameHarness& game, int decimals = 1) : game_(game), decimals_(decimals) {}

    /// Down now, up one frame later (window points).
    void tap(engine::Vec2 p);
    /// Down at `from`, one move to `to` and up there, all between two frames.
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// Down at the first point, one move a frame through the others, up at the last (after its
    /// move, one frame later).
    void stroke(const std::vector<engine::Vec2>& points);
    /// Runs frames until `done` holds (at most `limit` seconds); false when it never did.
    bool until(const std::function<bool()>& done, double limit);
    void wait(double seconds);
    /// A comment line at this point of the script.
    void note(const std::string& text);
    std::string text() const { return out_.str(); }
    /// The time of the frame now, as the script writes it.
    double now() const;

private:
    /// Writes the line and answers the point as written.
    engine::Vec2 line(const char* verb, engine::Vec2 p);
    GameHarness& game_;
    int decimals_;
    std::ostringstream out_;
};

/// The content layer of the running scene as T, or null (also while a transition runs).
engine::Node* runningContent(GameHarness& game);
template <class T>
T* running(GameHarness& game) {
    return dynamic_cast<T*>(runningContent(game));
}

/// From the launch: the title's play, the shop, and the order book of the accessory customer's
/// bubble, played; false when that bubble does not order `item` on the first day.
bool openAccessoryOrder(GameHarness& game, ScriptRecorder& rec, LaunchTable::Item item);
/// The design book's OK, back to the shop alone; false when the shop does not come back.
bool closeBookToShop(GameHarness& game, ScriptRecorder& rec);

}  // namespace gametest
