#include "shell/StandInTitleScene.h"

#include "engine/scene/Scene.h"

StandInTitleScene* StandInTitleScene::create() {
    auto* layer = new StandInTitleScene();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

engine::Scene* StandInTitleScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (StandInTitleScene* layer = create()) scene->addChild(layer);
    return scene;
}

bool StandInTitleScene::init() { return Layer::init(); }
