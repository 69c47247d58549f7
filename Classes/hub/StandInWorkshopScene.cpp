#include "hub/StandInWorkshopScene.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

Ph18_bookView* StandInWorkshopScene::book = nullptr;

StandInWorkshopScene* StandInWorkshopScene::create(LaunchTable::Item item) {
    return SceneKit::initialised(new StandInWorkshopScene(item));
}

Scene* StandInWorkshopScene::scene(LaunchTable::Item item) { return SceneKit::sceneWith(create(item)); }

const char* StandInWorkshopScene::standsFor() const { return LaunchTable::rowOf(item_).sceneName; }

bool StandInWorkshopScene::init() {
    if (!initGameScreen({})) return false;
    book = nullptr;
    addChild(LayerColor::create(Color4B(255, 236, 210, 255)), -1);

    const LaunchTable::Row& row = LaunchTable::rowOf(item_);
    title_ = Label::create(std::string("The ") + row.itemName + " workshop", "GROBOLD", 64.f);
    title_->setPosition(Vec2(512.f, 470.f));
    title_->setColor(Color3B(120, 60, 140));
    addChild(title_, 1);
    Label* note = Label::create(std::string("(stands in for ") + row.sceneName + ")", "GROBOLD", 28.f);
    note->setPosition(Vec2(512.f, 390.f));
    note->setColor(Color3B(150, 110, 90));
    addChild(note, 1);
    Label* ways = Label::create("Done: the design book.  Back key: the shop.", "GROBOLD", 26.f);
    ways->setPosition(Vec2(512.f, 300.f));
    ways->setColor(Color3B(150, 110, 90));
    addChild(ways, 1);

    doneButton_ = Sprite::create(kDonePicture);
    doneButton_->setPosition(Vec2(kDoneX, kDoneY));
    addChild(doneButton_, 2);

    finale_.attach(this, nullptr, nullptr);
    armBackKey();
    armTouch(kTouchDelay);
    return true;
}

void StandInWorkshopScene::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (touches.empty()) return;
    Vec2 point = keepTouchPoint(touches);
    if (finale_.watchSaveDesign(point)) return;
    if (finale_.captureState() == 0 && doneButton_->getBoundingBox().containsPoint(point)) {
        AudioEngine::getInstance()->playEffect("Other button.mp3");
        finale_.capture();
    }
}
