// The shell's tests run the real launch on the game harness; most of them start on the plain
// stand-in scene, so that nothing but the piece under test moves.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>

#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "shell/screens/StandInTitleScene.h"
#include "tests/support/GameHarness.h"

namespace shelltest {

class ShellTest : public ::testing::Test {
protected:
    /// Options of the run; tests that need others set them before boot().
    gametest::GameOptions options() const {
        gametest::GameOptions o;
        o.firstScene = &StandInTitleScene::scene;
        return o;
    }

    /// The same without a collector (so no analytics endpoint).
    gametest::GameOptions withoutCollector() const {
        gametest::GameOptions o = options();
        o.collector = false;
        return o;
    }

    void start(gametest::GameOptions o) {
        game = std::make_unique<gametest::GameHarness>(std::move(o));
        game->boot();
        game->frames(1);
    }
    void start() { start(options()); }

    engine::Director* director() const { return engine::Director::getInstance(); }
    engine::Scene* running() const { return director()->getRunningScene(); }
    /// The running scene's first layer.
    engine::Layer* layer() const { return dynamic_cast<engine::Layer*>(game->host().contentNode()); }

    std::unique_ptr<gametest::GameHarness> game;
};

/// Writes `count` silent MPEG-1 layer III frames (26.1 ms each at 44.1 kHz) as a clip whose
/// length the recording sound can read; answers its path.
inline std::string writeSilentClip(const std::string& folder, const std::string& name, int frames) {
    const unsigned char header[4] = {0xFF, 0xFB, 0x90, 0x64};  // 128 kbit/s, 44.1 kHz: 417 bytes
    const std::string path = folder + name;
    std::ofstream out(path, std::ios::binary);
    std::string frame(417, '\0');
    for (int i = 0; i < 4; ++i) frame[static_cast<size_t>(i)] = static_cast<char>(header[i]);
    for (int i = 0; i < frames; ++i) out << frame;
    return path;
}

}  // namespace shelltest
