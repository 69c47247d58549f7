/*
 * Runs a measuring side game in which a customer behind a curtain is turned to the right view and
 * a tape is stretched between two hidden marks. init builds the stage, draws a measure kind and a
 * customer, and Char_Rotation then decides whether the shown view suits the kind. If it does, the
 * arrows lock and Dish_In brings the tape, and touch opens once it has arrived. The touch handlers
 * move the case, stretch the strip and call finishMeasure when both marks are met. Timers then
 * clear the stage, draw the next kind and repeat the view test, until measuresDone passes
 * kMeasuresPerVisit and endVisit shows the results. The flags tapeGate, tapePicked, tapeHeld and
 * tapeStretching carry the tape's state between these steps.
 */
#include "side_games/Phase15_MeasureVIew.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "shell/platform/Globals.h"
#include "shell/kit/KitHelpers.h"
#include "shell/screens/LanguageSelection.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/SceneSwitch.h"
#include "shell/kit/SettingPannel.h"
#include "shell/platform/demoClass.h"
#include "side_games/SideGamesState.h"

using namespace engine;
using SceneKit::SpriteRow;
using SceneKit::numbered;

namespace {

constexpr SceneKit::StartConfig kStart{
    .className = "Phase15_MeasureVIew", .sceneCode = Phase15_MeasureVIew::kSceneCode,
    .settingsGlobal = &setting_Panel_15, .particleLayer = true, .particleZ = 100,
    .narrowing = SceneKit::Narrowing{0.8f, 1.3f, 150.f}, .touchDelay = 0.f};

constexpr SpriteRow kBackground{"ph15_bg.png", {512, 384}};
// The curtain pictures lie at 20 and 21, above the figures, which makeFigure adds without a z of
// their own, and below the instruction panel at 50.
constexpr SpriteRow kCurtainDrop{"ph15_courtian_close.png", {512, 1050}, 20, {1.3f, 1.f}};
constexpr SpriteRow kCurtainFrame{"ph15_courtian_open.png", {512, 436}, 21, {1.3f, 1.f}};
constexpr SpriteRow kInstructionPanel{"ph15_panel_button.png", {94, 540}, 50};
// Case and strip share the anchor at the middle of the lower edge and get the same position, so
// both turn about one point and the strip stretches away from the case. The case lies one step
// higher and covers the strip's root.
constexpr SpriteRow kCase{"ph15_measure_move.png", {1500, 443}, 52, {1.f, 1.f}, 255, {0.5f, 0.f}};
constexpr SpriteRow kTape{"ph15_tape_move.png", {1500, 443}, 51, {1.f, 0.25f}, 255, {0.5f, 0.f}};
constexpr SpriteRow kDish{"ph15_button_dish.png", {1500, 443}};
constexpr SpriteRow kCountPanel{"ph15_count_panel.png", {1500, 203}};
constexpr SpriteRow kResultPanel{"size_view_label_panel.png", {517, 444}, 99};
// One below the result panel and the OK menu, both at 99, so it darkens the stage but not them.
constexpr SpriteRow kDimmer{"Transparent_bg.png", {512, 384}, 98, {2.2f, 1.f}};
constexpr Vec2 kFigurePoint{523, 226};
constexpr float kCurtainDown = 454.f, kCurtainUp = 1050.f;
// The x of kDishIn must stay at or below 900: onTouchesEnded takes a dish there as a sign that the
// case has not been picked up yet.
constexpr Vec2 kDishIn{891, 443}, kCaseIn{951, 443}, kCountPanelIn{869, 203};
constexpr Vec2 kOffScreen{2000, 443};
constexpr float kTipSide = 20.f;
constexpr float kTapeSlack = 30.f;   // the tape's length is scale x (its height - this)
constexpr const char* kTapSound = "tap button.mp3";

/// The measure kinds (1 to 5).
struct KindRow {
    const char* nameKey;
    const char* voice;
    Vec2 start, end;   // the start mark (and the snap zone on it) and the end mark
    // Must agree with the direction from start to end: 90 lays the strip to the right, as from
    // (335, 430) to (675, 430), and 0 stands it upright, as from (512, 190) to (512, 675).
    float angle;       // the case's turn over the snap zone
    Vec2 hint;
    float nameSize;    // the result panel's name label
};
constexpr KindRow kKindRows[Phase15_MeasureVIew::kKinds] = {
    {"arm spread", "TAKE THE MEASUREMENT OF ARM SPREAD.mp3", {335, 430}, {675, 430}, 90, {512, 430}, 20},
    {"back width", "TIME TO TAKE THE MEASUREMENT.mp3", {412, 430}, {620, 430}, 90, {512, 430}, 20},
    {"bust girth", "TIME TO TAKE THE MEASUREMENT.mp3", {412, 430}, {620, 430}, 90, {512, 430}, 20},
    {"head width", "MEASURE THE HEAD.mp3", {380, 625}, {640, 625}, 90, {512, 625}, 22},
    {"height", "MEASURE THE HIGHT .mp3", {512, 190}, {512, 675}, 0, {512, 430}, 22}};

/// Label sizes by the game language (the others keep the sizes above): result name and counter
/// name per kind, 0 = unchanged.
struct LanguageSizes {
    int language;
    // Indexed by kind - 1, like kKindRows, so a new kind needs a column here and in counter.
    float result[Phase15_MeasureVIew::kKinds];
    float counter[Phase15_MeasureVIew::kKinds];
};
constexpr LanguageSizes kLanguageSizes[] = {{1, {18, 0, 17, 0, 0}, {0, 0, 20, 0, 0}},
                                            {2, {18, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
                                            {3, {18, 17, 12, 17, 0}, {20, 20, 15, 20, 0}},
                                            {4, {14, 17, 15, 18, 0}, {19, 0, 0, 0, 0}}};
// One entry for each row of the result panel, filled in the order the measures are finished and
// not by kind. The three tables must keep the same length, since one row index serves them.
constexpr Vec2 kRowName[] = {{101, 170}, {98, 118}, {97, 65}};
constexpr Vec2 kRowValue[] = {{218, 171}, {218, 118}, {218, 65}};
constexpr Vec2 kRowUnit[] = {{259, 171}, {260, 117}, {260, 65}};

/// A customer's three figures and its animations.
struct Figure {
    const char* skeleton;
    // Applied to both axes at creation. For the side figure Char_Rotation later replaces the
    // horizontal part with sideScale_, so there this value sets the height alone.
    float scale;
    // Loops on track 0 from creation. The back figure gets no other clip, so this is its whole
    // animation.
    const char* start;
};
// Clip names hold for one skeleton: the front, armsUp, look-around and happy clips are played on
// the front figure, sideIdle and sideBlink on the side figure. A name moved to another figure's
// skeleton would not fit it.
struct CustomerRow {
    Figure front, side, back;
    const char* frontIdle;
    const char* sideIdle;
    const char* sideBlink;
    const char* frontBlink;
    const char* armsUp;
    std::array<const char*, 3> lookArounds;  // the look-around draws (null: fewer)
    const char* happy[2];                    // customer 1's happy draw (null for the others)
};
// The second customer has two look-arounds and a null third, and rand_animation limits its draw by
// that customer number. Reordering the rows or filling the gap means changing that test too.
constexpr CustomerRow kCustomers[4] = {
    {{"Boy_Ch_1", 0.4f, "front_look_idle"}, {"side", 0.5f, "idel"}, {"Back_Body", 0.75f, "Both_Hand_Up"},
     "front_look_idle", "idel", "idel_EB", "front_look_idle_EB", "Both_Hand_Up",
     {"front_look_idle_looking_around_happy", "idle_stand_looking_left_side_happy", "idle_stand_looking_right_side_happy"},
     {"front_look_idle_happy", "front_look_idle_happy_EB"}},
    {{"C_B_BOY_1_FRONT_BACK", 0.45f, "front_look_idle"}, {"Boy_2", 0.7f, "Idel"},
     {"C_B_BOY_1_FRONT_BACK", 0.45f, "back_idle_stand"}, "front_look_idle", "Idel", "Idel_Eb", "front_look_idle_iblink",
     "front_look_idle_SIZE", {"front_look_idle_looking_around", "front_look_idle_looking_around_hand_motion", nullptr},
     {nullptr, nullptr}},
    {{"Girl_2", 0.35f, "idle_stand"}, {"Side_Girl2", 0.6f, "Idel"}, {"Back_Girl_2", 0.6f, "Both_Hand_Up"}, "idle_stand",
     "Idel", "Idel_Eb", "idle_stand_iblink", "Both_Hand_Up",
     {"idle_stand_looking_Left_side_Eb", "idle_stand_looking_Right_side_Eb", "idle_stand_looking_arround"},
     {nullptr, nullptr}},
    {{"Girl_3", 0.35f, "idle_stand"}, {"Side_Girl", 0.5f, "Idel"}, {"back_side", 0.4f, "idel_back"}, "idle_stand", "Idel",
     "Idel_Eb", "idle_stand_iblink", "Both_Hand_Up",
     {"idle_stand_looking_Left_side", "idle_stand_looking_Right_side", "idle_stand_looking_arround"}, {nullptr, nullptr}}};

// Clamps before indexing, so an out-of-range kind still reads a row: 0 gives the first and 9 the
// last. Other tables are indexed with measureKind - 1 directly and have no such guard.
const KindRow& kind(int k) { return kKindRows[std::clamp(k, 1, Phase15_MeasureVIew::kKinds) - 1]; }

// Returns null, with nothing added to the parent, when the skeleton cannot be created.
SkeletonAnimation* makeFigure(Node* parent, const Figure& f) {
    const std::string base = f.skeleton;
    SkeletonAnimation* skeleton = createSkeletonAnimation(nullptr, base + ".json", base + ".atlas", 1.f, kFigurePoint);
    if (!skeleton) return nullptr;
    skeleton->setScale(f.scale);
    skeleton->setDebugBones(false);
    skeleton->setAnimation(0, f.start, true);
    parent->addChild(skeleton);
    return skeleton;
}

void playTap() { AudioEngine::getInstance()->playEffect(kTapSound); }

}  // namespace

// Says from which view a kind can be measured. View 1 is the front, 3 the back, 2 and 4 the two
// sides, so kind 5 accepts either side while kind 2 needs the back.
bool Phase15_MeasureVIew::viewSuits(int k, int view) {
    switch (k) {
    case 1: case 3: case 4: return view == 1;
    case 2: return view == 3;
    case 5: return view == 2 || view == 4;
    default: return false;
    }
}

SkeletonAnimation* Phase15_MeasureVIew::figure(int view) const {
    return view == 1 ? frontFigure_ : view == 3 ? backFigure_ : sideFigure_;
}

bool Phase15_MeasureVIew::init() {
    if (!beginScene(kStart)) return false;
    tapePicked = 0;
    idleAnimOn = 1;
    tapeSoundReady = 1;
    customerView = 1;
    tapeGate = 1;
    // Holds the number of the measure in progress, not of those finished, hence the start at 1.
    // finishMeasure raises it, and a value above kMeasuresPerVisit means that the visit is over.
    measuresDone = 1;
    resultRows = 0;
    buildContent();
    // The order matters: the draw retextures instructionPicture_, which buildContent makes, and
    // Character_Rand_Disp ends in a view test that needs the drawn measureKind.
    Generate_Random_Tool(0.f);
    create_label();
    Character_Rand_Disp();
    sizeComplete = 1;
    finishScene(background_);
    // Replaces the plain 1.3 from the sprite rows with one multiplied by the design factor. Being
    // set after finishScene, these are the widths that init leaves in place.
    curtainDrop_->setScaleX(1.3f * SceneKit::designFactors().x);
    curtainFrame_->setScaleX(1.3f * SceneKit::designFactors().x);
    return true;
}

void Phase15_MeasureVIew::buildContent() {
    background_ = SceneKit::placeSprite(this, kBackground);
    curtainDrop_ = SceneKit::placeSprite(this, kCurtainDrop);
    curtainFrame_ = SceneKit::placeSprite(this, kCurtainFrame);
    // Both arrows and the OK button share one callback, so the tag is what tells them apart there.
    auto arrow = [this](const char* picture, int tag, Vec2 at, Vec2 scale) {
        MenuItemImage* item = MenuItemImage::create(picture, picture, [this](Ref* sender) { Left_Right_Action(sender); });
        item->setTag(tag);
        item->setScale(scale.x, scale.y);
        Menu* menu = Menu::create(item, nullptr);
        menu->setPosition(at);
        addChild(menu);
        return menu;
    };
    rightArrowMenu_ = arrow("ph15_right_button.png", kRightTag, {367, 140}, {scalX, -0.8f});
    leftArrowMenu_ = arrow("ph15_left_button.png", kLeftTag, {677, 140}, {scalX, 0.8f});
    buildTape();
    instructionPanel_ = SceneKit::placeSprite(this, kInstructionPanel);
    const Size panel = instructionPanel_->getContentSize();
    instructionPicture_ = SceneKit::placeSprite(instructionPanel_, {"ph15_panel_1.png", {panel.width / 2, panel.height / 2}});
    instructionPicture_->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 0.92f), ScaleTo::create(0.5f, 1.0f), nullptr)));
    // The counter panel and its labels.
    countPanel_ = SceneKit::placeSprite(this, kCountPanel);
    const Size count = countPanel_->getContentSize();
    Label* unit = Label::create("cm", "GROBOLD", 45);
    unit->setColor(Color3B(0, 0, 0));
    unit->setPosition(count.width / 1.5f, count.height / 2.2f);
    countPanel_->addChild(unit);
    countNameLabel_ = Label::create("height", "GROBOLD", 24);
    countNameLabel_->setColor(Color3B(0, 0, 0));
    countNameLabel_->setPosition(count.width / 2.f, count.height / 1.3f);
    countPanel_->addChild(countNameLabel_);
    countTick_ = SceneKit::placeSprite(countPanel_, {"ph15_count_right.png", {count.width / 3.f, count.height / 3.2f}});
    countTick_->setScale(0.f);
    countLabel_ = Label::create("1", "GROBOLD", 45);
    countLabel_->setColor(Color3B(0, 0, 0));
    countLabel_->setPosition(count.width / 3.f, count.height / 2.2f);
    countLabel_->setVisible(false);
    countPanel_->addChild(countLabel_);
    // Scheduled without an interval, so the counter text is renewed every frame from the strip's
    // current stretch, and finishing a measure can simply copy the text.
    schedule(schedule_selector(Phase15_MeasureVIew::Change_Count_Label));
    dish_ = SceneKit::placeSprite(this, kDish);
    for (int k = 1; k <= kKinds; ++k) {
        const Vec2 at = k == 4 ? Vec2(512, 625) : Vec2(512, 430);
        // The name string is a temporary that lives until the end of this statement. Its c_str()
        // holds through the placeSprite call, but such a row must not be stored.
        hints_[k - 1] = SceneKit::placeSprite(this, {numbered("hint%d.png", k).c_str(), at, 50});
        hints_[k - 1]->setOpacity(0);
    }
    endMark_ = SceneKit::placeSprite(this, {"close.png", {1500, 0}, 50, {0.5f, 0.5f}});
    startMark_ = SceneKit::placeSprite(this, {"close.png", {1500, 0}, 50, {0.5f, 0.5f}});
    // Four times the scale of the start mark on the same spot, so the case already turns to its
    // measuring angle while it is still near the start.
    snapZone_ = SceneKit::placeSprite(this, {"close.png", {1500, 0}, 50, {2.f, 2.f}});
    for (Sprite* mark : {endMark_, startMark_, snapZone_}) mark->setVisible(false);  // hit areas only
}

void Phase15_MeasureVIew::buildTape() {
    measureCase_ = SceneKit::placeSprite(this, kCase);
    tapeStrip_ = SceneKit::placeSprite(this, kTape);
    const Size tape = tapeStrip_->getContentSize();
    // A child at the middle of the strip's far edge, so it follows each move, turn and stretch of
    // the strip without being updated itself.
    tapeTip_ = SceneKit::placeSprite(tapeStrip_, {"close.png", {tape.width / 2, tape.height}, 50});
    tapeTip_->setVisible(false);
}

void Phase15_MeasureVIew::create_label() {
    resultPanel_ = SceneKit::placeSprite(this, kResultPanel);
    resultPanel_->setVisible(false);
    dimmer_ = SceneKit::placeSprite(this, kDimmer);
    dimmer_->setVisible(false);
    okItem_ = MenuItemImage::create("size_view_ok.png", "size_view_ok.png", [this](Ref* sender) { Left_Right_Action(sender); });
    okItem_->setTag(kOkTag);
    okItem_->setScale(1.5f);
    okMenu_ = Menu::create(okItem_, nullptr);
    okMenu_->setPosition(512, 200);
    okMenu_->setVisible(false);
    addChild(okMenu_, 99);
    for (const Vec2& at : kRowUnit) {
        Label* unit = Label::create("cm", "GROBOLD", 20);
        unit->setColor(Color3B(0, 0, 0));
        unit->setPosition(at);
        resultPanel_->addChild(unit);
    }
    // Makes a hidden name and value for each kind. Their positions are set when a kind is
    // measured, because the row depends on the order of the visit.
    for (int k = 1; k <= kKinds; ++k) {
        // The kind's own size stays unless the language has an entry above 0. With language 3,
        // kind 3 drops from 20 to 12, while kind 5 finds 0 and keeps 22.
        float size = kind(k).nameSize;
        for (const LanguageSizes& l : kLanguageSizes)
            if (l.language == LanguageID && l.result[k - 1] > 0) size = l.result[k - 1];
        nameLabels_[k - 1] = Label::create(QivMultiLanguageString(kind(k).nameKey), "GROBOLD", size);
        valueLabels_[k - 1] = Label::create("0", "GROBOLD", 18);
        for (Label* label : {nameLabels_[k - 1], valueLabels_[k - 1]}) {
            label->setColor(Color3B(0, 0, 0));
            label->setVisible(false);
            resultPanel_->addChild(label);
        }
    }
}

// --- the customer

void Phase15_MeasureVIew::Character_Rand_Disp() {
    // The mask gives 0 to 3, so the customer number runs from 1 to 4 and its table row is one
    // less.
    customerNo = int(engine::arc4random() & 3) + 1;
    const CustomerRow& c = kCustomers[customerNo - 1];
    frontFigure_ = makeFigure(this, c.front);
    sideFigure_ = makeFigure(this, c.side);
    backFigure_ = makeFigure(this, c.back);
    // The side views show the figure at 0.7 across, mirrored for the other side.
    sideScale_ = 0.7f;
    // Sets which figure is seen and makes the first view test. The visit starts at the front, so
    // kinds 1, 3 and 4 bring the tape at once, while 2 and 5 wait for the arrows.
    Char_Rotation(0.f);
    schedule(schedule_selector(Phase15_MeasureVIew::rand_animation), 2.0f);
}

// Uses the menus' touch switch, while the curtain turn uses setEnabled. Open_Curtain can therefore
// enable the menus again at 0.5 s without undoing a lock made here at 0.4 s.
void Phase15_MeasureVIew::setArrowsTaking(bool taking) {
    for (Menu* arrow : {rightArrowMenu_, leftArrowMenu_}) {
        arrow->setTouchEnabled(taking);
        arrow->setOpacity(taking ? 255 : 150);
    }
}

void Phase15_MeasureVIew::Char_Rotation(float) {
    // After the last measure the timer from finishMeasure still calls this. Returning here keeps
    // the arrows locked and the tape away under the result panel.
    if (measuresDone > kMeasuresPerVisit) return;
    const bool suits = viewSuits(measureKind, customerView);
    if (suits) setArrowsTaking(false);
    else if (arrowsWaitForNextMeasure_) setArrowsTaking(true);
    // Cleared on each pass, so the arrows are reopened once for a new measure and ordinary turns
    // leave them as they are.
    arrowsWaitForNextMeasure_ = false;
    if (suits) Dish_In();
    if (frontFigure_) frontFigure_->setVisible(customerView == 1);
    if (backFigure_) backFigure_->setVisible(customerView == 3);
    if (sideFigure_) {
        sideFigure_->setVisible(customerView == 2 || customerView == 4);
        if (customerView == 2) sideFigure_->setScaleX(sideScale_);
        // A negative horizontal scale mirrors the same figure, so one skeleton serves both sides.
        if (customerView == 4) sideFigure_->setScaleX(-sideScale_);
    }
}

void Phase15_MeasureVIew::Left_Right_Action(Ref* sender) {
    auto* item = dynamic_cast<Node*>(sender);
    if (!item) return;
    playTap();
    if (item->getTag() == kOkTag) {
        // Closed before the scene is popped, so a second quick tap cannot pop another one.
        okMenu_->setTouchEnabled(false);
        SceneSwitch::popScene();
        demoClass::QivPromotion_ShowMoreButton();
        engine::log("okokokok");
        Issizeviewopen = false;
        sizeComplete = 1;
        issizeviewchecker = true;
        return;
    }
    // Steps round the ring 1 to 4. One way 1, 2, 3, 4 is followed by 1; the other way 1 gives 3 %
    // 4 + 1 = 4 and 4 gives 6 % 4 + 1 = 3.
    customerView = item->getTag() == kRightTag ? customerView % 4 + 1 : (customerView + 2) % 4 + 1;
    rightArrowMenu_->setEnabled(false);
    leftArrowMenu_->setEnabled(false);
    // The drop starts at 0.1 s and travels 0.3 s, so it is down at 0.4 s, when the figures are
    // swapped behind it, and rises from 0.5 s. Changing one of these times can expose the swap.
    scheduleOnce(schedule_selector(Phase15_MeasureVIew::Close_Curtain), 0.1f);
    scheduleOnce(schedule_selector(Phase15_MeasureVIew::Char_Rotation), 0.4f);
    scheduleOnce(schedule_selector(Phase15_MeasureVIew::Open_Curtain), 0.5f);
}

void Phase15_MeasureVIew::Close_Curtain(float) {
    curtainDrop_->runAction(MoveTo::create(0.3f, Vec2(curtainDrop_->getPositionX(), kCurtainDown)));
    AudioEngine::getInstance()->playEffect("curtain down.mp3");
}

void Phase15_MeasureVIew::Open_Curtain(float) {
    rightArrowMenu_->setEnabled(true);
    leftArrowMenu_->setEnabled(true);
    curtainDrop_->runAction(MoveTo::create(0.3f, Vec2(curtainDrop_->getPositionX(), kCurtainUp)));
    AudioEngine::getInstance()->playEffect("curtain up.mp3");
}

void Phase15_MeasureVIew::rand_animation(float) {
    // The flag is 0 while the tape is in use, so that no random clip is queued behind the raised
    // arms.
    if (idleAnimOn != 1) return;
    const CustomerRow& c = kCustomers[customerNo - 1];
    if (customerView == 1) {
        // Blink, happy clip and look-around have a third each. A customer without happy clips gets
        // null for that third and simply stays idle this time.
        const uint32_t r = engine::arc4random() % 3;
        const char* clip = nullptr;
        if (r == 0) clip = c.frontBlink;
        else if (r == 1) clip = c.happy[0] ? c.happy[engine::arc4random() & 1] : nullptr;
        else {
            const uint32_t pick = customerNo == 2 ? (engine::arc4random() & 1) : engine::arc4random() % 3;
            clip = c.lookArounds[pick];
        }
        if (!clip) return;
        // Queued behind the clip on track 0 rather than cutting it off. The idle is queued a
        // second later and takes over when this clip has ended.
        frontFigure_->addAnimation(0, clip, false);
        scheduleOnce(schedule_selector(Phase15_MeasureVIew::idel_animation), 1.0f);
    } else if (customerView == 2 || customerView == 4) {
        if (engine::arc4random() & 1) sideFigure_->addAnimation(0, c.sideBlink, true);
    }
}

void Phase15_MeasureVIew::idel_animation(float) {
    const CustomerRow& c = kCustomers[customerNo - 1];
    // Tests the view again because the customer may have been turned in the second since this was
    // scheduled.
    if (customerView == 1) frontFigure_->addAnimation(0, c.frontIdle, true);
    else if (customerView == 2 || customerView == 4) sideFigure_->addAnimation(0, c.sideIdle, true);
}

void Phase15_MeasureVIew::hand_up_animation(float) {
    // The one-shot from pickCase may come after a quick lift. armsDown has then set idleAnimOn
    // back to 1, and the arms stay down.
    if (measureKind != 1 || idleAnimOn != 0) return;
    frontFigure_->setAnimation(0, kCustomers[customerNo - 1].armsUp, true);
}

void Phase15_MeasureVIew::armsDown() {
    // Every measure end and touch end: the raised-arms poll stops and the idle animations come
    // back, whatever the kind (else a tape touch in another measure would keep them off).
    unschedule(schedule_selector(Phase15_MeasureVIew::hand_up_animation));
    idleAnimOn = 1;
    if (measureKind == 1) {
        // Empties the track so that the idle queued next starts at once instead of waiting behind
        // the looping raised-arms clip.
        frontFigure_->clearTrack(0);
        idel_animation(0.f);
    }
}

// --- the measures

int Phase15_MeasureVIew::getRandom() {
    int r = 0;
    do r = int(engine::arc4random() % 5) + 1;
    while (std::find(drawnKinds.begin(), drawnKinds.end(), r) != drawnKinds.end());
    drawnKinds.push_back(r);
    return r;
}

void Phase15_MeasureVIew::Generate_Random_Tool(float) {
    if (measuresDone > kMeasuresPerVisit) {
        endVisit();
        return;
    }
    measureKind = getRandom();
    SceneKit::retexture(instructionPicture_, numbered("ph15_panel_%d.png", measureKind));
    AudioEngine::getInstance()->playEffect(kind(measureKind).voice);
    if (measureKind >= 2) schedule(schedule_selector(Phase15_MeasureVIew::rand_animation), 2.0f);
}

// Moves the sprite in after 1 s, arriving at 2.5 s, while it pulses. The pulse holds the two
// vertical scales and the horizontal ones are fixed at 0.8 and 1, so the strip can breathe between
// 0.15 and 0.25 of its length. Two million rounds of 1 s last about 23 days, in effect until the
// actions are stopped.
void Phase15_MeasureVIew::glideIn(Sprite* sprite, const Vec2& to, Vec2 pulse) {
    sprite->runAction(SceneKit::delayed(1.0f, MoveTo::create(1.5f, to)));
    sprite->runAction(Repeat::create(Sequence::create(ScaleTo::create(0.5f, 0.8f, pulse.x), ScaleTo::create(0.5f, 1.f, pulse.y),
                                                      nullptr), 2000000));
}

void Phase15_MeasureVIew::Dish_In() {
    dish_->runAction(SceneKit::delayed(1.0f, MoveTo::create(1.5f, kDishIn)));
    glideIn(measureCase_, kCaseIn, {0.8f, 1.f});
    glideIn(tapeStrip_, kCaseIn, {0.15f, 0.25f});
    // Has the same delay and travel time as the case and strip, so touch_OnOff at its end opens
    // touch when they have arrived.
    countPanel_->runAction(Sequence::create(DelayTime::create(1.0f), MoveTo::create(1.5f, kCountPanelIn),
                                            CallFunc::create([this] { touch_OnOff(); }), nullptr));
    // Undoes the turn left over from the previous measure.
    measureCase_->setRotation(-90.f);
    tapeStrip_->setRotation(-90.f);
    // Starts from the default for each measure, so a size chosen for the previous kind is not
    // carried over. Language 3 takes 15 for kind 3 but stays at 24 for kind 5.
    float size = 24.f;
    for (const LanguageSizes& l : kLanguageSizes)
        if (l.language == LanguageID && l.counter[measureKind - 1] > 0) size = l.counter[measureKind - 1];
    countNameLabel_->setFontSize(24.f);
    countNameLabel_->setString(QivMultiLanguageString(kind(measureKind).nameKey));
    countNameLabel_->setFontSize(size);
}

// Puts the tape back to its unstretched, off-screen state. It has to run before the next Dish_In,
// because it stops the actions on case and strip and would cancel their new glide.
void Phase15_MeasureVIew::Dish_Out(float) {
    setTouchEnabled(false);
    dish_->setPosition(kOffScreen);
    tapeGate = 0;
    countTick_->setScale(0.f);
    measureCase_->stopAllActions();
    tapeStrip_->stopAllActions();
    tapeStrip_->setScale(1.f, 0.25f);
    measureCase_->setPosition(kOffScreen);
    tapeStrip_->setPosition(kOffScreen);
    countPanel_->setPosition(kOffScreen.x, 203.f);
    countLabel_->setVisible(false);
}

void Phase15_MeasureVIew::touch_OnOff() {
    tapeGate = 1;
    setTouchEnabled(true);
}

void Phase15_MeasureVIew::rotate_Tap_And_Tool(float) { turnLock = false; }

void Phase15_MeasureVIew::measure_TapSound(float) {
    tapeSoundReady = 1;
    AudioEngine::getInstance()->playEffect("Measure Tape.mp3");
}

void Phase15_MeasureVIew::Change_Count_Label(float) {
    countValue = countFor(tapeStrip_->getScaleY());
    char text[16];
    std::snprintf(text, sizeof text, "%d", countValue);
    countLabel_->setString(text);
}

void Phase15_MeasureVIew::pulseHint(int k) {
    hints_[k - 1]->runAction(RepeatForever::create(Sequence::create(FadeTo::create(0.6f, 160), FadeTo::create(0.6f, 80), nullptr)));
}

// --- touches

void Phase15_MeasureVIew::onTouchesBegan(const std::vector<Touch*>& touches) {
    // The tapeHeld test ignores a second finger while the first one holds the case or the tape's
    // end.
    if (!keepTouchPoint(touches) || tapeGate != 1 || tapeHeld != 0) return;
    // The case is tried first because it overlaps the strip's root. The strip answers only after
    // the case has been picked up in this measure, so the tape cannot be pulled from the dish.
    if (SceneKit::inBox(measureCase_, touchPoint)) pickCase();
    else if (SceneKit::inBox(tapeStrip_, touchPoint) && tapePicked == 1) takeTapeEnd();
}

void Phase15_MeasureVIew::pickCase() {
    // Moves the dish past the 900 tested in onTouchesEnded. Without this, lifting the finger would
    // send the case gliding back to where it came from.
    dish_->setPosition(1300.f, 443.f);
    playTap();
    tapePicked = 1;
    measureCase_->stopAllActions();
    measureCase_->runAction(Sequence::create(ScaleTo::create(0.2f, 0.8f, 0.8f), ScaleTo::create(0.2f, 1.f, 1.f), nullptr));
    // Ends the endless pulse from glideIn, which would otherwise keep rewriting the vertical scale
    // that the stretch and the counter depend on.
    tapeStrip_->stopAllActions();
    tapeStrip_->runAction(Sequence::create(ScaleTo::create(0.2f, 0.8f, 0.15f), ScaleTo::create(0.2f, 1.f, 0.25f), nullptr));
    pulseHint(measureKind);
    const KindRow& row = kind(measureKind);
    // The marks change place here, not when the kind is drawn, so until the case is picked up they
    // still stand where the previous measure left them.
    endMark_->setPosition(row.end);
    startMark_->setPosition(row.start);
    snapZone_->setPosition(row.start);
    tapeHeld = 1;
    idleAnimOn = 0;
    scheduleOnce(schedule_selector(Phase15_MeasureVIew::hand_up_animation), 0.f);
}

void Phase15_MeasureVIew::takeTapeEnd() {
    tapeHeld = 1;
    countLabel_->setVisible(true);
    tapeStretching = true;
    idleAnimOn = 0;
    // Repeats each frame until armsDown unschedules it, unlike the single call in pickCase.
    schedule(schedule_selector(Phase15_MeasureVIew::hand_up_animation));
}

// Carries the tip from the strip's space into the layer's, where the end mark lies. The tip's own
// bounding box would be in strip coordinates and could not be compared. The converted point
// becomes the lower left corner of a 20 by 20 square.
Rect Phase15_MeasureVIew::tipSquare() const {
    const Vec2 corner = convertToNodeSpace(tapeStrip_->convertToWorldSpace(tapeTip_->getPosition()));
    return Rect(corner.x, corner.y, kTipSide, kTipSide);
}

void Phase15_MeasureVIew::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    // Both ends must fit together: the case on the start mark and the tip on the end mark. What
    // counts is the tape, not the finger. The test comes before the gate below, so it relies on
    // finishMeasure turning touch off to succeed once per measure.
    if (measureCase_->getBoundingBox().intersectsRect(startMark_->getBoundingBox()) &&
        tipSquare().intersectsRect(endMark_->getBoundingBox())) {
        finishMeasure();
        return;
    }
    if (tapeGate != 1 || tapeHeld != 1) return;
    // turnCase may stop the pick-up bounce halfway, so the full size is restored by hand.
    measureCase_->setScale(1.f, 1.f);
    if (setting_Panel_15) setting_Panel_15->tabtool();
    if (!turnLock) turnCase();
    if (!tapeStretching) {
        // The case rides 100 above the finger so that it stays visible: a finger at (335, 330)
        // puts it on the arm spread's start at (335, 430). Outside these limits it keeps its last
        // place.
        if (touchPoint.y >= 85.f && touchPoint.y <= 680.f && touchPoint.x >= 50.f && touchPoint.x <= 950.f) {
            const Vec2 at(touchPoint.x, touchPoint.y + 100.f);
            measureCase_->setPosition(at);
            tapeStrip_->setPosition(at);
        }
    } else if (tapePicked == 1) {
        // Sets the length from the distance between case and finger. Because the slack is taken
        // off the height, the tip runs a little past the finger: with a picture 430 high, a
        // distance of 200 gives scale 0.5 and a drawn length of 215.
        const float d = measureCase_->getPosition().distance(touchPoint);
        tapeStrip_->setScaleY(d / (tapeStrip_->getContentSize().height - kTapeSlack));
        if (tapeSoundReady == 1) {
            tapeSoundReady = 0;
            scheduleOnce(schedule_selector(Phase15_MeasureVIew::measure_TapSound), 0.5f);
        }
    }
}

void Phase15_MeasureVIew::turnCase() {
    const Vec2 from = measureCase_->getPosition();
    // The arguments are x first, then y, so the angle is measured from straight up towards the
    // right: a finger above the case gives 0, one to its right gives 90, and one 100 right and 100
    // below gives 135.
    const float theta = std::atan2(touchPoint.x - from.x, touchPoint.y - from.y) * 180.f / float(M_PI);
    measureCase_->stopAllActions();
    // Holds off further turns until rotate_Tap_And_Tool clears it. Each turn stops the one before,
    // so starting one on every move event would keep the half-second turn from finishing.
    turnLock = true;
    tapeStrip_->stopAllActions();
    if (tapeStretching) {
        // While stretching, the strip must point at the finger, so the turn is practically instant
        // and the lock lasts just 0.001 s.
        measureCase_->runAction(RotateTo::create(0.001f, theta));
        tapeStrip_->runAction(RotateTo::create(0.001f, theta));
        scheduleOnce(schedule_selector(Phase15_MeasureVIew::rotate_Tap_And_Tool), 0.001f);
        return;
    }
    measureCase_->runAction(RotateTo::create(0.5f, -theta));
    tapeStrip_->runAction(RotateTo::create(0.5f, -theta));
    // Near the start the free turn is replaced by the kind's fixed angle, which points the strip
    // at the end mark before the player pulls it.
    if (measureCase_->getBoundingBox().intersectsRect(snapZone_->getBoundingBox())) {
        measureCase_->stopAllActions();
        tapeStrip_->stopAllActions();
        measureCase_->runAction(RotateTo::create(0.5f, kind(measureKind).angle));
        tapeStrip_->runAction(RotateTo::create(0.5f, kind(measureKind).angle));
        pulseHint(measureKind);
    }
    scheduleOnce(schedule_selector(Phase15_MeasureVIew::rotate_Tap_And_Tool), 0.5f);
}

void Phase15_MeasureVIew::finishMeasure() {
    setTouchEnabled(false);
    tapePicked = 0;
    // With touch off the finger's lift never arrives: let go of the tape here, or the next
    // measure would find it still held and ignore its first touches.
    tapeHeld = 0;
    tapeStretching = false;
    // The arrows come back with the next measure (its view test), not now: two quick turns in the
    // meantime could bring the dish for a kind already measured.
    arrowsWaitForNextMeasure_ = true;
    tapeGate = 0;
    countTick_->runAction(ScaleTo::create(0.2f, 1.0f));
    ++measuresDone;
    // Must run before the timers below, as it files the result under the current measureKind and
    // copies the counter before the strip is reset.
    check_label_popup();
    particles()->ResetParticle(false, Vec2(startMark_->getPositionX() + 100.f, startMark_->getPositionY()), 0.1f);
    // onTouchesEnded makes this call after a normal lift, which does not arrive here.
    if (setting_Panel_15) setting_Panel_15->viewPannel();
    // For 1.5 s the tick and the value stay in view. The view test comes 0.05 s after the draw, so
    // it judges the new kind and its Dish_In follows this clearing.
    scheduleOnce(schedule_selector(Phase15_MeasureVIew::Dish_Out), 1.5f);
    scheduleOnce(schedule_selector(Phase15_MeasureVIew::Generate_Random_Tool), 1.5f);
    scheduleOnce(schedule_selector(Phase15_MeasureVIew::Char_Rotation), 1.55f);
    for (Sprite* hint : hints_) {
        hint->stopAllActions();
        hint->setOpacity(0);
    }
    armsDown();
}

void Phase15_MeasureVIew::check_label_popup() {
    ++resultRows;
    nameLabels_[measureKind - 1]->setVisible(true);
    valueLabels_[measureKind - 1]->setString(countLabel_->getString());
    valueLabels_[measureKind - 1]->setVisible(true);
    for_position_of_label();
}

void Phase15_MeasureVIew::for_position_of_label() {
    // Clamped to the three rows of the position tables, so a further result would land on the last
    // row instead of reading past them.
    const int row = std::clamp(resultRows, 1, 3) - 1;
    nameLabels_[measureKind - 1]->setPosition(kRowName[row]);
    valueLabels_[measureKind - 1]->setPosition(kRowValue[row]);
}

void Phase15_MeasureVIew::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    armsDown();
    // A case dropped near the start keeps its hint pulsing, to show where the tape goes next.
    // Dropped elsewhere, the hint disappears.
    if (!measureCase_->getBoundingBox().intersectsRect(snapZone_->getBoundingBox())) {
        hints_[measureKind - 1]->stopAllActions();
        hints_[measureKind - 1]->setOpacity(0);
    }
    if (dish_->getPositionX() <= 900.f) {
        glideIn(measureCase_, kCaseIn, {0.8f, 1.f});
        glideIn(tapeStrip_, kCaseIn, {0.15f, 0.25f});
    }
    if (setting_Panel_15) setting_Panel_15->viewPannel();
    // Lifting before the end mark lets the strip shrink back to its resting 0.25. tapePicked stays
    // 1, so the end can be taken again without picking up the case first.
    if (tapeHeld == 1) {
        tapeStretching = false;
        tapeHeld = 0;
        tapeStrip_->runAction(ScaleTo::create(0.3f, tapeStrip_->getScaleX(), 0.25f));
    }
}

// Reached from Generate_Random_Tool in place of another draw. The panel already holds the finished
// rows, so it only has to be shown, and the OK button is the way out.
void Phase15_MeasureVIew::endVisit() {
    setTouchEnabled(false);
    resultPanel_->setVisible(true);
    okMenu_->setVisible(true);
    dimmer_->setVisible(true);
    AudioEngine::getInstance()->playEffect("GREAT JOB ALL DONE .mp3");
    for (Menu* arrow : {rightArrowMenu_, leftArrowMenu_}) arrow->setTouchEnabled(false);
    if (setting_Panel_15) setting_Panel_15->tabtool();
    instructionPanel_->setVisible(false);
    particles()->ResetParticle(true, Vec2(102, 50), 0.2f);
}
