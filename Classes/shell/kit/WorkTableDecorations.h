// The eight table things ("phase_bg_obj_%d.png", 1 to 8) that slide in from both sides of the
// canvas when a cutting or colouring step starts: written once, for every scene that shows them.
#pragma once
#include <array>

#include "engine/base/Math.h"

namespace engine {
class Node;
class Sprite;
}

namespace WorkTableDecorations {

struct Row {
    engine::Vec2 start, place;
};
/// Decoration i (1 to 8) slides from start to place.
inline constexpr Row kRows[8] = {{{1250, 701}, {959, 701}}, {{-250, 247}, {36, 247}},  {{-250, 460}, {44, 460}},
                                 {{1250, 100}, {963, 130}}, {{1250, 249}, {956, 330}}, {{-250, 628}, {73, 628}},
                                 {{-250, 747}, {21, 747}},  {{-250, 698}, {71, 698}}};
inline constexpr float kSlideSeconds = 1.0f;

/// Adds the eight at z to parent, each at its start point (through the design factors) moving to
/// its place in kSlideSeconds with a back-in-out ease, all at once; answers them, 1 to 8 at 0 to 7.
std::array<engine::Sprite*, 8> slideIn(engine::Node* parent, int z);

}  // namespace WorkTableDecorations
