// A scene brought to its heaviest frame: the game booted, taken to the start of a window of its
// play, every sixth frame of the window drawn at one band to find the slowest, then a fresh game
// played the same way (same seed, same inputs) up to that frame.
#pragma once
#include <functional>
#include <memory>

#include "bench/support/FrameBench.h"
#include "tests/support/GameHarness.h"

namespace framebench {

struct Moment {
    /// From the first scene's first frame to the start of the window (pushes, taps, waits).
    std::function<void(gametest::GameHarness&)> reach;
    /// How long the window plays, in game seconds.
    double windowSeconds = 5.0;
};

inline std::unique_ptr<gametest::GameHarness> playToHeaviest(const Moment& moment, const gametest::GameOptions& options) {
    auto start = [&] {
        auto game = std::make_unique<gametest::GameHarness>(options);
        game->boot();
        game->frames(1);  // the first scene shows
        moment.reach(*game);
        return game;
    };
    std::unique_ptr<gametest::GameHarness> game = start();
    const int ahead = heaviestFrameAhead([&] { game->frames(1); }, int(moment.windowSeconds * 60.0), 6);
    game.reset();
    game = start();
    game->frames(ahead);
    return game;
}

}  // namespace framebench
