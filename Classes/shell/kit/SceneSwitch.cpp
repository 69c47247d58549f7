/*
 * Wraps the director's scene changes so that a pushed or replacing scene ends up with the stored
 * vertical scale, while a pop leaves scales alone. The ratio is applied after the director call,
 * and transitions can be routed through the same replacement.
 */
#include "shell/kit/SceneSwitch.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"

namespace SceneSwitch {
namespace {

// The vertical scale every pushed or switched-to scene gets: 1.0, then the stored ratio.
void applyScaleRatio(engine::Scene* scene) {
    scene->setScaleY(1.0f);
    scene->setScaleY(engine::KeyValueStore::getInstance()->getFloatForKey(kScaleRatioKey));
}

}  // namespace

void pushScene(engine::Scene* scene) {
    if (!scene) return;
    engine::Director::getInstance()->pushScene(scene);
    applyScaleRatio(scene);
}

void replaceScene(engine::Scene* scene) {
    if (!scene) return;
    engine::Director* director = engine::Director::getInstance();
    director->replaceScene(scene);
    // Handing in the scene that is already running must not stop its own actions, hence the
    // comparison.
    if (engine::Scene* outgoing = director->getRunningScene(); outgoing && outgoing != scene) {
        outgoing->stopAllActions();
        outgoing->setScaleY(1.0f);
    }
    applyScaleRatio(scene);
}

void popScene() { engine::Director::getInstance()->popScene(); }

void installTransitionHook() { engine::Director::getInstance()->setReplaceHook(&replaceScene); }

}  // namespace SceneSwitch
