// A GoogleTest fixture for a workshop played over the shop floor: the hub at the bottom of the
// stack and the workshop pushed over it, as the order book does, with a finger that goes down,
// moves and lifts at design points.
#pragma once
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameTest.h"

namespace gametest {

class WorkshopTest : public GameTest {
protected:
    /// The hub first, no collector (the screen hits are logged).
    GameOptions options() const override;
    /// Pushes the scene over the shop (a workshop step through its chain's row, see StepEntry.h)
    /// and runs the frame it enters in; afterwards seconds(t) brings every timer of t seconds
    /// from the scene's start due.
    void open(engine::Scene* (*factory)());
    /// The shop alone is on the stack again.
    bool onShop() const;
    /// Something besides the texture cache holds the picture (a sprite shows it or will): false
    /// for a picture never read or let go of.
    static bool pictureHeld(const std::string& name);

    void down(const engine::Vec2& p) { game->host().down(p.x, p.y); }
    void move(const engine::Vec2& p) { game->host().move(p.x, p.y); }
    void up(const engine::Vec2& p) { game->host().up(p.x, p.y); }
};

}  // namespace gametest
