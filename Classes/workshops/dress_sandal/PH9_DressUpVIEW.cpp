/*
 * Runs a dress-making scene: a table of targets decides what a touch-down takes, a drag table
 * carries it, and the release is read first as a tap on a dress piece, then as a drop. Taps step
 * the pieces through their styles; once all four have been tapped, chips slide in to tint or
 * pattern them. Decorating the body and both sleeves brings the next button, which opens the
 * symbol step and, with a symbol placed, finishes the dress and takes the photo. The opacities of
 * the next button and the tap probe are state that the touch tests read.
 */
#include "workshops/dress_sandal/PH9_DressUpVIEW.h"

#include <string>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/SettingPannel.h"
#include "shell/kit/SoundAction.h"

using namespace engine;
using SceneKit::SpriteRow;

// Set through its address in kStart; tapPieces checks it for null before opening the panel.
SettingPannel* setting_p9 = nullptr;
Ph18_bookView* book9 = nullptr;

namespace {

// The refusal draws arc4random() % 7: five clips and two silent draws, each turning touch off
// for its time.
constexpr const char* kRefusals[] = {"A AA.mp3", "NO.mp3", "NOT THAT 1.mp3", "THAT'S WRONG .mp3", "TRY AGAIN .mp3"};
// One entry for each draw, so its length must match the 7 given in kStart: draw 1 plays "NO.mp3"
// with touch off for 1.12 s, while draws 5 and 6 lie past the end of kRefusals and only lock touch
// for 0.5 s.
constexpr float kRefusalLocks[] = {0.83f, 1.12f, 1.17f, 1.38f, 1.2f, 0.5f, 0.5f};

}  // namespace

const PhotoFinaleConfig PH9_DressUpVIEW::kFinale{.bookGlobal = &book9, .bookZ = 1000,
                                                 .copyPattern = "Photo_click9_%d.png", .overlayParkY = 100000.f,
                                                 .particleDelay = 0.5f, .flashScale = 2.5f,
                                                 .saveDesignSound = "tap button.mp3"};

// No narrowing: the layer, the backdrop and the overlay keep their scale and place. The banner
// fitting anchors at the top edge whatever the sign and takes the whole-number part.
const SceneKit::StartConfig PH9_DressUpVIEW::kStart{
    .className = "PH9_DressUpVIEW", .sceneCode = 9, .settingsGlobal = &setting_p9, .settingsZ = 100,
    .particleLayer = true, .particleZ = 100000,
    .intro = {"TIME TO MAKE A BEAUTIFUL DRESS.mp3", 0.5f, 1.62f},
    .squeezePoll = true, .squeeze = {.anchorBySign = false, .wholePercent = true, .logLine = false},
    .backKeyDelay = SceneKit::kBackKeyDelay, .touchDelay = 1.0f, .finale = &PH9_DressUpVIEW::kFinale,
    .praise = {SceneKit::kShortPraise, 5, 3.f}, .refusal = {kRefusals, 7, 0.f, kRefusalLocks}};

namespace {

constexpr const char* kTapSound = "tap button.mp3";
constexpr const char* kFinishVoice = "WOW THE DRESS IS SO PREETY .mp3";
// Both times count from the finishing tap, so the capture at 2.5 s starts just after the 2.48 s
// voice has ended.
constexpr float kFinishVoiceSeconds = 2.48f, kCaptureDelay = 2.5f;

constexpr SpriteRow kBackground{"ph9_Mainbg.png", {512, 384}, 0};
constexpr SpriteRow kDecorations[6] = {
    {"PH9_Obj_1.png", {943, 618}, 50, {1, 1}, 255, {0.51f, 0.95f}},
    {"PH9_Obj_2.png", {758, 695}, 50, {1, 1}, 255, {0.51f, 0.95f}},
    {"PH9_Obj_3.png", {833, 453}, 50, {1, 1}, 255, {0.51f, 0.95f}},
    {"PH9_Obj_4.png", {228, 714}, 0, {1, 1}, 255, {0.51f, 0.95f}},
    {"PH9_Obj_5.png", {78, 475}, 21},
    {"PH9_Obj_stand.png", {81, 204}, 20},
};
constexpr SpriteRow kMannequin{"Ph9_only_manquiem.png", {512, 584}, 0};
constexpr SpriteRow kRopeShadow{"PH9_ROPE_dhadowe.png", {140, 768}, 20, {1, 1}, 255, {0.5f, 1.f}};
constexpr SpriteRow kThread{"PH9_thared.png", {166, 768}, 20, {1, 1}, 255, {0.5f, 1.f}};
// An opacity of 254 on the top and the skirt: the piece may be tapped.
constexpr SpriteRow kTop{"PH9_TOP_3.png", {512, 374}, 7, {1, 1}, 254};
constexpr SpriteRow kBottom{"PH9_Bottam_4.png", {512, 374}, 9, {1, 1}, 254};
constexpr SpriteRow kCutting{"PH9_Cutting_Bg4.png", {512, 265}, 10};
constexpr SpriteRow kLeftSleeve{"PH9_DRESS_START_2.png", {512, 374}, 5};
constexpr SpriteRow kRightSleeve{"PH9_DRESS_START_3.png", {512, 374}, 5};
constexpr SpriteRow kBottomMark{"PH9_mark.png", {511, 337}, 15};
constexpr SpriteRow kTopMark{"PH9_mark.png", {511, 513}, 15};
constexpr SpriteRow kLeftSleeveMark{"PH9_mark.png", {393, 555}, 15, {0.6f, 0.6f}};
constexpr SpriteRow kRightSleeveMark{"PH9_mark.png", {626, 555}, 15, {0.6f, 0.6f}};
constexpr SpriteRow kNext{"setting_next copy.png", {1200, 725}, 5, {0.8f, 1.f}};
// Shared by all the probes: tiny, behind the background at z -5 and far off the canvas, since a
// probe serves only as a point for overlap tests.
constexpr SpriteRow kProbe{"PH9_next.png", {100000, 1000000}, -5, {0.05f, 0.05f}};
constexpr Vec2 kNextShown{950, 725}, kNextAway{1250, 725};
// The limits of the lace trim's y. It starts at the lower one, so it can be pulled up by at most
// 70 units and never below its first place.
constexpr float kCuttingLow = 265.f, kCuttingHigh = 335.f;
// A symbol is carried 60 above the finger but placed 80 above it, so it hops up by 20 on a good
// drop.
constexpr float kRideAbove = 60.f, kSymbolPlacedAbove = 80.f, kSymbolProbeAside = 10.f;
/// The rounds symbol's probe stops following the finger at this height and above.
constexpr float kRoundsProbeTop = 521.f;
constexpr int kMarkBehind = -1, kSymbolInHand = 500;

// The slot of each chip (1..10): where it starts off the canvas, where it slides in, where it
// leaves to at the symbol step, and its picture.
struct ChipRow {
    Vec2 start, shown, away;
    const char* picture;
};
// Row 0 is empty so that a chip's number is its index and 0 is free to mean that nothing is held.
// Chips 2 to 9 leave 100 units higher than they stood, for example chip 2 from (80, 490) to (-280,
// 590); chips 1 and 10 leave level.
constexpr ChipRow kChipRows[PH9_DressUpVIEW::kChips + 1] = {
    {},
    {{-280, 600}, {80, 600}, {-280, 600}, "PH9_PNL_CLR_red.png"},
    {{-280, 490}, {80, 490}, {-280, 590}, "PH9_PNL_CLR_green.png"},
    {{-280, 380}, {80, 380}, {-280, 480}, "PH9_PNL_CLR_purple.png"},
    {{-280, 270}, {80, 270}, {-280, 370}, "PH9_PNL_CLR_blue.png"},
    {{-280, 160}, {80, 160}, {-280, 260}, "PH9_PNL_CLR_yellow.png"},
    {{1356, 160}, {956, 160}, {1356, 260}, "PatterBTN5.png"},
    {{1356, 270}, {956, 270}, {1356, 370}, "PatterBTN2.png"},
    {{1356, 380}, {956, 380}, {1356, 480}, "PatterBTN4.png"},
    {{1356, 490}, {956, 490}, {1356, 590}, "PatterBTN3.png"},
    {{1356, 600}, {956, 600}, {1356, 600}, "PatterBTN1.png"},
};
// What each chip does: chips 1..5 tint, 6..10 lay a pattern (the number in a chip's picture is not
// its pattern's: this table is the rule).
constexpr Color3B kChipTints[6] = {{}, {182, 20, 20}, {23, 126, 36}, {110, 20, 151}, {17, 32, 143}, {187, 125, 32}};
// Indexed by chip number, with 0 for the colour chips: chip 7 shows "PatterBTN2.png" yet lays
// pattern 1, and chip 10 shows "PatterBTN1.png" yet lays pattern 4.
constexpr int kChipPatterns[PH9_DressUpVIEW::kChips + 1] = {0, 0, 0, 0, 0, 0, 5, 1, 2, 3, 4};
bool isColourChip(int i) { return i >= 1 && i <= 5; }

// The slot slides from start to shown; home is where the dress symbol itself flies when it leaves
// the dress or misses it, a few units off the slot's own place. The z holds only until the symbol
// is first picked, which raises it to kSymbolInHand.
struct SymbolRow {
    Vec2 start, shown, home;
    const char *slotPicture, *dressPicture;
    int z;
};
constexpr SymbolRow kSymbolRows[PH9_DressUpVIEW::kSymbols + 1] = {
    {},
    {{-280, 509}, {80, 509}, {80, 505}, "PH9_PNL_SYMBOL_heart.png", "PH9_SYMBOL_ONDRESS_heart.png", 55},
    {{-280, 344}, {80, 344}, {80, 340}, "PH9_PNL_SYMBOL_micky.png", "PH9_SYMBOL_ONDRESS_mcky.png", 55},
    {{-280, 177}, {80, 177}, {80, 176}, "PH9_PNL_SYMBOL_star.png", "PH9_SYMBOL_ONDRESS_star.png", 55},
    {{1356, 509}, {956, 509}, {955, 515}, "PH9_PNL_SYMBOL_box.png", "PH9_SYMBOL_ONDRESS_box.png", 55},
    {{1356, 344}, {956, 344}, {955, 340}, "PH9_PNL_SYMBOL_butterfly.png", "PH9_SYMBOL_ONDRESS_butterfly.png", 25},
    {{1356, 177}, {956, 177}, {955, 176}, "PH9_PNL_SYMBOL_rounds.png", "PH9_SYMBOL_ONDRESS_round.png", 25},
};
// The two symbols with rules of their own: the probe of kRounds stops following high up, and
// kRounds flies home more slowly when kHeart takes its place.
constexpr int kHeart = 1, kRounds = 6;
constexpr const char* kSlotBack = "PH9_PNL_BACK_1.png";
constexpr const char* kSlotInHand = "PH9_PNL_BACK_2.png";
constexpr Vec2 kInSlot{57, 54};
constexpr Vec2 kSlotScale{0.8f, 1.f};
constexpr int kSlotZ = 55;

constexpr const char* kTopPictures = "PH9_TOP_%d.png";
constexpr const char* kBottomPictures = "PH9_Bottam_%d.png";
constexpr const char* kCuttingPictures = "PH9_Cutting_Bg%d.png";
constexpr const char* kPatterns = "ph9_patt_%d.png";
// Each pattern lies just over its piece and under the next one: sleeve 5, its pattern 6, top 7,
// its pattern 8, skirt 9. The skirt's pattern shares z 9 with the skirt, so it depends on being
// added later.
constexpr int kTopOverlayZ = 8, kBottomOverlayZ = 9, kSleeveOverlayZ = 6;
constexpr Vec2 kBodyParticles{539, 489};

// The row only points into the string, which is a temporary when a literal is passed, so the row
// must not outlive this call.
Sprite* sprite(Node* parent, const std::string& file, Vec2 at, int z, Vec2 scale = {1.f, 1.f}) {
    return SceneKit::placeSprite(parent, {file.c_str(), at, z, scale});
}

void playTap() { AudioEngine::getInstance()->playEffect(kTapSound); }

}  // namespace

// --- the scene start ------------------------------------------------------------------------

bool PH9_DressUpVIEW::init() {
    if (!beginScene(kStart)) return false;
    // The lambdas of the touch tables use the sprites and chipDrops_ made here, so this has to run
    // before any touch is dispatched.
    buildContent();
    buildTouchTables();
    finishScene();
    return true;
}

// Several sprites share a z, among them the backdrop, the fourth decoration and the mannequin at
// 0, so the order of these calls also decides what covers what.
void PH9_DressUpVIEW::buildContent() {
    background = SceneKit::placeSprite(this, kBackground);
    for (int i = 0; i < 6; ++i) decorations[i] = SceneKit::placeSprite(this, kDecorations[i]);
    mannequin = SceneKit::placeSprite(this, kMannequin);
    ropeShadow = SceneKit::placeSprite(this, kRopeShadow);
    thread = SceneKit::placeSprite(this, kThread);
    topPiece = SceneKit::placeSprite(this, kTop);
    bottomPiece = SceneKit::placeSprite(this, kBottom);
    cuttingBg = SceneKit::placeSprite(this, kCutting);
    leftSleeve = SceneKit::placeSprite(this, kLeftSleeve);
    rightSleeve = SceneKit::placeSprite(this, kRightSleeve);
    bottomMark = SceneKit::placeSprite(this, kBottomMark);
    topMark = SceneKit::placeSprite(this, kTopMark);
    leftSleeveMark = SceneKit::placeSprite(this, kLeftSleeveMark);
    rightSleeveMark = SceneKit::placeSprite(this, kRightSleeveMark);
    nextButton = SceneKit::placeSprite(this, kNext);
    // The pulse runs from the start, while the button still waits beyond the right edge, so the
    // steps that bring it in only have to move it. It swings the width between 0.85 and 0.95 and
    // holds the height at 0.9.
    nextButton->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.1f, 0.85f, 0.9f), ScaleTo::create(0.1f, 0.95f, 0.9f), nullptr)));
    // Three probes keep separate jobs: this one rides with a carried symbol, tapProbe remembers
    // where a touch went down, and the one inside chipDrops_ rides with a chip.
    symbolProbe = SceneKit::placeSprite(this, kProbe);
    tapProbe = SceneKit::placeSprite(this, kProbe);
    DropStepDef drops = defaultDropStepDef();
    drops.maskOffset = {10.f, 10.f};
    drops.probeFile = kProbe.file;
    drops.probeScale = kProbe.scale.x;
    drops.probeZ = kProbe.z;
    drops.probeOffset = {0.f, kRideAbove};
    drops.probePark = kParked;
    chipDrops_ = std::make_unique<DropStep>(this, drops);

    // The slots, then the drag copies, then the dress symbols, all at z 55: a carried copy draws
    // above the slots.
    for (int i = 1; i <= kChips; ++i) {
        chipSlots[i] = sprite(this, kSlotBack, kChipRows[i].start, kSlotZ, kSlotScale);
        chips[i] = sprite(chipSlots[i], kChipRows[i].picture, kInSlot, 0);
    }
    for (int k = 1; k <= kSymbols; ++k) {
        symbolSlots[k] = sprite(this, kSlotBack, kSymbolRows[k].start, kSlotZ, kSlotScale);
        symbolChips[k] = sprite(symbolSlots[k], kSymbolRows[k].slotPicture, kInSlot, 0);
    }
    for (int i = 1; i <= kChips; ++i) dragChips[i] = sprite(this, kChipRows[i].picture, kParked, kSlotZ);
    for (int k = 1; k <= kSymbols; ++k)
        dressSymbols[k] = sprite(this, kSymbolRows[k].dressPicture, kParked, kSymbolRows[k].z, kSlotScale);
}

// The touch-down tests in their order; none excludes a later one (each that fires takes the
// cutting layer out of the finger again), unless said.
void PH9_DressUpVIEW::buildTouchTables() {
    std::vector<SceneKit::HitTarget> targets;
    // Stands before the frozen test on purpose: finishDress leaves touchFrozen set, and the
    // save-design button of the photo step must still be noticed.
    targets.push_back({"save design", [this](const Vec2&) { return finale()->captureState() == 1; },
                       [this] { watchSaveDesign(); }});
    targets.push_back({"frozen", [this](const Vec2&) { return touchFrozen; }, {}, false, true});
    targets.push_back({"tap probe", [this](const Vec2&) { return tapProbe->getOpacity() == kProbeFollows; },
                       [this] { tapProbe->setPosition(touchPoint); }});
    targets.push_back({"cutting layer", [this](const Vec2& p) { return cuttingArea.containsPoint(p); },
                       [this] { cuttingDragging = true; }});
    // Opening the step changes the button's opacity at once, so the finish test that follows in
    // the same dispatch no longer sees the value it asks for.
    targets.push_back({"symbol step",
                       [this](const Vec2& p) { return SceneKit::inBox(nextButton, p) && nextButton->getOpacity() == kNextOpensSymbols; },
                       [this] { openSymbolStep(); }});
    targets.push_back({"finish",
                       [this](const Vec2& p) {
                           return SceneKit::inBox(nextButton, p) && nextButton->getOpacity() == kNextFinishes && !designDone;
                       },
                       [this] { finishDress(); }});
    for (int i = 1; i <= kChips; ++i)
        targets.push_back({"chip", [this, i](const Vec2& p) { return SceneKit::inBox(chipSlots[i], p); },
                           [this, i] { pickChip(i); }});
    // This test and the one for symbols on the dress ask for opposite values of symbolOnDress, so
    // one touch cannot take the same symbol both from its slot and from the dress.
    for (int k = 1; k <= kSymbols; ++k)
        targets.push_back({"symbol slot",
                           [this, k](const Vec2& p) { return SceneKit::inBox(symbolSlots[k], p) && !symbolOnDress[k]; },
                           [this, k] { pickSymbolFromSlot(k); }});
    for (int k = 1; k <= kSymbols; ++k)
        targets.push_back({"symbol on the dress",
                           [this, k](const Vec2& p) { return SceneKit::inBox(dressSymbols[k], p) && symbolOnDress[k]; },
                           [this, k] { pickSymbolFromDress(k); }});
    beganTable_ = SceneKit::HitTable::everyThatHolds(std::move(targets));

    // The drags the touch-down chose: a chip's copy and the chip probe 60 units above the finger;
    // a symbol 60 above it with its probe 10 units to the side; the lace trim, up and down only.
    const auto overPiece = [this](Sprite* const& piece, const int* style) {
        // The piece is captured as a reference to the member pointer and the style as a pointer to
        // the counter, so both are read at the drop, not when the table is built. A sleeve at
        // style 0 is hidden and takes no chip; the top and skirt pass no counter because they are
        // never hidden by taps.
        return [this, &piece, style](Node*, const Vec2&) {
            return (!style || *style != 0) && chipDrops_->probeOver(piece);
        };
    };
    std::vector<SceneKit::DropTarget> chipTargets{
        {"top", overPiece(topPiece, nullptr), [this](Node*) { dropChip(draggedChip, topPiece); }},
        {"bottom", overPiece(bottomPiece, nullptr), [this](Node*) { dropChip(draggedChip, bottomPiece); }},
        {"left sleeve", overPiece(leftSleeve, &leftSleeveStyle), [this](Node*) { dropChip(draggedChip, leftSleeve); }},
        {"right sleeve", overPiece(rightSleeve, &rightSleeveStyle), [this](Node*) { dropChip(draggedChip, rightSleeve); }},
    };
    const auto onBody = [this](Sprite* const& piece) {
        return [this, &piece](Node*, const Vec2&) { return DropStep::overOpaque(symbolProbe, piece); };
    };
    std::vector<SceneKit::DropTarget> symbolTargets{
        {"top", onBody(topPiece), [this](Node*) { placeSymbol(draggedSymbol); }},
        {"bottom", onBody(bottomPiece), [this](Node*) { placeSymbol(draggedSymbol); }},
    };
    // Each pick reads what the hit table has just set: draggedChip, draggedSymbol or
    // cuttingDragging. The trim comes last, and the picks of chips and symbols clear its flag, so
    // a touch inside cuttingArea that also hits a slot carries the chip or symbol.
    dragTable_ = SceneKit::DragTable(
        this,
        {{.name = "chip",
          .pick = [this](const Vec2&) -> Node* { return draggedChip ? dragChips[draggedChip] : nullptr; },
          .offset = {0.f, kRideAbove},
          .targets = std::move(chipTargets),
          .home = {.how = SceneKit::HomeRule::How::Instant},
          .homeOf = [](Node*) { return kParked; },
          .onMove = [this](Node*, const Vec2& finger) {
              // Set on a move, not at the pick; from then on tapPieces reads no piece tap from
              // this touch, even if the finger is lifted over a sleeve's mark.
              chipDragging = true;
              chipDrops_->probeAt(finger);
          },
          .onMiss = [this](Node*) { releaseChip(draggedChip); }},
         {.name = "symbol",
          .pick = [this](const Vec2&) -> Node* { return draggedSymbol ? dressSymbols[draggedSymbol] : nullptr; },
          .offset = {0.f, kRideAbove},
          .targets = std::move(symbolTargets),
          .home = {.how = SceneKit::HomeRule::How::Move, .seconds = 0.2f},
          .homeOf = [this](Node*) { return kSymbolRows[draggedSymbol].home; },
          .onMove = [this](Node*, const Vec2& finger) {
              // Above this height the probe keeps its last place, so the drop of kRounds is judged
              // where the finger was before it passed 521, though the sprite itself goes on
              // following.
              if (draggedSymbol == kRounds && finger.y >= kRoundsProbeTop) return;
              // The probe leans away from the middle of the canvas: a finger at (500, 400) puts it
              // at (490, 460), one at (520, 400) at (530, 460). A symbol near the dress's side is
              // therefore tested 10 units further out than its centre.
              const float aside = finger.x <= 512.f ? -kSymbolProbeAside : kSymbolProbeAside;
              symbolProbe->setPosition(finger.x + aside, finger.y + kRideAbove);
          },
          .onMiss = [this](Node*) { missSymbol(draggedSymbol); }},
         {.name = "lace trim",
          .pick = [this](const Vec2&) -> Node* { return cuttingDragging ? cuttingBg : nullptr; },
          .grab = true,
          .keepX = true,
          .clampY = std::make_pair(kCuttingLow, kCuttingHigh),
          .home = {.how = SceneKit::HomeRule::How::Stay},
          // A touch that drags the trim is no piece tap.
          .onMove = [this](Node*, const Vec2&) { tapProbe->setPosition(kParked); }}});
}

// --- touches --------------------------------------------------------------------------------

void PH9_DressUpVIEW::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    if (dragTable_.dragging()) return;  // another finger while one carries something
    // Must run before dragTable_.began, whose picks look at the flags and numbers that the targets
    // set here.
    beganTable_.dispatch(touchPoint);
    if (touchFrozen) return;  // after the finish only the save-design watch answers
    dragTable_.began(touches.front(), touchPoint);
}

void PH9_DressUpVIEW::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    dragTable_.moved(touches.front(), touchPoint);
}

void PH9_DressUpVIEW::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    // Only the finger that carries something may end the drag; another finger lifted meanwhile
    // must not drop it or count as a tap.
    if (dragTable_.dragging() && !dragTable_.isDragging(touches.front())) return;
    if (tapPieces()) return;  // a sleeve tap ends the handling of the touch
    dragTable_.ended(touches.front(), touchPoint);
    // Cleared only after the drag table has ended, because the drop, miss and home callbacks all
    // look up the carried chip or symbol by these numbers.
    draggedChip = draggedSymbol = 0;
    // Comes after the drop, which may just have decorated the last piece or placed or removed a
    // symbol. A sleeve tap returns earlier without harm to this rule, since it decorates nothing.
    markNextButton();
}

// --- the touch-down's steps -----------------------------------------------------------------

void PH9_DressUpVIEW::openSymbolStep() {
    cuttingDragging = false;
    tapProbe->setOpacity(kProbeStopped);  // piece taps end: the probe stays where this touch put it
    playTap();
    // From here on the sleeve marks no longer answer, and with the tap probe stopped the dress
    // keeps its styles for the rest of the visit.
    symbolStep = true;
    toolDone({512, 384});
    nextButton->setOpacity(kNextWaits);
    nextButton->runAction(MoveTo::create(0.2f, kNextAway));
    for (int i = 1; i <= kChips; ++i) chipSlots[i]->runAction(MoveTo::create(0.2f, kChipRows[i].away));
    for (int k = 1; k <= kSymbols; ++k) symbolSlots[k]->runAction(MoveTo::create(0.5f, kSymbolRows[k].shown));
    // Covers the longest slide: the chips are gone after 0.2 s, but the symbol slots need the full
    // 0.5 s to arrive.
    touchOffFor(0.5f);
}

void PH9_DressUpVIEW::finishDress() {
    cuttingDragging = false;
    // Two flags with separate work: touchFrozen cuts the touch-down tests after the save-design
    // watch, and designDone makes markNextButton keep the button parked.
    touchFrozen = designDone = true;
    playTap();
    setTouchEnabled(false);
    runAction(SoundAction::create(kFinishVoice, kFinishVoiceSeconds));
    if (particles()) particles()->ResetParticle(true, {512, 384}, 0.f);
    scheduleOnce(schedule_selector(PH9_DressUpVIEW::capture), kCaptureDelay);
    for (int k = 1; k <= kSymbols; ++k) symbolSlots[k]->setVisible(false);
    nextButton->setVisible(false);
    nextButton->setPosition(kParked);
    // Symbols not on the dress may be resting at their slots as sprites of the layer; hiding the
    // slots alone would leave them in the photo.
    for (int k = 1; k <= kSymbols; ++k) dressSymbols[k]->setVisible(symbolOnDress[k]);
}

// The chip in the slot is only hidden and a separate copy goes to the finger, so that the slot can
// stay where it is; releaseChip undoes each of these changes.
void PH9_DressUpVIEW::pickChip(int i) {
    playTap();
    SceneKit::retexture(chipSlots[i], kSlotInHand);
    cuttingDragging = false;
    chips[i]->setVisible(false);
    dragChips[i]->setPosition(touchPoint.x, touchPoint.y + kRideAbove);
    draggedChip = i;
}

void PH9_DressUpVIEW::pickSymbolFromSlot(int k) {
    cuttingDragging = false;
    // A symbol taken from a slot earns new praise when placed. One picked up from the dress leaves
    // the flag set, so shifting it about is not praised each time.
    symbolPraised = false;
    playTap();
    symbolTaken = true;
    SceneKit::retexture(symbolSlots[k], kSlotInHand);
    symbolProbe->setPosition(touchPoint.x, touchPoint.y + kRideAbove);
    // The slot's chip is not shown again: after a miss the dress symbol itself flies to the slot
    // and stands there in its stead.
    symbolChips[k]->setVisible(false);
    dressSymbols[k]->stopAllActions();  // a flight home still under way ends in the hand
    dressSymbols[k]->setPosition(touchPoint.x, touchPoint.y + kRideAbove);
    reorderChild(dressSymbols[k], kSymbolInHand);
    draggedSymbol = k;
}

void PH9_DressUpVIEW::pickSymbolFromDress(int k) {
    cuttingDragging = false;
    playTap();
    // symbolOnDress[k] stays true while the symbol is in the hand; the drop either confirms it or
    // missSymbol clears it. No reordering is needed, as the symbol was raised when it first left
    // its slot.
    draggedSymbol = k;
    dressSymbols[k]->stopAllActions();
    symbolProbe->setPosition(touchPoint.x, touchPoint.y + kRideAbove);
}

// --- the touch-end: piece taps --------------------------------------------------------------

PH9_DressUpVIEW::Sleeve PH9_DressUpVIEW::leftSide() {
    return {leftSleeve, leftSleeveMark, leftSleeveStyle, leftSleeveTapped, leftSleevePattern, leftSleeveDecorated,
            "PH9_DRESS_Sleev_%d (1).png", kSleeveOverlayZ, {422, 555}};
}

PH9_DressUpVIEW::Sleeve PH9_DressUpVIEW::rightSide() {
    return {rightSleeve, rightSleeveMark, rightSleeveStyle, rightSleeveTapped, rightSleevePattern, rightSleeveDecorated,
            "PH9_DRESS_Sleev_%d (2).png", kSleeveOverlayZ, {650, 555}};
}

// The first of the four piece tests that holds wins; the pieces answer where the touch went down
// (the tap probe), a sleeve's mark where it is lifted. Answers true when a sleeve was tapped.
bool PH9_DressUpVIEW::tapPieces() {
    // A sleeve answers either to its own picture under the probe or to its mark's box. The box
    // also brings back a sleeve that was tapped away, and it stops answering once the symbol step
    // opens.
    const auto sleeveTapped = [this](Sleeve s) {
        return (!chipDragging && DropStep::overOpaque(tapProbe, s.sprite)) ||
               (!symbolStep && !chipDragging && SceneKit::inBox(s.mark, touchPoint));
    };
    // 254 is the opacity given in the rows of the top and the skirt; changing the opacity of
    // either piece, by a fade for instance, would end its taps.
    const auto bodyTapped = [this](Sprite* piece) {
        return DropStep::overOpaque(tapProbe, piece) && piece->getOpacity() == 254 && !chipDragging;
    };
    // Sleeves are asked before the body, so where both answer the sleeve wins. The early return
    // needs no reset of chipDragging, since a sleeve tap requires it to be false already.
    if (sleeveTapped(leftSide())) {
        tapSleeve(leftSide());
        return true;
    }
    if (sleeveTapped(rightSide())) {
        tapSleeve(rightSide());
        return true;
    }
    if (bodyTapped(topPiece)) tapBody(true);
    else if (bodyTapped(bottomPiece)) tapBody(false);

    chipDragging = false;
    // Still set only if the touch went down in cuttingArea and no button, chip, symbol or piece
    // claimed it since; such a touch opens the settings panel's view, whether or not the trim was
    // moved.
    if (cuttingDragging) {
        cuttingDragging = false;
        if (setting_p9) setting_p9->viewPannel();
    }
    tapProbe->setPosition(kParked);
    return false;
}

// Steps the sleeve through its styles and then through one hidden state: from style 5 a tap shows
// 6, the next counts to 7, hides the sleeve and sets 0, and the one after shows style 1 again.
void PH9_DressUpVIEW::tapSleeve(Sleeve s) {
    cuttingDragging = false;
    if (dragTable_.dragging()) dragTable_.cancel();  // the trim let go: this touch was a sleeve tap
    playTap();
    reorderChild(s.mark, kMarkBehind);  // out of sight, its box still answers until the symbol step
    s.sprite->setVisible(true);
    ++s.style;
    // May be null when no pattern has been laid on this sleeve, hence the checks below.
    Sprite* overlay = chipDrops_->patternOn(s.sprite);
    if (s.style <= kStyles) {
        SceneKit::retexture(s.sprite, SceneKit::numbered(s.picture, s.style));
        if (s.pattern != 0) {
            if (overlay) overlay->setVisible(true);
            maskSleeve(s, s.pattern, s.style);
        }
    } else {
        s.sprite->setVisible(false);
        if (s.pattern != 0 && overlay) overlay->setVisible(false);
        s.style = 0;  // the pattern stays: the next tap brings style 1 back with it
    }
    // Set even when the tap hid the sleeve: what counts for bringing in the chips is that each
    // piece has been tried once.
    s.tapped = 1;
    correctAppreciationVocal();
    toolDone(s.particlePoint);
}

// Steps the top or the skirt round its six styles with no hidden state between: after style 6 the
// next tap shows style 1.
void PH9_DressUpVIEW::tapBody(bool top) {
    Sprite* piece = top ? topPiece : bottomPiece;
    int& style = top ? topStyle : bottomStyle;
    (top ? topMark : bottomMark)->setVisible(false);
    cuttingDragging = false;
    playTap();
    ++style;
    SceneKit::retexture(piece, SceneKit::numbered(top ? kTopPictures : kBottomPictures, style));
    // The lace trim belongs to the skirt, so its picture has to change to the same style number.
    if (!top) SceneKit::retexture(cuttingBg, SceneKit::numbered(kCuttingPictures, style));
    (top ? topTapped : bottomTapped) = 1;
    correctAppreciationVocal();
    toolDone(kBodyParticles);
    // The pattern is cut to the piece's outline, so a new style needs it laid again. This runs
    // before the counter is set back, so style 6 arrives here as 6.
    if (bodyPattern != 0) top ? maskTop(bodyPattern, style) : maskBottom(bodyPattern, style);
    if (style == kStyles) style = 0;  // style 6 stays on screen while the counter reads 0
}

// --- the touch-end: drops -------------------------------------------------------------------

// Whatever the outcome: the chip back in its slot, its copy and the probe parked.
void PH9_DressUpVIEW::releaseChip(int i) {
    // The miss callback passes draggedChip, which is 0 when no chip is held; the row 0 entries of
    // the arrays are not sprites to touch.
    if (i < 1 || i > kChips) return;
    dragChips[i]->setPosition(kParked);
    chips[i]->setVisible(true);
    SceneKit::retexture(chipSlots[i], kSlotBack);
    chipDrops_->parkProbe();
}

// Top and skirt count as one body: a chip dropped on either changes both, while a sleeve is
// changed alone. A colour removes a pattern already there, and a pattern replaces the earlier one.
void PH9_DressUpVIEW::dropChip(int i, Sprite* piece) {
    releaseChip(i);
    const bool body = piece == topPiece || piece == bottomPiece;
    if (isColourChip(i)) {
        const Color3B tint = kChipTints[i];
        if (body) {
            topPiece->setColor(tint);
            bottomPiece->setColor(tint);
            bodyDecorated = true;
            toolDone(kBodyParticles);
            correctAppreciationVocal();
            if (bodyPattern != 0) textureremove();
        } else {
            colourSleeve(piece == leftSleeve ? leftSide() : rightSide(), tint);
        }
        return;
    }
    const int pattern = kChipPatterns[i];
    if (body) {
        toolDone(kBodyParticles);
        correctAppreciationVocal();
        bodyPattern = pattern;
        // The counters may be 0 here while style 6 is on screen; maskBody translates that, so they
        // can be passed as they are.
        maskBottom(pattern, bottomStyle);
        maskTop(pattern, topStyle);
        bodyDecorated = true;
    } else {
        patternSleeve(piece == leftSleeve ? leftSide() : rightSide(), pattern);
    }
}

void PH9_DressUpVIEW::colourSleeve(Sleeve s, const Color3B& tint) {
    s.sprite->setColor(tint);
    s.decorated = true;
    toolDone(s.particlePoint);
    correctAppreciationVocal();
    if (s.pattern != 0) {
        chipDrops_->clearPattern(s.sprite);
        // Without this the next tap on the sleeve would lay the removed pattern again, since
        // tapSleeve goes by this number.
        s.pattern = 0;
    }
}

void PH9_DressUpVIEW::patternSleeve(Sleeve s, int pattern) {
    toolDone(kBodyParticles);  // either sleeve's pattern bursts at the body's point
    correctAppreciationVocal();
    s.pattern = pattern;
    maskSleeve(s, pattern, s.style);
    s.decorated = true;
}

// Leaves exactly one symbol on the dress. With the finger at (500, 400) symbol k lands at (500,
// 480), and the others, including any never picked, fly to their homes.
void PH9_DressUpVIEW::placeSymbol(int k) {
    dressSymbols[k]->setPosition(touchPoint.x, touchPoint.y + kSymbolPlacedAbove);
    for (int j = 1; j <= kSymbols; ++j) {
        if (j == k) continue;
        const float seconds = (k == kHeart && j == kRounds) ? 0.5f : 0.2f;
        dressSymbols[j]->runAction(MoveTo::create(seconds, kSymbolRows[j].home));
        SceneKit::retexture(symbolSlots[j], kSlotBack);  // slot k keeps its in-hand back
        symbolOnDress[j] = false;
    }
    symbolOnDress[k] = true;
    // Gives the next button its second meaning: from now on a tap on it finishes the dress instead
    // of opening the symbol step.
    nextButton->setOpacity(kNextFinishes);
    if (!symbolPraised) {
        toolDone({touchPoint.x, touchPoint.y + kRideAbove});
        correctAppreciationVocal();
        symbolPraised = true;
    }
}

// The flight home belongs to the drag table; this only takes back the state, so a symbol pulled
// off the dress also withdraws the finish until one is placed again.
void PH9_DressUpVIEW::missSymbol(int k) {
    if (k < 1 || k > kSymbols) return;
    SceneKit::retexture(symbolSlots[k], kSlotBack);
    symbolOnDress[k] = false;
    nextButton->setOpacity(kNextWaits);
    wrongAppreciationVocal();
}

void PH9_DressUpVIEW::markNextButton() {
    // Happens once a visit: nextShown keeps later drops from giving the button back its first
    // meaning after the symbol step has begun.
    if (bodyDecorated && leftSleeveDecorated && rightSleeveDecorated && !nextShown) {
        nextShown = true;
        nextButton->setOpacity(kNextOpensSymbols);
        nextButton->setPosition(kNextShown);
    }
    bool placed = false;
    for (int k = 1; k <= kSymbols; ++k) placed = placed || symbolOnDress[k];
    if (placed) {
        nextButton->setOpacity(kNextFinishes);
        nextButton->setPosition(kNextShown);
        // The finishing touch may itself end here with a symbol placed, and the line above would
        // otherwise bring the parked button back.
        if (designDone) nextButton->setPosition(kParked);
    } else if (symbolTaken) {
        // Waits for symbolTaken so that, between opening the step and the first pick, the button's
        // slide off the canvas is not cut short by a jump.
        nextButton->setPosition(kNextAway);
    }
}

// --- voices, particles and patterns --------------------------------------------------------------

void PH9_DressUpVIEW::correctAppreciationVocal() {
    // Slides the chips in once, after all four pieces have been tapped. A dress with both sleeves
    // hidden and the top's counter at 0 must wait: if the last tap is the one that hides a sleeve,
    // the chips come with a later tap that raises one of the three counters.
    if (!panelsShown && topTapped && bottomTapped && leftSleeveTapped && rightSleeveTapped &&
        (topStyle > 0 || leftSleeveStyle > 0 || rightSleeveStyle > 0)) {
        panelsShown = true;
        engine::log("%d %d %d", topStyle, leftSleeveStyle, rightSleeveStyle);
        for (int i = 1; i <= kChips; ++i) chipSlots[i]->runAction(MoveTo::create(0.5f, kChipRows[i].shown));
    }
    // Runs on every call, whether or not the chips came in. The class name is needed: unqualified,
    // the method would call itself without end.
    GameScreen::correctAppreciationVocal();
}

void PH9_DressUpVIEW::toolDone(const Vec2& point) {
    if (particles()) particles()->ResetParticle(false, point, 0.f);
}

void PH9_DressUpVIEW::maskBody(Sprite* piece, const char* shapes, int overlayZ, int pattern, int style) {
    // A pattern's shape comes from the picture of the style on screen, and no picture is numbered
    // 0 in this scheme: counter 0 gives shape 6, counter 4 gives shape 4.
    const int shape = style == 0 ? kStyles : style;  // style 0 shows style 6
    chipDrops_->layPattern(piece, SceneKit::numbered(kPatterns, pattern), SceneKit::numbered(shapes, shape), overlayZ);
    for (int twice = 0; twice < 2; ++twice) engine::log(" i = %d    j = %d", pattern, shape);
}

void PH9_DressUpVIEW::maskTop(int pattern, int style) { maskBody(topPiece, kTopPictures, kTopOverlayZ, pattern, style); }

void PH9_DressUpVIEW::maskBottom(int pattern, int style) {
    maskBody(bottomPiece, kBottomPictures, kBottomOverlayZ, pattern, style);
}

// Unlike maskBody it takes the style as it is, so callers must pass 1 to 6. tapSleeve calls it
// only for a shown style, and the drop test refuses a sleeve at 0.
void PH9_DressUpVIEW::maskSleeve(Sleeve s, int pattern, int style) {
    chipDrops_->layPattern(s.sprite, SceneKit::numbered(kPatterns, pattern), SceneKit::numbered(s.picture, style), s.overlayZ);
}

void PH9_DressUpVIEW::maskSleevL(int pattern, int style) { maskSleeve(leftSide(), pattern, style); }

void PH9_DressUpVIEW::maskSleevR(int pattern, int style) { maskSleeve(rightSide(), pattern, style); }

// Clears both body pieces together, and the number with them; otherwise tapBody would bring the
// pattern back at the next style.
void PH9_DressUpVIEW::textureremove() {
    chipDrops_->clearPattern(topPiece);
    chipDrops_->clearPattern(bottomPiece);
    bodyPattern = 0;
}

// --- the photo --------------------------------------------------------------------------------

void PH9_DressUpVIEW::capture(float) {
    setTouchEnabled(true);  // the book and the save-design watch need it
    nextButton->setScale(0.f);
    finale()->capture();
}
