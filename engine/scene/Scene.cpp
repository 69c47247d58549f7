/*
 * Sizes the scene to the window once, during init, and returns whatever Node::init() reports.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Create.h"
#include "engine/scene/NodeRuntime.h"

namespace engine {

Scene* Scene::create() {
    return engine::create<Scene>();
}

bool Scene::init() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(NodeRuntime::get().getWinSize());
    return Node::init();
}

}  // namespace engine
