// The dress and sandal workshops played headless over the shop (gametest::WorkshopTest): drags
// of a finger in even steps, the pictures sprites show, and layer points as the screen shows them.
#pragma once
#include <cstdint>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "tests/support/Picture.h"
#include "tests/support/WorkshopTest.h"

namespace engine {
class Sprite;
}

namespace dresstest {

class WorkshopTest : public gametest::WorkshopTest {
protected:
    /// Down at `from`, a move a frame in `steps` even steps to `to`, up there, one more frame.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 8);

    /// Whether the sprite draws the picture `file`.
    static bool shows(const engine::Sprite* sprite, const std::string& file) { return gametest::showsPicture(sprite, file); }
    /// Where a point of the layer's space shows on the canvas.
    static engine::Vec2 onScreen(const engine::Node* layer, engine::Vec2 layerPoint);
};

}  // namespace dresstest
