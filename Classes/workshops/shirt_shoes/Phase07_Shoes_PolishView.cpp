/*
 * Polishes two shoes in turn, each sprayed and then rubbed, as a chain of stages held in boolean
 * flags. Move events carry the can through sprayDrag_ and count spray ticks, while touch-began
 * events go through beganTable_ and take the rubs. Each end method closes its stage, sets the
 * flags that gate the next and starts the moves between them: endFirstSpray, endFirstRub,
 * endSecondSpray, then handOver. Both rub stages share the rub counters and the left and right
 * flags, so endFirstRub has to clear them before the second begins.
 */
#include "workshops/shirt_shoes/Phase07_Shoes_PolishView.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "shell/kit/HintAnimation.h"
#include "shell/kit/KitHelpers.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/SettingPannel.h"
#include "shell/kit/SoundAction.h"
#include "workshops/shirt_shoes/ShoesState.h"
#include "workshops/shirt_shoes/ShoesWorkTable.h"

using namespace engine;
using SceneKit::SpriteRow;

// init hands this to beginScene. The stage methods use particles() and hints() without a null
// check, so particleLayer and hintLayer have to stay on; overlay() is tested at each use.
const SceneKit::StartConfig Phase07_Shoes_PolishView::kStart{
    .className = "Phase07_Shoes_PolishView", .sceneCode = 72, .settingsGlobal = &shoes_polish, .settingsZ = 100,
    .particleLayer = true, .particleZ = 100000, .hintLayer = true, .hintZ = 10000,
    .intro = {"SPRAY SOME POLISH ON THE SHOE .mp3", 0.5f, 2.0f}, .narrowing = SceneKit::Narrowing{0.8f, 1.3f, 150.f},
    .touchDelay = 0.f, .praise = {SceneKit::kLongPraise, 10, 0.f}};

namespace {

constexpr Vec2 kFirstShoeAt{537, 502};
constexpr Vec2 kSecondShoeAbove{500, 1500};
constexpr Vec2 kSecondShoePlace{557, 450};
constexpr Vec2 kShoeAway{500, 1500};
constexpr float kFirstHolesDx = -10.f, kSecondHolesDx = 13.f;
constexpr int kSoleZ = -1;

constexpr SpriteRow kCan{"Spray_part_1.png", {1500, 313}, 10};
constexpr Vec2 kCanOffRight{1500, 313};
constexpr Vec2 kCanGone{15000, 313};
constexpr float kCanTopAbove = 100.f;
constexpr const char* kCanTop = "Spray_part_2.png";
constexpr float kCanEntranceDelay = 0.5f, kCanEntranceSeconds = 1.0f;
constexpr float kCanPulseScale = 0.95f, kCanPulseSeconds = 0.5f;
constexpr float kCanHomeSeconds = 0.2f, kCanLeaveSeconds = 3.f, kCanBackDelay = 3.f, kCanBackSeconds = 0.5f;

constexpr const char* kSprayFile = "SprayPartical_2.plist";
constexpr int kSprayZ = 10000;
constexpr Vec2 kSprayOffCanvas{10000, 0};
constexpr Vec2 kSprayParked{5000, 0};
constexpr Vec2 kSprayFromFinger{-12, 199};  // the nozzle, from the finger under the can

constexpr const char* kClothJson = "Polish_Part.json";
constexpr const char* kClothAtlas = "Polish_Part.atlas";
constexpr Vec2 kClothParked{521, -1000};
constexpr Vec2 kClothWorking{521, -50};
constexpr Vec2 kClothAway{500, -1000};
constexpr int kClothZ = 1;
constexpr float kClothInSeconds = 3.f, kClothOutAfterFirst = 0.5f, kClothOutAfterSecond = 1.0f;

constexpr SpriteRow kLeftHand{"Indication_Hand.png", {211, 386}, 10};
constexpr SpriteRow kRightHand{"Indication_Hand.png", {825, 399}, 10};
constexpr float kBobSeconds = 1.0f, kBobHeight = 5.f;
constexpr int kBobJumps = 2;
constexpr float kHandAgain = 1.0f, kRightHandAfterSpray = 3.5f;

constexpr Vec2 kRingAt{578, 430};
constexpr Vec2 kBurstAt{554, 451};
constexpr float kBurstDelay = 0.1f;
// Far from where a finger can drag the can: once the shine is parked here, the two boxes no longer
// meet and the first count stops.
constexpr Vec2 kShineParked{5000, 5000};
constexpr float kShoeMoveSeconds = 3.f;

constexpr float kRubCountedAfter = 0.5f, kRubTouchOff = 0.5f;
// After the first spray touch returns at 2.8 s, just before the cloth ends its 3 s rise. After the
// second it returns at 0.2 s, but the rub rows wait for Set_Var at 2.8 s, so both stages take
// their first rub equally late.
constexpr float kTouchAfterFirstSpray = 2.8f, kTouchAfterSecondSpray = 0.2f, kSecondRubsFrom = 2.8f;
constexpr float kCallAfter = 1.0f, kCallSeconds = 2.0f;

constexpr const char* kTapSound = "tap button.mp3";
constexpr const char* kSpraySound = "Spray.mp3";
constexpr const char* kRubSound = "towel rub.mp3";
constexpr const char* kSprayCall = "SPRAY SOME POLISH ON THE SHOE .mp3";
constexpr const char* kClothCall = "CLEAN IT WITH THE CLOTH.mp3";

// The zones leave a gap, so no touch is in both: x = 450 is left, x = 500 is right, and x = 475 or
// x = 0 is neither.
bool inLeftZone(float x) { return x > 0.f && x <= Phase07_Shoes_PolishView::kLeftZoneTo; }
bool inRightZone(float x) { return x >= Phase07_Shoes_PolishView::kRightZoneFrom; }

// Boxes are in the parent's space, so both nodes need the same parent; the callers pass children
// of the layer. Transparent corners count as contact, and the can's top, being a child, adds
// nothing to the can's box.
bool overlap(const Node* a, const Node* b) { return a->getBoundingBox().intersectsRect(b->getBoundingBox()); }

void bob(Node* hand) {
    hand->runAction(RepeatForever::create(JumpBy::create(kBobSeconds, Vec2(0, 0), kBobHeight, kBobJumps)));
}

// Hiding the node meanwhile does not cancel the wait: a hide at 0.4 s is undone by a show due at 1
// s. That is why first-stage rubs scale a hand to 0 as well.
void showAfter(Node* node, float seconds) {
    node->runAction(Sequence::create(DelayTime::create(seconds), Show::create(), nullptr));
}

/// A shoe of the order at `at`: the upper with its eyelets inside and its sole behind it.
Sprite* placeShoe(Node* layer, Vec2 at, bool mirrored, float holesDx, Sprite*& holes, Sprite*& sole) {
    Sprite* shoe = SceneKit::placeSprite(layer, {ShoesWorkTable::upperPicture().c_str(), at, 1});
    // Flipping a sprite mirrors its own picture but not its children, so the eyelets and the sole
    // are flipped one by one.
    shoe->setFlipX(mirrored);
    holes = SceneKit::placeSprite(shoe, {ShoesWorkTable::kHolesPicture, ShoesWorkTable::holesIn(shoe, holesDx), 1});
    holes->setFlipX(mirrored);
    // Children are placed from the parent's lower left corner, so half the content size centres
    // the sole; its negative z draws it behind the upper.
    const Size size = shoe->getContentSize();
    sole = SceneKit::placeSprite(shoe, {ShoesWorkTable::solePicture().c_str(), {size.width / 2, size.height / 2}, kSoleZ});
    sole->setFlipX(mirrored);
    return shoe;
}

}  // namespace

// --- the scene start ------------------------------------------------------------------------

bool Phase07_Shoes_PolishView::init() {
    if (!beginScene(kStart)) return false;
    buildContent();
    buildTouch();
    finishScene(background);
    return true;
}

void Phase07_Shoes_PolishView::buildContent() {
    background = SceneKit::placeSprite(this, ShoesWorkTable::kPad);
    bgObjects = ShoesWorkTable::placeDecor(this);
    firstShoe = placeShoe(this, kFirstShoeAt, false, kFirstHolesDx, firstHole, firstSole);
    shineSprite = SceneKit::placeSprite(this, {ShoesWorkTable::kShinePicture, ShoesWorkTable::kShineAt, 1});
    secondShoe = placeShoe(this, kSecondShoeAbove, true, kSecondHolesDx, secondHole, secondSole);

    sprayCan = SceneKit::placeSprite(this, kCan);
    sprayCan->runAction(Sequence::create(DelayTime::create(kCanEntranceDelay),
                                         EaseBackInOut::create(MoveTo::create(kCanEntranceSeconds, kCanHome)), nullptr));
    pulseCan();
    const Size can = sprayCan->getContentSize();
    sprayTop = SceneKit::placeSprite(sprayCan, {kCanTop, {can.width / 2, can.height / 2 + kCanTopAbove}, 1});

    sprayParticles = ParticleSystem::create(kSprayFile);
    // The spray is shown and put away by position alone: a drag brings it to the nozzle, a release
    // or the end of a spray stage parks it.
    sprayParticles->setPosition(kSprayOffCanvas);
    addChild(sprayParticles, kSprayZ);

    polishPart = createSkeletonAnimation(nullptr, kClothJson, kClothAtlas, 1.f, kClothParked);
    addChild(polishPart, kClothZ);

    leftHandHint = SceneKit::placeSprite(this, kLeftHand);
    rightHandHint = SceneKit::placeSprite(this, kRightHand);
    for (Sprite* hand : {leftHandHint, rightHandHint}) {
        hand->setVisible(false);
        bob(hand);
    }
}

// Only buildContent and endFirstRub start the pulse, so a can that was tapped and let go rests
// unpulsed until the second shoe comes. No pulse may be running already, or two would scale the
// can at once; endFirstRub stops its actions first.
void Phase07_Shoes_PolishView::pulseCan() {
    sprayCan->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(kCanPulseSeconds, kCanPulseScale),
                                                               ScaleTo::create(kCanPulseSeconds, 1.f), nullptr)));
}

// The can is tapped to arm it and then rides above the finger; let go, it goes back to its place.
// The rub rows are tested in order on every touch, each seeing what the rows before it changed: a
// stage ends on the first touch that finds both sides done, whatever else that touch did.
void Phase07_Shoes_PolishView::buildTouch() {
    sprayDrag_ = SceneKit::DragTable(
        this, {{.name = "spray can",
                .pick = [this](const Vec2& p) -> Node* { return isSprayOn && SceneKit::inBox(sprayCan, p) ? sprayCan : nullptr; },
                .offset = {0.f, kCanAboveFinger},
                .home = {.how = SceneKit::HomeRule::How::Move, .seconds = kCanHomeSeconds},
                .homeOf = [](Node*) { return kCanHome; },
                .onPick = [this](Node*) { armSpray(); },
                .onMiss = [this](Node*) { disarmSpray(); }}});
    // The tapped flags bar a side until Set_Touch has counted its last rub, so faster taps on that
    // side add nothing. With five rubs a side the tenth is counted 0.5 s after its touch, and the
    // next touch, wherever it lands, ends the stage.
    beganTable_ = SceneKit::HitTable::everyThatHolds({
        {"first left rub", [this](const Vec2& p) { return isFirstRubbing && !leftTapped && inLeftZone(p.x); },
         [this] { leftRub(true); }},
        {"first right rub", [this](const Vec2& p) { return isFirstRubbing && !rightTapped && inRightZone(p.x); },
         [this] { rightRub(true); }},
        {"first rub done", [this](const Vec2&) { return isFirstRubbing && leftDone && rightDone; },
         [this] { endFirstRub(); }},
        {"second left rub",
         [this](const Vec2& p) { return isSecondRubReady && isSecondRubbing && !leftTapped && inLeftZone(p.x); },
         [this] { leftRub(false); }},
        {"second right rub",
         [this](const Vec2& p) { return isSecondRubReady && isSecondRubbing && !rightTapped && inRightZone(p.x); },
         [this] { rightRub(false); }},
        {"second rub done", [this](const Vec2&) { return isSecondRubReady && leftDone && rightDone && !stepFinished(); },
         [this] { handOver(); }},
    });
}

// --- the spray ------------------------------------------------------------------------------

void Phase07_Shoes_PolishView::armSpray() {
    sprayCan->stopAllActions();  // its entrance, its pulse or its way home: it stays where it is
    AudioEngine::getInstance()->playEffect(kTapSound);
    hints()->RoundHint(kRingAt, 0.f);
}

void Phase07_Shoes_PolishView::disarmSpray() {
    hints()->HideRoundHint();
    sprayParticles->setPosition(kSprayParked);
}

// One counted move event: "Spray.mp3" starts at most every 0.8 s, and the clip started is the
// one the gate's reopening stops.
void Phase07_Shoes_PolishView::sprayTick() {
    // Comes before the gate, so every tick hides the ring. For ticks at 0, 0.3 and 0.9 s, the
    // first starts a clip, the second is silent, Reset_Sound stops the clip at 0.8 s and the third
    // starts a new one.
    hints()->HideRoundHint();
    if (spraySoundGate != 0) return;
    sprayEffectId = AudioEngine::getInstance()->playEffect(kSpraySound);
    spraySoundGate = 1;
    scheduleOnce(schedule_selector(Phase07_Shoes_PolishView::Reset_Sound), kSpraySoundGate);
}

// Must stop the clip before the next tick overwrites sprayEffectId, the only id kept. It also ends
// the sound within 0.8 s of a stage's last tick.
void Phase07_Shoes_PolishView::Reset_Sound(float) {
    AudioEngine::getInstance()->stopEffect(sprayEffectId);
    spraySoundGate = 0;
}

// Reached only with the can in hand, so armSpray has already stopped its entrance and pulse, and
// the exit below has no other move to fight.
void Phase07_Shoes_PolishView::endFirstSpray() {
    sprayDrag_.cancel();  // the finger may stay down: the can does not come back on its release
    if (overlay()) overlay()->viewPannel();
    particles()->ResetParticle(false, kBurstAt, kBurstDelay);
    sprayCan->runAction(MoveTo::create(kCanLeaveSeconds, kCanOffRight));
    sprayParticles->setPosition(kSprayParked);
    shineSprite->setPosition(kShineParked);
    isFirstRubbing = true;
    polishPart->runAction(MoveTo::create(kClothInSeconds, kClothWorking));
    isFirstSprayed = true;
    correctAppreciationVocal();
    runAction(Sequence::create(DelayTime::create(kCallAfter), SoundAction::create(kClothCall, kCallSeconds), nullptr));
    showAfter(rightHandHint, kRightHandAfterSpray);
    touchOffFor(kTouchAfterFirstSpray);
}

void Phase07_Shoes_PolishView::endSecondSpray() {
    // The finger may stay down while touch is off: its release, never seen, must not leave the
    // can armed, and the ring shown below stays until the step ends.
    sprayDrag_.cancel();
    if (overlay()) overlay()->viewPannel();
    particles()->ResetParticle(false, kBurstAt, kBurstDelay);
    // This stage also counts a can that was not tapped, so its pulse or its way home may still be
    // running and would pull against the exit.
    sprayCan->stopAllActions();
    sprayCan->setOpacity(0);
    sprayCan->runAction(MoveTo::create(kCanLeaveSeconds, kCanGone));
    sprayParticles->setPosition(kSprayParked);
    isFirstSprayed = false;
    secondSprayCount = 0;
    isSecondSpraying = false;
    isSecondRubbing = true;
    polishPart->runAction(MoveTo::create(kClothInSeconds, kClothWorking));
    isSprayOn = false;
    touchOffFor(kTouchAfterSecondSpray);
    correctAppreciationVocal();
    runAction(Sequence::create(DelayTime::create(kCallAfter), SoundAction::create(kClothCall, kCallSeconds), nullptr));
    hints()->RoundHint(kRingAt, 0.f);
    // The first rubs may have left a hand at scale 0, where a Show reveals nothing; both go back
    // to full size, hidden until their turn.
    for (Sprite* hand : {leftHandHint, rightHandHint}) {
        hand->setScale(1.f);
        hand->setVisible(false);
    }
    showAfter(rightHandHint, kRightHandAfterSpray);
    scheduleOnce(schedule_selector(Phase07_Shoes_PolishView::Set_Var), kSecondRubsFrom);
    // 1 means the left hand is still owed: the first right rub of this stage brings it and sets
    // -1, so it comes once.
    handHintStep = 1;
}

void Phase07_Shoes_PolishView::Set_Var(float) { isSecondRubReady = true; }

// --- the rubs -------------------------------------------------------------------------------

// In the first rub stage a rub scales its hand to 0 (a show still pending then shows nothing) and
// turns touch off for 0.5 s; in the second it only hides the hand and touch stays on.
void Phase07_Shoes_PolishView::leftRub(bool firstStage) {
    leftHandHint->setVisible(false);
    if (firstStage) {
        leftHandHint->setScale(0.f);
        // The right hand's scale doubles as a mark: it is 0 once that side has been rubbed, and
        // then the hint is not brought back.
        if (rightHandHint->getScaleX() != 0.f) showAfter(rightHandHint, kHandAgain);
    }
    AudioEngine::getInstance()->playEffect(kRubSound);
    polishPart->addAnimation(0, "Left", false, 0.f);
    if (firstStage) touchOffFor(kRubTouchOff);
    leftTapped = true;
    scheduleOnce(schedule_selector(Phase07_Shoes_PolishView::Set_Touch), kRubCountedAfter);
}

void Phase07_Shoes_PolishView::rightRub(bool firstStage) {
    // Read before the lines below change the scale and handHintStep. It holds for one right rub in
    // a stage, so later ones do not bring the left hand again.
    const bool bringLeftHand = firstStage ? rightHandHint->getScaleX() == 1.f : handHintStep == 1;
    if (!firstStage && handHintStep == 1) handHintStep = -1;
    if (bringLeftHand) {
        leftHandHint->setScale(1.f);
        leftHandHint->setVisible(false);
        showAfter(leftHandHint, kHandAgain);
    }
    if (firstStage) rightHandHint->setScale(0.f);
    else rightHandHint->setVisible(false);
    AudioEngine::getInstance()->playEffect(kRubSound);
    polishPart->addAnimation(0, "Right", false, 0.f);
    if (firstStage) touchOffFor(kRubTouchOff);
    rightTapped = true;
    scheduleOnce(schedule_selector(Phase07_Shoes_PolishView::Set_Touch), kRubCountedAfter);
}

void Phase07_Shoes_PolishView::Set_Touch(float) { countWaitingRubs(); }

void Phase07_Shoes_PolishView::countWaitingRubs() {
    // Clearing the flag makes a second call harmless: the timer of a rub that endFirstRub has
    // already counted finds nothing to add. Rubs beyond the fifth only raise the count, since the
    // == test has passed and the done flag stays set until the stage ends.
    if (leftTapped) {
        if (++leftRubCount == kRubsASide) leftDone = true;
        leftTapped = false;
    }
    if (rightTapped) {
        if (++rightRubCount == kRubsASide) rightDone = true;
        rightTapped = false;
    }
}

void Phase07_Shoes_PolishView::endFirstRub() {
    // A rub this very touch took belongs to the stage it ends: counted now, before the counts
    // start again, not half a second later into the second stage's.
    countWaitingRubs();
    particles()->ResetParticle(false, kBurstAt, kBurstDelay);
    polishPart->runAction(MoveTo::create(kClothOutAfterFirst, kClothAway));
    firstShoe->runAction(MoveTo::create(kShoeMoveSeconds, kShoeAway));
    isSecondSpraying = true;
    secondShoe->runAction(MoveTo::create(kShoeMoveSeconds, kSecondShoePlace));
    // Ends the exit if it still runs, as two moves would fight over the position. The pulse is
    // started anew because arming the can had stopped it.
    sprayCan->stopAllActions();
    sprayCan->runAction(Sequence::create(DelayTime::create(kCanBackDelay), MoveTo::create(kCanBackSeconds, kCanHome), nullptr));
    pulseCan();
    leftDone = rightDone = isFirstRubbing = false;
    leftRubCount = rightRubCount = 0;
    correctAppreciationVocal();
    runAction(Sequence::create(DelayTime::create(kCallAfter), SoundAction::create(kSprayCall, kCallSeconds), nullptr));
}

void Phase07_Shoes_PolishView::handOver() {
    particles()->ResetParticle(false, kBurstAt, kBurstDelay);
    polishPart->runAction(MoveTo::create(kClothOutAfterSecond, kClothAway));
    secondShoe->runAction(MoveTo::create(kShoeMoveSeconds, kShoeAway));
    // Closes the two rub rows. leftDone and rightDone stay true, so the last row relies on its
    // stepFinished() test to keep a further touch from handing over again.
    isSecondRubbing = false;
    finishStep();  // the lacing, through the 3 s iris in grey; no praise here
}

// --- touches --------------------------------------------------------------------------------

void Phase07_Shoes_PolishView::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    sprayDrag_.began(touches.front(), touchPoint);
    beganTable_.dispatch(touchPoint);
}

void Phase07_Shoes_PolishView::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches) || !isSprayOn) return;
    if (sprayDrag_.isDragging(touches.front())) {
        sprayDrag_.moved(touches.front(), touchPoint);
        // With the finger at (500, 200) the can stands at (500, 300) and the spray at (488, 399).
        // The can moves before the overlap test, so the tick judges its new place.
        sprayParticles->setPosition(touchPoint + kSprayFromFinger);
        if (overlap(sprayCan, shineSprite)) {
            sprayTick();
            // Ticks count move events, not time: a finger held still over the shine adds none. The
            // == test fires once, on the hundredth, and the parked shine ends the counting.
            if (++firstSprayCount == kFirstSprayTicks) endFirstSpray();
        }
    }
    // The second shoe counts the can over it, tapped or not.
    if (isSecondSpraying && isFirstSprayed && overlap(sprayCan, secondShoe)) {
        if (overlay()) overlay()->tabtool();
        sprayTick();
        if (++secondSprayCount == kSecondSprayTicks) endSecondSpray();
    }
}

void Phase07_Shoes_PolishView::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    if (overlay()) overlay()->viewPannel();
    sprayDrag_.ended(touches.front(), touchPoint);
    engine::log("pt(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
}
