/*
 * Runs three stages in one layer: the iron smooths the cloth, a cutter follows the chosen style's
 * path segment by segment, and the cloth is fed under a sewing machine. The touch handlers pick
 * the work by cut_stage (1 iron in hand, 2 cutting), machine_ready and machine_running.
 * CuttingStep reports back through callbacks, and timers carry out the changes between segments.
 * When the path is done, check_cloth_main_paint becomes 7, and set_array_point then opens the
 * machine instead of loading a path. The finished seam shows the next button, which leads to the
 * photo.
 */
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
#include "shell/kit/CuttingStep.h"
#include "shell/kit/SewingStep.h"
#include "shell/kit/WorkTableDecorations.h"
#include "workshops/trousers/paths/TrousersCutPaths.h"

using namespace engine;

SettingPannel* setting_pant_make = nullptr;
engine::Scene* (*phase_1_paint_making::jacketFinishingScene)() = nullptr;
Ph18_bookView* book1 = nullptr;

// kFinale is defined further down, but only its address is taken here, so the order of the two
// definitions does not matter.
const SceneKit::StartConfig phase_1_paint_making::kStart{
    .className = "phase_1_paint_making", .sceneCode = 102, .settingsGlobal = &setting_pant_make,
    .particleLayer = true, .particleZ = 100000,
    .intro = {"TIME TO IRON THE FABRIC .mp3", 0.5f, 2.0f},
    .narrowing = SceneKit::Narrowing{0.8f, 1.3f, 100.f}, .touchDelay = SceneKit::kNever,
    .finale = &phase_1_paint_making::kFinale};

// With prepareAtAttach false, the finale has to be prepared by hand: pressNext does it before the
// capture is scheduled.
const PhotoFinaleConfig phase_1_paint_making::kFinale{
    .bookGlobal = &book1, .bookZ = 250, .copyPattern = "Photo_click1_%d.png", .overlayParkY = 10000.f,
    .particleDelay = 0.5f, .particlePoint = {512.f, 384.f}, .prepareAtAttach = false};

namespace {

// --- the scene's constants
constexpr Vec2 kClothPlace{522.f, 470.f};
constexpr Vec2 kIronRest{900.f, 435.f};
constexpr Vec2 kIronOff{1250.f, 435.f};
constexpr Vec2 kParked{10000.f, 10000.f};
constexpr Vec2 kHandPlace{550.f, 484.f};
constexpr float kZoneSize = 50.f;
// Lower left corners of the squares the iron must touch, each 50 by 50 before scaling. Zones may
// overlap: the first covers x 363 to 413 and y 598 to 648, the seventh x 348 to 398 and y 642 to
// 692.
constexpr Vec2 kZoneCorners[phase_1_paint_making::kZones] = {{363, 598}, {519, 597}, {698, 582}, {347, 414}, {528, 423},
                                                       {702, 402}, {348, 642}, {345, 274}, {517, 661}, {710, 256}};
// These words are parts of picture file names, so their spelling must match the files. The first
// entry is a filler that lets the style number 1 to 6 serve as the index.
constexpr const char* kStyleWords[7] = {"", "first", "second", "third", "forth", "fifth", "six"};
constexpr float kHintStop = 10.f;
constexpr float kFall = 950.f, kOffcutFall = 1000.f, kStyle6Drop = 750.f;
constexpr float kTiltStep = 0.2f, kTiltLimit = 9.f;
// A mark below this number under the needle keeps the machine going; this one or a later one ends
// the seam.
constexpr int kLastStitch = 83;

// --- sound and pictures
constexpr const char* kTap = "tap button.mp3";
constexpr const char* kIronSound = "iron.mp3";
constexpr const char* kCutSound = "cutting.mp3";
constexpr const char* kMachineSound = "sewing machine.mp3";
constexpr const char* kDot = "White_Dot.png";
constexpr const char* kClothCreased = "phase_1_panel_2_cloth_curv.png";
constexpr const char* kClothSmooth = "phase_1_panel_2_cloth.png";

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
    // The value is clamped before the cast, because converting a float that does not fit a byte is
    // undefined. Writing the test as !(v > 0) also sends a NaN to 0, as each comparison with it is
    // false. 300 becomes 255, and 15.9 is cut to 15.
    auto byte = [](float v) { return static_cast<uint8_t>(!(v > 0.f) ? 0.f : (v > 255.f ? 255.f : v)); };
    return {byte(R), byte(G), byte(B)};
}

using SceneKit::design;

// The back easing overshoots at both ends, so the node first draws back a little and then swings
// past its goal before it settles.
FiniteTimeAction* easedMove(float seconds, Vec2 to) { return EaseBackInOut::create(MoveTo::create(seconds, design(to))); }

}  // namespace

phase_1_paint_making::~phase_1_paint_making() = default;

// The stored style doubles as a stage marker: pathDone sets it to 7. set_array_point opens the
// machine only when this returns null, so 7 must have no path table.
const CutPathKit::PathTable* phase_1_paint_making::styleTable() const {
    return TrousersCutPaths::style(check_cloth_main_paint);
}

// Style 3 and number 5 turn "phase_1_paint_%d_cut_main_%d.png" into
// "phase_1_paint_3_cut_main_5.png". The style is read at the moment of the call, so the same
// arguments name another file once check_cloth_main_paint changes.
std::string phase_1_paint_making::stylePicture(const char* format, int number) const {
    // the style's digit in the first "%d", then the number in the second
    std::string pattern(format);
    const size_t first = pattern.find("%d");
    if (first != std::string::npos) pattern.replace(first, 2, std::to_string(check_cloth_main_paint));
    return SceneKit::numbered(pattern.c_str(), number);
}

// For style 1, kind "cut" and segment 1 this gives "phase_1_cut_white_cut_first_image_1.png", the
// picture buildCutting starts with. The range test keeps stage 7 from reading past the word table.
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
    // The start table sets the touch delay to kNever, so touch is switched on by this timer, after
    // the iron's 1.0 s slide to its rest.
    scheduleOnce(schedule_selector(GameScreen::starttouch), 2.0f);
    const auto decorations = WorkTableDecorations::slideIn(this, 10);
    // The returned decorations count from 0, while bg_objects is filled from 1 to 8.
    for (int i = 1; i <= 8; ++i) bg_objects[size_t(i)] = decorations[size_t(i - 1)];
    cloth = SceneKit::placeSprite(this, kClothCreased, kClothPlace, 5);
    cloth->setColor(fabricTint());
    buildIroning();
    log("%d", check_paint);
    buildCutting();
    hand_hint = SceneKit::placeSprite(this, "Indication_Hand.png", kHandPlace, 50);
    hand_hint->setVisible(false);
    hand_hint->runAction(RepeatForever::create(Sequence::create(
        MoveBy::create(0.2f, {-10.f, 0.f}), MoveBy::create(0.2f, {10.f, 0.f}), nullptr)));
    // The sewing parts are built now, long before they are needed, because onTouchesEnded moves
    // machine_probe at the end of each touch, even while ironing.
    set_layer_machine();
    next_button = Sprite::create("setting_next.png");
    next_button->setPosition(1050.f, 705.f);
    next_button->setScale(1.f);
    addChild(next_button, 1000);
    next_button->runAction(RepeatForever::create(Sequence::create(
        ScaleTo::create(0.2f, 0.8f, 0.9f), ScaleTo::create(0.2f, 0.9f, 1.0f), nullptr)));
    next_button->setVisible(false);
    // This dot stands for the iron's working point: ironMove carries it with the finger and tests
    // its box against the zones. Its z order of -1000 puts it behind the background, so it is not
    // seen.
    probeSprite = Sprite::create(kDot);
    probeSprite->setPosition(970.f, 705.f);
    probeSprite->setScale(f.mean());
    addChild(probeSprite, -1000);
    // The smoke may fail to load, so each later use tests the pointer. As a child of the iron it
    // follows every move, and its position is measured in the iron's own space.
    iron_smoke = ParticleSystem::create("Ironsmoke_Particle.plist");
    if (iron_smoke) {
        iron_smoke->setScale(f.x, f.y);
        iron->addChild(iron_smoke, 7);
        iron_smoke->stopSystem();
        iron_smoke->setPosition(70.f, 50.f);
    }
    finishScene(background);   // the intro voice, the narrowing, the squeeze poll, the back key
    cutting->reset_hint();
    // The machine, iron and marker entries exclude one another through machine_ready and the
    // iron's box, so one touch starts at most one kind of work. The first entry always answers
    // false and is there for its call alone. The next button reacts only at opacity 254, which
    // finishStitching sets; a new sprite has 255, so the hidden button ignores touches until then.
    touchTable_ = {
        {"save design", [this](const Vec2&) { watchSaveDesign(); return false; }, {}},
        {"machine", [this](const Vec2&) { return machine_ready == 1; }, [this] { grabCloth(); }, true},
        {"iron", [this](const Vec2& p) { return machine_ready != 1 && SceneKit::inBox(iron, p); },
         [this] {
             // From here each move goes to ironMove. The iron's breathing and any slide back to
             // its rest are stopped too, or they would fight the finger over its place.
             cut_stage = 1;
             iron->stopAllActions();
         },
         true},
        {"marker", [this](const Vec2& p) { return machine_ready != 1 && !SceneKit::inBox(iron, p) && cut_stage == 2; },
         [this] { cutting->startHint(touchPoint); }, true},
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

// One cycle takes 5 times 0.15 s, that is 0.75 s, and ends at an even scale so the repeat joins
// smoothly. ScaleTo sets absolute values, hence the screen factor in each. The loop ends only when
// the iron's actions are stopped, so callers stop them before starting it again.
void phase_1_paint_making::breathe() {
    const float s = factors().mean();
    iron->runAction(RepeatForever::create(Sequence::create(
        ScaleTo::create(0.15f, 0.95f * s, 1.f * s), ScaleTo::create(0.15f, 1.f * s, 0.95f * s),
        ScaleTo::create(0.15f, 0.95f * s, 1.f * s), ScaleTo::create(0.15f, 1.f * s, 0.95f * s),
        ScaleTo::create(0.15f, 1.f * s, 1.f * s), nullptr)));
}

void phase_1_paint_making::buildCutting() {
    cut_cloth = SceneKit::placeSprite(this, stylePicture("phase_1_paint_%d_cut_main_%d.png", 1), kClothPlace, 10);
    CuttingStepDef def = defaultCuttingStepDef();
    def.hintBrushStart = {750.65f, 639.51f};
    // The callbacks capture this and read the members at each call, so they draw the sprites as
    // they are then. They also read cutting, which is assigned only when create returns, so they
    // must not run before that. From segment 5 a null takes the cloth's place in the cover.
    cutting = CuttingStep::create(this, def, {
        .refillCut = [this](RenderTexture* cover) {
            CutPathKit::redrawCover(cover, {background, background_2, cutting->segment_no != 5 ? cloth : nullptr, white_cut_image});
        },
        .refillHint = [this](RenderTexture* cover) {
            CutPathKit::redrawCover(cover, {background, background_2, cutting->segment_no != 5 ? cloth : nullptr});
        },
        .onHintStop = [this](int segment) { if (segment == 1) reorderChild(white_full_image, 4); },
        .onSegmentCut = [this] { segmentEnd(); },
        .onPathCut = [this] { pathDone(); }});
    cutting->cut_markers[0]->setVisible(true);
    // Both white pictures start with the first style's files; set_array_point swaps in those of
    // the chosen style when the path is loaded.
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
    cutting->touchDown(touchPoint);
    touchTable_.dispatch(touchPoint);
}

void phase_1_paint_making::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    cutting->touchMoved(touchPoint, convertToNodeSpace(touches.front()->getPreviousLocation()));
    if (++move_count % 2 == 0) ++point_count;
    if (machine_running == 1) steer();
    // Ironing takes precedence: while the iron is in hand, a move never reaches the cutter.
    if (cut_stage == 1) {
        ironMove();
    } else if (cutting->cut_active == 1) {
        cutting->cutStroke(touchPoint);
    }
}

void phase_1_paint_making::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    log("pt(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
    if (iron_smoke) iron_smoke->stopSystem();
    machine_probe->setPosition(touchPoint);
    AudioEngine* audio = AudioEngine::getInstance();
    // All three working sounds are stopped whatever the stage, since a clip begun during the drag
    // would otherwise play on after the finger is gone.
    cutting->stopSound();
    audio->stopEffect(iron_sound_id);
    audio->stopEffect(machine_sound_id);
    log("mypointarray->count()==%d", point_count);
    if (machine_running == 1) releaseMachine();
    // If the last zone was reached during this drag, endIroning has already set cut_stage to 2.
    // releaseIron is then skipped, and the iron stays off the table instead of returning to its
    // rest.
    if (cut_stage == 1) {
        releaseIron();
    } else if (cutting->cut_active == 1) {
        cutting->liftStroke();
    }
}

// --- ironing -----------------------------------------------------------------------------

void phase_1_paint_making::ironMove() {
    if (setting_pant_make) setting_pant_make->tabtool();
    iron->setPosition(touchPoint);
    reorderChild(iron, 1000);
    iron_part->setPosition(touchPoint);
    probeSprite->setPosition(touchPoint);
    // Moves arrive far more often than the smoke should restart, so the flag holds it to once a
    // second until ironparticlereset clears it. The sound below works the same way with a gap of
    // 3.02 s.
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
    // The break lets one move count one zone at most, so ten moves are the least that finish the
    // cloth. Where the first and seventh zones overlap, one move counts the first and the next
    // move the seventh. The done flag keeps a second pass over a zone from counting again.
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
    // The path is loaded before cut_stage becomes 2, because at 2 the touch table begins to start
    // hints along it.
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
    // Lifting the finger has just stopped the clip. Without this reset, a quick new stroke would
    // be silent until the 3.02 s timer ran out.
    iron_sound_busy = 0;
    cut_stage = 0;
}

// --- the cut paths' loader and the stitching switch --------------------------------------

void phase_1_paint_making::set_array_point(float) {
    // This is reached twice: directly from endIroning, to load the chosen style's path, and 2.0 s
    // after pathDone, when the style is 7 and the machine opens. Touch is switched on in both
    // cases, and the cloth returns to z order 4 from wherever the stage before left it.
    setTouchEnabled(true);
    reorderChild(cloth, 4);
    const int style = check_cloth_main_paint;
    const CutPathKit::PathTable* table = styleTable();
    cutting->loadPath(table);
    if (table) {
        reorderChild(white_full_image, 4);
        cloth->setPosition(design(kClothPlace));
        cut_cloth->setPosition(design(kClothPlace));
        // Every style keeps the ironed cloth smooth (5 and 6 too): the creased picture is the
        // cloth before ironing.
        SceneKit::retexture(cloth, kClothSmooth);
        SceneKit::retexture(cut_cloth, stylePicture("phase_1_paint_%d_cut_main_%d.png", 1));
        SceneKit::retexture(white_cut_image, segmentPicture("cut", cutting->segment_no));
        SceneKit::retexture(white_full_image, segmentPicture("full", cutting->segment_no));
        SceneKit::retexture(cloth_dummy, stylePicture("phase_1_paint_cut_%d_%d.png", 1));
        if (style == 1 || style == 2) log("%d", cutting->segment_no);
        cutting->reset();
        cutting->reset_hint();
        if (style == 5) log("%d", static_cast<int>(cutting->mypointarray->count()));
        cutting->cut_markers[0]->setVisible(true);
        if (style == 2) log("myarray_point===%d", static_cast<int>(cutting->mypointarray->count()));
    } else if (style == 7) {
        // From now on the iron and marker entries of the touch table are shut, and touches go to
        // grabCloth instead.
        machine_ready = 1;
        sewing->open(0.5f);
        touchOffFor(1.0f);
        // Any pending hint timer is cancelled first, so the hand shows 3.0 s from now and not at
        // an earlier time.
        unschedule(schedule_selector(phase_1_paint_making::indication_pos));
        scheduleOnce(schedule_selector(phase_1_paint_making::indication_pos), 3.0f);
        sewing->showMachine();
    }
}

// The white pictures change at once, the rest by timer. For segments below 5 the offcut's fall
// starts at 0.2 s and takes 0.5 s, so it is over by 0.7 s, before chnage_cloth_dummy puts the
// piece back at 1.0 s. In style 6 the offcut of segment 2 starts to fall straight away.
void phase_1_paint_making::segmentEnd() {
    const int segment = cutting->segment_no;
    SceneKit::retexture(white_cut_image, segmentPicture("cut", segment));
    SceneKit::retexture(white_full_image, segmentPicture("full", segment));
    if (check_cloth_main_paint == 6 && segment == 2) {
        cloth_dummy->setVisible(true);
        cloth_dummy->runAction(MoveBy::create(0.5f, {0.f, -kStyle6Drop}));
    }
    scheduleOnce(schedule_selector(phase_1_paint_making::out_dummy_position), 0.2f);
    scheduleOnce(schedule_selector(phase_1_paint_making::chnage_cloth_dummy), 1.0f);
}

void phase_1_paint_making::pathDone() {
    if (particles()) particles()->ResetParticle(false, {512.f, 400.f}, 0.f);
    cutting->hideMarkers();
    // This runs before the path is cleared and the style changed, since it picks its pictures by
    // the segment number and the style.
    out_dummy_position();
    touchOffFor(2.0f);
    reorderChild(cloth, 10);
    reorderChild(cut_cloth, 0);
    for (Sprite* piece : {cloth, cut_cloth}) {
        piece->setVisible(true);
        piece->stopAllActions();
        // At a vertical factor of 1, the pieces go from y 470 to -480, below the screen.
        // finishStitching later sets the cloth back in its place.
        piece->runAction(SceneKit::delayed(1.0f, MoveBy::create(1.5f, {0.f, -kFall})));
    }
    cutting->clearPath();
    // The change to 7 must come after every picture name of this path has been built, as
    // stylePicture would otherwise put a 7 in the name. set_array_point then takes its machine
    // branch.
    check_cloth_main_paint = 7;
    scheduleOnce(schedule_selector(phase_1_paint_making::set_array_point), 2.0f);
    cutting->stopSound();
    if (setting_pant_make) setting_pant_make->viewPannel();
    runAction(SceneKit::delayed(1.0f, SoundAction::create("TIME TO STITCH THE BOTTOMS .mp3", 2.08f)));
}

// Drops the offcut and shows the cloth as it looks after the cut. Segment 5 is the last: the cloth
// is raised to z order 10, the fall takes 1.5 s instead of 0.5 s, and the early return skips the
// cutter's reset, as no further segment follows.
void phase_1_paint_making::out_dummy_position(float) {
    const int segment_no = cutting->segment_no;
    if (segment_no == 5) {
        cutting->reset_hint();
        reorderChild(cloth, 10);
        cloth_dummy->setVisible(true);
        cloth_dummy->runAction(MoveBy::create(1.5f, {0.f, -kOffcutFall}));
        SceneKit::retexture(cloth, stylePicture("phase_1_paint_%d_cut_main_%d.png", 5));
        return;
    }
    // The covers are painted from the cloth sprite itself, so the new picture has to be on it
    // before they are drawn again.
    SceneKit::retexture(cloth, stylePicture("phase_1_paint_%d_cut_main_%d.png", segment_no));
    cutting->reset();
    cutting->reset_hint();
    cloth_dummy->setVisible(true);
    cloth_dummy->runAction(MoveBy::create(0.5f, {0.f, -kOffcutFall}));
    if (setting_pant_make) setting_pant_make->viewPannel();
}

void phase_1_paint_making::chnage_cloth_dummy(float) {
    cloth_dummy->setVisible(false);
    // The falls are relative moves, so the piece must go back each time; otherwise the next fall
    // would begin 1000 units lower. Only segments 2 to 4 load a new offcut, and the others keep
    // the picture already set.
    cloth_dummy->setPosition(design(kClothPlace));
    const int segment = cutting->segment_no;
    if (segment >= 2 && segment <= 4) SceneKit::retexture(cloth_dummy, stylePicture("phase_1_paint_cut_%d_%d.png", segment));
}

// --- the sewing machine ------------------------------------------------------------------------

void phase_1_paint_making::set_layer_machine() {
    static constexpr const char* kLines[] = {"phase_1_machine_line1.png", "phase_1_machine_line2.png",
                                             "phase_1_machine_line3.png"};
    SewingStepDef def = defaultSewingStepDef();
    def.clothFile = "phase_1_machine_cloth.png";
    def.clothTint = fabricTint();
    def.lineFiles = kLines;
    def.linePlace = {530.f, 710.f};
    def.seam = kStitchPoints;
    def.markFile = kDot;
    def.markScale = 0.2f;
    sewing = std::make_unique<SewingStep>(this, def);
    sewing->machine_lines[1]->setVisible(false);
    log("%d", static_cast<int>(sewing->stitch_points->count()));
    machine_probe = Sprite::create(kDot);
    machine_probe->setPosition(527.08f, 774.41f);
    machine_probe->setScale(0.2f);
    machine_probe->setVisible(false);
    sewing->layer_machine->addChild(machine_probe, 21);
    stitch_draw = DrawNode::create();
    sewing->layer_machine->addChild(stitch_draw, 10);
}

void phase_1_paint_making::runMachineAnimation(float perFrame) { sewing->runFrames(perFrame); }

void phase_1_paint_making::grabCloth() {
    // The layer is halted before its box is tested, so the test sees it where it stands. A touch
    // outside the box therefore stops the layer's movement too, but does not start the machine.
    sewing->layer_machine->stopAllActions();
    if (!sewing->layer_machine->getBoundingBox().containsPoint(touchPoint)) return;
    machine_running = 1;
    for (Sprite* part : {sewing->machine_part2, sewing->machine_part3}) {
        part->stopAllActions();
        part->runAction(RepeatForever::create(Sequence::create(MoveTo::create(0.1f, {512.f, 690.f}),
                                                               MoveTo::create(0.1f, {512.f, 710.f}), nullptr)));
    }
    runMachineAnimation(0.2f);
    AudioEngine::getInstance()->stopEffect(machine_sound_id);
    // Cancelling the timer first keeps a second grab from changing the rhythm: the cloth is fed
    // once every 0.2 s.
    unschedule(schedule_selector(phase_1_paint_making::continue_move_layer));
    schedule(schedule_selector(phase_1_paint_making::continue_move_layer), 0.2f);
}

void phase_1_paint_making::steer() {
    hand_hint->setVisible(false);
    float rotation = sewing->layer_machine->getRotation();
    // Only the direction counts, not the distance: each move turns the cloth by 0.2 degrees, and
    // one with no sideways change counts as left. The limit is tested before the step, so a cloth
    // at exactly 9.0 still goes to 9.2 and then stops there.
    if (touchPoint.x > last_machine_touch.x) {
        log("True");
        log("layer_machine->getRotation()==%f", rotation);
        if (rotation <= kTiltLimit) sewing->layer_machine->setRotation(rotation + kTiltStep);
    } else {
        log("false");
        log("layer_machine->getRotation()==-%f", rotation);
        if (rotation >= -kTiltLimit) sewing->layer_machine->setRotation(rotation - kTiltStep);
    }
    last_machine_touch = touchPoint;
}

void phase_1_paint_making::stopMachine() {
    AudioEngine::getInstance()->stopEffect(machine_sound_id);
    sewing->machine_part2->stopAllActions();
    sewing->machine_frame->stopAllActions();
    sewing->machine_part3->stopAllActions();
    unschedule(schedule_selector(phase_1_paint_making::indication_pos));
    scheduleOnce(schedule_selector(phase_1_paint_making::indication_pos), 2.0f);
}

void phase_1_paint_making::continue_move_layer(float) {
    // The needle is carried from the scene's space through world space into the layer's own, where
    // the marks lie. The layer's tilt and feed are thus already accounted for. The box reaches 20
    // units right of the needle and 10 above and below it.
    const Vec2 needle = sewing->layer_machine->convertToNodeSpace(convertToWorldSpace(sewing->needle_marker->getPosition()));
    needle_rect = Rect(needle.x, needle.y - 10.f, 20.f, 20.f);
    int found = 0;
    // Marks are searched from 1 up, and the first one under the needle wins. Each mark passed over
    // stops the machine, so a tick without a hit leaves it at rest, while a hit below the last
    // stitch starts the frames and the sound again further down.
    for (int i = 1; i <= kStitchDots; ++i) {
        if (sewing->stitch_marks[i]->getBoundingBox().intersectsRect(needle_rect)) {
            found = i;
            break;
        }
        stopMachine();
    }
    if (found == 0) return;
    Sprite* dot = sewing->stitch_marks[found];
    cloth_advance += 0.1f;
    // Full opacity means the mark has not been counted; it is set to 254 below, so a mark under
    // the needle for several ticks moves the bar once. 83 marks at 1.2 add 99.6, and
    // finishStitching fills what is left, including the share of skipped marks.
    if (dot->getOpacity() == 255) {
        sewing->progressTo(stitch_progress);
        stitch_progress += 1.2f;
    }
    // The anchor is the pivot of the layer's turn, so lowering it makes steer tilt the cloth about
    // a point further down the seam.
    layer_anchor_y -= 0.004f;
    sewing->layer_machine->setAnchorPoint({0.5f, layer_anchor_y});
    dot->setVisible(true);
    dot->setOpacity(254);
    sewing->layer_machine->stopAllActions();
    // The seam runs from top to bottom, so the cloth is fed upwards. The step grows by 0.1 with
    // each hit, and its 0.2 s equals the timer's interval, so one move ends as the next begins.
    // The previous move is stopped first so that two targets never compete.
    sewing->layer_machine->runAction(MoveTo::create(0.2f, sewing->layer_machine->getPosition() + Vec2(0.f, cloth_advance)));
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
    // The feeding timer goes first, since another tick would move the cloth and start the sound
    // again after the seam is closed.
    unschedule(schedule_selector(phase_1_paint_making::continue_move_layer));
    sewing->fillProgress();
    sewing->machine_part2->stopAllActions();
    sewing->machine_frame->stopAllActions();
    sewing->machine_part3->stopAllActions();
    sewing->machine_frame->runAction(RepeatForever::create(Animate::create(sewing->animation(0.2f))));
    sewing->machine_frame->runAction(Sequence::create(
        FadeOut::create(0.2f),
        EaseBackInOut::create(MoveTo::create(1.0f, sewing->machine_part3->getPosition() + Vec2(0.f, 300.f))), nullptr));
    // The layer is a clear colour layer: its fade runs from its own opacity (a fade-out from full
    // would flash its black over the table), then it folds away.
    sewing->layer_machine->runAction(Sequence::create(FadeTo::create(0.2f, 0), ScaleTo::create(0.f, 0.f), nullptr));
    machine_running = 0;
    next_button->setVisible(true);
    // This value is the sign the touch table waits for; at any other opacity the button would be
    // visible but dead.
    next_button->setOpacity(254);
    if (setting_pant_make) setting_pant_make->viewPannel();
    // machine_ready stays 1, so touches still lead to grabCloth, which stops the layer's actions.
    // The pause covers the layer's 0.2 s fade and fold, which an early touch would otherwise break
    // off.
    touchOffFor(1.0f);
    AudioEngine::getInstance()->stopEffect(machine_sound_id);
    hand_hint->setVisible(false);
    hand_hint->stopAllActions();
    // The search that led here has passed earlier marks and so set the hint timer again through
    // stopMachine; without this the hand would come back over the finished bottoms.
    unschedule(schedule_selector(phase_1_paint_making::indication_pos));
    cloth->setVisible(true);
    reorderChild(cloth, 20);
    cloth->setPosition(design(kClothPlace));
    runAction(SceneKit::delayed(1.0f, SoundAction::create("WOW THE BOTTOMS ARE READY .mp3", 2.8f)));
    sewing->progress_frame->setVisible(false);
    sewing->progress_bar->setVisible(false);
}

void phase_1_paint_making::indication_pos(float) {
    hand_hint->setVisible(true);
    hand_hint->stopAllActions();
    // The swing is made of relative moves, so the hand is put back first; restarting from wherever
    // the last swing was stopped would let it drift.
    hand_hint->setPosition(design(kHandPlace));
    hand_hint->runAction(RepeatForever::create(Sequence::create(
        MoveBy::create(0.5f, {-50.f, 0.f}), MoveBy::create(0.5f, {50.f, 0.f}), nullptr)));
}

void phase_1_paint_making::releaseMachine() {
    if (setting_pant_make) setting_pant_make->viewPannel();
    sewing->machine_part2->stopAllActions();
    machine_running = 0;
    unschedule(schedule_selector(phase_1_paint_making::indication_pos));
    scheduleOnce(schedule_selector(phase_1_paint_making::indication_pos), 2.0f);
}

// The target scene is a function pointer that starts as null and has to be set from outside. While
// it is null, the call logs a line and stays in this scene.
void phase_1_paint_making::redirect_main() {
    if (!jacketFinishingScene) {
        log("phase_1_paint_making: no jacket finishing scene to go to");
        return;
    }
    SceneSwitch::replaceScene(TransitionRoundFade::create(3.0f, jacketFinishingScene(), {100, 100, 100}));
}

// --- the photo finale --------------------------------------------------------------------

void phase_1_paint_making::pressNext() {
    if (finale()) finale()->prepare();   // the photo's pictures, now that the steps are done
    // Touch stays off for the 2.0 s until capture switches it on again, so the button cannot
    // schedule a second photo. Opacity 0 also closes the button's entry in the touch table for
    // good.
    setTouchEnabled(false);
    AudioEngine::getInstance()->playEffect(kTap);
    next_button->setPosition(kParked);
    next_button->setOpacity(0);
    next_button->setScale(0.f);
    next_button->setVisible(false);
    if (particles()) particles()->ResetParticle(true, {512.f, 384.f}, 0.f);
    scheduleOnce(schedule_selector(phase_1_paint_making::capture), 2.0f);
    hand_hint->setVisible(false);
    sewing->progress_bar->setVisible(false);
    sewing->progress_frame->setVisible(false);
}

void phase_1_paint_making::capture(float) {
    next_button->setScale(0.f);
    // Touch is given back before the finale takes over, as pressNext had switched it off and
    // nothing else here restores it.
    setTouchEnabled(true);
    if (finale()) finale()->capture();
}
