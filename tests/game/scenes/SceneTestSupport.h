// The shell's scene tests run the real game booted headless (tests/support). This adds what they
// share: a fixture that boots it (by default through the splash) and a small workshop scene that
// uses the settings overlay, the particle layer and the photo finale the way every workshop does.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "shell/Globals.h"
#include "shell/PhotoFinale.h"
#include "shell/SettingPannel.h"
#include "tests/support/GameHarness.h"

class ParticleSetup;
class Ph18_bookView;

namespace scenetest {

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<gametest::GameHarness>(options());
        prepareStore();
        game->boot();
    }
    void TearDown() override { game.reset(); }

    virtual gametest::GameOptions options() const {
        gametest::GameOptions o;
        o.collector = false;
        o.assetsDir = SEAMLARK_TEST_ASSETS;
        return o;
    }
    /// Store entries a test wants before the launch.
    virtual void prepareStore() {}

    void seconds(double s) { game->seconds(s); }
    void frames(int n) { game->frames(n); }
    void tap(const engine::Vec2& p) { game->tap(p.x, p.y); }
    double now() const { return game->gameTime(); }
    uint64_t frame() const { return game->host().frame(); }
    template <class T>
    T* content() const { return game->content<T>(); }
    size_t hostCalls(const std::string& method) { return game->bridge().callsOf(method).size(); }
    size_t plays(const std::string& clip) { return game->audio().effectsOf(clip).size(); }
    bool fileExists(const std::string& name) const;

    std::unique_ptr<gametest::GameHarness> game;
};

/// A workshop as the shell's helpers see it: its settings overlay at z 100, its particle layer,
/// and the skirt's photo finale (book 3 at z 100, "Photo_click3_%d.png", the overlay parked at
/// y 20000). Its touch-began hands the touch to the save-design watch; its back key leaves.
class TestWorkshop : public engine::Layer, public ShareHook {
public:
    static engine::Scene* scene(int sceneCode);
    static TestWorkshop* running();
    bool init() override;

    void capture(float dt);
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void keyBackClicked() override;
    void prepareForShare() override;
    void restoreAfterShare() override;

    SettingPannel* overlay = nullptr;
    ParticleSetup* particles = nullptr;
    PhotoFinale finale{config()};
    int prepared = 0, restored = 0;

    static PhotoFinaleConfig config();
    static Ph18_bookView* book;

protected:
    TestWorkshop() = default;
};

/// Boots to the stand-in shop and pushes a TestWorkshop with that scene code over it.
class WorkshopFixture : public GameFixture {
protected:
    void SetUp() override;
    gametest::GameOptions options() const override;
    virtual int sceneCode() const { return 3; }
    TestWorkshop* workshop() const { return TestWorkshop::running(); }
    bool onHub() const;
};

}  // namespace scenetest
