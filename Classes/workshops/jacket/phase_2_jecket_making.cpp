/*
 * Runs a scene with two stages that share one set of touch handlers: cutting the jacket's pieces,
 * then dragging the cloth through a sewing machine. In the first, set_array_point lays out piece
 * piece_no, CuttingStep calls back at segment and path ends, and completePiece raises the number
 * and schedules set_array_point again. With no table and piece_no 5, the sewing stage opens. There
 * a touch goes through grabCloth, guide, the kGuide entry for guide_step and stitchDetection,
 * until finishGuide. machine_drag links the handlers: 0 idle, 1 dragging, 2 step ended with the
 * finger still down.
 */
#include "workshops/jacket/phase_2_jecket_making.h"

#include <cmath>

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/PointArray.h"
#include "engine/actions/ProgressTo.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "shell/kit/SettingPannel.h"
#include "shell/kit/SoundAction.h"
#include "shell/kit/CuttingStep.h"
#include "shell/kit/SewingStep.h"
#include "shell/kit/WorkTableDecorations.h"
#include "workshops/jacket/JacketColours.h"
#include "workshops/jacket/paths/JacketCutPaths.h"

using namespace engine;

namespace {

// --- the cutting stage's constants
constexpr Vec2 kClothPlace{522.f, 470.f};
constexpr Vec2 kMarkerPark{100000.f, 10000.f};
constexpr Vec2 kParked{10000.f, 10000.f};
constexpr float kHintStop = 10.f;
// Takes a sprite from y 470 to 470 - 950 = -480, below the scene's bottom edge.
constexpr float kFall = 950.f;
// Has to outlast the slide in completePiece, a 1.0 s wait and a 1.5 s move, because
// set_array_point puts the sprites back when it ends.
constexpr float kPieceSeconds = 3.0f;
// Indexed by piece_no, so slot 0 is a filler. The words become part of picture file names, and
// their spelling has to match those files.
constexpr const char* kWords[5] = {"", "first", "second", "third", "forth"};
constexpr const char* kDot = "White_Dot.png";
constexpr const char* kCutSound = "cutting.mp3";

// --- the sewing stage's constants
constexpr Vec2 kLayerStart{0.f, -670.f};
constexpr Vec2 kNeedle{512.f, 600.f};
constexpr float kNeedleBox = 50.f;
constexpr const char* kSewingSound = "sewing machine.mp3";
constexpr float kHintDelay = 0.7f;

// The seam on layer_machine, points 0 to 90.
constexpr Vec2 kSeam[phase_2_jecket_making::kStitchPoints] = {
    {513.95f, 1268.33f}, {512.97f, 1255.36f}, {512.97f, 1244.34f}, {512.97f, 1231.37f}, {513.95f, 1219.37f},
    {512.97f, 1207.45f}, {513.95f, 1195.45f}, {512.97f, 1183.46f}, {513.95f, 1170.49f}, {512.97f, 1158.49f},
    {512.97f, 1147.55f}, {513.95f, 1135.55f}, {518.f, 1122.58f},   {526.92f, 1114.55f}, {535.99f, 1106.61f},
    {544.91f, 1098.58f}, {552.86f, 1090.64f}, {562.91f, 1081.64f}, {570.85f, 1073.61f}, {580.9f, 1065.67f},
    {588.85f, 1056.67f}, {592.9f, 1048.65f},  {593.87f, 1036.73f}, {593.87f, 1023.76f}, {592.9f, 1011.76f},
    {593.87f, 999.77f},  {593.87f, 987.77f},  {592.9f, 976.82f},   {592.9f, 962.8f},    {593.87f, 950.88f},
    {590.79f, 943.83f},  {578.96f, 943.83f},  {566.96f, 944.89f},  {552.86f, 944.89f},  {541.02f, 944.89f},
    {529.02f, 944.89f},  {518.f, 944.89f},    {506.f, 944.89f},    {494.98f, 944.89f},  {481.03f, 944.89f},
    {469.04f, 944.89f},  {458.01f, 944.89f},  {446.18f, 944.89f},  {432.07f, 944.89f},  {431.1f, 931.92f},
    {431.1f, 919.92f},   {430.13f, 908.89f},  {431.1f, 895.92f},   {432.07f, 884.98f},  {431.1f, 872.01f},
    {431.1f, 859.04f},   {431.1f, 849.07f},   {430.13f, 835.04f},  {432.07f, 824.1f},   {431.1f, 812.1f},
    {431.1f, 800.11f},   {432.07f, 788.11f},  {430.13f, 774.16f},  {445.2f, 774.16f},   {458.17f, 774.16f},
    {470.17f, 774.16f},  {480.06f, 774.16f},  {494.f, 774.16f},    {506.f, 774.16f},    {518.f, 774.16f},
    {529.02f, 774.16f},  {542.97f, 774.16f},  {554.96f, 774.16f},  {566.96f, 773.19f},  {577.99f, 775.14f},
    {569.88f, 765.17f},  {561.94f, 755.2f},   {556.91f, 747.17f},  {549.94f, 735.25f},  {542.97f, 725.28f},
    {535.02f, 715.23f},  {528.05f, 706.31f},  {523.02f, 696.26f},  {516.05f, 686.29f},  {509.08f, 675.35f},
    {503.08f, 665.38f},  {499.03f, 653.38f},  {498.06f, 641.38f},  {498.06f, 630.44f},  {498.06f, 616.41f},
    {498.06f, 605.47f},  {498.06f, 591.45f},  {498.06f, 580.5f},   {498.06f, 568.51f},  {498.06f, 557.56f},
    {498.06f, 545.56f}};

/// A stitch mark's turn at build: marks 11 to 21 -45, 32 to 45 and 58 to 70 90, 71 to 80 35.
float markTurn(int k) {
    // This is the starting turn; stitchDetection may set another when the needle reaches the mark.
    if (k >= 11 && k <= 21) return -45.f;
    if ((k >= 32 && k <= 45) || (k >= 58 && k <= 70)) return 90.f;
    if (k >= 71 && k <= 80) return 35.f;
    return 0.f;
}

/// The hand hint of each hint_index: where it is put (index 0: where it stands) and its bob.
struct HandRow {
    bool placed;
    // there and back are relative moves that cancel out, so the bob comes back to where it began.
    Vec2 at, there, back;
};
// Indexed by hint_index; indication_pos checks for 0 to 5, so a new row needs that bound raised
// too.
constexpr HandRow kHands[6] = {{false, {}, {0, 60}, {0, -60}},         {true, {550, 533}, {0, 60}, {0, -60}},
                               {true, {540, 591}, {-50, 0}, {50, 0}},   {true, {494, 537}, {0, 60}, {0, -60}},
                               {true, {559, 616}, {-50, 0}, {50, 0}},   {true, {559, 531}, {0, 60}, {0, -60}}};

// The guide's constants, step by step.
constexpr float kApproachTop = -533.f, kApproachFrom = -664.f;
constexpr Vec2 kPivot0{0.48f, 0.735f}, kPivot2{0.6f, 0.65f}, kPivot7{0.57f, 0.5f};
constexpr float kTurn1 = 40.f, kTurn7 = -23.f, kRest7 = -35.f;
constexpr Vec2 kPlace2{-80.f, -470.f};
constexpr float kEnd2 = -419.f, kFrom3 = -446.f, kEnd3 = -360.f, kFrom5 = -360.f, kEnd5 = -190.f;
constexpr float kEnd4Low = 80.f, kEnd4High = 85.f, kSnap4 = 83.f, kFrom4 = -80.f;
constexpr float kLimit6 = 90.f, kEnd6 = -65.f, kSnap7 = -58.f;
constexpr float kEnd8 = -45.f, kFrom9 = -40.f, kSnap9 = 15.f, kEnd9 = 60.f;

using SceneKit::design;

}  // namespace

phase_2_jecket_making::~phase_2_jecket_making() = default;

// A null result tells set_array_point that there is no piece left to cut.
const CutPathKit::PathTable* phase_2_jecket_making::pieceTable() const { return JacketCutPaths::piece(piece_no); }

std::string phase_2_jecket_making::piecePicture(const char* pattern, int number) const {
    // the piece's word in the "%s", the number in the "%d"
    char name[160];
    // The pattern must hold "%s" before "%d". Piece 2 with number 3 turns
    // "phase_2_jecket_cut_%s_main_%d.png" into "phase_2_jecket_cut_second_main_3.png". A piece_no
    // outside 1 to 4, such as 5 after the last piece, falls back to word 4 and so stays inside the
    // array.
    std::snprintf(name, sizeof name, pattern, kWords[piece_no >= 1 && piece_no <= 4 ? piece_no : 4], number);
    return name;
}

bool phase_2_jecket_making::init() {
    if (!beginScene(kStart)) return false;
    setTouchEnabled(true);
    background = SceneKit::placeSprite(this, {"phase_2_panel_3_bg.png", {512.f, 384.f}, 0});
    background_2 = SceneKit::placeSprite(this, {"phase_2_panel_3_bg_2.png", {512.f, 450.f}, 0});
    WorkTableDecorations::slideIn(this, 10);
    const Color3B fabric = JacketColours::fabric();
    cloth = SceneKit::placeSprite(this, {"phase_2_panel_3_cloth.png", kClothPlace, 5});
    cloth->setColor(fabric);
    piece_overlay = SceneKit::placeSprite(this, {"phase_2_jecket_cut_first_main_1.png", kClothPlace, 10});
    CuttingStepDef def = defaultCuttingStepDef();
    def.markerWait = kMarkerPark;
    def.parked = kParked;
    def.hintBrushStart = {731.52f, 642.43f};
    def.firstRevealedMarker = 0;
    def.matchWithinSegment = true;
    def.soundOnMeet = true;
    // The callbacks capture this and read the sprites when they run, which is why they can name
    // cut_line although it is placed further down. For segment 5 the cloth's slot in the cover
    // lists is null.
    cutting = CuttingStep::create(this, def, {
        .refillCut = [this](RenderTexture* cover) {
            CutPathKit::redrawCover(cover, {background, background_2, cutting->segment_no != 5 ? cloth : nullptr, cut_line});
        },
        .refillHint = [this](RenderTexture* cover) {
            CutPathKit::redrawCover(cover, {background, background_2, cutting->segment_no != 5 ? cloth : nullptr});
        },
        .onHintStop = [this](int segment) { hintStopped(segment); },
        .onSegmentCut = [this] { completeSegment(); },
        .onPathCut = [this] { completePiece(); }});
    cut_line = SceneKit::placeSprite(this, {"phase_2_cut_white_cut_first_image_1.png", kClothPlace, 4});
    cut_line_full = SceneKit::placeSprite(this, {"phase_2_cut_white_full_first_image_1.png", kClothPlace, 1});
    offcut = SceneKit::placeSprite(this, {"phase_2_jecket_first_cut_1.png", kClothPlace, 20});
    offcut->setColor(fabric);
    offcut->setVisible(false);
    // Needs the cutting step and the sprites above, since it loads the first path and reorders
    // cloth and cut_line_full.
    set_array_point();
    set_layer_machine();
    finishScene(background);   // the intro voice, the narrowing, the squeeze poll, the timers
    // set_array_point skips this call for piece 1, so it is made here.
    cutting->reset_hint();
    touchTable_ = {};
    // The test looks at machine_ready and not at the point; grabCloth does the hit test on the
    // cloth itself.
    touchTable_.add({"machine", [this](const Vec2&) { return machine_ready == 1; }, [this] { grabCloth(); }});
    touchTable_.add({"marker", [](const Vec2&) { return true; }, [this] { cutting->startHint(touchPoint); }});
    return true;
}

// --- the touch ---------------------------------------------------------------------------

void phase_2_jecket_making::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    cutting->touchDown(touchPoint);
    log("check_point==%d", cutting->check_point);
    log("Start_Point_No==%d", cutting->Start_Point_No);
    touchTable_.dispatch(touchPoint);
}

void phase_2_jecket_making::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    cutting->touchMoved(touchPoint, convertToNodeSpace(touches.front()->getPreviousLocation()));
    // Once a guide step ends, machine_drag is 2 and the rest of the drag is ignored; the player
    // has to lift the finger and grab the cloth again for the next step.
    if (machine_drag == 1) guide(touches.front());
    if (cutting->cut_active == 1) cutting->cutStroke(touchPoint);
}

void phase_2_jecket_making::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    log("layer_point->addControlPoint(pt(POSX*%0.2f, POSY*%0.2f));", touchPoint.x, touchPoint.y);
    if (jacket_making) jacket_making->viewPannel();
    AudioEngine* audio = AudioEngine::getInstance();
    cutting->stopSound();
    audio->stopEffect(sewing_sound_id);
    // A release after a guide step ended (machine_drag 2) is a release too: the machine stops
    // and the next hint comes.
    if (machine_drag == 1 || machine_drag == 2) releaseMachine();
    if (cutting->cut_active == 1) cutting->liftStroke();
}

// --- the loader --------------------------------------------------------------------------

void phase_2_jecket_making::set_array_point(float) {
    // Called directly by init for piece 1 and by the timer from completePiece for the later ones.
    setTouchEnabled(true);
    // Takes back the raise to 10 that completePiece gave the cloth.
    reorderChild(cloth, 4);
    const CutPathKit::PathTable* table = pieceTable();
    cutting->loadPath(table);
    if (table) {
        reorderChild(cut_line_full, 4);
        // Piece 1 still has the pictures and places init gave it. For later pieces the cloth and
        // overlay have slid 950 down, so they are put back before the new pictures go on.
        if (piece_no != 1) {
            cloth->setPosition(design(kClothPlace));
            piece_overlay->setPosition(design(kClothPlace));
            SceneKit::retexture(cloth, "phase_2_panel_3_cloth.png");
            SceneKit::retexture(piece_overlay, piecePicture("phase_2_jecket_cut_%s_main_%d.png", 1));
            SceneKit::retexture(cut_line, piecePicture("phase_2_cut_white_cut_%s_image_%d.png", cutting->segment_no));
            SceneKit::retexture(cut_line_full, piecePicture("phase_2_cut_white_full_%s_image_%d.png", cutting->segment_no));
            SceneKit::retexture(offcut, piecePicture("phase_2_jecket_%s_cut_%d.png", 1));
            cutting->reset_hint();
        }
        cutting->reset();
        if (piece_no == 2) log("myarray_point===%d", static_cast<int>(cutting->mypointarray->count()));
    } else if (piece_no == 5) {
        reorderChild(cloth, 10);
        cloth->setVisible(false);

        // From here on the touch table's machine entry answers, so touches can reach grabCloth.
        machine_ready = 1;
        runAction(SceneKit::delayed(0.4f, SoundAction::create("TIME TO STITCH THE JACKET .mp3", 1.95f)));
        sewing->open(0.5f);
        // Must follow the setTouchEnabled(true) at the top, which would otherwise switch touch
        // back on during the opening.
        touchOffFor(1.0f);
        sewing->showMachine();
        if (jacket_making) jacket_making->viewPannel();
        scheduleOnce(schedule_selector(phase_2_jecket_making::indication_pos), kHintDelay);
    }
}

void phase_2_jecket_making::hintStopped(int segment) {
    if (segment == 1) {
        reorderChild(cut_line_full, 4);
        if (piece_no == 1) cutting->reset();
    }
    if (piece_no == 1 && segment == 4) cutting->stopSound();
}

// The line pictures change at once and the rest follows by timer: the off-cut starts falling at
// 0.2 s, takes 0.5 s and is gone by 0.7 s, so its picture can be swapped unseen at 1.0 s.
void phase_2_jecket_making::completeSegment() {
    if (jacket_making) jacket_making->viewPannel();
    const int segment = cutting->segment_no;
    SceneKit::retexture(cut_line, piecePicture("phase_2_cut_white_cut_%s_image_%d.png", segment));
    SceneKit::retexture(cut_line_full, piecePicture("phase_2_cut_white_full_%s_image_%d.png", segment));
    scheduleOnce(schedule_selector(phase_2_jecket_making::out_dummy_position), 0.2f);
    scheduleOnce(schedule_selector(phase_2_jecket_making::chnage_cloth_dummy), 1.0f);
}

void phase_2_jecket_making::completePiece() {
    cutting->hideMarkers();
    // Lasts as long as the wait for set_array_point below, so no stroke arrives between two
    // pieces.
    touchOffFor(kPieceSeconds);
    cutting->reset_hint();
    reorderChild(cloth, 10);
    offcut->setPosition(design(kClothPlace));
    offcut->setVisible(true);
    // A fall started by out_dummy_position may still be running and would pull against the new
    // move.
    offcut->stopAllActions();
    offcut->runAction(MoveTo::create(1.5f, design({kClothPlace.x, kClothPlace.y - kFall})));
    // Has to come before ++piece_no, because piecePicture reads that number: piece 1 gives
    // "phase_2_jecket_cut_first_main_5.png".
    SceneKit::retexture(cloth, piecePicture("phase_2_jecket_cut_%s_main_%d.png", 5));
    for (Sprite* piece : {cloth, piece_overlay}) {
        piece->stopAllActions();
        piece->runAction(SceneKit::delayed(1.0f, MoveBy::create(1.5f, {0.f, -kFall})));
    }
    ++piece_no;
    // piece_no is already the next piece here, so 3 means the second has just been cut. Setting
    // sleeve_voice to 2 keeps the line from being spoken twice.
    if (piece_no == 3 && sleeve_voice == 1) {
        sleeve_voice = 2;
        runAction(SceneKit::delayed(1.6f, SoundAction::create("CUT THE SLEEVE .mp3", 1.5f)));
    }
    cutting->clearPath();
    log("Start_Point_No===%d", cutting->Start_Point_No);
    scheduleOnce(schedule_selector(phase_2_jecket_making::set_array_point), kPieceSeconds);
}

void phase_2_jecket_making::out_dummy_position(float) {
    const int segment_no = cutting->segment_no;
    // The new picture goes on before the cutting step is reset, so a cover refilled from then on
    // is drawn from the new cloth.
    SceneKit::retexture(cloth, piecePicture("phase_2_jecket_cut_%s_main_%d.png", segment_no));
    log("change_cloth==%d", segment_no);
    cutting->reset();
    cutting->reset_hint();
    // Lifts the off-cut above cloth and overlay. It still wears the picture of the segment just
    // cut, since chnage_cloth_dummy swaps it later.
    reorderChild(offcut, 50);
    offcut->setPosition(design(kClothPlace));
    offcut->setVisible(true);
    offcut->runAction(MoveTo::create(0.5f, design({kClothPlace.x, kClothPlace.y - kFall})));
}

void phase_2_jecket_making::chnage_cloth_dummy(float) {
    offcut->setVisible(false);
    offcut->setPosition(design(kClothPlace));
    const int segment_no = cutting->segment_no;
    // Number 1 is set by set_array_point when a piece is laid out; outside 2 to 4 the off-cut
    // keeps the picture it has.
    if (segment_no >= 2 && segment_no <= 4)
        SceneKit::retexture(offcut, piecePicture("phase_2_jecket_%s_cut_%d.png", segment_no));
}

// --- the sewing machine ------------------------------------------------------------------

void phase_2_jecket_making::set_layer_machine() {
    // Static, so the names outlive this call and def.lineFiles does not refer to a dead local.
    static constexpr const char* kLines[] = {"phase_3_machine_line1.png", "phase_3_machine_line2.png"};
    hand_hint = SceneKit::placeSprite(this, {"Indication_Hand.png", {550.f, 484.f}, 50});
    hand_hint->setVisible(false);
    // Runs while the hand is hidden; indication_pos stops it and starts the row's own bob.
    hand_hint->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.5f, {0.f, -30.f}),
                                                                MoveBy::create(0.5f, {0.f, 30.f}))));
    SewingStepDef def = defaultSewingStepDef();
    def.layerStart = kLayerStart;
    def.needlePlace = kNeedle;
    def.clothTint = JacketColours::fabric();
    def.lineFiles = kLines;
    def.seam = kSeam;
    def.marks = kStitchMarks;
    def.markFile = "phase_2_main_line.png";
    def.markTurn = &markTurn;
    // Built during init, well before the stage opens, so grabCloth and guide can use sewing
    // without a null check.
    sewing = std::make_unique<SewingStep>(this, def);
    log("%d", static_cast<int>(sewing->stitch_points->count()));
}

void phase_2_jecket_making::grabCloth() {
    sewing->layer_machine->stopAllActions();
    // A touch beside the cloth starts no drag and no sound, though the layer's running actions
    // have been stopped by then.
    if (!sewing->layer_machine->getBoundingBox().containsPoint(touchPoint)) return;
    // The sound loops, so its id is kept for onTouchesEnded and finishGuide to stop it.
    sewing_sound_id = AudioEngine::getInstance()->playEffect(kSewingSound, true);
    machine_drag = 1;
    sewing->machine_frame->stopAllActions();
    sewing->runFrames(0.1f);
    // Keeps the cloth from jumping under the finger. With the layer at (0, -670) and a touch at
    // (500, 300) the offset is (-500, -970); a move to (500, 320) then asks for (0, -650).
    grab_offset = sewing->layer_machine->getPosition() - touchPoint;
}

void phase_2_jecket_making::guide(const Touch* touch) {
    if (jacket_making) jacket_making->tabtool();
    GuideMove m;
    // Where the layer would stand if it followed the finger freely; the steps decide how much of
    // it is applied.
    m.D = touchPoint + grab_offset;
    log("diff.x===%f", m.D.x);
    log("diff.y===%f", m.D.y);
    const Vec2 now = touch->getLocation(), before = touch->getPreviousLocation();
    // A move with no change along an axis sets neither direction of that axis, so the cloth holds
    // still there.
    m.up = now.y > before.y, m.right = now.x > before.x, m.left = now.x < before.x;
    // Brings the needle into the layer's own space, where the stitch marks are compared with it.
    // It is taken before the step moves the layer.
    m.N = sewing->layer_machine->convertToNodeSpace(convertToWorldSpace(sewing->needle_marker->getPosition()));
    needle_box = Rect(m.N.x, m.N.y, kNeedleBox, kNeedleBox);
    hand_hint->setVisible(false);
    unschedule(schedule_selector(phase_2_jecket_making::indication_pos));
    const Vec2 v = m.D - sewing->layer_machine->getPosition();
    // The arguments are x then y, so the angle is measured from straight up and grows to the
    // right: (10, 10) gives 45 degrees and (-10, 10) gives -45.
    m.A = std::atan2(v.x, v.y) * 57.29578f;
    // Up to y -533 the cloth just climbs, in steps 0 and 1 and on upward moves. In later steps a
    // drag this low moves nothing.
    if (m.D.y <= kApproachTop) {
        if (m.D.y > kApproachFrom && guide_step <= 1) {
            log("start===%f end==%f", now.y, before.y);
            if (m.up) setLayerY(m.D.y);
        }
    } else if (guide_step >= 0 && guide_step < kGuideSteps) {
        const GuideStep step = kGuide[guide_step];
        (this->*step)(m);
    }
    // Runs after the step, so a mark met on the move that ends a step is turned by the new
    // guide_step.
    stitchDetection(m.D);
}

// --- the guide, step by step: what a move does while the step waits for its end

void phase_2_jecket_making::setLayerY(float y) { sewing->layer_machine->setPosition(sewing->layer_machine->getPosition().x, y); }

void phase_2_jecket_making::setLayerX(float x) { sewing->layer_machine->setPosition(x, sewing->layer_machine->getPosition().y); }

// A hint of -1 shows no hand. Setting machine_drag to 2 ends the drag, which matters where a step
// has snapped the layer elsewhere: grab_offset would be stale and the next grab measures it anew.
void phase_2_jecket_making::endGuideStep(int next, int hint) {
    guide_step = next;
    hint_index = hint;
    machine_drag = 2;
}

// Lasts a single move. It sets guide_step directly instead of calling endGuideStep, so the same
// drag carries on into the first turn.
void phase_2_jecket_making::guideStart(const GuideMove&) {
    sewing->layer_machine->stopAllActions();
    sewing->layer_machine->setAnchorPoint(kPivot0);
    hint_index = -1;
    guide_step = 1;
}

void phase_2_jecket_making::guideFirstTurn(const GuideMove& m) {
    log("angleRadians===%f", m.A);
    // Turns with the finger to the right while it rises. Beyond 40 the turn is set back to exactly
    // 40, so 43 also ends as 40.
    if (m.A > 0.f && m.up) sewing->layer_machine->setRotation(m.A);
    if (m.A > kTurn1) {
        sewing->layer_machine->setRotation(kTurn1);
        // hint_index is still the -1 from guideStart, so no hand appears before the next step.
        endGuideStep(2, hint_index);
    }
}

void phase_2_jecket_making::guideAfterTurn(const GuideMove& m) {
    // Past -419 the cloth is straightened, given a new pivot and put at (-80, -470), ready for the
    // straight seam.
    if (m.D.y > kEnd2) {
        sewing->layer_machine->stopAllActions();
        sewing->layer_machine->setAnchorPoint(kPivot2);
        sewing->layer_machine->setRotation(0.f);
        sewing->layer_machine->setPosition(kPlace2);
        endGuideStep(3, 1);
    } else if (m.up) {
        setLayerY(m.D.y);
    }
}

void phase_2_jecket_making::guideUpToShoulder(const GuideMove& m) {
    // The layer starts this step at y -470, so the drag has to ask for 24 units more, up to -446,
    // before the cloth follows.
    if (m.D.y >= kFrom3 && m.up) setLayerY(m.D.y);
    if (m.D.y > kEnd3) endGuideStep(4, 2);
}

void phase_2_jecket_making::guideAcrossRight(const GuideMove& m) {
    // Centres the box on the needle's height: 25 below to 25 above.
    needle_box.origin = {m.N.x, m.N.y - 25.f};
    // Ends for x above 80 and up to 85; the snap gives 81 and 85 the same resting place, 83.
    if (m.D.x > kEnd4Low && m.D.x <= kEnd4High) {
        setLayerX(kSnap4);
        endGuideStep(5, 3);
    } else if (m.D.x > kFrom4 && m.D.x <= kEnd4Low && m.right) {
        setLayerX(m.D.x);
    }
}

void phase_2_jecket_making::guideUpTheSide(const GuideMove& m) {
    if (m.D.y >= kFrom5 && m.up) setLayerY(m.D.y);
    if (m.D.y > kEnd5) endGuideStep(6, 4);
}

void phase_2_jecket_making::guideAcrossLeft(const GuideMove& m) {
    // Puts the box to the left of the needle, still centred on its height.
    needle_box.origin = {m.N.x - 50.f, m.N.y - 25.f};
    if (m.D.x < kLimit6 && m.left) setLayerX(m.D.x);
    if (m.D.x <= kEnd6) endGuideStep(7, -1);
}

void phase_2_jecket_making::guideSecondTurn(const GuideMove& m) {
    sewing->layer_machine->stopAllActions();
    sewing->layer_machine->setAnchorPoint(kPivot7);
    log("%f", m.A);
    // Negative angles lean left. At -24 the limit of -23 is passed, and the cloth is set to its
    // resting turn of -35 and to x -58.
    if (m.A < 0.f) sewing->layer_machine->setRotation(m.A);
    if (m.A < kTurn7) {
        setLayerX(kSnap7);
        sewing->layer_machine->setRotation(kRest7);
        endGuideStep(8, 5);
    }
}

void phase_2_jecket_making::guideUpTheCollar(const GuideMove& m) {
    if (m.D.y > kEnd8)
        endGuideStep(9, -1);
    else if (m.up)
        setLayerY(m.D.y);
}

void phase_2_jecket_making::guideLastStretch(const GuideMove& m) {
    // Tested first, so the move that passes 60 finishes without another shift. From -40 up to 60
    // the cloth is held upright at x 15; below that it keeps its lean.
    if (m.D.y > kEnd9) {
        finishGuide();
    } else if (m.D.y >= kFrom9) {
        sewing->layer_machine->setRotation(0.f);
        setLayerX(kSnap9);
        if (m.up) setLayerY(m.D.y);
    }
}

void phase_2_jecket_making::stitchDetection(Vec2 D) {
    for (int k = 1; k <= kStitchMarks; ++k) {
        Sprite* mark = sewing->stitch_marks[k];
        // Opacity doubles as the state: 255 is waiting and 254 is done. The two look alike on
        // screen, and a mark changed to 254 is not counted again.
        if (mark->getOpacity() != kUnstitched || !mark->getBoundingBox().intersectsRect(needle_box)) continue;
        mark->setVisible(true);
        mark->setOpacity(kStitched);
        // The current value is shown first and then raised: 3.3 for the first mark, 4.4 for the
        // second.
        sewing->progressTo(stitch_progress);
        stitch_progress = static_cast<float>(static_cast<double>(stitch_progress) + 1.1);
        switch (guide_step) {
            case 2: mark->setRotation(-45.f); break;
            case 3: case 5: case 9: mark->setRotation(0.f); break;
            case 4: if (D.x > -80.f) mark->setRotation(90.f); break;
            case 6: mark->setRotation(90.f); break;
            case 8: mark->setRotation(35.f); break;
            default: break;
        }
    }
}

void phase_2_jecket_making::finishGuide() {
    // One past the last kGuide entry, so guide no longer calls a step.
    guide_step = 10;
    sewing->fillProgress();
    sewing->machine_frame->stopAllActions();
    sewing->machine_frame->runAction(EaseBackInOut::create(MoveTo::create(1.0f, design({512.f, 1010.f}))));
    sewing->layer_machine->runAction(ScaleTo::create(1.0f, 0.f));
    // With 0 here a later release does not reach releaseMachine, which would stop the machine's
    // lift and schedule another hint.
    machine_drag = 0;
    setTouchEnabled(false);
    finishStep();  // the buttons come in 1.5 s later
    // Touch is off now, so the sound is stopped here without waiting for the release.
    AudioEngine::getInstance()->stopEffect(sewing_sound_id);
}

void phase_2_jecket_making::releaseMachine() {
    sewing->machine_frame->stopAllActions();
    // Drops a pending hint first, so the 0.7 s count from this release.
    unschedule(schedule_selector(phase_2_jecket_making::indication_pos));
    scheduleOnce(schedule_selector(phase_2_jecket_making::indication_pos), kHintDelay);
    machine_drag = 0;
}

void phase_2_jecket_making::indication_pos(float) {
    if (hint_index < 0 || hint_index > 5) return;
    const HandRow& row = kHands[hint_index];
    hand_hint->setVisible(true);
    // Without this the old bob would go on and add its moves to the new one.
    hand_hint->stopAllActions();
    if (row.placed) hand_hint->setPosition(design(row.at));
    hand_hint->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.5f, row.there), MoveBy::create(0.5f, row.back))));
}
