/*
 * Runs the button and brooch play on the jacket as a small state machine over stage, draggedButton
 * and buttonUsed. init places the sprites and fills touchTable_, whose rows test a touch against
 * that state and hand it to the pick, choose and next methods. A picked tray button follows the
 * finger in drag, which sews it on at the first ring it touches; the per-frame check opens the
 * brooch stage once all six are used. Choosing a brooch reveals the next button, whose tap clears
 * the choices and schedules the photo.
 */
#include "workshops/jacket/phase_2_jecket_complated.h"

#include <string>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/Effects.h"
#include "shell/platform/Globals.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/PhotoFinale.h"
#include "shell/kit/SettingPannel.h"
#include "workshops/jacket/JacketColours.h"

using namespace engine;

namespace {

// Parking place far off the screen for used rings and tray buttons. They may overlap there without
// effect, because drag tests only the held button, just moved to the finger.
constexpr Vec2 kGone{100000.f, 1000000.f};
constexpr Vec2 kDecorationsAt[6] = {{360, 557}, {225, 660}, {238, 423}, {823, 505}, {61, 599}, {961, 598}};
constexpr SceneKit::SpriteRow kTray{"jeket_panel_.png", {887.f, 184.f}, 0};
// Design coordinates, entry k - 1 for tray button k; a button released without meeting a ring goes
// back to the same entry.
constexpr Vec2 kTrayAt[6] = {{825, 210}, {883, 210}, {942, 210}, {825, 158}, {883, 158}, {942, 158}};
constexpr Vec2 kFramesAt[6] = {{10, 530}, {10, 400}, {10, 270}, {1020, 530}, {1020, 400}, {1020, 270}};
constexpr Vec2 kChoicesAt[6] = {{10, 538}, {10, 407}, {10, 278}, {1020, 538}, {1012, 407}, {1012, 278}};
constexpr Vec2 kWearAt{540.f, 392.f};
constexpr Vec2 kNextAt{1050.f, 705.f};
constexpr Vec2 kStageBurst{541.f, 325.f};
constexpr const char* kFrameFile = "phase_2_panel_4_panel_button.png";
constexpr const char* kFrameChosenFile = "phase_2_panel_4_panel_button_select.png";
constexpr const char* kTapSound = "tap button.mp3";

/// The six spots and the brooch's place, by jacket (check_jecket 1 to 5).
struct SpotRow {
    Vec2 spots[6];
    Vec2 brooch;
};
constexpr SpotRow kSpots[5] = {
    {{{545, 359}, {546, 317}, {546, 276}, {551, 234}, {407, 234}, {680, 238}}, {602, 397}},
    {{{543, 476}, {546, 400}, {546, 328}, {546, 264}, {348, 223}, {734, 225}}, {599, 450}},
    {{{546, 401}, {549, 352}, {549, 300}, {549, 250}, {388, 248}, {697, 252}}, {598, 434}},
    {{{550, 457}, {550, 376}, {551, 309}, {553, 240}, {420, 226}, {661, 225}}, {602, 457}},
    {{{558, 383}, {569, 331}, {573, 279}, {577, 223}, {379, 247}, {700, 246}}, {596, 416}},
};

// A jacket number outside 1 to 5 falls back to the first row, so the index stays in range. Jacket
// 3 reads kSpots[2], with its brooch at (598, 434).
const SpotRow& spotRow() { return kSpots[check_jecket >= 1 && check_jecket <= 5 ? check_jecket - 1 : 0]; }

}  // namespace

bool phase_2_jecket_complated::init() {
    if (!beginScene(kStart)) return false;
    AudioEngine::getInstance()->stopAllEffects();
    setTouchEnabled(true);
    background = SceneKit::placeSprite(this, {"phase_2_panel_4_bg.png", {512.f, 384.f}, 0});
    // The sprite arrays are used from 1 to 6 and slot 0 stays null, while the place tables start
    // at 0; hence the i - 1 here and in the loops below.
    for (int i = 1; i <= 6; ++i) {
        const std::string file = SceneKit::numbered("phase_2_panel_4_obj_%d.png", i);
        decorations[i] = SceneKit::placeSprite(this, {file.c_str(), kDecorationsAt[i - 1], 0});
    }
    buttonTray = SceneKit::placeSprite(this, kTray);
    for (int i = 1; i <= 6; ++i) {
        broochFrames[i] = SceneKit::placeSprite(this, {kFrameFile, kFramesAt[i - 1], 0});
        broochFrames[i]->setTag(i);
        broochFrames[i]->setVisible(false);
    }
    for (int i = 1; i <= 6; ++i) {
        trayButtons[i] = SceneKit::placeSprite(this, {"phase_2_panel_4_panel_main.png", kTrayAt[i - 1], 1});
        trayButtons[i]->setTag(i);
    }
    mannequin = SceneKit::placeSprite(this, {"phase_2_panel_4_mannyquin.png", kWearAt, 0});
    // The style number picks the pair of pictures: jacket 1 loads cot_1_2 for the fabric and
    // cot_1_1 for the collar. Both share the mannequin's place and are tinted separately.
    const std::string fabric = SceneKit::numbered("phase_2_panel_4_cot_%d_2.png", check_jecket);
    const std::string collar = SceneKit::numbered("phase_2_panel_4_cot_%d_1.png", check_jecket);
    jacketFabric = SceneKit::placeSprite(this, {fabric.c_str(), kWearAt, 0});
    jacketFabric->setColor(JacketColours::fabric());
    jacketCollar = SceneKit::placeSprite(this, {collar.c_str(), kWearAt, 0});
    jacketCollar->setColor(JacketColours::collar());
    for (int i = 1; i <= 6; ++i) {
        sewnButtons[i] = SceneKit::placeSprite(this, {"phase_2_panel_4_panel_main_small_button.png", {}, 0});
        sewnButtons[i]->setVisible(false);
        rings[i] = SceneKit::placeSprite(this, {"phase_2_panel_4_ring.png", {}, 0});
        // One full turn every 3 s, without end; the ring keeps turning even after it is parked.
        rings[i]->runAction(RepeatForever::create(RotateBy::create(3.0f, -360.f)));
    }
    // broochNumber starts at 0, so the picture numbered 0 is loaded first; chooseBrooch later
    // swaps the texture on this same sprite.
    const std::string worn = SceneKit::numbered("phase_2_panel_4_broch_%d.png", broochNumber);
    brooch = SceneKit::placeSprite(this, {worn.c_str(), {}, 0});
    for (int i = 1; i <= 6; ++i) {
        const std::string file = SceneKit::numbered("phase_2_panel_4_brooch_main_%d.png", i);
        broochChoices[i] = SceneKit::placeSprite(this, {file.c_str(), kChoicesAt[i - 1], 0});
        broochChoices[i]->setVisible(false);
    }
    const SceneKit::DesignFactors f = SceneKit::designFactors();
    const SpotRow& row = spotRow();
    // Ring i and sewn button i share spot i, so showing the button as its ring leaves looks like a
    // swap in place.
    for (int i = 1; i <= 6; ++i) {
        sewnButtons[i]->setPosition(f.point(row.spots[i - 1]));
        rings[i]->setPosition(f.point(row.spots[i - 1]));
    }
    brooch->setPosition(f.point(row.brooch));
    schedule(schedule_selector(phase_2_jecket_complated::check_button_method));
    nextButton = SceneKit::placeSprite(this, {"setting_next.png", kNextAt, 0, {0.8f, 1.0f}});
    nextButton->setVisible(false);
    schedule(schedule_selector(phase_2_jecket_complated::rendom_effect), 3.0f);

    touchTable_.add({"save design", [this](const Vec2&) { return watchSaveDesign(); }, {}, true});
    // Matches once next is pressed and has no action. It stands ahead of the play rows below, so
    // keep it before them.
    touchTable_.add({"after next", [this](const Vec2&) { return nextPressed; }, {}});
    touchTable_.add({"next", [this](const Vec2& p) { return nextButton->isVisible() && SceneKit::inBox(nextButton, p); },
                     [this] { pressNext(); }});
    // Each row captures its own k by value. The stage test closes the tray once brooches are
    // offered, and buttonUsed keeps a sewn button from being picked again.
    for (int k = 1; k <= 6; ++k)
        touchTable_.add({"tray button",
                         [this, k](const Vec2& p) { return stage == 1 && buttonUsed[k] == 0 && SceneKit::inBox(trayButtons[k], p); },
                         [this, k] { pickButton(k); }, true});
    for (int i = 1; i <= 6; ++i)
        touchTable_.add({"brooch frame",
                         [this, i](const Vec2& p) {
                             // Opacity doubles as the frame's state: 255 is free and 254 is
                             // chosen, a difference the eye can't see. The chosen frame thus
                             // ignores another tap, and the 0 set by pressNext fails the test too.
                             return stage == 2 && SceneKit::inBox(broochFrames[i], p) && broochFrames[i]->getOpacity() == kFrameFree;
                         },
                         [this, i] { chooseBrooch(i); }, true});
    // Only decorations 1 to 4 answer a tap; 5 and 6 just stand there. A tap while one still has an
    // action running is ignored, so its movements don't pile up.
    for (int i = 1; i <= 4; ++i)
        touchTable_.add({"decoration",
                         [this, i](const Vec2& p) {
                             return SceneKit::inBox(decorations[i], p) && decorations[i]->numberOfRunningActions() == 0;
                         },
                         [this, i] { touchDecoration(i); }});
    finishScene(background);
    return true;
}

void phase_2_jecket_complated::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    touchTable_.dispatch(touchPoint);
}

void phase_2_jecket_complated::pickButton(int k) {
    // Only the first free tray button under the finger is picked.
    if (draggedButton != 0) return;
    AudioEngine::getInstance()->playEffect(kTapSound);
    draggedButton = k;
    // Lifts the held button above the sprites placed at 0 and 1, so it isn't hidden while it is
    // dragged over the jacket.
    reorderChild(trayButtons[k], 50);
}

void phase_2_jecket_complated::chooseBrooch(int i) {
    // Frees all six frames before the new one is marked; done afterwards, this loop would wipe the
    // new mark.
    for (int k = 1; k <= 6; ++k) {
        broochFrames[k]->setOpacity(kFrameFree);
        SceneKit::retexture(broochFrames[k], kFrameFile);
    }
    SceneKit::retexture(brooch, SceneKit::numbered("phase_2_panel_4_broch_%d.png", i));
    particles()->ResetParticle(false, brooch->getPosition(), 0.f);
    AudioEngine::getInstance()->playEffect(kTapSound);
    broochFrames[i]->setOpacity(kFrameChosen);
    SceneKit::retexture(broochFrames[i], kFrameChosenFile);
    nextButton->setVisible(true);
    correctAppreciationVocal();
    // Moves from 1 to 2 at the first choice, so the ready line is spoken once however often the
    // brooch is changed.
    if (readyVoiceState == 1) {
        readyVoiceState = 2;
        AudioEngine::getInstance()->playEffect("AHA THE JACKET IS READY .mp3");
    }
}

void phase_2_jecket_complated::touchDecoration(int i) {
    AudioEngine::getInstance()->playEffect(kTapSound);
    Sprite* d = decorations[i];
    if (i == 4) {
        Effects::BouncingJelly_Square(d, 0.1f, 0.f);
        return;
    }
    // Rocks to 10 degrees, across to -10 and back to 0 in 0.8 s. The angles are absolute, so the
    // decoration ends upright.
    d->runAction(Sequence::create(EaseBackOut::create(RotateTo::create(0.2f, 10.f)),
                                  EaseBackOut::create(RotateTo::create(0.4f, -10.f)),
                                  EaseBackIn::create(RotateTo::create(0.2f, 0.f))));
}

void phase_2_jecket_complated::pressNext() {
    nextPressed = true;
    if (kJacketFinale.touchOffAtNextTap) setTouchEnabled(false);
    AudioEngine::getInstance()->playEffect(kTapSound);
    // Clears the frames and brooch choices from the view before the delayed photo; the brooch worn
    // on the jacket is a separate sprite and stays.
    for (int i = 1; i <= 6; ++i) {
        broochFrames[i]->setOpacity(0);
        broochChoices[i]->setOpacity(0);
        broochChoices[i]->setVisible(false);
    }
    nextButton->setVisible(false);
    nextButton->setScale(0.f);
    particles()->ResetParticle(true, kJacketFinale.nextTapBurstPoint, 0.f);
    scheduleOnce(schedule_selector(phase_2_jecket_complated::capture), kJacketFinale.captureDelay);
}

void phase_2_jecket_complated::capture(float) {
    if (settnig_jecket) settnig_jecket->tabtool();
    // Turns touch back on before the finale takes over, since pressNext may have switched it off.
    setTouchEnabled(true);
    finale()->capture();
}

void phase_2_jecket_complated::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    if (draggedButton != 0) drag();
}

// Moves the held button and sews it on at the first ring its box overlaps, during the move itself
// and not at release. If it overlaps two rings, the lower number wins.
void phase_2_jecket_complated::drag() {
    if (settnig_jecket) settnig_jecket->tabtool();
    Sprite* button = trayButtons[draggedButton];
    // The button hangs above the finger so that it stays in sight. At a vertical factor of 1, a
    // finger at y 259 puts it at y 359, level with the first spot of jacket 1.
    button->setPosition(touchPoint.x, touchPoint.y + kHangAbove * SceneKit::designFactors().y);
    const Rect box = button->getBoundingBox();
    for (int j = 1; j <= 6; ++j) {
        if (!rings[j]->getBoundingBox().intersectsRect(box)) continue;
        if (settnig_jecket) settnig_jecket->viewPannel();
        // Moving the ring away also takes it out of the overlap test, so each ring is filled once.
        rings[j]->setPosition(kGone);
        button->setPosition(kGone);
        // The sewn button goes by ring and the used mark by tray button: tray button 2 on ring 5
        // shows sewnButtons[5] and sets buttonUsed[2]. The mark must come before draggedButton is
        // cleared, as it is the index.
        sewnButtons[j]->setVisible(true);
        buttonUsed[draggedButton] = 1;
        draggedButton = 0;
        particles()->ResetParticle(false, sewnButtons[j]->getPosition(), 0.f);
        return;
    }
}

void phase_2_jecket_complated::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    // Still nonzero only when no ring was met, since drag clears it on a hit; a sewn button is
    // therefore never brought back to the tray.
    if (draggedButton != 0) {
        if (settnig_jecket) settnig_jecket->viewPannel();
        trayButtons[draggedButton]->setPosition(SceneKit::designFactors().point(kTrayAt[draggedButton - 1]));
        draggedButton = 0;
    }
    engine::log("pt(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
}

void phase_2_jecket_complated::check_button_method(float) {
    for (int k = 1; k <= 6; ++k)
        if (buttonUsed[k] != 1) return;
    // Stage 2 shuts the tray rows of the touch table and opens the brooch rows.
    stage = 2;
    AudioEngine::getInstance()->playEffect("SELECT A BEAUTIFUL BROUCH .mp3");
    particles()->ResetParticle(false, kStageBurst, 0.f);
    for (int i = 1; i <= 6; ++i) {
        broochFrames[i]->setVisible(true);
        broochChoices[i]->setVisible(true);
    }
    buttonTray->setVisible(false);
    // Stops the polling, so the voice, the burst and the reveal happen once and not on every
    // frame.
    unschedule(schedule_selector(phase_2_jecket_complated::check_button_method));
}

void phase_2_jecket_complated::rendom_effect(float) {
    const int r = static_cast<int>(engine::arc4random() % 6);
    const float s = SceneKit::designFactors().mean();
    // Stops the last pulse and restores the resting scale on all six, or a button halted in
    // mid-pulse would stay shrunken.
    for (int k = 1; k <= 6; ++k) {
        trayButtons[k]->stopAllActions();
        trayButtons[k]->setScale(s);
    }
    // r is 0 to 5, so r + 1 names a tray button. It shrinks to 0.8 of its resting scale and back
    // every 0.4 s until the next call picks again.
    trayButtons[r + 1]->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.2f, 0.8f * s), ScaleTo::create(0.2f, 1.0f * s))));
}
