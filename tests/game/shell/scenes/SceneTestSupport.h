// The shell's scene tests run the real game booted headless (tests/support/GameTest.h). This adds
// what only they share: the fixture's defaults (through the splash, no collector) and a small
// workshop scene that uses the settings overlay, the particle layer and the photo finale the way
// every workshop does.
#pragma once
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Layer.h"
#include "shell/platform/Globals.h"
#include "shell/kit/PhotoFinale.h"
#include "shell/kit/SceneKit.h"
#include "shell/kit/SettingPannel.h"
#include "tests/support/GameTest.h"

class ParticleSetup;
class Ph18_bookView;

namespace scenetest {

/// The game booted through the splash, without an analytics collector.
class GameFixture : public gametest::GameTest {
protected:
    gametest::GameOptions options() const override {
        gametest::GameOptions o;
        o.collector = false;
        return o;
    }
};

/// A workshop as the shell's helpers see it, written through the kit: its settings overlay at
/// z 100, its particle layer, and the skirt's photo finale (book 3 at z 100,
/// "Photo_click3_%d.png", the overlay parked at y 20000). Its touch-began hands the touch to the
/// save-design watch; its back key leaves; touch and back key are on at once.
class TestWorkshop : public SceneKit::Screen<TestWorkshop> {
public:
    /// A new workshop scene storing `sceneCode` in which_level.
    static engine::Scene* scene(int sceneCode);
    static TestWorkshop* running();
    bool init() override;

    void capture(float dt);
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    /// The share steps it gives its overlay.
    void prepareForShare();
    void restoreAfterShare();

    PhotoFinale& finale() { return *GameScreen::finale(); }
    int prepared = 0, restored = 0;

    static Ph18_bookView* book;
    static SettingPannel* overlayGlobal;
};

/// Boots to the shop and pushes a TestWorkshop with that scene code over it.
class WorkshopFixture : public GameFixture {
protected:
    void SetUp() override;
    gametest::GameOptions options() const override;
    virtual int sceneCode() const { return 3; }
    TestWorkshop* workshop() const { return TestWorkshop::running(); }
    bool onHub() const;
};

}  // namespace scenetest
