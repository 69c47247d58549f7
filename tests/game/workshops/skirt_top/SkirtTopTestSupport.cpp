#include "SkirtTopTestSupport.h"

#include <cmath>


using namespace engine;

namespace skirttop {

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

std::vector<Vec2> arc(const Vec2& centre, float radius, float fromDegrees, float sweepDegrees, int steps) {
    std::vector<Vec2> out;
    for (int i = 0; i <= steps; ++i) {
        const float a = (fromDegrees + sweepDegrees * static_cast<float>(i) / static_cast<float>(steps)) * 3.14159265f / 180.f;
        out.push_back({centre.x + radius * std::sin(a), centre.y + radius * std::cos(a)});
    }
    return out;
}

}  // namespace skirttop
