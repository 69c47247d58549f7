// The scenes a run can start on: the headless host's --scene and --random-play, and CI's random
// play over every scene. The table in SceneDirectory.cpp holds the screens of the shell, the hub
// and the side games, one row each; every workshop chain listed there (one line a chain) adds a
// row for each of its steps, named by the chain (StepChain.h), with the preset the step needs, and
// one for each later panel of a step that plays its panels in place.
// Adding a scene is adding its row or its chain's line; nothing registers itself.
#pragma once
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Scene;
}

namespace SceneKit {
class StepChain;
struct StepPanel;
struct StepRow;
}  // namespace SceneKit

struct SceneEntry {
    using Factory = engine::Scene* (*)();
    const char* name;
    const char* what;
    /// The launch's first scene (through the game's push, as the splash is).
    Factory first;
    /// Pushed over `first` after the first frame; null: none.
    Factory over = nullptr;
    /// A workshop step's row: its chain and its step, pushed over `first` after the row's preset.
    const SceneKit::StepChain* chain = nullptr;
    const SceneKit::StepRow* step = nullptr;
    /// A later panel of that step: its preset replaces the step's (null: the step's first panel).
    const SceneKit::StepPanel* panel = nullptr;

    /// Whether the row pushes a scene over its first one.
    bool pushesOver() const { return over || step; }
};

namespace SceneDirectory {

/// Every row: the fixed rows in the table's order, then each chain's steps in chain order.
std::span<const SceneEntry> entries();
/// The row of that name; null when there is none.
const SceneEntry* find(std::string_view name);
/// Every workshop chain, in the table's order.
std::span<const SceneKit::StepChain* const> chains();
/// A line on a row's place in its chain ("trousers 2/3, after 1.0 s, iris 3.0 s (100, 100, 100)",
/// "started on a later panel" added for a panel's row); empty for a row that is no chain's step.
std::string chainColumn(const SceneEntry& entry);

/// Before the launch: makes it push the row's first scene instead of the splash.
void prepareLaunch(const SceneEntry& entry);
/// After the launch's first frame: pushes the row's `over` scene or its step (after the step's
/// preset, or its panel's), if it has one. Answers whether it pushed.
bool pushOver(const SceneEntry& entry);

}  // namespace SceneDirectory
