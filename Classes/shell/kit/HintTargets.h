// What the running scene's hints point at, as a player who follows them would read them: the
// hint layers' ring (tap there) and hand (its slide is a drag from its start to its end, its blink
// a tap), and the markers that pulse for ever (the next button, the place a piece goes, a button
// still to sew). Random play leans on these to get through a workshop's steps as a player does,
// and keeps mostly clear of the ways out a player who wants to finish leaves alone (the settings
// overlay's home control, which pulses too).
#pragma once
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {
class Node;
}

namespace SceneKit {

struct HintTarget {
    enum class Kind { Tap, Drag };
    Kind kind = Kind::Tap;
    /// Where to touch (a drag: where it starts), on the canvas.
    engine::Rect area;
    /// A drag's end, on the canvas.
    engine::Vec2 to;
    /// "ring", "hand", or the pulsing node's class.
    std::string what;
};

/// The hints shown now under `root` (the running scene), in drawing order: only what is on
/// screen (visible up the tree, not transparent, not at scale 0, on the canvas, smaller than a
/// backdrop).
std::vector<HintTarget> hintTargets(engine::Node* root);

/// Where a touch leaves the scene under `root`, on the canvas: the home control of each settings
/// overlay that takes touches (its box, where it takes the touch even while hidden).
std::vector<engine::Rect> exitAreas(engine::Node* root);

}  // namespace SceneKit
