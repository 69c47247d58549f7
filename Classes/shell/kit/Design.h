// The design canvas: every position and size of the game is given in units of the 1024 x 768
// canvas and placed on the window through the design factors (x: width / 1024, y: height / 768;
// round shapes by their mean), which are 1 on the fixed canvas.
#pragma once
#include "engine/base/Math.h"

namespace SceneKit {

struct DesignFactors {
    float x = 1.f, y = 1.f;
    float mean() const { return (x + y) / 2.f; }
    /// A point of the design canvas on the window, axis by axis.
    engine::Vec2 point(engine::Vec2 design) const { return {design.x * x, design.y * y}; }
};
DesignFactors designFactors();

/// A point of the design canvas on the window (designFactors().point).
engine::Vec2 design(engine::Vec2 point);

}  // namespace SceneKit
