/*
 * Wraps a layer in a new scene, which stays empty when the layer is null.
 */
#include "shell/kit/Screen.h"

#include "engine/scene/Scene.h"

namespace SceneKit {

engine::Scene* sceneWith(engine::Node* layer) {
    engine::Scene* scene = engine::Scene::create();
    if (layer) scene->addChild(layer);
    return scene;
}

}  // namespace SceneKit
