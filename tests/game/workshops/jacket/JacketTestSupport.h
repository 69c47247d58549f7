// The jacket workshop's tests run the real game headless: a plain scene stands for the shop
// underneath, the chain's globals are set as the earlier steps leave them, and the scene under
// test is pushed over it. JacketFinger plays the making scene as a player would: it presses a
// segment's marker and drags along the piece's recorded path data, and feeds the cloth under
// the needle through the guide's steps; everything in the scene layer's units, sent as the
// screen shows them.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/director/Director.h"
#include "tests/support/GameTest.h"
#include "tests/support/Picture.h"
#include "tests/support/ScriptRecorder.h"
#include "workshops/jacket/phase_2_jecket_making.h"

namespace engine {
class Node;
class RenderTexture;
}  // namespace engine

namespace jackettest {

/// The shop underneath: an empty scene.
engine::Scene* shopStandIn();

/// One finger on the scene `layer()` answers (one input event a frame), its inputs sent through a
/// script recorder: the one given (several fingers writing one script), or its own.
class Finger {
public:
    explicit Finger(gametest::GameHarness& game, gametest::ScriptRecorder* log = nullptr)
        : game_(game), own_(log ? nullptr : std::make_unique<gametest::ScriptRecorder>(game)), log_(log ? *log : *own_) {}
    virtual ~Finger() = default;
    virtual engine::Node* layer() const = 0;
    engine::Vec2 screen(engine::Vec2 layerPoint) const;
    void down(engine::Vec2 layerPoint);
    void move(engine::Vec2 layerPoint);
    void up(engine::Vec2 layerPoint);
    /// A tap at a layer point: down, a frame, up, a frame.
    void tap(engine::Vec2 layerPoint);
    /// The same at the middle of a node's box.
    void tapNode(const engine::Node* node);
    /// Moves in steps of at most `step` units to `to`, one move a frame.
    void slide(engine::Vec2 to, float step = 2.f);
    engine::Vec2 at() const { return at_; }

protected:
    gametest::GameHarness& game_;
    std::unique_ptr<gametest::ScriptRecorder> own_;
    gametest::ScriptRecorder& log_;
    engine::Vec2 at_;
};

/// A finger in screen units (the title, the shop, the chooser, the design book).
class ScreenFinger : public Finger {
public:
    using Finger::Finger;
    engine::Node* layer() const override { return nullptr; }
};

/// What the player saw in the last frame before the last scene's next: the jacket on the
/// mannequin with its buttons and brooch, and where it stands on the screen.
struct BeforeThePhoto {
    gametest::Picture screen;
    engine::Rect jacket;
};

/// Plays a jacket order from the launch with seed 2 (its day's garment order is a jacket): the
/// title's play, the order book, the chooser's fourth jacket, a collar and a fabric, the four
/// pieces, the guide, six buttons and a brooch, the photo, save design and OK. Answers whether
/// it came back to the shop; every input goes to `log` when given, and the screen before next
/// to `seen`.
bool playJacketOrder(gametest::GameHarness& game, gametest::ScriptRecorder* log, BeforeThePhoto* seen = nullptr);
constexpr uint64_t kOrderSeed = 2;

/// The making scene's finger.
class MakingFinger : public Finger {
public:
    using Finger::Finger;
    phase_2_jecket_making* scene() const;
    engine::Node* layer() const override;
    /// Waits for touch, presses segment k's first marker and drags along its recorded points
    /// to its last one; `lift` lifts the finger at the end.
    void cutSegment(int k, bool lift = true);
    /// Every segment of the piece being cut, then the wait until the next piece takes touches.
    void cutPiece();
    /// Drags the cloth (grabbed at `grab`) so that D, its target, follows `targets` one move a
    /// frame; `lift` lifts the finger afterwards.
    void steer(engine::Vec2 grab, const std::vector<engine::Vec2>& targets, bool lift = true);
    /// The whole guide, steps 0 to 9, one drag a step.
    void sew();
};

class JacketTest : public gametest::GameTest {
protected:
    gametest::GameOptions options() const override;
    /// The colours and the jacket an order leaves before the workshop.
    static void setOrder(int jacket = 2, engine::Color3B fabric = {9, 90, 120}, engine::Color3B collar = {126, 10, 10});
    /// Pushes a scene of `factory` over the shop and runs the frame it enters in.
    void enter(engine::Scene* (*factory)());
    static size_t depth() { return engine::Director::getInstance()->getSceneCount(); }
    static bool inTransition();
    /// The scene's layer point as the screen shows it.
    static engine::Vec2 onScreen(const engine::Node* node, engine::Vec2 layerPoint);
    /// A tap at the middle of the node's box as the screen shows it (down and up in one frame).
    void press(const engine::Node* node);
    /// Reads `w` x `h` RGBA pixels of a cover at a point of the layer.
    static std::vector<uint8_t> coverPixels(engine::RenderTexture* cover, engine::Vec2 at, int w = 1, int h = 1);
    /// Whether an instance of `clip` is still sounding now.
    bool sounding(const std::string& clip) const;
public:
    /// With SEAMLARK_SNAPSHOT_DIR set, saves the running scene there as `name` (a PNG), so a
    /// developer can look at what a test played; otherwise does nothing.
    static void snapshotNow(const std::string& name);
};

}  // namespace jackettest
