#include "SkirtTopTestSupport.h"

#include <cmath>

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "shell/kit/SceneSwitch.h"
#include "hub/levelscreen.h"

using namespace engine;

namespace skirttop {

gametest::GameOptions WorkshopTest::options() const {
    gametest::GameOptions o;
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

void WorkshopTest::stroke(const std::vector<Vec2>& points) { game->stroke(points); }

Vec2 WorkshopTest::onScreen(const Node* node) {
    const Size s = node->getContentSize();
    return node->convertToWorldSpace({s.width / 2, s.height / 2});
}

void WorkshopTest::look(const std::string& name) { game->look(name); }

std::vector<Vec2> arc(const Vec2& centre, float radius, float fromDegrees, float sweepDegrees, int steps) {
    std::vector<Vec2> out;
    for (int i = 0; i <= steps; ++i) {
        const float a = (fromDegrees + sweepDegrees * static_cast<float>(i) / static_cast<float>(steps)) * 3.14159265f / 180.f;
        out.push_back({centre.x + radius * std::sin(a), centre.y + radius * std::cos(a)});
    }
    return out;
}

}  // namespace skirttop
