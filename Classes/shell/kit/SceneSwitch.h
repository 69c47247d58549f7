// Scene switching with the game's "Scale_Ratio" rule. All game code changes scenes through
// these three, never through the director directly:
//   push:    the director's push; then the incoming scene's vertical scale 1.0, then the float
//            read from the store under "Scale_Ratio" (read every time, never cached).
//   replace: the director's replace; then, when a scene is running, that outgoing scene's own
//            actions stop and its vertical scale goes back to 1.0; then the incoming scene gets
//            1.0 and "Scale_Ratio" as on push.
//   pop:     the director's own pop; the uncovered scene keeps its vertical scale.
// A finished transition hands its incoming scene to replace (installTransitionHook), so that
// scene gets the same treatment.
#pragma once

namespace engine {
class Scene;
}

namespace SceneSwitch {

constexpr const char* kScaleRatioKey = "Scale_Ratio";

void pushScene(engine::Scene* scene);
void replaceScene(engine::Scene* scene);
void popScene();

/// Makes the director's transitions install their incoming scene through replaceScene above.
/// The launch handler calls it (a director reset forgets it).
void installTransitionHook();

}  // namespace SceneSwitch
