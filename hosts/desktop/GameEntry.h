// Where the desktop program plugs the game in: startGame() runs the game's start-up (its
// application delegate's launch) once the window is open. The host services post their
// notices on `notices` (the window's board).
#pragma once

namespace desktop {

class NoticeBoard;

void startGame(NoticeBoard& notices);

}  // namespace desktop
