/*
 * Puts a flat colour layer and a label between beginScene and finishScene; when beginScene fails,
 * init stops before adding either.
 */
#include "workshops/knitwear/StandInJacketScene.h"

#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"

using namespace engine;

bool StandInJacketScene::init() {
    if (!beginScene(kStart)) return false;
    addChild(LayerColor::create(Color4B(190, 214, 236, 255)), -1);
    title_ = Label::create("Jacket workshop (stand-in)", "GROBOLD", 44.f);
    title_->setPosition(Vec2(512.f, 420.f));
    addChild(title_, 1);
    finishScene();
    return true;
}
