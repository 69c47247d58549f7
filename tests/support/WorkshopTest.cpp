/*
 * Starts tests on the hub, pushes a workshop over it, and reads the scene stack and texture
 * references to tell what remains.
 */
#include "tests/support/WorkshopTest.h"

#include "engine/director/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "hub/levelscreen.h"
#include "shell/kit/SceneSwitch.h"
#include "tests/support/StepEntry.h"

using namespace engine;

namespace gametest {

GameOptions WorkshopTest::options() const {
    GameOptions o;
    o.collector = false;
    o.firstScene = &levelscreen::scene;
    return o;
}

void WorkshopTest::open(Scene* (*factory)()) {
    frames(1);
    SceneSwitch::pushScene(enterStep(factory));
    frames(1);
}

bool WorkshopTest::onShop() const {
    // With a workshop still pushed over the hub the count is 2, giving false.
    return content<levelscreen>() != nullptr && Director::getInstance()->getSceneCount() == 1;
}

bool WorkshopTest::pictureHeld(const std::string& name) {
    const Texture2D* texture = TextureCache::getInstance()->textureForKey(name);
    // The cache itself holds one reference, so a count of 2 means another holder.
    return texture && texture->getReferenceCount() > 1;
}

}  // namespace gametest
