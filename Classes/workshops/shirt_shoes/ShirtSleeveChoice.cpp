/*
 * Carries the needle from the dish to a sleeve's mark through the callbacks that dragRow() gives
 * the scene's drag table: pick() starts the drag, over() tests a mark, and drop() or putBack()
 * ends it. One needle is played by two sprites: pick() hides the dish and its needle and shows the
 * finger's one, and putBack() brings the dish back. A mark's visibility is also its rule, since a
 * hidden mark takes no needle. The Is_Sleev_L and Is_Sleev_R flags carry the first scene's choice
 * into the second.
 */
#include "workshops/shirt_shoes/ShirtSleeveChoice.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/GameScreen.h"
#include "shell/kit/HitTable.h"
#include "shell/kit/Rows.h"
#include "shell/kit/SpriteOverlap.h"
#include "workshops/shirt_shoes/ShirtState.h"

using namespace engine;

namespace {

constexpr const char* kNeedle = "Img_nedle.png";
constexpr const char* kHint = "Img_Shirt_hint.png";
constexpr int kDishZ = 5, kDragNeedleZ = 50, kHintZ = 10;
constexpr float kNeedleTurn = -60.f;

}  // namespace

SleeveChoiceDef defaultSleeveChoiceDef() { return {}; }

SleeveChoiceDef secondSleeveChoice() { return {.dishAtStart = false, .firstSleeve = false}; }

ShirtSleeveChoice::ShirtSleeveChoice(GameScreen* screen, const SleeveChoiceDef& def) : screen_(screen), def_(def) {
    needleDish = SceneKit::placeSprite(screen, {"Img_Panel_dish.png", kParked, kDishZ});
    const Size dish = needleDish->getContentSize();
    dishNeedle = SceneKit::placeSprite(
        needleDish, {kNeedle, {dish.width / 2 - 30.f, dish.height / 2}, kDishZ, {1, 1}, 255, {0.5f, 0.5f}, kNeedleTurn});
    dragNeedle = SceneKit::placeSprite(screen, {kNeedle, kParked, kDragNeedleZ, {1, 1}, 255, {0.5f, 0.5f}, kNeedleTurn});
    sleeveHintR = SceneKit::placeSprite(screen, {kHint, {400.f, 501.f}, kHintZ});
    sleeveHintR->setFlipX(true);
    sleeveHintL = SceneKit::placeSprite(screen, {kHint, {675.f, 501.f}, kHintZ});
    // The marks pulse while still hidden, so offering one later takes only setVisible().
    for (Sprite* hint : {sleeveHintR, sleeveHintL}) {
        hint->setVisible(false);
        pulse(hint);
    }
    if (def.dishAtStart) {
        pulse(dishNeedle);
        needleDish->runAction(MoveTo::create(1.0f, kDishPlace));
    }
}

void ShirtSleeveChoice::pulse(Sprite* sprite) {
    // The scale at the call is the one each 1 s cycle returns to, so pulse a sprite at rest:
    // started in mid-pulse at 0.95, it would swing between 0.855 and 0.95.
    const float sx = sprite->getScaleX(), sy = sprite->getScaleY();
    sprite->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, sx * 0.9f, sy * 0.9f), ScaleTo::create(0.5f, sx, sy), nullptr)));
}

void ShirtSleeveChoice::bringDish() {
    pulse(dishNeedle);
    needleDish->runAction(Sequence::create(DelayTime::create(0.2f), MoveTo::create(1.0f, kDishPlace), nullptr));
}

SceneKit::DragRow ShirtSleeveChoice::dragRow() {
    // The callbacks keep `this`, so this object must outlive the drag table that holds the row and
    // must not move.
    SceneKit::DragRow row{.name = "needle from the dish", .pick = [this](const Vec2& p) { return pick(p); }};
    row.offset = kNeedleLift;
    row.dropOnMove = true;
    row.targets = {
        {"sleeve on the right of the screen", [this](Node*, const Vec2&) { return over(sleeveHintL); },
         [this](Node*) { drop(true); }},
        {"sleeve on the left of the screen", [this](Node*, const Vec2&) { return over(sleeveHintR); },
         [this](Node*) { drop(false); }},
    };
    row.homeOf = [](Node*) { return kParked; };
    row.onMiss = [this](Node*) { putBack(); };
    return row;
}

Node* ShirtSleeveChoice::pick(const Vec2& point) {
    if (!SceneKit::inBox(needleDish, point)) return nullptr;
    dishNeedle->stopAllActions();
    // The dish needle is hidden while the finger holds it, so a second touch on the dish gets
    // nothing.
    if (!dishNeedle->isVisible() || !sleeveChoiceOpen) return nullptr;
    AudioEngine::getInstance()->playEffect("tap button.mp3");
    needleDish->setVisible(false);
    dishNeedle->setVisible(false);
    dragNeedle->setVisible(true);
    needleInHand = 1;
    showHints(true);
    return dragNeedle;
}

Sprite* ShirtSleeveChoice::offeredHint() const {
    // The sleeve already stitched decides: with Is_Sleev_L set, the mark at x 400 is offered. With
    // neither flag set no mark shows, and the needle can only go back.
    if (Is_Sleev_L) return sleeveHintR;
    if (Is_Sleev_R) return sleeveHintL;
    return nullptr;
}

void ShirtSleeveChoice::showHints(bool visible) {
    if (def_.firstSleeve) {
        sleeveHintR->setVisible(visible);
        sleeveHintL->setVisible(visible);
    } else if (Sprite* hint = offeredHint()) {
        hint->setVisible(visible);
    }
}

bool ShirtSleeveChoice::over(Sprite* hint) const {
    return hint->isVisible() && isCollisionBetweenSpriteA(dragNeedle, hint, true);
}

void ShirtSleeveChoice::drop(bool rightOfScreen) {
    if (rightOfScreen) dragNeedle->setPosition(kParked);
    needleInHand = 0;
    sleeveHintR->setVisible(false);
    sleeveHintL->setVisible(false);
    dragNeedle->setVisible(false);
    // The second sleeve's drop leaves the flags as they are, still naming the sleeve stitched
    // first.
    if (def_.firstSleeve) {
        Is_Sleev_L = rightOfScreen;
        Is_Sleev_R = !rightOfScreen;
    }
    if (onDrop) onDrop();
}

void ShirtSleeveChoice::putBack() {
    showHints(false);
    needleDish->setVisible(true);
    dishNeedle->setVisible(true);
    needleInHand = 0;
}
