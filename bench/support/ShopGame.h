// The game the scene benchmarks run: booted headless with the shop floor as its first scene, and a
// workshop's scene pushed over the shop as the order book pushes it.
#pragma once
#include <memory>

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "hub/levelscreen.h"
#include "shell/kit/SceneSwitch.h"
#include "tests/support/GameHarness.h"

namespace framebench {

struct ShopGame {
    ShopGame() {
        gametest::GameOptions o;
        o.collector = false;
        o.firstScene = &levelscreen::scene;
        harness = std::make_unique<gametest::GameHarness>(o);
        harness->boot();
        harness->frames(1);
    }
    /// Back to the shop alone, then a scene made by `factory` pushed over it and on screen (the
    /// scene is made after the frames that drain the autorelease pool).
    void push(engine::Scene* (*factory)()) {
        while (engine::Director::getInstance()->getSceneCount() > 1) {
            SceneSwitch::popScene();
            harness->frames(1);
        }
        harness->frames(1);
        SceneSwitch::pushScene(factory());
        harness->frames(2);
    }
    std::unique_ptr<gametest::GameHarness> harness;
};

}  // namespace framebench
