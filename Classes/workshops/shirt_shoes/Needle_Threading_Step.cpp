/*
 * Runs the needle game as a chain of one-shot timers around one per-frame test. start() sets
 * isThreading; from then IsinterSect keeps threadInEye current while Move_Hand bobs the thread
 * hand. touchBegan reads that flag and calls hit or miss, which replace the bob with a new move
 * and turn touch off. A miss leads through Move_Hand_Down back to Move_Hand; a hit leads to
 * Stop_Move, which clears isThreading.
 */
#include "workshops/shirt_shoes/Needle_Threading_Step.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/GameScreen.h"
#include "shell/kit/Rows.h"
#include "shell/kit/SettingPannel.h"
#include "shell/kit/SoundAction.h"

using namespace engine;

namespace {

constexpr const char* kThreadFrames[] = {"Phase05_right_2.png", "Phase05_right_3.png", "Phase05_right_4.png",
                                         "Phase05_right_1.png"};
constexpr const char* kThreadRest = "Phase05_right_1.png";
constexpr const char* kHitSound = "thread move left.mp3";
constexpr const char* kMissVoice = "thread not inside .mp3";
constexpr float kClipSeconds = 2.f, kClipDelay = 1.5f;

constexpr Vec2 kThroughTheEye{625.f, 150.f}, kBackFromTheEye{893.f, 150.f};
constexpr Vec2 kPastTheEye{635.f, 90.f}, kBackFromTheMiss{893.f, 90.f};
constexpr Vec2 kThreadHandAway{635.f, -500.f};

// Callers run this on the step itself, not on the thread hand, so the hand's stopAllActions does
// not silence a clip still waiting.
FiniteTimeAction* clipAfter(float delay, const char* clip) {
    return Sequence::create(DelayTime::create(delay), SoundAction::create(clip, kClipSeconds), nullptr);
}

}  // namespace

NeedleThreadingDef defaultNeedleThreadingDef() { return {}; }

NeedleThreadingDef secondSleeveThreading() {
    NeedleThreadingDef def;
    def.startSound = nullptr;
    def.instruction = nullptr;
    def.touchOffAtStart = 0.f;
    def.threadHandRises = true;
    def.backLayerZ = 1;
    // 3.6 s outlasts the 1.5 s to Stop_Move, so when touch returns isThreading is false and
    // touchBegan leaves taps to the scene. A value under 1.5 s would let a second tap count as
    // another hit.
    def.touchAfterHit = Needle_Threading_Step::kMissTouchBack;
    def.eyeFrozenAfterHit = true;
    def.hideOverlayWhileHeld = true;
    return def;
}

Needle_Threading_Step* Needle_Threading_Step::create(GameScreen* screen, const NeedleThreadingDef& def) {
    return engine::create<Needle_Threading_Step>(screen, def);
}

bool Needle_Threading_Step::init(GameScreen* screen, const NeedleThreadingDef& def) {
    if (!Node::init() || !screen) return false;
    screen_ = screen;
    // Copies the clip name pointers, not their text, so the strings must outlive the step, as
    // literals do.
    def_ = def;
    leftHandBack = SceneKit::placeSprite(screen, {"Phase05_left_hand.png", kNeedleHandDown, def.backLayerZ});
    leftHandFront = SceneKit::placeSprite(screen, {"Phase05_left_hand1.png", kNeedleHandDown, kFrontLayerZ});
    threadHand = SceneKit::placeSprite(screen, {kThreadRest, kThreadHandStart, kThreadZ});
    screen->addChild(this);
    return true;
}

void Needle_Threading_Step::start() {
    if (def_.startSound) AudioEngine::getInstance()->playEffect(def_.startSound);
    isThreading = true;
    schedule(schedule_selector(Needle_Threading_Step::IsinterSect));
    if (def_.touchOffAtStart > 0.f) screen_->touchOffFor(def_.touchOffAtStart);
    if (def_.instruction)
        runAction(Sequence::create(DelayTime::create(0.5f), SoundAction::create(def_.instruction, kClipSeconds), nullptr));
    for (Sprite* layer : {leftHandBack, leftHandFront})
        layer->runAction(Sequence::create(DelayTime::create(0.2f), MoveTo::create(0.5f, kNeedleHandUp), nullptr));
    if (def_.threadHandRises)
        threadHand->runAction(Sequence::create(DelayTime::create(0.2f), MoveTo::create(0.5f, Vec2(kBobX, kBobTop)), nullptr));
    scheduleOnce(schedule_selector(Needle_Threading_Step::Move_Hand), 0.2f);
}

bool Needle_Threading_Step::touchBegan() {
    if (!isThreading) return false;
    const bool hides = def_.hideOverlayWhileHeld && screen_->overlay();
    if (hides) {
        screen_->overlay()->tabtool();
        tapHeld_ = true;
    }
    const bool inEye = threadInEye;
    if (inEye) hit();
    else miss();
    // The tap turns the scene's touch off, so its release never reaches the scene: the controls
    // come back when touch does (or at the scene's next release, whichever is first).
    if (hides) SceneKit::after(this, inEye ? def_.touchAfterHit : kMissTouchBack, [this] { touchEnded(); });
    return true;
}

void Needle_Threading_Step::touchEnded() {
    // The release and the timer set in touchBegan may both arrive. The first clears tapHeld_, so
    // the second returns here.
    if (!tapHeld_) return;
    tapHeld_ = false;
    if (screen_->overlay()) screen_->overlay()->viewPannel();
}

void Needle_Threading_Step::IsinterSect(float) {
    // The hand moves on after a hit and its box could leave kEye; returning early keeps
    // threadInEye true.
    if (def_.eyeFrozenAfterHit && threadAccepted) return;
    threadInEye = threadHand->getBoundingBox().intersectsRect(kEye);
}

// Clears any move that is left, since two moves on one sprite would fight over its position. The
// first leg takes 1 s from wherever the hand is: about 660 units from y -500 at the start, 70 from
// y 90 after a miss.
void Needle_Threading_Step::Move_Hand(float) {
    threadHand->stopAllActions();
    threadHand->runAction(RepeatForever::create(Sequence::create(MoveTo::create(1.f, Vec2(kBobX, kBobTop)),
                                                                 MoveTo::create(1.f, Vec2(kBobX, kBobBottom)), nullptr)));
}

void Needle_Threading_Step::hit() {
    threadAccepted = true;
    runAction(clipAfter(kClipDelay, kHitSound));
    // An earlier miss left the hand at kMissedZ, so its z has to be set again here.
    screen_->reorderChild(threadHand, kThreadZ);  // between the needle hand's layers
    threadHand->stopAllActions();
    // Stop_Move comes at 1.5 s and cuts this 2.4 s sequence 0.1 s into the way back, so the hand
    // goes down from near the eye.
    threadHand->runAction(Sequence::create(DelayTime::create(0.2f), MoveTo::create(1.f, kThroughTheEye),
                                           DelayTime::create(0.2f), MoveTo::create(1.f, kBackFromTheEye), nullptr));
    if (def_.touchAfterHit > 0.f) {
        screen_->touchOffFor(def_.touchAfterHit);
    } else {
        // With no return time set, a starttouch still pending is dropped too, so it cannot switch
        // touch on again.
        screen_->unschedule(schedule_selector(GameScreen::starttouch));
        screen_->setTouchEnabled(false);
    }
    scheduleOnce(schedule_selector(Needle_Threading_Step::Stop_Move), kThreadedDelay);
    if (onThreaded) onThreaded();
}

void Needle_Threading_Step::miss() {
    runAction(clipAfter(kClipDelay, kMissVoice));
    screen_->reorderChild(threadHand, kMissedZ);  // in front of both layers: it went past
    threadHand->stopAllActions();
    threadHand->runAction(Sequence::create(DelayTime::create(0.2f), MoveTo::create(1.f, kPastTheEye),
                                           DelayTime::create(1.5f), MoveTo::create(1.f, kBackFromTheMiss), nullptr));
    // The bob resumes at 3.0 s (1.5 + 1.5), so touch returns 0.6 s into it, after this miss's
    // timers have fired.
    screen_->touchOffFor(kMissTouchBack);
    scheduleOnce(schedule_selector(Needle_Threading_Step::Hand_Animation), 1.1f);
    scheduleOnce(schedule_selector(Needle_Threading_Step::Move_Hand_Down), 1.5f);
}

void Needle_Threading_Step::Hand_Animation(float) {
    Animation* frames = Animation::create();
    for (const char* frame : kThreadFrames) frames->addSpriteFrameWithFileName(frame);
    frames->setDelayPerUnit(0.2f);
    threadHand->runAction(Animate::create(frames));
    // Due at 1.1 + 0.5 = 1.6 s, just after Move_Hand_Down cuts the 0.8 s animation at 1.5 s.
    // Without it the hand would keep the frame it was stopped on.
    scheduleOnce(schedule_selector(Needle_Threading_Step::Change_Texture), 0.5f);
}

void Needle_Threading_Step::Change_Texture(float) { SceneKit::retexture(threadHand, kThreadRest); }

void Needle_Threading_Step::Move_Hand_Down(float) {
    threadHand->stopAllActions();
    // The second move goes to the point already reached, so it only holds the hand there until
    // Move_Hand takes over.
    threadHand->runAction(
        Sequence::create(MoveTo::create(1.f, kBackFromTheMiss), MoveTo::create(1.f, kBackFromTheMiss), nullptr));
    scheduleOnce(schedule_selector(Needle_Threading_Step::Move_Hand), 1.5f);
}

void Needle_Threading_Step::Stop_Move(float) {
    isThreading = false;
    threadHand->stopAllActions();
    threadHand->runAction(MoveTo::create(1.f, kThreadHandAway));
    for (Sprite* layer : {leftHandBack, leftHandFront}) layer->runAction(MoveTo::create(1.f, kNeedleHandDown));
    if (onStopMove) onStopMove();
}
