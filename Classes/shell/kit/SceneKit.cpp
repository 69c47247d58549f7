/*
 * Runs the common life of a game screen, with the touch, sound and layout helpers it leans on. A
 * screen calls beginScene first, which stores its configuration and builds the overlay, particle,
 * hint and finale parts with input off, then adds its content and calls finishScene, which starts
 * the intro voice, the narrowing and the timers that turn input on. After that, touches pass
 * through touchPoint into hit tables, voices go through one gate, and squeeze requests from the
 * host are picked up from shared atomics.
 */
#include "shell/kit/SceneKit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/GoogleAnalytics.h"
#include "shell/platform/Globals.h"
#include "shell/kit/SceneSwitch.h"
#include "shell/kit/HintAnimation.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/PhotoFinale.h"
#include "shell/kit/SettingPannel.h"
#include "shell/kit/SoundAction.h"
#include "shell/platform/demoClass.h"

namespace SceneKit {

// Each axis has its own factor against the 1024 by 768 design canvas, so a 1280 by 768 window
// gives 1.25 and 1.0 and stretches pictures sideways.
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

// Effects keep their volume here, while musicOn sets both volumes back to full.
void musicOff() {
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->pauseBackgroundMusic();
    audio->setBackgroundMusicVolume(0.f);
}

// Only the first touch counts. On false, point keeps its former value, so callers must test the
// answer before using it.
bool keepTouch(const engine::Node& node, const std::vector<engine::Touch*>& touches, engine::Vec2& point) {
    if (touches.empty() || !touches.front()) return false;
    point = node.convertToNodeSpace(touches.front()->getLocation());
    return true;
}

bool inBox(const engine::Node* node, const engine::Vec2& point) {
    // A node shrunk to 0 on either axis cannot be hit, so controls folded away by scaling need no
    // separate flag.
    if (!node || node->getScaleX() == 0.f || node->getScaleY() == 0.f) return false;
    return node->getBoundingBox().containsPoint(point);
}

// Tries targets in table order, so an earlier one wins where two overlap unless its passOn is set.
// The answer is the last target hit: if A passes on and B also holds the point, both act and the
// name is B's. It is null when nothing was hit.
const char* HitTable::dispatch(const engine::Vec2& point) const {
    const char* acted = nullptr;
    for (const HitTarget& target : targets_) {
        if (!target.holds || !target.holds(point)) continue;
        acted = target.name;
        // The action runs while the loop is still walking targets_, so it must not rebuild this
        // table.
        if (target.act) target.act();
        if (!target.passOn) break;
    }
    return acted;
}

engine::Sprite* placeSprite(engine::Node* parent, const SpriteRow& row) {
    const DesignFactors f = designFactors();
    engine::Sprite* sprite = engine::Sprite::create(row.file);
    sprite->setAnchorPoint(row.anchor);
    sprite->setPosition(row.position.x * f.x, row.position.y * f.y);
    sprite->setScaleX(row.scale.x * f.x);
    sprite->setScaleY(row.scale.y * f.y);
    sprite->setOpacity(row.opacity);
    sprite->setRotation(row.rotation);
    if (parent) parent->addChild(sprite, row.z);
    return sprite;
}

std::string numbered(const char* pattern, int n) {
    char name[256];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

std::string numbered(const char* pattern, int a, int b) {
    char name[256];
    std::snprintf(name, sizeof name, pattern, a, b);
    return name;
}

void retexture(engine::Sprite* sprite, const std::string& file) {
    if (sprite) sprite->setTexture(engine::TextureCache::getInstance()->addImage(file));
}

void armTimeline(engine::Node* target, std::span<const TimedCall> rows) {
    for (const TimedCall& row : rows) target->scheduleOnce(row.call, row.at);
}

}  // namespace SceneKit

GameScreen::GameScreen() = default;
GameScreen::~GameScreen() = default;

// Must succeed before the screen adds anything; on false the screen has to fail its own init. The
// configuration is copied into start_ because finishScene, the voices and the squeeze read it
// later.
bool GameScreen::beginScene(const SceneKit::StartConfig& start) {
    if (!Layer::init()) return false;
    start_ = start;
    if (start.className) sendScreenHit(start.className);
    if (start.homePopupOff) demoClass::QivPromotion_ShowHomeScreenPopup(false);
    // kNoSceneCode leaves which_level at the value the previous screen gave it.
    if (start.sceneCode != SceneKit::kNoSceneCode) which_level = start.sceneCode;
    if (start.hideMoreButton) demoClass::QivPromotion_HideMoreButton();
    if (start.settingsOverlay) {
        overlay_ = SettingPannel::create();
        if (overlay_) addChild(overlay_, start.settingsZ);
    }
    // Written even when no overlay was made, so the global follows overlay_ instead of keeping an
    // earlier screen's pointer.
    if (start.settingsGlobal) *start.settingsGlobal = overlay_;
    voiceReady = 1;
    // Input stays off while the screen is being built; finishScene decides when each kind comes
    // back.
    setKeypadEnabled(false);
    setTouchEnabled(false);
    if (start.particleLayer) {
        particles_ = ParticleSetup::create();
        if (particles_) addChild(particles_, start.particleZ);
    }
    if (start.particleGlobal) *start.particleGlobal = particles_;
    if (start.hintLayer) {
        hints_ = HintAnimation::create();
        if (hints_) addChild(hints_, start.hintZ);
    }
    if (start.finale) {
        finale_ = std::make_unique<PhotoFinale>(*start.finale);
        // The finale is handed the overlay and the particles, so both have to be created before
        // this.
        finale_->attach(this, overlay_, particles_);
    }
    return true;
}

void GameScreen::finishScene(engine::Node* background) {
    const SceneKit::IntroVoice& intro = start_.intro;
    if (intro.clip) {
        // Held in a member as well as in the sequence, so that stopIntroVoice can ask it for its
        // sound id.
        introVoice_ = SoundAction::create(intro.clip, intro.seconds);
        engine::Action* sequence = engine::Sequence::create(engine::DelayTime::create(intro.delay), introVoice_.get(), nullptr);
        sequence->setTag(kIntroTag);
        runAction(sequence);
    }
    squeezeScaleX_ = 1.f;
    if (const auto& narrowing = start_.narrowing) {
        setScaleX(narrowing->layerScaleX);
        // The background gets its design factor again because this replaces the horizontal scale
        // placeSprite gave it: 1.3 in a window 2048 wide becomes 2.6.
        if (background) background->setScaleX(narrowing->backgroundScaleX * SceneKit::designFactors().x);
        if (overlay_) overlay_->setPosition(-narrowing->overlayShiftX, 0.f);
        // Kept as the horizontal target of later animated squeezes, which would otherwise widen a
        // narrowed layer back to 1.
        squeezeScaleX_ = narrowing->layerScaleX;
    }
    if (start_.squeezePoll) schedule(schedule_selector(GameScreen::ScaleMyView));
    if (start_.backKeyDelay >= 0.f) scheduleOnce(schedule_selector(GameScreen::set_touch_key_pad), start_.backKeyDelay);
    // Zero turns touch on at once, a positive delay uses a timer, and a negative one leaves touch
    // off for the screen to enable itself.
    if (start_.touchDelay == 0.f) setTouchEnabled(true);
    else if (start_.touchDelay > 0.f) scheduleOnce(schedule_selector(GameScreen::starttouch), start_.touchDelay);
}

// Covers both stages of the intro: removing the action cancels a voice still waiting out its
// delay, and stopping the effect ends one that has started. An id of 0 is taken as nothing to
// stop.
void GameScreen::stopIntroVoice() {
    stopActionByTag(kIntroTag);
    if (introVoice_ && introVoice_->getID() != 0) engine::AudioEngine::getInstance()->stopEffect(introVoice_->getID());
}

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
    if (!IsScaleWithAnimation.exchange(false, std::memory_order_acq_rel)) return false;
    verticalPercent = ScalePixels.load(std::memory_order_acquire);
    return true;
}

}  // namespace

// The polled form eases to the new height, while ScaleMyView_Init jumps to it. Both take from the
// same request flag, so whichever runs first uses the request up.
void GameScreen::ScaleMyView(float) { squeezeOnRequest(true); }

void GameScreen::ScaleMyView_Init() { squeezeOnRequest(false); }

void GameScreen::squeezeOnRequest(bool animated) {
    float value = 0.f;
    if (!takeSqueezeRequest(value)) return;
    const SceneKit::Squeeze& rule = start_.squeeze;
    // With anchorBySign a negative value squeezes towards the bottom edge and others towards the
    // top; the sign affects only the anchor, as the height uses the absolute value. With
    // wholePercent too, -85.7 is cut to -85 and gives a scale of 0.85 anchored at the bottom.
    const bool bottom = rule.anchorBySign && value < 0.f;
    setAnchorPoint(bottom ? engine::Vec2(0.5f, 0.f) : engine::Vec2(0.5f, 1.f));
    // A whole-number squeeze keeps at least 1 percent: a value below 1 would fold the scene away.
    const float scaleY = rule.wholePercent ? std::clamp(std::fabs(std::trunc(value)), 1.f, 101.f) / 100.f
                                           : std::fabs(value) / 100.f;
    if (animated) runAction(engine::ScaleTo::create(SceneKit::kSqueezeSeconds, squeezeScaleX_, scaleY));
    else setScaleY(scaleY);
    if (rule.logLine) engine::log("My Scaleing Done %f", scaleY);
}

void GameScreen::correctAppreciationVocal() { playGated(start_.praise); }

void GameScreen::wrongAppreciationVocal() { playGated(start_.refusal); }

// Plays one random clip, cutting off the voice before it. When the list has a gate, calls made
// before voiceCut reopens it are dropped, and the current voice plays on.
void GameScreen::playGated(const SceneKit::VoiceList& list) {
    const bool gated = list.gateSeconds > 0.f;
    if (gated) {
        if (voiceReady != 1) return;
        voiceReady = 0;
        scheduleOnce(schedule_selector(GameScreen::voiceCut), list.gateSeconds);
    }
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->stopEffect(voiceEffectId);
    // A modulo larger than the list makes some calls silent: with 3 clips and a modulo of 4, a
    // pick of 3 matches no clip. Zero means the list's own size, and the next check keeps an empty
    // list from dividing by zero.
    const uint32_t modulo = list.modulo ? list.modulo : static_cast<uint32_t>(list.clips.size());
    if (modulo == 0) return;
    const uint32_t pick = engine::arc4random() % modulo;
    if (pick < list.clips.size()) voiceEffectId = audio->playEffect(list.clips[pick]);
}

bool GameScreen::keepTouchPoint(const std::vector<engine::Touch*>& touches) {
    return SceneKit::keepTouch(*this, touches, touchPoint);
}

// Works on the point stored by the last successful keepTouchPoint, so that has to run first;
// without a finale the answer is false.
bool GameScreen::watchSaveDesign() { return finale_ && finale_->watchSaveDesign(touchPoint); }
