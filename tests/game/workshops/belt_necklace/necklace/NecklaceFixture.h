// The necklace chain played headless: the shop at the bottom of the stack and a step pushed over
// it as the shop's order book does; swipes across the ropes; pendants dragged from the tray onto
// the chain (in the chain scene's own units: its layer is narrowed, so the fixture turns its
// points into the window's); and the running scene drawn into a picture.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Image.h"
#include "tests/support/WorkshopTest.h"
#include "workshops/belt_necklace/ph_8_jewelley_new_making.h"
#include "workshops/belt_necklace/phase_8_jewelley_making.h"

namespace necklace {

using Catching = ph_8_jewelley_new_making;
using Chain = phase_8_jewelley_making;

/// Inside the chain's U, above its lowest point: where a pendant is let go to stay.
constexpr engine::Vec2 kInsideChain{538.f, 420.f};

/// The refusals both scenes play when a touch does not count.
inline const std::vector<std::string> kRefusal{"NO.mp3", "NOT THAT 1.mp3", "THAT'S WRONG .mp3", "TRY AGAIN .mp3"};

class NecklaceTest : public gametest::WorkshopTest {
protected:
    /// The catching scene over the shop, one frame in.
    Catching* openCatching();
    /// The chain scene over the shop, with these nine pendants caught, one frame in.
    Chain* openChain(const std::array<int, 9>& caught = {1, 2, 3, 4, 5, 6, 7, 8, 9});
    Catching* catching() const { return content<Catching>(); }
    Chain* chain() const { return content<Chain>(); }

    // --- the catching scene (its layer is not narrowed: its units are the window's)
    /// A finger that goes down 60 units left of rope `i` (0 to 11, as placed now) at height `y`,
    /// moves onto the rope in one move and lifts: the cut is measured at (rope x, y).
    void swipeRope(int i, float y);
    /// Waits (frame by frame, at most `limit` s) until touch is on and a page-1 rope's pendant,
    /// cut now, would fall into the bowl; cuts it and waits for the catch. False when none came.
    bool catchOne(double limit = 12.0);

    // --- the chain scene (points in its layer's units)
    engine::Vec2 toWindow(engine::Vec2 inLayer) const;
    void down(engine::Vec2 inLayer, int finger = 1);
    void move(engine::Vec2 inLayer, int finger = 1);
    void up(engine::Vec2 inLayer, int finger = 1);
    /// The icon of `slot` (1 to 9) pressed, the finger carried in `steps` frames to `finger`
    /// (the pendant hangs 35 above it), held there `hold` frames, and lifted.
    void dragPendant(int slot, engine::Vec2 finger, int steps = 20, int hold = 12);
    /// The same from a point (a pendant on the necklace, say).
    void dragFrom(engine::Vec2 from, engine::Vec2 finger, int steps = 20, int hold = 12);
    /// Whether pendant `slot` is out of the tray with a body (held or on the necklace).
    bool hasBody(int slot) const;
    bool iconInTray(int slot) const;

    /// The running scene drawn into an image; saved as SEAMLARK_LOOK_DIR/name.png when set.
    engine::RefPtr<engine::Image> draw(const std::string& name = {});
    size_t logCount(const std::string& line) const { return game->logCount(line); }
};

/// The colour at a canvas point (x right, y up) of an image of the 1024 x 768 canvas.
uint32_t pixelAt(const engine::Image& image, engine::Vec2 canvasPoint);
/// A pixel of a picture (from its top left) in the middle of a flat patch of one colour (the
/// stone of a pendant, say), the one of such nearest the picture's middle.
engine::Vec2 stonePoint(const engine::Image& picture);
/// Whether two colours are within `tolerance` on every channel.
bool near(uint32_t a, uint32_t b, int tolerance = 24);

}  // namespace necklace
