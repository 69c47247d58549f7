// The skirt and top workshops played headless over the shop (gametest::WorkshopTest): strokes of a
// finger through points, where a node shows on the canvas, and sounds counted from a mark.
#pragma once
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "tests/support/WorkshopTest.h"

namespace skirttop {

class WorkshopTest : public gametest::WorkshopTest {
protected:
    /// Down at the first point, one move a frame through the others, up at the last.
    void stroke(const std::vector<engine::Vec2>& points);
    /// Where the node's middle shows on the canvas (its parents' transforms included).
    static engine::Vec2 onScreen(const engine::Node* node);
    /// How many times `clip` was started since the mark.
    size_t playsSince(const std::string& clip, size_t mark) const { return plays(clip) - mark; }
};

/// Points on a circle about `centre`, from `fromDegrees` (0 = straight up, clockwise) through
/// `sweepDegrees`, `steps` + 1 of them.
std::vector<engine::Vec2> arc(const engine::Vec2& centre, float radius, float fromDegrees, float sweepDegrees, int steps);

}  // namespace skirttop
