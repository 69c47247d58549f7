// Where screens lead that cannot name where they lead: the title's play into the shop, the
// language popup back to the title, the night's morning into a fresh shop. The shell sits below
// the shop and cannot name it, the popup cannot name the title that opens it, and the night,
// which the shop opens, leaves for the shop by the route rather than by its name; the game's
// wiring (Game::launch, at the top of Classes/) installs them before the launch.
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
