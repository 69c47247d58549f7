// The polishing table the shoe chain's last two steps share: its pad, its eight things lying
// about, and the shoe of the order drawn from the bench's choice (the upper "Polish_shoes_%d.png"
// of b_color on its sole "Sole_part_%d.png" of sole_color, the eyelets 75 above its centre).
#pragma once
#include <array>
#include <string>

#include "engine/base/Math.h"
#include "shell/kit/Rows.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace ShoesWorkTable {

constexpr SceneKit::SpriteRow kPad{"Phase07_Shoes_Polish_pad.png", {512, 384}, 0};
constexpr int kDecorCount = 8;
constexpr const char* kHolesPicture = "Img_holl_1.png";
constexpr const char* kShinePicture = "Img_shine.png";
constexpr engine::Vec2 kShineAt{551, 354};

/// The eight things about the pad, added to `layer` at z 1 in their order.
std::array<engine::Sprite*, kDecorCount> placeDecor(engine::Node* layer);

/// The order's upper and sole pictures.
std::string upperPicture();
std::string solePicture();

/// Where the eyelets sit inside a shoe picture: `dx` right of its middle, 75 above it.
engine::Vec2 holesIn(const engine::Sprite* shoe, float dx);

}  // namespace ShoesWorkTable
