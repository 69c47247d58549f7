/*
 * Runs the overlay with the home, sound and share buttons, and the toggle that fans them out and
 * folds them away. The toggle is a menu item, while the three buttons are plain sprites hit
 * through a touch table. isHidden_, isOpen_ and isBusy_ decide what responds, and the global music
 * flag decides both the sound picture and what is heard. Sharing hides the panel, captures the
 * scene around it and passes the saved picture to the host.
 */
#include "shell/kit/SettingPannel.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/Image.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "engine/render/TextureCache.h"
#include "shell/kit/PhotoCapture.h"
#include "shell/kit/Voices.h"
#include "shell/kit/SceneSwitch.h"
#include "shell/platform/demoClass.h"

using namespace engine;

namespace {

// At rest only home lies within the 1024 wide design canvas; sound, share and the toggle menu wait
// far off to the right. Folding the fan does not return the buttons to these places but shrinks
// all three into home's.
const Vec2 kHomeRest(70.f, 720.f);
const Vec2 kSoundRest(3070.f, 720.f);
const Vec2 kShareRest(10070.f, 720.f);
const Vec2 kToggleMenuAt(3070.f, 720.f);
const Vec2 kHomeFanned(160.f, 720.f);
const Vec2 kSoundFanned(250.f, 720.f);
const Vec2 kShareFanned(340.f, 720.f);
constexpr float kFannedScale = 0.8f;
constexpr const char* kSoundOn = "setting_soundon.png";
constexpr const char* kSoundOff = "setting_soundof.png";

/// A full turn while moving and scaling, the fan's motion.
Spawn* turnTo(float moveSeconds, float scaleSeconds, const Vec2& to, float sx, float sy) {
    // The turn lasts as long as the move, so a button arrives upright. The scaling has its own
    // time and may outlast both.
    return Spawn::create(MoveTo::create(moveSeconds, to), RotateBy::create(moveSeconds, 360.f),
                         ScaleTo::create(scaleSeconds, sx, sy), nullptr);
}

void showPicture(Sprite* sprite, const char* file) {
    sprite->setTexture(TextureCache::getInstance()->addImage(file));
}

}  // namespace


bool SettingPannel::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    isOpen_ = isBusy_ = isHidden_ = false;

    toggleItem_ = MenuItemImage::create("setting_setting.png", "setting_setting.png", this,
                                        menu_selector(SettingPannel::Menu_Action));
    toggleItem_->setScale(0.8f, 0.8f);
    toggleItem_->setTag(kToggleTag);
    toggleMenu_ = Menu::create(toggleItem_, nullptr);
    toggleMenu_->setPosition(kToggleMenuAt);
    addChild(toggleMenu_, kToggleZ);

    homeButton_ = Sprite::create("setting_menu.png");
    homeButton_->setPosition(kHomeRest);
    addChild(homeButton_, kControlZ);

    soundButton_ = Sprite::create(music == 1 ? kSoundOn : kSoundOff);
    soundButton_->setPosition(kSoundRest);
    // Starts at scale 0, which also makes inBox refuse it until the fan has begun to grow it.
    soundButton_->setScale(0.f);
    addChild(soundButton_, kControlZ);

    shareButton_ = Sprite::create("setting_share.png");
    shareButton_->setPosition(kShareRest);
    shareButton_->setScale(0.f);
    addChild(shareButton_, kControlZ);

    // Applied for each new panel, so a player's muted setting also holds in the scene that has
    // just opened.
    applyMusicSetting();
    buildTouchTable();
    return true;
}

void SettingPannel::applyMusicSetting() {
    if (music == 1) {
        SceneKit::musicOn();
    } else {
        // Goes further than musicOff by stopping effects too, since a scene that opens muted
        // should start silent.
        AudioEngine* audio = AudioEngine::getInstance();
        audio->pauseBackgroundMusic();
        audio->stopAllEffects();
        audio->setBackgroundMusicVolume(0.f);
    }
}

// --- hiding and fanning

void SettingPannel::setControlsVisible(bool visible) {
    toggleItem_->setVisible(visible);
    homeButton_->setVisible(visible);
    shareButton_->setVisible(visible);
    soundButton_->setVisible(visible);
    // Menu_Action and the touch table read this flag, so hiding the controls also stops them from
    // acting.
    isHidden_ = !visible;
}

void SettingPannel::tabtool() { setControlsVisible(false); }
void SettingPannel::viewPannel() { setControlsVisible(true); }

void SettingPannel::fanOut(float scaleX) {
    // The times are staggered by 0.05 seconds, so home settles first and share last.
    homeButton_->runAction(turnTo(0.7f, 0.7f, kHomeFanned, scaleX, kFannedScale));
    soundButton_->runAction(turnTo(0.75f, 0.75f, kSoundFanned, scaleX, kFannedScale));
    shareButton_->runAction(turnTo(0.8f, 0.8f, kShareFanned, scaleX, kFannedScale));
}

void SettingPannel::startHomePulse() {
    // Started after the fan's scaling, so it is the one that sets home's scale from the start.
    homeButton_->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.3f, 0.6f), ScaleTo::create(0.3f, 0.8f), nullptr)));
}

// Opens the fan without a tap. If it is already open, the buttons stay put and only the home pulse
// is added.
void SettingPannel::AfterComletePhase() {
    if (!isOpen_) {
        fanOut(kFannedScale);
        isOpen_ = true;
    }
    startHomePulse();
}

void SettingPannel::Menu_Action(Ref* sender) {
    auto* item = dynamic_cast<MenuItem*>(sender);
    if (!item || item->getTag() != kToggleTag || isHidden_ || isBusy_) return;
    // The home pulse repeats forever and would fight the fan's scaling, above all the shrink to 0
    // on closing, so it ends before the fan moves.
    homeButton_->stopAllActions();
    AudioEngine::getInstance()->playEffect(kClickSound);
    OpenSettingPannel();
    isBusy_ = true;
    // Taps are ignored for 1.0 second, longer than the slowest fan motion of 0.9 seconds, so one
    // fan finishes before the next can start.
    scheduleOnce(schedule_selector(SettingPannel::WaitForMultiTouch), 1.0f);
}

void SettingPannel::OpenSettingPannel() {
    if (!isOpen_) {
        // Uses the global horizontal scale, where AfterComletePhase uses the fixed 0.8.
        fanOut(settingscalX);
        isOpen_ = true;
        return;
    }
    isOpen_ = false;
    homeButton_->runAction(turnTo(0.7f, 0.7f, kHomeRest, 0.f, 0.f));
    soundButton_->runAction(turnTo(0.75f, 0.9f, kHomeRest, 0.f, 0.f));
    shareButton_->runAction(turnTo(0.8f, 0.8f, kHomeRest, 0.f, 0.f));
}

void SettingPannel::WaitForMultiTouch(float) { isBusy_ = false; }

// --- touches

void SettingPannel::onTouchesMoved(const std::vector<Touch*>& touches) { SceneKit::keepTouch(*this, touches, touchPoint_); }
void SettingPannel::onTouchesEnded(const std::vector<Touch*>& touches) { SceneKit::keepTouch(*this, touches, touchPoint_); }

void SettingPannel::buildTouchTable() {
    // A hidden control does not act: during a drag or a countdown a tap where home stands would
    // throw the workshop's progress away. Each control is tested in turn (all may act).
    using SceneKit::inBox;
    // Home does not ask for isOpen_ because it can be tapped at its resting place before the first
    // fan; once folded away it is refused by its scale of 0.
    touchTable_ = {
        {"home", [this](const Vec2& p) { return !isHidden_ && inBox(homeButton_, p); }, [this] { goHome(); }, true},
        {"sound", [this](const Vec2& p) { return !isHidden_ && isOpen_ && inBox(soundButton_, p); },
         [this] { toggleSound(); }, true},
        {"share",
         [this](const Vec2& p) {
             // The opacity doubles as a lock: share sets it to kShareBusy, and taps miss until the
             // timer restores kShareReady.
             return !isHidden_ && isOpen_ && inBox(shareButton_, p) && shareButton_->getOpacity() == kShareReady;
         },
         [this] { share(); }, true},
    };
}

void SettingPannel::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (SceneKit::keepTouch(*this, touches, touchPoint_)) touchTable_.dispatch(touchPoint_);
}

// Ends at settingscalX by 0.9 whatever scale the control had before, after 0.7 seconds in all.
void SettingPannel::pressPulse(Sprite* control) {
    control->runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(0.2f, 0.8f)),
                                        EaseBounceOut::create(ScaleTo::create(0.5f, settingscalX, 0.9f)),
                                        nullptr));
}

void SettingPannel::goHome() {
    demoClass::QivPromotion_ShowMoreButton();
    // Effects are silenced before the click is played; the other way round would cut the click
    // off.
    AudioEngine::getInstance()->stopAllEffects();
    setTouchEnabled(false);  // home works once
    AudioEngine::getInstance()->playEffect(kClickSound);
    pressPulse(homeButton_);
    // The half second leaves time for the click and the start of the pulse to be noticed before
    // the scene goes.
    scheduleOnce(schedule_selector(SettingPannel::back_scene_replace_level), 0.5f);
    // The gift scene leaves at once; its clean-up drops the delayed pop above with the overlay.
    if (which_level == kGiftSceneCode) SceneSwitch::popScene();
}

void SettingPannel::back_scene_replace_level(float) {
    fullads = false;
    // Drops the panel's remaining timers before the scene below comes back.
    unscheduleAllSelectors();
    SceneSwitch::popScene();
}

// The picture shows the state just entered. The click is heard only when switching on, and music
// changes last, so the branch taken always depends on the old state.
void SettingPannel::toggleSound() {
    pressPulse(soundButton_);
    if (music == 1) {
        // Effects already playing go on; only the music stops.
        showPicture(soundButton_, kSoundOff);
        SceneKit::musicOff();
        music = 0;
    } else {
        AudioEngine::getInstance()->playEffect(kClickSound);
        showPicture(soundButton_, kSoundOn);
        SceneKit::musicOn();
        music = 1;
    }
}

void SettingPannel::set_opacity_main(float) { shareButton_->setOpacity(kShareReady); }

void SettingPannel::share() {
    shareButton_->setOpacity(kShareBusy);
    // Clearing an earlier timer first makes the 2.5 seconds count from this tap.
    unschedule(schedule_selector(SettingPannel::set_opacity_main));
    scheduleOnce(schedule_selector(SettingPannel::set_opacity_main), 2.5f);
    AudioEngine::getInstance()->playEffect(kClickSound);
    pressPulse(shareButton_);

    Node* sceneLayer = getParent();
    // The before and after steps bracket the capture, so a scene can change what is in the picture
    // and then put it back. The panel hides itself for the same stretch to stay out of the shot.
    if (shareSteps_.before) shareSteps_.before();
    engine::log("innsetting_main");
    setVisible(false);
    // The scene layer, then the scene that holds it (so the layer is drawn twice, as it always was).
    RefPtr<Image> picture = PhotoCapture::take({sceneLayer, sceneLayer ? sceneLayer->getParent() : nullptr});
    setVisible(true);
    engine::log("innsetting_main_complated");
    // Runs before the save is tried, so the scene is restored even when writing the picture fails.
    if (shareSteps_.after) shareSteps_.after();

    // A picture that could not be written is not handed to the host: it would share a stale file.
    if (!PhotoCapture::save(picture.get(), PhotoCapture::kPhotoFile)) return;
    engine::log("Image Captured Successfully");
    demoClass::Open_Share_Sheet();
}
