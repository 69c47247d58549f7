// The game's wiring: what the shell's screens lead to (the routes into the shop and back to the
// title), installed before the application delegate launches. Every host starts the game here.
#pragma once

namespace Game {

/// Installs the routes and launches the process's application delegate.
void launch();
/// Installs the routes alone (the test harness launches through its own entry).
void installRoutes();

}  // namespace Game
