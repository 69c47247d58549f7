// One finger on the screen (design units) that writes every input it sends as a line of the
// headless host's script ("12.3500 down 483.00 185.00"), so that a test which plays the game can
// record an example script, and another test can play it back.
#pragma once
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "tests/support/GameHarness.h"

namespace gametest {

class RecordingFinger {
public:
    explicit RecordingFinger(GameHarness& game) : game_(game) {}
    void down(engine::Vec2 p) { send("down", p); }
    void move(engine::Vec2 p) { send("move", p); }
    void up(engine::Vec2 p) { send("up", p); }
    /// Down, a frame, up, a frame.
    void tap(engine::Vec2 p);
    /// Down at `from`, a move a frame in `steps` even steps to `to`, up there (a frame each).
    void drag(engine::Vec2 from, engine::Vec2 to, int steps);
    const std::vector<std::string>& lines() const { return lines_; }
    /// Writes the script: the header lines as comments, then the inputs. False when it cannot.
    bool write(const std::string& path, const std::vector<std::string>& header) const;

private:
    void send(const char* kind, engine::Vec2 p);
    GameHarness& game_;
    std::vector<std::string> lines_;
};

}  // namespace gametest
