/*
 * Stands in for an item's workshop with a title, a done button and the shared photo finale.
 * create() stores the item before init() looks up its launch row for the texts. A touch on the
 * done button starts the finale's capture, and the design book that follows is reached through the
 * static book pointer.
 */
#include "hub/StandInWorkshopScene.h"

#include "engine/audio/AudioEngine.h"
#include "engine/input/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/PhotoFinale.h"

using namespace engine;

// Static because the finale's constant configuration holds its address; all scenes of this class
// share it.
Ph18_bookView* StandInWorkshopScene::book = nullptr;

namespace {
const PhotoFinaleConfig kFinale{.bookGlobal = &StandInWorkshopScene::book, .bookZ = 250,
                                .copyPattern = "Photo_standin_%d.png"};
const SceneKit::StartConfig kStart{.touchDelay = 1.0f, .finale = &kFinale};
}  // namespace

StandInWorkshopScene* StandInWorkshopScene::create(LaunchTable::Item item) {
    return engine::createWith<StandInWorkshopScene>([item](StandInWorkshopScene& made) {
        made.item_ = item;
        return made.init();
    });
}

Scene* StandInWorkshopScene::scene(LaunchTable::Item item) { return SceneKit::sceneWith(create(item)); }

const char* StandInWorkshopScene::standsFor() const { return LaunchTable::rowOf(item_).sceneName; }

bool StandInWorkshopScene::init() {
    if (!beginScene(kStart)) return false;
    // The pointer outlives a scene, so a new one must not start with the book of an earlier visit.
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

    doneButton_ = SceneKit::placeSprite(this, kDone);
    // Only capture state 0 accepts the button, so a second tap cannot start another capture.
    touchTable_ = {{"done", [this](const Vec2& p) { return finale()->captureState() == 0 && SceneKit::inBox(doneButton_, p); },
                    [this] { done(); }}};
    finishScene();
    return true;
}

void StandInWorkshopScene::onTouchesBegan(const std::vector<Touch*>& touches) {
    // When watchSaveDesign() answers true the touch ends here and the done button is not tested.
    if (!keepTouchPoint(touches) || watchSaveDesign()) return;
    touchTable_.dispatch(touchPoint);
}

void StandInWorkshopScene::done() {
    AudioEngine::getInstance()->playEffect("Other button.mp3");
    finale()->capture();
}
