/*
 * Implements the start, timers, voices and back key that game screens share, plus small helpers
 * for window factors, scene wrapping and music. A derived screen calls initGameScreen first, which
 * leaves touch and back key off; armTouch and armBackKey turn them on later through one-shot
 * timers. Banner fitting is polled each frame and acts only when the global request flag is set.
 * Voices pass through one gate, voiceReady, which a timer opens again.
 */
#include "shell/SceneKit.h"

#include <cmath>

#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/director/Touch.h"
#include "engine/scene/Scene.h"
#include "shell/GoogleAnalytics.h"
#include "shell/Globals.h"
#include "shell/SceneSwitch.h"
#include "shell/demoClass.h"

namespace SceneKit {

// A 2048 x 1536 window gives 2 and 2; a 1280 x 768 one gives 1.25 and 1, so the two factors can
// differ.
DesignFactors designFactors() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    return {win.width / 1024.f, win.height / 768.f};
}

engine::Scene* sceneWith(engine::Node* layer) {
    engine::Scene* scene = engine::Scene::create();
    if (layer) scene->addChild(layer);
    return scene;
}

void musicOn() {
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->resumeBackgroundMusic();
    audio->setEffectsVolume(1.0f);
    audio->setBackgroundMusicVolume(1.0f);
}

// Effects volume is left as it is here, although musicOn sets it to full along with the music.
void musicOff() {
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->pauseBackgroundMusic();
    audio->setBackgroundMusicVolume(0.f);
}

// The names go to playEffect exactly as written, including the blank before the extension, so they
// have to match the sound files character for character.
const std::vector<std::string>& shortPraiseClips() {
    static const std::vector<std::string> clips = {"AMAZING .mp3", "AWESOME .mp3", "FANTASTIC .mp3", "LOVLY .mp3",
                                                   "TERRIFIC .mp3"};
    return clips;
}

const std::vector<std::string>& longPraiseClips() {
    static const std::vector<std::string> clips = {"AMAZING .mp3",    "AWESOME .mp3",      "BEAUTIFUL.mp3",
                                                   "COOL .mp3",       "FANTASTIC .mp3",    "LOVLY .mp3",
                                                   "TERRIFIC .mp3",   "SO PREETY .mp3",    "GREAT CHOICE .mp3",
                                                   "MARVELOUS .mp3"};
    return clips;
}

}  // namespace SceneKit

GameScreen::~GameScreen() = default;

// Layer::init runs before anything with an outside effect, so a failed start sends no hit and
// leaves which_level and the host's buttons untouched.
bool GameScreen::initGameScreen(const SceneKit::SceneStart& start) {
    if (!Layer::init()) return false;
    if (start.className) sendScreenHit(start.className);
    demoClass::QivPromotion_ShowHomeScreenPopup(false);
    if (start.sceneCode != SceneKit::SceneStart::kNoSceneCode) which_level = start.sceneCode;
    if (start.hideMoreButton) demoClass::QivPromotion_HideMoreButton();
    voiceReady = 1;
    setKeypadEnabled(false);
    setTouchEnabled(false);
    return true;
}

void GameScreen::narrowLayer(const SceneKit::Narrowing& narrowing, engine::Node* background, engine::Node* overlay) {
    setScaleX(narrowing.layerScaleX);
    if (background) background->setScaleX(narrowing.backgroundScaleX * SceneKit::designFactors().x);
    if (overlay) overlay->setPosition(-narrowing.overlayShiftX, 0.f);
}

// The scale is kept because the animated squeeze sets both axes; without this call it would drive
// the horizontal scale to the default of 1.
void GameScreen::startViewSqueezePoll(float scaleX) {
    squeezeScaleX_ = scaleX;
    schedule(schedule_selector(GameScreen::ScaleMyView));
}

void GameScreen::armBackKey(float delay) { scheduleOnce(schedule_selector(GameScreen::set_touch_key_pad), delay); }

void GameScreen::armTouch(float delay) { scheduleOnce(schedule_selector(GameScreen::starttouch), delay); }

void GameScreen::set_touch_key_pad(float) { setKeypadEnabled(true); }

void GameScreen::starttouch(float) { setTouchEnabled(true); }

void GameScreen::voiceCut(float) { voiceReady = 1; }

void GameScreen::leaveByBackKey() {
    check_main_level = 1;
    demoClass::QivPromotion_ShowMoreButton();
    engine::AudioEngine::getInstance()->stopAllEffects();
    SceneSwitch::popScene();
}

namespace {

// Takes the host's request, if one came: the flag is cleared in the same step that reads it,
// so a request arriving afterwards stays set for the next frame, and the value read after it
// is at least as new as the flag.
bool takeSqueezeRequest(float& verticalPercent) {
    // The acquire side pairs with the release store in demoClass::onScaleMyView, which runs on the
    // host's thread.
    if (!IsScaleWithAnimation.exchange(false, std::memory_order_acq_rel)) return false;
    verticalPercent = ScalePixels.load(std::memory_order_acquire);
    return true;
}

}  // namespace

void GameScreen::ScaleMyView(float) { squeezeOnRequest(true); }

void GameScreen::ScaleMyView_Init() { squeezeOnRequest(false); }

// A stored 90 anchors the top edge and gives a vertical scale of 0.9; -90 gives the same scale
// from the bottom edge. Zero counts as the top edge case. The immediate path changes only the
// vertical scale.
void GameScreen::squeezeOnRequest(bool animated) {
    float value = 0.f;
    if (!takeSqueezeRequest(value)) return;
    setAnchorPoint(value < 0.f ? engine::Vec2(0.5f, 0.f) : engine::Vec2(0.5f, 1.f));
    const float scaleY = std::fabs(value) / 100.f;
    if (animated) runAction(engine::ScaleTo::create(SceneKit::kSqueezeSeconds, squeezeScaleX_, scaleY));
    else setScaleY(scaleY);
    engine::log("My Scaleing Done %f", scaleY);
}

void GameScreen::setVoiceLists(SceneKit::VoiceList praise, SceneKit::VoiceList refusal) {
    praise_ = std::move(praise);
    refusal_ = std::move(refusal);
}

void GameScreen::correctAppreciationVocal() { playGated(praise_); }

void GameScreen::wrongAppreciationVocal() { playGated(refusal_); }

// Praise and refusal share the one gate, so a praise clip with a 3 second gate also silences a
// refusal in that time. A list with gateSeconds 0 neither checks the gate nor shuts it.
void GameScreen::playGated(const SceneKit::VoiceList& list) {
    const bool gated = list.gateSeconds > 0.f;
    if (gated) {
        if (voiceReady != 1) return;
        // The gate shuts before the draw, so a draw that plays nothing still holds it for the full
        // time.
        voiceReady = 0;
        scheduleOnce(schedule_selector(GameScreen::voiceCut), list.gateSeconds);
    }
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->stopEffect(voiceEffectId);
    const uint32_t modulo = list.modulo ? list.modulo : static_cast<uint32_t>(list.clips.size());
    // An empty list with no modulo of its own ends here, which also keeps the remainder below from
    // dividing by zero.
    if (modulo == 0) return;
    const uint32_t pick = engine::arc4random() % modulo;
    // With modulo 7 and five clips, draws 5 and 6 stay silent, and voiceEffectId keeps its earlier
    // value.
    if (pick < list.clips.size()) voiceEffectId = audio->playEffect(list.clips[pick]);
}

// An empty set leaves the last point in place and returns it again.
engine::Vec2 GameScreen::keepTouchPoint(const std::vector<engine::Touch*>& touches) {
    if (!touches.empty()) touchPoint = convertToNodeSpace(touches.front()->getLocation());
    return touchPoint;
}
