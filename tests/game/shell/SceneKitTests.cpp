// The scene kit's common pieces on a screen built with them: the start, the back-key leaving,
// the layer narrowing and the voice gate.
#include "ShellFixture.h"

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "shell/Globals.h"
#include "shell/SceneKit.h"
#include "shell/SceneSwitch.h"

namespace shelltest {
namespace {

class KitScreen : public GameScreen {
public:
    static engine::Scene* scene(KitScreen*& out) {
        engine::Scene* s = engine::Scene::create();
        out = new KitScreen();
        out->init();
        out->autorelease();
        s->addChild(out);
        return s;
    }
    bool init() override {
        if (!initGameScreen({"KitScreen", 77})) return false;
        background = engine::Sprite::create("level_screen_bg.png");
        addChild(background);
        overlay = engine::Layer::create();
        addChild(overlay, 100);
        narrowLayer({0.85f, 1.3f, 150.f}, background, overlay);
        armBackKey();
        armTouch(1.0f);
        return true;
    }
    engine::Sprite* background = nullptr;
    engine::Layer* overlay = nullptr;
};

class SceneKitTest : public ShellTest {
protected:
    void SetUp() override {
        start();
        game->bridge().clear();
        SceneSwitch::pushScene(KitScreen::scene(screen));
        game->frames(1);
    }
    KitScreen* screen = nullptr;
};

TEST_F(SceneKitTest, TheStartSendsTheHitStoresTheCodeAndHidesThePromotion) {
    EXPECT_EQ(which_level, 77);
    EXPECT_EQ(game->bridge().callsOf("mainScreenFalse").size(), 1u);
    EXPECT_EQ(game->bridge().callsOf("hideMore").size(), 1u);
    ASSERT_TRUE(game->awaitHits(1));
    EXPECT_EQ(game->collector()->hits().at(0).field("cd"), "ZQ_KitScreen");
    EXPECT_EQ(screen->voiceReady, 1);
}

TEST_F(SceneKitTest, NarrowingScalesTheLayerWidensTheBackgroundAndShiftsTheOverlay) {
    EXPECT_FLOAT_EQ(screen->getScaleX(), 0.85f);
    EXPECT_FLOAT_EQ(screen->background->getScaleX(), 1.3f);
    EXPECT_EQ(screen->overlay->getPosition(), engine::Vec2(-150.f, 0.f));
}

TEST_F(SceneKitTest, TouchAndBackKeyComeOnByTheirTimers) {
    EXPECT_FALSE(screen->isTouchEnabled());
    EXPECT_FALSE(screen->isKeypadEnabled());
    game->seconds(1.0);
    EXPECT_TRUE(screen->isTouchEnabled());
    EXPECT_FALSE(screen->isKeypadEnabled());
    game->seconds(0.5);
    EXPECT_TRUE(screen->isKeypadEnabled());
}

TEST_F(SceneKitTest, TheBackKeyReportsTheReturnAndPops) {
    game->back();  // too early: the back key is still off
    game->frames(1);
    EXPECT_EQ(director()->getSceneCount(), 2u);
    game->seconds(1.5);
    game->back();
    EXPECT_EQ(check_main_level, 1);
    EXPECT_EQ(game->bridge().callsOf("showMore").size(), 1u);
    ASSERT_FALSE(game->audio().calls().empty());
    EXPECT_EQ(game->audio().calls().back().what, "effects stop all");
    game->frames(1);
    EXPECT_EQ(director()->getSceneCount(), 1u);
}

TEST_F(SceneKitTest, TheVoiceGateLetsOneVoiceThroughPerOpening) {
    const auto voices = [&] { return game->audio().effects().size(); };
    screen->correctAppreciationVocal();
    screen->correctAppreciationVocal();
    screen->wrongAppreciationVocal();
    EXPECT_EQ(voices(), 1u) << "the gate stays shut for 3 s after a praise";
    const unsigned first = screen->voiceEffectId;
    game->seconds(3.0);
    EXPECT_EQ(screen->voiceReady, 1);
    screen->wrongAppreciationVocal();
    ASSERT_EQ(voices(), 2u);
    EXPECT_TRUE(game->audio().effects().back().isClip("NO.mp3"));
    const auto& calls = game->audio().calls();
    const std::string stopFirst = "effect " + std::to_string(first) + " stop";
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const engine::AudioCall& c) { return c.what == stopFirst; }))
        << "the last voice is stopped first";
    game->seconds(1.0);
    screen->wrongAppreciationVocal();
    EXPECT_EQ(voices(), 3u) << "a refusal shuts the gate for 1 s only";
}

}  // namespace
}  // namespace shelltest
