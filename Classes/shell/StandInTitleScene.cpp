#include "shell/StandInTitleScene.h"

#include "engine/scene/Scene.h"
#include "shell/SceneKit.h"

StandInTitleScene* StandInTitleScene::create() { return SceneKit::initialised(new StandInTitleScene()); }

engine::Scene* StandInTitleScene::scene() { return SceneKit::sceneWith(create()); }

bool StandInTitleScene::init() { return Layer::init(); }
