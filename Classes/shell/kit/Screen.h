// The factory pair every screen is made through (SceneKit.h shows the whole form). Alone here so
// that the kit's own layers (the settings overlay, the particle and hint layers, the design book)
// take it without the game screen, which makes them.
#pragma once
#include "engine/base/Create.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

class GameScreen;

namespace SceneKit {

/// A scene holding `layer` (an empty scene when the layer could not be made).
engine::Scene* sceneWith(engine::Node* layer);

/// The factory pair of a screen: `create()` (the screen allocated with its members at their start
/// values, initialised inside the call, autoreleased; null when init fails) and `scene()` (a new
/// engine scene holding one new screen). Game screens derive from Screen<T> (GameScreen.h, which
/// SceneKit.h brings); overlays and helper layers from Screen<T, engine::Layer>.
template <class T, class Base = GameScreen>
class Screen : public Base {
public:
    static T* create() { return engine::create<T>(); }
    static engine::Scene* scene() { return sceneWith(create()); }

protected:
    Screen() = default;
};

}  // namespace SceneKit
