/*
 * Runs a dress-up scene with four lists of items, a random outfit button and a girl whose face
 * reacts. Menu_Action() switches lists or draws a random outfit, and the list buttons lead through
 * pick() to wear(). The chosen numbers and worn flags live in globals, which restoreOutfit() reads
 * to show an earlier outfit again. touchLock gates the taps: handlers set it and a scheduled
 * touchUnlock() clears it, so a path that sets it must also schedule the release. Touches on the
 * layer itself steer the eyes and restart the countdown to the sad face.
 */
#include "side_games/PH16_Counter_DressUP.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "shell/kit/ParticleSetup.h"
#include "side_games/CounterGirlFigure.h"
#include "side_games/SideGamesState.h"

using namespace engine;
using SceneKit::SpriteRow;
using SceneKit::numbered;

namespace {

constexpr SceneKit::StartConfig kStart{
    .className = "PH16_Counter_DressUP", .sceneCode = PH16_Counter_DressUP::kSceneCode,
    .settingsGlobal = &setting_16, .particleLayer = true, .particleZ = 1000000,
    .intro = {"TIME TO DRESS UP.mp3", 0.5f, 1.85f}, .narrowing = SceneKit::Narrowing{0.8f, 1.25f, 88.f},
    .squeeze = {.anchorBySign = false, .wholePercent = true, .logLine = false}, .touchDelay = 0.f,
    .praise = {SceneKit::kShortPraise, 5, 3.f}};

constexpr SpriteRow kBackground{"PH_16_IPAD_1.png", {512, 384}, 5};
constexpr SpriteRow kMainPanel{"PH16_MAINPANAL.png", {44, 425}, 10, {0.8f, 1.f}};
constexpr Vec2 kCategoryMenuPoint{-1, 425};
constexpr Vec2 kRandomMenuPoint{1050, 710};
constexpr Vec2 kFigureBoxCorner{440, 100};
constexpr Size kFigureBoxSize{220, 340};
constexpr int kFigureZ = 405;
constexpr Vec2 kListCorner{54, 177};
constexpr Size kListView{132, 495};
constexpr int kListZ = 22;
constexpr const char* kTapSound = "tap button.mp3";
constexpr const char* kButtonPicture = "PH16_TOOLBG_1.png";
constexpr const char* kTickPicture = "right.png";
constexpr Color3B kChosenTint{150, 150, 150};
constexpr Color3B kPlainTint{255, 255, 255};

// Her body and outfit in the figure box (its own coordinates); her head is the figure's own.
constexpr CounterGirlFigure::Placement kGirlPlacement{{79, 182}, {80, 517}, {78, 424}, {-55, 207}, {86, 194}};
constexpr const char* kOpenEyes[] = {"PH16_CHAR_eyelence_L.png", "PH16_CHAR_eyelence_R.png"};
constexpr const char* kClosedEyes[] = {"PH16_CHAR_eye_close_L.png", "PH16_CHAR_eye_close_R.png"};
constexpr const char* kHappyMouth = "PH16_CHAR_happy.png";
constexpr const char* kNormalMouth = "PH16_CHAR_normal.png";
constexpr const char* kSadMouth = "PH16_CHAR_sad.png";

/// One row a category: its list icons, what the girl wears, where it shows and what it says.
struct CategoryRow {
    // The icon and worn picture patterns take the item number, counted from 1.
    const char* icon;
    const char* wornPicture;
    const char* firstVoice;   // null: none (the cap list shows from the start)
    // The negative of the list's content height, so buttons start a whole content height below
    // their resting place at 0.
    float slideStartY;
    Vec2 particlePoint;
    const char* logLine;
};
// Indexed by category, so the rows must stay in the order of the category constants.
constexpr CategoryRow kCategoryRows[PH16_Counter_DressUP::kCategories] = {
    {"PH16_CAP_1 (%d).png", "PH16_BTNMOVE_CAP_1 (%d).png",
     nullptr, -740.f, {516, 616}, "capo touch"},
    {"PH16_GOGGLES_1 (%d).png", "PH16_BTNMOVE_GOGGLES_1 (%d).png",
     "SELECT THE GLERES .mp3", -740.f, {517, 526}, "capo touch2"},
    {"PH16_OBJECT_%d.png", "PH16_BTNMOVE_OBJECT_1 (%d).png",
     "SELECT THE OBJECT .mp3", -740.f, {393, 294}, "capo touch3"},
    {"PH16_DRESS_1 (%d).png", "PH16_BTNMOVE_DRESS_1 (%d).png",
     "SELECT A BEAUTIFUL DRESS .mp3", -1240.f, {518, 343}, "capo touch4"}};
constexpr const char* kDefaultDress = "PH16_BTNMOVE_DRESS_1 (1).png";
constexpr Vec2 kRandomParticlePoint{518, 343};

// The outfit globals by category.
int& numberOf(int category) {
    // The reference lets wear() and pick() write the global directly. Items count from 1, and 0
    // means none chosen. Values beyond the first three cases fall through to the dress.
    switch (category) {
    case PH16_Counter_DressUP::Cap: return CAP_var;
    case PH16_Counter_DressUP::Goggles: return Goggle_var;
    case PH16_Counter_DressUP::Object: return Object_var;
    default: return Dress_var;
    }
}
// Kept apart from the number because the flag can be cleared while an old number remains; code
// that asks what she wears must test both.
bool& wornFlag(int category) {
    switch (category) {
    case PH16_Counter_DressUP::Cap: return iscapvisible;
    case PH16_Counter_DressUP::Goggles: return isgogglevisible;
    case PH16_Counter_DressUP::Object: return isobjvisible;
    default: return isdressvisible;
    }
}

void playTap() { AudioEngine::getInstance()->playEffect(kTapSound); }

}  // namespace

bool PH16_Counter_DressUP::init() {
    if (!beginScene(kStart)) return false;
    // Completion counts picks made during this visit; an outfit restored from an earlier one does
    // not mark its categories.
    categoryDone = {};
    OneDressupTmePopup = true;
    // pick() ignores taps while this is 0.
    scrollMoveStop = 1;
    quickBlinkDelay = 0.03f;
    // Button taps wait one frame; the layer's own touch is on at once; praise from 2.0 s.
    touchLock = 1;
    scheduleOnce(schedule_selector(PH16_Counter_DressUP::touchUnlock), 0.f);
    voiceReady = 0;
    scheduleOnce(schedule_selector(GameScreen::voiceCut), 2.0f);

    background_ = SceneKit::placeSprite(this, kBackground);
    mainPanel_ = SceneKit::placeSprite(this, kMainPanel);
    buildCategoryButtons();
    buildFigure();
    randomButton_ = MenuItemImage::create("PH16_button.png", "PH16_button.png", [this](Ref* item) { Menu_Action(item); });
    randomButton_->setScale(0.9f);
    randomButton_->setTag(kRandomTag);
    Menu* randomMenu = Menu::create(randomButton_, nullptr);
    randomMenu->setPosition(kRandomMenuPoint);
    addChild(randomMenu, 415);
    createALLscroll();
    showFirstList();
    // Recorded after the figure is built and before any expression moves it, since
    // Normal_Expression() and the eye movement return the parts to these places.
    for (size_t i = 0; i < restNodes_.size(); ++i) restPositions_[i] = restNodes_[i]->getPosition();
    schedule(schedule_selector(PH16_Counter_DressUP::BreathExpression), 2.0f);
    schedule(schedule_selector(PH16_Counter_DressUP::RandomExpression), 4.0f);
    scheduleOnce(schedule_selector(PH16_Counter_DressUP::Sad_Expression), 30.f);
    // Needs the lists to exist already, because it also shows the ticks on the item buttons.
    restoreOutfit();
    categoryButtons_[Cap]->runAction(TintTo::create(0.5f, kChosenTint));
    finishScene(background_);
    return true;
}

void PH16_Counter_DressUP::buildCategoryButtons() {
    std::vector<MenuItem*> buttons;
    for (int c = 0; c < kCategories; ++c) {
        MenuItemImage* button = MenuItemImage::create(kButtonPicture, kButtonPicture, [this](Ref* item) { Menu_Action(item); });
        // Menu_Action() subtracts the same base to get the category back, so the four tags must
        // stay consecutive.
        button->setTag(kFirstCategoryTag + c);
        SceneKit::placeSprite(button, {numbered("PH16_ICONBTN_1 (%d).png", c + 1).c_str(), {63, 60}, 990});
        categoryButtons_[c] = button;
        buttons.push_back(button);
    }
    categoryMenu_ = Menu::create(buttons);
    categoryMenu_->alignItemsVerticallyWithPadding(0.f);
    categoryMenu_->setPosition(kCategoryMenuPoint);
    addChild(categoryMenu_, 20);
}

void PH16_Counter_DressUP::buildFigure() {
    const SceneKit::DesignFactors f = SceneKit::designFactors();
    // A fully transparent layer serves as the common parent, so that breathing moves and stretches
    // the whole girl at once.
    figureBox_ = LayerColor::create(Color4B(0, 0, 0, 0), kFigureBoxSize.width, kFigureBoxSize.height);
    figureBox_->setPosition(kFigureBoxCorner.x * f.x, kFigureBoxCorner.y * f.y);
    addChild(figureBox_, kFigureZ);
    using namespace CounterGirlFigure;
    const auto parts = CounterGirlFigure::build(figureBox_, kGirlPlacement);
    mouth_ = parts[Mouth];
    eyes_ = {parts[EyeL], parts[EyeR]};
    eyeballs_ = {parts[EyeballL], parts[EyeballR]};
    eyebrows_ = {parts[BrowL], parts[BrowR]};
    ears_ = {parts[EarL], parts[EarR]};
    worn_ = {parts[Cap], parts[Goggles], parts[Object], parts[Dress]};
    for (int c = 0; c < kCategories; ++c) worn_[c]->setVisible(c == Dress);  // she always wears a dress: dress 1 is her own
    // The order matters: entries 5 and 6 must be the eyeballs, because the eye movement reads
    // their rest positions by those numbers.
    restNodes_ = {figureBox_, ears_[0], ears_[1], eyes_[0], eyes_[1], eyeballs_[0], eyeballs_[1], eyebrows_[0], eyebrows_[1]};
}

void PH16_Counter_DressUP::createALLscroll() {
    const float mean = SceneKit::designFactors().mean();
    for (int c = 0; c < kCategories; ++c) {
        ScrollView* list = ScrollView::create(kListView);
        // Item k sits at 60 + 124 * (k - 1), so 740 has room for six items (the sixth at 680) and
        // 1240 for ten (the tenth at 1176). More items need a taller content.
        list->setContentSize(Size(150.f, c == Dress ? 1240.f : 740.f));
        list->setDirection(ScrollView::Direction::Vertical);
        list->setPosition(kListCorner);
        list->setVisible(false);
        for (int k = 1; k <= itemCount(c); ++k) {
            // The category is captured by value because the loop variable has moved on by the time
            // a button is tapped.
            MenuItemImage* button = MenuItemImage::create(kButtonPicture, kButtonPicture, [this, c](Ref* item) {
                switch (c) {
                case Cap: CAPMETHOD(item); break;
                case Goggles: GOGALEMETHOD(item); break;
                case Object: OBJECTMETHOD(item); break;
                default: DRESSMETHOD(item); break;
                }
            });
            button->setScale(mean);
            // pick() reads the item number back from this tag. Tags count from 1, while items_ and
            // ticks_ are indexed from 0.
            button->setTag(k);
            SceneKit::placeSprite(button, {numbered(kCategoryRows[c].icon, k).c_str(), {65, 65}, 990});
            Sprite* mark = SceneKit::placeSprite(button, {kTickPicture, {105, 25}, 990});
            mark->setVisible(false);
            // Each button gets a menu of its own that holds the row's place. The button's y inside
            // it is therefore 0 at rest, and every slide can end at 0 whatever the row.
            Menu* menu = Menu::create(button, nullptr);
            menu->setPosition(70.f, 60.f + 124.f * float(k - 1));
            list->addChild(menu);
            items_[c][k - 1] = button;
            ticks_[c][k - 1] = mark;
        }
        lists_[c] = list;
        addChild(list, kListZ);
    }
}

void PH16_Counter_DressUP::showFirstList() {
    lists_[Cap]->setVisible(true);
    lists_[Cap]->setContentOffset(Vec2());
    // Marks the cap list as already shown, so that choosing its category later neither slides it
    // in again nor locks the taps for the slide.
    listShown[Cap] = true;
    for (int k = 1; k <= itemCount(Cap); ++k) {
        MenuItemImage* button = items_[Cap][k - 1];
        button->setPositionY(kCategoryRows[Cap].slideStartY);
        button->runAction(SceneKit::delayed(0.5f, MoveTo::create(1.0f, Vec2(button->getPositionX(), 0.f))));
    }
}

void PH16_Counter_DressUP::restoreOutfit() {
    // The global becomes 1 with the first item put on or the first random outfit.
    if (iscome_dressupview != 1) return;
    for (int c = 0; c < kCategories; ++c) {
        const int n = numberOf(c);
        // The number is used as an index into ticks_ below, so it must lie between 1 and the item
        // count even when the flag is set.
        if (!wornFlag(c) || n < 1 || n > itemCount(c)) continue;
        worn_[c]->setVisible(true);
        SceneKit::retexture(worn_[c], numbered(kCategoryRows[c].wornPicture, n));
        ticks_[c][n - 1]->setVisible(true);
    }
}

// --- timers

void PH16_Counter_DressUP::touchUnlock(float) { touchLock = 0; }

void PH16_Counter_DressUP::BreathExpression(float) {
    // Up and down take one second each and cancel out, which fills the two-second period of the
    // timer exactly.
    figureBox_->runAction(Sequence::create(
        Spawn::create(MoveBy::create(1.0f, Vec2(0, 1)), ScaleTo::create(1.0f, 1.f, 1.01f), nullptr),
        Spawn::create(MoveBy::create(1.0f, Vec2(0, -1)), ScaleTo::create(1.0f, 1.f, 1.f), nullptr), nullptr));
}

void PH16_Counter_DressUP::RandomExpression(float) {
    // Eight equally likely draws: two give the quick blink, two the slow one, and each glance and
    // the happy face get one.
    switch (engine::arc4random() & 7) {
    case 0: Happy_Expression_Left(); break;
    case 1: Happy_Expression_Right(); break;
    case 2: case 6: Eyeblink_Custom(); break;
    case 3: case 5: Eyeblink(); break;
    case 4: Happy_Expression_Down(); break;
    default: HappyNormal(); return;  // it brings its own normal face
    }
    // Three seconds is longer than any of these animations and shorter than the four-second timer,
    // so the face is normal again before the next draw.
    scheduleOnce(schedule_selector(PH16_Counter_DressUP::Normal_Expression), 3.0f);
}

void PH16_Counter_DressUP::Sad_Expression(float) {
    isSad = true;
    // Both timers have to stop, or one of them would soon replace the sad mouth. The flag tells
    // the next touch on the layer to bring the normal face back.
    unschedule(schedule_selector(PH16_Counter_DressUP::RandomExpression));
    unschedule(schedule_selector(PH16_Counter_DressUP::Normal_Expression));
    SceneKit::retexture(mouth_, kSadMouth);
}

void PH16_Counter_DressUP::Normal_Expression(float) {
    // Sets absolute places, so leftovers of interrupted or overlapping relative moves do not add
    // up over time.
    for (size_t i = 0; i < restNodes_.size(); ++i) restNodes_[i]->setPosition(restPositions_[i]);
    SceneKit::retexture(mouth_, kNormalMouth);
    for (int i = 0; i < 2; ++i) SceneKit::retexture(eyes_[i], kOpenEyes[i]);
}

// --- the face

void PH16_Counter_DressUP::blink(float frameSeconds, float browBackSeconds) {
    for (int i = 0; i < 2; ++i) {
        Animation* frames = Animation::create();
        // The closed picture comes first and the open one last, so the lids stay shut for
        // frameSeconds and the blink ends on open eyes.
        frames->addSpriteFrameWithFileName(kClosedEyes[i]);
        frames->addSpriteFrameWithFileName(kOpenEyes[i]);
        frames->setDelayPerUnit(frameSeconds);
        eyes_[i]->runAction(Animate::create(frames));
        const float out = i == 0 ? 5.f : -5.f;  // the left brow dips outward to the right, the right one to the left
        eyebrows_[i]->runAction(Sequence::create(MoveBy::create(0.2f, Vec2(out, -5)),
                                                 MoveBy::create(browBackSeconds, Vec2(-out, 5)), nullptr));
    }
}

void PH16_Counter_DressUP::Eyeblink() { blink(0.7f, 1.0f); }

void PH16_Counter_DressUP::Eyeblink_Custom() { blink(quickBlinkDelay, 0.3f); }

void PH16_Counter_DressUP::HappyNormal() {
    blink(0.5f, 1.0f);
    SceneKit::retexture(mouth_, kHappyMouth);
    // The blink takes 1.0 s and the brows 0.2 + 1.0 = 1.2 s, so both are over before the face is
    // reset at 1.5 s.
    scheduleOnce(schedule_selector(PH16_Counter_DressUP::Normal_Expression), 1.5f);
}

void PH16_Counter_DressUP::happyGlance(float earSeconds, const Vec2& look) {
    // Nothing here takes the smile away again; RandomExpression() schedules the normal face after
    // the glance. The eyes need 0.1 + 0.2 + 1.5 + 0.2 + 0.1 = 2.1 s and the ears twice earSeconds,
    // at most 2.4 s.
    SceneKit::retexture(mouth_, kHappyMouth);
    const float h = earSeconds;
    auto wiggle = [h](float tilt, Vec2 move) {
        return Sequence::create(Spawn::create(EaseBackInOut::create(RotateBy::create(h, tilt)), MoveBy::create(h, move), nullptr),
                                Spawn::create(EaseBackInOut::create(RotateBy::create(h, -tilt)), MoveBy::create(h, -move), nullptr),
                                nullptr);
    };
    ears_[0]->runAction(wiggle(-1.f, Vec2(1, -1)));
    ears_[1]->runAction(wiggle(1.f, Vec2(-1, -1)));
    for (Sprite* ball : eyeballs_)
        ball->runAction(Sequence::create(ScaleTo::create(0.1f, 1.f), MoveBy::create(0.2f, look), DelayTime::create(1.5f),
                                         MoveBy::create(0.2f, -look), ScaleTo::create(0.1f, 1.f), nullptr));
}

// Left and right are the girl's own: her left eye has the larger x, so looking left is a positive
// x move.
void PH16_Counter_DressUP::Happy_Expression_Left() { happyGlance(1.2f, Vec2(10, -5)); }
void PH16_Counter_DressUP::Happy_Expression_Down() { happyGlance(1.2f, Vec2(1, -9)); }
void PH16_Counter_DressUP::Happy_Expression_Right() { happyGlance(0.7f, Vec2(-12, -5)); }

void PH16_Counter_DressUP::DoEyeRotation() {
    const Size win = Director::getInstance()->getWinSize();
    const Vec2 centre(win.width / 2.f, win.height / 2.f + 50.f * SceneKit::designFactors().y);
    const float k = isIphone5 ? 0.019f : 0.0165f;
    // The offset is a small share of the distance to the touch: 200 units at 0.0165 move the
    // eyeballs by 3.3. There is no upper limit besides the screen itself.
    const Vec2 offset = (touchPoint - centre) * k;
    // Measured from the rest position rather than the current one, so repeated touch moves do not
    // accumulate.
    eyeballs_[0]->setPosition(restPositions_[5] + offset);
    eyeballs_[1]->setPosition(restPositions_[6] + offset);
}

void PH16_Counter_DressUP::StopEyeRotation() {
    // Resumes the random expressions that onTouchesBegan() stopped, besides putting the eyes back.
    schedule(schedule_selector(PH16_Counter_DressUP::RandomExpression), 4.0f);
    eyeballs_[0]->setPosition(restPositions_[5]);
    eyeballs_[1]->setPosition(restPositions_[6]);
}

// --- touches (taps on buttons and list items are the menus' own and never come here)

void PH16_Counter_DressUP::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    // Random glances would move the same eyeballs that follow the finger, so they pause until the
    // touch ends, as does the countdown to the sad face.
    unschedule(schedule_selector(PH16_Counter_DressUP::RandomExpression));
    unschedule(schedule_selector(PH16_Counter_DressUP::Sad_Expression));
    if (isSad) {
        isSad = false;
        Normal_Expression(0.f);
    }
}

void PH16_Counter_DressUP::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    engine::log("pt(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
    // The eyes follow the finger only outside the main panel.
    if (!mainPanel_->getBoundingBox().containsPoint(touchPoint) && !EyeRotateStop) DoEyeRotation();
}

void PH16_Counter_DressUP::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    EyeRotateStop = false;
    StopEyeRotation();
    // Starts the thirty seconds afresh. Button taps do not reach this method, so they do not
    // restart the countdown.
    scheduleOnce(schedule_selector(PH16_Counter_DressUP::Sad_Expression), 30.f);
    engine::log("pt(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
    completionTest();
}

void PH16_Counter_DressUP::completionTest() {
    // Every category needs an item put on through pick(). A random outfit sets no marks, and
    // taking an item off does not clear one. As the test runs when a layer touch ends, the last
    // pick is noticed only at the next such touch.
    for (bool done : categoryDone)
        if (!done) return;
    if (setting_16) setting_16->AfterComletePhase();
}

// --- the lists

void PH16_Counter_DressUP::jellyPress(Node* node) {
    const SceneKit::DesignFactors f = SceneKit::designFactors();
    // The scales are absolute, so after five steps of 0.15 s the node ends at the design factors,
    // whatever its scale was before.
    node->runAction(Sequence::create(ScaleTo::create(0.15f, 0.95f * f.x, 1.f * f.y), ScaleTo::create(0.15f, 1.f * f.x, 0.95f * f.y),
                                     ScaleTo::create(0.15f, 0.95f * f.x, 1.f * f.y), ScaleTo::create(0.15f, 1.f * f.x, 0.95f * f.y),
                                     ScaleTo::create(0.15f, 1.f * f.x, 1.f * f.y), nullptr));
}

void PH16_Counter_DressUP::hideALLscroll() {
    for (ScrollView* list : lists_) list->setVisible(false);
}

void PH16_Counter_DressUP::tinteffectremove() {
    for (MenuItemImage* button : categoryButtons_) button->runAction(TintTo::create(0.5f, kPlainTint));
}

void PH16_Counter_DressUP::Menu_Action(Ref* sender) {
    auto* pressed = dynamic_cast<Node*>(sender);
    if (!pressed) return;
    scrollMoveStop = 1;
    // The random button and the category buttons share this lock with the list items.
    if (touchLock == 1) return;
    const int tag = pressed->getTag();
    if (tag == kRandomTag) {
        playTap();
        touchLock = 1;
        scheduleOnce(schedule_selector(PH16_Counter_DressUP::touchUnlock), 0.f);
        RANDOMEDRESS();
        return;
    }
    const int c = tag - kFirstCategoryTag;
    if (c < 0 || c >= kCategories) return;
    playTap();
    if (!listShown[c]) {
        // 1.5 s is the slide's 0.5 s delay plus its 1.0 s move, so nothing can be tapped while the
        // buttons are under way. This test has to come before slideIn(), which sets listShown.
        touchLock = 1;
        scheduleOnce(schedule_selector(PH16_Counter_DressUP::touchUnlock), 1.5f);
    }
    tinteffectremove();
    // tinteffectremove() starts a fade to the plain colour on every category button, the pressed
    // one included, so the chosen tint must be started after it.
    categoryButtons_[c]->runAction(TintTo::create(0.5f, kChosenTint));
    jellyPress(categoryButtons_[c]);
    hideALLscroll();
    lists_[c]->setVisible(true);
    if (!listShown[c]) slideIn(c);
}

void PH16_Counter_DressUP::slideIn(int c) {
    listShown[c] = true;
    if (kCategoryRows[c].firstVoice) AudioEngine::getInstance()->playEffect(kCategoryRows[c].firstVoice);
    lists_[c]->setContentOffset(Vec2());
    for (int k = 1; k <= itemCount(c); ++k) {
        MenuItemImage* button = items_[c][k - 1];
        button->setPositionY(kCategoryRows[c].slideStartY);
        // Ends any press animation or earlier move still running, so that only the new slide sets
        // the button's place.
        button->stopAllActions();
        button->runAction(SceneKit::delayed(0.5f, MoveTo::create(1.0f, Vec2(button->getPositionX(), 0.f))));
    }
}

void PH16_Counter_DressUP::CAPMETHOD(Ref* item) { pick(Cap, item); }
void PH16_Counter_DressUP::GOGALEMETHOD(Ref* item) { pick(Goggles, item); }
void PH16_Counter_DressUP::OBJECTMETHOD(Ref* item) { pick(Object, item); }
void PH16_Counter_DressUP::DRESSMETHOD(Ref* item) { pick(Dress, item); }

void PH16_Counter_DressUP::wear(int c, int n) {
    worn_[c]->setVisible(true);
    SceneKit::retexture(worn_[c], numbered(kCategoryRows[c].wornPicture, n));
    ticks_[c][n - 1]->setVisible(true);
    // preValue is shifted by one: category 0 is kept at index 1. The worn flag is not set here;
    // both callers do that.
    preValue[c + 1] = n;
    numberOf(c) = n;
}

void PH16_Counter_DressUP::pick(int c, Ref* sender) {
    engine::log("%s", kCategoryRows[c].logLine);
    auto* button = dynamic_cast<Node*>(sender);
    if (!button || scrollMoveStop == 0 || touchLock != 0) return;
    const int n = button->getTag();
    if (n < 1 || n > itemCount(c)) return;
    // From here on each path must release the lock: taking an item off does so on the next frame,
    // and putting one on does so through particle() after 0.2 s. The checks that return early
    // therefore stand above.
    touchLock = 1;
    for (int k = 1; k <= itemCount(c); ++k) ticks_[c][k - 1]->setVisible(false);
    jellyPress(button);
    playTap();
    // The item she wears now comes off (a record left from before the outfit was reset by the
    // title or the night does not count: she does not wear it).
    if (wornFlag(c) && n == numberOf(c)) {
        // The dress is never hidden; taking it off shows dress 1 again, although the stored number
        // becomes 0 and no item is ticked.
        if (c == Dress) SceneKit::retexture(worn_[c], kDefaultDress);
        else worn_[c]->setVisible(false);
        numberOf(c) = 0;
        wornFlag(c) = false;
        scheduleOnce(schedule_selector(PH16_Counter_DressUP::touchUnlock), 0.f);
        preValue[c + 1] = 0;
        return;
    }
    particle();
    wear(c, n);
    wornFlag(c) = true;
    // Stays set for this visit even if the item is taken off again.
    categoryDone[c] = true;
    iscome_dressupview = 1;
}

void PH16_Counter_DressUP::particle() {
    HappyNormal();
    correctAppreciationVocal();
    for (int c = 0; c < kCategories; ++c) {
        // The visible list tells which category was picked. Menu_Action() hides all lists before
        // showing one, so the first match is the only one.
        if (!lists_[c]->isVisible()) continue;
        particles()->ResetParticle(false, kCategoryRows[c].particlePoint, 0.f);
        break;
    }
    scheduleOnce(schedule_selector(PH16_Counter_DressUP::touchUnlock), 0.2f);
}

void PH16_Counter_DressUP::RANDOMEDRESS() {
    iscome_dressupview = 1;
    for (int c = 0; c < kCategories; ++c) {
        wornFlag(c) = true;
        worn_[c]->setVisible(true);
        // All ticks go first, because wear() only adds the tick of the new item and does not clear
        // the old one.
        for (int k = 1; k <= itemCount(c); ++k) ticks_[c][k - 1]->setVisible(false);
    }
    HappyNormal();
    correctAppreciationVocal();
    particles()->ResetParticle(false, kRandomParticlePoint, 0.f);
    // The remainder runs from 0 to the count less one, hence the + 1: with six items a draw of 13
    // leaves 1 and gives item 2. The draw may repeat the item she already wears.
    for (int c = 0; c < kCategories; ++c) wear(c, int(engine::arc4random() % uint32_t(itemCount(c))) + 1);
}

// --- the screenshot of the settings overlay's share control

void PH16_Counter_DressUP::prepareForShare() {
    const float fx = SceneKit::designFactors().x;
    setScaleX(0.8f * fx);
    background_->setScaleX(1.3f * fx);
    // The lists go behind the background, at z 5, instead of being hidden. Their visibility stays
    // as it was, so restoreAfterShare() need not know which one was open.
    for (ScrollView* list : lists_) reorderChild(list, -1);
    mainPanel_->setVisible(false);
}

void PH16_Counter_DressUP::restoreAfterShare() {
    const float fx = SceneKit::designFactors().x;
    setScaleX(0.8f * fx);
    // Apart from the design factor, 1.25 undoes the scene's narrowing (0.8 * 1.25 = 1). The 1.3
    // used for the share picture makes the background slightly wider, 1.04.
    background_->setScaleX(1.25f * fx);
    for (ScrollView* list : lists_) reorderChild(list, kListZ);
    mainPanel_->setVisible(true);
}
