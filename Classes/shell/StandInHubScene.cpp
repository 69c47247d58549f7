/*
 * Shows a single colour layer and, on the back key, replaces itself with a new title scene, so it
 * needs no scene beneath it.
 */
#include "shell/StandInHubScene.h"

#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "shell/Mainscreen.h"
#include "shell/SceneKit.h"
#include "shell/SceneSwitch.h"

using namespace engine;



bool StandInHubScene::init() {
    if (!Layer::init()) return false;
    addChild(LayerColor::create(Color4B(236, 214, 180, 255)));
    setKeypadEnabled(true);
    return true;
}

void StandInHubScene::keyBackClicked() { SceneSwitch::replaceScene(Mainscreen::scene()); }
