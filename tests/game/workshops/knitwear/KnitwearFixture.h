// The knitwear scenes played on the real game booted headless: a plain scene stands for the shop
// underneath, the hub's item flag and the chain's globals are set as the earlier steps would
// leave them, and the scene under test is pushed over it as the order book's play button does.
#pragma once
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameTest.h"

namespace knittest {

enum class Item { None, Cap, Muffler, Jacket };

class KnitwearTest : public gametest::GameTest {
protected:
    gametest::GameOptions options() const override;

    /// Sets the hub's item flags (only `item`'s).
    static void setItem(Item item);
    /// Pushes a scene of `factory` over the shop and runs the frame it enters in; afterwards
    /// seconds(t) brings every timer of t seconds from the scene's start due.
    void enter(engine::Scene* (*factory)());
    /// The scene stack's depth.
    static size_t depth() { return engine::Director::getInstance()->getSceneCount(); }
    /// The shop underneath is running again (the workshop was popped).
    bool backInShop() const;
    /// The running scene is a transition (the round iris of a chain step).
    static bool inTransition();
    /// A point of the layer's own space as the screen shows it (for taps).
    static engine::Vec2 onScreen(const engine::Node* layer, engine::Vec2 layerPoint);
    /// A touch that goes down and up between two frames (a tap() runs a frame in between).
    void press(engine::Vec2 screenPoint);
    /// The same at the middle of the node's box as the screen shows it.
    void pressNode(const engine::Node* node);
    /// With SEAMLARK_SNAPSHOT_DIR set, saves the running scene there as `name` (a PNG), so a
    /// developer can look at what a test played; otherwise does nothing.
    static void snapshot(const std::string& name);
    /// Starts of `clip` since the run began.
    size_t plays(const std::string& clip) const { return game->plays(clip); }
    /// Whether an effect instance of `clip` is still sounding now.
    bool sounding(const std::string& clip) const;
};

/// The shop underneath: an empty scene.
engine::Scene* shopStandIn();

}  // namespace knittest
