// A GoogleTest fixture around the game harness: every test starts on a freshly booted game.
// A fixture overrides options() for another run (first scene, language, no collector) and
// prepareStore() for store entries the launch should find; the short forms below read as
// the tests do ("seconds(1.5); tap(kPlay); EXPECT_EQ(hostCalls("showMore"), 1u)").
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "tests/support/GameHarness.h"

namespace gametest {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<GameHarness>(options());
        prepareStore();
        game->boot();
    }
    void TearDown() override { game.reset(); }

    virtual GameOptions options() const { return {}; }
    /// Store entries wanted before the launch.
    virtual void prepareStore() {}

    void seconds(double s) { game->seconds(s); }
    void frames(int n) { game->frames(n); }
    void tap(const engine::Vec2& p) { game->tap(p); }
    void tapNode(const engine::Node* node) { game->tapNode(node); }
    double now() const { return game->gameTime(); }
    uint64_t frame() const { return game->frame(); }
    template <class T>
    T* content() const {
        return game->content<T>();
    }
    template <class T>
    T* find() const {
        return game->find<T>();
    }
    size_t hostCalls(const std::string& method) const { return game->hostCalls(method); }
    size_t plays(const std::string& clip) const { return game->plays(clip); }
    bool fileExists(const std::string& name) const { return game->hasFile(name); }

    std::unique_ptr<GameHarness> game;
};

}  // namespace gametest
