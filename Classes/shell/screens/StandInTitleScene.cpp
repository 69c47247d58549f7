/*
 * Sets up the bare layer and adds nothing to it.
 */
#include "shell/screens/StandInTitleScene.h"

#include "engine/scene/Scene.h"
#include "shell/kit/SceneKit.h"



bool StandInTitleScene::init() { return Layer::init(); }
