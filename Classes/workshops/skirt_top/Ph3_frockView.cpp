/*
 * Runs the skirt scene as three panels on one layer: a choice of six fabrics, a cutting table, and
 * a panel where two laces are laid before the photo. Timers and touch handlers carry the control,
 * and small integer states (circleState, straightCutState, rulerAligned, cutterState) decide which
 * tool a touch moves. The table's order is fixed: the waist circle, one of three straight cuts,
 * the scale laid along that cut, then the cutter. Later panels are built hidden in init, except
 * the chosen fabric's pictures, which pnl2fadeIn makes. Sprite arrays are filled from index 1.
 */
#include "workshops/skirt_top/Ph3_frockView.h"

#include <string>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/BrushStamp.h"
#include "shell/platform/Globals.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/Ph18_bookView.h"
#include "shell/kit/SettingPannel.h"
#include "workshops/skirt_top/SkirtCutGeometry.h"

using namespace engine;
using SceneKit::SpriteRow;
using Geo = SkirtCutGeometry;

// The configurations below take these by address. The scene's own uses of setting_frok and
// particle3 each test for null first, and new uses should do the same.
SettingPannel* setting_frok = nullptr;
ParticleSetup* particle3 = nullptr;
Ph18_bookView* book3 = nullptr;

// With prepareAtAttach false, the scene has to call prepare itself, which tapNext does before it
// schedules the capture.
const PhotoFinaleConfig Ph3_frockView::kFinale{.bookGlobal = &book3, .bookZ = 100,
                                               .copyPattern = "Photo_click3_%d.png", .overlayParkY = 20000.f,
                                               .particleDelay = 0.5f, .prepareAtAttach = false};

const SceneKit::StartConfig Ph3_frockView::kStart{
    .className = "Ph3_frockView", .sceneCode = 3, .settingsGlobal = &setting_frok, .settingsZ = 100,
    .particleLayer = true, .particleGlobal = &particle3, .particleZ = 500,
    .intro = {"LET'S MAKE A SKIRT .mp3", 0.f, 1.73f}, .squeezePoll = false, .backKeyDelay = SceneKit::kBackKeyDelay,
    .touchDelay = 1.0f, .finale = &Ph3_frockView::kFinale, .praise = {SceneKit::kLongPraise, 10, 3.f}};

namespace {

constexpr float kScalX = SkirtCutGeometry::kScalX;
constexpr Vec2 kCloth{512.f, 430.f};

// Panel 1.
constexpr SpriteRow kPanel1Background{"p3_pnl1_bg_iped.png", {512, 384}, 0};
struct CardEntrance {
    Vec2 start, target;
    float turn, wobble1, wobble2;
};
// The upper row comes in from the left and the lower from the right, with the turns mirrored. Each
// card covers its own distance in the same second: card 1 travels 725 units, card 3 travels 927.
constexpr CardEntrance kCards[6] = {
    {{-500, 663}, {225, 663}, 30, -5, 5},  {{-300, 663}, {547, 663}, 30, -5, 5},  {{-100, 663}, {827, 663}, 30, -5, 5},
    {{1100, 400}, {229, 400}, -30, 5, -5}, {{1300, 400}, {547, 400}, -30, 5, -5}, {{1500, 400}, {827, 400}, -30, 5, -5},
};

// Panel 2, built hidden (opacity 0 or scale 0).
constexpr SpriteRow kTableObjects[9] = {
    {"p3_pnl2_bg_obj_1.png", {-3, 412}, 1, {1, 1}, 0},          {"p3_pnl2_bg_obj_2.png", {35, 766}, 1, {1, 1}, 0},
    {"p3_pnl2_bg_obj_3.png", {1015, 737}, 1, {1, 1}, 0, {0.5f, 0.5f}, -38},
    {"p3_pnl2_bg_obj_4.png", {944, 746}, 1, {1, 1}, 0},
    {"p3_pnl2_bg_obj_5.png", {915, 632}, 1, {1, 1}, 0, {0.5f, 0.5f}, -40},
    {"p3_pnl2_bg_obj_6.png", {1000, 638}, 1, {1, 1}, 0},        {"p3_pnl2_bg_obj_7.png", {971, 527}, 1, {1, 1}, 0},
    {"p3_pnl2_bg_obj_8.png", {1022, 233}, 0, {1, 1}, 0},        {"p3_pnl2_bg_obj_9.png", {961, 154}, 0, {1, 1}, 0},
};
constexpr Vec2 kTableObject1Iphone5{-123, 412};
// Slot 0 is empty so that the arm's number is its index: arm 1 draws the waist circle, and
// straight cut n uses arm n + 1.
constexpr const char* kArmFiles[5] = {nullptr, "p3_pnl2_ruler_1.png", "p3_pnl2_ruler_3.png", "p3_pnl2_ruler_4.png",
                                      "p3_pnl2_ruler_5.png"};
// The drawing tip of each arm in the arm's own coordinates, so it turns with the arm; tipInScene
// converts it.
constexpr Vec2 kArmTip[5] = {{}, {80, 0}, {170, 0}, {190, 0}, {210, 0}};
constexpr Vec2 kArmPin{513, 429};
constexpr SpriteRow kLight{"p3_pnl2_off.png", {510, 429}, 10, {0, 0}};
constexpr SpriteRow kCutter{"p3_cutter.png", {900, -200}, 10};
constexpr SpriteRow kCutterTargetHint{"hint-indication.png", {680, 470}, 1000};
// Parked far outside the screen: the brush is used as the stamp for cut_texture and as the box
// that is tested against the check points.
constexpr SpriteRow kCutBrush{"hint-indication.png", {10000, 10000}, -1, {0.4f, 0.4f}};
constexpr Vec2 kCutterWait{863, 186};
constexpr Vec2 kCutterAway{863, -186};
constexpr const char* kMarkerFile = "hint-indication.png";

// Panel 2's pictures of the chosen fabric, made by pnl2fadeIn in this order ("%d": the fabric):
// the cloth, the skirt rings of the three straight cuts, the cloth with the waist hole, the three
// cut-outs and the finished skirt.
constexpr SpriteRow kFabricPictures[9] = {
    {"p3_pnl2_cloth_%d.png", {512, 430}, 2, {kScalX, 1}, 0},       {"p3_pnl2_cut2_%d.png", {512, 430}, 2, {0, 0}},
    {"p3_pnl2_cut3_%d.png", {512, 430}, 2, {0, 0}},                {"p3_pnl2_cut4_%d.png", {512, 430}, 2, {0, 0}},
    {"p3_pnl2_cut1_%d.png", {512, 430}, 2, {kScalX, 1}, 0},        {"p3_pnl2_finl_cut2_%d.png", {512, 372}, 2, {kScalX, 1}, 0},
    {"p3_pnl2_finl_cut3_%d.png", {512, 414}, 2, {kScalX, 1}, 0},   {"p3_pnl2_finl_cut4_%d.png", {512, 414}, 2, {kScalX, 1}, 0},
    {"p3_frock_%d.png", {545, 349}, 2, {0.95f, 0.95f}, 0},
};

// Panel 3, built hidden.
constexpr SpriteRow kTrunk{"p3_trunk.png", {574, 321}, 2, {1, 1}, 0};
constexpr SpriteRow kWaistLace{"top_move1.png", {548, 343}, 3, {1, 1}, 0};
constexpr SpriteRow kHemLace{"btm_move1.png", {546, 352}, 3, {0.95f, 0.95f}, 0};
constexpr SpriteRow kPhotoFrames[6] = {
    {"p4_photo_bg1_2.png", {220, 737}, 0, {1, 1}, 0, {0.5f, 1.f}}, {"p4_photo_bg1_1.png", {356, 621}, 0, {1, 1}, 0, {0.5f, 1.f}},
    {"p4_photo_bg1_3.png", {234, 472}, 0, {1, 1}, 0, {0.5f, 1.f}}, {"p4_photo_bg1_4.png", {47, 775}, 0, {1, 1}, 0, {0.5f, 1.f}},
    {"p4_photo_bg1_4.png", {976, 775}, 0, {1, 1}, 0, {0.5f, 1.f}}, {"p4_photo_bg1_5.png", {690, 735}, 0, {1, 1}, 0, {0.5f, 0.9f}},
};
constexpr SpriteRow kNextButton{"setting_next.png", {970, 714}, 0, {0, 0}};
constexpr Vec2 kNextButtonIphone5{1060, 714};

constexpr SpriteRow kPanelIris{"TransitionRoundFade.png", {512, 386}, 1000000, {17, 17}};
/// A panel change: the iris waits, shuts to scale 1, opens back to 17; the new panel is built by a
/// one-shot timer while it is shut.
struct IrisRun {
    // delay, shrink and grow follow one another, while build is counted from the same start and
    // must not come before delay + shrink. For the table the iris is shut at 1.3 + 0.5 = 1.8 s and
    // the build comes at 2.0 s; for the laces both fall at 3.5 s. Change them together.
    float delay, shrink, grow, build;
};
constexpr IrisRun kToTable{1.3f, 0.5f, 1.0f, 2.0f};  // from the fabric tap
constexpr IrisRun kToLaces{3.0f, 0.5f, 1.5f, 3.5f};  // from the cutter's finish

FiniteTimeAction* irisRun(const IrisRun& run) {
    return Sequence::create(DelayTime::create(run.delay), ScaleTo::create(run.shrink, 1.f), ScaleTo::create(run.grow, 17.f),
                            nullptr);
}

// Voices.
constexpr const char* kReminder = "SELECT A BEAUTIFUL FABRIC .mp3";
constexpr const char* kCutVoice = "LET'S CUT THE FABRIC .mp3";
constexpr const char* kRepeatVoice = "REPEAT THE PROCESS .mp3";
constexpr const char* kMeasureVoice = "TAKE THE MEASURE MENT TILL THE BUTTON GOES GREEN.mp3";
constexpr const char* kCutterVoice = "CUT THE FABRIC .mp3";
constexpr const char* kLaceVoice = "DECORATE IT WITH LESSES.mp3";
constexpr const char* kReadyVoice = "WOW THE SKIRT IS READY .mp3";
constexpr const char* kTapSound = "tap button.mp3";
constexpr const char* kCircleSound = "small round cut.mp3";
constexpr const char* kScaleSound = "scale move.mp3";
constexpr const char* kCutterSound = "cutter.mp3";
// Seconds before playCutSound may start another clip, so at most five start in a second however
// many move events arrive.
constexpr float kCutSoundGate = 0.2f;

using SceneKit::delayed;
using SceneKit::placeSprite;
using SceneKit::retexture;

}  // namespace

// --- the scene start ------------------------------------------------------------------------

bool Ph3_frockView::init() {
    if (!beginScene(kStart)) return false;
    // Each check point goes from 0 to 1 when the waist circle passes it, and from 1 to 2 when the
    // straight cut does.
    cutMarkState.fill(0);
    cutParticleState = 1;
    buildPanel1();
    buildMarkers();
    buildPanel2();
    buildPanel3();
    scheduleOnce(schedule_selector(Ph3_frockView::voiceCut), 3.0f);
    buildCutTools();
    buildTouchTables();
    finishScene();
    return true;
}

void Ph3_frockView::buildPanel1() {
    background = SceneKit::placeSprite(this, kPanel1Background);
    for (int n = 1; n <= 6; ++n) {
        const CardEntrance& c = kCards[n - 1];
        Sprite* card = placeSprite(this, "p3_pnl1_paper.png", c.start, 1, {kScalX, 1.f});
        // The anchor lies close to the top edge, so the turns swing the card as if it hung there.
        // The fabric picture is the card's child and swings along.
        card->setAnchorPoint({0.45f, 0.98f});
        fabricCard[n] = card;
        fabricPicture[n] = placeSprite(card, SceneKit::numbered("p3_pnl1_ppr_%d.png", n), {77, 130}, 0, {1, 1});
        card->runAction(Sequence::create(Spawn::create(MoveTo::create(1.0f, c.target), RotateTo::create(0.7f, c.turn), nullptr),
                                         RotateTo::create(0.3f, c.wobble1), RotateTo::create(0.3f, c.wobble2),
                                         RotateTo::create(0.2f, 0.f), nullptr));
    }
}

void Ph3_frockView::buildMarkers() {
    // Markers 11 to 20 repeat the points of 1 to 10, since the circle uses only the first ten;
    // pickStraightCut later moves all twenty to the chosen cut's points. They stay invisible, and
    // only their boxes are used.
    for (int k = 1; k <= 20; ++k) {
        cutMarker[k] = placeSprite(this, kMarkerFile, Geo::kWaistCheckpoints[(k - 1) % 10], 5, {0.1f, 0.1f});
        cutMarker[k]->setVisible(false);
    }
}

void Ph3_frockView::buildPanel2() {
    for (int i = 0; i < 9; ++i) {
        tableObject[i + 1] = SceneKit::placeSprite(this, kTableObjects[i]);
    }
    if (isIphone5) tableObject[1]->setPosition(kTableObject1Iphone5);
    // Hint 1 starts at z 2, under cut_texture at z 5, and is seen through the copy drawn into it.
    // Hints 2 to 4 stay above at z 6 until one is picked.
    for (int n = 1; n <= 4; ++n)
        cutHint[n] = placeSprite(this, SceneKit::numbered("p3_pnl2_cut%d_hint.png", n), kCloth, n == 1 ? 2 : 6, {kScalX, 1.f}, 0);
    // Z 3 puts the cut line over the cloth and the hint but under cut_texture, so it comes into
    // view where the copy is rubbed away.
    for (int n = 1; n <= 4; ++n)
        cutCircle[n] = placeSprite(this, SceneKit::numbered("p3_pnl2_cut%d_circle.png", n), kCloth, 3, {kScalX, 1.f}, 0);
    rulerHint = placeSprite(this, "p3_ruller_hint.png", kCloth, 8, {kScalX, 1.f}, 0);
    // Each two-second round turns the hint 90 degrees on and 60 back, a net 30, so it creeps once
    // round in twelve rounds, or 24 s.
    rulerHint->runAction(RepeatForever::create(
        Sequence::create(RotateBy::create(1.0f, 90.f), RotateBy::create(1.0f, -60.f), nullptr)));
    for (int n = 1; n <= 4; ++n) {
        rulerArm[n] = placeSprite(this, kArmFiles[n], kArmPin, 8, {0, 0});
        // The anchor is the pivot: with it placed on kArmPin, setting the rotation swings the arm
        // about the pin.
        rulerArm[n]->setAnchorPoint({0.1f, 0.1f});
        armTip[n] = placeSprite(rulerArm[n], kMarkerFile, kArmTip[n], 10000, {0.4f, 0.4f});
        armTip[n]->setVisible(false);
        armTip[n]->setBlendFunc({BlendFactor::Zero, BlendFactor::OneMinusDstAlpha});
    }
    for (int i = 1; i <= 2; ++i) {
        scaleArm[i] = placeSprite(this, "p3_scale12.png", kArmPin, 8, {0, 0});
        scaleArm[i]->setAnchorPoint({0.5f, 0.9f});
        scaleArm[i]->setRotation(i == 1 ? -40.f : 40.f);
    }
    lightSprite = SceneKit::placeSprite(this, kLight);
    cutterSprite = SceneKit::placeSprite(this, kCutter);
}

void Ph3_frockView::buildPanel3() {
    for (int i = 0; i < 6; ++i) photoFrame[i + 1] = SceneKit::placeSprite(this, kPhotoFrames[i]);
    leftBar.build(this, {"topmenu%d.png", {-999, 365}, {99, 365}, {-930, 145}, {30, 145},
                         [this](Ref* item) { Scroll_Left_Mth(item); }});
    rightBar.build(this, {"botmmenu%d.png", {1930, 365}, {930, 365}, {1861, 145}, {861, 145},
                          [this](Ref* item) { Scroll_Right_Mth(item); }});
    trunkSprite = SceneKit::placeSprite(this, kTrunk);
    waistLace = SceneKit::placeSprite(this, kWaistLace);
    hemLace = SceneKit::placeSprite(this, kHemLace);
    nextButton = SceneKit::placeSprite(this, kNextButton);
    if (isIphone5) nextButton->setPosition(kNextButtonIphone5);
}

void Ph3_frockView::buildCutTools() {
    cutBrush = SceneKit::placeSprite(this, kCutBrush);
    // With these factors a stamp adds no colour of its own and multiplies what is there by one
    // minus its alpha. Where the copy is opaque, alpha 1 becomes 0, so the stamp makes a hole and
    // the cut line beneath shows.
    cutBrush->setBlendFunc({BlendFactor::Zero, BlendFactor::OneMinusDstAlpha});
    // As large as the 1024 by 768 design area and centred on it, so a scene point and a point in
    // the texture have the same coordinates and tips can be stamped without conversion.
    cut_texture = RenderTexture::create(1024, 768);
    cut_texture->setPosition(512.f, 384.f);
    cut_texture->getSprite()->setBlendFunc(BlendFunc::alphaNonPremultiplied());
    addChild(cut_texture, 5);
    // A clear copy adds nothing to the frame, so it is drawn only while it holds one: from each
    // redraw until the cut that clears it (a full-screen blend a frame saved on the other panels).
    cut_texture->setVisible(false);
    cutterTargetHint = SceneKit::placeSprite(this, kCutterTargetHint);
    cutterTargetHint->setVisible(false);
    cutterTargetHint->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(0.1f, 0.95f), ScaleTo::create(0.1f, 1.0f), nullptr)));
    for (int m = 1; m <= 4; ++m) {
        // At a hundredth of its size the mark is almost a point, so an arm's box has to reach the
        // very end of the line to meet it.
        lineEndMark[m] = placeSprite(this, kMarkerFile, Geo::kLineEndMarksAtStart[m - 1], 1000, {0.01f, 0.01f});
        lineEndMark[m]->setVisible(false);
    }
    cutParticle = ParticleSystem::create("cut_part.plist");
    if (cutParticle) {
        const Vec2 start = kCutter.position;
        // In the cutter's own coordinates, this comes to 0.25 * 900 - 220 = 5 and 0.25 * -200 +
        // 230 = 180. The system stays stopped until part_cutt restarts it.
        cutParticle->setPosition(0.25f * start.x - 220.f, 0.25f * start.y + 230.f);
        cutterSprite->addChild(cutParticle, -1);
        cutParticle->stopSystem();
    }
    panelIris = SceneKit::placeSprite(this, kPanelIris);
}

// --- timers and voices -----------------------------------------------------------------------

void Ph3_frockView::praiseLater(float) { correctAppreciationVocal(); }

void Ph3_frockView::voiceCut(float) {
    // The reminder is only for a player who has not chosen a fabric in the first three seconds;
    // fabricIndex is -1 until then.
    if (fabricIndex == -1) {
        stopAllActions();
        playInstruction(kReminder);
    }
    voiceReady = 1;
}

void Ph3_frockView::playInstruction(const char* clip) {
    AudioEngine* audio = AudioEngine::getInstance();
    // Stops the previous instruction first, so two voices never talk over each other; the id kept
    // below is what the next call stops.
    audio->stopEffect(instructionEffectId);
    instructionEffectId = audio->playEffect(clip);
}

void Ph3_frockView::playCutSound(const char* clip) {
    // A request inside the gate is dropped, not queued. The id of the clip that did start is kept
    // so that onTouchesEnded can cut it off.
    if (circleSoundReady != 1) return;
    cutSoundId = AudioEngine::getInstance()->playEffect(clip);
    circleSoundReady = 0;
    scheduleOnce(schedule_selector(Ph3_frockView::sound_small_circle_on), kCutSoundGate);
}

void Ph3_frockView::sound_small_circle_on(float) { circleSoundReady = 1; }

// --- touches --------------------------------------------------------------------------------

// The touch-began tests in their order; every one is tried on every touch.
void Ph3_frockView::buildTouchTables() {
    // The card and hint tests leave the number they hit in hitCard_ and hitHint_, and their
    // actions read it. onTouchesBegan must zero both before it dispatches, or an old hit would
    // stop the loops and count again.
    beganTable_ = SceneKit::HitTable{
        {"fabric card", [this](const Vec2& p) {
             for (int n = 1; n <= 6 && !hitCard_; ++n)
                 if (fabricIndex == -1 && SceneKit::inBox(fabricCard[n], p)) hitCard_ = n;
             return hitCard_ != 0;
         }, [this] { chooseFabric(hitCard_); }, true},
        {"compass arm", [this](const Vec2& p) { return circleState == 0 && SceneKit::inBox(rulerArm[1], p); },
         [this] { circleState = 1; }, true},
        {"straight cut hint", [this](const Vec2& p) {
             // circleState 2 means the waist is cut. After a pick the other two hints have scale
             // 0, so a later touch resumes the same cut.
             for (int n = 1; n <= 3 && circleState == 2 && !hitHint_; ++n)
                 if (SceneKit::inBox(cutHint[n + 1], p)) hitHint_ = n;
             return hitHint_ != 0;
         }, [this] { pickStraightCut(hitHint_); }, true},
        {"scale", [this](const Vec2& p) {
             // Needs a finished straight cut (state 2) and a cutter that is not being held. The
             // action moves all three states to 3, which is what lets onTouchesMoved turn the
             // scale.
             return (SceneKit::inBox(scaleArm[1], p) || SceneKit::inBox(scaleArm[2], p)) && anyStraightCut(2) &&
                    cutterState != 1;
         }, [this] { straightCutState.fill(3); }, true},
        {"cutter", [this](const Vec2& p) { return SceneKit::inBox(cutterSprite, p) && (cutterState == -1 || cutterState == 0); },
         [this] { pickCutter(); }, true},
        {"next", [this](const Vec2& p) { return SceneKit::inBox(nextButton, p); }, [this] { tapNext(); }, true},
    };
}

void Ph3_frockView::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    cutBrush->setPosition(touchPoint);
    // Both points start at the new touch, so the first stamp of this stroke is not joined to the
    // place where the previous stroke ended.
    lastBrushPoint = brushPoint = cutBrush->getPosition();
    if (finale() && finale()->captureState() == 1) watchSaveDesign();
    hitCard_ = hitHint_ = 0;
    beganTable_.dispatch(touchPoint);
}

void Ph3_frockView::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    // Where the tips stood before this event turns the arms.
    std::array<Vec2, 5> tips{};
    for (int n = 1; n <= 4; ++n) tips[n] = tipInScene(n);
    if (circleState == 1) {
        dragCircle(tips[1]);
        return;
    }
    // With no straight cut being drawn, the scale is tried first, and dragScale returns false when
    // the finger is on neither arm. The cutter follows the finger only while it is held and the
    // scale is aligned.
    if (!anyStraightCut(1)) {
        if (anyStraightCut(3) && cutterState != 1 && cutterState != 2 && dragScale()) return;
        if (cutterState == 1 && rulerAligned == 1) dragCutter();
        return;
    }
    for (int n = 1; n <= 3; ++n)
        if (straightCutState[n - 1] == 1) {
            dragStraightCut(n, tips[n + 1]);
            return;
        }
}

void Ph3_frockView::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    log("pt(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
    AudioEngine::getInstance()->stopEffect(cutSoundId);
    if (setting_frok) setting_frok->viewPannel();
    cutterTargetHint->setVisible(false);
    if (circleState == 1) {
        judgeCircle();
    } else {
        for (int n = 1; n <= 3; ++n)
            if (straightCutState[n - 1] == 1) {
                judgeStraightCut(n);
                break;
            }
    }
    // Must come before releaseRulerAndCutter, which returns at once for a held cutter and so would
    // not send it back to its waiting place. A finished cutter has state 2 and is left alone.
    if (cutterState == 1) cutterState = 0;
    if (SceneKit::inBox(scaleArm[1], touchPoint) || SceneKit::inBox(scaleArm[2], touchPoint)) straightCutState.fill(3);
    releaseRulerAndCutter();
    readyTest();
}

// Goes from the arm's space to the world and back into this layer, so the arm's current rotation
// and scale are counted in.
Vec2 Ph3_frockView::tipInScene(int arm) const {
    return convertToNodeSpace(rulerArm[arm]->convertToWorldSpace(armTip[arm]->getPosition()));
}

// A straight cut's state is 1 while it is drawn, 0 after a stroke that left points unreached, 2
// when cut, 3 once the scale is in use, and -100 for a cut that was not chosen.
bool Ph3_frockView::anyStraightCut(int state) const {
    for (int s : straightCutState)
        if (s == state) return true;
    return false;
}

void Ph3_frockView::stampTo(const Vec2& point) {
    // Stamps from the last point to this one and then moves the last point on, so that successive
    // calls form one line.
    brushPoint = point;
    BrushStamp::drawTexture(cut_texture, cutBrush, lastBrushPoint, brushPoint, {});
    lastBrushPoint = brushPoint;
}

// --- fabric choice and panel 2 -------------------------------------------------------------

void Ph3_frockView::chooseFabric(int card) {
    AudioEngine::getInstance()->playEffect(kTapSound);
    // Cards count from 1 and fabricIndex from 0, so card 4 stores 3 and pnl2fadeIn adds the 1
    // back. Any value but -1 also closes the card test, so the fabric is chosen once.
    fabricIndex = card - 1;
    Sprite* c = fabricCard[card];
    c->runAction(Sequence::create(RotateTo::create(0.4f, 15.f), RotateTo::create(0.3f, -5.f), RotateTo::create(0.3f, 5.f),
                                  RotateTo::create(0.1f, 0.f), nullptr));
    if (particle3) particle3->ResetParticle(false, {c->getPositionX(), c->getPositionY() - 100.f}, 0.f);
    correctAppreciationVocal();
    // The cards go at 2.0 s, the time of the panel's build; the chosen card's own swing lasts 1.1
    // s and is over by then.
    for (int n = 1; n <= 6; ++n)
        for (Sprite* s : {fabricCard[n], fabricPicture[n]})
            s->runAction(delayed(2.0f, Spawn::create(FadeTo::create(0.f, 0), ScaleTo::create(0.f, 0.f), nullptr)));
    // Touches stay off through the panel change until reset redraws the cut texture, about 4 s
    // after the tap (2.0 s to the build and 2.0 s more).
    setTouchEnabled(false);
    panelIris->runAction(irisRun(kToTable));
    scheduleOnce(schedule_selector(Ph3_frockView::pnl2fadeIn), kToTable.build);
}

void Ph3_frockView::pnl2fadeIn(float) {
    playInstruction(kCutVoice);
    retexture(background, "p3_pnl2_bg_iped.png");
    background->runAction(FadeTo::create(1.0f, 255));
    for (int i = 1; i <= 9; ++i) tableObject[i]->runAction(FadeTo::create(1.0f, 255));
    cutCircle[1]->runAction(delayed(2.5f, FadeTo::create(1.0f, 255)));
    // The fabric's pictures, in the order they are added ("%d" the fabric's number).
    const int f = fabricIndex + 1;
    Sprite* made[9];
    // The temporary string lives until the end of the whole expression, so the pointer inside the
    // row is good for this call only and the row must not be stored.
    for (int i = 0; i < 9; ++i)
        made[i] = SceneKit::placeSprite(this, {SceneKit::numbered(kFabricPictures[i].file, f).c_str(), kFabricPictures[i].position,
                                               kFabricPictures[i].z, kFabricPictures[i].scale, kFabricPictures[i].opacity});
    // These indices follow the order of kFabricPictures: the whole cloth, rings for cuts 1 to 3,
    // the cloth with the waist hole, the cut-outs, the skirt. Ring n goes to cutCloth[n + 1], and
    // moving a row in the table means changing this block.
    clothSprite = made[0];
    cutCloth[2] = made[1];
    cutCloth[3] = made[2];
    cutCloth[4] = made[3];
    cutCloth[1] = made[4];
    for (int n = 1; n <= 3; ++n) finalCut[n] = made[4 + n];
    frockSprite = made[8];
    clothSprite->runAction(FadeTo::create(1.0f, 255));
    cutHint[1]->runAction(delayed(1.0f, FadeTo::create(0.f, 255)));
    rulerArm[1]->runAction(delayed(2.0f, ScaleTo::create(0.1f, kScalX, 1.f)));
    rulerHint->runAction(delayed(2.0f, FadeTo::create(0.1f, 255)));
    // By 2.0 s the cloth, the table and the hint have reached full opacity, so the copy catches
    // them complete. The cut line begins to fade in at 2.5 s, when the copy already covers it.
    scheduleOnce(schedule_selector(Ph3_frockView::reset), 2.0f);
}

// Also turns touches back on, so a stroke cannot begin before there is a copy to rub away.
void Ph3_frockView::redrawCutTexture(Sprite* cloth, Sprite* hint) {
    setTouchEnabled(true);
    cut_texture->setVisible(true);
    // Cleared to alpha 1, so that the brush's blend has an opaque copy to cut holes in.
    cut_texture->beginWithClear(0.f, 0.f, 0.f, 1.f);
    background->visit();
    if (cloth) cloth->visit();
    if (hint) hint->visit();
    // The copy covers the whole screen, so the table's things must be drawn into it as well or
    // they would disappear behind it.
    for (int i : {1, 2, 4, 5, 6, 3, 7, 8, 9}) tableObject[i]->visit();
    cut_texture->end();
}

// One timer method for each stage, since a timer passes only a time: the first copies the uncut
// cloth with the waist hint, the other three the cloth with the waist hole and the hint of cut 1,
// 2 or 3.
void Ph3_frockView::reset(float) { redrawCutTexture(clothSprite, cutHint[1]); }
void Ph3_frockView::reset1(float) { redrawCutTexture(cutCloth[1], cutHint[2]); }
void Ph3_frockView::reset2(float) { redrawCutTexture(cutCloth[1], cutHint[3]); }
void Ph3_frockView::reset3(float) { redrawCutTexture(cutCloth[1], cutHint[4]); }

// --- the waist circle ----------------------------------------------------------------------

void Ph3_frockView::dragCircle(const Vec2& tip) {
    brushPoint = tip;
    if (setting_frok) setting_frok->tabtool();
    playCutSound(kCircleSound);
    rulerHint->setVisible(false);
    // The arm turns to face the finger wherever it is, so the player need not stay on the circle
    // for the tip to follow it.
    rulerArm[1]->setRotation(Geo::armRotation(rulerArm[1]->getPosition(), touchPoint));
    stampTo(tip);
    // Read after stampTo, so the box is where the stamping left the brush. Reached points stay at
    // 1, and passing them again changes nothing.
    const Rect brush = cutBrush->getBoundingBox();
    for (int k = 1; k <= 10; ++k)
        if (cutMarkState[k - 1] == 0 && brush.intersectsRect(cutMarker[k]->getBoundingBox())) cutMarkState[k - 1] = 1;
}

void Ph3_frockView::judgeCircle() {
    rulerHint->setVisible(true);
    // One missed point puts the arm back to waiting. The marks and the rubbed line are kept, so
    // the circle may be finished in several strokes.
    for (int k = 1; k <= 10; ++k)
        if (cutMarkState[k - 1] != 1) {
            circleState = 0;
            return;
        }
    // The circle only marks the first ten. The second ten are raised to 1 here because a straight
    // cut counts a point only when it goes from 1 to 2; left at 0, they would keep that cut from
    // ever being complete.
    for (int k = 11; k <= 20; ++k) cutMarkState[k - 1] = 1;
    // Keeps touches off past the 1.0 s at which the three straight hints appear.
    touchOffFor(1.5f);
    if (particle3) particle3->ResetParticle(false, rulerHint->getPosition(), 0.f);
    playInstruction(kRepeatVoice);
    circleState = 2;
    cutCloth[1]->setOpacity(255);
    cutCircle[1]->setScale(0.f);
    cutHint[1]->setScale(0.f);
    // The whole cloth drops to a faint ghost over the holed one, then fades out between 1.0 and
    // 2.0 s and shrinks to nothing.
    clothSprite->setOpacity(100);
    clothSprite->runAction(Sequence::create(DelayTime::create(1.0f), FadeTo::create(1.0f, 0), ScaleTo::create(0.f, 0.f), nullptr));
    cut_texture->clear(0.f, 0.f, 0.f, 0.f);
    cut_texture->setVisible(false);
    rulerHint->setVisible(false);
    for (int n = 2; n <= 4; ++n) cutHint[n]->runAction(delayed(1.0f, FadeTo::create(0.f, 255)));
}

// --- the straight cuts ---------------------------------------------------------------------

void Ph3_frockView::pickStraightCut(int n) {
    rulerHint->setVisible(true);
    rulerArm[1]->setScale(0.f);
    // Must be read before the loop below writes -100 into the other cuts. After that, picking the
    // same cut again counts as a resumed one.
    const bool firstPick = !anyStraightCut(-100);
    straightCutState[n - 1] = 1;
    static constexpr SelSchedule kRedraw[4] = {nullptr, schedule_selector(Ph3_frockView::reset1),
                                               schedule_selector(Ph3_frockView::reset2),
                                               schedule_selector(Ph3_frockView::reset3)};
    // Only the first pick draws a fresh copy. A redraw on a resumed cut would cover the part
    // already rubbed away while its check points still counted as reached.
    if (firstPick) scheduleOnce(kRedraw[n], 1.0f);
    for (int m = 1; m <= 3; ++m)
        if (m != n) straightCutState[m - 1] = -100;
    rulerArm[n + 1]->setScale(1.f);
    for (int m = 1; m <= 3; ++m)
        if (m != n) cutHint[m + 1]->setScale(0.f);
    // Takes the picked hint from z 6 to below the cut texture; from then on it is seen as part of
    // the copy and can be rubbed away with it.
    reorderChild(cutHint[n + 1], 2);
    // The twenty markers move from the waist to this cut's points. Their states stay, at 1 for a
    // first pick and partly 2 when the cut is resumed.
    for (int k = 1; k <= 20; ++k) cutMarker[k]->setPosition(Geo::kStraightCheckpoints[n - 1][k - 1]);
    cutCircle[n + 1]->runAction(delayed(1.5f, FadeTo::create(0.f, 255)));
    for (int m = 1; m <= 4; ++m) lineEndMark[m]->setPosition(Geo::kLineEndMarks[n - 1][m - 1]);
}

void Ph3_frockView::dragStraightCut(int n, const Vec2& tip) {
    if (setting_frok) setting_frok->tabtool();
    playCutSound(kCircleSound);
    rulerHint->setVisible(false);
    rulerArm[n + 1]->setRotation(Geo::armRotation(rulerArm[n + 1]->getPosition(), touchPoint));
    stampTo(tip);
    const Rect brush = cutBrush->getBoundingBox();
    // Counts only the step from 1 to 2, so the marks left by the waist circle are not mistaken for
    // this cut's.
    for (int k = 1; k <= 20; ++k)
        if (cutMarkState[k - 1] == 1 && brush.intersectsRect(cutMarker[k]->getBoundingBox())) cutMarkState[k - 1] = 2;
}

void Ph3_frockView::judgeStraightCut(int n) {
    // All twenty points must be at 2. Otherwise the state returns to 0, the progress is kept, and
    // touching the hint again goes on with the cut.
    for (int k = 1; k <= 20; ++k)
        if (cutMarkState[k - 1] != 2) {
            rulerHint->setVisible(true);
            straightCutState[n - 1] = 0;
            return;
        }
    // A cut done before its pick's redraw ran: the redraw would lay the uncut panel over the
    // skirt for good, so it is dropped.
    unschedule(schedule_selector(Ph3_frockView::reset1));
    unschedule(schedule_selector(Ph3_frockView::reset2));
    unschedule(schedule_selector(Ph3_frockView::reset3));
    straightCutNo = n;
    cut_texture->clear(0.f, 0.f, 0.f, 0.f);
    cut_texture->setVisible(false);
    if (particle3) particle3->ResetParticle(false, rulerHint->getPosition(), 0.f);
    playInstruction(kMeasureVoice);
    straightCutState[n - 1] = 2;
    rulerArm[n + 1]->setScale(0.f);
    cutHint[n + 1]->setScale(0.f);
    cutCircle[n + 1]->setScale(0.f);
    cutCloth[1]->runAction(Sequence::create(FadeTo::create(1.0f, 0), ScaleTo::create(0.f, 0.f), nullptr));
    // The ring has to lie above the cloth it replaces, at z 2 + 1 = 3; it appears at 0.5 s,
    // halfway through that cloth's one-second fade.
    reorderChild(cutCloth[n + 1], cutCloth[1]->getZOrder() + 1);
    cutCloth[n + 1]->runAction(delayed(0.5f, ScaleTo::create(0.f, 0.8f, 1.0f)));
    // Made transparent before it is made visible, so the hint does not flash up ahead of its fade
    // from 1.0 to 2.0 s.
    rulerHint->setOpacity(0);
    rulerHint->setVisible(true);
    rulerHint->runAction(delayed(1.0f, FadeTo::create(1.0f, 255)));
    // The scale's arms are stretched by a factor of the chosen cut; n counts from 1 and the table
    // from 0. dragScale applies the same factor again on each move.
    const float f = Geo::kScaleArmFactor[n - 1];
    for (int i = 1; i <= 2; ++i) scaleArm[i]->runAction(delayed(1.0f, ScaleTo::create(0.f, 1.0f, f)));
    lightSprite->runAction(delayed(1.0f, ScaleTo::create(0.f, 1.0f)));
}

// --- the scale and the cutter --------------------------------------------------------------

bool Ph3_frockView::scaleAligned() const {
    // One arm must meet both marks of a pair, 3 with 1 or 4 with 2, and either arm will do. The
    // arm's upright bounding box is tested, not its slanted outline.
    auto covers = [this](int arm, int a, int b) {
        const Rect box = scaleArm[arm]->getBoundingBox();
        return box.intersectsRect(lineEndMark[a]->getBoundingBox()) && box.intersectsRect(lineEndMark[b]->getBoundingBox());
    };
    for (int arm = 1; arm <= 2; ++arm)
        if (covers(arm, 3, 1) || covers(arm, 4, 2)) return true;
    return false;
}

bool Ph3_frockView::dragScale() {
    if (!SceneKit::inBox(scaleArm[1], touchPoint) && !SceneKit::inBox(scaleArm[2], touchPoint)) return false;
    rulerHint->setVisible(false);
    if (setting_frok) setting_frok->tabtool();
    // One clip at a time, gated like the cutting sound (not one new clip per move event).
    playCutSound(kScaleSound);
    const auto turns = Geo::scaleArmRotations(scaleArm[2]->getPosition(), touchPoint);
    scaleArm[1]->setRotation(turns[0]);
    scaleArm[2]->setRotation(turns[1]);
    cutterTargetHint->setVisible(false);
    // straightCutNo is set when a cut is completed; below 1 the arms keep their plain length
    // instead of reading in front of the table.
    const float f = straightCutNo >= 1 ? Geo::kScaleArmFactor[straightCutNo - 1] : 1.f;
    for (int i = 1; i <= 2; ++i) scaleArm[i]->setScaleY(f);
    const bool aligned = scaleAligned();
    // Worked out anew on each move, so turning the scale away again switches the light off, and
    // the release acts on the last position.
    rulerAligned = aligned ? 1 : 0;
    retexture(lightSprite, aligned ? "p3_pnl2_on.png" : "p3_pnl2_off.png");
    return true;
}

void Ph3_frockView::pickCutter() {
    AudioEngine::getInstance()->playEffect(kTapSound);
    // State -1 means that the cutter has never been picked, so the voice is heard once; a release
    // sets the state to 0.
    if (cutterState == -1) playInstruction(kCutterVoice);
    cutterTargetHint->setVisible(true);
    cutterState = 1;
}

void Ph3_frockView::dragCutter() {
    if (setting_frok) setting_frok->tabtool();
    // Held 80 units above the finger so that the hand does not hide it.
    cutterSprite->setPosition(touchPoint.x, touchPoint.y + 80.f);
    // The pulse and the move to the waiting place are paused, as they would go on changing the
    // cutter while it is dragged.
    cutterSprite->pauseSchedulerAndActions();
    // The goal is a box of one unit, so the cut starts as soon as the cutter's box touches that
    // point, without waiting for a release.
    if (cutterSprite->getBoundingBox().intersectsRect(Rect(Geo::kCutterGoal.x, Geo::kCutterGoal.y, 1.f, 1.f))) finishCutter();
}

void Ph3_frockView::finishCutter() {
    if (cutParticleState == 1) {
        cutParticleState = 2;
        schedule(schedule_selector(Ph3_frockView::part_cutt), 0.1f);
    }
    cutterSoundId = AudioEngine::getInstance()->playEffect(kCutterSound, true);
    rulerHint->setScale(0.f);
    cutterTargetHint->stopAllActions();
    cutterTargetHint->setScale(0.f);
    cutterSprite->stopAllActions();
    // The drag left the cutter paused, and the run added below would not start without this.
    cutterSprite->resumeSchedulerAndActions();
    // Touches stay off through the whole run and the panel change; pnl3fadeIn schedules starttouch
    // later.
    setTouchEnabled(false);
    // Neither 0 nor 1, so the scale no longer counts as aligned or as misaligned, and dragCutter
    // is not reached again.
    rulerAligned = 5;
    cutterState = 2;
    if (particle3) particle3->ResetParticle(false, rulerHint->getPosition(), 1.7f);
    if (setting_frok) setting_frok->viewPannel();
    scheduleOnce(schedule_selector(Ph3_frockView::praiseLater), 1.7f);
    const int n = straightCutNo >= 1 ? straightCutNo : 1;
    cutterSprite->setPosition(Geo::kRunStart[n - 1]);
    // Builds the cutter's path from the chosen cut's steps, a wait and then a move for each, and
    // ends by shrinking the cutter away.
    std::vector<FiniteTimeAction*> run;
    for (const Geo::RunStep& step : Geo::kRun[n - 1]) {
        run.push_back(DelayTime::create(step.wait));
        run.push_back(MoveTo::create(step.seconds, step.to));
    }
    run.push_back(ScaleTo::create(0.1f, 0.f));
    cutterSprite->runAction(Sequence::create(run));
    // At 2.0 s the ring gives way to the cut-out, which is hidden in turn at 2.0 + 1.5 = 3.5 s,
    // when the iris is shut and the laces' panel is built.
    cutCloth[n + 1]->runAction(delayed(2.0f, FadeTo::create(0.f, 0)));
    finalCut[n]->runAction(Sequence::create(DelayTime::create(2.0f), FadeTo::create(0.f, 255), DelayTime::create(1.5f),
                                            FadeTo::create(0.f, 0), nullptr));
    std::vector<Node*> away{scaleArm[1], scaleArm[2], lightSprite};
    for (int i = 1; i <= 3; ++i) {
        away.push_back(cutHint[i]);
        away.push_back(cutCircle[i]);
    }
    for (Node* node : away) node->runAction(delayed(2.0f, ScaleTo::create(0.f, 0.f)));
    background->runAction(delayed(3.5f, FadeTo::create(1.0f, 0)));
    for (int i = 1; i <= 9; ++i) tableObject[i]->runAction(delayed(3.5f, FadeTo::create(0.f, 0)));
    // The cutter's clip is ended by the id kept above, shortly after the cut-out appears at 2.0 s.
    scheduleOnce(schedule_selector(Ph3_frockView::cutterSndStop), 2.2f);
    scheduleOnce(schedule_selector(Ph3_frockView::pnl3fadeIn), kToLaces.build);
    panelIris->runAction(irisRun(kToLaces));
}

void Ph3_frockView::releaseRulerAndCutter() {
    // A held or finished cutter is left alone; touching it here would disturb the drag or the
    // cutting run.
    if (cutterState == 1 || cutterState == 2) return;
    // Aligned, the cutter is brought in from below the screen to where it can be picked. Resuming
    // matters after a drag, which leaves the cutter paused and would freeze the move back.
    if (rulerAligned == 1) {
        rulerHint->setVisible(false);
        cutterSprite->runAction(Sequence::create(ScaleTo::create(0.1f, 1.0f), MoveTo::create(0.1f, kCutterWait), nullptr));
        cutterSprite->resumeSchedulerAndActions();
        // One pulse at a time: a release while aligned replaces the pulse rather than adding one.
        cutterSprite->stopActionByTag(kCutterPulseTag);
        // One pulse takes 0.3 + 0.1 + 0.1 = 0.5 s. The tag is what lets the next release find this
        // action and replace it.
        Action* pulse = RepeatForever::create(Sequence::create(DelayTime::create(0.3f), ScaleTo::create(0.1f, 0.95f),
                                                               ScaleTo::create(0.1f, 1.0f), nullptr));
        pulse->setTag(kCutterPulseTag);
        cutterSprite->runAction(pulse);
    } else if (rulerAligned == 0) {
        // Misaligned, the hint comes back and the cutter is put below the screen and shrunk, so it
        // cannot be picked until the scale lies right.
        rulerHint->setVisible(true);
        cutterSprite->setPosition(kCutterAway);
        cutterSprite->runAction(ScaleTo::create(0.1f, 0.f));
    }
}

void Ph3_frockView::cutterSndStop(float) { AudioEngine::getInstance()->stopEffect(cutterSoundId); }

void Ph3_frockView::part_cutt(float) {
    cutParticleState = 1;
    if (cutParticle) cutParticle->resetSystem();
}

// --- panel 3: the laces --------------------------------------------------------------------

void Ph3_frockView::pnl3fadeIn(float) {
    // The cards and the cutting table are done with: what of them is off the screen lets go of
    // its picture before the laces' panel reads its own.
    std::vector<Sprite*> done{rulerHint, lightSprite, cutterSprite, clothSprite};
    // The background, the finished skirt and the iris are left out of the list because this panel
    // still uses them; do not add a sprite that is shown later.
    for (const auto* group : {&fabricCard, &fabricPicture})
        for (Sprite* s : *group) done.push_back(s);
    for (const auto* group : {&cutHint, &cutCircle, &rulerArm, &armTip, &cutCloth})
        for (Sprite* s : *group) done.push_back(s);
    done.insert(done.end(), tableObject.begin(), tableObject.end());
    done.insert(done.end(), finalCut.begin(), finalCut.end());
    done.insert(done.end(), scaleArm.begin(), scaleArm.end());
    SceneKit::dropHiddenPictures(done);
    // Waits 1.2 s so that the one-second fades below are over first.
    scheduleOnce(schedule_selector(GameScreen::starttouch), 1.2f);
    playInstruction(kLaceVoice);
    retexture(background, "p3_pnl3_bg_iped.png");
    background->runAction(delayed(0.f, FadeTo::create(1.0f, 255)));
    for (int i = 1; i <= 6; ++i) photoFrame[i]->runAction(FadeTo::create(1.0f, 255));
    // The skirt was made by pnl2fadeIn together with the other fabric pictures and has been
    // transparent since; this is its first appearance.
    for (Sprite* s : {trunkSprite, frockSprite}) s->runAction(delayed(0.f, FadeTo::create(1.0f, 255)));
    leftBar.slideIn();
    rightBar.slideIn();
}

void Ph3_frockView::Scroll_Left_Mth(Ref* item) { layLace(item, true); }

void Ph3_frockView::Scroll_Right_Mth(Ref* item) { layLace(item, false); }

void Ph3_frockView::layLace(Ref* item, bool waist) {
    AudioEngine::getInstance()->playEffect(kTapSound);
    Sprite* laceSprite = waist ? waistLace : hemLace;
    if (particle3) particle3->ResetParticle(false, laceSprite->getPosition(), 0.f);
    auto* button = dynamic_cast<MenuItem*>(item);
    const int tag = button ? button->getTag() : 0;
    // Opacity 0 means that this lace has not been laid yet. The first tap shows it and records it
    // for readyTest; later taps only change its picture.
    if (laceSprite->getOpacity() == 0) {
        (waist ? waistLaceSet : hemLaceSet) = 1;
        laceSprite->setOpacity(255);
    }
    correctAppreciationVocal();
    // Tag 0 stands for an item that is no menu item or has no number; the lace then keeps the
    // picture it has.
    if (tag != 0)
        retexture(laceSprite, SceneKit::numbered(waist ? "top_move%d.png" : "btm_move%d.png", tag));
    (waist ? leftBar : rightBar).press(tag);
}

void Ph3_frockView::readyTest() {
    // Both laces must be laid, in either order. skirtReady makes this happen once, although the
    // test runs at the end of every touch.
    if (hemLaceSet < 0 || waistLaceSet < 0 || skirtReady != 0) return;
    skirtReady = 1;
    playInstruction(kReadyVoice);
    // The button has had scale 0 since it was built, so giving it a size is also what makes it
    // possible to hit.
    nextButton->setScaleX(0.8f);
    nextButton->setScaleY(1.0f);
    nextButton->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.1f, 0.75f, 0.95f), ScaleTo::create(0.1f, 0.8f, 1.0f), nullptr)));
}

// --- the photo -----------------------------------------------------------------------------

void Ph3_frockView::tapNext() {
    if (finale()) finale()->prepare();   // the photo's pictures, now that the steps are done
    // The pulse must stop before the scale is set, or its next step would bring the button back.
    nextButton->stopAllActions();
    nextButton->setScale(0.f);
    setTouchEnabled(false);
    AudioEngine::getInstance()->playEffect(kTapSound);
    if (particle3) particle3->ResetParticle(true, {512.f, 384.f}, 0.f);
    // Touches are off during these 4 s, so the photo cannot be asked for twice, and the bars are
    // sent away in the meantime.
    scheduleOnce(schedule_selector(Ph3_frockView::capture), 4.0f);
    leftBar.hide();
    rightBar.hide();
}

void Ph3_frockView::capture(float) {
    // Gives back the touches that tapNext took, so the player can act on the photo.
    setTouchEnabled(true);
    nextButton->setScale(0.f);
    if (finale()) finale()->capture();
}
