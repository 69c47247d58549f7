/*
 * Builds the first sleeve's scene from its start settings and gives the stitching object the table
 * parts and a dimmer that starts at opacity 0, which must be placed beforehand because its pointer
 * is passed on there.
 */
#include "workshops/shirt_shoes/Phase05_ShirtView_DrawPattern.h"

const SceneKit::StartConfig Phase05_ShirtView_DrawPattern::kStart{
    .className = "Phase05_ShirtView_DrawPattern", .screenHit = false, .sceneCode = 2001, .homePopupOff = false,
    .settingsGlobal = &setting_shirt1, .settingsZ = 1000, .particleLayer = true, .particleZ = 100000,
    .intro = {"TIME TO STITCH THE SHIRT .mp3", 1.2f, 2.0f}, .narrowing = SceneKit::Narrowing{0.8f, 1.3f, 150.f},
    .squeezePoll = false, .touchDelay = 0.f};

bool Phase05_ShirtView_DrawPattern::init() {
    if (!beginScene(kStart)) return false;
    placeTable(1);
    dimmer = ShirtWorkTable::placeDimmer(this, 0);
    stitching = std::make_unique<ShirtSleeveStitching>(this, parts, defaultSleeveChoiceDef(), defaultStitchBoardDef(), dimmer);
    finishScene(background);
    return true;
}
