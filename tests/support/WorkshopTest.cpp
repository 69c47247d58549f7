#include "tests/support/WorkshopTest.h"

#include <cstdlib>

#include "engine/director/Director.h"
#include "engine/scene/RenderTexture.h"
#include "hub/levelscreen.h"
#include "shell/kit/SceneSwitch.h"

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
    SceneSwitch::pushScene(factory());
    frames(1);
}

bool WorkshopTest::onShop() const {
    return content<levelscreen>() != nullptr && Director::getInstance()->getSceneCount() == 1;
}

void WorkshopTest::look(const std::string& name) {
    const char* dir = std::getenv("SEAMLARK_LOOK_DIR");
    if (!dir) return;
    RefPtr<RenderTexture> target = RenderTexture::create(1024, 768);
    target->begin();
    Director::getInstance()->getRunningScene()->visit();
    target->end();
    target->saveToFile(std::string(dir) + "/" + name + ".png");
}

}  // namespace gametest
