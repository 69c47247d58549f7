// Writes a headless script while it plays the real game: every touch made through the recorder
// is done on the harness and kept as a script line at its frame's time, so the script played
// later with the same seed makes the same touches at the same moments. The example-script tools
// (the workshops' ..._script_recorder programs and recording tests) play an order by reading the
// scenes and write it; the shop helpers below take an order from the launch to its workshop and
// from the design book back to the shop.
//
//   gametest::ScriptRecorder rec(game);
//   if (!gametest::openShopOrder(rec, LaunchTable::Item::Shirt)) return 1;
//   rec.tap({483, 185});
//   rec.until([&] { return gametest::running<levelscreen>(game) != nullptr; }, 5.0);
//   out << rec.text();
#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "hub/LaunchTable.h"
#include "tests/support/GameHarness.h"

namespace gametest {

class ScriptRecorder {
public:
    /// Points are written (and touched) with `decimals` digits after the point, so the script
    /// replays exactly the touches made.
    explicit ScriptRecorder(GameHarness& game, int decimals = 2) : game_(game), decimals_(decimals) {}

    /// Down now, up one frame later (window points).
    void tap(engine::Vec2 p);
    /// One touch input now.
    void down(engine::Vec2 p);
    void move(engine::Vec2 p);
    void up(engine::Vec2 p);
    /// Down at `from`, one move to `to` and up there, all between two frames.
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// Down at `from`, then a move a frame in `steps` even steps to `to`, up at the last move.
    void slide(engine::Vec2 from, engine::Vec2 to, int steps);
    /// Down at the first point, one move a frame through the others, up at the last (after its
    /// move, one frame later).
    void stroke(const std::vector<engine::Vec2>& points);
    /// A `snapshot NAME` line at this frame (the headless host saves the screen there).
    void snapshot(const std::string& name);
    /// Runs frames until `done` holds (at most `limit` seconds); false when it never did.
    bool until(const std::function<bool()>& done, double limit) { return game_.runUntil(done, limit); }
    void wait(double seconds) { game_.seconds(seconds); }
    /// A comment line at this point of the script.
    void note(const std::string& text);
    std::string text() const { return out_.str(); }
    /// Writes the script: the header lines as comments, then the lines recorded. False when it cannot.
    bool write(const std::string& path, const std::vector<std::string>& header) const;
    /// The time of the frame now, as the script writes it.
    double now() const { return double(game_.frame()) / 60.0; }
    GameHarness& game() const { return game_; }

private:
    /// Writes the line and answers the point as written.
    engine::Vec2 line(const char* verb, engine::Vec2 p);
    GameHarness& game_;
    int decimals_;
    std::ostringstream out_;
};

/// From the launch (the game booted, nothing played yet): the title's play, the shop, the bubble
/// of the item's order kind once it has grown, its tap and the order book's play; false when the
/// first day's customer of that kind orders something else.
bool openShopOrder(ScriptRecorder& rec, LaunchTable::Item item);

/// In the design book: OK at `ok` (a screen point); true once the shop is alone on screen.
bool closeBookToShop(ScriptRecorder& rec, engine::Vec2 ok = {352.f, 186.f});
/// In the design book: the save-design tap at `save` (the numbered copy and the share sheet) and,
/// once the book takes touches, OK at `ok` (screen points); true once the shop is alone on screen.
bool saveDesignAndLeave(ScriptRecorder& rec, engine::Vec2 save, engine::Vec2 ok);

}  // namespace gametest
