// The skirt and top workshops played headless: a stand-in shop at the bottom of the stack and the
// workshop pushed over it, as the shop's order book does; a finger that goes down, moves and lifts
// at design points; and a look at the running scene saved as a picture.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "tests/support/GameTest.h"

class DecorationBar;

namespace skirttop {

class WorkshopTest : public gametest::GameTest {
protected:
    gametest::GameOptions options() const override;
    /// Pushes the scene over the stand-in shop and runs one frame.
    void open(engine::Scene* (*factory)());
    bool onShop() const;

    void down(const engine::Vec2& p) { game->host().down(p.x, p.y); }
    void move(const engine::Vec2& p) { game->host().move(p.x, p.y); }
    void up(const engine::Vec2& p) { game->host().up(p.x, p.y); }
    /// Down at the first point, one move a frame through the others, up at the last.
    void stroke(const std::vector<engine::Vec2>& points);
    /// Where the node's middle shows on the canvas (its parents' transforms included).
    static engine::Vec2 onScreen(const engine::Node* node);
    /// The part of the canvas the nodes' boxes cover as the screen shows them, joined.
    static engine::Rect onScreenBox(std::initializer_list<const engine::Node*> nodes);
    /// Taps at `taps` that must change nothing of the finished item (the screen over `item`
    /// stays as it is now), then `next`, whose photo, `toPhoto` seconds later, shows the item as
    /// it was; `name` names the pictures kept for a look.
    void expectTapsLeaveTheItemThenThePhotoShowsIt(const std::vector<engine::Vec2>& taps, const engine::Rect& item,
                                                   const engine::Node* next, double toPhoto, const std::string& name);
    /// Bar button `tag` pressed as a player does: the bar dragged (beside its buttons, so that no
    /// button fires) until the button shows whole in the bar's window, then a tap on it.
    void pressBarButton(const DecorationBar& bar, int tag);
    /// The running scene drawn into a picture saved as SEAMLARK_LOOK_DIR/name.png (nothing when
    /// that variable is not set).
    void look(const std::string& name);
    /// How many times `clip` was started since the mark.
    size_t playsSince(const std::string& clip, size_t mark) const { return plays(clip) - mark; }
};

/// Points on a circle about `centre`, from `fromDegrees` (0 = straight up, clockwise) through
/// `sweepDegrees`, `steps` + 1 of them.
std::vector<engine::Vec2> arc(const engine::Vec2& centre, float radius, float fromDegrees, float sweepDegrees, int steps);

}  // namespace skirttop
