// The skirt's cutting table as numbers: the compass pin, the ten waist checkpoints, the twenty
// hem checkpoints of each straight cut, the scale's marks and arm lengths, the cutter's closing
// runs, and the two turning rules (an arm follows the finger about the pin; the scale's arms
// open like a pair of compasses). Angles in degrees, clockwise positive, as the nodes take them.
#pragma once
#include <array>

#include "engine/base/Math.h"

class SkirtCutGeometry {
public:
    static constexpr engine::Vec2 kPin{513.f, 429.f};
    /// The horizontal scale of the fabric cards, cloth pictures, cut hints, cut lines and arm 1.
    static constexpr float kScalX = 0.8f;

    /// The ten checkpoints of the waist circle (markers 1..10 and 11..20 start on them).
    static const std::array<engine::Vec2, 10> kWaistCheckpoints;
    /// The twenty checkpoints of straight cut n (index n - 1), by marker.
    static const std::array<std::array<engine::Vec2, 20>, 3> kStraightCheckpoints;
    /// Where the four line-end marks start, and where straight cut n puts them (marks 1..4:
    /// marks 1 and 3 the left pair, 4 and 2 the right pair).
    static const std::array<engine::Vec2, 4> kLineEndMarksAtStart;
    static const std::array<std::array<engine::Vec2, 4>, 3> kLineEndMarks;
    /// The scale arms' vertical scale for straight cut n.
    static const std::array<float, 3> kScaleArmFactor;

    /// One step of the cutter's closing run: wait, then move in `seconds` to `to`.
    struct RunStep {
        float wait;
        float seconds;
        engine::Vec2 to;
    };
    /// Where the closing run of straight cut n starts, and its four moves (then a 0.1 s shrink).
    static const std::array<engine::Vec2, 3> kRunStart;
    static const std::array<std::array<RunStep, 4>, 3> kRun;
    /// The corner the cutter must touch to finish: a 1 x 1 rectangle from (700, 374).
    static constexpr engine::Vec2 kCutterGoal{700.f, 374.f};

    /// The turn of a cutting arm standing at `armPosition` so that its picture's +x axis points
    /// at the finger: atan2(dx, dy) in degrees, less 90.
    static float armRotation(const engine::Vec2& armPosition, const engine::Vec2& finger);
    /// The two scale arms' turns for the finger: arm 1 180 - atan2(dx, dy), arm 2 atan2(dx, dy) - 180.
    static std::array<float, 2> scaleArmRotations(const engine::Vec2& hinge, const engine::Vec2& finger);
};
