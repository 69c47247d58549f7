/*
 * Runs the shoe bench as a chain of taps and timers: a pick on a strip sets its next button
 * pulsing, that button swaps the strips or starts the nailing, and three hammers in turn drive
 * their nails in. Touches go through a hit table whose entries test the live sprites. The two
 * strips share choose() and leave() through records of member pointers, and the hammers share
 * their code through rows of numbers. A strike is armed on touch and judged a frame after the
 * release, so flags and hitCount carry the state between callbacks. The sprites must exist before
 * the first touch, because the handlers use them unchecked.
 */
#include "workshops/shirt_shoes/Phase07_ShoesView.h"

#include <climits>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/SettingPannel.h"
#include "shell/kit/SoundAction.h"
#include "shell/platform/demoClass.h"
#include "workshops/shirt_shoes/ShoesState.h"

using namespace engine;
using SceneKit::SpriteRow;

const SceneKit::StartConfig Phase07_ShoesView::kStart{
    .className = "Phase07_ShoesView", .sceneCode = 7, .settingsGlobal = &setting_shoes, .settingsZ = 100,
    .particleLayer = true, .particleZ = 100000, .intro = {"SELECT A FAVORITE SOLE .mp3", 0.2f, 2.0f},
    .narrowing = SceneKit::Narrowing{0.8f, 1.3f, 150.f}, .touchDelay = 0.f,
    // Every sole, upper and nail praises, with no gate; a draw of 10 to 14 only stops the clip.
    .praise = {SceneKit::kLongPraise, 15, 0.f}};

// Hammer 1 swings 18 to 20 lower once tapped, nail 1's second step goes deeper than the others',
// and hammer 2 leaves at once where the other two wait 0.2 s.
const std::array<Phase07_ShoesView::HammerRow, Phase07_ShoesView::kHammers> Phase07_ShoesView::kHammerRows{{
    {{412, 600}, 1.0f, {538, 578}, {412, 580}, {538, 560}, {412, 560}, {-230, 370},
     {{-230, 360}, {-230, 330}, {-230, 300}}, {}, {358, 516}, {373, 523}, {400, 606}, 0.2f, 0.f, 0.f},
    {{594, 600}, 1.1f, {666, 584}, {594, 580}, {666, 584}, {594, 580}, {-50, 370},
     {{-50, 360}, {-50, 340}, {-50, 300}}, {542, 530}, {543, 513}, {544, 517}, {544, 600}, 0.f, 300.f, 700.f},
    {{698, 604}, 1.2f, {800, 587}, {698, 584}, {800, 587}, {698, 584}, {50, 370},
     {{50, 360}, {50, 340}, {50, 300}}, {663, 530}, {644, 504}, {644, 522}, {642, 600}, 0.2f, 300.f, 500.f},
}};

// The member pointers let choose() and leave() serve both strips. The two records differ in one
// rule besides their names: this button restarts from scale 0.5 on a pick, while a pulseFrom of 0
// leaves the upper's button at the scale it has.
const Phase07_ShoesView::Strip Phase07_ShoesView::kSoleStrip{
    &Phase07_ShoesView::soleIcons, &Phase07_ShoesView::soleButtons, &Phase07_ShoesView::solePreview,
    &Phase07_ShoesView::halfSole, &Phase07_ShoesView::nextSole, "Big_Icon_1_part_%d.png", "1. sparkle for sole.mp3",
    &sole_color, 0.5f};
const Phase07_ShoesView::Strip Phase07_ShoesView::kUpperStrip{
    &Phase07_ShoesView::upperIcons, &Phase07_ShoesView::upperButtons, &Phase07_ShoesView::upperPreview,
    &Phase07_ShoesView::halfUpper, &Phase07_ShoesView::nextUpper, "Big_Icon_2_part_%d.png", "2. sparkle for shoe.mp3",
    &b_color, 0.f};

namespace {

constexpr SpriteRow kBackground{"Phase07_bg.png", {512, 384}, 0};
constexpr SpriteRow kShowcase{"Phase07_full.png", {495, 215}, 1};
// The stand starts far below the stage and has the same x as kStandPlace, so startNailing() lifts
// it straight up, from y -1000 to 215.
constexpr SpriteRow kStand{"Phase07_half.png", {645, -1000}, 5};
constexpr Vec2 kStandPlace{645, 215};
constexpr Vec2 kShowcaseAway{500, -500};
constexpr SpriteRow kStandUpper{"Big_Icon_2_part_3.png", {-75, 233}, -1};
constexpr SpriteRow kStandSole{"Big_Icon_1_part_2.png", {-75, 233}, -2};
// Children with a negative z are drawn before their parent. The nails at -3 therefore lie behind
// the sole at -2, the upper at -1 and the stand, and whatever those cover of a nail driven lower
// is hidden.
constexpr int kNailZ = -3;
constexpr int kHammerZ = 10;
constexpr Vec2 kHammerAnchor{0.8f, 0.5f};
// The two targets are never shown; judge() reads nothing but their boxes. They wait far above the
// stage, where no hammer can overlap them, until nailIn() brings the next one to its row's target
// point.
constexpr SpriteRow kTarget2{"close.png", {563, 500000}, 1, {0.5f, 0.9f}};
constexpr SpriteRow kTarget3{"close.png", {661, 50000}, 1, {0.5f, 0.8f}};
constexpr Vec2 kTargetAway{5000, 50000};
constexpr Vec2 kDecorAnchor{0.53f, 0.97f};
constexpr SpriteRow kDecorations[] = {
    {"PH7_PANAL4_09.png", {987, 123}, 1},
    {"PH7_PANAL4_3.png", {18, 840}, 1, {1, 1}, 255, kDecorAnchor},
    {"PH7_PANAL4_3.png", {67, 930}, 1, {1, 1}, 255, kDecorAnchor},
    {"PH7_PANAL4_3.png", {114, 878}, 1, {1, 1}, 255, kDecorAnchor},
    {"PH7_PANAL4_4.png", {20, 266}, 1},
    {"PH7_PANAL4_5.png", {70, 246}, 1},
    {"PH7_PANAL4_6.png", {35, 214}, 1},
    {"PH7_PANAL4_7.png", {115, 141}, 1, {1, 1}, 255, {0.5f, 0.5f}, -11.f},
    {"PH7_PANAL4_8.png", {177, 202}, 1},
    {"PH7_PANAL4_frame_1.png", {254, 735}, 1, {1, 1}, 255, kDecorAnchor},
    {"PH7_PANAL4_frame_2.png", {798, 733}, 1, {1, 1}, 255, kDecorAnchor},
};
constexpr SpriteRow kSolePreview{"Big_Icon_1_part_3.png", {184, 352}, 1};
constexpr SpriteRow kUpperPreview{"Big_Icon_2_part_2.png", {190, 380}, 1};
constexpr SpriteRow kHandHint{"Indication_Hand.png", {380, 600}, 10, {0.5f, 0.5f}};
// Both next buttons share this place and start at scale 0. For the upper's button that zero is
// also state: the touch table reads it as "no upper chosen yet", so another starting scale would
// shut the sole step from the beginning.
constexpr SpriteRow kNextButton{"setting_next.png", {1040, 710}, 0, {0, 0}};
constexpr Vec2 kNextAway{10000, 10000};

// Entries 0 to 3 lie on the left edge and 4 to 7 on the right. The parking code splits at 4 as
// well, so a slot moved to the other half would make its sprite fly across the whole stage.
constexpr Vec2 kSlots[Phase07_ShoesView::kChoices] = {{-35, 600},  {-35, 490},  {-35, 380},  {-35, 270},
                                                      {1065, 600}, {1065, 490}, {1065, 380}, {1065, 270}};
constexpr float kStripY = 500;
constexpr float kStripParkX = 5000;
constexpr int kStripZ = 1;
constexpr float kSoleStripIn = 1.0f, kSoleStripOut = 5.0f, kUpperStripIn = 1.5f, kUpperStripOut = 3.0f;

constexpr const char* kPlate = "Phase07_button.png";
constexpr const char* kChosenPlate = "p4_select_button.png";
constexpr const char* kSoleIcon = "Phase01_icon_%d.png";
constexpr const char* kUpperIcon = "Part_2_icon_%d.png";
constexpr const char* kTapSound = "tap button.mp3";
constexpr const char* kUpperCall = "CHOOSE YOUR FAVORITE SHOE .mp3";
constexpr const char* kNailVoice = "FIX THE NAIL WITH THE HAMMER .mp3";
constexpr const char* kHitSound = "nail tap on shoe 2.mp3";
constexpr const char* kMissSound = "tap on shoe.mp3";
constexpr const char* kHitParticles = "Hammer_hit_Part.plist";
constexpr int kHitParticlesZ = 9990;
constexpr Vec2 kChoiceBurst{579, 389};
constexpr float kChoiceBurstDelay = 0.3f, kNailBurstDelay = 0.1f;

constexpr float kHammerOffStage = 500.f;   // hammer 1 hits while its x is below this
constexpr float kSwingSeconds = 1.0f, kTurnSeconds = 0.1f, kTurnDegrees = 45.f;
constexpr float kStrikeEvery = 1.5f, kTouchAfterHit = 1.0f, kNailStepSeconds = 0.5f;
constexpr float kFadeSeconds = 0.2f, kNextHammerDelay = 0.2f, kHintAfterNail = 1.2f;
constexpr float kJumpSeconds = 0.2f, kJumpHeight = 2.f, kSilentJumpDelay = 0.2f;
constexpr float kBobSeconds = 1.0f, kBobHeight = 5.f;
constexpr int kBobJumps = 2;

// The nailing's start, from the touch on the upper's next.
constexpr float kShowcaseLeaves = 0.2f, kStandComes = 1.1f, kStageMoveSeconds = 3.5f;
// The stand stops at 1.1 + 3.5 = 4.6 s, so the hint at 4.9 s and the hammer at 5.0 s come after it
// is at rest. Lengthening the stage move by more than 0.3 s would put the hint over a moving
// stand.
constexpr float kNailVoiceAt = 3.0f, kNailVoiceSeconds = 2.0f, kFirstHintAt = 4.9f, kHammersAt = 5.0f;
constexpr float kUpperCallAt = 1.5f;

// Actions that are stopped on their own: the next buttons' pulse, a hammer's swing and turn.
constexpr int kPulseTag = 0x5e01;
constexpr int kSwingTag = 0x5e02;

/// The next buttons' pulse, as good as endless.
Repeat* pulse() {
    // Only the width beats, between 0.7 and 0.8, in a 0.2 s cycle; the height stays at 0.8. It is
    // a counted Repeat because choose() puts it inside a Sequence, whose steps need an end, and a
    // RepeatForever has none.
    auto* beat = Sequence::create(ScaleTo::create(0.1f, 0.7f, 0.8f), ScaleTo::create(0.1f, 0.8f, 0.8f), nullptr);
    return Repeat::create(beat, UINT_MAX);
}

Action* pressBounce() {
    // Both steps name absolute scales, so a bounce started over a running one still settles at 1.0
    // and repeated taps do not shrink the sprite.
    return Sequence::create(ScaleTo::create(0.1f, 0.95f), ScaleTo::create(0.1f, 1.0f), nullptr);
}

Sprite* parkedStripSprite(Node* parent, const std::string& file, int entry) {
    const float x = entry < 4 ? -kStripParkX : kStripParkX;
    return SceneKit::placeSprite(parent, {file.c_str(), {x, kStripY}, kStripZ});
}

void sendStrip(std::array<Sprite*, Phase07_ShoesView::kChoices>& sprites, float seconds, bool toSlots) {
    for (int i = 0; i < Phase07_ShoesView::kChoices; ++i) {
        Sprite* s = sprites[size_t(i)];
        // A strip can be sent off while it is still flying in, and two MoveTo actions on one
        // sprite would fight over its position.
        s->stopAllActions();
        // The time is fixed, not the speed: entry 2 going from x -35 to -5000 covers 4965 units,
        // about 993 a second for the sole strip's 5 s and 1655 for the upper strip's 3 s. It also
        // drifts from its slot's y to 500.
        const Vec2 to = toSlots ? kSlots[i] : Vec2(i < 4 ? -kStripParkX : kStripParkX, kStripY);
        s->runAction(MoveTo::create(seconds, to));
    }
}

/// Marks the choice on a strip: its plate takes the chosen picture and it and its icon bounce;
/// every other plate shows the plain one.
void markChoice(std::array<Sprite*, Phase07_ShoesView::kChoices>& plates,
                std::array<Sprite*, Phase07_ShoesView::kChoices>& icons, int entry) {
    for (int i = 0; i < Phase07_ShoesView::kChoices; ++i)
        if (i != entry) SceneKit::retexture(plates[size_t(i)], kPlate);
    SceneKit::retexture(plates[size_t(entry)], kChosenPlate);
    plates[size_t(entry)]->runAction(pressBounce());
    icons[size_t(entry)]->runAction(pressBounce());
}

Action* swing(Vec2 a, Vec2 b) {
    // Each leg takes 1 s however far it is, and the first one starts from wherever the hammer
    // stands, so the pace of that leg varies. The tag goes on the outer action, the one the hammer
    // runs and strike() has to find.
    Action* act = RepeatForever::create(
        Sequence::create(MoveTo::create(kSwingSeconds, a), MoveTo::create(kSwingSeconds, b), nullptr));
    act->setTag(kSwingTag);
    return act;
}

}  // namespace

// --- the scene start ------------------------------------------------------------------------

bool Phase07_ShoesView::init() {
    if (!beginScene(kStart)) return false;
    hitCount = 0;
    hammer1Done = hammer2Active = hammer3Active = false;
    strikeReady = true;
    // One particle system serves the three hammers: it is stopped here so that nothing bursts at
    // the start, and hit() moves it to the struck nail and restarts it.
    hammerHitParticle = ParticleSystem::create(kHitParticles);
    hammerHitParticle->setPosition(kHammerRows[0].hitPoint);
    addChild(hammerHitParticle, kHitParticlesZ);
    hammerHitParticle->stopSystem();
    buildContent();
    buildTouchTable();
    finishScene(background);
    return true;
}

void Phase07_ShoesView::buildContent() {
    background = SceneKit::placeSprite(this, kBackground);
    fullShoe = SceneKit::placeSprite(this, kShowcase);
    halfShoe = SceneKit::placeSprite(this, kStand);
    halfUpper = SceneKit::placeSprite(halfShoe, kStandUpper);
    halfUpper->setFlipY(true);
    halfSole = SceneKit::placeSprite(halfShoe, kStandSole);
    halfSole->setFlipY(true);
    // Added nail 2, nail 1, nail 3: the order they are drawn in at the same z.
    for (int n : {2, 1, 3}) {
        const HammerRow& row = kHammerRows[size_t(n - 1)];
        // Nail 1 is opaque from the start, since the stand brings it into view. Nails 2 and 3 stay
        // transparent until nailIn() fades them in with their hammers.
        nails[size_t(n - 1)] = SceneKit::placeSprite(halfShoe, {"Phase07_pin.png", row.nail, kNailZ, {1, 1},
                                                                 uint8_t(n == 1 ? 255 : 0)});
    }
    for (int n = 1; n <= kHammers; ++n) {
        const HammerRow& row = kHammerRows[size_t(n - 1)];
        hammers[size_t(n - 1)] =
            SceneKit::placeSprite(this, {"Phase07_hammer.png", row.at, kHammerZ, {row.scale, row.scale}, 0, kHammerAnchor});
    }
    nailTarget2 = SceneKit::placeSprite(this, kTarget2);
    nailTarget2->setVisible(false);
    nailTarget3 = SceneKit::placeSprite(this, kTarget3);
    nailTarget3->setVisible(false);
    // Hammer 1 swings from the start, while it is still transparent.
    scheduleOnce(schedule_selector(Phase07_ShoesView::Move_Hammer), 0.f);
    for (const SpriteRow& row : kDecorations) SceneKit::placeSprite(this, row);
    buildStrips();
    // The previews are children of the showcase, so they travel away with it when the nailing
    // starts and need no move of their own.
    solePreview = SceneKit::placeSprite(fullShoe, kSolePreview);
    solePreview->setVisible(false);
    upperPreview = SceneKit::placeSprite(fullShoe, kUpperPreview);
    upperPreview->setVisible(false);
    handHint = SceneKit::placeSprite(this, kHandHint);
    handHint->setVisible(false);
    nextSole = SceneKit::placeSprite(this, kNextButton);
    nextUpper = SceneKit::placeSprite(this, kNextButton);
}

void Phase07_ShoesView::buildStrips() {
    for (int i = 0; i < kChoices; ++i) slotPoints[size_t(i)] = kSlots[i];
    // Plates and icons have the same z, so the order of adding decides what is on top. Adding an
    // icon before its plate would hide it behind the plate.
    for (int i = 0; i < kChoices; ++i) soleButtons[size_t(i)] = parkedStripSprite(this, kPlate, i);
    for (int i = 0; i < kChoices; ++i) upperButtons[size_t(i)] = parkedStripSprite(this, kPlate, i);
    for (int i = 0; i < kChoices; ++i) soleIcons[size_t(i)] = parkedStripSprite(this, SceneKit::numbered(kSoleIcon, i + 1), i);
    for (int i = 0; i < kChoices; ++i)
        upperIcons[size_t(i)] = parkedStripSprite(this, SceneKit::numbered(kUpperIcon, i + 1), i);
    // Only the sole strip flies in here; the upper strip stays parked until tapNextSole() sends
    // for it.
    for (int i = 0; i < kChoices; ++i) {
        soleIcons[size_t(i)]->runAction(MoveTo::create(kSoleStripIn, kSlots[i]));
        soleButtons[size_t(i)]->runAction(MoveTo::create(kSoleStripIn, kSlots[i]));
    }
}

// The touch-began tests in their order: every sole icon under the finger, the sole's next, every
// upper icon under it, the upper's next, then the hammers. The sole step answers until the first
// upper is chosen (the upper's next has scale 0 until then).
void Phase07_ShoesView::buildTouchTable() {
    beganTable_ = SceneKit::HitTable{};
    // Comparing floats exactly with 0 works because the scale is set to 0 outright, never
    // computed. leave() sets it back to 0 after the upper step, so the test is true again during
    // the nailing; from then on it is the parked positions, 5000 and 10000 out, that keep the sole
    // sprites from being touched.
    const auto soleStepOpen = [this] { return nextUpper->getScaleX() == 0.f && nextUpper->getScaleY() == 0.f; };
    for (int i = 0; i < kChoices; ++i)
        beganTable_.add({"sole", [this, i, soleStepOpen](const Vec2& p) { return soleStepOpen() && SceneKit::inBox(soleIcons[size_t(i)], p); },
                         [this, i] { choose(kSoleStrip, i); }, true});
    beganTable_.add({"sole next", [this, soleStepOpen](const Vec2& p) { return soleStepOpen() && SceneKit::inBox(nextSole, p); },
                     [this] { tapNextSole(); }});
    for (int i = 0; i < kChoices; ++i)
        beganTable_.add({"upper", [this, i](const Vec2& p) { return SceneKit::inBox(upperIcons[size_t(i)], p); },
                         [this, i] { choose(kUpperStrip, i); }, true});
    beganTable_.add({"upper next", [this](const Vec2& p) { return SceneKit::inBox(nextUpper, p); },
                     [this] { tapNextUpper(); }});
    for (int n = 1; n <= kHammers; ++n)
        beganTable_.add({"hammer",
                         [this, n](const Vec2& p) {
                             // hammersStarted stays true once set at 5.0 s, strikeReady spaces the
                             // strikes, and isCurrentHammer() picks the hammer. The flags are
                             // needed besides the box test because hammers that are still
                             // transparent already stand at their places.
                             return hammersStarted && strikeReady && isCurrentHammer(n) &&
                                    SceneKit::inBox(hammers[size_t(n - 1)], p);
                         },
                         [this, n] { strike(n); }});
}

// --- the sole and the upper -----------------------------------------------------------------

// A choice on either strip: its sounds, its pictures on the showcase and on the stand, its global,
// its next button's pulse, a burst, the praise, and its plate marked.
void Phase07_ShoesView::choose(const Strip& strip, int entry) {
    // Entries count from 0 but pictures and globals from 1: entry 0 of the sole strip shows
    // Big_Icon_1_part_1.png and sets sole_color to 1.
    const int n = entry + 1;
    Sprite* next = this->*strip.next;
    // Without this a second pick would leave two pulses working on the same scale. The new tag is
    // set on the wrapping Sequence, because that is the action the button runs.
    next->stopActionByTag(kPulseTag);
    if (strip.pulseFrom > 0.f) next->setScale(strip.pulseFrom);
    // The upper's next has no preset scale: its first pulse grows it from 0.
    next->runAction(Sequence::create(DelayTime::create(0.f), pulse(), nullptr))->setTag(kPulseTag);
    AudioEngine* audio = AudioEngine::getInstance();
    audio->playEffect(kTapSound);
    audio->playEffect(strip.sparkle);
    const std::string picture = SceneKit::numbered(strip.picture, n);
    // The stand gets the picture now, while it is still out of sight, so it already carries the
    // player's choice when it comes up.
    for (Sprite* shown : {this->*strip.preview, this->*strip.onStand}) SceneKit::retexture(shown, picture);
    *strip.global = n;
    (this->*strip.preview)->setVisible(true);
    particles()->ResetParticle(false, kChoiceBurst, kChoiceBurstDelay);
    correctAppreciationVocal();
    markChoice(this->*strip.plates, this->*strip.icons, entry);
}

/// A next button's tap: it goes (out of sight, at scale 0) and its strip leaves.
void Phase07_ShoesView::leave(const Strip& strip, float seconds) {
    AudioEngine::getInstance()->playEffect(kTapSound);
    Sprite* next = this->*strip.next;
    // The pulse has to stop before the scale is set, or its next step would bring the button back
    // from 0.
    next->stopAllActions();
    next->setPosition(kNextAway);
    next->setScale(0.f);
    sendStrip(this->*strip.icons, seconds, false);
    sendStrip(this->*strip.plates, seconds, false);
}

void Phase07_ShoesView::tapNextSole() {
    leave(kSoleStrip, kSoleStripOut);
    sendStrip(upperIcons, kUpperStripIn, true);
    sendStrip(upperButtons, kUpperStripIn, true);
    // The call comes at 1.5 s, just as the upper strip reaches its slots. The sole strip is still
    // leaving then, since its way out takes 5 s.
    scheduleOnce(schedule_selector(Phase07_ShoesView::sound_shoes), kUpperCallAt);
}

void Phase07_ShoesView::tapNextUpper() {
    leave(kUpperStrip, kUpperStripOut);
    startNailing();
}

void Phase07_ShoesView::sound_shoes(float) { AudioEngine::getInstance()->playEffect(kUpperCall); }

// --- the nailing ----------------------------------------------------------------------------

void Phase07_ShoesView::startNailing() {
    fullShoe->runAction(Sequence::create(DelayTime::create(kShowcaseLeaves), MoveTo::create(kStageMoveSeconds, kShowcaseAway), nullptr));
    halfShoe->runAction(Sequence::create(DelayTime::create(kStandComes), MoveTo::create(kStageMoveSeconds, kStandPlace), nullptr));
    hammers[0]->runAction(Sequence::create(DelayTime::create(kHammersAt), FadeTo::create(kFadeSeconds, 255), nullptr));
    runAction(Sequence::create(DelayTime::create(kNailVoiceAt), SoundAction::create(kNailVoice, kNailVoiceSeconds), nullptr));
    showHintAt(kHammerRows[0].hintAt, kFirstHintAt);
    // This timer and the hammer's fade both start from 5.0 s, so hammer 1 can be struck during the
    // 0.2 s in which it is still fading in.
    scheduleOnce(schedule_selector(Phase07_ShoesView::hummerstart), kHammersAt);
}

void Phase07_ShoesView::hummerstart(float) { hammersStarted = true; }

void Phase07_ShoesView::Set_Touch(float) { strikeReady = true; }

// With the three flags at their initial false, hammer 1 is current. nailIn() changes them together
// so that at most one hammer is current, and none after the third nail.
bool Phase07_ShoesView::isCurrentHammer(int n) const {
    switch (n) {
    case 1: return !hammer1Done;
    case 2: return hammer2Active;
    case 3: return hammer3Active;
    default: return false;
    }
}

// Null for hammer 1, which is judged by its x alone, so a caller that may pass 1 has to check the
// result.
Sprite* Phase07_ShoesView::targetOf(int n) const { return n == 2 ? nailTarget2 : n == 3 ? nailTarget3 : nullptr; }

// Picks its hammer by the flags, so they must be set before the call. It does not stop a swing
// already running, so it has to run just once per hammer: from the timer in init() for the first,
// from nailIn() for the others.
void Phase07_ShoesView::Move_Hammer(float) {
    for (int n = 1; n <= kHammers; ++n) {
        if (!isCurrentHammer(n)) continue;
        const HammerRow& row = kHammerRows[size_t(n - 1)];
        hammers[size_t(n - 1)]->runAction(swing(row.swingA, row.swingB));
    }
}

void Phase07_ShoesView::showHintAt(const Vec2& point, float delay) {
    // Stopping comes before the move: a bob still running would pull the hand back to its old
    // place, and a Show still waiting would reveal it too early. The new bob starts at once and
    // runs unseen until the delay is over.
    handHint->stopAllActions();
    handHint->setPosition(point);
    handHint->runAction(Sequence::create(DelayTime::create(delay), Show::create(), nullptr));
    handHint->runAction(RepeatForever::create(JumpBy::create(kBobSeconds, Vec2(0, 0), kBobHeight, kBobJumps)));
}

// A strike turns the hammer down onto its nail and restarts its swing from where it stands. Only
// the swing and the turn stop: a hammer struck while it still fades in goes on to show fully.
void Phase07_ShoesView::strike(int n) {
    const HammerRow& row = kHammerRows[size_t(n - 1)];
    Sprite* hammer = hammers[size_t(n - 1)];
    strikeReady = false;
    while (hammer->getActionByTag(kSwingTag)) hammer->stopActionByTag(kSwingTag);
    // The turn takes 0.3 s and carries the swing's tag, so the loop above clears either kind; it
    // loops because each stop call removes a single action.
    hammer->runAction(Sequence::create(RotateTo::create(kTurnSeconds, kTurnDegrees), RotateTo::create(kTurnSeconds, -kTurnDegrees),
                                       RotateTo::create(kTurnSeconds, 0.f), nullptr))
        ->setTag(kSwingTag);
    // The new swing heads for tappedA first, so holding the finger down changes the outcome.
    // Hammer 1 struck at x 430 moves right at 108 units a second and passes 500 after about 0.65
    // s: a quick release hits, a later one misses.
    hammer->runAction(swing(row.tappedA, row.tappedB));
    scheduleOnce(schedule_selector(Phase07_ShoesView::Set_Touch), kStrikeEvery);
    // These two arm the judging. A release that follows no strike, such as one during the sole
    // step, finds nothing armed and has no effect.
    hammerStage = n;
    strikeArmed[size_t(n - 1)] = true;
}

// On the frame after a release: the armed strike, judged where its hammer stands now.
void Phase07_ShoesView::check_intersect(float) {
    for (int n = 1; n <= kHammers; ++n) {
        if (hammerStage != n || !strikeArmed[size_t(n - 1)]) continue;
        judge(n);
        // Disarming makes one strike count once, however many releases follow. A nail finished
        // inside judge() does not let the loop go on to the next hammer, because hammerStage still
        // holds n.
        strikeArmed[size_t(n - 1)] = false;
    }
}

void Phase07_ShoesView::judge(int n) {
    Sprite* hammer = hammers[size_t(n - 1)];
    // Hammer 1 sweeps x 412 to 538, so a release at 470 hits and one at 520 misses. The others
    // need their box to overlap the target's, and as a bounding box follows the rotation, a very
    // quick release is judged with the hammer still turning.
    const bool hits = n == 1 ? hammer->getPositionX() < kHammerOffStage
                             : hammer->getBoundingBox().intersectsRect(targetOf(n)->getBoundingBox());
    if (hits) hit(n);
    else missed(n);
}

void Phase07_ShoesView::hit(int n) {
    const HammerRow& row = kHammerRows[size_t(n - 1)];
    AudioEngine::getInstance()->playEffect(kHitSound);
    hammerHitParticle->setPosition(row.hitPoint);
    hammerHitParticle->resetSystem();
    // Counted from the release, while Set_Touch counts from the tap. With a release 0.2 s after
    // the tap, touches return at about 1.2 s but the next strike waits until 1.5 s.
    touchOffFor(kTouchAfterHit);
    handHint->setVisible(false);
    ++hitCount;
    // Hits 1 and 2 use steps 0 and 1, and the third goes to nailIn(), which uses step 2: nail 1
    // sinks from y 370 to 360, 330 and 300. A step lasts 0.5 s and strikes are at least 1.5 s
    // apart, so two steps do not overlap.
    if (hitCount < kHitsANail) nails[size_t(n - 1)]->runAction(MoveTo::create(kNailStepSeconds, row.nailSteps[hitCount - 1]));
    else nailIn(n);
}

// A miss costs nothing but time; the shoe jumps when the release was on the swinging hammer
// (hammer 1: always, silently, 0.2 s later).
void Phase07_ShoesView::missed(int n) {
    const HammerRow& row = kHammerRows[size_t(n - 1)];
    auto jump = [](int jumps) { return JumpBy::create(kJumpSeconds, Vec2(0, 0), kJumpHeight, jumps); };
    // Hammer 1 returns before the range test, so the zeros in its row's answerFromX and answerToX
    // are never used.
    if (n == 1) {
        halfUpper->runAction(Sequence::create(DelayTime::create(kSilentJumpDelay), jump(2), nullptr));
        halfSole->runAction(Sequence::create(DelayTime::create(kSilentJumpDelay), jump(3), nullptr));
        return;
    }
    const bool onHammer = SceneKit::inBox(hammers[size_t(n - 1)], touchPoint);
    // The release must be on the hammer and within the row's range, ends included. For hammer 2,
    // 300 to 700, a release at x 750 gets neither sound nor jump, even on the hammer.
    if (!onHammer || touchPoint.x < row.answerFromX || touchPoint.x > row.answerToX) return;
    AudioEngine::getInstance()->playEffect(kMissSound);
    halfUpper->runAction(jump(2));
    halfSole->runAction(jump(3));
}

void Phase07_ShoesView::nailIn(int n) {
    const HammerRow& row = kHammerRows[size_t(n - 1)];
    // Rows, nails and hammers are indexed from 0 while n counts from 1, so index n means the next
    // hammer. After nail 1 this reads row 1, hammer 2's, and puts its target at (542, 530).
    if (n < kHammers) targetOf(n + 1)->setPosition(kHammerRows[size_t(n)].target);
    particles()->ResetParticle(false, row.donePoint, kNailBurstDelay);
    // The three nails share one counter; left at 3, it would send the next nail's first hit
    // straight back here.
    hitCount = 0;
    nails[size_t(n - 1)]->runAction(
        Sequence::create(MoveTo::create(kNailStepSeconds, row.nailSteps[kHitsANail - 1]), ScaleTo::create(0.f, 0.f), nullptr));
    if (Sprite* target = targetOf(n)) target->setPosition(kTargetAway);
    Sprite* hammer = hammers[size_t(n - 1)];
    // A leaveDelay of 0 means leaving at once, without a delay step. The swing is not stopped, so
    // the hammer keeps moving while it fades, and the final scale of 0 takes it out of sight.
    if (row.leaveDelay > 0.f)
        hammer->runAction(Sequence::create(DelayTime::create(row.leaveDelay), FadeTo::create(kFadeSeconds, 0),
                                           ScaleTo::create(0.f, 0.f), nullptr));
    else
        hammer->runAction(Sequence::create(FadeTo::create(kFadeSeconds, 0), ScaleTo::create(0.f, 0.f), nullptr));
    if (n < kHammers) {
        for (Sprite* next : {nails[size_t(n)], hammers[size_t(n)]})
            next->runAction(Sequence::create(DelayTime::create(kNextHammerDelay), FadeTo::create(kFadeSeconds, 255), nullptr));
        hammer1Done = true;
        // Written as tests on n so that one pass sets the new flag and clears the old: n = 1 gives
        // true and false, n = 2 gives false and true. Move_Hammer() then starts the new hammer
        // while it is still transparent.
        hammer2Active = n == 1;
        hammer3Active = n == 2;
        Move_Hammer(0.f);
        showHintAt(kHammerRows[size_t(n)].hintAt, kHintAfterNail);
    } else {
        // With this flag cleared no hammer is current, so further taps strike nothing and releases
        // no longer schedule a judging.
        hammer3Active = false;
        finishStep();  // the chain's Chhange_Scene: the polishing, 0.6 s from now
    }
    correctAppreciationVocal();
}

// --- touches --------------------------------------------------------------------------------

void Phase07_ShoesView::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    demoClass::QivPromotion_HideMoreButton();
    beganTable_.dispatch(touchPoint);
}

// Keeps touchPoint up to date during a drag, since missed() later tests it against the hammer.
void Phase07_ShoesView::onTouchesMoved(const std::vector<Touch*>& touches) { keepTouchPoint(touches); }

void Phase07_ShoesView::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    if (setting_shoes) setting_shoes->viewPannel();
    // Asked again while pending it runs once: one judging per release, on the next frame.
    if (isCurrentHammer(1) || isCurrentHammer(2) || isCurrentHammer(3))
        scheduleOnce(schedule_selector(Phase07_ShoesView::check_intersect), 0.f);
    engine::log("pt(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
}
