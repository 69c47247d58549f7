/*
 * Runs the stand where a finished cap or muffler gets one sticker and is then photographed. init()
 * builds the scene from tables and the garment from the shared picks, then fills a touch table
 * whose first matching row takes the touch. A pick stores the sticker's number in stickerState,
 * moves drag it together with a hidden probe, and the release tests the probe against the garment.
 * stickerPlaced records the result and decides which touches answer next: the button, the placed
 * sticker or the next button. The next tap hides what is left over and schedules the photo.
 */
#include "workshops/knitwear/PH12_CAPSET.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/PhotoFinale.h"
#include "shell/kit/SettingPannel.h"
#include "shell/kit/SoundAction.h"
#include "shell/kit/SpriteOverlap.h"
#include "workshops/knitwear/KnitRules.h"
#include "workshops/knitwear/KnitTable.h"

using namespace engine;
using SceneKit::SpriteRow;

namespace {

constexpr SpriteRow kBackground{"PH12_PANAL4_bg.png", {512.f, 384.f}, 0};
constexpr Vec2 kHang{0.53f, 0.97f}, kMid{0.5f, 0.5f};
constexpr SpriteRow kDecoration[] = {
    {"PH12_PANAL4_09.png", {987.f, 123.f}, 1},
    {"PH12_PANAL4_3.png", {18.f, 840.f}, 1, {1.f, 1.f}, 255, kHang},
    {"PH12_PANAL4_3.png", {67.f, 930.f}, 1, {1.f, 1.f}, 255, kHang},
    {"PH12_PANAL4_3.png", {114.f, 878.f}, 1, {1.f, 1.f}, 255, kHang},
    {"PH12_PANAL4_4.png", {20.f, 266.f}, 1},
    {"PH12_PANAL4_5.png", {70.f, 246.f}, 1},
    {"PH12_PANAL4_6.png", {35.f, 214.f}, 1},
    {"PH12_PANAL4_7.png", {115.f, 141.f}, 1, {1.f, 1.f}, 255, kMid, -11.f},
    {"PH12_PANAL4_8.png", {177.f, 202.f}, 1},
    {"PH12_PANAL4_frame_1.png", {254.f, 735.f}, 1, {1.f, 1.f}, 255, kHang},
    {"PH12_PANAL4_frame_2.png", {798.f, 733.f}, 1, {1.f, 1.f}, 255, kHang},
};
constexpr Vec2 kStandPoint{509.f, 344.f};
// The stand, the garment's lower picture and its upper picture stack at 10, 11 and 12. Stickers
// lie above them at 50, and a picked one rises to 51 to pass over the others.
constexpr int kStandZ = 10, kBaseZ = 11, kOverlayZ = 12, kButtonZ = 11, kStickerZ = 50, kRaisedZ = 51, kProbeZ = -60;
// Where the cap's two pictures stand, by style (1 to 4): the upper picture, the lower one.
constexpr Vec2 kCapPoints[4][2] = {{{506.f, 533.f}, {506.f, 533.f}},
                                   {{524.f, 555.f}, {526.f, 555.f}},
                                   {{506.f, 575.f}, {506.f, 575.f}},
                                   {{506.f, 533.f}, {506.f, 533.f}}};
constexpr const char* kProbeFile = "Phase11_next.png";
constexpr float kProbeScale = 0.05f;
// Starts with opacity 0. The touch table does not look at opacity, so its row for this button asks
// anyPlaced() as well.
constexpr SpriteRow kNext{"setting_next copy.png", {960.f, 725.f}, 10, {0.8f, 1.f}, 0};
constexpr const char* kTapSound = "tap button.mp3";
constexpr float kDropTouchOff = 0.5f;

}  // namespace

// Built once, at the first call. Stickers are numbered from 1 and rows from 0, so sticker k uses
// row k - 1; the first four sit at the right edge, the last four at the left.
const std::array<PH12_CAPSET::StickerRow, PH12_CAPSET::kStickers>& PH12_CAPSET::stickerRows() {
    static const std::array<StickerRow, kStickers> rows{{
        {"object_1.png", {949.f, 630.f}, {949.f, 635.f}, {948.f, 635.f}, {0.8f, 1.0f}},
        {"object_2.png", {949.f, 510.f}, {949.f, 517.f}, {948.f, 517.f}, {0.8f, 1.0f}},
        {"object_3.png", {949.f, 384.f}, {949.f, 384.f}, {949.f, 384.f}, {0.8f, 1.0f}},
        {"object_4.png", {949.f, 259.f}, {947.f, 259.f}, {947.f, 259.f}, {0.8f, 1.0f}},
        {"object_5.png", {100.f, 630.f}, {100.f, 635.f}, {100.f, 635.f}, {0.6f, 0.8f}},
        {"object_6.png", {100.f, 510.f}, {100.f, 513.f}, {100.f, 513.f}, {0.6f, 0.8f}},
        {"object_7.png", {100.f, 384.f}, {97.f, 390.f}, {97.f, 390.f}, {0.6f, 0.8f}},
        {"object_8.png", {100.f, 259.f}, {100.f, 263.f}, {100.f, 263.f}, {0.6f, 0.8f}},
    }};
    return rows;
}

bool PH12_CAPSET::init() {
    if (!beginScene(kStart)) return false;
    background = SceneKit::placeSprite(this, kBackground);
    for (const SpriteRow& row : kDecoration) SceneKit::placeSprite(this, row);
    // Has to come before the touches: drop() tests the garment sprites that are created here.
    buildItem();
    for (int k = 0; k < kStickers; ++k) {
        const StickerRow& row = stickerRows()[k];
        stickerButtons[k] = SceneKit::placeSprite(this, {"button_BG.png", row.button, kButtonZ, {capscal, 1.f}});
    }
    for (int k = 0; k < kStickers; ++k) {
        const StickerRow& row = stickerRows()[k];
        stickers[k] = SceneKit::placeSprite(this, {row.file, row.start, kStickerZ, row.scale});
    }
    DropStepDef dropDef = defaultDropStepDef();
    dropDef.probeFile = kProbeFile;
    // The same lift that onTouchesMoved gives the sticker, so the probe tests the place where the
    // sticker is seen and not the finger below it.
    dropDef.probeOffset = {0.f, kDragLift};
    dropDef.probePark = kParked;
    dropDef.probeScale = kProbeScale * SceneKit::designFactors().x;
    dropDef.probeZ = kProbeZ;
    drops = std::make_unique<DropStep>(this, dropDef);
    nextButton = SceneKit::placeSprite(this, kNext);
    // Only the height pulses, between 0.9 and 1.0; the width stays at 0.8.
    nextButton->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.3f, 0.8f, 0.9f), ScaleTo::create(0.3f, 0.8f, 1.0f))));

    // The order of the rows is the rule. After the next tap the "finished" row matches any point
    // and does nothing, which blocks the rows below it, while "save design" stays reachable
    // because it stands before it.
    touchTable_ = {
        {"save design", [this](const Vec2&) { return watchSaveDesign(); }, {}},
        {"finished", [this](const Vec2&) { return nextTapped; }, {}},
        {"next", [this](const Vec2& p) { return anyPlaced() && SceneKit::inBox(nextButton, p); }, [this] { tapNext(); }},
    };
    // A button whose sticker is not on the item; then a sticker on the item. The first pick wins,
    // so a touch on a button and on the placed sticker at once never leaves a sticker stranded.
    for (int k = 1; k <= kStickers; ++k)
        touchTable_.add({"sticker button",
                           [this, k](const Vec2& p) { return !stickerPlaced[k - 1] && SceneKit::inBox(stickerButtons[k - 1], p); },
                           [this, k] { pickFromButton(k); }});
    for (int k = 1; k <= kStickers; ++k)
        touchTable_.add({"placed sticker",
                           [this, k](const Vec2& p) { return stickerPlaced[k - 1] && SceneKit::inBox(stickers[k - 1], p); },
                           [this, k] { pickFromItem(k); }});
    finishScene(background);
    return true;
}

// Chooses pictures, tints and voice clips by the order's flag, and turns touch on after the voice
// delay.
void PH12_CAPSET::buildItem() {
    std::vector<FiniteTimeAction*> voice{DelayTime::create(0.5f)};
    float touchAfter = 0.f;
    if (isCapView) {
        voice.push_back(SoundAction::create("DECORATE THE CAP .mp3", 1.54f));
        voice.push_back(SoundAction::create("PUT ON SOME NICE STICKERS .mp3", 1.93f));
        touchAfter = 3.47f;  // before the second clip has ended
        // Guards the index into kCapPoints, which has four rows: a stored style outside 1 to 4
        // takes the position of style 1.
        const int s = (Whichcapselect >= 1 && Whichcapselect <= 4) ? Whichcapselect : 1;
        stand = SceneKit::placeSprite(this, {"PH12_PANAL4_stand.png", kStandPoint, kStandZ});
        const std::string upper = SceneKit::numbered("cap_%d.png", Whichcapselect);
        garmentOverlay = SceneKit::placeSprite(this, {upper.c_str(), kCapPoints[s - 1][0], kOverlayZ});
        garmentOverlay->setColor(Color3B(255, 255, 255));
        const std::string lower = SceneKit::numbered("cap_%d_p%d.png", Whichcapselect, CAPPATTERNSELECT);
        garmentBase = SceneKit::placeSprite(this, {lower.c_str(), kCapPoints[s - 1][1], kBaseZ});
    } else if (isMaflarView) {
        voice.push_back(SoundAction::create("DECORATE THE MUFFLER .mp3", 1.67f));
        // The 0.5 s delay plus the 1.67 s clip: touch comes on as the voice ends.
        touchAfter = 2.17f;
        stand = SceneKit::placeSprite(this, {"PH13_stand.png", kStandPoint, kStandZ});
        const std::string upper = SceneKit::numbered("AMaff%d_PAT_%d.png", MAFLERPATTERNSELECT, WhichMuffPattselect);
        garmentOverlay = SceneKit::placeSprite(this, {upper.c_str(), kStandPoint, kOverlayZ});
        // The second wool colour goes on the upper picture, the first on the lower one.
        garmentOverlay->setColor(KnitRules::woolColour(r2, g2, b2));
        const std::string lower = SceneKit::numbered("APH13_PANAL4_FAFF_%d.png", MAFLERPATTERNSELECT);
        garmentBase = SceneKit::placeSprite(this, {lower.c_str(), kStandPoint, kBaseZ});
        garmentBase->setColor(KnitRules::woolColour(r, g, b));
    } else {
        return;  // no item, no voice, and touch never comes on
    }
    runAction(Sequence::create(voice));
    scheduleOnce(schedule_selector(PH12_CAPSET::starttouch), touchAfter);
}

bool PH12_CAPSET::anyPlaced() const {
    for (bool placed : stickerPlaced)
        if (placed) return true;
    return false;
}

void PH12_CAPSET::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    touchTable_.dispatch(touchPoint);
}

// Setting nextTapped makes the "finished" row take over, so a second tap cannot schedule another
// photo although this scene's row leaves touch on.
void PH12_CAPSET::tapNext() {
    nextTapped = true;
    particles()->ResetParticle(true, kStandFinale.nextTapBurstPoint, 0.f);
    AudioEngine::getInstance()->playEffect(kTapSound);
    nextButton->setPosition(kParked);
    for (int k = 0; k < kStickers; ++k) {
        stickerButtons[k]->setVisible(false);
        // A placed sticker stays visible, as it belongs in the picture; the others would show at
        // its edges.
        if (!stickerPlaced[k]) stickers[k]->setVisible(false);
    }
    if (kStandFinale.touchOffAtNextTap) setTouchEnabled(false);
    scheduleOnce(schedule_selector(PH12_CAPSET::capture), kStandFinale.captureDelay);
}

// Lifts sticker k off its button and raises it to the finger at once, without waiting for a move.
void PH12_CAPSET::pickFromButton(int k) {
    AudioEngine::getInstance()->playEffect(kTapSound);
    stickerState = k;
    KnitTable::squash(stickerButtons[k - 1], Vec2(0.95f, 1.f), Vec2(capscal, 0.95f), Vec2(capscal, 1.f));
    reorderChild(stickers[k - 1], kRaisedZ);
    // A sticker fresh from its button earns praise again; one picked up from the garment does not,
    // because pickFromItem() leaves the flag alone.
    praiseGiven = false;
    const Vec2 lifted(touchPoint.x, touchPoint.y + kPickLift);
    stickers[k - 1]->setPosition(lifted);
    drops->probeTo(lifted);
}

// The sticker itself stays where it is until the first move; only the probe goes to the finger.
void PH12_CAPSET::pickFromItem(int k) {
    stickerState = k;
    reorderChild(stickers[k - 1], kRaisedZ);
    AudioEngine::getInstance()->playEffect(kTapSound);
    drops->probeTo(Vec2(touchPoint.x, touchPoint.y + kPickLift));
}

void PH12_CAPSET::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    // stickerState is 0 while nothing is held, and the index below needs 1 to kStickers.
    if (stickerState < 1 || stickerState > kStickers) return;
    overlay()->tabtool();
    stickers[stickerState - 1]->setPosition(Vec2(touchPoint.x, touchPoint.y + kDragLift));
    drops->probeAt(touchPoint);
}

void PH12_CAPSET::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    if (stickerState >= 1 && stickerState <= kStickers) drop();
    // Runs after drop() and so has the last word: a miss hides the button, but if another sticker
    // is still on the garment it is shown again here.
    if (anyPlaced()) nextButton->setOpacity(kNextShown);
}

// Settles the held sticker. On the garment it stays and replaces any other; elsewhere it flies
// home.
void PH12_CAPSET::drop() {
    const int k = stickerState;
    // Touching either picture of the garment counts, since the two can cover different areas.
    const bool onItem = drops->probeOver(garmentBase) || drops->probeOver(garmentOverlay);
    if (onItem) {
        stickerPlaced[k - 1] = true;
        stickers[k - 1]->setPosition(Vec2(touchPoint.x, touchPoint.y + kDragLift));
        // Keeps at most one sticker placed. If 3 is on the cap and 5 is dropped there, 3 flies
        // home and its flag is cleared, so its button answers again.
        for (int j = 0; j < kStickers; ++j) {
            if (j == k - 1) continue;
            stickers[j]->runAction(MoveTo::create(kFlyHome, stickerRows()[j].home));
            stickerPlaced[j] = false;
        }
        // Moving a praised sticker to another spot on the garment passes silently.
        if (!praiseGiven) {
            particles()->ResetParticle(false, touchPoint, 0.f);
            correctAppreciationVocal();
            praiseGiven = true;
            nextButton->setOpacity(kNextShown);
        }
    } else {
        stickers[k - 1]->runAction(MoveTo::create(kFlyHome, stickerRows()[k - 1].home));
        stickerPlaced[k - 1] = false;
        wrongAppreciationVocal();
        nextButton->setOpacity(kNextHidden);
    }
    // Cleared only now, as the lines above still need the number; from here on moves and releases
    // are ignored until the next pick.
    stickerState = 0;
    // Must follow the overlap tests, which need the probe at the drop point.
    drops->parkProbe();
    touchOffFor(kDropTouchOff);
    overlay()->viewPannel();
}

bool PH12_CAPSET::isCollisionBetweenSpriteA(Sprite* a, Sprite* b, bool pixelExact) {
    // The leading :: calls the free function of the same name; without it the method would call
    // itself without end.
    return ::isCollisionBetweenSpriteA(a, b, pixelExact);
}

// Runs once, captureDelay seconds after the next tap (1.0 s for the stand). Touch is turned on
// here for a finale row that switches it off at the tap; with this row it is already on.
void PH12_CAPSET::capture(float) {
    setTouchEnabled(true);
    nextButton->setScale(0.f);
    finale()->capture();
}
