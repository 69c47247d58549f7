/*
 * Runs a gift-wrapping scene: three toys fall into a box, the player drags the lid onto it, then
 * picks a paper, a ribbon and a tag from three pages of cards. lidState carries the first half
 * from home through dragged to closed, and a closed lid is what lets cards answer touches. pageNo
 * carries the second half, with nextPending keeping the next button hidden until a card is chosen.
 * Instruction clips pass through voiceStep, which is set first and then read by a scheduled
 * audioSound. touchOnCount counts the calls of set_touch_on and selects clips, so adding or
 * dropping such a call shifts the voices.
 */
#include "side_games/ph10_Gift_View.h"

#include <cstdio>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/HintAnimation.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/SceneSwitch.h"
#include "shell/kit/SoundAction.h"
#include "side_games/SideGamesState.h"

using namespace engine;
using SceneKit::SpriteRow;
using SceneKit::numbered;

namespace {

// The start delay for touch is kNever because set_touch_on turns touch on here, timed to the
// falling toys.
constexpr SceneKit::StartConfig kStart{
    .className = "ph10_Gift_View", .sceneCode = ph10_Gift_View::kSceneCode, .settingsGlobal = &setting_gift,
    .particleLayer = true, .particleZ = 1000, .hintLayer = true, .hintZ = 1000,
    .narrowing = SceneKit::Narrowing{0.8f, 1.3f, 150.f}, .squeezePoll = false,
    .touchDelay = SceneKit::kNever, .praise = {SceneKit::kLongPraise, 10, 0.f}};

// The content, in the order it is added (equal z draws in this order: the toys, added after the
// box's back, fall in front of it and behind its front).
constexpr SpriteRow kBackground{"ph10_bg.png", {512, 384}};
constexpr SpriteRow kShelfBox{"ph10_box.png", {272, 383}};
constexpr SpriteRow kCoin{"ph10_coin.png", {320, 345}};
constexpr SpriteRow kJar{"ph10_objects.png", {231, 353}};
constexpr SpriteRow kBow{"ph10_bow.png", {278, 358}};
constexpr SpriteRow kRollShadows[] = {{"ph10_roll_shadow.png", {222, 275}}, {"ph10_roll_shadow.png", {167, 243}}};
constexpr SpriteRow kRolls[] = {{"ph10_roll.png", {247, 274}}, {"ph10_roll.png", {191, 243}}};
constexpr SpriteRow kBallShadows[] = {{"ph10_shdow_ball.png", {628, 300}}, {"ph10_shdow_ball.png", {678, 299}}};
constexpr SpriteRow kBall2{"ph10_ball2.png", {713, 342}};
constexpr SpriteRow kBall1{"ph10_ball1.png", {646, 336}};
constexpr SpriteRow kCutterShadow{"ph10_shdow_cutter.png", {826, 271}};
constexpr SpriteRow kCutter{"ph10_cutter.png", {832, 271}};
// The 0.6 scale shrinks the box the lid is tested against, so the lid must come nearer the middle
// before it closes.
constexpr SpriteRow kLidTarget{"close.png", {512, 345}, 200, {0.6f, 0.6f}};
constexpr SpriteRow kBoxShadow{"ph10_box_sdhow.png", {512, 150}};
constexpr SpriteRow kBoxBack{"ph10_box_back.png", {512, 280}};
constexpr SpriteRow kBoxFront{"ph10_box_front.png", {512, 280}, 1};
constexpr SpriteRow kLid{"ph10_box_top.png", {755, 160}, 1};
constexpr SpriteRow kOverlays[] = {{"ph10_main_box_1.png", {512, 280}, 10},
                                   {"ph10_main_ribbon_1.png", {512, 280}, 10},
                                   {"ph10_main_tag_1.png", {565, 235}, 10}};
constexpr SpriteRow kThread{"ph10_thread.png", {512, 1000}, 5, {1.3f, 1.f}};

constexpr Vec2 kLidHomePoint{755, 160};
// Shared by the toys' fall, the closing lid and the particles; it equals the position of the box's
// back and front rows, so they have to move together.
constexpr Vec2 kBoxPoint{512, 280};
constexpr Vec2 kToyStart{512, 1000};
// The same point as kLidTarget, so the hint ring marks the spot where the lid will close.
constexpr Vec2 kRingPoint{512, 345};
constexpr float kLidLift = 20.f;
// Stands in for endless: a pulse lasts 1 s, so this runs for over six years. A counted Repeat has
// a duration and can therefore follow a delay inside a Sequence, which RepeatForever cannot.
constexpr unsigned kPulses = 200000000;

/// The toys fall at these times, one from each group of six.
constexpr float kToyDelays[] = {1.5f, 2.0f, 2.5f};

/// The cards of the three pages: card picture, overlay picture, the card's start.
struct CardPage {
    const char* picture;
    const char* overlayPicture;
    bool startsAbove;  // the paper cards hang above the canvas, the others wait right of it
};
// Indexed by page number minus one, in the order paper, ribbon, tag; kOverlays follows the same
// order.
constexpr CardPage kPages[] = {{"ph10_panel_box_%d.png", "ph10_main_box_%d.png", true},
                               {"ph10_panel_ribbon_%d.png", "ph10_main_ribbon_%d.png", false},
                               {"ph10_panel_tag_%d.png", "ph10_main_tag_%d.png", false}};
constexpr float kCardY = 635.f;

/// The instruction clips by voiceStep (1 to 6).
constexpr const char* kInstructions[] = {"LET'S MAKE A GIFT BOX.mp3", "CLOSE THE LID.mp3",
                                         "CHOOSE THE FAVORITE WRAPPING PAPER .mp3", "SELECT A NICE RIBBON .mp3",
                                         "SELECT SOME CUTE STICKERS .mp3", "WOW THE GIFT BOX IS READY .mp3"};

// Card k counts from 1. For k = 1 the resting x is 170, the left exit -930 and the right start
// 1370, so a whole page shifts by 1100 or 1200 and keeps its 140 spacing.
Vec2 slot(int k) { return {140.f * k + 30.f, kCardY}; }
Vec2 leftOf(int k) { return {-930.f + 140.f * (k - 1), kCardY}; }
Vec2 rightOf(int k) { return {1370.f + 140.f * (k - 1), kCardY}; }

// Ends at scale 1.0 whatever the peak, so quick repeated taps still leave the node at full size.
ActionInterval* bounce(float to) {
    return Sequence::create(ScaleTo::create(0.2f, to), ScaleTo::create(0.2f, 1.0f), nullptr);
}

void playTap() { AudioEngine::getInstance()->playEffect(ph10_Gift_View::kTapSound); }

}  // namespace

// The order matters: buildContent and buildCards make the nodes that the toys, the lid pulse, the
// touch table and the final thread scale use. beginScene comes first because its config asks for
// the particle layer used here.
bool ph10_Gift_View::init() {
    if (!beginScene(kStart)) return false;
    nextPending = kNextWaits;
    pageNo = kPaperPage;
    lidState = kLidHome;
    touchOnCount = 0;
    voiceStep = 1;
    scheduleOnce(schedule_selector(ph10_Gift_View::audioSound), 0.1f);
    buildContent();
    dropToys();
    particles()->ResetParticle(false, kBoxPoint, 4.5f);
    startLidPulse(4.5f, 0.9f);
    // The last toy starts at 2.5 s and falls for 1 s, landing at 3.5 s; touch and the lid's pulse
    // both begin at 4.5 s, after the drop is over.
    scheduleOnce(schedule_selector(ph10_Gift_View::set_touch_on), 4.5f);
    buildCards();
    buildTouchTable();
    finishScene(background_);
    // Replaces the row's x scale of 1.3 with 1.3 times the horizontal design factor, for example
    // 1.56 at a factor of 1.2; the y scale is left alone.
    thread_->setScaleX(1.3f * SceneKit::designFactors().x);
    return true;
}

void ph10_Gift_View::buildContent() {
    background_ = SceneKit::placeSprite(this, kBackground);
    SceneKit::placeSprite(this, kShelfBox);
    Sprite* coin = SceneKit::placeSprite(this, kCoin);
    Sprite* jar = SceneKit::placeSprite(this, kJar);
    Sprite* bow = SceneKit::placeSprite(this, kBow);
    for (const SpriteRow& row : kRollShadows) SceneKit::placeSprite(this, row);
    Sprite* roll1 = SceneKit::placeSprite(this, kRolls[0]);
    Sprite* roll2 = SceneKit::placeSprite(this, kRolls[1]);
    for (const SpriteRow& row : kBallShadows) SceneKit::placeSprite(this, row);
    Sprite* ball2 = SceneKit::placeSprite(this, kBall2);
    Sprite* ball1 = SceneKit::placeSprite(this, kBall1);
    SceneKit::placeSprite(this, kCutterShadow);
    Sprite* cutter = SceneKit::placeSprite(this, kCutter);
    // buildTouchTable copies these pointers into its handlers, so the list must be filled before
    // that runs.
    decorations_ = {roll1, roll2, bow, coin, jar, ball1, ball2, cutter};
    lidTarget_ = SceneKit::placeSprite(this, kLidTarget);
    lidTarget_->setVisible(false);  // only its box is used
    SceneKit::placeSprite(this, kBoxShadow);
    SceneKit::placeSprite(this, kBoxBack);
    SceneKit::placeSprite(this, kBoxFront);
    lid_ = SceneKit::placeSprite(this, kLid);
    // The overlays wait hidden with their first pictures; chooseCard swaps in the chosen picture
    // and shows them.
    for (int i = 0; i < 3; ++i) {
        overlays_[i] = SceneKit::placeSprite(this, kOverlays[i]);
        overlays_[i]->setVisible(false);
    }
    // Every toy is placed at the same point above the canvas; those not picked by dropToys simply
    // stay up there.
    for (int k = 1; k <= kToys; ++k)
        toys_[k - 1] = SceneKit::placeSprite(this, {numbered("ph10_obj%d.png", k).c_str(), kToyStart});
}

// Picks one toy from each of 1 to 6, 7 to 12 and 13 to 18, so no toy can come twice. The remainder
// is taken while the number is still unsigned, which keeps it from going negative: 13 % 6 is 1,
// giving toy 2 in the first group. The wobble is 5 rounds of 0.2 s, as long as the 1 s fall.
void ph10_Gift_View::dropToys() {
    const uint32_t r1 = engine::arc4random(), r2 = engine::arc4random(), r3 = engine::arc4random();
    const int picks[] = {int(r1 % 6) + 1, int(r2 % 6) + 7, int(r3 % 6) + 13};
    for (int i = 0; i < 3; ++i) {
        auto* wobble = Repeat::create(Sequence::create(RotateTo::create(0.1f, 20.f), RotateTo::create(0.1f, -20.f), nullptr), 5);
        toy(picks[i])->runAction(Sequence::create(
            DelayTime::create(kToyDelays[i]),
            Spawn::create(MoveTo::create(1.0f, kBoxPoint), SoundAction::create("toy fall.mp3", 0.25f), wobble, nullptr),
            SoundAction::create("toy in box.mp3", 0.35f), nullptr));
    }
}

// The delay lets an earlier step finish first: 4.5 s for the toys at the start, 0.2 s for the
// lid's way home after a release. A depth below 1 makes the lid shrink and return to full size.
void ph10_Gift_View::startLidPulse(float delay, float depth) {
    lid_->runAction(Sequence::create(
        DelayTime::create(delay),
        Repeat::create(Sequence::create(ScaleTo::create(0.5f, depth), ScaleTo::create(0.5f, 1.0f), nullptr), kPulses),
        nullptr));
}

void ph10_Gift_View::buildCards() {
    thread_ = SceneKit::placeSprite(this, kThread);
    for (int page = 1; page <= 3; ++page) {
        for (int k = 1; k <= kCards; ++k) {
            // Paper cards drop straight down, so they start at their final x; the others start at
            // the right, where slidePage will fetch them.
            const Vec2 start = kPages[page - 1].startsAbove ? Vec2(140.f * k + 30.f, 1025.f) : rightOf(k);
            Sprite* card = SceneKit::placeSprite(this, {"ph10_page.png", start, 5, {1.f, 1.f}, 255, {0.5f, 1.f}});
            const Size size = card->getContentSize();
            // The picture is a child of the card, so it follows the card's moves, swings and
            // bounces without actions of its own.
            SceneKit::placeSprite(card, {numbered(kPages[page - 1].picture, k).c_str(),
                                         {size.width / 2.3f, size.height * 0.5f}});
            cards_[page - 1][k - 1] = card;
        }
    }
    nextButton_ = MenuItemImage::create("setting_next.png", "setting_next.png",
                                        [this](Ref* item) { btn_Touch(item); });
    nextButton_->setScale(0.8f, 1.0f);
    nextButton_->setTag(kNextTag);
    nextButton_->setVisible(false);
    nextButton_->setPosition(520.f, 327.f);
    nextMenu_ = Menu::create(nextButton_, nullptr);
    // At 20 the button's menu lies above the cards at 5 and the box overlays at 10.
    addChild(nextMenu_, 20);
}

// Handlers test the live boxes of the nodes, so moving or scaled nodes are hit where they are at
// that moment.
void ph10_Gift_View::buildTouchTable() {
    using SceneKit::inBox;
    // Everything that holds acts: the lid, then every card under the finger, then every
    // decoration under it.
    touchTable_ = {{"lid", [this](const Vec2& p) { return lidState == kLidHome && inBox(lid_, p); },
                    [this] { grabLid(); }, true}};
    // Cards of all three pages are in the table and no test looks at pageNo; it is their position
    // off the canvas that keeps the other pages out of reach.
    for (int page = 1; page <= 3; ++page)
        for (int k = 1; k <= kCards; ++k)
            touchTable_.add({"card",
                             [this, page, k](const Vec2& p) { return lidState == kLidClosed && inBox(card(page, k), p); },
                             [this, page, k] { chooseCard(page, k); }, true});
    for (Sprite* decoration : decorations_)
        touchTable_.add({"decoration", [decoration](const Vec2& p) { return inBox(decoration, p); },
                         [this, decoration] { jump(decoration); }, true});
}

// --- voices and touch steps

void ph10_Gift_View::audioSound(float) {
    // The old clip is stopped before the step is checked, so even a call with step 0 silences a
    // voice still playing.
    AudioEngine* audio = AudioEngine::getInstance();
    audio->stopEffect(stepVoiceId);
    if (voiceStep < 1 || voiceStep > 6) return;
    stepVoiceId = audio->playEffect(kInstructions[voiceStep - 1]);
    // Clearing the step makes each request play once; a further call stays silent until someone
    // sets a new step.
    voiceStep = 0;
}

// The first call, at 4.5 s, asks for clip 2 (close the lid); the second, after the lid is closed,
// asks for clip 3 (choose the paper). Later calls only turn touch on and raise the count, which
// chooseCard compares when a tag is chosen.
void ph10_Gift_View::set_touch_on(float) {
    setTouchEnabled(true);
    ++touchOnCount;
    if (touchOnCount == 1 || touchOnCount == 2) {
        voiceStep = touchOnCount + 1;
        scheduleOnce(schedule_selector(ph10_Gift_View::audioSound), 0.1f);
    }
}

// --- touches

void ph10_Gift_View::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (keepTouchPoint(touches)) touchTable_.dispatch(touchPoint);
}

void ph10_Gift_View::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    engine::log("pt(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
    if (lidState != kLidDragged) return;
    // The lid moves first so that the overlap test below uses its new position rather than that of
    // the previous move.
    dragLid();
    // Only a dragged lid closes: once it rests on the box, later moves leave it there.
    if (lid_->getBoundingBox().intersectsRect(lidTarget_->getBoundingBox())) closeLid();
}

void ph10_Gift_View::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    // A lid that has just closed is no longer in the dragged state, so lifting the finger does not
    // send it home.
    if (lidState == kLidDragged) releaseLid();
}

void ph10_Gift_View::grabLid() {
    lidState = kLidDragged;
    // Ends the long-running pulse or a move home still under way; otherwise they would fight the
    // drag and the scale below.
    lid_->stopAllActions();
    lid_->runAction(Sequence::create(ScaleTo::create(0.2f, 0.8f), ScaleTo::create(0.2f, 1.0f), nullptr));
    playTap();
    hints()->RoundHint(kRingPoint, 0.1f);
}

// The lid's centre is held 20 above the finger, and the closing test uses the lid's box, not the
// finger's point.
void ph10_Gift_View::dragLid() { lid_->setPosition(touchPoint.x, touchPoint.y + kLidLift); }

// Touch goes off at once and returns after 4 s. The hop and move take 0.6 s, the cards start at
// 0.8 s and need 3.2 s, so they come to rest as touch returns. The hint is hidden here because the
// release path is skipped for a closed lid.
void ph10_Gift_View::closeLid() {
    AudioEngine::getInstance()->playEffect("box close.mp3");
    setTouchEnabled(false);
    lidState = kLidClosed;
    lid_->runAction(Sequence::create(JumpBy::create(0.2f, Vec2(), 50.f, 1), MoveTo::create(0.4f, kBoxPoint), nullptr));
    particles()->ResetParticle(false, kBoxPoint, 0.6f);
    hints()->HideRoundHint();
    scheduleOnce(schedule_selector(ph10_Gift_View::set_touch_on), 4.0f);
    scheduleOnce(schedule_selector(ph10_Gift_View::page_Enter), 0.8f);
}

void ph10_Gift_View::releaseLid() {
    lidState = kLidHome;
    // Clears a grab bounce that may still be running; the restarted pulse brings the scale back to
    // 1.0 in its first round.
    lid_->stopAllActions();
    lid_->runAction(MoveTo::create(0.2f, kLidHomePoint));
    startLidPulse(0.2f, 0.8f);
    hints()->HideRoundHint();
}

void ph10_Gift_View::jump(Sprite* decoration) {
    playTap();
    // A zero displacement brings the decoration back to where it stood, after one or two hops
    // chosen at random.
    decoration->runAction(JumpBy::create(0.4f, Vec2(), 50.f, int(engine::arc4random() & 1) + 1));
}

// --- the cards

void ph10_Gift_View::page_Enter(float) {
    thread_->runAction(MoveTo::create(1.0f, Vec2(512.f, 610.f)));
    auto swing = [] {
        return Sequence::create(Spawn::create(ScaleTo::create(0.5f, 1.0f, 0.9f), SkewTo::create(0.5f, 5.f, 0.f), nullptr),
                                Spawn::create(ScaleTo::create(0.5f, 1.0f, 1.0f), SkewTo::create(0.5f, -5.f, 0.f), nullptr),
                                nullptr);
    };
    for (int k = 1; k <= kCards; ++k)
        card(kPaperPage, k)->runAction(Sequence::create(MoveTo::create(1.0f, slot(k)), swing(), swing(),
                                                        SkewTo::create(0.2f, 0.f, 0.f),
                                                        CallFunc::create([this] { set_touch_on(0.f); }), nullptr));
}

void ph10_Gift_View::showNext() {
    // Lets only the first choice on a page reveal the button; btn_Touch sets the state back for
    // the next page.
    if (nextPending != kNextWaits) return;
    nextPending = kNextShown;
    nextButton_->setVisible(true);
}

void ph10_Gift_View::chooseCard(int page, int k) {
    // Must come before showNext, which changes nextPending. The endless pulse is started on the
    // paper page and nothing here stops it, so it is still running when the button shows again for
    // ribbons and tags.
    if (page == kPaperPage && nextPending == kNextWaits)
        nextButton_->runAction(RepeatForever::create(Sequence::create(
            ScaleTo::create(0.4f, 0.7f, 0.9f), ScaleTo::create(0.4f, 0.8f, 1.0f), nullptr)));
    showNext();
    playTap();
    // This scale lasts because grabLid already ended the pulse that would have overwritten it.
    if (page == kPaperPage) lid_->setScale(0.8f * SceneKit::designFactors().mean());
    card(page, k)->runAction(bounce(0.9f));
    Sprite* cover = overlay(page);
    cover->setVisible(true);
    cover->runAction(bounce(1.1f));
    // The same overlay node is reused, so a second choice on a page replaces the first, while the
    // choices from earlier pages stay on the box.
    SceneKit::retexture(cover, numbered(kPages[page - 1].overlayPicture, k));
    particles()->ResetParticle(false, kBoxPoint, 0.4f);
    // Compares the exact count, not a minimum, so the constant depends on how often set_touch_on
    // has run by then. Raising the count below makes this true only once; later tags fall through
    // to the praise.
    if (page == kTagPage && touchOnCount == kTouchOnsBeforeTags) {
        // The first tag finishes the box: its voice, not a praise.
        touchOnCount = kTouchOnsBeforeTags + 1;
        voiceStep = 6;
        scheduleOnce(schedule_selector(ph10_Gift_View::audioSound), 0.5f);
    } else if ((engine::arc4random() & 3) == 0) {
        correctAppreciationVocal();
    }
}

// Both pages move together for 2 s: 0.5 s leaning, 1 s travelling, 0.5 s straightening. For k = 1
// the leaving card goes from x 170 to -930 while the coming one goes from 1370 to 170.
void ph10_Gift_View::slidePage(int leaving, int coming) {
    for (int k = 1; k <= kCards; ++k) {
        card(leaving, k)->runAction(Sequence::create(SkewTo::create(0.5f, 5.f, 0.f), MoveTo::create(1.0f, leftOf(k)),
                                                     SkewTo::create(0.5f, 0.f, 0.f), nullptr));
        card(coming, k)->runAction(Sequence::create(SkewTo::create(0.5f, 5.f, 0.f), MoveTo::create(1.0f, slot(k)),
                                                    SkewTo::create(0.5f, 0.f, 0.f), nullptr));
    }
}

void ph10_Gift_View::btn_Touch(Ref* item) {
    auto* pressed = dynamic_cast<Node*>(item);
    if (!pressed || pressed->getTag() != kNextTag) return;
    cardOffsetX = 30;
    // The tag page is the last, so next leaves the scene there; on the other pages it hides itself
    // until a card of the new page is chosen.
    if (pageNo == kTagPage) {
        nextPending = kNextWaits;
        nextButton_->setVisible(false);
        SceneSwitch::popScene();
    } else {
        nextPending = kNextWaits;
        nextButton_->setVisible(false);
        // slidePage needs the old page number, so pageNo is raised afterwards; the voice below is
        // chosen by the new one, clip 4 for ribbons and 5 for tags.
        slidePage(pageNo, pageNo + 1);
        ++pageNo;
        voiceStep = pageNo == kRibbonPage ? 4 : 5;
        scheduleOnce(schedule_selector(ph10_Gift_View::audioSound), 0.1f);
    }
    playTap();
    nextButton_->runAction(Sequence::create(ScaleTo::create(0.2f, 0.7f, 0.9f), ScaleTo::create(0.2f, 0.8f, 1.0f), nullptr));
}
