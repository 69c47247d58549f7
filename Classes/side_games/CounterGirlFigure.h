// The counter girl, one drawing in parts: the shop's counter and the dress-up build her from these
// rows, in her figure's own coordinates. Her head is the same wherever she stands; each scene puts
// her body and what she wears where its own layout wants them.
#pragma once
#include <array>

#include "engine/base/Math.h"
#include "shell/kit/SceneKit.h"

namespace engine {
class Node;
class Sprite;
}

namespace CounterGirlFigure {

/// Her parts, in the order they are added (equal z draws in this order).
enum Part { Body, Face, Hair, Ponytail, Nose, Mouth, EarL, EarR, EyeL, EyeR, WhiteL, WhiteR,
            EyeballL, EyeballR, BrowL, BrowR, Cap, Goggles, Object, Dress, PartCount };

/// Where a scene puts her body and the four worn items (the items start on a picture that is
/// hidden until she puts one on; the dress shows her own dress 1).
struct Placement {
    engine::Vec2 body, cap, goggles, object, dress;
};

/// Builds every part into `figure` (at the design factors) and answers them by Part.
std::array<engine::Sprite*, PartCount> build(engine::Node* figure, const Placement& where);

}  // namespace CounterGirlFigure
