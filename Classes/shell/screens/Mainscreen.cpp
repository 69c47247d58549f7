/*
 * Runs the title layer: init picks the language, resets the outfit, builds the sprites and starts
 * the timers; after that timers, actions and touches drive everything. A touch goes through
 * keepTouch into touchTable_, whose rows call the tap handlers, and these mostly schedule a timed
 * routine that does the slower part. The sprites must exist before startTimers, which animates the
 * title and sound pictures and may stop the notes. The music flag, LanguageID, isopen_multi_lang
 * and multi are not members here, so their values outlive one title layer.
 */
#include "shell/screens/Mainscreen.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/KeyValueStore.h"
#include "shell/platform/Globals.h"
#include "shell/screens/LanguageSelection.h"
#include "shell/kit/PhotoCapture.h"
#include "shell/kit/SceneKit.h"
#include "shell/screens/Routes.h"
#include "shell/kit/SceneSwitch.h"
#include "shell/kit/TransitionRoundFade.h"
#include "shell/platform/demoClass.h"

using namespace engine;

namespace {

/// The title always shows its English picture and tells the host 10, whatever the language.
constexpr int kTitleLanguageNumber = 10;
// Puts the popup level with the notes and above the title picture at 10 and the girls at 8.
constexpr int kPopupZ = 100;
constexpr int kGirlZ = 8;
constexpr int kNotesZ = 100;
// Both the end of the play button's entrance and the upper end of its later bobbing, so the one
// flows into the other.
const Vec2 kPlayRest(483.f, 191.f);
const Vec2 kNotesArrive(260.f, 160.f);

// The device languages the game speaks, by their two-letter code.
struct LanguagePick {
    std::string_view code;
    int language;
};
// English has no row because it is the result when no row matches.
constexpr LanguagePick kLanguagePicks[] = {
    {"zh", kLanguageChinese}, {"fr", kLanguageFrench},  {"de", kLanguageGerman},   {"es", kLanguageSpanish},
    {"ru", kLanguageRussian}, {"ko", kLanguageKorean},  {"ja", kLanguageJapanese}, {"nl", kLanguageDutch},
    {"ar", kLanguageArabic},  {"hi", kLanguageHindi},
};

// What differs between the girls; buildGirls shares everything else.
struct GirlSetup {
    const char* skeleton;
    const char* atlas;
    const char* firstClip;
    Vec2 start;
    // Seconds before her entrance, which then takes 1.5 s more: girl 2 waits 1.5 s and is done at
    // 3.0 s.
    float riseDelay;
};
constexpr GirlSetup kGirlSetups[Mainscreen::kGirls] = {
    {"main_screen_Girl_1.json", "main_screen_Girl_1.atlas", "Look_Front", {347.f, 393.f}, 0.5f},
    {"main_screen_Girl_2.json", "main_screen_Girl_2.atlas", "Bye", {498.f, 321.f}, 1.5f},
    {"main_screen_Girl_3.json", "main_screen_Girl_3.atlas", "Idel_Eb", {655.f, 362.f}, 1.0f},
};
// Added to the start height, so girl 1 goes from y 393 to 493.
constexpr float kGirlRise = 100.f;

// Clips played one after another, with the seconds until the next draw. The hold is a fixed
// figure, not measured from the clips, so change it along with them.
struct ExpressionRow {
    std::vector<const char*> clips;
    float hold;
};
// Each girl's rows, indexed by her draw (girl 1 and 3: random % 5, girl 2: random & 3).
const std::vector<ExpressionRow>& expressionRows(int girl) {
    // Built once, on the first call. The row counts of 5, 4 and 5 must match the ranges of the
    // random draws, because the lookup does no range check.
    static const std::vector<ExpressionRow> rows[Mainscreen::kGirls] = {
        {{{"Clap_Eb"}, 1.f},
         {{"Look_Front"}, 1.f},
         {{"Look_Front_Eb"}, 1.f},
         {{"Look_R_Eb", "Look_Front", "Look_Front_Eb"}, 3.f},
         {{"Look_L_Eb", "Look_Front", "Look_Front_Eb"}, 3.f}},
        {{{"Bye", "Idel", "Idel_Eb"}, 3.f},
         {{"Bye_Eb", "Idel", "Idel_Eb"}, 3.f},
         {{"Idel"}, 1.f},
         {{"Idel_Eb"}, 1.f}},
        {{{"Idel"}, 1.f},
         {{"Idel_Eb"}, 1.f},
         {{"Look_Down_eb", "Idel", "Idel_Eb"}, 3.f},
         {{"Look_L_Eb", "Idel", "Idel_Eb"}, 3.f},
         {{"Look_R_Eb"}, 1.f}},
    };
    return rows[girl];
}

// The order matters: buildControls gives the emitter at index 2 a different horizontal scale.
constexpr const char* kNoteFiles[Mainscreen::kNoteEmitters] = {"note_lightBlue.plist", "note_green.plist",
                                                               "note_pink.plist"};

// The sprite comes back without a parent; the caller has to add it to the scene.
Sprite* placedSprite(const char* file, const Vec2& at, float scaleX, float scaleY) {
    Sprite* sprite = Sprite::create(file);
    sprite->setPosition(at);
    sprite->setScale(scaleX, scaleY);
    return sprite;
}

}  // namespace

// Turns each two-letter code into its table index and compares that, so the picks don't depend on
// the order of the device's language table.
int Mainscreen::languageForDeviceIndex(int index) {
    for (const LanguagePick& pick : kLanguagePicks)
        if (languageCodeIndex(pick.code) == index) return pick.language;
    return kLanguageEnglish;
}



bool Mainscreen::init() {
    if (!Layer::init()) return false;
    pickLanguage();
    demoClass::My_LanguageCodeIs(kTitleLanguageNumber);
    demoClass::QivPromotion_ShowMoreButton();
    // Keys and touches stay off during the entrance; set_key_pad and set_touch_true turn them on
    // at 3.0 s and 3.5 s.
    setKeypadEnabled(false);
    setTouchEnabled(false);
    resetOutfit();
    buildScene();
    startTimers();
    return true;
}

void Mainscreen::pickLanguage() {
    LanguageID = kLanguageEnglish;
    KeyValueStore* store = KeyValueStore::getInstance();
    // A language the player chose earlier wins over the device's language.
    if (store->getBoolForKey(LanguageSelection::kIsLocalKey)) {
        LanguageID = store->getIntegerForKey(LanguageSelection::kLanguageKey);
        engine::log("LanguageID IsLocalAppLanguage true %d", kTitleLanguageNumber);
        return;
    }
    LanguageID = languageForDeviceIndex(deviceLanguageIndex());
    engine::log("LanguageID IsLocalAppLanguage false %d", LanguageID);
}

void Mainscreen::resetOutfit() { resetSharedState(StateGroup::Outfit); }

// --- the scene

void Mainscreen::buildScene() {
    // The title's pictures decode together on the pool instead of one after another as the
    // sprites ask for them (the girls' atlas pages are read by their skeletons).
    static const std::vector<std::string> kPictures = {
        "main_screen_bg.png", "title_10.png", "main_play.png", "main_radio.png", "main_multi.png",
        "setting_share.png", "L_Hand.png",   "R_Hand.png",    "Body.png",       "main_screen_Girl_1.png",
        "main_screen_Girl_2.png", "main_screen_Girl_3.png"};
    TextureCache::getInstance()->preloadImages(kPictures);
    const Size win = Director::getInstance()->getWinSize();
    background_ = placedSprite("main_screen_bg.png", Vec2(win.width / 2.f, win.height / 2.f), 1.f, 1.f);
    addChild(background_, 0);

    char title[32];
    // Gives "title_10.png", a name that also stands as a literal in the preload list; change both
    // together.
    std::snprintf(title, sizeof title, "title_%d.png", kTitleLanguageNumber);
    titlePicture_ = placedSprite(title, Vec2(473.f, 1500.f), 1.f, 1.f);
    addChild(titlePicture_, 10);
    // The picture drops in from above, hops right to x 700 and back: 0.5 + 0.3 + 0.3 = 1.1 s.
    titlePicture_->runAction(EaseRateAction::create(
        Sequence::create(MoveTo::create(0.5f, Vec2(473.f, 444.f)),
                         JumpTo::create(0.3f, Vec2(700.f, 444.f), 100.f, 1),
                         JumpTo::create(0.3f, Vec2(473.f, 444.f), 100.f, 1), nullptr),
        50.f));

    buildGirls();
    buildControls();
    buildTouchTable();
}

void Mainscreen::buildGirls() {
    for (int i = 0; i < kGirls; ++i) {
        const GirlSetup& setup = kGirlSetups[i];
        SkeletonAnimation* girl = SkeletonAnimation::createWithFile(setup.skeleton, setup.atlas, 1.0f);
        // Loops on track 0, the same track to which queueExpression later appends its clips.
        girl->setAnimation(0, setup.firstClip, true);
        girl->setTimeScale(1.0f);
        girl->setDebugBones(false);
        girl->setPosition(setup.start);
        // Keeps her invisible until the ScaleTo at the end of the sequence.
        girl->setScale(0.f);
        addChild(girl, kGirlZ);
        // The steps run in turn, so the move happens at scale 0 and she appears only as she grows:
        // girl 1 from 0.5 + 1.0 = 1.5 s, at full size by 2.0 s.
        girl->runAction(Sequence::create(DelayTime::create(setup.riseDelay),
                                         MoveTo::create(1.0f, setup.start + Vec2(0.f, kGirlRise)),
                                         ScaleTo::create(0.5f, 0.8f, 1.0f), nullptr));
        girls_[i] = girl;
    }
    // The hands and body are children of the third girl, so their positions are relative to her
    // and they move and scale with her.
    SkeletonAnimation* girl3 = girls_[2];
    girl3LeftHand_ = placedSprite("L_Hand.png", Vec2(-46.f, 84.f), 1.f, 1.f);
    girl3->addChild(girl3LeftHand_, 0);
    girl3RightHand_ = placedSprite("R_Hand.png", Vec2(87.f, 66.f), 1.f, 1.f);
    girl3->addChild(girl3RightHand_, 0);
    girl3Body_ = placedSprite("Body.png", Vec2(-18.f, 84.f), 1.f, 1.f);
    // The negative z puts the body behind the skeleton, while the hands at 0 lie in front.
    girl3->addChild(girl3Body_, -1);
}

void Mainscreen::buildControls() {
    playButton_ = placedSprite("main_play.png", Vec2(483.f, -191.f), scalX, 1.f);
    addChild(playButton_, 0);
    // Rests at 2.5 + 0.5 = 3.0 s, before touch comes on at 3.5 s. The bobbing starts from the
    // callback, after the entrance, so that two moves never compete for the position.
    playButton_->runAction(Sequence::create(DelayTime::create(2.5f), EaseSineInOut::create(MoveTo::create(0.5f, kPlayRest)),
                                            CallFunc::create(this, callfunc_selector(Mainscreen::play_button_action)),
                                            nullptr));

    // Outside the canvas: no touch reaches it in play.
    languageButton_ = placedSprite("main_multi.png", Vec2(-72400.f, 692.f), scalX, 1.f);
    addChild(languageButton_, 0);

    shareButton_ = placedSprite("setting_share.png", Vec2(74.f, 692.f), scalX, 1.f);
    addChild(shareButton_, 0);

    soundButton_ = placedSprite("main_radio.png", Vec2(-350.f, 157.f), scalX, 1.f);
    addChild(soundButton_, 0);
    // Waits off the left edge and slides in from 4.5 s to 5.0 s.
    soundButton_->runAction(SceneKit::delayed(4.5f, EaseElasticOut::create(MoveTo::create(0.5f, Vec2(256.f, 157.f)))));

    for (int i = 0; i < kNoteEmitters; ++i) {
        ParticleSystem* notes = ParticleSystem::create(kNoteFiles[i]);
        notes->setScale(i == 2 ? scalX : 1.f, 1.f);
        notes->setPosition(Vec2(-350.f, 160.f));
        addChild(notes, kNotesZ);
        // Place jumps without a glide, so the notes are in position at 4.5 s while the button is
        // still sliding in.
        notes->runAction(SceneKit::delayed(4.5f, Place::create(kNotesArrive)));
        notes_[i] = notes;
    }
}

// Starts two endless loops: the title rocks every 2.0 + 0.6 = 2.6 s, the sound button throbs every
// 2.8 + 0.4 = 3.2 s. The title loop only rotates, so it can run alongside the drop and the scaling
// of a tap.
void Mainscreen::idel_effect() {
    titlePicture_->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(2.0f), RotateTo::create(0.2f, 10.f), RotateTo::create(0.2f, -10.f),
                         RotateTo::create(0.2f, 0.f), nullptr)));
    // The last step returns to scalX by 1.0, the scale the button was created with; ending at 1.0
    // would change its width for good.
    soundButton_->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(2.8f), ScaleTo::create(0.1f, 1.1f), ScaleTo::create(0.1f, 1.0f),
                         ScaleTo::create(0.1f, 1.1f), ScaleTo::create(0.1f, scalX, 1.0f), nullptr)));
}

// Bobs between y 191 and y 170, four seconds a cycle.
void Mainscreen::play_button_action() {
    playButton_->runAction(RepeatForever::create(Sequence::create(
        MoveTo::create(2.f, Vec2(483.f, 170.f)), MoveTo::create(2.f, kPlayRest), nullptr)));
}

void Mainscreen::startTimers() {
    scheduleOnce(schedule_selector(Mainscreen::title_sound), 2.0f);
    // Without an interval these run every frame; the busy flags keep them from queuing clips each
    // time.
    schedule(schedule_selector(Mainscreen::Random_Expression_girl1));
    schedule(schedule_selector(Mainscreen::Random_Expression_girl2));
    schedule(schedule_selector(Mainscreen::Random_Expression_girl3));
    idel_effect();
    scheduleOnce(schedule_selector(Mainscreen::set_touch_true), 3.5f);
    // The music flag may be 0 from an earlier visit, and the notes have to agree with it.
    if (music == 0) setNotesRunning(false);
    // From here on a tap on the title can replay the jingle.
    scheduleOnce(schedule_selector(Mainscreen::title_vocal), 4.5f);
    scheduleOnce(schedule_selector(Mainscreen::popup_delay), 1.2f);
    scheduleOnce(schedule_selector(Mainscreen::set_key_pad), 3.0f);
}

void Mainscreen::setNotesRunning(bool on) {
    for (ParticleSystem* notes : notes_) {
        if (on) notes->resetSystem();
        else notes->stopSystem();
    }
}

// --- random expressions

void Mainscreen::queueExpression(int girl, uint32_t draw, SelSchedule finish) {
    // The draw must be below the girl's row count; the callers ensure this with their modulo or
    // mask.
    const ExpressionRow& row = expressionRows(girl)[draw];
    // Appends to what is already playing instead of cutting it off, so the clips follow each other
    // on track 0.
    for (const char* clip : row.clips) girls_[girl]->addAnimation(0, clip, false, 0.f);
    // Stops the per-frame poll from drawing again until the finish routine clears the flag. That
    // routine must belong to the same girl, or she would stay busy.
    girlBusy_[girl] = true;
    scheduleOnce(finish, row.hold);
}

// Polled every frame, but draws only when she is free. The remainder is 0 to 4; a draw of 3, for
// example, queues three clips and holds her for 3 s.
void Mainscreen::Random_Expression_girl1(float) {
    if (!girlBusy_[0]) queueExpression(0, engine::arc4random() % 5, schedule_selector(Mainscreen::exp1_finish));
}

// The mask gives 0 to 3, one value for each of this girl's four rows.
void Mainscreen::Random_Expression_girl2(float) {
    if (!girlBusy_[1]) queueExpression(1, engine::arc4random() & 3, schedule_selector(Mainscreen::exp2_finish));
}

void Mainscreen::Random_Expression_girl3(float) {
    if (!girlBusy_[2]) queueExpression(2, engine::arc4random() % 5, schedule_selector(Mainscreen::exp3_finish));
}

// Only clears the flag; the next poll makes the new draw.
void Mainscreen::exp1_finish(float) { girlBusy_[0] = false; }
void Mainscreen::exp2_finish(float) { girlBusy_[1] = false; }
void Mainscreen::exp3_finish(float) { girlBusy_[2] = false; }

// --- timed routines

void Mainscreen::title_sound(float) { AudioEngine::getInstance()->playEffect(kJingle); }
// State 1 means a title tap may play the jingle; tapTitle moves it to 2, and this routine brings
// it back.
void Mainscreen::title_vocal(float) { titleVoiceState_ = 1; }
void Mainscreen::popup_delay(float) { demoClass::QivPromotion_ShowHomeScreenPopup(true); }
void Mainscreen::set_key_pad(float) { setKeypadEnabled(true); }
void Mainscreen::set_touch_true(float) { setTouchEnabled(true); }

// The end of a share: brings back the host's button and the input that shareTitle turned off. The
// back key follows through a zero-delay timer rather than within this call.
void Mainscreen::ShowMoreButton(float) {
    demoClass::QivPromotion_ShowMoreButton();
    scheduleOnce(schedule_selector(Mainscreen::set_key_pad), 0.f);
    setTouchEnabled(true);
}

// Goes through Routes, so this screen need not know the shop's class.
void Mainscreen::play_scene_replace(float) {
    SceneSwitch::replaceScene(
        TransitionRoundFade::create(kIrisSeconds, Routes::shop(), Color3B(100, 100, 100)));
}

void Mainscreen::MultiLanguage_Action(float) {
    // keyBackClicked reads this flag to decide between closing the popup and calling the host.
    isopen_multi_lang = 1;
    multi = LanguageSelection::create();
    if (multi) addChild(multi, kPopupZ);
}

// --- touches

void Mainscreen::pulse(Sprite* sprite, float restX, float restY) {
    // The caller passes the resting scale because the buttons rest at scalX across, not at 1. The
    // whole pulse takes 0.2 s.
    sprite->runAction(Sequence::create(ScaleTo::create(0.1f, 1.1f, 1.1f), ScaleTo::create(0.1f, restX, restY), nullptr));
}

// Each row holds a name, a hit test and an action. The closures capture this and read the sprite
// pointers at the time of the tap, not when the table is built.
void Mainscreen::buildTouchTable() {
    using SceneKit::inBox;
    // The share does not end the dispatch: a tap there still reaches the play button's test.
    touchTable_ = {
        {"title", [this](const Vec2& p) { return inBox(titlePicture_, p); }, [this] { tapTitle(); }},
        {"share", [this](const Vec2& p) { return inBox(shareButton_, p); }, [this] { shareTitle(); }, true},
        {"play", [this](const Vec2& p) { return inBox(playButton_, p); }, [this] { pressPlay(); }},
        {"sound", [this](const Vec2& p) { return inBox(soundButton_, p); },
         [this] {
             pulse(soundButton_, scalX, 1.0f);
             AudioEngine::getInstance()->playEffect(kClickSound);
             Sound_Action();
         }},
        {"language", [this](const Vec2& p) { return inBox(languageButton_, p); },
         [this] {
             pulse(languageButton_, scalX, 1.0f);
             AudioEngine::getInstance()->playEffect(kClickSound);
             // The 0.3 s wait lets the 0.2 s pulse finish before the popup covers the title.
             scheduleOnce(schedule_selector(Mainscreen::MultiLanguage_Action), 0.3f);
         }},
    };
}

void Mainscreen::onTouchesBegan(const std::vector<Touch*>& touches) {
    // Without a kept touch, touchPoint_ is no new tap, so nothing is dispatched.
    if (!SceneKit::keepTouch(*this, touches, touchPoint_)) return;
    touchTable_.dispatch(touchPoint_);
}

void Mainscreen::tapTitle() {
    if (titleVoiceState_ == 1) {
        // Locks the jingle until title_vocal sets the state back to 1 three seconds later. Taps in
        // between still get the bounce below.
        titleVoiceState_ = 2;
        AudioEngine::getInstance()->playEffect(kJingle);
        scheduleOnce(schedule_selector(Mainscreen::title_vocal), 3.0f);
    }
    titlePicture_->runAction(Sequence::create(ScaleTo::create(0.1f, 1.1f), ScaleTo::create(0.1f, 1.0f), nullptr));
}

void Mainscreen::shareTitle() {
    AudioEngine::getInstance()->playEffect(kClickSound);
    // Touch stays off for 2 s, until ShowMoreButton restores it.
    setTouchEnabled(false);
    scheduleOnce(schedule_selector(Mainscreen::ShowMoreButton), 2.0f);

    // The picture leaves out the play and share buttons and is drawn upright at full height.
    const Size win = Director::getInstance()->getWinSize();
    Scene* running = Director::getInstance()->getRunningScene();
    // Hiding, capturing and showing again all happen within this one call, so the player sees no
    // frame without the buttons.
    playButton_->setVisible(false);
    shareButton_->setVisible(false);
    // The scale is saved and put back, since the capture needs 1.0 whatever the scene is using.
    const float runningScaleY = running ? running->getScaleY() : 1.f;
    if (running) running->setScaleY(1.0f);
    RefPtr<Image> picture = PhotoCapture::take({running}, int(win.width), int(win.height));
    if (running) running->setScaleY(runningScaleY);
    playButton_->setVisible(true);
    shareButton_->setVisible(true);
    PhotoCapture::saveAndShare(picture.get());
}

void Mainscreen::pressPlay() {
    AudioEngine* audio = AudioEngine::getInstance();
    // Must come before the play sound below, which it would otherwise silence too.
    audio->stopAllEffects();
    pulse(playButton_, scalX, 1.0f);
    audio->playEffect("play button.mp3");
    // Half a second for the pulse, the sound and the stars before the scene changes.
    scheduleOnce(schedule_selector(Mainscreen::play_scene_replace), 0.5f);
    ParticleSystem* stars = ParticleSystem::create("Pink_Star_Particle.plist");
    stars->setScale(1.f);
    // Takes the button's current position, which varies with the bobbing.
    stars->setPosition(playButton_->getPosition());
    addChild(stars);
    // With input off, no further tap or back key can interfere while the scene change is pending.
    setKeypadEnabled(false);
    setTouchEnabled(false);
}

// Flips the music flag and keeps effects, background music and notes in step with it; 1 means on.
void Mainscreen::Sound_Action() {
    AudioEngine* audio = AudioEngine::getInstance();
    if (music == 1) {
        // Off pauses everything playing now, its own click included.
        music = 0;
        audio->pauseAllEffects();
        SceneKit::musicOff();
        setNotesRunning(false);
        return;
    }
    audio->playEffect("other button.mp3");
    music = 1;
    audio->resumeAllEffects();
    SceneKit::musicOn();
    setNotesRunning(true);
}

void Mainscreen::onTouchesMoved(const std::vector<Touch*>& touches) {
    // Only records and logs the point; a drag triggers no control.
    SceneKit::keepTouch(*this, touches, touchPoint_);
    engine::log("TOuches Moved pt(POSX*%2.0f,POSY*%2.0f)", touchPoint_.x, touchPoint_.y);
}

void Mainscreen::onTouchesEnded(const std::vector<Touch*>& touches) {
    SceneKit::keepTouch(*this, touches, touchPoint_);
    engine::log("pt(POSX*%2.0f,POSY*%2.0f)", touchPoint_.x, touchPoint_.y);
}

void Mainscreen::keyBackClicked() {
    // With the popup open, the back key closes it and brings back the host's promotion items, and
    // goes no further.
    if (isopen_multi_lang == 1) {
        demoClass::QivPromotion_ShowHomeScreenPopup(true);
        demoClass::QivPromotion_ShowMoreButton();
        if (multi) removeChild(multi, true);
        // Cleared along with the removal, so the pointer does not outlast the popup.
        multi = nullptr;
        isopen_multi_lang = 0;
        engine::log("isopen_multi_lang_main");
        return;
    }
    // What the host does next is its business: the game never ends the program itself.
    demoClass::GetActivityInstance();
    engine::log("Back Key Click");
}
