// The game booted headless on the shop floor for a workshop's benchmarks, one per program: the
// workshop pushed over the shop as the order book does.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "hub/levelscreen.h"
#include "shell/kit/SceneSwitch.h"
#include "tests/support/GameHarness.h"
#include "tests/support/StepEntry.h"

namespace framebench {

struct WorkshopGame {
    explicit WorkshopGame(uint64_t seed = 1) {
        gametest::GameOptions o = gametest::scriptOptions(seed);
        o.firstScene = &levelscreen::scene;
        harness = std::make_unique<gametest::GameHarness>(o);
        harness->boot();
        harness->frames(1);
    }
    /// Pushes the workshop over what runs (a step through its chain's row) and lets it enter (the
    /// scene is made after the frame that drains the autorelease pool).
    void open(engine::Scene* (*factory)()) {
        harness->frames(1);
        SceneSwitch::pushScene(gametest::enterStep(factory));
        harness->frames(2);
    }
    /// Pops every scene over the shop.
    void backToShop() {
        while (engine::Director::getInstance()->getSceneCount() > 1) {
            SceneSwitch::popScene();
            harness->frames(1);
        }
    }
    /// Back to the shop alone, then the workshop pushed over it.
    void reopen(engine::Scene* (*factory)()) {
        backToShop();
        open(factory);
    }
    std::unique_ptr<gametest::GameHarness> harness;
};

}  // namespace framebench
