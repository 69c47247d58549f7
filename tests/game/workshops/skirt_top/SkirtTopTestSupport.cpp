#include "SkirtTopTestSupport.h"

#include <cmath>
#include <cstdlib>

#include "engine/director/Director.h"
#include "engine/scene/RenderTexture.h"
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

void WorkshopTest::stroke(const std::vector<Vec2>& points) {
    if (points.empty()) return;
    down(points.front());
    for (size_t i = 1; i < points.size(); ++i) {
        frames(1);
        move(points[i]);
    }
    frames(1);
    up(points.back());
    frames(1);
}

Vec2 WorkshopTest::onScreen(const Node* node) {
    const Size s = node->getContentSize();
    return node->convertToWorldSpace({s.width / 2, s.height / 2});
}

void WorkshopTest::look(const std::string& name) {
    const char* dir = std::getenv("SEAMLARK_LOOK_DIR");
    if (!dir) return;
    RenderTexture* rt = RenderTexture::create(1024, 768);
    rt->begin();
    Director::getInstance()->getRunningScene()->visit();
    rt->end();
    rt->saveToFile(std::string(dir) + "/" + name + ".png");
}

std::vector<Vec2> arc(const Vec2& centre, float radius, float fromDegrees, float sweepDegrees, int steps) {
    std::vector<Vec2> out;
    for (int i = 0; i <= steps; ++i) {
        const float a = (fromDegrees + sweepDegrees * static_cast<float>(i) / static_cast<float>(steps)) * 3.14159265f / 180.f;
        out.push_back({centre.x + radius * std::sin(a), centre.y + radius * std::cos(a)});
    }
    return out;
}

}  // namespace skirttop
