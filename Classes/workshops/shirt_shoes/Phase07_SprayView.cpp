/*
 * Laces two shoes in turn with a chosen colour, then shows them as a pair and takes a photo. Each
 * touch-began event runs through beganTable_, whose rows read and advance three shared values:
 * laceStage (1, 2, then 0 when the laces are done), colourChosen and bowStep. A colour has to be
 * picked before the four bow steps count, and the finished bow either swaps the shoes or starts
 * the finale. From there timers take over, from Show_Pair_Shoes through Share to capture and
 * Show_Partical.
 */
#include "workshops/shirt_shoes/Phase07_SprayView.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/HintAnimation.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/SoundAction.h"
#include "workshops/shirt_shoes/ShoesState.h"
#include "workshops/shirt_shoes/ShoesWorkTable.h"

using namespace engine;
using SceneKit::SpriteRow;

const PhotoFinaleConfig Phase07_SprayView::kFinale{.bookGlobal = &book7, .bookZ = 100,
                                                   .copyPattern = "Photo_click7_%d.png", .overlayParkY = 10000.f,
                                                   .particleDelay = 0.5f, .particlePoint = {512.f, 384.f},
                                                   .flashScale = 2.3f};

// Only the address of kFinale is stored here, so the order in which the two objects are
// initialized does not matter.
const SceneKit::StartConfig Phase07_SprayView::kStart{
    .className = "Phase07_SprayView", .sceneCode = 71, .settingsGlobal = &shoes_spary, .settingsZ = 100,
    .particleLayer = true, .particleZ = 100000, .hintLayer = true, .hintZ = 10000,
    .intro = {"MAKE THE BOW OF THE LESS.mp3", 0.5f, 2.0f}, .narrowing = SceneKit::Narrowing{0.8f, 1.3f, 150.f},
    .touchDelay = 0.f, .finale = &Phase07_SprayView::kFinale, .praise = {SceneKit::kLongPraise, 10, 0.f}};

// Entry k belongs to button and icon k, the icon being "Icon_less_1.png" for k = 0; reorder them
// together.
const std::array<Color3B, Phase07_SprayView::kColours> Phase07_SprayView::kLaceTints{
    {{135, 206, 250}, {255, 228, 181}, {126, 192, 238}, {210, 180, 140}}};

namespace {

// Starts at opacity 0 and is seen only through the fades in secondBowDone. Its z of 1000 puts it
// over the shoes and laces, which go no higher than 20.
constexpr SpriteRow kDim{"Img_Blacks.png", {514, 384}, 1000, {2.3f, 1.f}, 0};
constexpr Vec2 kSecondShoeAt{537, 502};
constexpr Vec2 kFirstShoeAt{500, 500};
constexpr float kSecondHolesDx = -10.f, kFirstHolesDx = 13.f;

constexpr Vec2 kColumnAway{5000, 500};
constexpr Vec2 kColourHome[Phase07_SprayView::kColours] = {{955, 632}, {955, 514}, {955, 383}, {955, 259}};
constexpr float kColumnDelay = 0.2f, kColumnSeconds = 1.0f;

struct LacePieceRow {
    Vec2 at;
    float rotation;
    int z;
    float scaleY;
    Vec2 movedTo;  ///< where it stands for the second shoe (none: where it was)
};
// Marks a piece with no second place. No code tests for it: firstBowDone lists the pieces it
// moves, so a new movedTo also needs its index there.
constexpr Vec2 kStays{};
constexpr LacePieceRow kLacePieceRows[Phase07_SprayView::kLacePieces] = {
    {{509, 528}, 90.f, 20, 1.5f, {522, 532}},
    {{509, 551}, 60.f, 1, 1.4f, {522, 557}},
    {{512, 597}, 60.f, 1, 1.4f, kStays},
    {{519, 552}, -60.f, 1, 1.4f, {525, 560}},
    {{517, 606}, -60.f, 1, 1.4f, kStays},
};
constexpr const char* kLacePiece = "Big_Less_part_2.png";
constexpr float kLaceScaleX = 1.2f, kLaceScaleY = 1.4f;
constexpr SpriteRow kLaceRight{"Big_Less_part_3.png", {530, 628}, 1};
constexpr SpriteRow kLaceLeft{"Big_Less_part_4.png", {447, 625}, 1};
constexpr Vec2 kLaceLeftMoved{461, 629};
// Entry i is the area of step i + 1, and the ring is set near it by other tables: kRingFirst for
// the first, then each ringTo for the next, as {493, 570} beside {490, 575}. Change them together.
constexpr Vec2 kTapAreaAt[Phase07_SprayView::kBowSteps] = {{553, 574}, {490, 575}, {544, 618}, {506, 618}};
constexpr SpriteRow kBow{"Big_Less_part_1.png", {517, 578}, 10};

struct PairRow {
    Vec2 shoe;
    bool mirrored;
    Vec2 holes;
    Vec2 laces[Phase07_SprayView::kLacePieces];
    float turns[Phase07_SprayView::kLacePieces];
    Vec2 bow;
};
// Row 0 fills pairL and row 1 pairR. Every place is in the layer's space, eyelets included,
// because the parts of the pair are separate children of the layer; in buildContent the eyelets
// are children of their shoe.
constexpr PairRow kPairRows[2] = {
    {{416, 425}, false, {406, 495}, {{406, 448}, {399, 472}, {399, 516}, {412, 469}, {406, 519}},
     {90.f, 60.f, 50.f, -50.f, -50.f}, {398, 501}},
    {{743, 421}, true, {768, 496}, {{769, 450}, {760, 474}, {760, 517}, {774, 470}, {767, 520}},
     {95.f, 60.f, 50.f, -50.f, -50.f}, {760, 502}},
};

/// One bow step: its sound, which loose end shows, the pieces it lays (1-based), the ring's next
/// place (the fourth step praises instead and the ring stays).
struct BowStepRow {
    const char* sound;
    bool leftEndShown;
    int pieces[2];
    Vec2 ringTo;
};
// A 0 in pieces fills an unused place: step 2 with {4, 0} shows lacePieces[3] and nothing else.
constexpr BowStepRow kBowStepRows[Phase07_SprayView::kBowSteps] = {
    {"thread move left.mp3", true, {1, 2}, {493, 570}},
    {"thread move right.mp3", false, {4, 0}, {543, 616}},
    {"thread move left.mp3", true, {3, 0}, {500, 616}},
    {"thread move right.mp3", false, {5, 0}, {}},
};

constexpr Vec2 kRingFirst{546, 572};
constexpr Vec2 kBowBurst{518, 622};
constexpr float kBurstDelay = 0.1f;
constexpr const char* kTapSound = "tap button.mp3";
constexpr const char* kBowCall = "MAKE THE BOW OF THE LESS.mp3";
constexpr float kBowCallAfter = 1.0f, kBowCallSeconds = 2.0f;
constexpr float kSwapAfter = 0.5f, kShoeFadeSeconds = 0.4f;
constexpr uint8_t kDimOpacity = 150;
constexpr float kDimIn = 0.1f, kDimHold = 0.5f, kDimOut = 1.0f;
constexpr float kPairAfter = 0.1f, kPairFadeDelay = 0.5f, kShareAfter = 1.0f;
constexpr float kCaptureAfter = 0.3f, kPartyAfter = 1.2f, kPartyDelay = 0.5f;
constexpr Vec2 kCentre{512, 384};

Sprite* transparent(Sprite* s) {
    s->setOpacity(0);
    return s;
}

// Builds a new action at each call, which the loops need, since an action can run on only one node
// at a time.
Action* fadeInAfter(float delay, float seconds) {
    return Sequence::create(DelayTime::create(delay), FadeTo::create(seconds, 255), nullptr);
}

// The closing Hide matters for a sprite with children: they keep their opacity while it fades and
// vanish only with its visibility.
Action* fadeOutAndHide(float delay, float seconds) {
    return Sequence::create(DelayTime::create(delay), FadeTo::create(seconds, 0), Hide::create(), nullptr);
}

}  // namespace

// --- the scene start ------------------------------------------------------------------------

bool Phase07_SprayView::init() {
    if (!beginScene(kStart)) return false;
    laceStage = 1;
    bowStep = 0;
    colourChosen = tintRightPair = false;
    buildContent();
    bringColumn(kColumnDelay);
    buildTouchTable();
    finishScene(backgroundSprite);
    return true;
}

// A child keeps its own opacity (only its visibility follows its parent's): the second shoe's
// eyelets show from the start beside the first shoe's, and the first shoe's stay opaque while it
// fades. The soles are drawn over their shoes as rims.
void Phase07_SprayView::buildContent() {
    backgroundSprite = SceneKit::placeSprite(this, ShoesWorkTable::kPad);
    dimSprite = SceneKit::placeSprite(this, kDim);
    // One flat black stretched over the canvas: sampled nearest it is the same picture, drawn
    // many times faster while it dims the pair.
    if (Texture2D* black = dimSprite->getTexture()) black->setAliasTexParameters();
    decorSprites = ShoesWorkTable::placeDecor(this);
    const std::string upper = ShoesWorkTable::upperPicture(), sole = ShoesWorkTable::solePicture();
    // At equal z the sprite added later is drawn on top, so the second shoe goes in first and
    // waits, transparent, under the first.
    secondShoe = transparent(SceneKit::placeSprite(this, {upper.c_str(), kSecondShoeAt, 1}));
    secondSole = transparent(SceneKit::placeSprite(this, {sole.c_str(), kSecondShoeAt, 1}));
    secondHoles = SceneKit::placeSprite(secondShoe,
                                        {ShoesWorkTable::kHolesPicture, ShoesWorkTable::holesIn(secondShoe, kSecondHolesDx), 1});
    shineSprite = SceneKit::placeSprite(this, {ShoesWorkTable::kShinePicture, ShoesWorkTable::kShineAt, 1});
    // All the buttons are added before the icons, so at equal z each icon is drawn over the button
    // whose place it shares.
    for (int k = 0; k < kColours; ++k)
        colourButtons[size_t(k)] = SceneKit::placeSprite(this, {"Phase07_button.png", kColumnAway, 1});
    for (int k = 0; k < kColours; ++k)
        colourIcons[size_t(k)] =
            SceneKit::placeSprite(this, {SceneKit::numbered("Icon_less_%d.png", k + 1).c_str(), kColumnAway, 1});
    firstShoe = SceneKit::placeSprite(this, {upper.c_str(), kFirstShoeAt, 1});
    firstShoe->setFlipX(true);
    firstSole = SceneKit::placeSprite(this, {sole.c_str(), kFirstShoeAt, 1});
    firstSole->setFlipX(true);
    firstHoles = SceneKit::placeSprite(firstShoe,
                                       {ShoesWorkTable::kHolesPicture, ShoesWorkTable::holesIn(firstShoe, kFirstHolesDx), 1});
    firstHoles->setFlipX(true);
    for (int i = 0; i < kLacePieces; ++i) {
        const LacePieceRow& row = kLacePieceRows[i];
        lacePieces[size_t(i)] = SceneKit::placeSprite(
            this, {kLacePiece, row.at, row.z, {kLaceScaleX, row.scaleY}, 255, {0.5f, 0.5f}, row.rotation});
        lacePieces[size_t(i)]->setVisible(false);
    }
    laceRight = SceneKit::placeSprite(this, kLaceRight);
    laceRight->setVisible(false);
    laceLeft = SceneKit::placeSprite(this, kLaceLeft);
    laceLeft->setVisible(false);
    for (int i = 0; i < kBowSteps; ++i) {
        tapAreas[size_t(i)] = SceneKit::placeSprite(this, {"close.png", kTapAreaAt[i], 1});
        tapAreas[size_t(i)]->setVisible(false);  // never shown: only their boxes count
    }
    bowSprite = SceneKit::placeSprite(this, kBow);
    bowSprite->setVisible(false);
    buildPairShoe(pairL, 0);
    buildPairShoe(pairR, 1);
}

void Phase07_SprayView::buildPairShoe(PairShoe& pair, int side) {
    const PairRow& row = kPairRows[side];
    pair.shoe = transparent(SceneKit::placeSprite(this, {ShoesWorkTable::upperPicture().c_str(), row.shoe, 1}));
    pair.shoe->setFlipX(row.mirrored);
    pair.sole = transparent(SceneKit::placeSprite(this, {ShoesWorkTable::solePicture().c_str(), row.shoe, 1}));
    pair.sole->setFlipX(row.mirrored);
    pair.holes = transparent(SceneKit::placeSprite(this, {ShoesWorkTable::kHolesPicture, row.holes, 1}));
    for (int i = 0; i < kLacePieces; ++i)
        pair.laces[size_t(i)] = transparent(SceneKit::placeSprite(
            this, {kLacePiece, row.laces[i], 1, {kLaceScaleX, kLaceScaleY}, 255, {0.5f, 0.5f}, row.turns[i]}));
    pair.bow = transparent(SceneKit::placeSprite(this, {kBow.file, row.bow, kBow.z}));
}

// Used at the start and again after the first bow; the column is home 1.2 s after the call, 0.2 s
// of waiting included.
void Phase07_SprayView::bringColumn(float delay) {
    for (int k = 0; k < kColours; ++k)
        for (Sprite* s : {colourButtons[size_t(k)], colourIcons[size_t(k)]})
            s->runAction(Sequence::create(DelayTime::create(delay), MoveTo::create(kColumnSeconds, kColourHome[k]), nullptr));
}

// The touch-began tests in their order, each seeing what the ones before it changed: the book's
// save-design button, the four colour icons, then the bow steps of the shoe in hand and its
// completion. The tap areas overlap, so one touch may take several due steps.
void Phase07_SprayView::buildTouchTable() {
    std::vector<SceneKit::HitTarget> rows;
    // This row is tested on every touch from the start, long before the photo, so it checks
    // finale() before asking for its state.
    rows.push_back({"save design", [this](const Vec2&) { return finale() && finale()->captureState() == 1; },
                    [this] { watchSaveDesign(); }});
    // k, and below it stage and step, are captured by value, as these loops are over long before a
    // touch runs the rows.
    for (int k = 0; k < kColours; ++k)
        rows.push_back({"lace colour", [this, k](const Vec2& p) { return SceneKit::inBox(colourIcons[size_t(k)], p); },
                        [this, k] { pickColour(k); }});
    for (int stage = 1; stage <= 2; ++stage) {
        for (int step = 1; step <= kBowSteps; ++step)
            rows.push_back({"bow step",
                            [this, stage, step](const Vec2& p) {
                                // Steps are taken only in turn: with bowStep at 0, a touch on the
                                // second area alone does nothing. Where the first two areas
                                // overlap, step 1 sets bowStep to 1 and the next row then takes
                                // step 2.
                                return laceStage == stage && colourChosen && bowStep == step - 1 &&
                                       SceneKit::inBox(tapAreas[size_t(step - 1)], p);
                            },
                            [this, step] { takeBowStep(step); }});
        // Has no place test and follows step 4, so the touch that takes the last step also
        // completes the bow. firstBowDone sets laceStage to 2 but clears colourChosen, which keeps
        // the same touch from running on into the second shoe's rows.
        rows.push_back({"bow done",
                        [this, stage](const Vec2&) { return laceStage == stage && colourChosen && bowStep == kBowSteps; },
                        [this, stage] {
                            if (stage == 1) firstBowDone();
                            else secondBowDone();
                        }});
    }
    beganTable_ = SceneKit::HitTable::everyThatHolds(std::move(rows));
}

// --- the laces ------------------------------------------------------------------------------

// A pick while the column still leaves picks again; a pick halfway through a bow keeps its step.
void Phase07_SprayView::pickColour(int k) {
    AudioEngine::getInstance()->playEffect(kTapSound);
    hints()->RoundHint(kRingFirst, 0.f);
    colourChosen = true;
    for (int j = 0; j < kColours; ++j)
        for (Sprite* s : {colourButtons[size_t(j)], colourIcons[size_t(j)]}) {
            // Ends an entrance that may still be running, which would otherwise pull against the
            // move away.
            s->stopAllActions();
            s->runAction(MoveTo::create(kColumnSeconds, kColumnAway));
        }
    laceLeft->setVisible(true);
    laceRight->setVisible(true);
    const Color3B tint = kLaceTints[size_t(k)];
    for (Sprite* s : {laceLeft, laceRight, bowSprite}) s->setColor(tint);
    for (Sprite* s : lacePieces) s->setColor(tint);
    // The pair's left shoe takes the first shoe's colour, its right one the second's.
    PairShoe& pair = tintRightPair ? pairR : pairL;
    for (Sprite* s : pair.laces) s->setColor(tint);
    pair.bow->setColor(tint);
}

void Phase07_SprayView::takeBowStep(int step) {
    const BowStepRow& row = kBowStepRows[step - 1];
    AudioEngine::getInstance()->playEffect(row.sound);
    // One loose end is shown after each step and the other hidden, replacing the two that
    // pickColour showed together.
    laceLeft->setVisible(row.leftEndShown);
    laceRight->setVisible(!row.leftEndShown);
    for (int piece : row.pieces)
        if (piece > 0) lacePieces[size_t(piece - 1)]->setVisible(true);
    if (step < kBowSteps) hints()->RoundHint(row.ringTo, 0.f);
    else correctAppreciationVocal();
    bowStep = step;
}

// The finished bow stays for 0.5 s, then the pieces hide and the shoes change places by fading
// until 0.9 s; the colour column arrives at 1.2 s. That order matters: a step needs a new colour
// first, so the delayed Hide has run before any piece is shown again.
void Phase07_SprayView::firstBowDone() {
    runAction(Sequence::create(DelayTime::create(kBowCallAfter), SoundAction::create(kBowCall, kBowCallSeconds), nullptr));
    hints()->HideRoundHint();
    particles()->ResetParticle(false, kBowBurst, kBurstDelay);
    laceLeft->setVisible(false);
    laceRight->setVisible(false);
    bowSprite->setVisible(true);
    laceStage = 2;
    bowStep = 0;
    tintRightPair = true;
    colourChosen = false;
    // The second shoe stands a little to the right: the pieces it reuses go along.
    laceLeft->runAction(Sequence::create(DelayTime::create(kSwapAfter), MoveTo::create(0.f, kLaceLeftMoved), nullptr));
    // The rows whose movedTo is not kStays; a piece listed here without a second place would jump
    // to kStays itself.
    for (int i : {1, 0, 3})
        lacePieces[size_t(i)]->runAction(
            Sequence::create(DelayTime::create(kSwapAfter), MoveTo::create(0.f, kLacePieceRows[i].movedTo), nullptr));
    for (Sprite* s : lacePieces) s->runAction(Sequence::create(DelayTime::create(kSwapAfter), Hide::create(), nullptr));
    for (Sprite* s : {firstShoe, firstSole}) s->runAction(fadeOutAndHide(kSwapAfter, kShoeFadeSeconds));
    bowSprite->runAction(Sequence::create(DelayTime::create(kSwapAfter), Hide::create(), nullptr));
    for (Sprite* s : {secondShoe, secondSole}) s->runAction(fadeInAfter(kSwapAfter, kShoeFadeSeconds));
    bringColumn(kColumnDelay);
}

// Counted from here, the black is at its full 150 from 0.1 to 0.6 s, while the single shoe gives
// way. The pair fades in from 0.6 to 1.0 s, Share runs at 1.1 s, capture at 1.4 s and
// Show_Partical at 2.3 s.
void Phase07_SprayView::secondBowDone() {
    dimSprite->runAction(Sequence::create(FadeTo::create(kDimIn, kDimOpacity), DelayTime::create(kDimHold),
                                          FadeTo::create(kDimOut, 0), nullptr));
    particles()->ResetParticle(false, kBowBurst, kBurstDelay);
    laceLeft->setVisible(false);
    laceRight->setVisible(false);
    bowSprite->setVisible(true);
    // No lace row holds for stage 0, so further touches cannot complete the bow again; the
    // save-design row does not depend on it.
    laceStage = 0;
    hints()->HideRoundHint();
    scheduleOnce(schedule_selector(Phase07_SprayView::Show_Pair_Shoes), kPairAfter);
}

// --- the pair and the photo -----------------------------------------------------------------

void Phase07_SprayView::Show_Pair_Shoes(float) {
    for (Sprite* s : lacePieces) s->setVisible(false);
    bowSprite->runAction(fadeOutAndHide(0.f, kShoeFadeSeconds));
    // The shoe stays opaque while the bow fades, then goes at 0.4 s together with its eyelets. The
    // pair starts to appear at 0.5 s, so the two are not seen at once.
    for (Sprite* s : {secondShoe, secondSole})
        s->runAction(Sequence::create(DelayTime::create(kShoeFadeSeconds), Hide::create(), nullptr));
    for (const PairShoe* pair : {&pairL, &pairR}) {
        for (Sprite* s : {pair->shoe, pair->sole, pair->holes}) s->runAction(fadeInAfter(kPairFadeDelay, kShoeFadeSeconds));
        for (Sprite* s : pair->laces) s->runAction(fadeInAfter(kPairFadeDelay, kShoeFadeSeconds));
        pair->bow->runAction(fadeInAfter(kPairFadeDelay, kShoeFadeSeconds));
    }
    scheduleOnce(schedule_selector(Phase07_SprayView::Share), kShareAfter);
}

void Phase07_SprayView::Share(float) {
    scheduleOnce(schedule_selector(Phase07_SprayView::capture), kCaptureAfter);
    scheduleOnce(schedule_selector(Phase07_SprayView::Show_Partical), kPartyAfter);
}

void Phase07_SprayView::capture(float) {
    // Touch is turned on before the capture, since the save-design row can only be reached through
    // onTouchesBegan.
    setTouchEnabled(true);
    finale()->capture();
}

void Phase07_SprayView::Show_Partical(float) { particles()->ResetParticle(true, kCentre, kPartyDelay); }

// --- touches --------------------------------------------------------------------------------

void Phase07_SprayView::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    // The play happens on touch down alone: moves just keep touchPoint current, and releases only
    // log it.
    beganTable_.dispatch(touchPoint);
}

void Phase07_SprayView::onTouchesMoved(const std::vector<Touch*>& touches) { keepTouchPoint(touches); }

void Phase07_SprayView::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    engine::log("pt(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
}
