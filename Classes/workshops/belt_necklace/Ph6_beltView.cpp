/*
 * Plays the belt workshop as one scene: init builds the sprites of all its panels up front, many
 * at scale 0 or opacity 0, and the panels then show and remove them in turn. bltvalue and
 * buklvalue carry the progress: the index picked, then kPanelDone once that panel is over. Touches
 * go to the drag table first and then to the tap table, whose conditions read those values. The
 * path runs through dropMaterial, startPunching, pressSwitch until endPunching, buklselection,
 * dropBuckle, finishBuckles, kichainselect, takePhoto and capture. Timers make many of the
 * hand-overs, and touch is switched off while they are pending.
 */
#include "workshops/belt_necklace/Ph6_beltView.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/SettingPannel.h"

using namespace engine;
using SceneKit::SpriteRow;

namespace {

constexpr const char* kRefusals[] = {"NO.mp3", "NOT THAT 1.mp3", "THAT'S WRONG .mp3", "TRY AGAIN .mp3"};

// --- the machine panel

constexpr SpriteRow kBackground{"belt_iped_bg.png", {512, 384}, 0};
constexpr SpriteRow kStripFront{"pnl1_iped_2.png", {127, 338}, 1, {1, 1}, 255, {0.1f, 0.5f}};
constexpr SpriteRow kRoll{"pnl1_iped_roll1.png", {512, 240}, 1};
// Rows with scale {0, 0} are built hidden and shown later by a scale action or setScale; the
// keychain panel's scenery uses opacity 0 to the same end.
constexpr SpriteRow kGreatSign{"pnl1_great.png", {500, 588}, 1, {0, 0}};
constexpr SpriteRow kDisplayBoard{"pnl1_light.png", {500, 588}, 1};
constexpr SpriteRow kMaterialPanel{"pnl1_belt_btn_panel.png", {512, 1000}, 1};
constexpr Vec2 kMaterialPanelPlace{512, 667};
constexpr SpriteRow kBeltStrip{"pnl1_belt_long_1.png", {1024, 338}, 1, {1, 1}, 255, {0.f, 0.5f}};
constexpr SpriteRow kShade{"black.png", {512, 384}, 1};
constexpr SpriteRow kCountdown{"pnl_screen_3.png", {512, 384}, 1, {0, 0}};
constexpr SpriteRow kSwitchStand{"pnl_switch_stand.png", {849, 151}, 1};
constexpr SpriteRow kSwitch{"pnl_switch_red.png", {850, 150}, 1};
constexpr SpriteRow kNextButton{"setting_next.png", {962, 714}, 10, {0, 0}};
constexpr Vec2 kNextPlace{962, 714};
constexpr const char* kLightOff = "pnl1_lightBottom_red.png";
constexpr const char* kLightOn = "pnl1_lightBottom_green.png";
constexpr const char* kSwitchUp = "pnl_switch_red.png";
constexpr const char* kSwitchDown = "pnl_switch_green.png";
constexpr const char* kGreat = "pnl1_great.png";
constexpr const char* kMiss = "pnl1_misss.png";
constexpr const char* kRollFrames[] = {"pnl1_iped_roll1.png", "pnl1_iped_roll2.png"};
constexpr const char* kCountdownFrames[] = {"pnl_screen_3.png", "pnl_screen_2.png", "pnl_screen_1.png",
                                            "countToStart0.png"};

// The six materials on the shelf: they wait at y 800 and fall to y 664 on a bounce.
constexpr float kMaterialScale = 0.8f;
constexpr float kMaterialShelfY = 664.f;
// The falls get shorter from left to right, so after the shared 1.5 s wait the last material is
// down at 1.6 s and the first at 2.1 s.
constexpr float kMaterialFall[Ph6_beltView::kMaterials] = {0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
// Gives x 208, 328, 448, 568, 688 and 808 for the indices 0 to 5.
constexpr float kMaterialX(int i) { return 208.f + 120.f * float(i); }

// The strap and its marks: marks 145 apart from x 191 (x 46 when laid again), y 344.
constexpr float kBeltY = 338.f;
constexpr Vec2 kStripEntry{1224, 338}, kStripRest{-230, 338};
constexpr Vec2 kStripAtPress{-205, 338}, kFrontAtPress{-73, 338};
constexpr Vec2 kStripLaid{-10, 338}, kFrontLaid{127, 338};
// Laid again, mark 1 stands exactly at the punch point, as 46 + 145 = 191.
constexpr float kMarkStartX = 191.f, kMarkLaidX = 46.f, kMarkGap = 145.f, kMarkY = 344.f;
constexpr Vec2 kPunchPoint{191, 344};
// At this speed the gap of 145 brings the next mark to the punch every 1.45 s, which sets how
// often the player gets a chance to hit.
constexpr float kRunStep = 10.f, kRunStepSeconds = 0.1f;  // 100 units a second to the left
// In 8 s the belt travels 800 units to the left; bltMoveFirst then lays it back, so the endless
// run does not carry strap and marks away for good.
constexpr float kRelaySeconds = 8.0f;

// The press: parts 0 to 3 come down 1000 units; a stroke lowers each by its own depth.
constexpr SpriteRow kPressParts[Ph6_beltView::kMachineParts] = {
    {"pnl1_machine_1.png", {190, 1691}, 5, {1.f, 1.2f}},
    {"pnl1_machine_2.png", {190, 1456}, 4},
    {"pnl1_machine_3.png", {192, 1432}, 3},
    {"pnl1_machine_4.png", {193, 1394}, 2},
};
// Part 3 is the one redHintTouch tests against the marks. It rests at y 1394 - 1000 = 394 and its
// stroke of 40 takes it to 354, close over the marks at 344, so a change to the drop, the depth or
// the mark height can stop hits from registering.
constexpr float kMachineDrop = 1000.f;
constexpr float kStrokeDepth[Ph6_beltView::kMachineParts] = {100.f, 80.f, 60.f, 40.f};

constexpr SpriteRow kDropHint{"hint-indication.png", {526, 340}, 100};
constexpr Vec2 kDropHintOnBuckles{512, 320};
constexpr SpriteRow kHandHint{"Indication_Hand.png", {702, 159}, 1, {0, 0}, 255, {0.5f, 0.5f}, 150.f};

// --- the buckle panel

constexpr Vec2 kBoxes[Ph6_beltView::kBuckles] = {{339, 281}, {232, 463}, {403, 609}, {650, 609}, {814, 463}, {705, 281}};
constexpr float kBuckleAboveBox = 40.f;
constexpr float kBuckleScale = 0.65f;
constexpr SpriteRow kBuckleBelt{"pnl2_belt_1.png", {525, -50}, 1, {0, 0}, 255, {0.5f, 0.65f}};
constexpr Vec2 kBuckleOnBelt{523, 337};
constexpr SpriteRow kPanelCut{"pnl2_cut.png", {94, 621}, 1, {0, 0}};
constexpr SpriteRow kPanelRoll{"pnl2_roll.png", {51, 143}, 1, {0, 0}};
constexpr SpriteRow kPanelBolt{"pnl2_bolt.png", {992, 640}, 1, {0, 0}};
constexpr Vec2 kPanelButtons[2] = {{914, 613}, {939, 171}};
constexpr Vec2 kPanelScrews[3] = {{918, 696}, {942, 660}, {919, 607}};

// --- the keychain panel

constexpr SpriteRow kScenery[6] = {
    {"p4_photo_bg1_2.png", {214, 645}, 0, {1, 1}, 0, {0.5f, 1.f}}, {"p4_photo_bg1_1.png", {536, 728}, 0, {1, 1}, 0, {0.5f, 1.f}},
    {"p4_photo_bg1_3.png", {800, 662}, 0, {1, 1}, 0, {0.5f, 1.f}}, {"p4_photo_bg1_4.png", {47, 775}, 0, {1, 1}, 0, {0.5f, 1.f}},
    {"p4_photo_bg1_4.png", {976, 775}, 0, {1, 1}, 0, {0.5f, 1.f}}, {"p4_photo_bg1_5.png", {121, 410}, 0, {1, 1}, 0, {0.5f, 0.9f}},
};
constexpr SpriteRow kFinalTable{"pnl3_wood.png", {540, 274}, 1, {0, 0}};
constexpr SpriteRow kFinalBelt{"pnl3_belt_1.png", {528, 365}, 1, {0, 0}};
constexpr SpriteRow kFinalBuckle{"pnl2_belt_large_lock2.png", {530, 335}, 1, {0, 0}, 255, {0.5f, 0.5f}, 90.f};
constexpr float kFinalBuckleScale = 0.7f;
constexpr SpriteRow kKeychain{"pnl3_kichan_move1.png", {668, 405}, 10, {1, 1}, 0, {0.5f, 0.95f}};
// Far outside the design area of 1024 by 768, so no tap can reach a node put here.
constexpr Vec2 kParked{100000, 100000};

// --- voices and effects

constexpr const char* kReminder = "SELECT YOUR FAVORITE MATIRIAL .mp3";
constexpr const char* kPunchVoice = "TIME TO MAKE WHOLE IN THE BELT .mp3";
constexpr const char* kCountdownVoice = "321 go.mp3";
constexpr const char* kBuckleVoice = "SELECT YOUR FAVORITE BUCKLE .mp3";
constexpr const char* kKeychainVoice = "LET'S DECORATE THE BELT.mp3";
constexpr const char* kReadyVoice = "HEHE THE BELT IS READY .mp3";
constexpr const char* kTapSound = "tap button.mp3";
constexpr const char* kPutSound = "belt buckle put.mp3";
constexpr const char* kSwitchOn = "switch on.mp3";
constexpr const char* kSwitchOff = "switch off.mp3";
constexpr const char* kStrokeSound = "belt machine make a hole.mp3";
constexpr const char* kMachineSound = "belt machine.mp3";

constexpr float kVoiceGate = 3.0f;
constexpr int kNextPulseTag = 0xb617;

unsigned playEffect(const char* file, bool loop = false) { return AudioEngine::getInstance()->playEffect(file, loop); }

// The constants above are design points. placeSprite is given them as they are, while absolute
// places set or moved to later go through this conversion.
Vec2 at(Vec2 design) { return SceneKit::design(design); }

/// Shows the sprite at scale 1 at once, for a second, then hides it by scale 0 again.
FiniteTimeAction* flashFor(float seconds) {
    return Sequence::create(ScaleTo::create(0.f, 1.f), DelayTime::create(seconds), ScaleTo::create(0.f, 0.f), nullptr);
}

// Makes a new action at each call, because a running action keeps the state of its one node and
// cannot be shared between the strap, the marks and the holes.
ActionInterval* endlessRun() { return RepeatForever::create(MoveBy::create(kRunStepSeconds, Vec2(-kRunStep, 0.f))); }

FiniteTimeAction* fadeOutAfter(float delay) {
    return SceneKit::delayed(delay, FadeTo::create(0.1f, 0));
}

// Bounding boxes are in the parent's coordinates, so the test is meaningful for nodes with the
// same parent, as the pieces here have. A null node meets nothing, which matters once a panel's
// sprites have been removed and their members cleared.
bool boxesMeet(const Node* a, const Node* b) {
    return a && b && a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

/// Removes the node from the scene and forgets it.
template <class N>
void removeNode(N*& node) {
    // The member is passed by reference and set to null, since the node may be destroyed when its
    // parent lets it go. A second call on the same member then does nothing.
    if (!node) return;
    node->removeFromParent();
    node = nullptr;
}

}  // namespace

const PhotoFinaleConfig Ph6_beltView::kFinale{.bookGlobal = &book6, .bookZ = 250, .copyPattern = "Photo_click6_%d.png",
                                              .overlayParkY = 10000.f, .particleDelay = 0.5f,
                                              .particlePoint = {512.f, 384.f}, .flashScale = 2.3f};

// The praise and refusal lists play ungated through the kit: the scene keeps its own gate, which
// its voiceCut (the reminder's timer) opens again.
const SceneKit::StartConfig Ph6_beltView::kStart{
    .className = "Ph6_beltView", .sceneCode = 6, .settingsGlobal = &setting_belt, .settingsZ = 100000,
    .particleLayer = true, .particleGlobal = &particle6, .particleZ = 500,
    .intro = {"TIME TO MAKE A BELT.mp3", 2.0f, 1.69f}, .squeezePoll = true, .backKeyDelay = SceneKit::kBackKeyDelay,
    .touchDelay = SceneKit::kNever, .finale = &Ph6_beltView::kFinale,
    .praise = {SceneKit::kShortPraise, 5, 0.f}, .refusal = {kRefusals, 4, 0.f}};

// --- the scene start -------------------------------------------------------------------------

bool Ph6_beltView::init() {
    if (!beginScene(kStart)) return false;
    // Sprites of equal z are drawn in the order they were added, so the order of these builders
    // and of the lines inside them decides what covers what.
    buildMachinePanel();
    buildBucklePanel();
    buildKeychainPanel();
    dropHint = SceneKit::placeSprite(this, kDropHint);
    dropHint->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.1f, 0.95f), ScaleTo::create(0.1f, 1.0f), nullptr)));
    dropHint->setVisible(false);
    handHint = SceneKit::placeSprite(this, kHandHint);
    // Each material swells from 0.8 to 0.9 and back in its turn, starting at 3.0, 3.2 and so on up
    // to 4.0 s. The last fall is over at 2.1 s, so the two animations do not overlap.
    for (int i = 0; i < kMaterials; ++i)
        materialButtons[i]->runAction(SceneKit::delayed(
            3.0f + 0.2f * float(i), Sequence::create(ScaleTo::create(0.2f, 0.9f), ScaleTo::create(0.2f, kMaterialScale), nullptr)));
    buildTouchTables();
    finishScene(background);
    // This comes last because a later panel retextures, animates and removes sprites that the
    // builders above must have made.
    startOnPresetPanel();
    return true;
}

void Ph6_beltView::buildMachinePanel() {
    background = SceneKit::placeSprite(this, kBackground);
    stripFront = SceneKit::placeSprite(this, kStripFront);
    roll = SceneKit::placeSprite(this, kRoll);
    greatSign = SceneKit::placeSprite(this, kGreatSign);
    displayBoard = SceneKit::placeSprite(this, kDisplayBoard);
    materialPanel = SceneKit::placeSprite(this, kMaterialPanel);
    materialPanel->runAction(SceneKit::delayed(0.f, MoveTo::create(0.1f, at(kMaterialPanelPlace))));
    beltStrip = SceneKit::placeSprite(this, kBeltStrip);
    SceneKit::placeSprite(this, kShade);
    countdown = SceneKit::placeSprite(this, kCountdown);
    switchStand = SceneKit::placeSprite(this, kSwitchStand);
    switchButton = SceneKit::placeSprite(this, kSwitch);
    nextButton = SceneKit::placeSprite(this, kNextButton);
    for (int i = 0; i < kLights; ++i) lights[i] = SceneKit::placeSprite(this, {kLightOff, {55.f + 50.f * float(i), 147.f}, 1});
    for (int i = 0; i < kMaterials; ++i) {
        // Picture files count from 1 while the material and buckle indices count from 0, hence the
        // + 1 here and wherever such a choice becomes a file name.
        const std::string file = SceneKit::numbered("pnl1_belt_btn_move%d.png", i + 1);
        materialButtons[i] =
            SceneKit::placeSprite(this, file, {kMaterialX(i), 800.f}, 1, {kMaterialScale, kMaterialScale});
    }
    // The bounce eases the whole fall, its wait included.
    for (int i = 0; i < kMaterials; ++i)
        materialButtons[i]->runAction(
            EaseBounceOut::create(SceneKit::delayed(1.5f, MoveTo::create(kMaterialFall[i], at({kMaterialX(i), kMaterialShelfY})))));
    // The marks stay at scale 0 until a press of the switch shows them.
    for (int i = 0; i < kMarks; ++i)
        redMarks[i] = SceneKit::placeSprite(this, {"pnl1_red_hint.png", {kMarkStartX + kMarkGap * float(i), kMarkY}, 1, {0, 0}});
    for (int i = 0; i < kHoles; ++i) holes[i] = SceneKit::placeSprite(this, {"pnl1_hole.png", kPunchPoint, 1, {0, 0}});
    // This extra hole lies behind the background, at z -1 against 0, and is not moved. Its
    // position tells pressSwitch where to put a new hole and the particles.
    punchRef = SceneKit::placeSprite(this, {"pnl1_hole.png", kPunchPoint, -1});
    for (int k = 0; k < kMachineParts; ++k) machineParts[k] = SceneKit::placeSprite(this, kPressParts[k]);
}

void Ph6_beltView::buildBucklePanel() {
    for (int i = 0; i < kBuckles; ++i) buckleBoxes[i] = SceneKit::placeSprite(this, {"pnl2_box.png", kBoxes[i], 1, {0, 0}});
    buckleBelt = SceneKit::placeSprite(this, kBuckleBelt);
    for (int i = 0; i < kBuckles; ++i) {
        const std::string file = SceneKit::numbered("pnl2_belt_large_lock%d.png", i + 1);
        // A buckle stands 40 units above the centre of its box: the first, over the box at (339,
        // 281), is at (339, 321).
        buckles[i] = SceneKit::placeSprite(this, file, kBoxes[i] + Vec2(0.f, kBuckleAboveBox), 2, {0, 0});
    }
    panelCut = SceneKit::placeSprite(this, kPanelCut);
    panelRoll = SceneKit::placeSprite(this, kPanelRoll);
    panelBolt = SceneKit::placeSprite(this, kPanelBolt);
    for (int i = 0; i < 2; ++i) {
        const std::string file = SceneKit::numbered("pnl2_button%d.png", i + 1);
        panelButtons[i] = SceneKit::placeSprite(this, file, kPanelButtons[i], 1, {0, 0});
    }
    for (int i = 0; i < 3; ++i) panelScrews[i] = SceneKit::placeSprite(this, {"pnl2_skrew.png", kPanelScrews[i], 1, {0, 0}});
}

void Ph6_beltView::buildKeychainPanel() {
    for (int i = 0; i < 6; ++i) scenery[i] = SceneKit::placeSprite(this, kScenery[i]);
    finalTable = SceneKit::placeSprite(this, kFinalTable);
    finalBelt = SceneKit::placeSprite(this, kFinalBelt);
    finalBuckle = SceneKit::placeSprite(this, kFinalBuckle);
    keychain = SceneKit::placeSprite(this, kKeychain);
    // The swing starts now and runs unseen at opacity 0, so the first pick has only to raise the
    // opacity. The anchor near the top edge makes the picture swing as if hung there.
    keychain->runAction(RepeatForever::create(Sequence::create(RotateTo::create(0.5f, -7.f), RotateTo::create(0.5f, 0.f),
                                                               RotateTo::create(0.5f, 7.f), RotateTo::create(0.5f, 0.f),
                                                               nullptr)));
    // The list waits 1000 units to the right of its place, beyond the edge of the design area,
    // until kichainselect slides it in. A tap on an icon comes back through Scroll_Right_Mth.
    keychainList.build(this, {.iconPattern = "pnl3_kichan%d.png",
                              .panelStart = at({1930, 365}), .panelPlace = at({930, 365}),
                              .barStart = at({1861, 145}), .barPlace = at({861, 145}),
                              .pressed = [this](Ref* item) { Scroll_Right_Mth(item); }});
}

// Fills both tables once. The lambdas read the state at the time of the touch, so changing panels
// needs no rebuild; a new panel state does need the conditions here checked against it.
void Ph6_beltView::buildTouchTables() {
    // Touch-down after the save-design watch and the picks: the switch, then the next button,
    // whose three meanings exclude each other.
    beganTable_ = SceneKit::HitTable::everyThatHolds({
        {"switch", [this](const Vec2& p) { return flgpunchdone == 0 && bltvalue == kPanelDone && SceneKit::inBox(switchButton, p); },
         [this] { pressSwitch(); }},
        {"material next",
         [this](const Vec2& p) { return bltvalue != kPanelDone && buklvalue == -1 && SceneKit::inBox(nextButton, p); },
         [this] { startPunching(); }, false, true},
        {"buckle next",
         [this](const Vec2& p) {
             // buklvalue is neither -1 nor kPanelDone only between the first pick of a buckle and
             // the end of the buckle panel.
             return bltvalue == kPanelDone && buklvalue != -1 && buklvalue != kPanelDone && SceneKit::inBox(nextButton, p);
         },
         [this] { finishBuckles(); }, false, true},
        {"final next",
         [this](const Vec2& p) { return bltvalue == kPanelDone && buklvalue == kPanelDone && SceneKit::inBox(nextButton, p); },
         [this] { takePhoto(); }, false, true},
    });
    // The pieces ride 100 units above the finger; a material drops on the roll, a buckle on the
    // strap's end, on the first move that meets it; let go elsewhere they are back at once.
    drags_ = SceneKit::DragTable(this, {
        {.name = "material",
         .pick = [this](const Vec2& p) { return materialAt(p); },
         .offset = {0.f, 100.f},
         .targets = {{"roll", [this](Node* piece, const Vec2&) { return boxesMeet(piece, roll); },
                      [this](Node* piece) { dropMaterial(piece); }}},
         .dropOnMove = true,
         .home = {.how = SceneKit::HomeRule::How::Instant, .scale = kMaterialScale, .z = 1},
         .onMiss = [this](Node*) { bltbtnmove = 0; },
         .onCarry = [this](Node* piece) { carry(piece); },
         .hideOverlay = false},
        {.name = "buckle",
         .pick = [this](const Vec2& p) { return buckleAt(p); },
         .offset = {0.f, 100.f},
         .targets = {{"strap", [this](Node* piece, const Vec2&) { return boxesMeet(piece, buckleBelt); },
                      [this](Node* piece) { dropBuckle(piece); }}},
         .dropOnMove = true,
         .home = {.how = SceneKit::HomeRule::How::Instant, .scale = kBuckleScale, .z = 1},
         .onMiss = [this](Node*) { bltbtnmove = 0; },
         .onCarry = [this](Node* piece) { carry(piece); },
         .hideOverlay = false},
    });
}

// Starts the scene on the panel the globals ask for. The values are clamped, so a number out of
// range gives the nearest valid choice instead of a missing picture: a material of 9 becomes 5.
void Ph6_beltView::startOnPresetPanel() {
    const int asked = std::clamp(belt_start_panel, int(Panel::Machine), int(Panel::Keychain));
    const int material = std::clamp(belt_start_material, 0, kMaterials - 1);
    const int buckle = std::clamp(belt_start_buckle, 0, kBuckles - 1);
    // Taken back at once, so the next visit starts at the machine. The material and buckle may
    // keep their values, since they are used only together with a later panel.
    belt_start_panel = int(Panel::Machine);
    const Panel panel = Panel(asked);
    if (panel == Panel::Machine) {
        // If no material has been picked after 3.5 s, this plays the reminder; otherwise it opens
        // the voice gate.
        scheduleOnce(schedule_selector(Ph6_beltView::voiceCut), 3.5f);
        scheduleOnce(schedule_selector(GameScreen::starttouch), 3.0f);
        return;
    }
    // The panels before it are over: what they chose is on the strap.
    stopIntroVoice();
    showMaterial(material);
    if (panel == Panel::Punching) {
        // No touch timer is needed on this branch: startPunching closes the material step and
        // gives touch back itself after the countdown.
        startPunching();
        return;
    }
    // These lines leave the state that startPunching and endPunching would have left, without
    // their voices and animations. With flgpunchdone at 1 the switch no longer answers.
    bltvalue = kPanelDone;
    bltvalue1 = 0;
    flgpunchdone = 1;
    clearMaterials();
    if (panel == Panel::Buckle) {
        buklselection(0.f);
        scheduleOnce(schedule_selector(GameScreen::starttouch), 1.0f);
        return;
    }
    // On the buckle branch buklselection clears the machine. This branch skips that step and has
    // to do it here; the buckles are cleared inside kichainselect, which also turns touch on.
    clearMachine();
    flgfinbukl = buckle;
    buklvalue = kPanelDone;
    kichainselect(0.f);
}

// Sets both material values: bltvalue is the current pick and is soon overwritten with kPanelDone,
// while flgfinlblt keeps the choice for the pictures of the later panels.
void Ph6_beltView::showMaterial(int material) {
    bltvalue = material;
    flgfinlblt = material;
    SceneKit::retexture(beltStrip, SceneKit::numbered("pnl1_belt_long_%d.png", material + 1));
    beltStrip->setPosition(at(kStripRest));
}

// --- touches ---------------------------------------------------------------------------------

void Ph6_beltView::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    if (watchSaveDesign()) return;
    // A pick starts a drag; while one runs another finger picks, presses and taps nothing, so the
    // next button never ends a panel under a held piece.
    if (drags_.began(touches.front(), touchPoint)) return;
    beganTable_.dispatch(touchPoint);
}

void Ph6_beltView::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    // Since both drags drop on a move, dropMaterial or dropBuckle can run inside this call, with
    // the finger still down.
    drags_.moved(touches.front(), touchPoint);
}

void Ph6_beltView::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    // Another finger let go while a piece is held: the held piece is that finger's business.
    if (drags_.dragging() && !drags_.isDragging(touches.front())) return;
    engine::log("pt(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
    engine::log("bltvalue : %d ", bltvalue);
    engine::log("bltbtnmove : %d ", bltbtnmove);
    engine::log("flgfinlblt : %d ", flgfinlblt);
    dropHint->setVisible(false);
    if (finale()->captureState() <= 0) overlay()->viewPannel();
    drags_.ended(touches.front(), touchPoint);  // a held piece let go off its target goes home
    // bltbtnmove is 0 when a pick is allowed, 1 while a piece is held and 2 after a drop. Both
    // pickers refuse a value other than 0, so after a drop nothing can be picked until a finger is
    // lifted and this block runs. It has to follow drags_.ended, whose miss handler sets 0 for a
    // piece let go elsewhere. After a buckle bltvalue is kPanelDone, so there is no pause.
    if (bltbtnmove == 2) {
        // Just dropped: the machine takes a breath before the next pick.
        if (bltvalue != kPanelDone) touchOffFor(1.0f);
        bltbtnmove = 0;
    }
}

Node* Ph6_beltView::materialAt(const Vec2& point) {
    // Besides finding the piece under the finger, this picker changes state: it records the pick
    // and marks a piece as held. The first button whose box holds the point wins. Once the panel
    // is over, or while a piece is held, it answers null before touching anything.
    if (bltvalue == kPanelDone || buklvalue == kPanelDone || bltbtnmove != 0) return nullptr;
    // The piece dropped last cannot be picked again, so it never replaces itself in dropMaterial.
    if (SceneKit::inBox(placedPiece, point)) return nullptr;
    for (int i = 0; i < kMaterials; ++i) {
        if (!SceneKit::inBox(materialButtons[i], point)) continue;
        playEffect(kTapSound);
        bltvalue = i;
        bltbtnmove = 1;
        // The place has to be noted before the drag moves the piece; dropMaterial keeps it as
        // placedHome, to send the piece back when another one replaces it.
        dragStart = materialButtons[i]->getPosition();
        return materialButtons[i];
    }
    return nullptr;
}

Node* Ph6_beltView::buckleAt(const Vec2& point) {
    // The two pickers exclude each other: this one needs bltvalue at kPanelDone, which materialAt
    // refuses. Both can therefore stay in the drag table through the whole scene.
    if (bltvalue != kPanelDone || buklvalue == kPanelDone || bltbtnmove != 0) return nullptr;
    if (SceneKit::inBox(placedPiece, point)) return nullptr;
    for (int i = 0; i < kBuckles; ++i) {
        if (!SceneKit::inBox(buckles[i], point)) continue;
        playEffect(kTapSound);
        buklvalue = i;
        bltbtnmove = 1;
        dragStart = buckles[i]->getPosition();
        engine::log("helo");
        return buckles[i];
    }
    return nullptr;
}

void Ph6_beltView::carry(Node* piece) {
    // Shows the held piece at full size and raises it to z 100, over the panel's sprites. If it is
    // let go off its target, the drag's home rule gives back the small scale and z 1.
    dropHint->setVisible(true);
    overlay()->tabtool();
    piece->setScale(1.0f);
    reorderChild(piece, 100);
}

void Ph6_beltView::pulseNext() {
    // Calling this again while the button pulses must not stack a second endless pulse on the same
    // scale, so the old one is stopped by its tag first. Setting the scale also brings the button
    // back from scale 0, where the end of the previous panel left it.
    nextButton->stopActionByTag(kNextPulseTag);
    nextButton->setScaleX(0.8f);
    nextButton->setScaleY(1.0f);
    nextButton->setPosition(at(kNextPlace));
    Action* pulse = RepeatForever::create(
        Sequence::create(ScaleTo::create(0.1f, 0.75f, 0.95f), ScaleTo::create(0.1f, 0.8f, 1.0f), nullptr));
    pulse->setTag(kNextPulseTag);
    nextButton->runAction(pulse);
}

// --- the material step -------------------------------------------------------------------------

void Ph6_beltView::dropMaterial(Node* button) {
    // Runs when a held material first meets the roll. It can run several times before the player
    // goes on, and each time the new piece takes the place of the previous one.
    particles()->ResetParticle(false, dropHint->getPosition(), 0.f);
    dropHint->setVisible(false);
    playEffect(kPutSound);
    correctAppreciationVocal();
    // Only a drop updates flgfinlblt. bltvalue already changes on a pick, so after a material is
    // picked and let go elsewhere it names a piece that is not on the strap.
    flgfinlblt = bltvalue;
    pulseNext();
    if (placedPiece) {
        // The material dropped before goes back to its place on the shelf (its trip through the
        // machine ends there, should it still be under way).
        placedPiece->stopAllActions();
        placedPiece->setPosition(placedHome);
        placedPiece->setScale(kMaterialScale);
    }
    // The replaced piece must be sent home before this line, because placedHome still held its
    // place until now.
    placedHome = dragStart;
    placedPiece = static_cast<Sprite*>(button);
    // The swatch passes through the machine and out to the left.
    button->setPosition(at({512, 350}));
    // The swatch rests 0.3 s on the roll, jumps beyond the right edge, waits another 0.3 s and
    // crosses to the left until 1.1 s.
    button->runAction(Sequence::create(DelayTime::create(0.3f), Place::create(at({1209, 352})), DelayTime::create(0.3f),
                                       MoveTo::create(0.5f, at({-235, 352})), nullptr));
    // The strap in that material comes in from the right.
    beltStrip->stopAllActions();
    // An earlier strap may still be on its way in, so its move is stopped before the strap is put
    // back at the entry.
    beltStrip->setPosition(at(kStripEntry));
    SceneKit::retexture(beltStrip, SceneKit::numbered("pnl1_belt_long_%d.png", bltvalue + 1));
    // The 0.6 s match the swatch's two waits, so both cross in the same half second. The strap's
    // left end starts at x 1224, 15 units behind the swatch at 1209.
    beltStrip->runAction(SceneKit::delayed(0.6f, MoveTo::create(0.5f, at(kStripRest))));
    bltbtnmove = 2;
}

void Ph6_beltView::startPunching() {
    playEffect(kTapSound);
    playEffect(kPunchVoice);
    // Touch returns after 5.5 s, while the press is still coming down until 6.0 s; pressSwitch
    // allows for a press in that half second.
    touchOffFor(5.5f);
    nextButton->stopAllActions();
    nextButton->setScale(0.f);
    bltvalue1 = 0;
    bltvalue = kPanelDone;
    // placedPiece points to one of the buttons clearMaterials is about to remove, and the drag
    // table may hold one too. Both have to let go first; buckleAt also reads placedPiece later and
    // must not find an old material there.
    placedPiece = nullptr;
    bltbtnmove = 0;
    drags_.cancel();
    clearMaterials();
    scheduleOnce(schedule_selector(Ph6_beltView::snd321), 1.5f);
    // 3, 2, 1 and the start picture at 1.5, 2.5, 3.5 and 4.5 s; gone at 5.5 s.
    countdown->runAction(SceneKit::delayed(1.5f, ScaleTo::create(0.f, 1.0f)));
    Animation* frames = Animation::create();
    for (const char* file : kCountdownFrames) frames->addSpriteFrameWithFileName(file);
    frames->setDelayPerUnit(1.0f);
    countdown->runAction(SceneKit::delayed(1.5f, Animate::create(frames)));
    countdown->runAction(SceneKit::delayed(5.5f, ScaleTo::create(0.f, 0.f)));
    // Part 0, for example, comes from y 1691 down to 691. All parts drop by the same amount, so
    // the press keeps its shape.
    for (int k = 0; k < kMachineParts; ++k)
        machineParts[k]->runAction(
            SceneKit::delayed(5.5f, MoveTo::create(0.5f, at(kPressParts[k].position - Vec2(0.f, kMachineDrop)))));
    handHint->runAction(SceneKit::delayed(
        5.5f, RepeatForever::create(Sequence::create(ScaleTo::create(0.1f, 0.95f), ScaleTo::create(0.1f, 1.0f), nullptr))));
    scheduleOnce(schedule_selector(Ph6_beltView::view_setting_panel), 6.0f);
}

void Ph6_beltView::snd321(float) {
    overlay()->tabtool();
    playEffect(kCountdownVoice);
}

void Ph6_beltView::view_setting_panel(float) { overlay()->viewPannel(); }

// --- the punching ----------------------------------------------------------------------------

void Ph6_beltView::pressSwitch() {
    // One press runs on a fixed schedule: the tip is down at 0.3 s, redHintTouch judges at 0.5 s,
    // the tip starts up at 1.3 s, funonoff restarts the belt at 1.5 s and touch returns at 2.5 s.
    // The judging has to fall between 0.3 and 1.3 s, while the tip is down and the marks stand
    // still.
    particles()->ResetParticle(false, punchRef->getPosition(), 0.3f);
    handHint->setVisible(false);
    playEffect(kSwitchOn);
    // The belt stops, its pictures set back; the marks show where they stopped.
    beltStrip->stopAllActions();
    beltStrip->setPosition(at(kStripAtPress));
    stripFront->stopAllActions();
    stripFront->setPosition(at(kFrontAtPress));
    // Scale 1 makes the marks visible and also gives them their full boxes, which redHintTouch
    // needs for its test half a second later.
    for (Sprite* mark : redMarks) {
        mark->setScale(1.0f);
        mark->stopAllActions();
    }
    for (Sprite* hole : holes) hole->stopAllActions();
    setTouchEnabled(false);
    AudioEngine::getInstance()->stopEffect(machineSoundId);
    scheduleOnce(schedule_selector(Ph6_beltView::funonoff), 1.5f);
    SceneKit::retexture(switchButton, kSwitchDown);
    playEffect(kStrokeSound);
    for (int k = 0; k < kMachineParts; ++k) {
        // The stroke starts from the press's place over the belt, also when a press comes while
        // the press still comes down (a stroke's moves would otherwise be lost to the descent,
        // leaving the tip too high to meet a mark ever again).
        machineParts[k]->stopAllActions();
        machineParts[k]->setPosition(at(kPressParts[k].position - Vec2(0.f, kMachineDrop)));
        // Each part goes back up by the depth it came down, so it ends where it started.
        machineParts[k]->runAction(Sequence::create(DelayTime::create(0.f), MoveBy::create(0.3f, Vec2(0.f, -kStrokeDepth[k])),
                                                    DelayTime::create(1.0f), MoveBy::create(0.3f, Vec2(0.f, kStrokeDepth[k])),
                                                    nullptr));
    }
    // The pool's holes are used in turn: past the hundredth press the oldest is punched again.
    Sprite* hole = holes[size_t(bltvalue1 % kHoles)];
    hole->setPosition(punchRef->getPosition());
    // A fresh hole stays at scale 0 until the tip has reached the belt at 0.3 s.
    hole->runAction(SceneKit::delayed(0.3f, ScaleTo::create(0.f, 1.0f)));
    if (bltvalue1 == 0) {
        // The first press always counts and is not judged (the sign still shows its first picture).
        greatSign->runAction(flashFor(1.0f));
        // Light 0 belongs to this free press, which does not raise flgcurrect.
        SceneKit::retexture(lights[0], kLightOn);
        redMarks[0]->runAction(SceneKit::delayed(0.3f, ScaleTo::create(0.f, 0.f)));
        flghit = false;
        Animation* turning = Animation::create();
        for (const char* file : kRollFrames) turning->addSpriteFrameWithFileName(file);
        turning->setDelayPerUnit(0.5f);
        // Only the first press starts the roll's endless animation, so the later presses do not
        // pile up copies of it.
        roll->runAction(RepeatForever::create(Animate::create(turning)));
    } else {
        unschedule(schedule_selector(Ph6_beltView::redHintTouch));
        // Later presses are judged by this timer and not at once, since the tip is still up at the
        // moment of the press.
        scheduleOnce(schedule_selector(Ph6_beltView::redHintTouch), 0.5f);
    }
    engine::log("bltvalue1  %d", bltvalue1);
    bltvalue1 += 1;
}

void Ph6_beltView::funonoff(float) {
    // Sets the belt running again 1.5 s after a press. Nothing else starts it, so before the first
    // press the strap stands still and the machine is silent.
    handHint->setVisible(true);
    stripFront->runAction(endlessRun());
    beltStrip->runAction(endlessRun());
    playEffect(kSwitchOff);
    for (int i = 0; i < kMarks; ++i) {
        // The marks travel along unseen at scale 0; the next press shows where they have got to.
        redMarks[i]->setScale(0.f);
        redMarks[i]->runAction(endlessRun());
        holes[i]->runAction(endlessRun());
    }
    scheduleOnce(schedule_selector(GameScreen::starttouch), 1.0f);
    SceneKit::retexture(switchButton, kSwitchUp);
    machineSoundId = playEffect(kMachineSound, true);
    unschedule(schedule_selector(Ph6_beltView::bltMoveFirst));
    // Scheduled afresh at each restart, so the 8 s count from the moment the belt moves again.
    schedule(schedule_selector(Ph6_beltView::bltMoveFirst), kRelaySeconds);
}

void Ph6_beltView::bltMoveFirst(float) {
    // Strap, front piece and marks are laid back in one go; moving one of them alone would shift
    // the marks against the strap they belong to.
    beltStrip->setPosition(at(kStripLaid));
    stripFront->setPosition(at(kFrontLaid));
    for (int i = 0; i < kMarks; ++i) redMarks[i]->setPosition(at({kMarkLaidX + kMarkGap * float(i), kMarkY}));
}

void Ph6_beltView::redHintTouch(float) {
    for (int i = 0; i < kMarks; ++i) {
        // The test on flgcurrect keeps the index of the next light within what the finished count
        // allows, and the break below limits a press to one hit, even when the tip meets two
        // marks.
        if (flgcurrect == kHitsToFinish || !boxesMeet(machineParts[3], redMarks[i])) continue;
        // A counted mark hides but keeps its box: laid under the punch again, it counts again.
        flghit = true;
        redMarks[i]->setVisible(false);
        // The first judged hit finds flgcurrect at 0 and lights lamp 1, the next one lamp 2.
        SceneKit::retexture(lights[flgcurrect + 1], kLightOn);
        flgcurrect += 1;
        engine::log("flgcurrect = %d", flgcurrect);
        break;
    }
    // The sign appears for every judged press, whereas the voice that follows may be held back by
    // the voice gate.
    showVerdict(flghit);
    if (flghit) {
        // Cleared as soon as it has been used, or the next miss would be judged as a hit.
        flghit = false;
        correctAppreciationVocal();
    } else {
        wrongAppreciationVocal();
    }
    if (flgcurrect == kHitsToFinish) endPunching();
}

void Ph6_beltView::showVerdict(bool good) {
    SceneKit::retexture(greatSign, good ? kGreat : kMiss);
    greatSign->runAction(flashFor(1.0f));
}

void Ph6_beltView::endPunching() {
    // Reached from redHintTouch with the last hit needed, half a second into that press. The stage
    // stays up for 2.5 s more, so the stroke and the one-second sign can finish before the fade.
    handHint->stopAllActions();
    handHint->setScale(0.f);
    setTouchEnabled(false);
    bltbtnmove = 0;
    flgpunchdone = 1;
    // The background is the only node in this list that outlives clearMachine; buklselection gives
    // it a new picture and fades it in again.
    for (Node* node : std::initializer_list<Node*>{background, greatSign, switchStand, switchButton, roll, stripFront,
                                                   displayBoard, beltStrip, punchRef})
        node->runAction(fadeOutAfter(2.5f));
    for (Sprite* light : lights) light->runAction(fadeOutAfter(2.5f));
    for (Sprite* part : machineParts) part->runAction(fadeOutAfter(2.5f));
    for (int i = 0; i < kHoles; ++i) {
        holes[i]->stopAllActions();
        // clearMachine does not remove the holes. They stay in the scene through the later panels,
        // so they are scaled to 0 as well as faded.
        holes[i]->runAction(SceneKit::delayed(2.5f, Sequence::create(FadeTo::create(0.1f, 0), ScaleTo::create(0.f, 0.f), nullptr)));
        redMarks[i]->stopAllActions();
        redMarks[i]->runAction(fadeOutAfter(2.5f));
    }
    // The belt the fifth press stopped stays stopped, and the machine stays quiet.
    unschedule(schedule_selector(Ph6_beltView::bltMoveFirst));
    // funonoff is still pending from the press just judged, due about 1 s from now. Left alone it
    // would restart the belt and its sound, and its own timer would turn touch on before the
    // buckle panel is up.
    unschedule(schedule_selector(Ph6_beltView::funonoff));
    unschedule(schedule_selector(Ph6_beltView::redHintTouch));
    scheduleOnce(schedule_selector(Ph6_beltView::buklselection), 2.5f);
    // Touch comes back one second after the buckles have begun to appear.
    scheduleOnce(schedule_selector(GameScreen::starttouch), 3.5f);
}

// --- the buckle panel ------------------------------------------------------------------------

void Ph6_beltView::clearMaterials() {
    // The loops here and in the two methods below take the array entries by reference, so that
    // removeNode clears the entries themselves and not a copy.
    for (Sprite*& button : materialButtons) removeNode(button);
    removeNode(materialPanel);
}

void Ph6_beltView::clearMachine() {
    // Called once the punching is over or skipped. Afterwards these members are null, so code that
    // may still run on a later panel must not use them unchecked.
    removeNode(punchRef);
    removeNode(greatSign);
    removeNode(switchStand);
    removeNode(switchButton);
    removeNode(roll);
    removeNode(stripFront);
    removeNode(displayBoard);
    removeNode(beltStrip);
    for (Sprite*& light : lights) removeNode(light);
    for (Sprite*& part : machineParts) removeNode(part);
    for (Sprite*& mark : redMarks) removeNode(mark);
}

void Ph6_beltView::clearBuckles() {
    for (Sprite*& node : panelButtons) removeNode(node);
    for (Sprite*& node : panelScrews) removeNode(node);
    for (Sprite*& node : buckleBoxes) removeNode(node);
    for (Sprite*& node : buckles) removeNode(node);
    removeNode(buckleBelt);
    removeNode(panelCut);
    removeNode(panelRoll);
    removeNode(panelBolt);
}

void Ph6_beltView::buklselection(float) {
    // Opens the buckle panel, from endPunching's timer or straight from startOnPresetPanel. Its
    // sprites have waited at scale 0 since init and only need to grow.
    playEffect(kBuckleVoice);
    clearMachine();
    // The hint moves from the roll to the strap. dropBuckle also takes its position as the place
    // for the particles.
    dropHint->setPosition(at(kDropHintOnBuckles));
    SceneKit::retexture(background, "pnl2_bg_iped.png");
    // endPunching has faded the background to 0. When the panel is started directly it is still
    // opaque and this changes nothing.
    background->runAction(FadeTo::create(0.1f, 255));
    for (Sprite* node : panelButtons) node->runAction(ScaleTo::create(0.1f, 1.0f));
    for (Sprite* node : panelScrews) node->runAction(ScaleTo::create(0.1f, 1.0f));
    for (Sprite* node : buckleBoxes) node->runAction(ScaleTo::create(0.1f, 1.0f));
    for (Sprite* node : buckles) node->runAction(ScaleTo::create(0.1f, kBuckleScale));
    // The strap's picture comes from flgfinlblt, because bltvalue holds kPanelDone by now and no
    // longer names a material.
    SceneKit::retexture(buckleBelt, SceneKit::numbered("pnl2_belt_%d.png", flgfinlblt + 1));
    buckleBelt->runAction(ScaleTo::create(0.1f, 1.0f));
    for (Sprite* node : {panelCut, panelRoll, panelBolt}) node->runAction(ScaleTo::create(0.1f, 1.0f));
}

void Ph6_beltView::dropBuckle(Node* buckle) {
    // The counterpart of dropMaterial for the buckles: the replaced buckle goes back over its box
    // and the new one stays on the strap, until finishBuckles ends the choice.
    particles()->ResetParticle(false, dropHint->getPosition(), 0.f);
    // The endless pulse has to stop before the scale is set, or it would bring the hint back to
    // 0.95 and 1.0. carry still makes the hint visible on later drags, but at scale 0 nothing
    // shows, so it guides the player only up to the first buckle.
    dropHint->stopAllActions();
    dropHint->setScale(0.f);
    playEffect(kPutSound);
    correctAppreciationVocal();
    // As with the materials, the choice kept for the next panel changes on a drop and not on a
    // pick.
    flgfinbukl = buklvalue;
    pulseNext();
    if (placedPiece) {
        placedPiece->stopAllActions();
        placedPiece->setPosition(placedHome);
        placedPiece->setScale(kBuckleScale);
    }
    placedHome = dragStart;
    placedPiece = static_cast<Sprite*>(buckle);
    // The buckle closes on the strap's end with a shake; the strap gives a little.
    buckle->setPosition(at(kBuckleOnBelt));
    // Moves 50 units to the left and back in 0.2 s, so the buckle ends at its place on the strap.
    buckle->runAction(Sequence::create(MoveBy::create(0.1f, Vec2(-50.f, 0.f)), MoveBy::create(0.1f, Vec2(50.f, 0.f)), nullptr));
    buckleBelt->runAction(Sequence::create(RotateTo::create(0.15f, -5.f), RotateTo::create(0.1f, 0.f), nullptr));
    bltbtnmove = 2;
}

void Ph6_beltView::finishBuckles() {
    playEffect(kTapSound);
    setTouchEnabled(false);
    nextButton->stopAllActions();
    nextButton->setScale(0.f);
    // With both values at kPanelDone neither picker answers any more, and of the next button's
    // three meanings only the photo is left.
    buklvalue = kPanelDone;
    bltbtnmove = 0;
    // The buckles are removed when kichainselect runs, so the pointer and a drag still held have
    // to be dropped before that.
    placedPiece = nullptr;
    drags_.cancel();
    for (Sprite* node : panelButtons) node->runAction(fadeOutAfter(1.0f));
    for (Sprite* node : panelScrews) node->runAction(fadeOutAfter(1.0f));
    for (Sprite* node : buckles) node->runAction(fadeOutAfter(1.0f));
    for (Sprite* node : buckleBoxes) node->runAction(fadeOutAfter(1.0f));
    for (Sprite* node : {buckleBelt, panelCut, panelRoll, panelBolt}) node->runAction(fadeOutAfter(1.0f));
    // Touch stays off through this second and for another 1.5 s after it, until the timer set by
    // kichainselect.
    scheduleOnce(schedule_selector(Ph6_beltView::kichainselect), 1.0f);
}

// --- the keychain panel and the photo -------------------------------------------------------------

void Ph6_beltView::kichainselect(float) {
    // Opens the keychain panel, from finishBuckles or from the preset. Before calling it,
    // flgfinlblt and flgfinbukl must hold the chosen indices, since the finished belt is put
    // together from these two alone.
    playEffect(kKeychainVoice);
    scheduleOnce(schedule_selector(GameScreen::starttouch), 1.5f);
    clearBuckles();
    SceneKit::retexture(finalBelt, SceneKit::numbered("pnl3_belt_%d.png", flgfinlblt + 1));
    SceneKit::retexture(finalBuckle, SceneKit::numbered("pnl2_belt_large_lock%d.png", flgfinbukl + 1));
    // Table, belt and buckle appear at once, while the scenery fades in over a second and the list
    // slides in.
    finalTable->setScale(1.0f);
    finalBelt->setScale(1.0f);
    finalBuckle->setScale(kFinalBuckleScale);
    SceneKit::retexture(background, "p3_pnl3_bg_iped.png");
    background->runAction(FadeTo::create(1.0f, 255));
    for (Sprite* picture : scenery) picture->runAction(FadeTo::create(1.0f, 255));
    keychainList.slideIn();
}

void Ph6_beltView::Scroll_Right_Mth(Ref* item) {
    // An item that is not a node gives the tag 0. Keychains count from 1, so the range check turns
    // it away together with tags beyond the last one.
    auto* button = dynamic_cast<Node*>(item);
    const int tag = button ? button->getTag() : 0;
    engine::log("gettag==%d", tag);
    if (tag < 1 || tag > kKeychains) return;
    particles()->ResetParticle(false, keychain->getPosition(), 0.f);
    // The opacity doubles as the record of whether a keychain has been chosen: it is 0 until the
    // first pick and 255 afterwards.
    if (keychain->getOpacity() != 0) {
        correctAppreciationVocal();
    } else {
        // The first keychain: the belt is ready, and praise waits 3 s.
        voiceReady = 0;
        scheduleOnce(schedule_selector(Ph6_beltView::voiceCut), kVoiceGate);
        keychain->setOpacity(255);
        // The next button appears with the first keychain, so no photo can be taken of a belt
        // without one.
        pulseNext();
        playEffect(kReadyVoice);
    }
    // The tag already counts from 1 like the files, so nothing is added here.
    SceneKit::retexture(keychain, SceneKit::numbered("pnl3_kichan_move%d.png", tag));
    keychainPicked = tag;
    keychainList.press(tag);
}

void Ph6_beltView::takePhoto() {
    setTouchEnabled(false);
    playEffect(kTapSound);
    pulseNext();
    particles()->ResetParticle(true, keychain->getPosition(), 0.f);
    scheduleOnce(schedule_selector(Ph6_beltView::capture), 2.0f);
    keychainList.hide();
    // capture turns touch on again while the state for the final next button still holds. Hidden
    // and parked far away, the button cannot be tapped a second time to start another photo.
    nextButton->setVisible(false);
    nextButton->setPosition(kParked);
}

void Ph6_beltView::capture(float) {
    setTouchEnabled(true);  // the design book's save design is watched from here on
    nextButton->setScale(0.f);
    finale()->capture();
}

// --- voices ------------------------------------------------------------------------------------

void Ph6_beltView::voiceCut(float) {
    // One timer callback with two uses. While bltvalue is still -1 it plays the reminder, stopping
    // an earlier one first; once something has been picked it opens the gate for the next praise
    // or refusal.
    if (bltvalue == -1) {
        AudioEngine* audio = AudioEngine::getInstance();
        audio->stopEffect(reminderEffectId);
        reminderEffectId = audio->playEffect(kReminder);
    } else {
        voiceReady = 1;
    }
}

void Ph6_beltView::correctAppreciationVocal() {
    // Puts the scene's own gate in front of the kit's praise. A call while the gate is closed is
    // dropped and not kept for later: two hits judged 2.5 s apart give one voice, as the gate
    // stays closed for 3 s.
    if (voiceReady != 1) return;
    voiceReady = 0;
    scheduleOnce(schedule_selector(Ph6_beltView::voiceCut), kVoiceGate);
    GameScreen::correctAppreciationVocal();
}

void Ph6_beltView::wrongAppreciationVocal() {
    // Shares voiceReady with the praise, so whichever verdict speaks first silences both kinds
    // until voiceCut runs.
    if (voiceReady != 1) return;
    voiceReady = 0;
    scheduleOnce(schedule_selector(Ph6_beltView::voiceCut), kVoiceGate);
    GameScreen::wrongAppreciationVocal();
}
