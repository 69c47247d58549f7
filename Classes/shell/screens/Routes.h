// Where the shell's own screens lead in the game: the title's play into the shop, and the
// language popup back to the title. The shell sits below the shop and cannot name it, and the
// popup cannot name the title that opens it; the game's wiring (Game::launch, at the top of
// Classes/) installs both before the launch.
#pragma once

namespace engine {
class Scene;
}

namespace Routes {

using Factory = engine::Scene* (*)();

struct Table {
    Factory title = nullptr;
    Factory shop = nullptr;
};

/// Installs the factories (a null one keeps the plain stand-in of that route).
void install(const Table& table);
/// The title; the plain stand-in title scene when none is installed.
engine::Scene* title();
/// The shop floor; the plain stand-in title scene (and one log line) when none is installed.
engine::Scene* shop();

}  // namespace Routes
