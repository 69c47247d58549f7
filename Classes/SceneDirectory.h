// The scenes a run can start on: the headless host's --scene and --random-play, and CI's random
// play over every scene. One row a scene, in SceneDirectory.cpp: its name, a few words on what it
// is, the scene the launch pushes first and, for a scene the game only reaches over another one
// (a workshop over the hub), the scene pushed over it after the first frame. Adding a scene is
// adding its row; nothing registers itself.
#pragma once
#include <span>
#include <string_view>

namespace engine {
class Scene;
}

struct SceneEntry {
    using Factory = engine::Scene* (*)();
    const char* name;
    const char* what;
    /// The launch's first scene (through the game's push, as the splash is).
    Factory first;
    /// Pushed over `first` after the first frame; null: none.
    Factory over = nullptr;
};

namespace SceneDirectory {

/// Every row, in the table's order.
std::span<const SceneEntry> entries();
/// The row of that name; null when there is none.
const SceneEntry* find(std::string_view name);

/// Before the launch: makes it push the row's first scene instead of the splash.
void prepareLaunch(const SceneEntry& entry);
/// After the launch's first frame: pushes the row's `over` scene, if it has one. Answers whether
/// it pushed.
bool pushOver(const SceneEntry& entry);

}  // namespace SceneDirectory
