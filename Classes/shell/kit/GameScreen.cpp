/*
 * Sets up a game screen from a StartConfig and runs what screens share: the intro and reaction
 * voices, the squeeze asked for by the host, and the hand-over to the next step. beginScene comes
 * first, since it stores start_, which the later methods read. It leaves touch and the back key
 * off, and finishScene turns them on after their delays. finishStep finds the next row in the
 * chain, and handOverStep leaves this screen and enters that one, at once or by a timer.
 */
#include "shell/kit/GameScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "shell/kit/Design.h"
#include "shell/kit/HintAnimation.h"
#include "shell/kit/HitTable.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/PhotoFinale.h"
#include "shell/kit/SceneSwitch.h"
#include "shell/kit/SettingPannel.h"
#include "shell/kit/SoundAction.h"
#include "shell/kit/StepChain.h"
#include "shell/platform/Globals.h"
#include "shell/platform/GoogleAnalytics.h"
#include "shell/platform/demoClass.h"

GameScreen::GameScreen() = default;
GameScreen::~GameScreen() = default;

bool GameScreen::beginScene(const SceneKit::StartConfig& start) {
    if (!Layer::init()) return false;
    start_ = start;
    if (start.className && start.screenHit) sendScreenHit(start.className);
    if (start.homePopupOff) demoClass::QivPromotion_ShowHomeScreenPopup(false);
    if (start.sceneCode != SceneKit::kNoSceneCode) which_level = start.sceneCode;
    if (start.hideMoreButton) demoClass::QivPromotion_HideMoreButton();
    if (start.settingsOverlay) {
        overlay_ = SettingPannel::create();
        if (overlay_) addChild(overlay_, start.settingsZ);
    }
    // Written whether or not an overlay was made, so the global holds this screen's value and not
    // an earlier screen's.
    if (start.settingsGlobal) *start.settingsGlobal = overlay_;
    voiceReady = 1;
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
        // Made last, because attach takes the overlay and particles set up above.
        finale_ = std::make_unique<PhotoFinale>(*start.finale);
        finale_->attach(this, overlay_, particles_);
    }
    return true;
}

void GameScreen::finishScene(engine::Node* background) {
    const SceneKit::IntroVoice& intro = start_.intro;
    if (intro.clip) {
        // Kept in introVoice_ so that stopIntroVoice can still ask it for the sound's ID.
        introVoice_ = SoundAction::create(intro.clip, intro.seconds);
        engine::Action* sequence = engine::Sequence::create(engine::DelayTime::create(intro.delay), introVoice_.get(), nullptr);
        sequence->setTag(kIntroTag);
        runAction(sequence);
    }
    squeezeScaleX_ = 1.f;
    if (const auto& narrowing = start_.narrowing) {
        setScaleX(narrowing->layerScaleX);
        if (background) background->setScaleX(narrowing->backgroundScaleX * SceneKit::designFactors().x);
        if (overlay_) overlay_->setPosition(-narrowing->overlayShiftX, 0.f);
        // Kept for squeezeOnRequest, whose ScaleTo sets both axes and would otherwise undo the
        // narrowing.
        squeezeScaleX_ = narrowing->layerScaleX;
    }
    if (start_.squeezePoll) schedule(schedule_selector(GameScreen::ScaleMyView));
    // A negative delay leaves the key off. The same holds for touch below, which then stays off
    // until something else enables it.
    if (start_.backKeyDelay >= 0.f) scheduleOnce(schedule_selector(GameScreen::set_touch_key_pad), start_.backKeyDelay);
    if (start_.touchDelay == 0.f) setTouchEnabled(true);
    else if (start_.touchDelay > 0.f) scheduleOnce(schedule_selector(GameScreen::starttouch), start_.touchDelay);
}

void GameScreen::stopIntroVoice() {
    // The sequence goes first, so a clip still waiting out its delay never starts; an ID of 0 is
    // taken as no sound to stop.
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

void GameScreen::ScaleMyView(float) { squeezeOnRequest(true); }

void GameScreen::ScaleMyView_Init() { squeezeOnRequest(false); }

// Serves a request once, whichever of the two callers sees it first. With wholePercent the value
// is cut to whole percents from 1 to 101: 62.9 gives 0.62, 0.4 gives 0.01 and 150 gives 1.01;
// without it 62.9 gives 0.629. Under anchorBySign, -75 squeezes to 0.75 towards the bottom edge;
// otherwise the top edge stays put.
void GameScreen::squeezeOnRequest(bool animated) {
    float value = 0.f;
    if (!takeSqueezeRequest(value)) return;
    const SceneKit::Squeeze& rule = start_.squeeze;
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

// A gated list is refused until voiceCut reopens the gate, gateSeconds after the last accepted
// call. A modulo above the clip count leaves room for silence: with 3 clips and a modulo of 5,
// picks 3 and 4 play nothing, though the previous voice is stopped and the gate is shut all the
// same. A modulo of 0 means the clip count, and an empty list returns before the division.
void GameScreen::playGated(const SceneKit::VoiceList& list) {
    const bool gated = list.gateSeconds > 0.f;
    if (gated) {
        if (voiceReady != 1) return;
        voiceReady = 0;
        scheduleOnce(schedule_selector(GameScreen::voiceCut), list.gateSeconds);
    }
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->stopEffect(voiceEffectId);
    const uint32_t modulo = list.modulo ? list.modulo : static_cast<uint32_t>(list.clips.size());
    if (modulo == 0) return;
    const uint32_t pick = engine::arc4random() % modulo;
    if (pick < list.clips.size()) voiceEffectId = audio->playEffect(list.clips[pick]);
}

bool GameScreen::keepTouchPoint(const std::vector<engine::Touch*>& touches) {
    return SceneKit::keepTouch(*this, touches, touchPoint);
}

// Tests touchPoint, so keepTouchPoint has to store the new touch first.
bool GameScreen::watchSaveDesign() { return finale_ && finale_->watchSaveDesign(touchPoint); }

void GameScreen::touchOffFor(float seconds) {
    setTouchEnabled(false);
    // The timer turns touch on whatever else has switched it off in the meantime.
    scheduleOnce(schedule_selector(GameScreen::starttouch), seconds);
}

void GameScreen::finishStep() {
    if (!chain()) {
        if (!stepFinished_) engine::log("finishStep: %s belongs to no chain", start_.className ? start_.className : "?");
        stepFinished_ = true;
        return;
    }
    finishStep(*chain());
}

void GameScreen::finishStep(const SceneKit::StepChain& chain) {
    if (stepFinished_) return;
    // Set before the delay, so a second call while the hand-over waits cannot schedule another.
    stepFinished_ = true;
    const char* name = start_.className ? start_.className : "";
    nextStep_ = chain.after(name);
    // Only the address is kept, so the chain must outlive the delay.
    nextChain_ = &chain;
    if (!nextStep_) {
        engine::log("finishStep: %s is the last step of the %s chain", name, chain.workshop());
        return;
    }
    if (nextStep_->in.delay > 0.f) scheduleOnce(schedule_selector(GameScreen::handOverStep), nextStep_->in.delay);
    else handOverStep(0.f);
}

void GameScreen::handOverStep(float) {
    if (!nextStep_) return;
    const SceneKit::StepRow& next = *nextStep_;
    // Cleared before leaveStep, so a repeated call finds nothing to do; next stays valid because
    // it refers to the chain's row, not to this pointer.
    nextStep_ = nullptr;
    leaveStep();
    engine::Scene* scene = nextChain_->enter(next);
    if (next.in.kind == SceneKit::HandOver::Kind::Push) SceneSwitch::pushScene(scene);
    else SceneSwitch::replaceScene(scene);
}
