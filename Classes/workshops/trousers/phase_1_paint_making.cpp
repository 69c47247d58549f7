#include "workshops/trousers/phase_1_paint_making.h"

#include <cmath>
#include <cstdio>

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
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/SceneSwitch.h"
#include "shell/kit/SettingPannel.h"
#include "shell/kit/SoundAction.h"
#include "shell/kit/TransitionRoundFade.h"
#include "shell/kit/WorkTableDecorations.h"
#include "workshops/trousers/paths/TrousersCutPaths.h"

using namespace engine;

SettingPannel* setting_pant_make = nullptr;
engine::Scene* (*phase_1_paint_making::jacketFinishingScene)() = nullptr;
Ph18_bookView* book1 = nullptr;

const SceneKit::StartConfig phase_1_paint_making::kStart{
    .className = "phase_1_paint_making", .sceneCode = 102, .settingsGlobal = &setting_pant_make,
    .particleLayer = true, .particleZ = 100000,
    .intro = {"TIME TO IRON THE FABRIC .mp3", 0.5f, 2.0f},
    .narrowing = SceneKit::Narrowing{0.8f, 1.3f, 100.f}, .touchDelay = SceneKit::kNever,
    .finale = &phase_1_paint_making::kFinale};

const PhotoFinaleConfig phase_1_paint_making::kFinale{
    .bookGlobal = &book1, .bookZ = 250, .copyPattern = "Photo_click1_%d.png", .overlayParkY = 10000.f,
    .particleDelay = 0.5f, .particlePoint = {512.f, 384.f}};

namespace {

// --- the scene's constants
constexpr Vec2 kClothPlace{522.f, 470.f};
constexpr Vec2 kIronRest{900.f, 435.f};
constexpr Vec2 kIronOff{1250.f, 435.f};
constexpr Vec2 kParked{10000.f, 10000.f};
constexpr Vec2 kHandPlace{550.f, 484.f};
constexpr float kZoneSize = 50.f;
constexpr Vec2 kZoneCorners[phase_1_paint_making::kZones] = {{363, 598}, {519, 597}, {698, 582}, {347, 414}, {528, 423},
                                                       {702, 402}, {348, 642}, {345, 274}, {517, 661}, {710, 256}};
constexpr const char* kStyleWords[7] = {"", "first", "second", "third", "forth", "fifth", "six"};
constexpr float kHintStop = 10.f;
constexpr float kFall = 950.f, kOffcutFall = 1000.f, kStyle6Drop = 750.f;
constexpr float kTiltStep = 0.2f, kTiltLimit = 9.f;
constexpr int kLastStitch = 83;

// --- sound and pictures
constexpr const char* kTap = "tap button.mp3";
constexpr const char* kIronSound = "iron.mp3";
constexpr const char* kCutSound = "cutting.mp3";
constexpr const char* kMachineSound = "sewing machine.mp3";
constexpr const char* kDot = "White_Dot.png";
constexpr const char* kClothCreased = "phase_1_panel_2_cloth_curv.png";
constexpr const char* kClothSmooth = "phase_1_panel_2_cloth.png";
constexpr const char* kMachineFrames[2] = {"jeket_machine1.png", "jeket_machine2.png"};

// The recorded stitch line on layer_machine, top to bottom.
constexpr Vec2 kStitchPoints[85] = {
    {515.89f, 1273.52f}, {514.92f, 1261.52f}, {514.92f, 1249.52f}, {512.97f, 1237.52f}, {512.97f, 1225.52f},
    {514.92f, 1213.52f}, {513.95f, 1202.67f}, {515.89f, 1189.7f},  {519.94f, 1176.73f}, {521.89f, 1165.71f},
    {527.89f, 1154.76f}, {535.02f, 1145.76f}, {539.89f, 1135.79f}, {544.91f, 1123.8f},  {548.97f, 1113.83f},
    {552.86f, 1100.85f}, {555.94f, 1089.83f}, {556.91f, 1078.89f}, {558.85f, 1065.92f}, {558.85f, 1053.92f},
    {556.91f, 1041.92f}, {555.94f, 1029.92f}, {553.02f, 1018.98f}, {549.94f, 1006.98f}, {547.02f, 996.04f},
    {541.99f, 984.04f},  {536.97f, 974.07f},  {532.91f, 962.07f},  {529.02f, 951.13f},  {524.97f, 939.13f},
    {521.08f, 927.13f},  {518.97f, 916.19f},  {515.08f, 903.14f},  {512.97f, 893.17f},  {510.05f, 880.2f},
    {506.97f, 869.26f},  {506.97f, 856.28f},  {505.03f, 844.29f},  {506.f, 831.32f},    {507.14f, 819.32f},
    {510.05f, 808.38f},  {517.03f, 796.38f},  {522.05f, 785.35f},  {527.08f, 774.41f},  {532.91f, 764.68f},
    {535.99f, 752.68f},  {540.86f, 740.76f},  {542.97f, 729.74f},  {546.86f, 717.74f},  {548.97f, 705.82f},
    {550.91f, 695.85f},  {551.88f, 683.85f},  {552.86f, 669.83f},  {553.99f, 658.89f},  {552.86f, 646.89f},
    {551.88f, 634.89f},  {550.91f, 621.92f},  {548.97f, 610.98f},  {544.91f, 598.98f},  {541.99f, 588.04f},
    {537.94f, 577.01f},  {534.05f, 565.01f},  {526.92f, 554.07f},  {523.02f, 543.05f},  {518.97f, 531.13f},
    {515.08f, 519.13f},  {512.f, 508.11f},    {510.05f, 496.19f},  {508.11f, 484.19f},  {506.f, 472.2f},
    {504.06f, 459.23f},  {502.11f, 449.26f},  {502.11f, 435.23f},  {501.14f, 423.31f},  {501.14f, 411.32f},
    {502.11f, 399.32f},  {503.08f, 388.38f},  {505.03f, 374.35f},  {507.14f, 364.38f},  {510.05f, 352.38f},
    {512.f, 340.39f},    {517.03f, 328.47f},  {522.05f, 317.45f},  {526.11f, 305.45f},  {530.97f, 295.48f}};

SceneKit::DesignFactors factors() { return SceneKit::designFactors(); }

// The fabric colour (R, G, B) as bytes; values outside 0 to 255 (or not numbers) are held to it.
Color3B fabricTint() {
    auto byte = [](float v) { return static_cast<uint8_t>(!(v > 0.f) ? 0.f : (v > 255.f ? 255.f : v)); };
    return {byte(R), byte(G), byte(B)};
}

using SceneKit::design;

FiniteTimeAction* easedMove(float seconds, Vec2 to) { return EaseBackInOut::create(MoveTo::create(seconds, design(to))); }

Animation* machineAnimation(float perFrame) {
    Animation* animation = Animation::create();
    for (const char* frame : kMachineFrames) animation->addSpriteFrameWithFileName(frame);
    animation->setDelayPerUnit(perFrame);
    return animation;
}

}  // namespace

phase_1_paint_making::~phase_1_paint_making() {
    if (mypointarray) mypointarray->release();
    if (stitch_points) stitch_points->release();
}

const CutPathKit::PathTable* phase_1_paint_making::styleTable() const {
    return TrousersCutPaths::style(check_cloth_main_paint);
}

std::string phase_1_paint_making::stylePicture(const char* format, int number) const {
    // the style's digit in the first "%d", then the number in the second
    std::string pattern(format);
    const size_t first = pattern.find("%d");
    if (first != std::string::npos) pattern.replace(first, 2, std::to_string(check_cloth_main_paint));
    return SceneKit::numbered(pattern.c_str(), number);
}

std::string phase_1_paint_making::segmentPicture(const char* kind, int segment) const {
    const int style = check_cloth_main_paint;
    const char* word = style >= 1 && style <= 6 ? kStyleWords[style] : "";
    return SceneKit::numbered((std::string("phase_1_cut_white_") + kind + "_" + word + "_image_%d.png").c_str(), segment);
}

bool phase_1_paint_making::init() {
    if (!beginScene(kStart)) return false;   // steps 1 to 5 and the defaults of step 3
    const auto f = factors();
    background = SceneKit::placeSprite(this, "phase_2_panel_3_bg.png", {512, 384}, 0);
    background_2 = SceneKit::placeSprite(this, "phase_2_panel_3_bg_2.png", {512, 450}, 0);
    scheduleOnce(schedule_selector(GameScreen::starttouch), 2.0f);
    const auto decorations = WorkTableDecorations::slideIn(this, 10);
    for (int i = 1; i <= 8; ++i) bg_objects[size_t(i)] = decorations[size_t(i - 1)];
    cloth = SceneKit::placeSprite(this, kClothCreased, kClothPlace, 5);
    cloth->setColor(fabricTint());
    buildIroning();
    mypointarray = PointArray::create(10000);
    mypointarray->retain();
    log("%d", check_paint);
    buildCutting();
    hand_hint = SceneKit::placeSprite(this, "Indication_Hand.png", kHandPlace, 50);
    hand_hint->setVisible(false);
    hand_hint->runAction(RepeatForever::create(Sequence::create(
        MoveBy::create(0.2f, {-10.f, 0.f}), MoveBy::create(0.2f, {10.f, 0.f}), nullptr)));
    // the brushes and their covers
    cut_brush = Sprite::create(kDot);
    cut_brush->setPosition(kParked);
    cut_brush->setBlendFunc({BlendFactor::Zero, BlendFactor::OneMinusDstAlpha});
    cut_brush->setScale(1.f);
    addChild(cut_brush, -1);
    cut_texture = RenderTexture::create(1024, 768);
    cut_texture->setPosition(512.f, 384.f);
    cut_texture->getSprite()->setBlendFunc(BlendFunc::alphaNonPremultiplied());
    addChild(cut_texture, 5);
    hint_brush = Sprite::create(kDot);
    hint_brush->setPosition(750.65f, 639.51f);
    hint_brush->setBlendFunc({BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha});
    hint_brush->setScale(0.5f);
    addChild(hint_brush, -1);
    hint_texture = RenderTexture::create(1024, 768);
    hint_texture->setPosition(512.f, 384.f);
    hint_texture->getSprite()->setBlendFunc(BlendFunc::alphaNonPremultiplied());
    addChild(hint_texture, 5);
    set_layer_machine();
    next_button = Sprite::create("setting_next.png");
    next_button->setPosition(1050.f, 705.f);
    next_button->setScale(1.f);
    addChild(next_button, 1000);
    next_button->runAction(RepeatForever::create(Sequence::create(
        ScaleTo::create(0.2f, 0.8f, 0.9f), ScaleTo::create(0.2f, 0.9f, 1.0f), nullptr)));
    next_button->setVisible(false);
    probeSprite = Sprite::create(kDot);
    probeSprite->setPosition(970.f, 705.f);
    probeSprite->setScale(f.mean());
    addChild(probeSprite, -1000);
    progress_bar_bg = SceneKit::placeSprite(this, "phase_2_progressbar_1.png", {512, 120}, 1000);
    progress_bar_bg->setVisible(false);
    progress_bar = ProgressTimer::create(Sprite::create("phase_2_progressbar_2.png"));
    progress_bar->setType(ProgressTimer::Type::Bar);
    progress_bar->setMidpoint({0.f, 0.f});
    progress_bar->setBarChangeRate({1.f, 0.f});
    progress_bar->setPercentage(0.f);
    progress_bar->setPosition(design({512, 120}));
    progress_bar->setScale(f.x, f.y);
    addChild(progress_bar, 1000);
    progress_bar->setVisible(false);
    iron_smoke = ParticleSystem::create("Ironsmoke_Particle.plist");
    if (iron_smoke) {
        iron_smoke->setScale(f.x, f.y);
        iron->addChild(iron_smoke, 7);
        iron_smoke->stopSystem();
        iron_smoke->setPosition(70.f, 50.f);
    }
    finishScene(background);   // the intro voice, the narrowing, the squeeze poll, the back key
    reset_hint();
    touchTable_ = {
        {"save design", [this](const Vec2&) { watchSaveDesign(); return false; }, {}},
        {"machine", [this](const Vec2&) { return machine_ready == 1; }, [this] { grabCloth(); }, true},
        {"iron", [this](const Vec2& p) { return machine_ready != 1 && SceneKit::inBox(iron, p); },
         [this] {
             cut_stage = 1;
             iron->stopAllActions();
         },
         true},
        {"marker", [this](const Vec2& p) { return machine_ready != 1 && !SceneKit::inBox(iron, p) && cut_stage == 2; },
         [this] { startHintOnMarker(); }, true},
        {"next", [this](const Vec2& p) { return SceneKit::inBox(next_button, p) && next_button->getOpacity() == 254; },
         [this] { pressNext(); }, true},
    };
    return true;
}

void phase_1_paint_making::buildIroning() {
    iron_part = SceneKit::placeSprite(this, "phase_2_part.png", kIronOff, 10);
    iron = SceneKit::placeSprite(this, "phase_2_iron.png", kIronOff, 10);
    iron->runAction(easedMove(1.0f, kIronRest));
    breathe();
}

void phase_1_paint_making::breathe() {
    const float s = factors().mean();
    iron->runAction(RepeatForever::create(Sequence::create(
        ScaleTo::create(0.15f, 0.95f * s, 1.f * s), ScaleTo::create(0.15f, 1.f * s, 0.95f * s),
        ScaleTo::create(0.15f, 0.95f * s, 1.f * s), ScaleTo::create(0.15f, 1.f * s, 0.95f * s),
        ScaleTo::create(0.15f, 1.f * s, 1.f * s), nullptr)));
}

void phase_1_paint_making::buildCutting() {
    cut_cloth = SceneKit::placeSprite(this, stylePicture("phase_1_paint_%d_cut_main_%d.png", 1), kClothPlace, 10);
    for (auto& marker : cut_markers) {
        marker = SceneKit::placeSprite(this, "phase_2_cut.png", {100000.f, 10000.f}, 11);
        marker->setPosition(100000.f, 10000.f);
        marker->setVisible(false);
        marker->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(0.2f, 0.9f), ScaleTo::create(0.2f, 1.0f), nullptr)));
    }
    cut_markers[0]->setVisible(true);
    white_cut_image = Sprite::create("phase_1_cut_white_cut_first_image_1.png");
    white_cut_image->setPosition(kClothPlace);
    addChild(white_cut_image, 4);
    white_full_image = Sprite::create("phase_1_cut_white_full_first_image_1.png");
    white_full_image->setPosition(kClothPlace);
    addChild(white_full_image, 1);
    cloth_dummy = SceneKit::placeSprite(this, stylePicture("phase_1_paint_cut_%d_%d.png", 1), kClothPlace, 20);
    cloth_dummy->setColor(fabricTint());
    cloth_dummy->setVisible(false);
}

void phase_1_paint_making::ironvar(float) { iron_sound_busy = 0; }
void phase_1_paint_making::ironparticlereset(float) { smoke_busy = 0; }

// --- the touch ---------------------------------------------------------------------------

void phase_1_paint_making::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    cut_brush->setPosition(touchPoint);
    brush_point = brush_last = cut_brush->getPosition();
    check_point = Start_Point_No;
    touchTable_.dispatch(touchPoint);
}

void phase_1_paint_making::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    brush_point = touch_now = touchPoint;
    touch_before = convertToNodeSpace(touches.front()->getPreviousLocation());
    if (check_point == 0) check_point = 1;
    if (++move_count % 2 == 0) ++point_count;
    if (machine_running == 1) steer();
    if (cut_stage == 1) {
        ironMove();
    } else if (cut_active == 1) {
        cutStroke();
    }
}

void phase_1_paint_making::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    log("pt(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
    if (iron_smoke) iron_smoke->stopSystem();
    machine_probe->setPosition(touchPoint);
    AudioEngine* audio = AudioEngine::getInstance();
    audio->stopEffect(cut_sound_id);
    audio->stopEffect(iron_sound_id);
    audio->stopEffect(machine_sound_id);
    log("mypointarray->count()==%d", point_count);
    if (machine_running == 1) releaseMachine();
    if (cut_stage == 1) {
        releaseIron();
    } else if (cut_active == 1) {
        liftStroke();
    }
}

// --- ironing -----------------------------------------------------------------------------

void phase_1_paint_making::ironMove() {
    if (setting_pant_make) setting_pant_make->tabtool();
    iron->setPosition(touchPoint);
    reorderChild(iron, 1000);
    iron_part->setPosition(touchPoint);
    probeSprite->setPosition(touchPoint);
    if (smoke_busy == 0) {
        smoke_busy = 1;
        if (iron_smoke) iron_smoke->resetSystem();
        scheduleOnce(schedule_selector(phase_1_paint_making::ironparticlereset), 1.0f);
    }
    if (iron_sound_busy == 0) {
        iron_sound_busy = 1;
        iron_sound_id = AudioEngine::getInstance()->playEffect(kIronSound, false);
        scheduleOnce(schedule_selector(phase_1_paint_making::ironvar), 3.02f);
    }
    const Rect probe = probeSprite->getBoundingBox();
    for (int k = 0; k < kZones; ++k) {
        const Rect zone(design(kZoneCorners[k]), {kZoneSize * factors().x, kZoneSize * factors().y});
        if (iron_zone_done[k] == 0 && zone.intersectsRect(probe)) {
            iron_zone_done[k] = 1;
            ++ironed_zones;
            break;
        }
    }
    if (ironed_zones == kZones) endIroning();
}

void phase_1_paint_making::endIroning() {
    if (setting_pant_make) setting_pant_make->viewPannel();
    AudioEngine::getInstance()->stopEffect(iron_sound_id);
    SceneKit::retexture(cloth, kClothSmooth);
    reorderChild(cloth, 4);
    touchOffFor(0.5f);
    iron_part->setPosition(kParked);
    iron->stopAllActions();
    iron->runAction(easedMove(0.5f, kIronOff));
    if (particles()) particles()->ResetParticle(false, {512.f, 400.f}, 0.f);
    set_array_point();
    cut_stage = 2;
    if (iron_smoke) {
        iron_smoke->stopSystem();
        iron_smoke->setPosition(kParked);
    }
    runAction(SceneKit::delayed(1.0f, SoundAction::create("TIME TO CUT THE FABRIC .mp3", 1.8f)));
}

void phase_1_paint_making::releaseIron() {
    if (setting_pant_make) setting_pant_make->viewPannel();
    touchOffFor(0.5f);
    iron_part->setPosition(kParked);
    iron->stopAllActions();
    iron->runAction(easedMove(0.5f, kIronRest));
    breathe();
    iron_sound_busy = 0;
    cut_stage = 0;
}

// --- the cut paths' loader and the stitching switch --------------------------------------

void phase_1_paint_making::set_array_point(float) {
    for (Sprite* marker : cut_markers) marker->setVisible(false);
    setTouchEnabled(true);
    out_of_pos_cut();
    reorderChild(cloth, 4);
    myindex = 0;
    unschedule(schedule_selector(phase_1_paint_making::MovePencil));
    unschedule(schedule_selector(phase_1_paint_making::set_hint_cut));
    const int style = check_cloth_main_paint;
    if (const CutPathKit::PathTable* table = styleTable()) {
        while (mypointarray->count() > 0) mypointarray->removeControlPointAtIndex(mypointarray->count() - 1);
        reorderChild(white_full_image, 4);
        hint_brush->setPosition(design(table->hintStart));
        cloth->setPosition(design(kClothPlace));
        cut_cloth->setPosition(design(kClothPlace));
        // Every style keeps the ironed cloth smooth (5 and 6 too): the creased picture is the
        // cloth before ironing.
        SceneKit::retexture(cloth, kClothSmooth);
        SceneKit::retexture(cut_cloth, stylePicture("phase_1_paint_%d_cut_main_%d.png", 1));
        SceneKit::retexture(white_cut_image, segmentPicture("cut", segment_no));
        SceneKit::retexture(white_full_image, segmentPicture("full", segment_no));
        SceneKit::retexture(cloth_dummy, stylePicture("phase_1_paint_cut_%d_%d.png", 1));
        if (style == 1 || style == 2) log("%d", segment_no);
        reset();
        reset_hint();
        for (int i = 0; i < table->count; ++i) mypointarray->addControlPoint(design(table->points[i]));
        if (style == 5) log("%d", static_cast<int>(mypointarray->count()));
        for (int k = 1; k <= 5; ++k) count_point[k] = table->countPoint[k];
        cut_markers[0]->setVisible(true);
        placeSegmentMarkers(1);
        Start_Point_No = 0;
        if (style == 2) log("myarray_point===%d", static_cast<int>(mypointarray->count()));
    } else if (style == 7) {
        machine_ready = 1;
        progress_bar_bg->setVisible(true);
        progress_bar->setVisible(true);
        layer_machine->stopAllActions();
        layer_machine->runAction(ScaleTo::create(0.5f, 1.f));
        touchOffFor(1.0f);
        unschedule(schedule_selector(phase_1_paint_making::indication_pos));
        scheduleOnce(schedule_selector(phase_1_paint_making::indication_pos), 3.0f);
        machine->setVisible(true);
        machine_part2->setVisible(true);
        machine_part3->setVisible(true);
    }
}

void phase_1_paint_making::placeSegmentMarkers(int segment) {
    CutPathKit::placeSegmentMarkers(styleTable(), segment, cut_markers.data());
}

// --- covers and stamps -------------------------------------------------------------------

void phase_1_paint_making::reset() {
    CutPathKit::redrawCover(cut_texture, {background, background_2, segment_no != 5 ? cloth : nullptr, white_cut_image});
}

void phase_1_paint_making::reset_hint() {
    cut_active = 0;
    CutPathKit::redrawCover(hint_texture, {background, background_2, segment_no != 5 ? cloth : nullptr});
}

void phase_1_paint_making::out_of_pos_cut() {
    for (Sprite* marker : cut_markers) marker->setPosition(kParked);
}

void phase_1_paint_making::drawTexture() { CutPathKit::stampOnce(cut_texture, cut_brush); }
void phase_1_paint_making::drawTexture_hint() { CutPathKit::stampOnce(hint_texture, hint_brush); }

// --- the hint ----------------------------------------------------------------------------

void phase_1_paint_making::startHintOnMarker() {
    for (Sprite* marker : cut_markers) {
        if (cut_active == 0 && marker->getBoundingBox().containsPoint(touchPoint)) {
            cut_active = 1;
            cut_sound_pending = 0;
            schedule(schedule_selector(phase_1_paint_making::MovePencil));
            schedule(schedule_selector(phase_1_paint_making::set_hint_cut));
        }
    }
}

void phase_1_paint_making::MovePencil(float) {
    const CutPathKit::PathTable* table = styleTable();
    if (table && segment_no >= 1 && segment_no <= 4) {
        const Vec2 last = CutPathKit::pointAt(mypointarray, count_point[segment_no] - 1);
        if (CutPathKit::within(hint_brush->getPosition(), last, kHintStop)) {
            cut_active = 1;
            if (segment_no == 1) reorderChild(white_full_image, 4);
            setTouchEnabled(true);
            unschedule(schedule_selector(phase_1_paint_making::MovePencil));
            unschedule(schedule_selector(phase_1_paint_making::set_hint_cut));
            const CutPathKit::HintStop& stop = table->segments[segment_no - 1].stop;
            if (!stop.stays) hint_brush->setPosition(design(stop.rest));
            myindex = stop.setIndex ? stop.indexValue : myindex + stop.indexValue;
        }
    }
    log("myindex===%d", myindex);
    hint_from = hint_brush->getPosition();
    hint_to = CutPathKit::pointAt(mypointarray, myindex);
    CutPathKit::strokeBrush(hint_brush, hint_texture, hint_from, hint_to);
    hint_from = hint_brush->getPosition();
    ++myindex;
    log("myindex===%d", myindex);
}

void phase_1_paint_making::set_hint_cut(float) {
    const CutPathKit::PathTable* table = styleTable();
    if (!table || segment_no < 1 || segment_no > 4) return;
    const CutPathKit::SegmentTable& seg = table->segments[segment_no - 1];
    const Vec2 at = hint_brush->getPosition();
    for (int m = 1; m < seg.markerCount; ++m)
        if (CutPathKit::within(at, design(seg.markers[m].trigger), seg.markers[m].tolerance))
            cut_markers[seg.markers[m].pool]->setVisible(true);
}

// --- the cut -----------------------------------------------------------------------------

void phase_1_paint_making::cutStroke() {
    if (setting_pant_make) setting_pant_make->tabtool();
    const Vec2 delta = brush_point - brush_last;
    const float d = std::hypot(delta.x, delta.y);
    cut_texture->begin();
    if (d > 1.f) {
        for (int a = 0; a < static_cast<int>(d); ++a) {
            const float fraction = static_cast<float>(a) / d;
            if (cut_sound_pending == 0) {
                cut_sound_pending = 1;
                scheduleOnce(schedule_selector(phase_1_paint_making::cut_sound), 0.3f);
            }
            log("Start_Point_No==%d", Start_Point_No);
            log("check_point==%d", check_point);
            const Rect brushBox = cut_brush->getBoundingBox();
            CutPathKit::matchPass(mypointarray, static_cast<int>(mypointarray->count()), Start_Point_No,
                                  check_point, brushBox, [&](int i) { meetPoint(i, fraction); });
        }
        cut_brush->setPosition(brush_point);
        brush_last = brush_point;
    }
    cut_texture->end();
}

void phase_1_paint_making::meetPoint(int index, float fraction) {
    if (img_no < 1 || img_no > 4) return;
    log("count_point[img_no]===%d", count_point[img_no]);
    const int count = static_cast<int>(mypointarray->count());
    // Meeting the path's very last point ends the last segment even when the finger has gone
    // past it (it can no longer come nearer a next point).
    const bool lastMet = img_no == 4 && index == count - 1;
    if (lastMet || CutPathKit::comesNearer(mypointarray, check_point, touch_now, touch_before)) {
        if (lastMet || check_point == count_point[img_no] || check_point == count_point[img_no] - 1) segmentEnd();
        cut_brush->setPosition(brush_last + (brush_point - brush_last) * fraction);
        CutPathKit::turnBrush(cut_brush);
        CutPathKit::stampBegun(cut_brush);
    }
}

void phase_1_paint_making::segmentEnd() {
    Start_Point_No = check_point = count_point[img_no] + 1;
    ++segment_no;
    if (segment_no == 5) {
        pathDone();
        return;
    }
    out_of_pos_cut();
    SceneKit::retexture(white_cut_image, segmentPicture("cut", segment_no));
    SceneKit::retexture(white_full_image, segmentPicture("full", segment_no));
    if (check_cloth_main_paint == 6 && segment_no == 2) {
        cloth_dummy->setVisible(true);
        cloth_dummy->runAction(MoveBy::create(0.5f, {0.f, -kStyle6Drop}));
    }
    scheduleOnce(schedule_selector(phase_1_paint_making::out_dummy_position), 0.2f);
    scheduleOnce(schedule_selector(phase_1_paint_making::chnage_cloth_dummy), 1.0f);
    placeSegmentMarkers(segment_no);
    ++img_no;
}

void phase_1_paint_making::pathDone() {
    if (particles()) particles()->ResetParticle(false, {512.f, 400.f}, 0.f);
    for (Sprite* marker : cut_markers) marker->setVisible(false);
    out_dummy_position();
    touchOffFor(2.0f);
    reorderChild(cloth, 10);
    reorderChild(cut_cloth, 0);
    for (Sprite* piece : {cloth, cut_cloth}) {
        piece->setVisible(true);
        piece->stopAllActions();
        piece->runAction(SceneKit::delayed(1.0f, MoveBy::create(1.5f, {0.f, -kFall})));
    }
    Start_Point_No = check_point = 0;
    count_point[4] = 0;
    check_cloth_main_paint = 7;
    segment_no = 1;
    img_no = 1;
    scheduleOnce(schedule_selector(phase_1_paint_making::set_array_point), 2.0f);
    AudioEngine::getInstance()->stopEffect(cut_sound_id);
    if (setting_pant_make) setting_pant_make->viewPannel();
    runAction(SceneKit::delayed(1.0f, SoundAction::create("TIME TO STITCH THE BOTTOMS .mp3", 2.08f)));
}

void phase_1_paint_making::out_dummy_position(float) {
    if (segment_no == 5) {
        reset_hint();
        reorderChild(cloth, 10);
        cloth_dummy->setVisible(true);
        cloth_dummy->runAction(MoveBy::create(1.5f, {0.f, -kOffcutFall}));
        SceneKit::retexture(cloth, stylePicture("phase_1_paint_%d_cut_main_%d.png", 5));
        return;
    }
    SceneKit::retexture(cloth, stylePicture("phase_1_paint_%d_cut_main_%d.png", segment_no));
    reset();
    reset_hint();
    cloth_dummy->setVisible(true);
    cloth_dummy->runAction(MoveBy::create(0.5f, {0.f, -kOffcutFall}));
    if (setting_pant_make) setting_pant_make->viewPannel();
}

void phase_1_paint_making::chnage_cloth_dummy(float) {
    cloth_dummy->setVisible(false);
    cloth_dummy->setPosition(design(kClothPlace));
    if (segment_no >= 2 && segment_no <= 4)
        SceneKit::retexture(cloth_dummy, stylePicture("phase_1_paint_cut_%d_%d.png", segment_no));
}

void phase_1_paint_making::liftStroke() {
    if (setting_pant_make) setting_pant_make->viewPannel();
    unschedule(schedule_selector(phase_1_paint_making::MovePencil));
    unschedule(schedule_selector(phase_1_paint_making::set_hint_cut));
    for (Sprite* marker : cut_markers) marker->setVisible(false);
    reset_hint();
    reset();
    const CutPathKit::PathTable* table = styleTable();
    if (!table || segment_no < 1 || segment_no > 4) return;
    const CutPathKit::Restart& restart = table->restarts[segment_no - 1];
    myindex = restart.index;
    hint_brush->setPosition(design(restart.place));
    cut_markers[table->segments[segment_no - 1].markers[0].pool]->setVisible(true);
}

void phase_1_paint_making::cut_sound(float) {
    cut_sound_pending = 0;
    cut_sound_id = AudioEngine::getInstance()->playEffect(kCutSound, false);
}

// --- the sewing machine ------------------------------------------------------------------

void phase_1_paint_making::set_layer_machine() {
    layer_machine = LayerColor::create({0, 0, 0, 0}, 1024.f, 1536.f);
    layer_machine->setPosition(0.f, -670.f);
    layer_machine->setScale(0.f);
    addChild(layer_machine, 20);
    stitch_points = PointArray::create(1000);
    stitch_points->retain();
    machine = Sprite::create(kMachineFrames[0]);
    machine->setPosition(512.f, 700.f);
    machine->setVisible(false);
    addChild(machine, 21);
    machine_part2 = Sprite::create("phase_3_machine_part2.png");
    machine_part2->setPosition(512.f, 710.f);
    machine_part2->setVisible(false);
    machine_part2->setOpacity(0);
    addChild(machine_part2, 21);
    machine_part3 = Sprite::create("phase_3_machine_part3.png");
    machine_part3->setPosition(512.f, 700.f);
    machine_part3->setVisible(false);
    machine_part3->setOpacity(0);
    addChild(machine_part3, 21);
    needle_mark = Sprite::create("phase_bg_obj_8.png");
    needle_mark->setPosition(512.f, 600.f);
    needle_mark->setVisible(false);
    addChild(needle_mark, 21);
    machine_probe = Sprite::create(kDot);
    machine_probe->setPosition(527.08f, 774.41f);
    machine_probe->setScale(0.2f);
    machine_probe->setVisible(false);
    layer_machine->addChild(machine_probe, 21);
    machine_cloth = Sprite::create("phase_1_machine_cloth.png");
    machine_cloth->setPosition(512.f, 700.f);
    machine_cloth->setColor(fabricTint());
    layer_machine->addChild(machine_cloth);
    for (int n = 0; n < 3; ++n) {
        machine_lines[n] = Sprite::create(SceneKit::numbered("phase_1_machine_line%d.png", n + 1));
        machine_lines[n]->setPosition(530.f, 710.f);
        layer_machine->addChild(machine_lines[n]);
    }
    machine_lines[1]->setVisible(false);
    stitch_draw = DrawNode::create();
    layer_machine->addChild(stitch_draw, 10);
    for (const Vec2& p : kStitchPoints) stitch_points->addControlPoint(p);
    log("%d", static_cast<int>(stitch_points->count()));
    for (int i = 1; i <= static_cast<int>(stitch_points->count()); ++i) {
        Sprite* dot = Sprite::create(kDot);
        dot->setScale(0.2f);
        dot->setColor({255, 0, 0});
        layer_machine->addChild(dot);
        dot->setPosition(CutPathKit::pointAt(stitch_points, i));
        dot->setVisible(false);
        stitch_dots[i] = dot;
    }
}

void phase_1_paint_making::runMachineAnimation(float perFrame) {
    machine->stopAllActions();
    machine->runAction(RepeatForever::create(Animate::create(machineAnimation(perFrame))));
}

void phase_1_paint_making::grabCloth() {
    layer_machine->stopAllActions();
    if (!layer_machine->getBoundingBox().containsPoint(touchPoint)) return;
    machine_running = 1;
    for (Sprite* part : {machine_part2, machine_part3}) {
        part->stopAllActions();
        part->runAction(RepeatForever::create(Sequence::create(MoveTo::create(0.1f, {512.f, 690.f}),
                                                               MoveTo::create(0.1f, {512.f, 710.f}), nullptr)));
    }
    runMachineAnimation(0.2f);
    AudioEngine::getInstance()->stopEffect(machine_sound_id);
    unschedule(schedule_selector(phase_1_paint_making::continue_move_layer));
    schedule(schedule_selector(phase_1_paint_making::continue_move_layer), 0.2f);
}

void phase_1_paint_making::steer() {
    hand_hint->setVisible(false);
    float rotation = layer_machine->getRotation();
    if (touchPoint.x > last_machine_touch.x) {
        log("True");
        log("layer_machine->getRotation()==%f", rotation);
        if (rotation <= kTiltLimit) layer_machine->setRotation(rotation + kTiltStep);
    } else {
        log("false");
        log("layer_machine->getRotation()==-%f", rotation);
        if (rotation >= -kTiltLimit) layer_machine->setRotation(rotation - kTiltStep);
    }
    last_machine_touch = touchPoint;
}

void phase_1_paint_making::stopMachine() {
    AudioEngine::getInstance()->stopEffect(machine_sound_id);
    machine_part2->stopAllActions();
    machine->stopAllActions();
    machine_part3->stopAllActions();
    unschedule(schedule_selector(phase_1_paint_making::indication_pos));
    scheduleOnce(schedule_selector(phase_1_paint_making::indication_pos), 2.0f);
}

void phase_1_paint_making::continue_move_layer(float) {
    const Vec2 needle = layer_machine->convertToNodeSpace(convertToWorldSpace(needle_mark->getPosition()));
    needle_rect = Rect(needle.x, needle.y - 10.f, 20.f, 20.f);
    int found = 0;
    for (int i = 1; i <= kStitchDots; ++i) {
        if (stitch_dots[i]->getBoundingBox().intersectsRect(needle_rect)) {
            found = i;
            break;
        }
        stopMachine();
    }
    if (found == 0) return;
    Sprite* dot = stitch_dots[found];
    cloth_advance += 0.1f;
    if (dot->getOpacity() == 255) {
        progress_bar->runAction(ProgressFromTo::create(0.f, progress_bar->getPercentage(), stitch_progress));
        stitch_progress += 1.2f;
    }
    layer_anchor_y -= 0.004f;
    layer_machine->setAnchorPoint({0.5f, layer_anchor_y});
    dot->setVisible(true);
    dot->setOpacity(254);
    layer_machine->stopAllActions();
    layer_machine->runAction(MoveTo::create(0.2f, layer_machine->getPosition() + Vec2(0.f, cloth_advance)));
    if (found < kLastStitch) {
        runMachineAnimation(0.1f);
        // The previous clip is stopped first, so the clips never pile up.
        AudioEngine::getInstance()->stopEffect(machine_sound_id);
        machine_sound_id = AudioEngine::getInstance()->playEffect(kMachineSound, false);
        return;
    }
    finishStitching();
}

void phase_1_paint_making::finishStitching() {
    unschedule(schedule_selector(phase_1_paint_making::continue_move_layer));
    progress_bar->stopAllActions();
    progress_bar->setPercentage(100.f);
    machine_part2->stopAllActions();
    machine->stopAllActions();
    machine_part3->stopAllActions();
    machine->runAction(RepeatForever::create(Animate::create(machineAnimation(0.2f))));
    machine->runAction(Sequence::create(
        FadeOut::create(0.2f),
        EaseBackInOut::create(MoveTo::create(1.0f, machine_part3->getPosition() + Vec2(0.f, 300.f))), nullptr));
    layer_machine->runAction(Sequence::create(FadeOut::create(0.2f), ScaleTo::create(0.f, 0.f), nullptr));
    machine_running = 0;
    next_button->setVisible(true);
    next_button->setOpacity(254);
    if (setting_pant_make) setting_pant_make->viewPannel();
    touchOffFor(1.0f);
    AudioEngine::getInstance()->stopEffect(machine_sound_id);
    hand_hint->setVisible(false);
    hand_hint->stopAllActions();
    unschedule(schedule_selector(phase_1_paint_making::indication_pos));
    cloth->setVisible(true);
    reorderChild(cloth, 20);
    cloth->setPosition(design(kClothPlace));
    runAction(SceneKit::delayed(1.0f, SoundAction::create("WOW THE BOTTOMS ARE READY .mp3", 2.8f)));
    progress_bar_bg->setVisible(false);
    progress_bar->setVisible(false);
}

void phase_1_paint_making::indication_pos(float) {
    hand_hint->setVisible(true);
    hand_hint->stopAllActions();
    hand_hint->setPosition(design(kHandPlace));
    hand_hint->runAction(RepeatForever::create(Sequence::create(
        MoveBy::create(0.5f, {-50.f, 0.f}), MoveBy::create(0.5f, {50.f, 0.f}), nullptr)));
}

void phase_1_paint_making::releaseMachine() {
    if (setting_pant_make) setting_pant_make->viewPannel();
    machine_part2->stopAllActions();
    machine_running = 0;
    unschedule(schedule_selector(phase_1_paint_making::indication_pos));
    scheduleOnce(schedule_selector(phase_1_paint_making::indication_pos), 2.0f);
}

void phase_1_paint_making::redirect_main() {
    if (!jacketFinishingScene) {
        log("phase_1_paint_making: no jacket finishing scene to go to");
        return;
    }
    SceneSwitch::replaceScene(TransitionRoundFade::create(3.0f, jacketFinishingScene(), {100, 100, 100}));
}

// --- the photo finale --------------------------------------------------------------------

void phase_1_paint_making::pressNext() {
    setTouchEnabled(false);
    AudioEngine::getInstance()->playEffect(kTap);
    next_button->setPosition(kParked);
    next_button->setOpacity(0);
    next_button->setScale(0.f);
    next_button->setVisible(false);
    if (particles()) particles()->ResetParticle(true, {512.f, 384.f}, 0.f);
    scheduleOnce(schedule_selector(phase_1_paint_making::capture), 2.0f);
    hand_hint->setVisible(false);
    progress_bar->setVisible(false);
    progress_bar_bg->setVisible(false);
}

void phase_1_paint_making::capture(float) {
    next_button->setScale(0.f);
    setTouchEnabled(true);
    if (finale()) finale()->capture();
}
