/*
 * Lets the player choose the shirt's variants, then hands over to the needle game. init builds the
 * sprites and two hit tables; a touch places the probe, then dispatches partTable_ and stepTable_
 * in that order. tapPart advances one part's counter, writes the variant to its global and reveals
 * the next button once all three are chosen. startThreading clears isChoosing, which shuts the
 * part targets, and touches then go to the threading step, whose onThreaded callback calls
 * finishStep.
 */
#include "workshops/shirt_shoes/Phase05_ShirtView.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/SoundAction.h"
#include "shell/kit/SpriteOverlap.h"
#include "workshops/shirt_shoes/Needle_Threading_Step.h"

using namespace engine;
using ShirtWorkTable::Part;

const SceneKit::StartConfig Phase05_ShirtView::kStart{
    .className = "Phase05_ShirtView", .sceneCode = 50, .settingsGlobal = &setting_shirt, .settingsZ = 1000,
    .particleLayer = true, .particleZ = 100000, .intro = {"LET'S MAKE A SHIRT.mp3", 0.5f, 2.0f},
    .narrowing = SceneKit::Narrowing{0.8f, 1.3f, 100.f}, .touchDelay = 0.f,
    .praise = {SceneKit::kLongPraise, 10, 0.f}};

namespace {

/// What a tap on each part does besides its picture: its question mark (place and its two pulse
/// scales), its burst point and its log lines.
struct PartTap {
    Vec2 mark;
    float markLow, markHigh;
    Vec2 burst;
    const char* globalName;
    const char* sideLog;  // null: none
};
// Rows are indexed by Part, body first. The row at x 318, on the left of the screen, logs "Left"
// but carries Shirt_Right_Val: the two texts name opposite sides.
constexpr PartTap kTaps[3] = {
    {{528, 359}, 1.15f, 1.2f, {527, 373}, "Shirt_Middle_Val", nullptr},
    {{318, 382}, 0.75f, 0.8f, {319, 393}, "Shirt_Right_Val", "Left"},
    {{762, 380}, 0.75f, 0.8f, {759, 398}, "Shirt_Left_Val", "Right"},
};
// Where two parts overlap under the probe, one touch changes both, sleeves before the body.
constexpr Part kTestOrder[3] = {ShirtWorkTable::LeftSleeve, ShirtWorkTable::RightSleeve, ShirtWorkTable::Body};
constexpr int kPartZ[3] = {5, 4, 4};

constexpr const char* kMark = "Img_Question_Mark_M.png";
constexpr int kMarkZ = 5, kMarkHiddenZ = -1;
// z -15 is below even the hidden marks' -1, so the probe stays out of sight while the overlap test
// still uses it.
constexpr SceneKit::SpriteRow kProbe{"close.png", {500, 422}, -15, {0.1f, 0.1f}};
constexpr SceneKit::SpriteRow kNextButton{"setting_next.png", {1060, 715}, 3, {1.f, 1.f}, 0};
constexpr const char* kTapSound = "tap button.mp3";
constexpr float kPraiseTouchOff = 0.5f;
constexpr uint8_t kFaded = 150;

}  // namespace

bool Phase05_ShirtView::init() {
    if (!beginScene(kStart)) return false;
    background = SceneKit::placeSprite(this, ShirtWorkTable::kBackground);
    decorations = ShirtWorkTable::placeDecorations(this);
    for (int part = ShirtWorkTable::Body; part <= ShirtWorkTable::RightSleeve; ++part) {
        const ShirtWorkTable::PartRow& row = ShirtWorkTable::kParts[size_t(part)];
        parts[size_t(part)] = SceneKit::placeSprite(this, {row.plain, ShirtWorkTable::kPartPoints[part], kPartZ[part]});
    }
    // A second loop, since the marks share z 5 with the body and children of equal z draw in the
    // order added.
    for (int part = ShirtWorkTable::Body; part <= ShirtWorkTable::RightSleeve; ++part) {
        const PartTap& tap = kTaps[part];
        Sprite* mark = SceneKit::placeSprite(this, {kMark, tap.mark, kMarkZ, {0.f, 0.f}, 255, {0.5f, 0.5f}, -15.f});
        // From scale 0 the first pass grows the mark to markLow; later passes swing between the
        // two scales, 1.15 and 1.2 for the body.
        mark->runAction(RepeatForever::create(Sequence::create(
            DelayTime::create(0.2f), ScaleTo::create(0.5f, tap.markLow), ScaleTo::create(0.5f, tap.markHigh), nullptr)));
        questionMarks[size_t(part)] = mark;
    }
    probeSprite = SceneKit::placeSprite(this, kProbe);
    dimmer = ShirtWorkTable::placeDimmer(this, 0);
    threading = Needle_Threading_Step::create(this, defaultNeedleThreadingDef());
    threading->onThreaded = [this] { finishStep(); };
    nextButton = SceneKit::placeSprite(this, kNextButton);

    std::vector<SceneKit::HitTarget> partTargets;
    for (Part part : kTestOrder)
        partTargets.push_back({"part",
                               [this, part](const Vec2&) {
                                   // The point passed in is ignored: the test uses the probe, so
                                   // onTouchesBegan must move it before dispatching.
                                   return isChoosing && isCollisionBetweenSpriteA(probeSprite, parts[size_t(part)], true);
                               },
                               [this, part] { tapPart(part); }});
    partTable_ = SceneKit::HitTable::everyThatHolds(std::move(partTargets));
    stepTable_ = {
        {"next button", [this](const Vec2& p) { return isChoosing && allChosen() && SceneKit::inBox(nextButton, p); },
         [this] { startThreading(); }},
        {"threading tap", [this](const Vec2&) { return threading->isThreading; }, [this] { threading->touchBegan(); }},
    };
    finishScene(background);
    return true;
}

void Phase05_ShirtView::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    probeSprite->setPosition(touchPoint);
    partTable_.dispatch(touchPoint);
    // Works on the state the part taps just left: a touch that chose the last part already finds
    // allChosen() true, and the button's box decides.
    stepTable_.dispatch(touchPoint);
}

void Phase05_ShirtView::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (keepTouchPoint(touches)) log("pt(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
}

void Phase05_ShirtView::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (keepTouchPoint(touches)) log("pt(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
}

void Phase05_ShirtView::tapPart(Part part) {
    const size_t i = size_t(part);
    const PartTap& tap = kTaps[i];
    const ShirtWorkTable::PartRow& row = ShirtWorkTable::kParts[i];
    AudioEngine::getInstance()->playEffect(kTapSound);
    reorderChild(questionMarks[i], kMarkHiddenZ);  // behind the background for the rest of the visit
    // The variant is taken before the wrap below, so the global gets 1 to 4 and never 0. With the
    // counter at 3, a tap shows 4 and resets it to 0; the next tap shows 1.
    const int variant = ++counters[i];
    parts[i]->runAction(Sequence::create(ScaleTo::create(0.1f, 0.95f), ScaleTo::create(0.1f, 1.0f), nullptr));
    SceneKit::retexture(parts[i], SceneKit::numbered(row.family, variant));
    *row.variant = variant;
    log("%s===%d", tap.globalName, variant);
    if (counters[i] == 4) counters[i] = 0;
    touchOffFor(kPraiseTouchOff);
    correctAppreciationVocal();
    particles()->ResetParticle(false, tap.burst, 0.f);
    chosen[i] = true;
    if (tap.sideLog) log("%s", tap.sideLog);
    // allChosen() stays true on later taps; nextShown keeps them from stacking another endless
    // pulse on the button.
    if (allChosen() && !nextShown) {
        nextShown = true;
        nextButton->runAction(FadeTo::create(0.2f, 255));
        nextButton->runAction(
            RepeatForever::create(Sequence::create(ScaleTo::create(0.5f, 0.9f), ScaleTo::create(0.5f, 1.0f), nullptr)));
    }
}

void Phase05_ShirtView::startThreading() {
    // start() holds touch off for 1.5 s, longer than the 0.5 s fades below, so the first threading
    // tap comes after they end.
    threading->start();
    nextButton->runAction(FadeTo::create(0.5f, 0));
    isChoosing = false;
    chosen = {};
    for (Sprite* part : parts) part->runAction(FadeTo::create(0.5f, kFaded));
    for (Sprite* thing : decorations) thing->runAction(FadeTo::create(0.5f, kFaded));
    dimmer->runAction(FadeTo::create(0.5f, 255));
}
