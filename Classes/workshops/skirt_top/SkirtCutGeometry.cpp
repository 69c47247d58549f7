/*
 * Supplies the positions and timings of the skirt's cutting table and turns a finger position into
 * node rotations. The tables are constant data indexed from 0, so straight cut n is found at n -
 * 1. Both rotation rules rest on one helper that measures the direction from a fixed point to the
 * finger.
 */
#include "workshops/skirt_top/SkirtCutGeometry.h"

#include <cmath>
#include <numbers>

using engine::Vec2;

const std::array<Vec2, 10> SkirtCutGeometry::kWaistCheckpoints{{
    {539, 485}, {560, 466}, {574, 431}, {565, 398}, {538, 378},
    {501, 373}, {470, 386}, {453, 423}, {464, 464}, {502, 487},
}};

const std::array<std::array<Vec2, 20>, 3> SkirtCutGeometry::kStraightCheckpoints{{
    {{{552, 587}, {643, 525}, {672, 451}, {662, 367}, {616, 304}, {515, 270}, {418, 300},
      {364, 369}, {356, 480}, {447, 578}, {500, 591}, {393, 541}, {350, 426}, {386, 332},
      {467, 273}, {582, 281}, {645, 336}, {670, 407}, {663, 490}, {607, 565}}},
    {{{499, 607}, {613, 578}, {556, 601}, {654, 541}, {681, 491}, {692, 437}, {687, 387},
      {670, 342}, {640, 302}, {593, 272}, {544, 255}, {485, 253}, {435, 268}, {386, 304},
      {353, 350}, {336, 399}, {336, 456}, {355, 514}, {392, 561}, {438, 593}}},
    {{{560, 619}, {620, 592}, {665, 552}, {694, 502}, {707, 440}, {702, 385}, {681, 334},
      {648, 292}, {601, 257}, {547, 238}, {484, 236}, {425, 258}, {374, 293}, {337, 343},
      {318, 398}, {320, 460}, {342, 523}, {378, 574}, {498, 625}, {432, 609}}},
}};

const std::array<Vec2, 4> SkirtCutGeometry::kLineEndMarksAtStart{{{364, 489}, {662, 490}, {352, 461}, {669, 459}}};

// Marks 1..4 of each cut. The second mark of straight cut 2's left pair lies on that hem's left
// edge beside the first, as the left pairs of the other two cuts lie beside each other.
const std::array<std::array<Vec2, 4>, 3> SkirtCutGeometry::kLineEndMarks{{
    {{{360, 487}, {673, 458}, {353, 458}, {663, 485}}},
    {{{325, 465}, {696, 461}, {332, 440}, {690, 490}}},
    {{{327, 492}, {697, 492}, {317, 470}, {702, 466}}},
}};

const std::array<float, 3> SkirtCutGeometry::kScaleArmFactor{0.87f, 1.0f, 1.05f};

const std::array<Vec2, 3> SkirtCutGeometry::kRunStart{{{700, 374}, {727, 379}, {727, 379}}};

// Waits and moves run one after the other: cut 1 has 1.4 s of waits and 0.5 s of moves, 1.9 s in
// all. Cuts 2 and 3 wait 0.2 s less before the last move and take 1.7 s.
const std::array<std::array<SkirtCutGeometry::RunStep, 4>, 3> SkirtCutGeometry::kRun{{
    {{{0.3f, 0.1f, {600, 346}}, {0.4f, 0.2f, {378, 371}}, {0.3f, 0.1f, {490, 338}}, {0.4f, 0.1f, {863, -186}}}},
    {{{0.3f, 0.1f, {603, 342}}, {0.4f, 0.2f, {344, 378}}, {0.3f, 0.1f, {484, 340}}, {0.2f, 0.1f, {863, -186}}}},
    {{{0.3f, 0.1f, {603, 342}}, {0.4f, 0.2f, {344, 378}}, {0.3f, 0.1f, {484, 340}}, {0.2f, 0.1f, {863, -186}}}},
}};

namespace {
// With dx passed first, 0 degrees points straight up and the angle grows clockwise, as node
// rotation does: a finger directly to the right gives 90.
float atan2Degrees(const Vec2& from, const Vec2& to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    return std::atan2(dx, dy) * 180.f / std::numbers::pi_v<float>;
}
}  // namespace

// A finger directly to the right gives 90 - 90 = 0, the unturned picture; one straight above gives
// -90.
float SkirtCutGeometry::armRotation(const Vec2& armPosition, const Vec2& finger) {
    return atan2Degrees(armPosition, finger) - 90.f;
}

// The two turns are exact opposites, so the arms mirror each other. A finger straight below the
// hinge gives 0 and 0, one directly to the right 90 and -90.
std::array<float, 2> SkirtCutGeometry::scaleArmRotations(const Vec2& hinge, const Vec2& finger) {
    const float a = atan2Degrees(hinge, finger);
    return {180.f - a, a - 180.f};
}
