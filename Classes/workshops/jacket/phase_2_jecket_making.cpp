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
constexpr float kFall = 950.f;
constexpr float kPieceSeconds = 3.0f;
constexpr const char* kWords[5] = {"", "first", "second", "third", "forth"};
constexpr const char* kDot = "White_Dot.png";
constexpr const char* kCutSound = "cutting.mp3";

// --- the sewing stage's constants
constexpr Vec2 kLayerStart{0.f, -670.f};
constexpr Vec2 kNeedle{512.f, 600.f};
constexpr float kNeedleBox = 50.f;
constexpr const char* kMachineFrames[2] = {"jeket_machine1.png", "jeket_machine2.png"};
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
    if (k >= 11 && k <= 21) return -45.f;
    if ((k >= 32 && k <= 45) || (k >= 58 && k <= 70)) return 90.f;
    if (k >= 71 && k <= 80) return 35.f;
    return 0.f;
}

/// The hand hint of each hint_index: where it is put (index 0: where it stands) and its bob.
struct HandRow {
    bool placed;
    Vec2 at, there, back;
};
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

Animation* machineAnimation() {
    Animation* animation = Animation::create();
    for (const char* frame : kMachineFrames) animation->addSpriteFrameWithFileName(frame);
    animation->setDelayPerUnit(0.1f);
    return animation;
}

Vec2 design(Vec2 p) { return SceneKit::designFactors().point(p); }

}  // namespace

phase_2_jecket_making::~phase_2_jecket_making() {
    if (mypointarray) mypointarray->release();
    if (stitch_points) stitch_points->release();
}

const CutPathKit::PathTable* phase_2_jecket_making::pieceTable() const { return JacketCutPaths::piece(piece_no); }

std::string phase_2_jecket_making::piecePicture(const char* pattern, int number) const {
    // the piece's word in the "%s", the number in the "%d"
    char name[160];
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
    mypointarray = PointArray::create(10000);
    mypointarray->retain();
    piece_overlay = SceneKit::placeSprite(this, {"phase_2_jecket_cut_first_main_1.png", kClothPlace, 10});
    for (Sprite*& marker : cut_markers) {
        marker = SceneKit::placeSprite(this, {"phase_2_cut.png", kMarkerPark, 11});
        marker->setVisible(false);
        const SceneKit::DesignFactors f = SceneKit::designFactors();
        marker->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.2f, 0.9f * f.x, 0.9f * f.y),
                                                                 ScaleTo::create(0.2f, 1.0f * f.x, 1.0f * f.y))));
    }
    cut_line = SceneKit::placeSprite(this, {"phase_2_cut_white_cut_first_image_1.png", kClothPlace, 4});
    cut_line_full = SceneKit::placeSprite(this, {"phase_2_cut_white_full_first_image_1.png", kClothPlace, 1});
    offcut = SceneKit::placeSprite(this, {"phase_2_jecket_first_cut_1.png", kClothPlace, 20});
    offcut->setColor(fabric);
    offcut->setVisible(false);
    cut_brush = Sprite::create(kDot);
    cut_brush->setPosition(kParked);
    cut_brush->setBlendFunc({BlendFactor::Zero, BlendFactor::OneMinusDstAlpha});
    addChild(cut_brush, -1);
    cut_texture = RenderTexture::create(1024, 768);
    cut_texture->setPosition(512.f, 384.f);
    cut_texture->getSprite()->setBlendFunc(BlendFunc::alphaNonPremultiplied());
    addChild(cut_texture, 5);
    set_array_point();
    hint_brush = Sprite::create(kDot);
    hint_brush->setPosition(design({731.52f, 642.43f}));
    hint_brush->setBlendFunc({BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha});
    hint_brush->setScale(0.5f);
    addChild(hint_brush, -1);
    hint_texture = RenderTexture::create(1024, 768);
    hint_texture->setPosition(512.f, 384.f);
    hint_texture->getSprite()->setBlendFunc(BlendFunc::alphaNonPremultiplied());
    addChild(hint_texture, 5);
    set_layer_machine();
    progress_frame = SceneKit::placeSprite(this, {"phase_2_progressbar_1.png", {512.f, 120.f}, 1000});
    progress_frame->setVisible(false);
    progress_bar = ProgressTimer::create(Sprite::create("phase_2_progressbar_2.png"));
    progress_bar->setType(ProgressTimer::Type::Bar);
    progress_bar->setMidpoint({0.f, 0.f});
    progress_bar->setBarChangeRate({1.f, 0.f});
    progress_bar->setPercentage(0.f);
    progress_bar->setPosition(design({512.f, 120.f}));
    progress_bar->setScale(SceneKit::designFactors().x, SceneKit::designFactors().y);
    progress_bar->setVisible(false);
    addChild(progress_bar, 1000);
    finishScene(background);   // the intro voice, the narrowing, the squeeze poll, the timers
    reset_hint();
    touchTable_ = {};
    touchTable_.add({"machine", [this](const Vec2&) { return machine_ready == 1; }, [this] { grabCloth(); }});
    touchTable_.add({"marker", [](const Vec2&) { return true; }, [this] { startHint(); }});
    return true;
}

void phase_2_jecket_making::set_touch(float) { setTouchEnabled(true); }

// --- the touch ---------------------------------------------------------------------------

void phase_2_jecket_making::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    cut_brush->setPosition(touchPoint);
    last_cut_point = cut_brush->getPosition();
    check_point = Start_Point_No;
    log("check_point==%d", check_point);
    log("Start_Point_No==%d", Start_Point_No);
    touchTable_.dispatch(touchPoint);
}

void phase_2_jecket_making::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    touch_before = convertToNodeSpace(touches.front()->getPreviousLocation());
    if (check_point == 0) check_point = 1;
    if (machine_drag == 1) guide(touches.front());
    if (cut_enabled == 1) cutStroke();
}

void phase_2_jecket_making::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    log("layer_point->addControlPoint(pt(POSX*%0.2f, POSY*%0.2f));", touchPoint.x, touchPoint.y);
    if (jacket_making) jacket_making->viewPannel();
    AudioEngine* audio = AudioEngine::getInstance();
    audio->stopEffect(cut_sound_id);
    audio->stopEffect(sewing_sound_id);
    // A release after a guide step ended (machine_drag 2) is a release too: the machine stops
    // and the next hint comes.
    if (machine_drag == 1 || machine_drag == 2) releaseMachine();
    if (cut_enabled == 1) liftStroke();
}

// --- the loader --------------------------------------------------------------------------

void phase_2_jecket_making::set_array_point(float) {
    for (Sprite* marker : cut_markers) marker->setVisible(false);
    setTouchEnabled(true);
    out_of_pos_cut();
    reorderChild(cloth, 4);
    myindex = 0;
    unschedule(schedule_selector(phase_2_jecket_making::MovePencil));
    unschedule(schedule_selector(phase_2_jecket_making::set_hint_cut));
    if (const CutPathKit::PathTable* table = pieceTable()) {
        if (piece_no == 1) {
            reset();
            reorderChild(cut_line_full, 4);
        } else {
            while (mypointarray->count() > 0) mypointarray->removeControlPointAtIndex(mypointarray->count() - 1);
            if (hint_brush) hint_brush->setPosition(design(table->hintStart));
            reorderChild(cut_line_full, 4);
            cloth->setPosition(design(kClothPlace));
            piece_overlay->setPosition(design(kClothPlace));
            SceneKit::retexture(cloth, "phase_2_panel_3_cloth.png");
            SceneKit::retexture(piece_overlay, piecePicture("phase_2_jecket_cut_%s_main_%d.png", 1));
            SceneKit::retexture(cut_line, piecePicture("phase_2_cut_white_cut_%s_image_%d.png", segment_no));
            SceneKit::retexture(cut_line_full, piecePicture("phase_2_cut_white_full_%s_image_%d.png", segment_no));
            SceneKit::retexture(offcut, piecePicture("phase_2_jecket_%s_cut_%d.png", 1));
            reset();
            reset_hint();
        }
        for (int i = 0; i < table->count; ++i) mypointarray->addControlPoint(design(table->points[i]));
        for (int k = 1; k <= 5; ++k) count_point[k] = table->countPoint[k];
        placeMarkers(1);
        Start_Point_No = 0;
        if (piece_no == 2) log("myarray_point===%d", static_cast<int>(mypointarray->count()));
    } else if (piece_no == 5) {
        reorderChild(cloth, 10);
        cloth->setVisible(false);
        progress_bar->setVisible(true);
        progress_frame->setVisible(true);
        machine_ready = 1;
        runAction(Sequence::create(DelayTime::create(0.4f), SoundAction::create("TIME TO STITCH THE JACKET .mp3", 1.95f)));
        layer_machine->stopAllActions();
        layer_machine->runAction(ScaleTo::create(0.5f, 1.f));
        setTouchEnabled(false);
        scheduleOnce(schedule_selector(phase_2_jecket_making::set_touch), 1.0f);
        machine_frame->setVisible(true);
        machine_part2->setVisible(true);
        machine_part3->setVisible(true);
        if (jacket_making) jacket_making->viewPannel();
        scheduleOnce(schedule_selector(phase_2_jecket_making::indication_pos), kHintDelay);
    }
}

void phase_2_jecket_making::placeMarkers(int segment) {
    CutPathKit::placeSegmentMarkers(pieceTable(), segment, cut_markers.data());
}

// --- covers and stamps -------------------------------------------------------------------

void phase_2_jecket_making::reset() {
    CutPathKit::redrawCover(cut_texture, {background, background_2, segment_no != 5 ? cloth : nullptr, cut_line});
}

void phase_2_jecket_making::reset_hint() {
    cut_enabled = 0;
    CutPathKit::redrawCover(hint_texture, {background, background_2, segment_no != 5 ? cloth : nullptr});
}

void phase_2_jecket_making::out_of_pos_cut() {
    for (Sprite* marker : cut_markers) marker->setPosition(kParked);
}

void phase_2_jecket_making::drawTexture_hint() { CutPathKit::stampOnce(hint_texture, hint_brush); }

// --- the hint ----------------------------------------------------------------------------

void phase_2_jecket_making::startHint() {
    for (Sprite* marker : cut_markers) {
        if (cut_enabled == 0 && SceneKit::inBox(marker, touchPoint)) {
            cut_enabled = 1;
            cut_sound_pending = 0;
            schedule(schedule_selector(phase_2_jecket_making::MovePencil));
            schedule(schedule_selector(phase_2_jecket_making::set_hint_cut));
        }
    }
}

void phase_2_jecket_making::MovePencil(float) {
    const CutPathKit::PathTable* table = pieceTable();
    if (table && segment_no >= 1 && segment_no <= 4) {
        const Vec2 stop = CutPathKit::pointAt(mypointarray, count_point[segment_no] - 1);
        if (CutPathKit::within(hint_brush->getPosition(), stop, kHintStop)) {
            if (segment_no == 1) {
                reorderChild(cut_line_full, 4);
                if (piece_no == 1) reset();
            }
            cut_enabled = 1;
            setTouchEnabled(true);
            unschedule(schedule_selector(phase_2_jecket_making::MovePencil));
            unschedule(schedule_selector(phase_2_jecket_making::set_hint_cut));
            hint_brush->setPosition(design(table->segments[segment_no - 1].stop.rest));
            if (piece_no == 1 && segment_no == 4) AudioEngine::getInstance()->stopEffect(cut_sound_id);
            myindex += table->segments[segment_no - 1].stop.indexValue;
        }
    }
    log("myindex===%d", myindex);
    CutPathKit::strokeBrush(hint_brush, hint_texture, hint_brush->getPosition(), CutPathKit::pointAt(mypointarray, myindex));
    ++myindex;
}

void phase_2_jecket_making::set_hint_cut(float) {
    const CutPathKit::PathTable* table = pieceTable();
    if (!table || segment_no < 1 || segment_no > 4) return;
    const CutPathKit::SegmentTable& seg = table->segments[segment_no - 1];
    const Vec2 at = hint_brush->getPosition();
    for (int k = 0; k < seg.markerCount; ++k)
        if (CutPathKit::within(at, design(seg.markers[k].trigger), seg.markers[k].tolerance))
            cut_markers[seg.markers[k].pool]->setVisible(true);
}

// --- the cut -----------------------------------------------------------------------------

void phase_2_jecket_making::cutStroke() {
    if (jacket_making) jacket_making->tabtool();
    const Vec2 delta = touchPoint - last_cut_point;
    const float d = std::hypot(delta.x, delta.y);
    cut_texture->begin();
    if (d > 1.f) {
        for (int k = 0; k < static_cast<int>(d); ++k) {
            const float t = static_cast<float>(k) / d;
            log("Start_Point_No==%d", Start_Point_No);
            log("check_point==%d", check_point);
            // The points from the segment's start to the next one to reach, in order; matching
            // stops at the segment's end, so a finished cut is always recognised.
            for (int i = Start_Point_No; i <= check_point && img_no >= 1 && img_no <= 4 && i < count_point[img_no]; ++i) {
                if (!CutPathKit::boxMeets(mypointarray, i, cut_brush->getBoundingBox(), {})) continue;
                if (i == check_point) check_point = i + 1;
                if (cut_sound_pending == 0) {
                    scheduleOnce(schedule_selector(phase_2_jecket_making::cut_sound), 0.3f);
                    cut_sound_pending = 1;
                }
                log("count_point[img_no]===%d", count_point[img_no]);
                if (!CutPathKit::comesNearer(mypointarray, check_point, touchPoint, touch_before)) continue;
                if (check_point >= count_point[img_no] - 1) {
                    if (segment_no == 4)
                        completePiece();
                    else
                        completeSegment();
                }
                cut_brush->setPosition(last_cut_point + delta * t);
                CutPathKit::turnBrush(cut_brush);
                CutPathKit::stampBegun(cut_brush);
            }
        }
        cut_brush->setPosition(touchPoint);
        last_cut_point = touchPoint;
    }
    cut_texture->end();
}

void phase_2_jecket_making::completeSegment() {
    Start_Point_No = check_point = count_point[img_no] + 1;
    ++segment_no;
    if (jacket_making) jacket_making->viewPannel();
    out_of_pos_cut();
    SceneKit::retexture(cut_line, piecePicture("phase_2_cut_white_cut_%s_image_%d.png", segment_no));
    SceneKit::retexture(cut_line_full, piecePicture("phase_2_cut_white_full_%s_image_%d.png", segment_no));
    scheduleOnce(schedule_selector(phase_2_jecket_making::out_dummy_position), 0.2f);
    scheduleOnce(schedule_selector(phase_2_jecket_making::chnage_cloth_dummy), 1.0f);
    placeMarkers(segment_no);
    ++img_no;
}

void phase_2_jecket_making::completePiece() {
    Start_Point_No = check_point = count_point[img_no] + 1;
    ++segment_no;
    for (Sprite* marker : cut_markers) marker->setVisible(false);
    setTouchEnabled(false);
    scheduleOnce(schedule_selector(phase_2_jecket_making::set_touch), kPieceSeconds);
    reset_hint();
    reorderChild(cloth, 10);
    offcut->setPosition(design(kClothPlace));
    offcut->setVisible(true);
    offcut->stopAllActions();
    offcut->runAction(MoveTo::create(1.5f, design({kClothPlace.x, kClothPlace.y - kFall})));
    SceneKit::retexture(cloth, piecePicture("phase_2_jecket_cut_%s_main_%d.png", 5));
    for (Sprite* piece : {cloth, piece_overlay}) {
        piece->stopAllActions();
        piece->runAction(Sequence::create(DelayTime::create(1.0f), MoveBy::create(1.5f, {0.f, -kFall})));
    }
    ++piece_no;
    segment_no = 1;
    if (piece_no == 3 && sleeve_voice == 1) {
        sleeve_voice = 2;
        runAction(Sequence::create(DelayTime::create(1.6f), SoundAction::create("CUT THE SLEEVE .mp3", 1.5f)));
    }
    Start_Point_No = check_point = 0;
    img_no = 1;
    log("Start_Point_No===%d", Start_Point_No);
    scheduleOnce(schedule_selector(phase_2_jecket_making::set_array_point), kPieceSeconds);
}

void phase_2_jecket_making::out_dummy_position(float) {
    SceneKit::retexture(cloth, piecePicture("phase_2_jecket_cut_%s_main_%d.png", segment_no));
    log("change_cloth==%d", segment_no);
    reset();
    reset_hint();
    reorderChild(offcut, 50);
    offcut->setPosition(design(kClothPlace));
    offcut->setVisible(true);
    offcut->runAction(MoveTo::create(0.5f, design({kClothPlace.x, kClothPlace.y - kFall})));
}

void phase_2_jecket_making::chnage_cloth_dummy(float) {
    offcut->setVisible(false);
    offcut->setPosition(design(kClothPlace));
    if (segment_no >= 2 && segment_no <= 4)
        SceneKit::retexture(offcut, piecePicture("phase_2_jecket_%s_cut_%d.png", segment_no));
}

void phase_2_jecket_making::liftStroke() {
    if (jacket_making) jacket_making->viewPannel();
    unschedule(schedule_selector(phase_2_jecket_making::MovePencil));
    unschedule(schedule_selector(phase_2_jecket_making::set_hint_cut));
    for (Sprite* marker : cut_markers) marker->setVisible(false);
    reset_hint();
    reset();
    const CutPathKit::PathTable* table = pieceTable();
    if (!table || segment_no < 1 || segment_no > 4) return;
    const CutPathKit::Restart& restart = table->restarts[segment_no - 1];
    myindex = restart.index;
    cut_markers[table->segments[segment_no - 1].markers[0].pool]->setVisible(true);
    hint_brush->setPosition(segment_no == 1 ? CutPathKit::pointAt(mypointarray, 0) : design(restart.place));
}

void phase_2_jecket_making::cut_sound(float) {
    cut_sound_pending = 0;
    cut_sound_id = AudioEngine::getInstance()->playEffect(kCutSound);
}

// --- the sewing machine ------------------------------------------------------------------

void phase_2_jecket_making::set_layer_machine() {
    const SceneKit::DesignFactors f = SceneKit::designFactors();
    layer_machine = LayerColor::create({0, 0, 0, 0}, 1024.f, 1536.f);
    layer_machine->setPosition(kLayerStart);
    layer_machine->setScale(0.f);
    addChild(layer_machine, 20);
    stitch_points = PointArray::create(1000);
    stitch_points->retain();
    hand_hint = SceneKit::placeSprite(this, {"Indication_Hand.png", {550.f, 484.f}, 50});
    hand_hint->setVisible(false);
    hand_hint->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.5f, {0.f, -30.f}),
                                                                MoveBy::create(0.5f, {0.f, 30.f}))));
    machine_frame = SceneKit::placeSprite(this, {kMachineFrames[0], {512.f, 700.f}, 21});
    machine_frame->setVisible(false);
    machine_part2 = SceneKit::placeSprite(this, {"phase_3_machine_part2.png", {512.f, 710.f}, 21});
    machine_part3 = SceneKit::placeSprite(this, {"phase_3_machine_part3.png", {512.f, 700.f}, 21});
    for (Sprite* part : {machine_part2, machine_part3}) {
        part->setVisible(false);
        part->setOpacity(0);
    }
    needle_marker = SceneKit::placeSprite(this, {"phase_bg_obj_8.png", kNeedle, 21});
    needle_marker->setVisible(false);
    machine_cloth = SceneKit::placeSprite(layer_machine, {"phase_3_machine_cloth.png", {512.f, 700.f}, 0});
    machine_cloth->setColor(JacketColours::fabric());
    SceneKit::placeSprite(layer_machine, {"phase_3_machine_line1.png", {520.f, 710.f}, 0});
    SceneKit::placeSprite(layer_machine, {"phase_3_machine_line2.png", {520.f, 710.f}, 0});
    for (const Vec2& p : kSeam) stitch_points->addControlPoint(p);
    log("%d", static_cast<int>(stitch_points->count()));
    for (int k = 1; k <= kStitchMarks; ++k) {
        Sprite* mark = SceneKit::placeSprite(layer_machine, {"phase_2_main_line.png", {}, 0});
        mark->setPosition(CutPathKit::pointAt(stitch_points, std::min(k, kStitchPoints - 1)));
        mark->setVisible(false);
        mark->setColor({255, 0, 0});
        mark->setRotation(markTurn(k));
        stitch_marks[k] = mark;
    }
    (void)f;
}

void phase_2_jecket_making::grabCloth() {
    layer_machine->stopAllActions();
    if (!layer_machine->getBoundingBox().containsPoint(touchPoint)) return;
    sewing_sound_id = AudioEngine::getInstance()->playEffect(kSewingSound, true);
    machine_drag = 1;
    machine_frame->stopAllActions();
    machine_frame->runAction(RepeatForever::create(Animate::create(machineAnimation())));
    grab_offset = layer_machine->getPosition() - touchPoint;
}

void phase_2_jecket_making::guide(const Touch* touch) {
    if (jacket_making) jacket_making->tabtool();
    const Vec2 D = touchPoint + grab_offset;
    log("diff.x===%f", D.x);
    log("diff.y===%f", D.y);
    const Vec2 now = touch->getLocation(), before = touch->getPreviousLocation();
    const bool up = now.y > before.y, right = now.x > before.x, left = now.x < before.x;
    const Vec2 N = layer_machine->convertToNodeSpace(convertToWorldSpace(needle_marker->getPosition()));
    needle_box = Rect(N.x, N.y, kNeedleBox, kNeedleBox);
    hand_hint->setVisible(false);
    unschedule(schedule_selector(phase_2_jecket_making::indication_pos));
    const Vec2 v = D - layer_machine->getPosition();
    const float A = std::atan2(v.x, v.y) * 57.29578f;
    auto setY = [this](float y) { layer_machine->setPosition(layer_machine->getPosition().x, y); };
    auto setX = [this](float x) { layer_machine->setPosition(x, layer_machine->getPosition().y); };
    auto endStep = [this](int next, int hint) {
        guide_step = next;
        hint_index = hint;
        machine_drag = 2;
    };
    if (D.y <= kApproachTop) {
        if (D.y > kApproachFrom && guide_step <= 1) {
            log("start===%f end==%f", now.y, before.y);
            if (up) setY(D.y);
        }
    } else {
        switch (guide_step) {
            case 0:
                layer_machine->stopAllActions();
                layer_machine->setAnchorPoint(kPivot0);
                hint_index = -1;
                guide_step = 1;
                break;
            case 1:
                log("angleRadians===%f", A);
                if (A > 0.f && up) layer_machine->setRotation(A);
                if (A > kTurn1) {
                    layer_machine->setRotation(kTurn1);
                    endStep(2, hint_index);
                }
                break;
            case 2:
                if (D.y > kEnd2) {
                    layer_machine->stopAllActions();
                    layer_machine->setAnchorPoint(kPivot2);
                    layer_machine->setRotation(0.f);
                    layer_machine->setPosition(kPlace2);
                    endStep(3, 1);
                } else if (up) {
                    setY(D.y);
                }
                break;
            case 3:
                if (D.y >= kFrom3 && up) setY(D.y);
                if (D.y > kEnd3) endStep(4, 2);
                break;
            case 4:
                needle_box.origin = {N.x, N.y - 25.f};
                if (D.x > kEnd4Low && D.x <= kEnd4High) {
                    setX(kSnap4);
                    endStep(5, 3);
                } else if (D.x > kFrom4 && D.x <= kEnd4Low && right) {
                    setX(D.x);
                }
                break;
            case 5:
                if (D.y >= kFrom5 && up) setY(D.y);
                if (D.y > kEnd5) endStep(6, 4);
                break;
            case 6:
                needle_box.origin = {N.x - 50.f, N.y - 25.f};
                if (D.x < kLimit6 && left) setX(D.x);
                if (D.x <= kEnd6) endStep(7, -1);
                break;
            case 7:
                layer_machine->stopAllActions();
                layer_machine->setAnchorPoint(kPivot7);
                log("%f", A);
                if (A < 0.f) layer_machine->setRotation(A);
                if (A < kTurn7) {
                    setX(kSnap7);
                    layer_machine->setRotation(kRest7);
                    endStep(8, 5);
                }
                break;
            case 8:
                if (D.y > kEnd8)
                    endStep(9, -1);
                else if (up)
                    setY(D.y);
                break;
            case 9:
                if (D.y > kEnd9) {
                    finishGuide();
                } else if (D.y >= kFrom9) {
                    layer_machine->setRotation(0.f);
                    setX(kSnap9);
                    if (up) setY(D.y);
                }
                break;
            default:
                break;
        }
    }
    stitchDetection(D);
}

void phase_2_jecket_making::stitchDetection(Vec2 D) {
    for (int k = 1; k <= kStitchMarks; ++k) {
        Sprite* mark = stitch_marks[k];
        if (mark->getOpacity() != kUnstitched || !mark->getBoundingBox().intersectsRect(needle_box)) continue;
        mark->setVisible(true);
        mark->setOpacity(kStitched);
        progress_bar->runAction(ProgressFromTo::create(0.f, progress_bar->getPercentage(), stitch_progress));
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
    guide_step = 10;
    progress_bar->stopAllActions();
    progress_bar->setPercentage(100.f);
    machine_frame->stopAllActions();
    machine_frame->runAction(EaseBackInOut::create(MoveTo::create(1.0f, design({512.f, 1010.f}))));
    layer_machine->runAction(ScaleTo::create(1.0f, 0.f));
    machine_drag = 0;
    setTouchEnabled(false);
    finishStep();  // the buttons come in 1.5 s later
    AudioEngine::getInstance()->stopEffect(sewing_sound_id);
}

void phase_2_jecket_making::releaseMachine() {
    machine_frame->stopAllActions();
    unschedule(schedule_selector(phase_2_jecket_making::indication_pos));
    scheduleOnce(schedule_selector(phase_2_jecket_making::indication_pos), kHintDelay);
    machine_drag = 0;
}

void phase_2_jecket_making::indication_pos(float) {
    if (hint_index < 0 || hint_index > 5) return;
    const HandRow& row = kHands[hint_index];
    hand_hint->setVisible(true);
    hand_hint->stopAllActions();
    if (row.placed) hand_hint->setPosition(design(row.at));
    hand_hint->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.5f, row.there), MoveBy::create(0.5f, row.back))));
}
