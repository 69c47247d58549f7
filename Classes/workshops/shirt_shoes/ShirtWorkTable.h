// What the shirt's scenes share of their layout: the work table with its eight things round the
// edges and its dimmer, and the shirt's three parts in the variants chosen for them. The parts and
// the sleeve globals are turned about (see ShirtState.h): the sleeve on the left of the screen
// shows "Shirt_Left_hand_%d.png" with Shirt_Right_Val.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/base/Math.h"
#include "shell/kit/Rows.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace ShirtWorkTable {

constexpr SceneKit::SpriteRow kBackground{"Phase05_bg.png", {512.f, 384.f}, 0};
constexpr int kDecorationCount = 8;
/// "Phase05_%d.png", 1 to 8, at z 1.
constexpr engine::Vec2 kDecorationPoints[kDecorationCount] = {{69, 705}, {39, 664}, {19, 709}, {1002, 634},
                                                              {973, 232}, {986, 138}, {36, 496}, {27, 201}};
std::array<engine::Sprite*, kDecorationCount> placeDecorations(engine::Node* layer);
/// The dimmer over the background (x 2.2: it covers the narrowed layer), at `opacity`.
engine::Sprite* placeDimmer(engine::Node* layer, uint8_t opacity);

/// The three parts, in the order every scene makes them.
enum Part { Body = 0, LeftSleeve = 1, RightSleeve = 2 };
struct PartRow {
    const char* plain;   ///< before a variant is chosen
    const char* family;  ///< "%d": the variant
    int* variant;        ///< the global holding it
};
extern const std::array<PartRow, 3> kParts;
/// Where the choosing and stitching scenes lay the parts: a sleeve's width apart.
constexpr engine::Vec2 kPartPoints[3] = {{537, 402}, {489, 397}, {586, 398}};

/// Whether `variant` names a picture (1 to 4).
constexpr bool isVariant(int variant) { return variant >= 1 && variant <= 4; }
/// The part's picture in the variant its global holds; the plain picture while it holds none.
std::string chosenPicture(Part part);
/// The stitch board's cloth strip for a part of `variant`: cool for 1 and 4, warm for 2 and 3
/// (and cool for a value that names no variant).
const char* clothStrip(int variant);

struct Placement {
    engine::Vec2 at;
    int z;
    float scale = 1.f;
};
/// The three parts in their chosen variants, body, left and right sleeve in that order.
std::array<engine::Sprite*, 3> placeChosenParts(engine::Node* layer, const std::array<Placement, 3>& places);

}  // namespace ShirtWorkTable
