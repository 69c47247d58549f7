/*
 * Joins the sleeve choice and the stitch board into one touch flow: both give their drags to one
 * table, and the needle's drop closes the choice and calls in the board. The board belongs to the
 * screen and is not deleted here.
 */
#include "workshops/shirt_shoes/ShirtSleeveStitching.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/GameScreen.h"

using namespace engine;

ShirtSleeveStitching::ShirtSleeveStitching(GameScreen* screen, const std::array<Sprite*, 3>& parts,
                                           const SleeveChoiceDef& choiceDef, const StitchBoardDef& boardDef,
                                           Sprite* dimmer)
    : parts_(parts), choice_(screen, choiceDef), board_(Phase05_StitchBoard::create(screen, boardDef, dimmer)) {
    choice_.onDrop = [this] {
        for (Sprite* part : parts_)
            part->runAction(Sequence::create(DelayTime::create(0.f), FadeTo::create(0.2f, 0), nullptr));
        // From here pick() refuses the dish, so the choice is made once per scene.
        choice_.sleeveChoiceOpen = false;
        board_->showSoon();
    };
    drags_ = SceneKit::DragTable(screen, {choice_.dragRow(), board_->strokeRow()});
    beganTable_ = {board_->undoTarget()};
    endedTable_ = {board_->resetTarget()};
}

ShirtSleeveStitching::~ShirtSleeveStitching() = default;

void ShirtSleeveStitching::began(const Touch* touch, const Vec2& point) {
    // A touch taken by undo goes no further, so it cannot also begin a drag.
    if (beganTable_.dispatch(point)) return;
    drags_.began(touch, point);
}

void ShirtSleeveStitching::moved(const Touch* touch, const Vec2& point) { drags_.moved(touch, point); }

void ShirtSleeveStitching::ended(const Touch* touch, const Vec2& point) {
    // The drag ends before reset is tested, as one release may do both.
    drags_.ended(touch, point);
    endedTable_.dispatch(point);
}
