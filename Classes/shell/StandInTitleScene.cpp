/*
 * Adds nothing to its base layer; init succeeds exactly when Layer::init does.
 */
#include "shell/StandInTitleScene.h"

#include "engine/scene/Scene.h"
#include "shell/SceneKit.h"



bool StandInTitleScene::init() { return Layer::init(); }
