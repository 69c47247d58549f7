/*
 * Runs a dress-up scene in two stages: the player picks one of six tops and joins its jigsaw
 * pieces, then colours the finished top and adds an accessory before a photo. Touch-began tests
 * pick a card or a piece, moves drag and snap the piece, and releases do the follow-up work, so
 * the jigsaw is laid out only when the finger lifts from a card. Integer fields gate the stages:
 * chosenTop and pzlno stay -1 until the layout, and colouringOn ends the jigsaw handling once it
 * is 1. The last snapped piece starts the timers that swap the panels behind the iris. The two
 * side bars then drive the colouring, and the next button appears when both bars have been used.
 */
#include "workshops/skirt_top/Ph4_jigsoView.h"

#include <string>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/Touch.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "shell/kit/DropStep.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/Ph18_bookView.h"
#include "shell/kit/SettingPannel.h"
#include "workshops/skirt_top/PieceSnapTable.h"

using namespace engine;
using SceneKit::SpriteRow;

// The addresses of these globals go into kStart and kFinale. The settings and particle pointers
// can be null, so the code below tests them before each use.
SettingPannel* setting_jigs = nullptr;
ParticleSetup* particle4 = nullptr;
Ph18_bookView* book4 = nullptr;

namespace {

// kStart passes the count 4 beside this array, so a clip added or removed here needs that number
// changed too.
constexpr const char* kRefusals[] = {"NO.mp3", "NOT THAT 1.mp3", "THAT'S WRONG .mp3", "TRY AGAIN .mp3"};

}  // namespace

// With prepareAtAttach off, tapNext has to call prepare() itself, and it does so 2 seconds before
// capture() runs.
const PhotoFinaleConfig Ph4_jigsoView::kFinale{.bookGlobal = &book4, .bookZ = 250,
                                               .copyPattern = "Photo_click4_%d.png", .overlayParkY = 10000.f,
                                               .particleDelay = 0.5f, .prepareAtAttach = false};

const SceneKit::StartConfig Ph4_jigsoView::kStart{
    .className = "Ph4_jigsoView", .sceneCode = 4, .settingsGlobal = &setting_jigs, .settingsZ = 100,
    .particleLayer = true, .particleGlobal = &particle4, .particleZ = 500,
    .intro = {"TIME TO MAKE A TOP.mp3", 1.0f, 1.51f}, .narrowing = SceneKit::Narrowing{0.85f, 1.3f, 100.f},
    .squeezePoll = true, .backKeyDelay = SceneKit::kBackKeyDelay, .touchDelay = 1.0f, .finale = &Ph4_jigsoView::kFinale,
    .praise = {SceneKit::kLongPraise, 10, 3.f}, .refusal = {kRefusals, 4, 3.f}};

namespace {

constexpr SpriteRow kBackground{"p4_iped_bg.png", {512, 384}, 0};
struct CardFlight {
    Vec2 start, place;
    float seconds;
};
// Index i is top i + 1. The first row enters from the left and the second from the right, and in
// both rows the rightmost card has the shortest flight, 1.1 s against 1.5 s for the leftmost.
constexpr CardFlight kCards[6] = {
    {{-300, 555}, {287, 558}, 1.5f}, {{-300, 555}, {522, 555}, 1.3f}, {{-300, 555}, {738, 560}, 1.1f},
    {{1500, 315}, {300, 311}, 1.5f}, {{1500, 315}, {517, 317}, 1.3f}, {{1500, 315}, {731, 315}, 1.1f},
};
constexpr Vec2 kChosenCardEven{804, 592}, kChosenCardOdd{772, 615};
constexpr SpriteRow kTray{"p4_panel.png", {514, -178}, 0};
constexpr Vec2 kTrayPlace{514, 178};
// Opacity 0 keeps the mannequin unseen during the jigsaw, and the photo frames below do the same;
// colorTheTshirt raises them to 255.
constexpr SpriteRow kMannequin{"p4_mannyq.png", {533, 432}, 0, {1, 1}, 0};
constexpr SpriteRow kPhotoFrames[6] = {
    {"p4_photo_bg1_2.png", {220, 737}, 0, {1, 1}, 0, {0.5f, 1.f}}, {"p4_photo_bg1_1.png", {356, 621}, 0, {1, 1}, 0, {0.5f, 1.f}},
    {"p4_photo_bg1_3.png", {234, 472}, 0, {1, 1}, 0, {0.5f, 1.f}}, {"p4_photo_bg1_4.png", {47, 775}, 0, {1, 1}, 0, {0.5f, 1.f}},
    {"p4_photo_bg1_4.png", {976, 775}, 0, {1, 1}, 0, {0.5f, 1.f}}, {"p4_photo_bg1_5.png", {690, 735}, 0, {1, 1}, 0, {0.5f, 0.9f}},
};
// Starts at scale 0, so there is nothing to see or hit until onTouchesEnded gives it a size.
constexpr SpriteRow kNextButton{"setting_next.png", {1060, 714}, 0, {0, 0}};
constexpr Vec2 kNextButtonAway{100000, 100000};
constexpr SpriteRow kAccessory{"Right_move_01.png", {535, 314}, 0, {1, 1}, 0};
constexpr SpriteRow kPanelIris{"TransitionRoundFade.png", {512, 386}, 1000000, {17, 17}};
constexpr Vec2 kOutlineAbove{483, 1466}, kOutlinePlace{483, 466};
constexpr Vec2 kPieceAway{100000, 10000};
constexpr int kTopOnTableZ = 10, kOverlayZ = 100, kAccessoryAbove = 200;
// Indexed directly by the left bar's tag. Tags 1 to 4 are patterns, so entries 0 to 4 are only
// fillers and tag 5 takes {9, 74, 152}.
constexpr Color3B kTints[11] = {{}, {}, {}, {}, {}, {9, 74, 152}, {88, 150, 2}, {192, 108, 0}, {171, 3, 33}, {108, 196, 181}, {189, 145, 11}};

constexpr const char* kReminder = "SELECT YOUR FAVORITE TOP .mp3";
constexpr const char* kJoinVoice = "JOIN THE PIECES OF THE TOP .mp3";
constexpr const char* kColourVoice = "CHOOSE YOUR FAVORITE COLOR .mp3";
constexpr const char* kTapSound = "tap button.mp3";
constexpr const char* kWrongSound = "A AA.mp3";

/// A piece's picture: top t's family ("p4_%d_pzlmove_%d.png" with t) numbered with n.
std::string pieceName(const char* pattern, int t, int n) {
    // The inner call fills in t and turns a doubled percent sign into a single one, which the
    // outer call then fills with n: "p4_%d_pzlmove_%%d.png" with 2 and 3 becomes
    // "p4_2_pzlmove_3.png".
    return SceneKit::numbered(SceneKit::numbered(pattern, t).c_str(), n);
}

/// A sprite at a design point, scaled alike on both axes.
Sprite* sprite(Node* parent, const std::string& file, Vec2 at, int z, float scale, uint8_t opacity = 255) {
    return SceneKit::placeSprite(parent, file, at, z, {scale, scale}, opacity);
}
using SceneKit::retexture;

// An item that is not a MenuItem gives 0, which lies outside every tag range the bar callbacks
// test.
int tagOf(Ref* item) {
    auto* button = dynamic_cast<MenuItem*>(item);
    return button ? button->getTag() : 0;
}

}  // namespace

// --- the scene start ------------------------------------------------------------------------

bool Ph4_jigsoView::init() {
    // If the shared start fails, nothing is built or scheduled. Otherwise buildContent must run
    // before finishScene, which is handed the background it creates.
    if (!beginScene(kStart)) return false;
    // topNumber counts from 1, with 0 for none, while the card and piece indices on the next line
    // count from 0, with -1 for none.
    patternLaid = topNumber = 0;
    pzlno = tappedTop = dragPiece = chosenTop = colourChosen = accessoryChosen = -1;
    colouringOn = placedThisDrag = 0;
    pieceDone.fill(0);
    scheduleOnce(schedule_selector(Ph4_jigsoView::voiceCut), 2.0f);
    buildContent();
    buildTouchTables();
    finishScene(background);
    return true;
}

void Ph4_jigsoView::buildContent() {
    background = SceneKit::placeSprite(this, kBackground);
    for (int i = 0; i < kTops; ++i) {
        topCard[i] = sprite(this, SceneKit::numbered("p4_btn_%d.png", i + 1), kCards[i].start, 0, 1.f);
        topCard[i]->runAction(EaseBounceOut::create(
            SceneKit::delayed(0.f, MoveTo::create(kCards[i].seconds, kCards[i].place))));
    }
    trayPanel = SceneKit::placeSprite(this, kTray);
    mannequin = SceneKit::placeSprite(this, kMannequin);
    for (int i = 0; i < 6; ++i) photoFrame[i] = SceneKit::placeSprite(this, kPhotoFrames[i]);
    nextButton = SceneKit::placeSprite(this, kNextButton);
    accessorySprite = SceneKit::placeSprite(this, kAccessory);
    leftBar.build(this, {"color_0%d.png", {-999, 365}, {29, 365}, {-930, 145}, {-40, 145},
                         [this](Ref* item) { Scroll_Left_Mth(item); }});
    rightBar.build(this, {"Right_0%d.png", {1930, 365}, {1000, 365}, {1861, 145}, {931, 145},
                          [this](Ref* item) { Scroll_Right_Mth(item); }});
    panelIris = SceneKit::placeSprite(this, kPanelIris);
}

// The touch-began tests in their order; every one is tried on every touch.
void Ph4_jigsoView::buildTouchTables() {
    // Starting from an empty table means a second call would not double the tests.
    beganTable_ = SceneKit::HitTable{};
    // Responds to a touch at any point, as the position is ignored, but only while the finale
    // reports capture state 1.
    beganTable_.add({"save design", [this](const Vec2&) { return finale() && finale()->captureState() == 1; },
                     [this] { watchSaveDesign(); }, true});
    for (int i = 0; i < kTops; ++i)
        beganTable_.add({"top card",
                         [this, i](const Vec2& p) { return chosenTop == -1 && colouringOn != 1 && SceneKit::inBox(topCard[i], p); },
                         [this, i] { chooseTop(i); }, true});
    for (int i = 0; i < kPieces; ++i)
        beganTable_.add({"tray piece",
                         [this, i](const Vec2& p) {
                             // pzlno is tested first because the tray sprites do not exist until
                             // layOut sets it. Requiring dragPiece to be -1 stops a second finger
                             // from switching pieces in mid-drag.
                             return pzlno != -1 && dragPiece == -1 && colouringOn != 1 && SceneKit::inBox(pzlBtn[i], p);
                         },
                         [this, i] { pickPiece(i); }, true});
    beganTable_.add({"next", [this](const Vec2& p) { return SceneKit::inBox(nextButton, p); }, [this] { tapNext(); }, true});
}

// --- timers and voices -----------------------------------------------------------------------

void Ph4_jigsoView::voiceCut(float) {
    // touchDelay is 1 second and this timer runs at 2, so a top may already be chosen. In that
    // case its own instruction voice is left playing.
    if (chosenTop == -1) {
        // Only the intro is cut short: a view squeeze running on the layer goes on.
        stopIntroVoice();
        playInstruction(kReminder);
    } else {
        voiceReady = 1;
    }
}

void Ph4_jigsoView::refuseLater(float) { wrongAppreciationVocal(); }

// Instructions replace each other: the kept id lets a new clip stop the previous one, while tap
// sounds and other effects play on.
void Ph4_jigsoView::playInstruction(const char* clip) {
    AudioEngine* audio = AudioEngine::getInstance();
    audio->stopEffect(instructionEffectId);
    instructionEffectId = audio->playEffect(clip);
}

// --- touches --------------------------------------------------------------------------------

void Ph4_jigsoView::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    beganTable_.dispatch(touchPoint);
}

void Ph4_jigsoView::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    // dragPiece is also cleared when the last piece snaps in, so later moves of that same touch do
    // nothing.
    if (dragPiece != -1 && colouringOn != 1) dragPieceTo();
}

void Ph4_jigsoView::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    if (setting_jigs) setting_jigs->viewPannel();
    // Both fields start at -1 and become 1 on the first use of their bar. The check repeats on
    // every release, so the button gets its size again even after capture() has set it to 0.
    if (colourChosen > 0 && accessoryChosen > 0) {
        nextButton->setScaleX(0.8f);
        nextButton->setScaleY(1.0f);
    }
    // Runs on the release that follows a card tap. dragPiece is still -1 then, so the drop test
    // below does not fire on the same release.
    if (tappedTop != -1 && colouringOn != 1) layOut();
    // A piece that snapped in during this drag is already in its place, so the release only clears
    // the drag state. Calling dropPiece would bring its tray button back.
    if (placedThisDrag == 0) {
        if (pzlno != -1 && colouringOn != 1 && dragPiece != -1) dropPiece();
    } else if (colouringOn != 1) {
        dragPiece = -1;
        placedThisDrag = 0;
    }
}

// --- the top choice and the jigsaw ---------------------------------------------------------

void Ph4_jigsoView::chooseTop(int card) {
    AudioEngine::getInstance()->playEffect(kTapSound);
    playInstruction(kJoinVoice);
    if (particle4) particle4->ResetParticle(false, topCard[card]->getPosition(), 0.1f);
    // Only tappedTop is set here. chosenTop stays -1 until the release, when layOut takes the
    // value over and clears tappedTop.
    tappedTop = card;
    topCard[card]->runAction(
        SceneKit::delayed(0.1f, MoveTo::create(0.5f, card % 2 == 0 ? kChosenCardEven : kChosenCardOdd)));
}

void Ph4_jigsoView::layOut() {
    // Covers the one-second slides of the outline and the tray. pickPiece reads a button's current
    // position as its home, so a pick during a slide would send the piece back to a point along
    // the way.
    touchOffFor(3.0f);
    pzlno = tappedTop;
    const int t = tappedTop + 1;
    for (int i = 0; i < kTops; ++i)
        if (i != tappedTop) topCard[i]->runAction(MoveTo::create(0.5f, Vec2(10000, 10000)));
    pzlOutline = sprite(this, SceneKit::numbered("blankWhite%d.png", t), kOutlineAbove, 0, 1.f);
    // Each piece gets three sprites: an invisible one at the target, scaled to 0.1, a drag picture
    // at scale 0, and the tray button the player sees.
    for (int i = 0; i < kPieces; ++i) {
        const std::string move = pieceName("p4_%d_pzlmove_%%d.png", t, i + 1);
        pzlPlaced[i] = sprite(this, move, PieceSnapTable::kTrayStart, 0, 0.1f, 0);
        pzlMove[i] = sprite(this, move, PieceSnapTable::kTrayStart, 0, 0.f);
        pzlBtn[i] = sprite(this, pieceName("p4_%d_pzlbtn_%%d.png", t, i + 1), PieceSnapTable::kTrayStart, 0, 1.f);
    }
    // Targets are numbered from 1 for both top and piece, unlike the slide and slot tables below,
    // which use the plain index.
    for (int i = 0; i < kPieces; ++i) pzlPlaced[i]->setPosition(PieceSnapTable::target(t, i + 1));
    pzlOutline->runAction(MoveTo::create(1.0f, kOutlinePlace));
    trayPanel->runAction(MoveTo::create(1.0f, kTrayPlace));
    for (int i = 0; i < kPieces; ++i)
        pzlBtn[i]->runAction(EaseBounceOut::create(MoveTo::create(PieceSnapTable::kTraySlide[i], PieceSnapTable::kTraySlot[i])));
    chosenTop = tappedTop;
    tappedTop = -1;
}

// The home position is kept for dropPiece, which returns both the button and the drag picture to
// it.
void Ph4_jigsoView::pickPiece(int piece) {
    AudioEngine::getInstance()->playEffect(kTapSound);
    dragPiece = piece;
    pieceHome = pzlBtn[piece]->getPosition();
}

void Ph4_jigsoView::dragPieceTo() {
    const int d = dragPiece;
    if (setting_jigs) setting_jigs->tabtool();
    // The full-size drag picture replaces the tray button from the first move. A piece that snaps
    // in never gets its button scale back, which is why it does not reappear in the tray.
    pzlBtn[d]->setScale(0.f);
    pzlMove[d]->setScale(1.f);
    reorderChild(pzlMove[d], 10);
    // The picture rides 100 points above the finger. Scale and position must be set before the
    // test below, because the bounding box depends on both.
    pzlMove[d]->setPosition(touchPoint.x, touchPoint.y + 100.f);
    // The target sprite is still at scale 0.1 here, so its box is a tenth of the picture each way:
    // a piece 200 points wide must touch a box 20 points wide. pieceDone keeps later moves of the
    // same drag from snapping it again.
    if (pieceDone[d] == 0 && colouringOn != 1 && pzlMove[d]->getBoundingBox().intersectsRect(pzlPlaced[d]->getBoundingBox())) {
        AudioEngine::getInstance()->playEffect(kTapSound);
        pzlMove[d]->setVisible(false);
        pzlMove[d]->setPosition(kPieceAway);
        pzlPlaced[d]->setOpacity(255);
        pzlPlaced[d]->setScale(1.f);
        pieceDone[d] = 1;
        placedThisDrag = 1;
        if (particle4) particle4->ResetParticle(false, pzlPlaced[d]->getPosition(), 0.3f);
        correctAppreciationVocal();
    }
    // True only when all entries of pieceDone are 1, so every move before that ends at the return
    // below.
    bool all = colouringOn != 1;
    for (int done : pieceDone) all = all && done == 1;
    if (!all) return;
    // Clearing the drag here makes the sequence start once. The iris shrinks for 1 second and
    // grows for 0.5: jigsoComplete runs halfway through the shrinking and colorTheTshirt when the
    // iris is smallest.
    dragPiece = -1;
    scheduleOnce(schedule_selector(Ph4_jigsoView::jigsoComplete), 0.5f);
    panelIris->runAction(Sequence::create(DelayTime::create(0.f), ScaleTo::create(1.0f, 1.f), ScaleTo::create(0.5f, 17.f), nullptr));
    scheduleOnce(schedule_selector(Ph4_jigsoView::colorTheTshirt), 1.0f);
    correctAppreciationVocal();
}

void Ph4_jigsoView::dropPiece() {
    const int d = dragPiece;
    reorderChild(pzlMove[d], 0);
    // Tests the finger, not the picture 100 points above it. A drop on the outline counts as a
    // wrong try; anywhere else, including a tap without a move, the piece goes back with no sound.
    if (pzlOutline && pzlOutline->getBoundingBox().containsPoint(touchPoint)) {
        pzlMove[d]->setPosition(touchPoint);
        pzlMove[d]->runAction(Sequence::create(RotateTo::create(0.2f, -20.f), RotateTo::create(0.2f, 20.f),
                                               RotateTo::create(0.2f, 0.f), Place::create(pieceHome),
                                               ScaleTo::create(0.f, 0.f), nullptr));
        // The 0.6 s delay equals the three 0.2 s turns of the drag picture, so the button returns
        // as the picture shrinks to nothing.
        pzlBtn[d]->runAction(Sequence::create(DelayTime::create(0.6f), Place::create(pieceHome), ScaleTo::create(0.f, 1.f), nullptr));
        AudioEngine::getInstance()->playEffect(kWrongSound);
        scheduleOnce(schedule_selector(Ph4_jigsoView::refuseLater), 0.3f);
    } else {
        pzlBtn[d]->setPosition(pieceHome);
        pzlMove[d]->setPosition(pieceHome);
        pzlMove[d]->setScale(0.f);
        pzlBtn[d]->setScale(1.f);
    }
    dragPiece = -1;
}

void Ph4_jigsoView::jigsoComplete(float) {
    // The outline sprite takes over as the joined top and fades with the tray, background and
    // chosen card. The separate pieces are not in that fade, so they are hidden at once.
    retexture(pzlOutline, SceneKit::numbered("jigsocomplete%d.png", chosenTop + 1));
    for (Sprite* placed : pzlPlaced) placed->setVisible(false);
    for (Sprite* s : {pzlOutline, trayPanel, background, topCard[chosenTop]})
        s->runAction(SceneKit::delayed(0.f, FadeTo::create(0.5f, 0)));
}

// --- the colouring panel -------------------------------------------------------------------

void Ph4_jigsoView::colorTheTshirt(float) {
    // Runs once the iris has closed in, 0.5 s after jigsoComplete began its 0.5 s fade.
    playInstruction(kColourVoice);
    scheduleOnce(schedule_selector(GameScreen::starttouch), 3.0f);
    topOnTable = sprite(this, SceneKit::numbered("p4_tbl_tshirt_%d.png", chosenTop + 1), kTopOnTable, kTopOnTableZ, 1.f, 0);
    // The shirt sits at 10, so the accessory goes to 210, which leaves room between them for the
    // pattern layer at 100.
    reorderChild(accessorySprite, topOnTable->getZOrder() + kAccessoryAbove);
    topNumber = chosenTop + 1;
    retexture(background, "p4_iped_bg1.png");
    std::vector<Sprite*> shown{background, mannequin, topOnTable};
    for (Sprite* frame : photoFrame) shown.push_back(frame);
    // Zero-length fades show everything in one step, including the background, which jigsoComplete
    // faded out and which now has a new picture.
    for (Sprite* s : shown) s->runAction(FadeTo::create(0.f, 255));
    leftBar.slideIn();
    rightBar.slideIn();
    // From here the card, piece, drag and drop branches are all closed, since each of them
    // requires colouringOn to differ from 1.
    colouringOn = 1;
}

// Leaves patternLaid to the caller: the tint branch sets it to 0, and maskTshirt sets it again for
// the next pattern.
void Ph4_jigsoView::removeOverlay() {
    if (drops_) drops_->clearPattern(topOnTable);
    patternOverlay = nullptr;
}

void Ph4_jigsoView::Scroll_Left_Mth(Ref* item) {
    if (!topOnTable) return;  // the bars act only once the colouring panel is built
    AudioEngine::getInstance()->playEffect(kTapSound);
    if (particle4) particle4->ResetParticle(false, accessorySprite->getPosition(), 0.f);
    const int tag = tagOf(item);
    colourChosen = 1;
    correctAppreciationVocal();
    // Tags 1 to 4 lay a pattern and 5 to 10 tint the shirt itself. Either way an earlier pattern
    // is taken off first, so patterns do not pile up and a tint is not covered by one.
    if (tag >= 1 && tag <= 4) {
        if (patternLaid == 1) removeOverlay();
        maskTshirt(tag, topNumber);
    } else if (tag >= 5 && tag <= 10) {
        if (patternLaid == 1) {
            patternLaid = 0;
            removeOverlay();
        }
        topOnTable->setColor(kTints[tag]);
    }
    leftBar.press(tag);
}

void Ph4_jigsoView::maskTshirt(int pattern, int top) {
    if (!topOnTable) return;
    patternLaid = 1;
    // Replaces any tint chosen earlier, so the pattern goes over the same base colour each time.
    topOnTable->setColor(kPatternBase);
    // Built on the first pattern and reused for later ones.
    if (!drops_) {
        DropStepDef def = defaultDropStepDef();
        def.maskOffset = {10.f, 10.f};
        def.patternScale = 1.3f;
        def.layerZ = kOverlayZ;
        drops_ = std::make_unique<DropStep>(this, def);
    }
    // The shirt's own picture is the mask, so top must be the 1-based topNumber. Pattern 2 on top
    // 3 uses "clr_ptn_12.png" and "p4_tbl_tshirt_3.png".
    patternOverlay = drops_->layPattern(topOnTable, SceneKit::numbered("clr_ptn_1%d.png", pattern),
                                        SceneKit::numbered("p4_tbl_tshirt_%d.png", top));
    // When no overlay was made, the flag goes back to 0 so that the next choice does not try to
    // remove one.
    if (!patternOverlay) patternLaid = 0;
}

void Ph4_jigsoView::Scroll_Right_Mth(Ref* item) {
    AudioEngine::getInstance()->playEffect(kTapSound);
    if (particle4) particle4->ResetParticle(false, accessorySprite->getPosition(), 0.f);
    const int tag = tagOf(item);
    // Opacity 0 marks that no accessory has been picked yet; the first press shows the sprite, and
    // later ones only change its picture.
    if (accessorySprite->getOpacity() == 0) {
        accessoryChosen = 1;
        accessorySprite->setOpacity(255);
    }
    correctAppreciationVocal();
    if (tag >= 1 && tag <= 10) retexture(accessorySprite, SceneKit::numbered("Right_0%d.png", tag));
    rightBar.press(tag);
}

// --- the photo -----------------------------------------------------------------------------

void Ph4_jigsoView::tapNext() {
    if (finale()) finale()->prepare();   // the photo's pictures, now that the steps are done
    // Touch stays off until capture() turns it on again 2 seconds later, so the button cannot be
    // tapped twice.
    setTouchEnabled(false);
    AudioEngine::getInstance()->playEffect(kTapSound);
    if (particle4) particle4->ResetParticle(true, {512.f, 384.f}, 0.f);
    scheduleOnce(schedule_selector(Ph4_jigsoView::capture), 2.0f);
    leftBar.hide();
    rightBar.hide();
    nextButton->setVisible(false);
    // Later releases still give the button a scale, so it is also moved far off the screen, where
    // no touch can hit it.
    nextButton->setPosition(kNextButtonAway);
}

void Ph4_jigsoView::capture(float) {
    // Touch has to be on again for the save-design test, which waits for the finale's capture
    // state.
    setTouchEnabled(true);
    nextButton->setScale(0.f);
    if (finale()) finale()->capture();
}
