// The dress and sandal workshops played headless: the shop at the bottom of the stack and the
// workshop pushed over it, as the order book does; a finger that goes down, moves and lifts at
// design points; the running scene drawn into a picture to read its pixels.
#pragma once
#include <cstdint>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "tests/support/GameTest.h"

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

class WorkshopTest : public gametest::GameTest {
protected:
    gametest::GameOptions options() const override;
    /// Pushes the scene over the shop and runs the frame it enters in; afterwards seconds(t)
    /// brings every timer of t seconds from the scene's start due.
    void open(engine::Scene* (*factory)());
    bool onShop() const;

    void down(const engine::Vec2& p) { game->host().down(p.x, p.y); }
    void move(const engine::Vec2& p) { game->host().move(p.x, p.y); }
    void up(const engine::Vec2& p) { game->host().up(p.x, p.y); }
    /// Down at `from`, a move a frame in `steps` even steps to `to`, up there, one more frame.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 8);

    /// The saved picture `name` of the writable folder (null when there is none).
    engine::RefPtr<engine::Image> saved(const std::string& name) const;
    /// Whether the sprite draws the picture `file`.
    static bool shows(const engine::Sprite* sprite, const std::string& file);
    /// Where a point of the layer's space shows on the canvas.
    static engine::Vec2 onScreen(const engine::Node* layer, engine::Vec2 layerPoint);
    /// With SEAMLARK_LOOK_DIR set, saves the running scene there as name.png.
    static void look(const std::string& name);
};

}  // namespace dresstest
