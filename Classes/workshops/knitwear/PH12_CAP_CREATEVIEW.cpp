/*
 * Runs a two-sided tapping game that knits a cap band by band. CreateNewBand hangs each band on a
 * random side, and a tap reaches tapHalf through the touch table, where frontReady_ decides
 * between stitch and miss. A stitch retires the front band, brings the waiting one forward and
 * times the next CreateNewBand, prograssincrement and prograsscomplete, so one hit sets up the
 * next round until the count is full. The flags bandReady_, firstSlotAtFront_ and frontReady_
 * carry the state between rounds and have to stay in step with the bands' moves.
 */
#include "workshops/knitwear/PH12_CAP_CREATEVIEW.h"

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
#include "shell/kit/HintAnimation.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/SoundAction.h"
#include "workshops/knitwear/KnitTable.h"

using namespace engine;

namespace {

constexpr Vec2 kCapPoint{133.f, 541.f};
constexpr float kCapScale = 0.4f;
constexpr int kCapZ = 2, kBarZ = 10;
// In the paired tables index 0 is the left side and index 1 the right.
constexpr Vec2 kBallPoint[2] = {{480.f, 645.f}, {578.f, 645.f}};
constexpr Vec2 kRopePoint[2] = {{465.f, 619.f}, {585.f, 619.f}};
constexpr float kRopeTurn[2] = {5.f, -5.f};
constexpr int kRopeZ = 10, kBandZ = 10, kRightHandZ = 12;
constexpr Vec2 kSparklePoint[2] = {{465.f, 281.f}, {587.f, 281.f}};

constexpr KnitTable::StrikeRow kStrike{0.2f, 0.1f, {0.2f, 0.2f}, 0.1f, 2, 0.1f, 0.2f, 0.2f, 0.1f, 2};
constexpr float kIdleAfterStitch = 1.0f, kIdleAfterMiss = 0.4f;
// kMoveOnDelay is shared by the dropping band, the bands moving up, the rope ripple and the next
// CreateNewBand, so they all start together 1.0 s after a stitch. Changing it for one of them
// alone would let bands meet at the same place.
constexpr float kMoveOnDelay = 1.0f, kToFront = 0.45f, kToFrontAcross = 0.5f, kDropSeconds = 0.1f;
constexpr float kRingDelay = 0.3f, kResetDelay = 0.3f;
constexpr float kSecondBandDelay = 1.5f, kToWaiting = 0.43f, kFirstToFront = 1.0f;
constexpr float kDownSoundSeconds = 0.45f, kRopeFrameSeconds = 0.1f;
constexpr const char* kDownSound = "thread round move down.mp3";
constexpr const char* kRepeatVoice = "REPEAT THE PROCESS.mp3";
constexpr const char* kGrowSound = "sparkle for dress sticker.mp3";

}  // namespace

// Bands travel down the rope: on the left from y 615 to the waiting place at 460 and the front at
// 283, then 40 further as they drop. The rows are indexed by KnitSide, so their order must match
// that enum.
const PH12_CAP_CREATEVIEW::SideRow& PH12_CAP_CREATEVIEW::sideRow(KnitSide side) {
    static const SideRow rows[2] = {
        {{499.f, 615.f}, {483.f, 460.f}, {470.f, 283.f}, {-3.f, -40.f}},
        {{542.f, 615.f}, {563.f, 460.f}, {580.f, 281.f}, {3.f, -40.f}},
    };
    return rows[int(side)];
}

bool PH12_CAP_CREATEVIEW::init() {
    if (!beginScene(kStart)) return false;
    voiceReady = 0;  // shut until the intro has been spoken
    bandCount = 0;
    scheduleOnce(schedule_selector(PH12_CAP_CREATEVIEW::voiceCut), 1.98f);
    stitchCount = KnitRules::kStartCount;
    buildContent();
    // The first band is made at once, and only after buildContent, because CreateNewBand turns the
    // wool balls and shows a ring. The second follows at 1.5 s and takes the waiting place.
    CreateNewBand(0.f);
    scheduleOnce(schedule_selector(PH12_CAP_CREATEVIEW::CreateNewBand), kSecondBandDelay);
    scheduleOnce(schedule_selector(PH12_CAP_CREATEVIEW::idalEffect), 0.f);
    touchTable_ = KnitTable::halves([this](KnitSide side) { tapHalf(side); });
    finishScene(background);
    return true;
}

void PH12_CAP_CREATEVIEW::buildContent() {
    // Two picks combine here: n selects the wool pictures (balls, ropes, needles, bands) and s the
    // cap. With s = 2 and n = 3 the plain cap is ph12_cap_2.png and the knitted one, made later in
    // funProgress_1, is cap_2_p3.png.
    const int n = CAPPATTERNSELECT, s = Whichcapselect;
    background = KnitTable::placeDecoration(this);
    const std::string cap = SceneKit::numbered("ph12_cap_%d.png", s);
    capPicture = SceneKit::placeSprite(this, {cap.c_str(), kCapPoint, kCapZ, {kCapScale, kCapScale}});

    // The wool balls and ropes start from the plain pictures and take the fabric's.
    Sprite* balls[2];
    const std::string ballFile[2] = {SceneKit::numbered("PH12_bowl_Ball%d.png", n), SceneKit::numbered("PH12_bowl_Ball%d.2.png", n)};
    for (int side = 0; side < 2; ++side) {
        balls[side] = SceneKit::placeSprite(this, {"PH12_PANAL3_woolen.png", kBallPoint[side], 1});
        SceneKit::retexture(balls[side], ballFile[side]);
        // Four turns of 0.5 s take 2.0 s, the same time the ropes need to reach full length, so
        // the wool seems to unwind from the balls.
        balls[side]->runAction(Repeat::create(RotateBy::create(0.5f, 360.f), 4));
    }
    bowlBallLeft = balls[0];
    bowlBallRight = balls[1];
    KnitTable::placeBowlFront(this);
    const std::string ropeFile[2] = {SceneKit::numbered("PH12_%d_left_rop_1.png", n), SceneKit::numbered("PH12_%d_left_rop_1.2.png", n)};
    Sprite* ropes[2];
    for (int side = 0; side < 2; ++side) {
        // The rope starts with zero height and is anchored at its top edge, so the scaling below
        // makes it grow downwards from the ball.
        ropes[side] = SceneKit::placeSprite(
            this, {"PH12_PANAL3_rope.png", kRopePoint[side], kRopeZ, {1.f, 0.f}, 255, {0.5f, 1.f}, kRopeTurn[side]});
        SceneKit::retexture(ropes[side], ropeFile[side]);
        ropes[side]->runAction(ScaleTo::create(2.0f, 1.f, 1.f));
    }
    leftRope = ropes[0];
    rightRope = ropes[1];
    const KnitTable::Hands hands = KnitTable::placeHands(this, SceneKit::numbered("Ph12_patt%d_stick_2.png", n).c_str(),
                                                         SceneKit::numbered("Ph12_patt%d_stick_1.png", n).c_str(), kRightHandZ);
    rightHand = hands.right;
    leftHand = hands.left;
    const auto sparkles = KnitTable::placeSparkles(this, kSparklePoint);
    leftSparkles = sparkles[0];
    rightSparkles = sparkles[1];
    leftRing = KnitTable::placeRing(this, KnitSide::Left);
    rightRing = KnitTable::placeRing(this, KnitSide::Right);
}

void PH12_CAP_CREATEVIEW::idalEffect(float) { KnitTable::idle(rightHand, leftHand); }

// Adds one band on a random side. Each side hands out its slots in turn through nextBandSlot_, so
// slot order is also the order of arrival there, which stitch relies on to find the band behind
// the one just knitted.
void PH12_CAP_CREATEVIEW::CreateNewBand(float) {
    AudioEngine* audio = AudioEngine::getInstance();
    // The count is still that of the earlier bands, so this voice plays once, as the third band
    // appears after the first stitch.
    if (bandCount == 2) audio->playEffect(kRepeatVoice);
    for (Sprite* ball : {bowlBallLeft, bowlBallRight}) ball->runAction(RotateBy::create(0.5f, 360.f));
    ++bandCount;
    const KnitSide side = (engine::arc4random() & 1u) == 0 ? KnitSide::Left : KnitSide::Right;
    const int i = int(side);
    const int k = nextBandSlot_[i];
    const SideRow& row = sideRow(side);
    const int n = CAPPATTERNSELECT;
    const std::string file = SceneKit::numbered(side == KnitSide::Left ? "ph12_%d_1.png" : "ph12_%d_2.png", n);
    Sprite* band = SceneKit::placeSprite(this, {file.c_str(), row.start, kBandZ});
    if (side == KnitSide::Left) band->setFlipX(true);
    bands_[i][k] = band;
    bandReady_[i][k] = true;
    // A band in slot 0 stays hidden until the Show in its sequence; for the very first band that
    // is 1.0 s later.
    if (k == 0) band->setVisible(false);
    // The first band skips the waiting place and goes straight to the front, arriving at 1.0 + 1.0
    // = 2.0 s. Its flags and ring are set at once, not on arrival.
    if (bandCount == 1) {
        band->runAction(Sequence::create(DelayTime::create(1.0f), Show::create(),
                                         MoveTo::create(kFirstToFront, SceneKit::designFactors().point(row.front))));
        nextBandSlot_[i] = 1;
        firstSlotAtFront_[i] = true;
        frontReady_[i] = true;
        ring(side)->setVisible(true);
    } else {
        // Every later band stops at the waiting place and leaves frontReady_ alone; only a stitch
        // can bring it to the front.
        runAction(SoundAction::create(kDownSound, kDownSoundSeconds));
        band->runAction(Sequence::create(Show::create(), MoveTo::create(kToWaiting, SceneKit::designFactors().point(row.waiting))));
        nextBandSlot_[i] = KnitRules::nextSlot(k, kSlots);
    }
}

void PH12_CAP_CREATEVIEW::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    touchTable_.dispatch(touchPoint);
}

// Judges a tap on one half of the screen. It is a hit if that side's frontReady_ is set, and a
// miss otherwise, which leaves the bands and the count as they were.
void PH12_CAP_CREATEVIEW::tapHalf(KnitSide side) {
    if (side == KnitSide::Right) hints()->HideRoundHint();
    reorderChild(KnitTable::striker(side, rightHand, leftHand), KnitTable::kStrikerZ);
    const int i = int(side);
    if (!frontReady_[i]) {
        miss(side);
        return;
    }
    scheduleOnce(side == KnitSide::Left ? schedule_selector(PH12_CAP_CREATEVIEW::p1reset)
                                        : schedule_selector(PH12_CAP_CREATEVIEW::p2reset),
                 kResetDelay);
    hints()->HideRoundHint();
    // Both sides are cleared before stitch runs, because stitch sets the flag again for the side
    // whose band comes up next. Clearing afterwards would turn every later tap into a miss.
    frontReady_ = {false, false};
    // The band is found from the flags, not from sprite positions; a negative slot means none is
    // ready on this side.
    const int slot = KnitRules::capSlotAtFront(firstSlotAtFront_[i], bandReady_[i]);
    if (slot < 0) {
        engine::log("cap knitting: no band at the front of the %s side", side == KnitSide::Left ? "left" : "right");
        return;
    }
    stitch(side, slot);
}

void PH12_CAP_CREATEVIEW::onTouchesMoved(const std::vector<Touch*>& touches) { keepTouchPoint(touches); }

void PH12_CAP_CREATEVIEW::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    engine::log("pt(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
}

// Passes on idalEffect as the selector that sets the hands idling again, with the pause given by
// idleAfter: 1.0 s after a stitch, 0.4 s after a miss.
void PH12_CAP_CREATEVIEW::calmHands(float idleAfter) {
    KnitTable::calmHands(this, schedule_selector(PH12_CAP_CREATEVIEW::idalEffect), rightHand, leftHand, idleAfter);
}

// Knits band k of the given side. The flags change at once while the sprites follow 1.0 s later,
// so the state already describes the next round during the animation. Example: left slot 0 is
// knitted while right slot 0 waits; the right band gets the front flags now, its ring at 0.3 s,
// and reaches the front at 1.0 + 0.45 = 1.45 s.
void PH12_CAP_CREATEVIEW::stitch(KnitSide side, int k) {
    const KnitSide other = KnitRules::otherSide(side);
    const int s = int(side), o = int(other);
    correctAppreciationVocal();
    calmHands(kIdleAfterStitch);
    AudioEngine::getInstance()->playEffect(KnitTable::kThreadSound[s]);
    touchOffFor(kStitchTouchOff);
    KnitTable::strike(side, rightHand, leftHand, kStrike);

    // Cleared before the searches below, so the knitted band cannot be taken for a waiting one.
    bandReady_[s][k] = false;
    if (k == 0) firstSlotAtFront_[s] = false;
    // The waiting band on the other side comes to its front; that side's ring shows.
    for (int j = 0; j < kSlots; ++j) {
        if (!bandReady_[o][j]) continue;
        // Slot 0 coming up on the left after slot 0 on the right takes 0.5 s; other moves to the
        // front take 0.45 s.
        const float seconds = (other == KnitSide::Left && j == 0 && k == 0) ? kToFrontAcross : kToFront;
        bands_[o][j]->runAction(
            SceneKit::delayed(kMoveOnDelay, MoveTo::create(seconds, SceneKit::designFactors().point(sideRow(other).front))));
        frontReady_[o] = true;
        if (j == 0) firstSlotAtFront_[o] = true;
        ring(other)->runAction(SceneKit::delayed(kRingDelay, Show::create()));
    }
    // The waiting band on this side, in the next slot, comes to the front (no ring).
    const int next = KnitRules::nextSlot(k, kSlots);
    if (bandReady_[s][next]) {
        bands_[s][next]->runAction(
            SceneKit::delayed(kMoveOnDelay, MoveTo::create(kToFront, SceneKit::designFactors().point(sideRow(side).front))));
        frontReady_[s] = true;
    }
    // After the last slot the side's numbering starts over, so slot 0 is marked as the next one at
    // the front.
    if (k == kSlots - 1) firstSlotAtFront_[s] = true;
    // The knitted band drops away.
    bands_[s][k]->runAction(Sequence::create(DelayTime::create(kMoveOnDelay),
                                             MoveBy::create(kDropSeconds, sideRow(side).drop), Hide::create()));
    scheduleOnce(schedule_selector(PH12_CAP_CREATEVIEW::CreateNewBand), kMoveOnDelay);
    rippleRope(KnitSide::Left);
    rippleRope(KnitSide::Right);
    // The increment has to run before the completion check, which reads the count it raises;
    // otherwise the last stitch would not end the step.
    scheduleOnce(schedule_selector(PH12_CAP_CREATEVIEW::prograssincrement), kIncrementDelay);
    scheduleOnce(schedule_selector(PH12_CAP_CREATEVIEW::prograsscomplete), kCompleteDelay);
}

// Plays frames 1, 2, 3, 2, 1 at 0.1 s each, so the ripple lasts 0.5 s and ends on the picture the
// rope had at rest. Both sides' file names contain "left"; the ".2" suffix marks the right rope,
// as in PH12_3_left_rop_2.2.png for its second frame with n = 3.
void PH12_CAP_CREATEVIEW::rippleRope(KnitSide side) {
    const int n = CAPPATTERNSELECT;
    const char* frames = side == KnitSide::Left ? "PH12_%d_left_rop_%d.png" : "PH12_%d_left_rop_%d.2.png";
    Animation* ripple = Animation::create();
    for (int frame : {1, 2, 3, 2, 1}) ripple->addSpriteFrameWithFileName(SceneKit::numbered(frames, n, frame));
    ripple->setDelayPerUnit(kRopeFrameSeconds);
    rope(side)->runAction(SceneKit::delayed(kMoveOnDelay, Animate::create(ripple)));
}

// Gives feedback only: no flag, band or count changes, so the same round is still open once touch
// returns after kMissTouchOff.
void PH12_CAP_CREATEVIEW::miss(KnitSide side) {
    wrongAppreciationVocal();
    calmHands(kIdleAfterMiss);
    AudioEngine::getInstance()->playEffect(KnitTable::kThreadSound[int(side)]);
    KnitTable::shake(side, rightHand, leftHand);
    touchOffFor(kMissTouchOff);
}

// The sparkles of a stitch; the ring of the side goes (it shows again when a band comes over
// to that side).
void PH12_CAP_CREATEVIEW::p1reset(float) {
    leftSparkles->resetSystem();
    leftRing->setVisible(false);
}

void PH12_CAP_CREATEVIEW::p2reset(float) {
    rightSparkles->resetSystem();
    rightRing->setVisible(false);
}

void PH12_CAP_CREATEVIEW::prograssincrement(float) {
    AudioEngine::getInstance()->playEffect(kGrowSound);
    ++stitchCount;
    funProgress_1(stitchCount);
}

void PH12_CAP_CREATEVIEW::funProgress_1(int count) {
    // One bar that grows: the knitted cap shows up to count x 4 % from its bottom edge.
    if (!capBar) {
        // Built at the first stitch and kept; later calls only change the percentage. It has the
        // same point and base scale as the plain cap and a higher z, so the knitted part covers
        // the plain one as it grows.
        Sprite* knitted = Sprite::create(SceneKit::numbered("cap_%d_p%d.png", Whichcapselect, CAPPATTERNSELECT));
        capBar = ProgressTimer::create(knitted);
        capBar->setType(ProgressTimer::Type::Bar);
        // A midpoint at the bottom with a change rate of 0 across and 1 up shows the full width
        // from the start and lets only the height grow.
        capBar->setMidpoint(Vec2(0.f, 0.f));
        capBar->setBarChangeRate(Vec2(0.f, 1.f));
        capBar->setPosition(SceneKit::designFactors().point(kCapPoint));
        capBar->setScale(kCapScale * SceneKit::designFactors().mean());
        addChild(capBar, kBarZ);
    }
    capBar->setPercentage(KnitRules::shownPercent(count));
}

// Runs after each stitch and does nothing until the count is full; then it plays the burst at the
// screen's centre and ends the step.
void PH12_CAP_CREATEVIEW::prograsscomplete(float) {
    if (!KnitRules::isFull(stitchCount)) return;
    particles()->ResetParticle(false, Vec2(512.f, 384.f), 0.f);
    finishStep();
}
