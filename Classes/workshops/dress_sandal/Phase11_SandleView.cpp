/*
 * Runs a sandal-making scene in steps: pick a sole and a strap, drag colours and patterns onto
 * them, add a brooch, then show the finished pair for the photo. A touch-down first runs the hit
 * table, whose rows are opened and closed by the step flags, and then offers the touch to the drag
 * table, which carries a swatch until it lands on a part or goes home. The same two columns of
 * sprites serve soles and straps first, then colours and patterns. Picks and drops set flags that
 * offer the next button; its tap starts an iris and timers that rebuild the bench for the
 * following step. Choices made on the bench are copied to the hidden pair, or remembered by index,
 * so the last step has to do little more than reveal it.
 */
#include "workshops/dress_sandal/Phase11_SandleView.h"

#include <string>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/SettingPannel.h"
#include "shell/platform/Globals.h"

using namespace engine;
using SceneKit::SpriteRow;

// kStart takes the address of this pointer, and onTouchesEnded tests it for null before each use.
SettingPannel* setting_sandle = nullptr;
Ph18_bookView* book11 = nullptr;

const PhotoFinaleConfig Phase11_SandleView::kFinale{.bookGlobal = &book11, .bookZ = 1410065408,
                                                    .copyPattern = "Photo_click11_%d.png", .overlayParkY = 10000.f,
                                                    .particleDelay = 0.5f, .flashScale = 2.3f};

// The intro is two clips in a row (spoken from init); touch is on from 0.1 s, while the columns
// still slide.
const SceneKit::StartConfig Phase11_SandleView::kStart{
    .className = "Phase11_SandleView", .sceneCode = 11, .settingsGlobal = &setting_sandle, .settingsZ = 100,
    .particleLayer = true, .particleZ = 10000, .narrowing = SceneKit::Narrowing{0.85f, 1.3f, 100.f},
    .squeezePoll = true, .backKeyDelay = SceneKit::kBackKeyDelay, .touchDelay = 0.1f,
    .finale = &Phase11_SandleView::kFinale, .praise = {SceneKit::kLongPraise, 10, 3.f}};

namespace {

constexpr const char* kTapSound = "tap button.mp3";
constexpr const char* kPlate = "Phase07_button.png";
constexpr const char* kPickedPlate = "Phase11_Btn_Gray.png";
constexpr const char* kSoleButtons = "Down_Sandle_%d.png";
constexpr const char* kStrapButtons = "Up_Sandle_%d.png";
constexpr const char* kColourSwatches = "Img_Color_%d.png";
constexpr const char* kPatternSwatches = "Img_Shape_%d.png";
constexpr const char* kBenchSoles = "Img_Big_Down_Sandle_%d.png";
constexpr const char* kBenchStraps = "Img_Big_Up_Sandle_%d.png";
constexpr const char* kPatternPictures = "Pattern_%d.png";
constexpr const char* kBroochesLeft = "Img_broch_%d.png";
constexpr const char* kBroochesRight = "Img_broch_R_%d.png";

constexpr SpriteRow kBackground{"Phase11_bg.png", {512, 384}, 0};
// Waiting points far to the left and right of the bench. The columns slide in from here at the
// start, and the brooch columns wait here until Brouch_View.
constexpr Vec2 kLeftStart{-500, 500}, kRightStart{5000, 500};
constexpr SpriteRow kBody{"Img_Big_Sandle.png", {508, 435}, 2};
constexpr SpriteRow kSole{"Img_Big_Down_Sandle_1.png", {502, 440}, 1};
constexpr SpriteRow kStrap{"Img_Big_Up_Sandle_4.png", {508, 435}, 3};
constexpr SpriteRow kNext{"setting_next.png", {1050, 715}, 3, {0.8f, 1.f}, 0};
constexpr SpriteRow kBrooch{"Img_broch_1.png", {601, 356}, 500};
constexpr SpriteRow kPairBackdrop{"Phase11_bg.png", {512, 384}, 600, {2.2f, 1.f}};
constexpr SpriteRow kPairLeftSole{"Img_Middle_Sandle_L.png", {532, 402}, 600};
constexpr SpriteRow kPairLeftStrap{"Img_Left_Sandle_1.png", {532, 402}, 650};
constexpr SpriteRow kPairRightSole{"Img_Middle_Sandle_R.png", {538, 394}, 600};
constexpr SpriteRow kPairRightStrap{"Img_Right_Sandle_1.png", {536, 397}, 650};
constexpr SpriteRow kPairLeftBrooch{"Img_broch_1.png", {465, 300}, 700};
constexpr SpriteRow kPairRightBrooch{"Img_broch_1.png", {597, 300}, 700};
constexpr SpriteRow kPanelIris{"TransitionRoundFade.png", {512, 386}, 1000000, {17.f, 17.f}};
constexpr Vec2 kProbeStart{1100, 1000};
// Used both for the probe's offset and for the drags' offset, so the probe and the carried swatch
// stay at one point: a finger at (500, 300) puts both at (500, 400).
constexpr float kCarryAbove = 100.f;
constexpr int kCarriedZ = 5000, kHeldPatternZ = 100;
constexpr Vec2 kLeftAway{-5000, 5000}, kRightAway{5000, 5000};
constexpr Vec2 kBroochesAwayLeft{-5000, 500}, kBroochesAwayRight{5000, 500};
constexpr Vec2 kBenchBurst{508, 428}, kSoleBurst{477, 404}, kCentre{512, 384};

// Entry 0 is a filler because colours are numbered from 1 while sprite arrays start at 0: colour 2
// takes {171, 3, 33}, and its swatch is leftItems[1].
constexpr Color3B kTints[5] = {{}, {1, 180, 1}, {171, 3, 33}, {189, 145, 11}, {9, 74, 152}};
// Number 0 means that no colour is in the hand, so this test must pass before heldColour - 1 is
// used as an index.
bool holdsColour(int c) { return c >= 1 && c <= Phase11_SandleView::kColours; }

// The next button's pulse in each step that offers it.
enum Step { kColourStep = 2, kBroochStep = 3 };
// Marks the endless pulse alone, so that offerNext can stop it without touching the button's show,
// hide and fade actions.
constexpr int kPulseTag = 0x5a11;

void playTap() { AudioEngine::getInstance()->playEffect(kTapSound); }

}  // namespace

// How each set of pattern sprites is made: the mask picture (numbered by style where it has a
// "%d"), where it stands while the patterns are clipped to it, where the sprites then stand.
struct Phase11_SandleView::PatternSet {
    const char* mask;
    Vec2 maskAt, placedAt;
    int z;
};

namespace {

constexpr Vec2 kMaskCentre{514, 384};

}  // namespace

// --- the scene start ------------------------------------------------------------------------

bool Phase11_SandleView::init() {
    if (!beginScene(kStart)) return false;
    // Must come before finishScene, which is handed the background made here, and before any
    // touch, since the table rows use these sprites and drops_.
    buildContent();
    SceneKit::speakAfter(this, 0.5f, {{"LET'S MAKE A BEAUTIFUL PAIR OF SANDLES.mp3", 2.5f},
                                      {"SELECT YOUR FAVORITE HEALS .mp3", 2.0f}});
    buildTouchTables();
    finishScene(background);
    return true;
}

// Builds one sprite for each pattern, all clipped to the same mask. Style 0 means the mask's file
// name is used as it stands; a style from 1 is put into its "%d", so kBenchSoles with style 2
// gives "Img_Big_Down_Sandle_2.png". Index k holds "Pattern_(k+1).png". The 52 sprites are 4 for
// the body, 16 for the straps, 16 for the soles and 16 for the pair.
std::array<Sprite*, 4> Phase11_SandleView::makeSet(const PatternSet& set, int style) {
    std::array<Sprite*, 4> out{};
    const std::string mask = style > 0 ? SceneKit::numbered(set.mask, style) : set.mask;
    for (int k = 0; k < kPatterns; ++k) {
        // Made when shown: the bench keeps 52 patterns ready, and holds the pixels of the few shown.
        Sprite* s = drops_->clipWhenShown(SceneKit::numbered(kPatternPictures, k + 1), mask, set.maskAt);
        s->setPosition(set.placedAt);
        addChild(s, set.z);
        out[k] = s;
    }
    return out;
}

void Phase11_SandleView::buildContent() {
    DropStepDef def = defaultDropStepDef();
    def.maskOffset = {0.f, 0.f};
    def.probeFile = "close.png";
    def.probeScale = 0.25f;
    // Below the background's z of 0, so the probe is covered while it does its hit testing.
    def.probeZ = -50;
    def.probeOffset = {0.f, kCarryAbove};
    // Has to exist before the first makeSet call, which clips its patterns through it.
    drops_ = std::make_unique<DropStep>(this, def);
    drops_->probe()->setPosition(kProbeStart);

    background = SceneKit::placeSprite(this, kBackground);
    // Builds one column: four plates, then four pictures at the same z, so the pictures are drawn
    // over their plates. A plate and its picture share start, delay and slot, which keeps them
    // together during the slide; it ends after 1.2 s.
    const auto column = [this](std::array<Sprite*, 4>& buttons, std::array<Sprite*, 4>& items, const char* pictures,
                               Vec2 start, const std::array<Vec2, 4>& slots) {
        for (int i = 0; i < 4; ++i) buttons[i] = SceneKit::placeSprite(this, {kPlate, start, 1});
        for (int i = 0; i < 4; ++i) {
            const std::string picture = SceneKit::numbered(pictures, i + 1);
            items[i] = SceneKit::placeSprite(this, {picture.c_str(), start, 1});
        }
        for (int i = 0; i < 4; ++i)
            for (Sprite* s : {buttons[i], items[i]})
                s->runAction(Sequence::create(DelayTime::create(0.2f), MoveTo::create(1.0f, slots[i]), nullptr));
    };
    column(leftButtons, leftItems, kSoleButtons, kLeftStart, leftSlots);
    column(rightButtons, rightItems, kStrapButtons, kRightStart, rightSlots);
    sandalBody = SceneKit::placeSprite(this, kBody);
    bigSole = SceneKit::placeSprite(this, kSole);
    // Made with a placeholder style and hidden; pickSole gives it the chosen picture and shows it.
    // The strap below works the same way.
    bigSole->setVisible(false);
    bigStrap = SceneKit::placeSprite(this, kStrap);
    bigStrap->setVisible(false);
    nextButton = SceneKit::placeSprite(this, kNext);

    bodyPatterns = makeSet({"Img_Big_Sandle.png", {508, 435}, {508, 435}, 100}, 0);
    // The index is the style from 0 and the picture number is one higher. The patterns are clipped
    // with the mask at one point and then stand at another, so the two positions have to be tuned
    // as a pair.
    for (int s = 0; s < kStyles; ++s) strapPatterns[s] = makeSet({kBenchStraps, kMaskCentre, {513, 432}, 100}, s + 1);
    for (int s = 0; s < kStyles; ++s) solePatterns[s] = makeSet({kBenchSoles, kMaskCentre, {500, 441}, 100}, s + 1);

    // Both brooch columns are complete from the start but stay at the waiting points; Brouch_View
    // only has to move them. Plates again come before pictures so that the pictures lie on top.
    for (int b = 0; b < kBrooches; ++b) broochButtonsLeft[b] = SceneKit::placeSprite(this, {kPlate, kLeftStart, 1});
    for (int b = 0; b < kBrooches; ++b) {
        const std::string picture = SceneKit::numbered(kBroochesLeft, b + 1);
        broochItemsLeft[b] = SceneKit::placeSprite(this, {picture.c_str(), kLeftStart, 1});
    }
    for (int b = 0; b < kBrooches; ++b) broochButtonsRight[b] = SceneKit::placeSprite(this, {kPlate, kRightStart, 1});
    for (int b = 0; b < kBrooches; ++b) {
        const std::string picture = SceneKit::numbered(kBroochesRight, b + 1);
        broochItemsRight[b] = SceneKit::placeSprite(this, {picture.c_str(), kRightStart, 1});
    }
    sandalBrooch = SceneKit::placeSprite(this, kBrooch);
    pairBackdrop = SceneKit::placeSprite(this, kPairBackdrop);
    pairLeftSole = SceneKit::placeSprite(this, kPairLeftSole);
    pairLeftStrap = SceneKit::placeSprite(this, kPairLeftStrap);
    pairRightSole = SceneKit::placeSprite(this, kPairRightSole);
    pairRightStrap = SceneKit::placeSprite(this, kPairRightStrap);
    pairLeftBrooch = SceneKit::placeSprite(this, kPairLeftBrooch);
    pairRightBrooch = SceneKit::placeSprite(this, kPairRightBrooch);
    // These stay hidden through the bench steps, yet they already take the tints and the brooch
    // picture as the player chooses, so nothing has to be copied when the pair appears.
    for (Sprite* s : {sandalBrooch, pairBackdrop, pairLeftSole, pairLeftStrap, pairRightSole, pairRightStrap,
                      pairLeftBrooch, pairRightBrooch})
        s->setVisible(false);
    pairLeftStrapPatterns = makeSet({"Img_Left_Sandle_1.png", kMaskCentre, {531, 403}, 650}, 0);
    pairRightStrapPatterns = makeSet({"Img_Right_Sandle_1.png", kMaskCentre, {535, 395}, 650}, 0);
    // At z 640 the sole patterns lie above the soles (600) and below the straps (650), so a sole
    // pattern does not cover a strap.
    pairLeftSolePatterns = makeSet({"Img_Middle_Sandle_L.png", {532, 402}, {535, 403}, 640}, 0);
    pairRightSolePatterns = makeSet({"Img_Middle_Sandle_R.png", {538, 394}, {535, 403}, 640}, 0);
    panelIris = SceneKit::placeSprite(this, kPanelIris);
    panelIris->setVisible(false);  // open: nothing of it on the canvas (see panelIrisRun)
}

// The touch-down blocks in their order; every one that applies runs.
void Phase11_SandleView::buildTouchTables() {
    std::vector<SceneKit::HitTarget> t;
    t.push_back({"save design", [this](const Vec2&) { return finale()->captureState() == 1; },
                 [this] { watchSaveDesign(); }});
    // Holds once nextAfterBrooch has ended the design. It has no action of its own and stands
    // after the save row, so that row is tested first.
    t.push_back({"finished", [this](const Vec2&) { return designFinished; }, {}, false, true});
    // The left pictures are soles here and colours later. The open flag, not the sprite, decides
    // what a touch on them means, so the two flags must not be set together.
    for (int s = 0; s < kStyles; ++s)
        t.push_back({"sole", [this, s](const Vec2& p) { return soleChoiceOpen && SceneKit::inBox(leftItems[s], p); },
                     [this, s] { pickSole(s); }});
    for (int s = 0; s < kStyles; ++s)
        t.push_back({"strap", [this, s](const Vec2& p) { return strapChoiceOpen && SceneKit::inBox(rightItems[s], p); },
                     [this, s] { pickStrap(s); }});
    // Ignores the touch point on purpose: nextAfterChoice first has to offer the button, and only
    // then tests whether the touch is on it. The other two next rows follow the same scheme.
    t.push_back({"choice next", [this](const Vec2&) { return soleChosen && strapChosen; }, [this] { nextAfterChoice(); }});
    // Colours count from 1 and patterns from 0; the -1 belongs to the colour rows only.
    for (int c = 1; c <= kColours; ++c)
        t.push_back({"colour", [this, c](const Vec2& p) { return colourButtonsOpen && SceneKit::inBox(leftButtons[c - 1], p); },
                     [this, c] { holdColour(c); }});
    for (int k = 0; k < kPatterns; ++k)
        t.push_back({"pattern", [this, k](const Vec2& p) { return patternButtonsOpen && SceneKit::inBox(rightItems[k], p); },
                     [this, k] { holdPattern(k); }});
    for (int b = 1; b <= kBrooches; ++b) {
        t.push_back({"brooch",
                     [this, b](const Vec2& p) { return broochStepOpen && SceneKit::inBox(broochItemsLeft[b - 1], p); },
                     [this, b] { pickBrooch(b, true); }});
        t.push_back({"brooch",
                     [this, b](const Vec2& p) {
                         // Leaves out a point that the left picture also covers, so one touch
                         // cannot pick the same brooch number through both rows.
                         return broochStepOpen && !SceneKit::inBox(broochItemsLeft[b - 1], p) &&
                                SceneKit::inBox(broochItemsRight[b - 1], p);
                     },
                     [this, b] { pickBrooch(b, false); }});
    }
    t.push_back({"brooch next", [this](const Vec2&) { return broochChosen; }, [this] { nextAfterBrooch(); }});
    // One colour and one pattern are enough, and they may be on different parts: a coloured sole
    // with a patterned strap passes, two colours without a pattern do not.
    t.push_back({"colour next",
                 [this](const Vec2&) { return (strapColoured || soleColoured) && (solePatterned || strapPatterned); },
                 [this] { nextAfterColour(); }});
    beganTable_ = SceneKit::HitTable::everyThatHolds(std::move(t));

    // A colour rides 100 units above the finger with the probe, which is what lands; a pattern
    // swatch rides there too and lands itself. The sole is tested first.
    std::vector<SceneKit::DropTarget> colourTargets{
        {"sole", [this](Node*, const Vec2&) { return drops_->probeOver(bigSole); }, [this](Node*) { colourSole(heldColour); }},
        {"strap", [this](Node*, const Vec2&) { return drops_->probeOver(bigStrap); }, [this](Node*) { colourStrap(heldColour); }},
    };
    std::vector<SceneKit::DropTarget> patternTargets{
        {"sole", [this](Node* swatch, const Vec2&) { return DropStep::overOpaque(swatch, bigSole); },
         [this](Node*) { patternSole(heldPattern); }},
        {"strap", [this](Node* swatch, const Vec2&) { return DropStep::overOpaque(swatch, bigStrap); },
         [this](Node*) { patternStrap(heldPattern); }},
    };
    dragTable_ = SceneKit::DragTable(
        this, {{.name = "colour",
                .pick = [this](const Vec2&) -> Node* {
                    // The touch point is not tested here because holdColour has already done its
                    // work in the same touch-down. With heldColour back at 0 after a drop or a
                    // miss, a touch elsewhere starts no drag.
                    return colourDragOpen && holdsColour(heldColour) ? leftItems[heldColour - 1] : nullptr;
                },
                .offset = {0.f, kCarryAbove},
                .targets = std::move(colourTargets),
                .home = {.how = SceneKit::HomeRule::How::Instant},
                .homeOf = [this](Node*) { return leftSlots[heldColour - 1]; },
                .onMove = [this](Node* swatch, const Vec2& finger) {
                    drops_->probeAt(finger);
                    reorderChild(swatch, kCarriedZ);
                },
                .onMiss = [this](Node*) {
                    // homeOf reads heldColour as an index, so it relies on being asked while the
                    // number is still 1 to 4. Parking the probe keeps it from resting over a part.
                    heldColour = 0;
                    drops_->parkProbe();
                }},
               {.name = "pattern",
                .pick = [this](const Vec2&) -> Node* { return patternHeld ? rightItems[heldPattern] : nullptr; },
                .offset = {0.f, kCarryAbove},
                .targets = std::move(patternTargets),
                .home = {.how = SceneKit::HomeRule::How::Instant},
                .homeOf = [this](Node*) { return rightSlots[heldPattern]; },
                .onMove = [this](Node* swatch, const Vec2&) { reorderChild(swatch, kCarriedZ); },
                .onMiss = [this](Node*) { patternHeld = false; }}});
}

// --- touches --------------------------------------------------------------------------------

void Phase11_SandleView::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    if (dragTable_.dragging()) return;  // another finger while one carries a swatch
    // Must run before dragTable_.began: the rows set heldColour or patternHeld, and the drag
    // table's pick functions read them to find the swatch to carry.
    beganTable_.dispatch(touchPoint);
    // Tested after the dispatch because the dispatch itself may have finished the design; from
    // then on no drag may start.
    if (designFinished) return;
    dragTable_.began(touches.front(), touchPoint);
}

void Phase11_SandleView::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    dragTable_.moved(touches.front(), touchPoint);
}

void Phase11_SandleView::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    // A second finger lifting must not end the drag of the finger that carries the swatch.
    if (dragTable_.dragging() && !dragTable_.isDragging(touches.front())) return;
    if (setting_sandle) setting_sandle->viewPannel();
    dragTable_.ended(touches.front(), touchPoint);
    engine::log("pt(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
}

// --- the touch-down's blocks ------------------------------------------------------------------

void Phase11_SandleView::pickSole(int s) {
    // soleStyle outlives this step: Change_Pattern_Down uses it to choose which set of clipped
    // patterns fits the sole. Picking again simply replaces the style until the next button closes
    // the choice.
    pickedIndex = soleStyle = s;
    engine::log("button touch left,,");
    pressMark(leftButtons[s], leftButtons);
    bigSole->setVisible(true);
    SceneKit::retexture(bigSole, SceneKit::numbered(kBenchSoles, s + 1));
    soleChosen = true;
    toolDone(kSoleBurst, 1.0f);
    correctAppreciationVocal();
}

void Phase11_SandleView::pickStrap(int s) {
    // strapStyle later selects the strap's pattern set in Change_Pattern, so it must stay in step
    // with the picture shown on the bench.
    pickedIndex = strapStyle = s;
    engine::log("button touch right,,");
    pressMark(rightButtons[s], rightButtons);
    bigStrap->setVisible(true);
    SceneKit::retexture(bigStrap, SceneKit::numbered(kBenchStraps, s + 1));
    strapChosen = true;
    toolDone(kBenchBurst, 0.2f);
    correctAppreciationVocal();
}

void Phase11_SandleView::nextAfterChoice() {
    // nextOfferedIn_ is 0 before any offer, 1 for this step, and 2 or 3 from offerNext. Without
    // the test, each touch-down made while both parts are chosen would start another fade.
    if (nextOfferedIn_ == 0) {  // it fades in right after the pair is picked
        nextOfferedIn_ = 1;
        nextButton->runAction(Sequence::create(DelayTime::create(0.2f), FadeTo::create(0.5f, 255), nullptr));
    }
    if (!SceneKit::inBox(nextButton, touchPoint)) return;
    panelIrisRun();
    nextButton->runAction(Sequence::create(DelayTime::create(0.2f), Hide::create(), nullptr));
    // Closes the rows of the choice step at once, before the columns change their meaning. Colour
    // drags are allowed from here, but need a held colour, and the colour rows stay shut until
    // Color_View opens them.
    soleChosen = strapChosen = soleChoiceOpen = strapChoiceOpen = false;
    colourDragOpen = true;
    // Falls within the iris's 0.5 s closing: at 0.4 s its scale has gone from 17 to about 4.2, so
    // the pictures change while it is drawing in.
    scheduleOnce(schedule_selector(Phase11_SandleView::Color_View), 0.4f);
    // Clears the marks of the chosen sole and strap, which would otherwise look like a chosen
    // colour and pattern.
    for (auto* column : {&leftButtons, &rightButtons})
        for (Sprite* plate : *column) SceneKit::retexture(plate, kPlate);
    SceneKit::speakAfter(this, 0.5f, {{"SELECT YOUR FAVORITE COLOR .mp3", 2.0f}});
}

void Phase11_SandleView::holdColour(int c) {
    // Only notes the colour; the drag table picks its swatch up later in the same touch-down, and
    // the drop gives it to a part.
    heldColour = c;
    pressMark(leftButtons[c - 1], leftButtons);
}

// The swatch in the hand; which pattern a part shows is taken at its drop (a quick next pick
// must not change what an earlier drop lays).
void Phase11_SandleView::holdPattern(int k) {
    pickedPattern = heldPattern = k;
    patternHeld = true;
    reorderChild(rightItems[k], kHeldPatternZ);
    pressMark(rightButtons[k], rightButtons);
}

void Phase11_SandleView::pickBrooch(int b, bool left) {
    const std::string picture = SceneKit::numbered(left ? kBroochesLeft : kBroochesRight, b);
    pickedIndex = b - 1;
    broochChosen = true;
    sandalBrooch->setVisible(true);
    // Dresses the bench and both shoes of the pair in one go. The left and right columns have
    // their own picture files, so the side touched decides which file is used.
    for (Sprite* s : {sandalBrooch, pairLeftBrooch, pairRightBrooch}) SceneKit::retexture(s, picture);
    // One brooch is chosen across both columns, so the plates of both are made plain before the
    // new one is marked.
    pressMark((left ? broochButtonsLeft : broochButtonsRight)[b - 1], broochButtonsLeft, broochButtonsRight);
    toolDone(kBenchBurst, 0.3f);
    correctAppreciationVocal();
}

void Phase11_SandleView::nextAfterBrooch() {
    offerNext(kBroochStep);
    if (!SceneKit::inBox(nextButton, touchPoint)) return;
    panelIrisRun();
    // The delays build on one another: the iris has opened again after 1.5 s, when the pair
    // appears, its patterns follow at 1.8 s and the photo is taken at 2.0 s. Moving the photo
    // earlier would leave parts of the pair out of it.
    scheduleOnce(schedule_selector(Phase11_SandleView::Show_Pair_Sandle), 1.5f);
    broochChosen = false;
    std::vector<Sprite*> patterns;
    // strapPattern is the pattern Change_Pattern really showed, not just the one dropped. The
    // range test keeps an unset index from reaching the arrays.
    if (pairStrapPattern && strapPattern >= 0 && strapPattern < kPatterns)
        patterns.insert(patterns.end(), {pairLeftStrapPatterns[strapPattern], pairRightStrapPatterns[strapPattern]});
    if (pairSolePattern && solePattern >= 0 && solePattern < kPatterns)
        patterns.insert(patterns.end(), {pairLeftSolePatterns[solePattern], pairRightSolePatterns[solePattern]});
    if (!patterns.empty())
        SceneKit::after(this, 1.8f, [patterns] {
            for (Sprite* s : patterns) s->setVisible(true);
        });
    SceneKit::speakAfter(this, 1.2f, {{"I LOVE THE BEAUTIFUL SANDLES .mp3", 2.0f}});
    designFinished = true;
    scheduleOnce(schedule_selector(Phase11_SandleView::Show_Tool_Done_Partical), 0.3f);
    scheduleOnce(schedule_selector(Phase11_SandleView::capture), 2.0f);
}

void Phase11_SandleView::nextAfterColour() {
    offerNext(kColourStep);
    if (!SceneKit::inBox(nextButton, touchPoint)) return;
    panelIrisRun();
    scheduleOnce(schedule_selector(Phase11_SandleView::Brouch_View), 0.f);
    SceneKit::speakAfter(this, 0.5f, {{"PUT SOME CUTE STICKRS ON IT .mp3", 2.0f}});
    // With both pattern flags false the colour row no longer holds, whatever the colour flags say.
    // It also keeps correctAppreciationVocal from offering the colour step again when a brooch is
    // picked.
    solePatterned = soleColoured = strapPatterned = false;
}

// --- the drops ----------------------------------------------------------------------------------

void Phase11_SandleView::colourSole(int c) {
    // Tints the bench sole and both soles of the pair together, so the pair matches when it is
    // shown. The index must be 1 to 4, since entry 0 is the filler.
    for (Sprite* s : {bigSole, pairLeftSole, pairRightSole}) s->setColor(kTints[c]);
    soleColoured = true;
    // A swatch that lands is sent home here. The parameter c is used because heldColour is about
    // to be cleared.
    leftItems[c - 1]->setPosition(leftSlots[c - 1]);
    drops_->parkProbe();
    heldColour = 0;
    toolDone(kBenchBurst, 0.f);
    correctAppreciationVocal();
}

void Phase11_SandleView::colourStrap(int c) {
    // The body belongs to the strap's look on the bench and takes the same tint; the pair has no
    // separate body sprite.
    for (Sprite* s : {bigStrap, sandalBody, pairLeftStrap, pairRightStrap}) s->setColor(kTints[c]);
    strapColoured = true;
    leftItems[c - 1]->setPosition(leftSlots[c - 1]);
    drops_->parkProbe();
    heldColour = 0;
    toolDone(kBenchBurst, 0.f);
    correctAppreciationVocal();
}

// The sole's pattern counts for the next button only from the next touch-down on: the praise of
// this drop runs before the flag is set.
void Phase11_SandleView::patternSole(int k) {
    // The timer callback gets no pattern number, so the choice is left in this field and read 0.2
    // s later. solePattern changes only then.
    solePatternChoice = k;
    scheduleOnce(schedule_selector(Phase11_SandleView::Change_Pattern_Down), 0.2f);
    correctAppreciationVocal();
    toolDone(kBenchBurst, 0.f);
    patternHeld = false;
    rightItems[k]->setPosition(rightSlots[k]);
    solePatterned = pairSolePattern = true;
}

void Phase11_SandleView::patternStrap(int k) {
    // Set before the praise call, unlike the sole's flag, so this drop can itself offer the next
    // button when a part is already coloured.
    strapPatterned = true;
    strapPatternChoice = k;
    scheduleOnce(schedule_selector(Phase11_SandleView::Change_Pattern), 0.2f);
    correctAppreciationVocal();
    toolDone(kBenchBurst, 0.f);
    patternHeld = false;
    rightItems[k]->setPosition(rightSlots[k]);
    pairStrapPattern = true;
}

// --- timers ---------------------------------------------------------------------------------------

void Phase11_SandleView::Color_View(float) {
    // The rows open in the same call that changes the pictures, so a touch can never take a colour
    // or pattern while soles and straps are still shown.
    colourButtonsOpen = patternButtonsOpen = true;
    for (int i = 0; i < 4; ++i) {
        SceneKit::retexture(leftItems[i], SceneKit::numbered(kColourSwatches, i + 1));
        SceneKit::retexture(rightItems[i], SceneKit::numbered(kPatternSwatches, i + 1));
    }
}

void Phase11_SandleView::Brouch_View(float) {
    nextButton->runAction(Sequence::create(DelayTime::create(0.2f), Hide::create(), nullptr));
    broochStepOpen = true;
    // The colour and pattern flags stay set in the brooch step; it is the move far away that keeps
    // the old columns out of reach of a touch.
    for (int i = 0; i < 4; ++i) {
        rightItems[i]->setScale(0.f);
        leftItems[i]->setScale(0.f);
        for (Sprite* s : {leftItems[i], leftButtons[i]}) s->setPosition(kLeftAway);
        for (Sprite* s : {rightItems[i], rightButtons[i]}) s->setPosition(kRightAway);
    }
    for (int b = 0; b < kBrooches; ++b) {
        // Plate and picture move to the same slot in the same second and so arrive together.
        for (Sprite* s : {broochButtonsLeft[b], broochItemsLeft[b]}) s->runAction(MoveTo::create(1.0f, broochSlotsLeft[b]));
        for (Sprite* s : {broochItemsRight[b], broochButtonsRight[b]}) s->runAction(MoveTo::create(1.0f, broochSlotsRight[b]));
    }
}

void Phase11_SandleView::Show_Pair_Sandle(float) {
    for (Sprite* s : {pairBackdrop, pairLeftSole, pairRightSole, pairLeftStrap, pairRightStrap, pairLeftBrooch, pairRightBrooch})
        s->setVisible(true);
    // The pair's backdrop covers the whole canvas: the bench under it is no longer drawn.
    for (Sprite* s : {background, sandalBody, bigSole, bigStrap, sandalBrooch, nextButton}) s->setVisible(false);
    // Clears the bench's pattern sets for all four strap and sole styles. The pair's own patterns
    // are left alone, since nextAfterBrooch's later timer reveals them.
    for (auto* set : {&bodyPatterns, &strapPatterns[0], &strapPatterns[1], &strapPatterns[2], &strapPatterns[3], &solePatterns[0],
                      &solePatterns[1], &solePatterns[2], &solePatterns[3]})
        for (Sprite* s : *set) s->setVisible(false);
    for (int b = 0; b < kBrooches; ++b) {
        for (Sprite* s : {broochButtonsLeft[b], broochItemsLeft[b]}) s->setPosition(kBroochesAwayLeft);
        for (Sprite* s : {broochButtonsRight[b], broochItemsRight[b]}) s->setPosition(kBroochesAwayRight);
    }
}

void Phase11_SandleView::Show_Tool_Done_Partical(float) {
    if (particles()) particles()->ResetParticle(true, kCentre, 0.f);
}

// Shows the pattern dropped last on the strap (and on the body with it), for the strap picked.
void Phase11_SandleView::Change_Pattern(float) {
    const int s = strapStyle, p = strapPatternChoice;
    if (s < 0 || s >= kStyles) return;
    // Goes through all patterns so that a new drop also hides the previous one. With p = 2, number
    // 2 becomes visible on the strap and the body, and 0, 1 and 3 are hidden. Other strap styles
    // need no clearing, as the style is fixed once the choice step closes.
    for (int j = 0; j < kPatterns; ++j) {
        if (j == p) {
            strapPatterns[s][j]->setVisible(true);
            bodyPatterns[p]->setVisible(true);
            strapPattern = j;
            engine::log("pattern is change....");
        } else {
            strapPatterns[s][j]->setVisible(false);
            bodyPatterns[j]->setVisible(false);
        }
    }
}

void Phase11_SandleView::Change_Pattern_Down(float) {
    const int s = soleStyle, p = solePatternChoice;
    // Without a valid sole style there is no set to show, and solePattern keeps its value.
    if (s < 0 || s >= kStyles) return;
    for (int j = 0; j < kPatterns; ++j) {
        solePatterns[s][j]->setVisible(j == p);
        if (j == p) solePattern = j;
    }
}

void Phase11_SandleView::capture(float) {
    // The save row answers touch-downs, so touch has to be on once the photo is taken.
    setTouchEnabled(true);
    finale()->capture();
}

// --- voices and marks -------------------------------------------------------------------------------

void Phase11_SandleView::correctAppreciationVocal() {
    // Same condition as the colour row of the hit table. Testing it here too offers the button at
    // the drop that completes the step, without waiting for another touch. The praise of the base
    // class runs either way.
    if ((strapColoured || soleColoured) && (solePatterned || strapPatterned)) offerNext(kColourStep);
    GameScreen::correctAppreciationVocal();
}

void Phase11_SandleView::offerNext(int step) {
    if (nextOfferedIn_ == step) return;  // once offered in a step it stays so until its next tap
    nextOfferedIn_ = step;
    // The old step's pulse never ends by itself; left running, it would set the button's scale
    // against the new one.
    nextButton->stopActionByTag(kPulseTag);
    Action* pulse =
        step == kColourStep
            ? RepeatForever::create(Sequence::create(ScaleTo::create(0.5f, 0.95f), ScaleTo::create(0.5f, scalX, 1.f), nullptr))
            : RepeatForever::create(Sequence::create(ScaleTo::create(0.5f, 0.7f, 0.9f), ScaleTo::create(0.5f, 0.8f, 0.9f), nullptr));
    pulse->setTag(kPulseTag);
    nextButton->runAction(pulse);
    // The button was hidden when the previous step closed, so fading alone would not bring it
    // back.
    nextButton->runAction(Sequence::create(DelayTime::create(0.2f), Show::create(), nullptr));
    nextButton->runAction(Sequence::create(DelayTime::create(0.2f), FadeTo::create(0.5f, 255), nullptr));
}

void Phase11_SandleView::pressMark(Sprite* button, std::span<Sprite* const> column, std::span<Sprite* const> alsoPlain) {
    playTap();
    button->runAction(Sequence::create(ScaleTo::create(0.1f, 0.95f), ScaleTo::create(0.1f, 1.f), nullptr));
    // The chosen plate is usually part of the column, so all plates are made plain first and the
    // chosen one is marked last; the other order would wipe its mark.
    for (Sprite* plate : column) SceneKit::retexture(plate, kPlate);
    for (Sprite* plate : alsoPlain) SceneKit::retexture(plate, kPlate);
    SceneKit::retexture(button, kPickedPlate);
}

// Open at 17 times its size the iris shows nothing on the canvas but its clear middle, so it is
// drawn only while it closes and opens.
void Phase11_SandleView::panelIrisRun() {
    playTap();
    // Closes in 0.5 s, opens in 1.0 s and is hidden at 1.5 s. It ends at scale 17, where the next
    // run begins; callers time their changes of view by these figures.
    panelIris->runAction(Sequence::create(Show::create(), DelayTime::create(0.f), ScaleTo::create(0.5f, 1.f),
                                          ScaleTo::create(1.0f, 17.f), Hide::create(), nullptr));
}

void Phase11_SandleView::toolDone(const Vec2& point, float delay) {
    // Without a particle layer the burst is skipped and the step goes on as usual.
    if (particles()) particles()->ResetParticle(false, point, delay);
}
