/*
 * Shows a labelled placeholder for one of three side games and reports the visit to the shop
 * through shared globals. create() stores which game it is before init() runs, because init()
 * picks the texts and the opening stores by it. A touch goes through the hit table to press(),
 * which ends the measuring and gift visits with a pop but lets the dress-up go on. The shop's
 * polls read the globals once it runs again.
 */
#include "hub/StandInSideGameScene.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "shell/Globals.h"
#include "shell/SceneSwitch.h"
#include "shell/demoClass.h"

using namespace engine;

namespace {

// The texts of one game, all shown on the screen.
struct GameRow {
    const char* title;
    const char* standsFor;
    const char* control;  // what the control does, shown under the title
};

// Indexed by the enum's value, so the rows must keep the order Measuring, DressUp, Gift.
const GameRow& rowOf(StandInSideGameScene::Game game) {
    static const GameRow rows[] = {
        {"The fitting room", "Phase15_MeasureVIew", "Done: measured.  Back key: the shop."},
        {"The counter girl's dress-up", "PH16_Counter_DressUP", "Button: a random outfit.  Back key: the shop."},
        {"The gift table", "ph10_Gift_View", "Done: the gift is wrapped.  Back key: the shop."},
    };
    return rows[int(game)];
}

// The side games' own ends stand in for their settings overlays: none here.
const SceneKit::StartConfig kStart{.settingsOverlay = false, .touchDelay = 1.0f};

}  // namespace

StandInSideGameScene* StandInSideGameScene::create(Game game) {
    return engine::createWith<StandInSideGameScene>([game](StandInSideGameScene& made) {
        made.game_ = game;
        return made.init();
    });
}

Scene* StandInSideGameScene::scene(Game game) { return SceneKit::sceneWith(create(game)); }

const char* StandInSideGameScene::standsFor() const { return rowOf(game_).standsFor; }

bool StandInSideGameScene::init() {
    if (!beginScene(kStart)) return false;
    // Not enough to end the visit: the shop also waits for issizeviewchecker, which
    // finishMeasuring() sets.
    if (game_ == Game::Measuring) sizeComplete = 1;
    // Asks the shop for another dress-up bubble; it is armed there once iscome_dressupview is 1.
    if (game_ == Game::DressUp) OneDressupTmePopup = true;

    addChild(LayerColor::create(Color4B(214, 240, 255, 255)), -1);
    const GameRow& row = rowOf(game_);
    title_ = Label::create(row.title, "GROBOLD", 60.f);
    title_->setPosition(Vec2(512.f, 470.f));
    title_->setColor(Color3B(60, 90, 150));
    addChild(title_, 1);
    Label* note = Label::create(std::string("(stands in for ") + row.standsFor + ")", "GROBOLD", 28.f);
    note->setPosition(Vec2(512.f, 390.f));
    note->setColor(Color3B(90, 110, 140));
    addChild(note, 1);
    Label* ways = Label::create(row.control, "GROBOLD", 26.f);
    ways->setPosition(Vec2(512.f, 300.f));
    ways->setColor(Color3B(90, 110, 140));
    addChild(ways, 1);

    control_ = SceneKit::placeSprite(this, kControl);
    // After a finished visit the control holds no point, so one visit cannot pop twice. The
    // dress-up never sets finished_ and can be pressed again.
    touchTable_ = {{"control", [this](const Vec2& p) { return !finished_ && SceneKit::inBox(control_, p); },
                    [this] { press(); }}};
    finishScene();
    return true;
}

void StandInSideGameScene::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (keepTouchPoint(touches)) touchTable_.dispatch(touchPoint);
}

void StandInSideGameScene::press() {
    AudioEngine::getInstance()->playEffect("tap button.mp3");
    switch (game_) {
        case Game::Measuring: finishMeasuring(); break;
        case Game::DressUp: randomOutfit(); break;
        case Game::Gift: finishGift(); break;
    }
}

void StandInSideGameScene::finishMeasuring() {
    finished_ = true;
    setTouchEnabled(false);
    SceneSwitch::popScene();
    demoClass::QivPromotion_ShowMoreButton();
    log("okokokok");
    // Closes the fitting room to taps until the shop's next customer is behind the curtain.
    Issizeviewopen = false;
    sizeComplete = 1;
    issizeviewchecker = true;
}

void StandInSideGameScene::randomOutfit() {
    // The shop puts these numbers into picture names that count from 1, hence the + 1: a draw of
    // 13 gives 13 % 6 + 1 = 2.
    CAP_var = int(engine::arc4random() % 6 + 1);
    Goggle_var = int(engine::arc4random() % 6 + 1);
    Object_var = int(engine::arc4random() % 6 + 1);
    Dress_var = int(engine::arc4random() % 10 + 1);
    iscapvisible = isgogglevisible = isobjvisible = isdressvisible = true;
    iscome_dressupview = 1;
}

void StandInSideGameScene::finishGift() {
    finished_ = true;
    setTouchEnabled(false);
    SceneSwitch::popScene();
}
