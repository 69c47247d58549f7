// Where the desktop program plugs the game in: startGame() runs the game's start-up (its
// application delegate's launch) once the window is open.
#pragma once

namespace desktop {

void startGame();

}  // namespace desktop
