// A sleeve's stitching as both sleeve scenes play it: the sleeve choice (ShirtSleeveChoice) and
// the stitch board (Phase05_StitchBoard) on the scene's layer, the needle's and the strokes' drags
// in one drag table, undo on the touch-down and reset on the release. The needle dropped on a mark
// fades the shirt's three parts out (0.2 s) and brings the board in 0.2 s later.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "shell/kit/DragTable.h"
#include "shell/kit/HitTable.h"
#include "workshops/shirt_shoes/Phase05_StitchBoard.h"
#include "workshops/shirt_shoes/ShirtSleeveChoice.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine
class GameScreen;

class ShirtSleeveStitching {
public:
    ShirtSleeveStitching(GameScreen* screen, const std::array<engine::Sprite*, 3>& parts,
                         const SleeveChoiceDef& choiceDef, const StitchBoardDef& boardDef, engine::Sprite* dimmer);
    ~ShirtSleeveStitching();

    /// The scene's touch handlers hand each touch on (the first of the set, at the layer's point).
    void began(const engine::Touch* touch, const engine::Vec2& point);
    void moved(const engine::Touch* touch, const engine::Vec2& point);
    void ended(const engine::Touch* touch, const engine::Vec2& point);

    ShirtSleeveChoice& choice() { return choice_; }
    Phase05_StitchBoard* board() const { return board_; }

private:
    std::array<engine::Sprite*, 3> parts_;
    ShirtSleeveChoice choice_;
    Phase05_StitchBoard* board_;  // a child of the screen
    SceneKit::DragTable drags_;
    SceneKit::HitTable beganTable_, endedTable_;
};
