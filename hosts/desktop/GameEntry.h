// Where the desktop program plugs the game in: startGame() runs the game's start-up (its
// application delegate's launch) once the window is open. The host services post their
// notices on the window's board; the game's end (the title's back key) closes the window.
#pragma once

namespace desktop {

class DesktopHost;

void startGame(DesktopHost& host);

}  // namespace desktop
