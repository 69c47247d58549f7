/*
 * Assembles the girl from one sprite a part, with fixed places for the head and the caller's
 * points for the body and worn items. The parts are added in enum order and answered in an array
 * indexed the same way, so a scene can pick out those it animates or swaps.
 */
#include "side_games/CounterGirlFigure.h"

#include "engine/scene/Sprite.h"

using SceneKit::SpriteRow;

namespace CounterGirlFigure {

namespace {

// Her head, Face to BrowR. The eyes' whites and eyeballs sit behind the face (z 401), which has
// holes there; the open eyes' lashes lie over it.
constexpr SpriteRow kHead[] = {
    {"PH16_CHAR_face copy.png", {76, 421}, 405},    {"PH16_CHAR_hair.png", {81, 458}, 406},
    {"PH16_CHAR_Layer 16 copy.png", {132, 343}, 400}, {"PH16_CHAR_nose.png", {79, 402}, 405},
    {"PH16_CHAR_happy.png", {75, 375}, 405},        {"PH16_CHAR_ear_L.png", {160, 418}, 400},
    {"PH16_CHAR_ear_R.png", {-7, 416}, 400},        {"PH16_CHAR_eyelence_L.png", {122, 426}, 405},
    {"PH16_CHAR_eyelence_R.png", {36, 425}, 405},   {"PH16_CHAR_whitepart_L.png", {117, 424}, 401},
    {"PH16_CHAR_whitepart_R.png", {36, 424}, 401},  {"PH16_CHAR_eyeball_L.png", {117, 422}, 401},
    {"PH16_CHAR_eyeball_R.png", {38, 422}, 401},    {"PH16_CHAR_eyebrow_L.png", {120, 463}, 405},
    {"PH16_CHAR_eyebrow_R.png", {34, 463}, 405}};
// Rows and enum are matched by position alone. This check catches a missing or extra row (15 - 1 +
// 1 = 15), but not two rows in the wrong order.
static_assert(std::size(kHead) == BrowR - Face + 1);

}  // namespace

std::array<engine::Sprite*, PartCount> build(engine::Node* figure, const Placement& where) {
    std::array<engine::Sprite*, PartCount> parts{};
    parts[Body] = SceneKit::placeSprite(figure, {"PH16_CHAR_body.png", where.body, 405});
    for (int i = Face; i <= BrowR; ++i) parts[i] = SceneKit::placeSprite(figure, kHead[i - Face]);
    // The worn items' z lies above the head's highest, 406, and the object's above the other
    // items.
    parts[Cap] = SceneKit::placeSprite(figure, {"PH16_BTNMOVE_CAP_1 (5).png", where.cap, 415});
    parts[Goggles] = SceneKit::placeSprite(figure, {"PH16_BTNMOVE_GOGGLES_1 (2).png", where.goggles, 415});
    parts[Object] = SceneKit::placeSprite(figure, {"PH16_BTNMOVE_OBJECT_1 (5).png", where.object, 416});
    parts[Dress] = SceneKit::placeSprite(figure, {"PH16_BTNMOVE_DRESS_1 (1).png", where.dress, 415});
    return parts;
}

}  // namespace CounterGirlFigure
