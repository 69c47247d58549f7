// The dress and sandal workshops played headless over the shop (gametest::WorkshopTest): drags
// of a finger in even steps, and the running scene drawn into a picture to read its pixels.
#pragma once
#include <cstdint>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "tests/support/WorkshopTest.h"

namespace engine {
class Sprite;
}

namespace dresstest {

/// A straight (not premultiplied) colour read from a picture.
struct Rgb {
    int r = 0, g = 0, b = 0;
};
/// Whether two colours differ by at most `tolerance` in each channel.
bool near(Rgb a, Rgb b, int tolerance = 6);
/// The running scene drawn as a frame draws it.
engine::RefPtr<engine::Image> drawnFrame();
/// The picture's colour at a canvas point (y up).
Rgb at(const engine::Image& picture, engine::Vec2 canvasPoint);

class WorkshopTest : public gametest::WorkshopTest {
protected:
    /// Down at `from`, a move a frame in `steps` even steps to `to`, up there, one more frame.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 8);

    /// The saved picture `name` of the writable folder (null when there is none).
    engine::RefPtr<engine::Image> saved(const std::string& name) const;
    /// Whether the sprite draws the picture `file`.
    static bool shows(const engine::Sprite* sprite, const std::string& file);
    /// Where a point of the layer's space shows on the canvas.
    static engine::Vec2 onScreen(const engine::Node* layer, engine::Vec2 layerPoint);
};

}  // namespace dresstest
