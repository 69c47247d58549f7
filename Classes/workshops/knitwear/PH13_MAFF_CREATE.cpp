/*
 * Runs the muffler knitting as a loop of timers and taps over a small table of bands per side.
 * StartingView() starts CreateNewBand(), which fills a slot and sends the band down; a tap reaches
 * judge(), which looks for a band in the hit window and goes on to hit() or emptyStroke(). A hit
 * clears the band's ready flag and schedules the sparkles, the growth and the completion check, in
 * that order. Arrays with two entries hold the left side first and are indexed by int(side). The
 * colours and the pattern come from globals chosen before this scene.
 */
#include "workshops/knitwear/PH13_MAFF_CREATE.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "shell/kit/Countdown.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/SettingPannel.h"
#include "workshops/knitwear/KnitTable.h"

using namespace engine;
using SceneKit::SpriteRow;

namespace {

// The globals are read at each call, so the balls, ropes, bands and bars agree as long as nobody
// changes them during the scene.
Color3B colourOne() { return KnitRules::woolColour(r, g, b); }
Color3B colourTwo() { return KnitRules::woolColour(r2, g2, b2); }

constexpr Vec2 kBallPoint[2] = {{480.f, 645.f}, {578.f, 645.f}};
constexpr Vec2 kRopePoint[2] = {{465.f, 622.f}, {585.f, 622.f}};
constexpr float kRopeTurn[2] = {5.f, -5.f};
constexpr Vec2 kBarPoint{135.f, 500.f};
constexpr float kBarScale = 0.5f;
// The base and the two bars lie on the same point, so these depths decide what covers what: the
// base at 15, the body at 50, the pattern at 100.
constexpr int kBaseZ = 15, kBodyBarZ = 50, kPatternBarZ = 100, kRopeZ = 10, kBandZ = 10;
constexpr int kHandZ = 11, kCountdownZ = 100;
constexpr Vec2 kSparklePoint[2] = {{472.f, 300.f}, {589.f, 300.f}};
constexpr const char* kGrowSound = "sparkle for dress sticker.mp3.mp3";
constexpr KnitTable::StrikeRow kStrike{0.1f, 0.1f, {0.2f, 0.1f}, 0.1f, 1, 0.1f, 0.1f, 0.1f, 0.1f, 1};

}  // namespace

// A band travels from y 616 to y -10 in kBandRun, 626 points in 6 s or about 104 points a second.
// A change to either end or to the run time also moves the moment at which the band enters the hit
// window.
const PH13_MAFF_CREATE::SideRow& PH13_MAFF_CREATE::sideRow(KnitSide side) {
    static const SideRow rows[2] = {{{498.f, 616.f}, {446.f, -10.f}}, {{549.f, 616.f}, {608.f, -10.f}}};
    return rows[int(side)];
}

bool PH13_MAFF_CREATE::init() {
    if (!beginScene(kStart)) return false;
    overlay()->tabtool();
    stitchCount = KnitRules::kStartCount;
    voiceReady = 0;  // shut through the countdown
    scheduleOnce(schedule_selector(PH13_MAFF_CREATE::voiceCut), 5.98f);
    buildContent();
    const SceneKit::DesignFactors f = SceneKit::designFactors();
    // The ropes are placed with a height of 0 and their anchor at the top, so this scaling makes
    // them grow downwards from the bowl.
    for (Sprite* rope : {leftRope, rightRope})
        rope->runAction(SceneKit::delayed(5.0f, ScaleTo::create(2.0f, f.x, f.y)));
    static constexpr SceneKit::TimedCall kTimeline[] = {
        {1.5f, schedule_selector(PH13_MAFF_CREATE::snd321)},
        {5.5f, schedule_selector(PH13_MAFF_CREATE::StartingView)},
        {5.5f, schedule_selector(PH13_MAFF_CREATE::view_setting_panel)},
    };
    // These calls are separate from the start settings: the bands and the overlay controls begin
    // at 5.5 s, shortly before touch comes on, and no band exists yet at that time.
    SceneKit::armTimeline(this, kTimeline);
    touchTable_ = KnitTable::halves([this](KnitSide side) { judge(side); });
    finishScene(background);
    return true;
}

void PH13_MAFF_CREATE::buildContent() {
    background = KnitTable::placeDecoration(this);
    Sprite* balls[2];
    for (int side = 0; side < 2; ++side)
        balls[side] = SceneKit::placeSprite(this, {"PH12_PANAL3_woolen light.png", kBallPoint[side], 1});
    bowlBallLeft = balls[0];
    bowlBallRight = balls[1];
    bowlBallLeft->setColor(colourOne());
    bowlBallRight->setColor(colourTwo());
    KnitTable::placeBowlFront(this);
    const std::string base = SceneKit::numbered("PH13_PANAL4_FAFF_%d.png", MAFLERPATTERNSELECT);
    // Shows the whole muffler from the start; the bars that grow over it use the same point and
    // kBarScale, so they must change together.
    mufflerBase = SceneKit::placeSprite(this, {base.c_str(), kBarPoint, kBaseZ, {kBarScale, kBarScale}});
    const KnitTable::Hands hands = KnitTable::placeHands(this, "Maff_Stik1.png", "Maff_Stik2.png", kHandZ);
    rightHand = hands.right;
    leftHand = hands.left;
    // The right needle takes colour 1, which is the left rope's colour, and the left needle takes
    // colour 2.
    hands.rightNeedle->setColor(colourOne());
    hands.leftNeedle->setColor(colourTwo());
    Sprite* ropes[2];
    for (int side = 0; side < 2; ++side)
        ropes[side] = SceneKit::placeSprite(
            this, {"PH12_PANAL3_rope.png", kRopePoint[side], kRopeZ, {1.f, 0.f}, 255, {0.5f, 1.f}, kRopeTurn[side]});
    leftRope = ropes[0];
    rightRope = ropes[1];
    leftRope->setColor(colourOne());
    rightRope->setColor(colourTwo());
    const auto sparkles = KnitTable::placeSparkles(this, kSparklePoint);
    leftSparkles = sparkles[0];
    rightSparkles = sparkles[1];
    leftRing = KnitTable::placeRing(this, KnitSide::Left);
    rightRing = KnitTable::placeRing(this, KnitSide::Right);
    // The countdown: "3" from 1 s, a frame a second, gone at 5 s.
    countdownPanel = SceneKit::runCountdown(this, {.z = kCountdownZ, .showAt = 1.0f, .hideAt = 5.0f});
}

void PH13_MAFF_CREATE::snd321(float) { AudioEngine::getInstance()->playEffect("321 go.mp3"); }

void PH13_MAFF_CREATE::view_setting_panel(float) { overlay()->viewPannel(); }

// Clears the flag set by hit() before the base class does its part. If it stayed set, judge()
// would never play an empty stroke again.
void PH13_MAFF_CREATE::starttouch(float dt) {
    knitBusy = false;
    GameScreen::starttouch(dt);
}

void PH13_MAFF_CREATE::StartingView(float) {
    scheduleOnce(schedule_selector(PH13_MAFF_CREATE::idalEffect), 0.f);
    // The id is kept because a looping sound has to be stopped by hand, which prograsscomplete()
    // does.
    loopEffectId = AudioEngine::getInstance()->playEffect(kLoopSound, true);
    // The interval passes before the first call, so the first band comes 2 s after this, not at
    // once.
    schedule(schedule_selector(PH13_MAFF_CREATE::CreateNewBand), kBandInterval);
    for (Sprite* ball : {bowlBallLeft, bowlBallRight}) ball->runAction(RepeatForever::create(RotateBy::create(1.0f, 360.f)));
    for (Sprite* rope : {leftRope, rightRope}) {
        // Five frames of 0.3 s give a twist that repeats every 1.5 s.
        Animation* twist = Animation::create();
        for (const char* frame : {"rop_1.png", "rop_2.png", "rop_3.png", "rop_2.png", "rop_3.png"})
            twist->addSpriteFrameWithFileName(frame);
        twist->setDelayPerUnit(0.3f);
        rope->runAction(RepeatForever::create(Animate::create(twist)));
    }
}

void PH13_MAFF_CREATE::idalEffect(float) { KnitTable::idle(rightHand, leftHand); }

void PH13_MAFF_CREATE::CreateNewBand(float) {
    // One random bit picks the side, so several bands in a row may come down the same rope.
    const KnitSide side = (engine::arc4random() & 1u) ? KnitSide::Right : KnitSide::Left;
    const int i = int(side);
    // Each side fills its own slots in turn. With five slots and a band every 2 s, a slot is taken
    // again after 10 s at the earliest, when its old band has long ended its 6 s run.
    const int s = nextBandSlot_[i];
    const SideRow& row = sideRow(side);
    Sprite* band = SceneKit::placeSprite(this, {"PH12_PANAL3_band.png", row.start, kBandZ});
    band->setScale(SceneKit::designFactors().mean());
    if (side == KnitSide::Left) band->setFlipX(true);
    band->setColor(side == KnitSide::Left ? colourOne() : colourTwo());
    bands_[i][s] = band;
    // Set only after the pointer is stored: hint_Disp() relies on a ready slot holding a sprite. A
    // band that nobody hits keeps this flag, but it comes to rest at y -10, outside the hit
    // window.
    bandReady_[i][s] = true;
    AudioEngine::getInstance()->playEffect(kLoopSound);
    band->runAction(Sequence::create(Show::create(), MoveTo::create(kBandRun, SceneKit::designFactors().point(row.end)), Hide::create()));
    nextBandSlot_[i] = KnitRules::nextSlot(s, kSlots);
    schedule(schedule_selector(PH13_MAFF_CREATE::hint_Disp));
}

// Lights the ring of the side whose band touches the hint zone. The zones lie at about y 385 to
// 396, above the hit window, so the ring announces the band before it can be hit. Nothing is
// switched off when the band leaves the zone: the ring stays until the other side's ring replaces
// it or a hit on its side hides it.
void PH13_MAFF_CREATE::hint_Disp(float) {
    for (int s = 0; s < kSlots; ++s)
        if (bandReady_[0][s] && bands_[0][s]->getBoundingBox().intersectsRect(kHintZone[0])) {
            leftRing->setVisible(true);
            rightRing->setVisible(false);
        }
    // Runs after the left side, so if bands of both sides touch their zones in the same call, the
    // right ring wins.
    for (int s = 0; s < kSlots; ++s)
        if (bandReady_[1][s] && bands_[1][s]->getBoundingBox().intersectsRect(kHintZone[1])) {
            leftRing->setVisible(false);
            rightRing->setVisible(true);
        }
}

// Slots not used yet hold null, hence the pointer test. The window is 60 points high and a band
// crosses it in about 0.6 s, while bands are 2 s apart, so at most one band of a side is found.
int PH13_MAFF_CREATE::bandInWindow(KnitSide side) const {
    const int i = int(side);
    for (int s = 0; s < kSlots; ++s)
        if (bands_[i][s] && KnitRules::inHitWindow(bandReady_[i][s], bands_[i][s]->getPositionY())) return s;
    return -1;
}

void PH13_MAFF_CREATE::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    // The halves do not overlap: a tap at the middle is a left tap only.
    touchTable_.dispatch(touchPoint);
}

void PH13_MAFF_CREATE::judge(KnitSide side) {
    // The striking hand is raised and its sound played before the tap is judged, so a hit and an
    // empty stroke begin alike.
    reorderChild(KnitTable::striker(side, rightHand, leftHand), KnitTable::kStrikerZ);
    AudioEngine::getInstance()->playEffect(KnitTable::kThreadSound[int(side)]);
    const int slot = bandInWindow(side);
    if (slot >= 0) {
        hit(side, slot);
        return;
    }
    // Skipped while the strike of a hit is under way, so that the shake does not disturb it.
    if (!knitBusy) emptyStroke(side);
    const KnitSide other = KnitRules::otherSide(side);
    // The refusal voice is asked for only if the other side had a band to hit. A left tap with a
    // right band at y 300 gets the stroke and the voice; with that band still at y 400 it gets the
    // stroke alone.
    for (int s = 0; s < kSlots; ++s)
        if (bands_[int(other)][s] && KnitRules::inHitWindow(bandReady_[int(other)][s], bands_[int(other)][s]->getPositionY()))
            wrongAppreciationVocal();
}

void PH13_MAFF_CREATE::onTouchesMoved(const std::vector<Touch*>& touches) { keepTouchPoint(touches); }

void PH13_MAFF_CREATE::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    engine::log("pt(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
}

void PH13_MAFF_CREATE::calmHands(float idleAfter) {
    KnitTable::calmHands(this, schedule_selector(PH13_MAFF_CREATE::idalEffect), rightHand, leftHand, idleAfter);
}

// Expects a slot returned by bandInWindow(), so the sprite exists and is ready.
void PH13_MAFF_CREATE::hit(KnitSide side, int slot) {
    correctAppreciationVocal();
    ring(side)->setVisible(false);
    // The hands are calmed before the strike below starts, and are given the time touch is off
    // before they idle again.
    calmHands(kHitTouchOff);
    knitBusy = true;
    touchOffFor(kHitTouchOff);
    KnitTable::strike(side, rightHand, leftHand, kStrike);
    // Cleared at once, so the band cannot be hit twice or light the ring again while it fades.
    bandReady_[int(side)][slot] = false;
    // The slide is not stopped: the band keeps moving down while it swells and fades for 0.3 s.
    bands_[int(side)][slot]->runAction(
        Sequence::create(Spawn::create(ScaleTo::create(0.3f, 1.3f), FadeOut::create(0.3f)), Hide::create()));
    scheduleOnce(side == KnitSide::Left ? schedule_selector(PH13_MAFF_CREATE::p1reset)
                                        : schedule_selector(PH13_MAFF_CREATE::p2reset),
                 0.f);
    // The growth at 0.3 s and the check at 0.6 s both come before touch returns at 0.7 s. Keep
    // that order, or a new hit could arrive before the last one has been counted.
    scheduleOnce(schedule_selector(PH13_MAFF_CREATE::prograssincrement), kIncrementDelay);
    scheduleOnce(schedule_selector(PH13_MAFF_CREATE::prograsscomplete), kCompleteDelay);
}

// Leaves knitBusy and the stitch count alone; an empty stroke costs only the 0.4 s without touch.
void PH13_MAFF_CREATE::emptyStroke(KnitSide side) {
    calmHands(kStrokeTouchOff);
    touchOffFor(kStrokeTouchOff);
    KnitTable::shake(side, rightHand, leftHand);
}

// The sparkles of a hit; the side's ring goes until a band of that side lights it again.
void PH13_MAFF_CREATE::p1reset(float) {
    leftSparkles->resetSystem();
    leftRing->setVisible(false);
}

void PH13_MAFF_CREATE::p2reset(float) {
    rightSparkles->resetSystem();
    rightRing->setVisible(false);
}

ProgressTimer* PH13_MAFF_CREATE::makeBar(const char* file, int z, const Color3B& colour) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::create(file));
    bar->setType(ProgressTimer::Type::Bar);
    // The midpoint at the bottom and a change rate in y only make the bar fill upwards at its full
    // width.
    bar->setMidpoint(Vec2(0.f, 0.f));
    bar->setBarChangeRate(Vec2(0.f, 1.f));
    bar->setPosition(SceneKit::designFactors().point(kBarPoint));
    bar->setScale(kBarScale * SceneKit::designFactors().mean());
    bar->setColor(colour);
    addChild(bar, z);
    return bar;
}

void PH13_MAFF_CREATE::prograssincrement(float) {
    AudioEngine::getInstance()->playEffect(kGrowSound);
    // Counted before the bars are set, and both bars get the same count, so body and pattern stay
    // level.
    ++stitchCount;
    funProgress_1(stitchCount);
    funProgress_2(stitchCount);
}

// One pair of bars that grows: the body in colour 1 under the pattern in colour 2.
void PH13_MAFF_CREATE::funProgress_1(int count) {
    // The bar is made on the first call and only updated afterwards; until the first hit the base
    // is seen alone.
    if (!bodyBar) bodyBar = makeBar(SceneKit::numbered("PH13_PANAL4_FAFF_%d.png", MAFLERPATTERNSELECT).c_str(), kBodyBarZ, colourOne());
    bodyBar->setPercentage(KnitRules::shownPercent(count));
}

void PH13_MAFF_CREATE::funProgress_2(int count) {
    // The file name is a temporary string that lives until the end of this statement, so makeBar()
    // has to load the picture during the call and must not keep the pointer.
    if (!patternBar)
        patternBar = makeBar(SceneKit::numbered("Maff%d_PAT_%d.png", MAFLERPATTERNSELECT, WhichMuffPattselect).c_str(), kPatternBarZ,
                             colourTwo());
    patternBar->setPercentage(KnitRules::shownPercent(count));
}

void PH13_MAFF_CREATE::prograsscomplete(float) {
    // Finished when full: 24 hits, the bars at 100 %.
    if (finished_ || !KnitRules::isFull(stitchCount)) return;
    // Set before the closing steps, so a later check cannot finish the scene twice.
    finished_ = true;
    AudioEngine::getInstance()->stopEffect(loopEffectId);
    setTouchEnabled(false);
    particles()->ResetParticle(false, Vec2(512.f, 384.f), 0.f);
    finishStep();
}
