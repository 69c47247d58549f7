// The scene kit's one form, proved on a small step scene written only through the kit: the start
// and its overlays from one configuration, constant sprite rows, the timeline, the ordered hit
// table, the back-key leaving, the narrowing, the voice gate and the photo finale.
#include "ShellFixture.h"

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/Ph18_bookView.h"
#include "shell/kit/PhotoFinale.h"
#include "shell/kit/SceneKit.h"
#include "shell/kit/SceneSwitch.h"
#include "shell/kit/SettingPannel.h"

namespace shelltest {
namespace {

SettingPannel* sampleOverlay = nullptr;
ParticleSetup* sampleParticles = nullptr;
Ph18_bookView* sampleBook = nullptr;

constexpr PhotoFinaleConfig kSampleFinale{.bookGlobal = &sampleBook, .bookZ = 100,
                                          .copyPattern = "Photo_click3_%d.png", .overlayParkY = 20000.f};

// A step of one card and a next button.
// Timeline from creation: 1.0 s touch on; 1.5 s back key on; 2.0 s the card's hint pulse.
// A tap on the card picks it (opacity 150) and lets the next button be pressed (254); the next
// button then takes the photo. The card lies over the next button's corner: the card wins.
class SampleStep : public SceneKit::Screen<SampleStep> {
public:
    static constexpr SceneKit::StartConfig kStart{
        .className = "SampleStep", .sceneCode = 77, .settingsGlobal = &sampleOverlay,
        .particleLayer = true, .particleGlobal = &sampleParticles,
        .narrowing = SceneKit::Narrowing{0.85f, 1.3f, 150.f}, .touchDelay = 1.0f, .finale = &kSampleFinale};
    static constexpr SceneKit::SpriteRow kBackground{"level_screen_bg.png", {512.f, 384.f}, 0};
    static constexpr SceneKit::SpriteRow kCard{"setting_share.png", {600.f, 300.f}, 5, {2.f, 2.f}};
    static constexpr SceneKit::SpriteRow kNext{"setting_next.png", {700.f, 200.f}, 4, {1.f, 1.f}, 255};
    static constexpr uint8_t kPicked = 150, kPressable = 254;

    bool init() override {
        if (!beginScene(kStart)) return false;
        background = SceneKit::placeSprite(this, kBackground);
        card = SceneKit::placeSprite(this, kCard);
        next = SceneKit::placeSprite(this, kNext);
        static constexpr SceneKit::TimedCall kTimeline[] = {{2.0f, schedule_selector(SampleStep::cardHint)}};
        SceneKit::armTimeline(this, kTimeline);
        touchTable = {
            {"save design", [this](const engine::Vec2&) { return watchSaveDesign(); }, {}},
            {"card", [this](const engine::Vec2& p) { return SceneKit::inBox(card, p); }, [this] { pickCard(); }},
            {"next", [this](const engine::Vec2& p) { return SceneKit::inBox(next, p) && next->getOpacity() == kPressable; },
             [this] { finale()->capture(); }},
        };
        finishScene(background);
        return true;
    }

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override {
        if (!keepTouchPoint(touches)) return;
        lastHit = touchTable.dispatch(touchPoint);
    }

    void pickCard() {
        card->setOpacity(kPicked);
        next->setOpacity(kPressable);
    }
    void cardHint(float) { hinted = true; }

    engine::Sprite* background = nullptr;
    engine::Sprite* card = nullptr;
    engine::Sprite* next = nullptr;
    SceneKit::HitTable touchTable;
    const char* lastHit = nullptr;
    bool hinted = false;
};

class SceneKitTest : public ShellTest {
protected:
    void SetUp() override {
        start();
        game->bridge().clear();
        SceneSwitch::pushScene(SampleStep::scene());
        game->frames(1);
        screen = game->find<SampleStep>();
        ASSERT_NE(screen, nullptr);
    }
    SampleStep* screen = nullptr;
};

TEST_F(SceneKitTest, TheStartSendsTheHitStoresTheCodeHidesThePromotionAndAttachesTheOverlays) {
    EXPECT_EQ(which_level, 77);
    EXPECT_EQ(game->bridge().callsOf("mainScreenFalse").size(), 1u);
    EXPECT_EQ(game->bridge().callsOf("hideMore").size(), 1u);
    ASSERT_TRUE(game->awaitHits(1));
    EXPECT_EQ(game->collector()->hits().at(0).field("cd"), "ZQ_SampleStep");
    EXPECT_EQ(screen->voiceReady, 1);
    ASSERT_NE(sampleOverlay, nullptr);
    EXPECT_EQ(sampleOverlay, screen->overlay());
    EXPECT_EQ(sampleOverlay->getParent(), screen);
    EXPECT_EQ(sampleOverlay->getZOrder(), 100);
    EXPECT_EQ(sampleParticles, screen->particles());
    EXPECT_EQ(screen->hints(), nullptr) << "no hint layer unless the configuration asks";
    EXPECT_EQ(screen->card->getZOrder(), 5);
    EXPECT_EQ(screen->card->getPosition(), engine::Vec2(600.f, 300.f));
}

TEST_F(SceneKitTest, NarrowingScalesTheLayerWidensTheBackgroundAndShiftsTheOverlay) {
    EXPECT_FLOAT_EQ(screen->getScaleX(), 0.85f);
    EXPECT_FLOAT_EQ(screen->background->getScaleX(), 1.3f);
    EXPECT_EQ(screen->overlay()->getPosition(), engine::Vec2(-150.f, 0.f));
}

TEST_F(SceneKitTest, TouchBackKeyAndTheTimelineComeOnAtTheirTimes) {
    EXPECT_FALSE(screen->isTouchEnabled());
    EXPECT_FALSE(screen->isKeypadEnabled());
    game->seconds(1.0);
    EXPECT_TRUE(screen->isTouchEnabled());
    EXPECT_FALSE(screen->isKeypadEnabled());
    game->seconds(0.5);
    EXPECT_TRUE(screen->isKeypadEnabled());
    EXPECT_FALSE(screen->hinted);
    game->seconds(0.5);
    EXPECT_TRUE(screen->hinted);
}

TEST_F(SceneKitTest, TheHitTableTakesTheFirstTargetThatHoldsInItsOrder) {
    game->seconds(1.0);
    const engine::Vec2 next = screen->convertToWorldSpace(screen->next->getPosition());
    game->tap(next);  // the next button, not pressable yet: nothing holds
    EXPECT_EQ(screen->lastHit, nullptr);
    // The corner the card and the next button share goes to the card, listed first.
    const engine::Rect shared = screen->card->getBoundingBox();
    const engine::Vec2 corner = screen->convertToWorldSpace({shared.getMinX() + 2.f, shared.getMinY() + 2.f});
    game->tap(corner);
    ASSERT_NE(screen->lastHit, nullptr);
    EXPECT_STREQ(screen->lastHit, "card");
    EXPECT_EQ(screen->card->getOpacity(), SampleStep::kPicked);
    game->tap(next);
    ASSERT_NE(screen->lastHit, nullptr);
    EXPECT_STREQ(screen->lastHit, "next");
    ASSERT_NE(screen->finale(), nullptr);
    EXPECT_EQ(screen->finale()->captureState(), 1);
    EXPECT_TRUE(game->hasFile("Image_Save.png"));
    // The flash comes and goes in 0.5 s, then hides (no transparent full-canvas draw stays).
    engine::Sprite* flash = screen->finale()->flashSprite();
    ASSERT_NE(flash, nullptr);
    game->seconds(0.25);
    EXPECT_TRUE(flash->isVisible());
    EXPECT_GT(flash->getOpacity(), 200);
    game->seconds(0.3);
    EXPECT_FALSE(flash->isVisible());
}

TEST_F(SceneKitTest, ANodeAtScaleZeroHoldsNoPoint) {
    screen->card->setScale(0.f);
    EXPECT_FALSE(SceneKit::inBox(screen->card, screen->card->getPosition()));
    EXPECT_FALSE(SceneKit::inBox(nullptr, {0.f, 0.f}));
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
