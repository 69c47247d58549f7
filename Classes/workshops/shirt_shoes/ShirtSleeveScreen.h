// What the two sleeve scenes are made of alike: the work table with its things and the shirt's
// parts in their variants, the dimmer, the sleeve's stitching (ShirtSleeveStitching) and, on the
// second sleeve, the needle's threading before it; and their touch: a threading tap while the
// needle is threaded, else the sleeve choice and the board.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/SceneKit.h"
#include "workshops/shirt_shoes/Needle_Threading_Step.h"
#include "workshops/shirt_shoes/ShirtSleeveStitching.h"
#include "workshops/shirt_shoes/ShirtWorkTable.h"

template <class T>
class ShirtSleeveScreen : public SceneKit::Screen<T> {
public:
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override {
        if (!this->keepTouchPoint(touches)) return;
        if (threading && threading->touchBegan()) return;
        stitching->began(touches.front(), this->touchPoint);
    }
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override {
        if (this->keepTouchPoint(touches)) stitching->moved(touches.front(), this->touchPoint);
    }
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override {
        if (!this->keepTouchPoint(touches)) return;
        if (threading) threading->touchEnded();
        stitching->ended(touches.front(), this->touchPoint);
    }

    Phase05_StitchBoard* board() const { return stitching ? stitching->board() : nullptr; }

    engine::Sprite* background = nullptr;
    std::array<engine::Sprite*, ShirtWorkTable::kDecorationCount> decorations{};
    /// The body, the sleeve on the left of the screen, the one on the right.
    std::array<engine::Sprite*, 3> parts{};
    engine::Sprite* dimmer = nullptr;
    Needle_Threading_Step* threading = nullptr;  // the second sleeve's (a child of the layer)
    std::unique_ptr<ShirtSleeveStitching> stitching;

protected:
    /// The table, its things and the parts apart on it, the body at `bodyZ` over the sleeves.
    void placeTable(int bodyZ) {
        background = SceneKit::placeSprite(this, ShirtWorkTable::kBackground);
        decorations = ShirtWorkTable::placeDecorations(this);
        parts = ShirtWorkTable::placeChosenParts(this, {{{ShirtWorkTable::kPartPoints[0], bodyZ},
                                                         {ShirtWorkTable::kPartPoints[1], 1},
                                                         {ShirtWorkTable::kPartPoints[2], 1}}});
    }
};
