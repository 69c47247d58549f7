/*
 * Lets the player dress a mannequin's shirt with one tie-bow and one pocket, then photographs the
 * result. Setup places the sprites and builds a table of hit targets, and each touch that begins
 * is dispatched through that table. Wearing an item sets the flag of its column; with both flags
 * set the next button appears and can be tapped. That tap clears the columns and flags and starts
 * timers that end in the photo finale.
 */
#include "workshops/shirt_shoes/Phase05_StachuView.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/SettingPannel.h"
#include "shell/kit/SoundAction.h"
#include "shell/platform/Globals.h"
#include "workshops/shirt_shoes/ShirtWorkTable.h"

using namespace engine;

const PhotoFinaleConfig Phase05_StachuView::kFinale{.bookGlobal = &book5, .bookZ = 1410065408,
                                                    .copyPattern = "Photo_click5_%d.png", .overlayParkY = 10000.f,
                                                    .particleDelay = 0.5f, .flashScale = 2.5f};

const SceneKit::StartConfig Phase05_StachuView::kStart{
    .className = "Phase05_StachuView", .sceneCode = 53, .settingsGlobal = &setting_statu, .settingsZ = 1000,
    .particleLayer = true, .particleZ = 100000, .intro = {"DECORATE THE SHIRT .mp3", 0.8f, 2.0f},
    .narrowing = SceneKit::Narrowing{0.8f, 1.3f, 150.f}, .touchDelay = 0.f, .finale = &kFinale,
    .praise = {SceneKit::kShortPraise, 5, 3.f}};

namespace {

constexpr SceneKit::SpriteRow kBackground{"Img_Stachu_Bg_.png", {512, 384}, 0};
constexpr Vec2 kDecorationPoints[6] = {{524, 640}, {223, 660}, {821, 659}, {217, 394}, {982, 584}, {43, 585}};
constexpr SceneKit::SpriteRow kMannequin{"Img_Man_stachu.png", {516, 341}, 0, {0.9f, 1.f}};
/// The shirt on the mannequin, in the one frame its parts share (the body over the sleeves).
constexpr std::array<ShirtWorkTable::Placement, 3> kShirtOnMannequin{
    {{{521, 346}, 5, 0.8f}, {{520, 345}, 1, 0.8f}, {{521, 344}, 1, 0.8f}}};

constexpr const char* kPlate = "Phase07_button.png";
constexpr const char* kPlatePicked = "Phase11_Btn_Gray.png";
constexpr const char* kTieBows = "Img_tie_bow_%d.png";
constexpr const char* kPockets = "Img_pocket_%d.png";
constexpr Vec2 kTieBowPlates[4] = {{-20, 560}, {-20, 450}, {-20, 340}, {-20, 230}};
constexpr Vec2 kTieBowPoints[4] = {{-5, 485}, {-5, 377}, {-5, 346}, {-5, 239}};
constexpr float kTieBowScales[4] = {0.9f, 1.0f, 0.4f, 0.4f};
constexpr float kTieBowTurns[4] = {0.f, 0.f, 30.f, 30.f};
constexpr Vec2 kPocketPoints[4] = {{1055, 560}, {1055, 450}, {1055, 340}, {1055, 230}};
constexpr float kPocketScale = 0.9f;
constexpr SceneKit::SpriteRow kWornPocket{"Img_pocket_1.png", {585, 395}, 20};
constexpr SceneKit::SpriteRow kWornTieBow{"Img_tie_bow_4.png", {523, 371}, 20};
// The last 0 is the opacity: the button is in place from the start but unseen until readyTest()
// fades it in.
constexpr SceneKit::SpriteRow kNextButton{"setting_next.png", {1000, 715}, 3, {0.8f, 1.f}, 0};
constexpr Vec2 kTieBowBurst{525, 444}, kPocketBurst{595, 398};
constexpr const char* kTapSound = "tap button.mp3";

}  // namespace

bool Phase05_StachuView::init() {
    if (!beginScene(kStart)) return false;
    setKeypadEnabled(true);  // the back key works from the first frame
    background = SceneKit::placeSprite(this, kBackground);
    // The pictures are numbered from 1 and the arrays from 0, hence i + 1 here and k + 1 in the
    // loops below.
    for (int i = 0; i < 6; ++i) {
        const std::string file = SceneKit::numbered("Img_Stachu_Bg_%d.png", i + 1);
        decorations[size_t(i)] = SceneKit::placeSprite(this, {file.c_str(), kDecorationPoints[i], 1});
    }
    decorations[5]->setFlipX(true);
    mannequin = SceneKit::placeSprite(this, kMannequin);
    parts = ShirtWorkTable::placeChosenParts(this, kShirtOnMannequin);
    for (int k = 0; k < kItems; ++k) tieBowButtons[size_t(k)] = SceneKit::placeSprite(this, {kPlate, kTieBowPlates[k], 1});
    for (int k = 0; k < kItems; ++k) {
        const std::string file = SceneKit::numbered(kTieBows, k + 1);
        const float s = kTieBowScales[k];
        tieBows[size_t(k)] =
            SceneKit::placeSprite(this, {file.c_str(), kTieBowPoints[k], 1, {s, s}, 255, {0.5f, 0.5f}, kTieBowTurns[k]});
    }
    for (int k = 0; k < kItems; ++k) pocketButtons[size_t(k)] = SceneKit::placeSprite(this, {kPlate, kPocketPoints[k], 1});
    for (int k = 0; k < kItems; ++k) {
        const std::string file = SceneKit::numbered(kPockets, k + 1);
        pockets[size_t(k)] = SceneKit::placeSprite(this, {file.c_str(), kPocketPoints[k], 1, {kPocketScale, kPocketScale}});
    }
    // The worn items are sprites of their own, apart from the columns, so they stay on the shirt
    // when tapNext() hides the columns. The picture given here is a placeholder: wear() replaces
    // it before the player sees it.
    wornPocket = SceneKit::placeSprite(this, kWornPocket);
    wornPocket->setVisible(false);
    wornTieBow = SceneKit::placeSprite(this, kWornTieBow);
    wornTieBow->setVisible(false);
    nextButton = SceneKit::placeSprite(this, kNextButton);

    // Every tie-bow under the finger (its picture), then every pocket (its plate), in order: the
    // last one that holds is the one worn.
    std::vector<SceneKit::HitTarget> targets;
    targets.push_back({"save design", [this](const Vec2&) { return watchSaveDesign(); }, {}});
    targets.push_back({"finished", [this](const Vec2&) { return designDone; }, {}, false, true});
    for (int k = 0; k < kItems; ++k)
        targets.push_back({"tie-bow", [this, k](const Vec2& p) { return SceneKit::inBox(tieBows[size_t(k)], p); },
                           [this, k] { wear(true, k); }});
    for (int k = 0; k < kItems; ++k)
        targets.push_back({"pocket", [this, k](const Vec2& p) { return SceneKit::inBox(pocketButtons[size_t(k)], p); },
                           [this, k] { wear(false, k); }});
    // This test ignores where the finger is and looks at the two flags alone. It can therefore
    // hold on many touches, which readyTest() allows for with its own latch.
    targets.push_back({"ready", [this](const Vec2&) { return tieBowChosen && pocketChosen; }, [this] { readyTest(); }});
    // The button is a sprite even while transparent, so its box alone is not enough: the flags
    // keep a tap on that corner from ending the step early.
    targets.push_back({"next", [this](const Vec2& p) { return tieBowChosen && pocketChosen && SceneKit::inBox(nextButton, p); },
                       [this] { tapNext(); }});
    touchTable_ = SceneKit::HitTable::everyThatHolds(std::move(targets));
    finishScene(background);
    return true;
}

// Items act when a finger goes down, not when it lifts. Moves and releases below just keep
// touchPoint up to date.
void Phase05_StachuView::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (keepTouchPoint(touches)) touchTable_.dispatch(touchPoint);
}

void Phase05_StachuView::onTouchesMoved(const std::vector<Touch*>& touches) { keepTouchPoint(touches); }

void Phase05_StachuView::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (keepTouchPoint(touches)) log("pt(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
}

// Works for both columns, with tieBow choosing the plates, the worn sprite, the pictures and the
// burst. A second tap in the same column replaces the item and leaves the column's flag set.
void Phase05_StachuView::wear(bool tieBow, int k) {
    lastTapped = k;
    AudioEngine::getInstance()->playEffect(kTapSound);
    auto& plates = tieBow ? tieBowButtons : pocketButtons;
    // All four plates are repainted so that the earlier pick loses its grey. With k = 2, plates 0,
    // 1 and 3 get the normal picture and plate 2 the grey one.
    for (int j = 0; j < kItems; ++j) SceneKit::retexture(plates[size_t(j)], j == k ? kPlatePicked : kPlate);
    Sprite* worn = tieBow ? wornTieBow : wornPocket;
    worn->setVisible(true);
    // For k = 2 and a tie-bow this loads "Img_tie_bow_3.png".
    SceneKit::retexture(worn, SceneKit::numbered(tieBow ? kTieBows : kPockets, k + 1));
    particles()->ResetParticle(false, tieBow ? kTieBowBurst : kPocketBurst, tieBow ? 0.2f : 0.f);
    correctAppreciationVocal();
    (tieBow ? tieBowChosen : pocketChosen) = true;
}

// Runs its body once per scene. Without the nextShown latch, later taps would each add another
// endless pulse to the button, and the pulses would fight over its scale.
void Phase05_StachuView::readyTest() {
    if (nextShown) return;
    nextShown = true;
    nextButton->runAction(FadeTo::create(0.2f, 255));
    // The pulse runs beside the fade, one second per cycle: half a second to 0.9 on both axes,
    // then half a second back to scalX by 1.0.
    nextButton->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 0.9f), ScaleTo::create(0.5f, scalX, 1.0f), nullptr)));
}

// Ends the decorating. The effects are timed from this tap, and the photo at 2.0 s comes after the
// button has vanished at 0.5 s, so the button is not in the picture.
void Phase05_StachuView::tapNext() {
    designDone = true;
    AudioEngine::getInstance()->playEffect(kTapSound);
    overlay()->tabtool();
    for (auto* column : {&tieBowButtons, &tieBows, &pocketButtons, &pockets})
        for (Sprite* s : *column) s->setVisible(false);
    runAction(Sequence::create(DelayTime::create(0.4f), SoundAction::create("AMAZING IT'S READY NOW .mp3", 2.0f), nullptr));
    scheduleOnce(schedule_selector(Phase05_StachuView::Show_Tool_Done_Partical), 0.3f);
    scheduleOnce(schedule_selector(Phase05_StachuView::capture), 2.0f);
    // A fade of zero length sets the opacity at once, so the button disappears in one step after
    // the delay.
    nextButton->runAction(Sequence::create(DelayTime::create(0.5f), FadeTo::create(0.f, 0), nullptr));
    // With the flags down, the ready and next targets no longer hold, so a second tap on the
    // button cannot schedule the photo again.
    tieBowChosen = pocketChosen = false;
}

void Phase05_StachuView::Show_Tool_Done_Partical(float) { particles()->ResetParticle(true, {512.f, 384.f}, 0.f); }

void Phase05_StachuView::capture(float) {
    setTouchEnabled(true);
    finale()->capture();
}
