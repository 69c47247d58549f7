#include "workshops/belt_necklace/ph_8_jewelley_new_making.h"

#include <cmath>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/Countdown.h"
#include "shell/kit/HintAnimation.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/SettingPannel.h"
#include "shell/kit/SoundAction.h"
#include "workshops/belt_necklace/NecklaceState.h"

using namespace engine;
using SceneKit::SpriteRow;

namespace {

constexpr const char* kRefusals[] = {"NO.mp3", "NOT THAT 1.mp3", "THAT'S WRONG .mp3", "TRY AGAIN .mp3"};

}  // namespace

// No scene code (which_level keeps the hub's 0); the refusal plays after every miss, ungated.
const SceneKit::StartConfig ph_8_jewelley_new_making::kStart{
    .className = "ph_8_jewelley_new_making", .sceneCode = SceneKit::kNoSceneCode,
    .settingsGlobal = &setting_jewellary, .settingsZ = 1000, .particleLayer = true, .particleZ = 100000,
    .hintLayer = true, .hintZ = 10000, .squeezePoll = true, .backKeyDelay = SceneKit::kBackKeyDelay,
    .touchDelay = SceneKit::kNever, .praise = {SceneKit::kShortPraise, 5, 3.f}, .refusal = {kRefusals, 4, 0.f}};

namespace {

constexpr float kPageShift = 1124.f;     // page 2 stands this far right of page 1
constexpr float kHookY = 694.f, kUpperY = 674.f, kHangY = 474.f, kPage2LowerY = 514.f;
constexpr float kFall = 600.f, kFallSeconds = 1.0f, kFallTilt = -25.f;
constexpr float kGrowSeconds = 0.5f, kHang = 200.f;
constexpr float kStartSeconds = 7.15f;   // touch, the bowl's sweep and the swipe strip
constexpr float kPageSeconds = 4.0f;     // a page change, and the start's rope pictures
constexpr float kSlideSeconds = 2.5f, kSwingTurn = 0.3f, kTilt = 25.f;
constexpr float kCutTouchOff = 1.6f, kRegrowDelay = 1.5f, kBowlSoundDelay = 1.0f, kHandHintDelay = 1.5f;
constexpr float kHandOverDelay = 1.0f;

constexpr SceneKit::CountdownRow kCountdown{.z = 100000, .showAt = 4.15f, .hideAt = 8.15f};
constexpr SpriteRow kBackground{"ph8_i_pad1.png", {512, 384}, 0};
constexpr SpriteRow kSwipeHint{"ph8_Cutting_Hint_2.png", {499, 599}, 10000, {1, 1}, 0, {0.5f, 1.f}, -90.f};
constexpr SpriteRow kRail{"ph8_rope.png", {513, 668}, 10, {1.3f, 1}};
constexpr Vec2 kBowlStart{900, 194}, kBowlRest{512, 194}, kBowlLeft{120, 194}, kBowlRight{900, 194};
constexpr SpriteRow kBowl{"ph8_bowl_full.png", kBowlStart, 10};
constexpr SpriteRow kBowlShadow{"ph8_bowl_shadow.png", kBowlStart, 10};
constexpr SpriteRow kCatchZone{"ph8_bowl_full.png", kBowlStart, 10, {0.4f, 0.1f}};
constexpr SpriteRow kBowlFront{"ph8_bowl_front.png", kBowlStart, 11};
constexpr SpriteRow kBoard{"ph8_achiement.png", {921, 188}, 20};
constexpr Vec2 kGemSpots[ph_8_jewelley_new_making::kCatches] = {
    {890, 116}, {913, 114}, {936, 119}, {955, 133}, {964, 157}, {960, 183}, {952, 207}, {949, 230}, {950, 250}};
constexpr SpriteRow kCutter{"hide_dot.png", {512, 384}, 1000};
constexpr SpriteRow kStreakDot{"White_Dot.png", {5130, 668}, 10, {0.2f, 0.2f}};
constexpr Vec2 kNextAt{1000, 518}, kPreviousAt{400003, 518};
constexpr Vec2 kNextAway{4100, 527}, kPreviousOn{41, 527}, kNextOn{988, 527}, kPreviousAway{100000, 100000};
constexpr Vec2 kHookAway{100000, kHookY};
constexpr int kMenuZ = 50, kSlideZ = 15, kTopZ = 11, kRopeZ = 10, kStreakZ = 0;
constexpr Vec2 kSlidePendantAt{10, -10};
constexpr Vec2 kHandFrom{412, 599}, kHandTo{612, 599};
constexpr float kHandHintDelaySeconds = 4.0f;
constexpr int kHandRepeats = 200000;

// The cut by the distance from the rope's top to the finger: the rows and their gaps.
constexpr ph_8_jewelley_new_making::CutRow kCutTable[] = {
    {1, 29, 0.2f, 0.1f, 0.9f},   {31, 59, 0.4f, 0.3f, 0.7f},  {61, 89, 0.6f, 0.5f, 0.5f},
    {91, 119, 0.8f, 0.7f, 0.3f}, {121, 1 << 30, 1.0f, 0.9f, 0.1f},
};

bool onFirstPage(int i) { return i < 6; }

Sprite* place(Node* parent, const char* file, Vec2 at, int z, Vec2 scale, Vec2 anchor, int tag, bool visible) {
    Sprite* s = SceneKit::placeSprite(parent, {file, at, z, scale, 255, anchor});
    s->setTag(tag);
    s->setVisible(visible);
    return s;
}

}  // namespace

const ph_8_jewelley_new_making::CutRow* ph_8_jewelley_new_making::cutRow(int d, float scale) {
    for (const CutRow& row : kCutTable)
        if (d >= row.from && d <= row.to) return scale >= row.needs ? &row : nullptr;
    return nullptr;
}

// --- the scene start ------------------------------------------------------------------------

bool ph_8_jewelley_new_making::init() {
    if (!beginScene(kStart)) return false;
    pageTurn = 1;
    overlay()->setVisible(false);
    startCountdown();
    runAction(Sequence::create(SoundAction::create("LET'S MAKE SOME NICE JEWELLERY.mp3", 2.13f), DelayTime::create(0.2f),
                               SoundAction::create("COLLECT THE PENDANTS IN THE BOWL.mp3", 2.0f), nullptr));
    scheduleOnce(schedule_selector(ph_8_jewelley_new_making::set_touch), kStartSeconds);
    catchCount = 1;
    CreateACuttingLayer();
    set_main_object();
    streakDot = SceneKit::placeSprite(this, kStreakDot);
    fingerStreak = MotionStreak::create(0.1f, 5.f, 5.f, Color3B{255, 255, 25}, streakDot->getTexture());
    addChild(fingerStreak, kStreakZ);
    schedule(schedule_selector(ph_8_jewelley_new_making::check_update_main));
    move_action_objects();
    enablePageButtons(false);
    finishScene(background);
    return true;
}

void ph_8_jewelley_new_making::startCountdown() {
    countdownSprite = SceneKit::runCountdown(this, kCountdown);
    scheduleOnce(schedule_selector(ph_8_jewelley_new_making::snd321), kCountdown.showAt);
}

void ph_8_jewelley_new_making::CreateACuttingLayer() {
    background = SceneKit::placeSprite(this, kBackground);
    swipeHint = SceneKit::placeSprite(this, kSwipeHint);
    swipeHint->runAction(Sequence::create(DelayTime::create(kStartSeconds), FadeIn::create(0.1f),
                                          ScaleTo::create(0.5f, 1.f, 3.f), FadeOut::create(0.2f), nullptr));
}

void ph_8_jewelley_new_making::set_main_object() {
    rail = SceneKit::placeSprite(this, kRail);
    bowl = SceneKit::placeSprite(this, kBowl);
    bowlShadow = SceneKit::placeSprite(this, kBowlShadow);
    catchZone = SceneKit::placeSprite(this, kCatchZone);
    for (int i = 0; i < kRopes; ++i) {
        const float x = column(i) + (onFirstPage(i) ? 0.f : kPageShift);
        const int n = i + 1;
        ropeHook[i] = place(this, "ph8_new_main_look.png", {x, kHookY}, kTopZ, {0.8f, 1}, {0.5f, 0.9f}, 100 + n, false);
        upperRope[i] = place(this, "ph8_new_main_rope.png", {x, kUpperY}, kRopeZ, {0.8f, 1}, {0.5f, 0.9f}, 200 + n, false);
        lowerRope[i] = place(this, "ph8_new_main_rope_top.png", {x, kHangY}, kRopeZ, {0.8f, 1}, {0.5f, 0.1f}, 100 + n, false);
        const std::string picture = SceneKit::numbered("ph8_dimond2_%d.png", n);
        pendant[i] = place(this, picture.c_str(), {x, kHangY}, kTopZ, {0.8f, 1}, {0.5f, 0.5f}, 300 + n, false);
    }
    bowlFront = SceneKit::placeSprite(this, kBowlFront);

    auto page = [this](Ref* item) { next_pre(item); };
    nextButton = MenuItemImage::create("ph8_next.png", "ph8_next.png", page);
    nextButton->setPosition(kNextAt);
    nextButton->setTag(kNextTag);
    previousButton = MenuItemImage::create("ph8_pre.png", "ph8_pre.png", page);
    previousButton->setPosition(kPreviousAt);
    previousButton->setTag(kPreviousTag);
    pageMenu = Menu::create(nextButton, previousButton, nullptr);
    pageMenu->setPosition(0.f, 0.f);
    addChild(pageMenu, kMenuZ);

    achievementBoard = SceneKit::placeSprite(this, kBoard);
    for (int k = 0; k < kCatches; ++k) {
        achievementGem[k] = SceneKit::placeSprite(this, {"ph8_diamond.png", kGemSpots[k], 20});
        achievementGem[k]->setVisible(false);
    }
    cutter = SceneKit::placeSprite(this, kCutter);
    cutter->setVisible(false);
    sweepBowl();
}

// The four bowl sprites run the same moves, so they move as one.
void ph_8_jewelley_new_making::sweepBowl() {
    for (Sprite* part : {bowlShadow, bowl, bowlFront, catchZone}) {
        part->stopAllActions();
        part->runAction(Sequence::create(
            MoveTo::create(0.1f, kBowlRest), DelayTime::create(kStartSeconds),
            Repeat::create(Sequence::create(MoveTo::create(2.5f, kBowlLeft), MoveTo::create(2.5f, kBowlRight), nullptr),
                           20000000u),
            nullptr));
    }
}

void ph_8_jewelley_new_making::move_action_objects() {
    for (int i = 0; i < kRopes; ++i) {
        slideRope[i] = SceneKit::placeSprite(
            this, {"ph8_new_main_rope.png", {column(i) + 1024.f, kUpperY}, kSlideZ, {0.8f, 1}, 255, {0.5f, 0.9f}});
        const std::string picture = SceneKit::numbered("ph8_dimond2_%d.png", i + 1);
        slidePendant[i] = Sprite::create(picture);
        slidePendant[i]->setPosition(kSlidePendantAt);
        slideRope[i]->addChild(slidePendant[i]);
        if (onFirstPage(i)) swing(slideRope[i], -kTilt, {column(i), kUpperY});
    }
    scheduleOnce(schedule_selector(ph_8_jewelley_new_making::show_main_object), kPageSeconds);
    setTouchEnabled(false);
    // Asked for while the start's 7.15 s one is pending: that one keeps its time.
    scheduleOnce(schedule_selector(ph_8_jewelley_new_making::set_touch), kPageSeconds);
}

// --- timers ---------------------------------------------------------------------------------

void ph_8_jewelley_new_making::set_touch(float) {
    setTouchEnabled(true);
    enablePageButtons(true);
}

void ph_8_jewelley_new_making::enablePageButtons(bool enabled) {
    nextButton->setEnabled(enabled);
    previousButton->setEnabled(enabled);
}

void ph_8_jewelley_new_making::snd321(float) {
    AudioEngine::getInstance()->playEffect("321 go.mp3");
    overlay()->runAction(SceneKit::delayed(4.0f, Show::create()));
    hand_hint_fun(0.f);
}

void ph_8_jewelley_new_making::hand_hint_fun(float) {
    hints()->OneWayHintAnimation(kHandHintDelaySeconds, kHandFrom.x, kHandFrom.y, kHandTo.x, kHandTo.y, kHandRepeats, 1);
}

void ph_8_jewelley_new_making::put_Sound(float) { AudioEngine::getInstance()->playEffect("jewelry put in bowl.mp3"); }

void ph_8_jewelley_new_making::refuseMiss(float) { wrongAppreciationVocal(); }

void ph_8_jewelley_new_making::show_main_object(float) {
    for (int i = 0; i < kRopes; ++i)
        for (Sprite* s : {pendant[i], lowerRope[i], upperRope[i], ropeHook[i]}) s->setVisible(true);
}

// --- the swipe ------------------------------------------------------------------------------

void ph_8_jewelley_new_making::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    fingerDown = 1;
}

void ph_8_jewelley_new_making::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    log("pt(POSX*%2.0f,POSY*%2.0f)", double(touchPoint.x), double(touchPoint.y));
    if (fingerDown == 1) fingerDown = 0;
}

void ph_8_jewelley_new_making::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    fingerPoint = touchPoint;
    fingerStreak->setPosition(touchPoint);
    if (fingerDown != 1) return;
    cutAt(touchPoint);
}

void ph_8_jewelley_new_making::cutAt(const Vec2& point) {
    // Once nine are caught the slots are full: a swipe cuts nothing more.
    if (catchCount > kCatches) return;
    cutter->setPosition(point);
    const Rect blade = cutter->getBoundingBox();
    int chosen = -1;
    int d = 0;
    for (int i = 0; i < kRopes; ++i) {
        if (!upperRope[i]->getBoundingBox().intersectsRect(blade)) continue;
        const Vec2 top = upperRope[i]->getPosition();
        const int distance = static_cast<int>(std::hypot(fingerPoint.x - top.x, fingerPoint.y - top.y));
        log("distance===%d", distance);
        if (chosen < 0 && upperRope[i]->getScaleY() > 0.2f) {
            chosen = i;
            d = distance;
        }
    }
    if (chosen < 0) return;
    Sprite* upper = upperRope[chosen];
    Sprite* lower = lowerRope[chosen];
    if (const CutRow* row = cutRow(d, upper->getScaleY())) {
        upper->setScaleY(row->upper);
        lower->setScaleY(row->lower);
    }
    cutRopeTag = upper->getTag();
    savedUpperPos = upper->getPosition();
    savedLowerPos = lower->getPosition();
    for (Sprite* falling : {lower, pendant[chosen]}) {
        falling->stopAllActions();
        falling->setRotation(kFallTilt);
        falling->runAction(MoveTo::create(kFallSeconds, falling->getPosition() - Vec2{0.f, kFall}));
    }
    setTouchEnabled(false);
    scheduleOnce(schedule_selector(ph_8_jewelley_new_making::set_touch), kCutTouchOff);
    AudioEngine::getInstance()->playEffect("thread cut.mp3");
    hints()->HideHint();
    scheduleOnce(schedule_selector(ph_8_jewelley_new_making::hand_hint_fun), kHandHintDelay);
    scheduleOnce(schedule_selector(ph_8_jewelley_new_making::put_Sound), kBowlSoundDelay);
    scheduleOnce(schedule_selector(ph_8_jewelley_new_making::set_new_object), kRegrowDelay);
    enablePageButtons(false);
    unschedule(schedule_selector(ph_8_jewelley_new_making::refuseMiss));
    scheduleOnce(schedule_selector(ph_8_jewelley_new_making::refuseMiss), kRegrowDelay);
}

// --- the fall and the catch -----------------------------------------------------------------

void ph_8_jewelley_new_making::check_update_main(float) {
    if (cutRopeTag == 0 || catchCount > kCatches) return;
    const int i = cutRopeTag - 201;
    if (pendant[i]->getBoundingBox().intersectsRect(catchZone->getBoundingBox())) catchPendant(i);
}

void ph_8_jewelley_new_making::catchPendant(int i) {
    unschedule(schedule_selector(ph_8_jewelley_new_making::refuseMiss));
    correctAppreciationVocal();
    collected_diamonds[size_t(catchCount)] = pendant[i]->getTag() - 300;
    Sprite* gem = achievementGem[size_t(catchCount - 1)];
    gem->setVisible(true);
    particles()->ResetParticle(false, gem->getPosition(), 0.0001f);
    pendant[i]->setVisible(false);
    lowerRope[i]->setVisible(false);
    catchCount += 1;
    log("check_diamond==%d", catchCount);
    unschedule(schedule_selector(ph_8_jewelley_new_making::check_update_main));
    if (catchCount == kCatches + 1) {
        setTouchEnabled(false);
        finishStep();
    }
}

void ph_8_jewelley_new_making::set_new_object(float) {
    const int i = cutRopeTag - 201;
    log("%d", i + 1);
    schedule(schedule_selector(ph_8_jewelley_new_making::check_update_main));
    Sprite* upper = upperRope[i];
    upper->setScale(0.f);
    upper->stopAllActions();
    upper->runAction(ScaleTo::create(kGrowSeconds, 1.f));
    Sprite* lower = lowerRope[i];
    lower->setScale(0.f);
    lower->stopAllActions();
    lower->setVisible(true);
    lower->setRotation(0.f);
    lower->setPosition(savedLowerPos);
    lower->runAction(SceneKit::delayed(kGrowSeconds, ScaleTo::create(0.f, 1.f)));
    Sprite* hanging = pendant[i];
    hanging->stopAllActions();
    hanging->setVisible(true);
    hanging->setRotation(0.f);
    hanging->setPosition(savedUpperPos);
    hanging->runAction(MoveBy::create(kGrowSeconds, {0.f, -kHang}));
}

// --- the pages ------------------------------------------------------------------------------

void ph_8_jewelley_new_making::swing(Sprite* picture, float tilt, const Vec2& target) {
    picture->runAction(Sequence::create(RotateTo::create(0.f, tilt), MoveTo::create(kSlideSeconds, target),
                                        RotateTo::create(kSwingTurn, 0.f), RotateTo::create(kSwingTurn, -tilt),
                                        RotateTo::create(kSwingTurn, 0.f), RotateTo::create(kSwingTurn, tilt),
                                        RotateTo::create(kSwingTurn, 0.f), Hide::create(), nullptr));
}

void ph_8_jewelley_new_making::next_pre(Ref* item) {
    auto* button = dynamic_cast<MenuItem*>(item);
    const int tag = button ? button->getTag() : 0;
    if (tag == kNextTag) nextPage();
    else if (tag == kPreviousTag) previousPage();
}

void ph_8_jewelley_new_making::nextPage() {
    AudioEngine* audio = AudioEngine::getInstance();
    audio->playEffect("tap button.mp3");
    if (pageTurn == 1) {
        pageTurn = 2;
        audio->playEffect("COLLECT HE PRECIOUS STONE IN THE BOWL.mp3");
    }
    previousButton->setPosition(kPreviousOn);
    nextButton->setPosition(kNextAway);
    for (Sprite* picture : slideRope) picture->setVisible(true);
    for (int i = 0; i < 6; ++i) {
        slideRope[i]->setPosition(column(i), kUpperY);
        swing(slideRope[i], -kTilt, {column(i) - kPageShift, kUpperY});
    }
    for (int i = 6; i < kRopes; ++i) {
        slideRope[i]->setPosition(column(i) + kPageShift, kUpperY);
        ropeHook[i - 6]->setPosition(kHookAway.x, kHookAway.y);
        swing(slideRope[i], -kTilt, {column(i), kUpperY});
    }
    for (int i = 0; i < kRopes; ++i)
        for (Sprite* s : {pendant[i], lowerRope[i], upperRope[i]}) s->setVisible(false);
    enablePageButtons(false);
    scheduleOnce(schedule_selector(ph_8_jewelley_new_making::show_main_object), kPageSeconds);
    scheduleOnce(schedule_selector(ph_8_jewelley_new_making::check_last_main_next), kPageSeconds);
    setTouchEnabled(false);
    scheduleOnce(schedule_selector(ph_8_jewelley_new_making::set_touch), kPageSeconds);
}

void ph_8_jewelley_new_making::previousPage() {
    AudioEngine::getInstance()->playEffect("tap button.mp3");
    for (int i = 0; i < 6; ++i) {
        slideRope[i]->setPosition(column(i) - kPageShift, kUpperY);
        ropeHook[i + 6]->setPosition(-kHookAway.x, kHookAway.y);
    }
    for (int i = 6; i < kRopes; ++i) swing(slideRope[i], kTilt, {column(i) + kPageShift, kUpperY});
    for (int i = 0; i < 6; ++i) swing(slideRope[i], kTilt, {column(i), kUpperY});
    for (Sprite* picture : slideRope) picture->setVisible(true);
    for (int i = 0; i < kRopes; ++i)
        for (Sprite* s : {pendant[i], lowerRope[i], upperRope[i]}) s->setVisible(false);
    enablePageButtons(false);
    scheduleOnce(schedule_selector(ph_8_jewelley_new_making::show_main_object), kPageSeconds);
    scheduleOnce(schedule_selector(ph_8_jewelley_new_making::check_last_main_pre), kPageSeconds);
    previousButton->setPosition(kPreviousAway);
    nextButton->setPosition(kNextOn);
    setTouchEnabled(false);
    scheduleOnce(schedule_selector(ph_8_jewelley_new_making::set_touch), kPageSeconds);
}

void ph_8_jewelley_new_making::check_last_main_next(float) {
    for (int i = 0; i < kRopes; ++i) {
        const bool first = onFirstPage(i);
        const float x = column(i) - (first ? kPageShift : 0.f);
        if (!first) ropeHook[i]->setPosition(x, kHookY);
        pendant[i]->setPosition(x, kHangY);
        upperRope[i]->setPosition(x, kUpperY);
        lowerRope[i]->setPosition(x, first ? kHangY : kPage2LowerY);
    }
}

void ph_8_jewelley_new_making::check_last_main_pre(float) {
    for (int i = 0; i < kRopes; ++i) {
        const bool first = onFirstPage(i);
        const float x = column(i) + (first ? 0.f : kPageShift);
        if (first) ropeHook[i]->setPosition(x, kHookY);
        pendant[i]->setPosition(x, kHangY);
        upperRope[i]->setPosition(x, kUpperY);
        lowerRope[i]->setPosition(x, first ? kHangY : kPage2LowerY);
    }
}
