#include "workshops/shirt_shoes/Phase05_ShirtView_DrawPattern.h"

#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "workshops/shirt_shoes/Phase05_StitchBoard.h"
#include "workshops/shirt_shoes/ShirtChain.h"
#include "workshops/shirt_shoes/ShirtSleeveStitching.h"

using namespace engine;

const SceneKit::StartConfig Phase05_ShirtView_DrawPattern::kStart{
    .className = "Phase05_ShirtView_DrawPattern", .screenHit = false, .sceneCode = 2001, .homePopupOff = false,
    .settingsGlobal = &setting_shirt1, .settingsZ = 1000, .particleLayer = true, .particleZ = 100000,
    .intro = {"TIME TO STITCH THE SHIRT .mp3", 1.2f, 2.0f}, .narrowing = SceneKit::Narrowing{0.8f, 1.3f, 150.f},
    .squeezePoll = false, .touchDelay = 0.f, .chain = &kShirtChain};

Phase05_ShirtView_DrawPattern::~Phase05_ShirtView_DrawPattern() = default;

bool Phase05_ShirtView_DrawPattern::init() {
    if (!beginScene(kStart)) return false;
    background = SceneKit::placeSprite(this, ShirtWorkTable::kBackground);
    decorations = ShirtWorkTable::placeDecorations(this);
    parts = ShirtWorkTable::placeChosenParts(this, {{{ShirtWorkTable::kPartPoints[0], 1},
                                                     {ShirtWorkTable::kPartPoints[1], 1},
                                                     {ShirtWorkTable::kPartPoints[2], 1}}});
    dimmer = ShirtWorkTable::placeDimmer(this, 0);
    stitching = std::make_unique<ShirtSleeveStitching>(this, parts, defaultSleeveChoiceDef(), defaultStitchBoardDef(), dimmer);
    finishScene(background);
    return true;
}

Phase05_StitchBoard* Phase05_ShirtView_DrawPattern::board() const { return stitching ? stitching->board() : nullptr; }

void Phase05_ShirtView_DrawPattern::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (keepTouchPoint(touches)) stitching->began(touches.front(), touchPoint);
}

void Phase05_ShirtView_DrawPattern::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (keepTouchPoint(touches)) stitching->moved(touches.front(), touchPoint);
}

void Phase05_ShirtView_DrawPattern::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (keepTouchPoint(touches)) stitching->ended(touches.front(), touchPoint);
}
