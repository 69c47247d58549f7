// A workshop's steps as one table: each row names a step scene and the hand-over that enters it
// (the hub's push at the head; then the delay after the step before ends, and the transition), so
// the order of a workshop can be read in one place. A one-scene workshop is a table of one row.
//
//   // ShirtChain.cpp
//   constexpr SceneKit::StepRow kRows[] = {
//       {"shirt", "Phase05_ShirtView", &Phase05_ShirtView::scene, SceneKit::hubPush(), nullptr,
//        "variants and the needle"},
//       {"shirt-sleeve-1", "Phase05_ShirtView_DrawPattern", &Phase05_ShirtView_DrawPattern::scene,
//        SceneKit::replaceAfter(1.5f, SceneKit::Iris{1.5f, kGrey}), &presetFirstSleeve, "first sleeve"},
//       ...};
//   const SceneKit::StepChain kShirtChain{"shirt", kRows};
//
// A step learns its chain from the chain that enters it (the hub's push, the hand-over from the
// step before, the scene directory's start on a row), so a step several chains share, such as the
// garment chooser, hands over on the chain it is on (a step made by its factory alone belongs to
// no chain and hands over to nothing); it calls finishStep() at its event, and the step after it
// comes in after that row's delay, through its transition. The rows also make the
// scene directory's step rows: `name` is the row's name there and `preset` stores what
// the steps before it choose, so a run can start on the step directly. A step that plays several
// panels in place (the belt's machine, buckle and keychain panels) lists the later ones as its
// `panels`: each is a directory row of its own whose preset also stores where the step starts,
// which the step reads (and clears) when it is made.
#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {
class Scene;
}

namespace SceneKit {

/// The round iris (TransitionRoundFade) of a hand-over: its length and its colour (none: the
/// two-argument form, black).
struct Iris {
    float seconds = 1.5f;
    std::optional<engine::Color3B> colour{};
};

/// How a step is entered.
struct HandOver {
    enum class Kind { Push, Replace };
    Kind kind = Kind::Replace;
    /// After the step before calls finishStep() (0: at once, in the same call).
    float delay = 0.f;
    /// The transition; none: the scene is installed without one.
    std::optional<Iris> iris = Iris{};
};

/// The hub's push of a workshop's first step: the 1.5 s round iris in red.
constexpr HandOver hubPush(float seconds = 1.5f) {
    return {HandOver::Kind::Push, 0.f, Iris{seconds, engine::Color3B(255, 0, 0)}};
}
/// A step replacing the step before it, `delay` after that step's event, through `iris`.
constexpr HandOver replaceAfter(float delay, Iris iris) { return {HandOver::Kind::Replace, delay, iris}; }

/// A later panel of a step that plays its panels in place, as a start of its own: the scene
/// directory's name of it ("belt-buckle"), what it is, and the preset that stores what the panels
/// before it choose and that the step is to start on it.
struct StepPanel {
    const char* name;
    void (*preset)();
    const char* what = "";
};

struct StepRow {
    /// The scene directory's name of the step ("shirt-sleeve-1").
    const char* name;
    /// The step's class ("Phase05_ShirtView_DrawPattern"): a screen finds its row by it.
    const char* className;
    engine::Scene* (*scene)();
    HandOver in;
    /// Stores the globals the steps before this one choose, for a start on this step (null:
    /// none needed).
    void (*preset)() = nullptr;
    const char* what = "";
    /// The step's later panels, each a start of its own (none for a step of one panel).
    std::span<const StepPanel> panels{};
};

class StepChain;

/// A screen a chain can enter: told the chain that made it, the chain its finishStep() hands
/// over on (GameScreen is one).
class ChainedStep {
public:
    virtual void enteredThrough(const StepChain& chain) = 0;

protected:
    ~ChainedStep() = default;
};

class StepChain {
public:
    constexpr StepChain(const char* workshop, std::span<const StepRow> rows) : workshop_(workshop), rows_(rows) {}

    const char* workshop() const { return workshop_; }
    std::span<const StepRow> rows() const { return rows_; }
    const StepRow& head() const { return rows_.front(); }
    /// The row of a class; null when the chain has none.
    const StepRow* find(std::string_view className) const;
    /// The row after the class's row; null when it is the last or not in the chain.
    const StepRow* after(std::string_view className) const;

    /// Makes the row's scene on this chain (its screen learns the chain it was entered through),
    /// wrapped in the row's transition.
    engine::Scene* enter(const StepRow& row) const;

private:
    const char* workshop_;
    std::span<const StepRow> rows_;
};

/// The row's scene alone, each ChainedStep at its top told the chain it is entered through
/// (null: none).
engine::Scene* makeStepScene(const StepRow& row, const StepChain* chain);
/// The same wrapped in the row's transition.
engine::Scene* makeStep(const StepRow& row, const StepChain* chain);

}  // namespace SceneKit
