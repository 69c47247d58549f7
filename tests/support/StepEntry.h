// A workshop step entered the way the game enters it: made through its chain's row (as the
// hub's push, the step before and the scene directory's start do), so the screen knows its chain
// and its finishStep() brings the next step in as in play.
//
//   SceneSwitch::pushScene(gametest::enterStep(&phase_1_paint_selection::scene));
#pragma once

namespace engine {
class Scene;
}
namespace SceneKit {
class StepChain;
}

namespace gametest {

using StepFactory = engine::Scene* (*)();

/// The factory's scene made through `chain`'s row of it; failing that, through the row of the one
/// chain of the game that has the factory; failing that (a scene of no chain, or a step several
/// chains share and no chain of them named), the factory's own scene, which belongs to no chain.
engine::Scene* enterStep(StepFactory factory, const SceneKit::StepChain* chain = nullptr);

}  // namespace gametest
