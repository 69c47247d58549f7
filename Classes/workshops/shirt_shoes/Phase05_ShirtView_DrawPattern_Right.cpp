/*
 * Builds the second sleeve's scene so that the needle threading runs first over a dark table, and
 * its stop callback then brings in the dish and clears the dimmer.
 */
#include "workshops/shirt_shoes/Phase05_ShirtView_DrawPattern_Right.h"

#include "engine/actions/Actions.h"

using namespace engine;

const SceneKit::StartConfig Phase05_ShirtView_DrawPattern_Right::kStart{
    .className = "Phase05_ShirtView_DrawPattern_Right", .screenHit = false, .sceneCode = 2002, .homePopupOff = false,
    .settingsGlobal = &setting_shirt2, .settingsZ = 1000, .particleLayer = true, .particleZ = 100000,
    .intro = {"REPEAT THE PROCESS.mp3", 1.2f, 2.0f}, .narrowing = SceneKit::Narrowing{0.8f, 1.3f, 150.f},
    .squeezePoll = false, .touchDelay = 1.0f};

bool Phase05_ShirtView_DrawPattern_Right::init() {
    if (!beginScene(kStart)) return false;
    placeTable(5);
    // The stitching gets no dimmer here: the threading callback below fades it out instead.
    stitching = std::make_unique<ShirtSleeveStitching>(this, parts, secondSleeveChoice(), secondSleeveBoard(), nullptr);
    joinStitchedSleeve();
    dimmer = ShirtWorkTable::placeDimmer(this, 255);  // darkens the table while the needle is threaded
    threading = Needle_Threading_Step::create(this, secondSleeveThreading());
    threading->onStopMove = [this] {
        stitching->choice().bringDish();
        dimmer->runAction(FadeTo::create(0.2f, 0));
    };
    threading->start();
    finishScene(background);
    return true;
}

// Clearing the other flag matters as much as the move: with Is_Sleev_R set, Is_Sleev_L becomes
// false, so the second test fails and at most one sleeve is joined.
void Phase05_ShirtView_DrawPattern_Right::joinStitchedSleeve() {
    // The sleeve the first board stitched sits on the body; the other stays apart, to be offered.
    if (Is_Sleev_R) {
        parts[ShirtWorkTable::LeftSleeve]->setPosition(kLeftSleeveJoined);
        Is_Sleev_L = false;
    }
    if (Is_Sleev_L) {
        parts[ShirtWorkTable::RightSleeve]->setPosition(kRightSleeveJoined);
        Is_Sleev_R = false;
    }
}
