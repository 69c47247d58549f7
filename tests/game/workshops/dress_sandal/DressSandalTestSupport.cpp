/*
 * Turns a drag into single touch events with frames run between them.
 */
#include "DressSandalTestSupport.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace dresstest {

void WorkshopTest::drag(Vec2 from, Vec2 to, int steps) {
    down(from);
    for (int i = 1; i <= steps; ++i) {
        frames(1);
        // At i = steps the factor is 1, so the finger reaches `to` before it lifts.
        move(from + (to - from) * (float(i) / float(steps)));
    }
    frames(1);
    up(to);
    frames(1);
}


Vec2 WorkshopTest::onScreen(const Node* layer, Vec2 layerPoint) { return layer->convertToWorldSpace(layerPoint); }

}  // namespace dresstest
