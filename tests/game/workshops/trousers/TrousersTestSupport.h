// The trousers workshop's tests run the real game headless: the shop at the bottom, the chain's
// scenes pushed over it, and a finger (TrousersFinger) that irons, cuts along the recorded path
// data and steers the cloth under the needle as a player would, in design units of the screen.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "tests/support/ScriptRecorder.h"
#include "tests/support/WorkshopTest.h"
#include "workshops/trousers/SixPageChooser.h"
#include "workshops/trousers/phase_1_paint_making.h"

namespace trouserstest {

/// Plays the making scene with one finger (one input event a frame), its inputs sent through a
/// script recorder: the one given (to write the script), or its own.
class TrousersFinger {
public:
    explicit TrousersFinger(gametest::GameHarness& game, gametest::ScriptRecorder* log = nullptr)
        : game_(game), own_(log ? nullptr : std::make_unique<gametest::ScriptRecorder>(game)), log_(log ? *log : *own_) {}

    phase_1_paint_making* scene() const;
    /// A point of the scene's layer as the screen shows it.
    engine::Vec2 screen(engine::Vec2 layerPoint) const;
    /// A tap at a point of the screen (any scene).
    void tapScreen(engine::Vec2 screenPoint);
    void down(engine::Vec2 layerPoint);
    void move(engine::Vec2 layerPoint);
    void up(engine::Vec2 layerPoint);
    /// Moves in steps of at most `step` units to `to`, one move a frame.
    void slide(engine::Vec2 from, engine::Vec2 to, float step = 2.f);

    /// From the start: waits for touch, grabs the iron and passes it over the ten zones.
    void iron();
    /// Touches segment k's first marker and drags along the segment's recorded points (from
    /// the marker to its last point), then waits `settle` seconds and lifts.
    void cutSegment(int k, double settle = 0.3);
    /// All four segments, then the wait until the machine takes touches.
    void cutAll();
    /// Grabs the cloth and steers it so each next stitch point comes under the needle, until
    /// the stitching ends (or `maxSeconds` passed); answers whether it ended.
    bool stitch(double maxSeconds = 60.0);
    /// Presses the next button when it is pressable and waits for the design book.
    void photo();

private:
    void frame();
    gametest::GameHarness& game_;
    std::unique_ptr<gametest::ScriptRecorder> own_;
    gametest::ScriptRecorder& log_;
    engine::Vec2 at_;
};

/// The game booted to the shop, with the making scene of a style pushed over it.
class TrousersTest : public gametest::WorkshopTest {
protected:
    /// Sets the chain's globals (style, fabric colour) and pushes the making scene.
    void openMaking(int style, int fabric = 3);
    phase_1_paint_making* making() const;
    /// Reads `w` x `h` pixels (RGBA) of a cover at a point of the layer.
    static std::vector<uint8_t> coverPixels(engine::RenderTexture* cover, engine::Vec2 at, int w = 1, int h = 1);
    std::vector<std::string> logLines() const { return game->log(); }
    /// The part of the screen the node's box covers (its parents' transforms included).
    static engine::Rect onScreenBox(const engine::Node* node);
};

}  // namespace trouserstest
