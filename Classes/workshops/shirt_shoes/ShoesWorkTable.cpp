/*
 * Lays out the polishing table's loose things and works out, from the sole and the upper kept in
 * the shoe state, which pictures make up the shoe and where its eyelets go.
 */
#include "workshops/shirt_shoes/ShoesWorkTable.h"

#include "engine/scene/Sprite.h"
#include "workshops/shirt_shoes/ShoesState.h"

using namespace engine;

namespace ShoesWorkTable {

namespace {

constexpr float kHolesAbove = 75.f;

struct DecorRow {
    SceneKit::SpriteRow sprite;
    bool upsideDown;
};
constexpr DecorRow kDecor[kDecorCount] = {
    {{"Polish_Bg_object_1.png", {779, 688}, 1}, false},
    {{"Polish_Bg_object_2.png", {108, 214}, 1}, false},
    {{"Polish_Bg_object_3.png", {144, 360}, 1, {1, 1}, 255, {0.5f, 0.5f}, -20.f}, false},
    {{"Polish_Bg_object_4.png", {216, 392}, 1, {1, 1}, 255, {0.5f, 0.5f}, -40.f}, true},
    {{"Polish_Bg_object_5.png", {937, 176}, 1, {1, 1}, 255, {0.5f, 0.5f}, 60.f}, false},
    {{"Polish_Bg_object_6.png", {217, 699}, 1, {1, 1}, 255, {0.5f, 0.5f}, 70.f}, false},
    {{"Polish_Bg_object_7.png", {242, 310}, 1, {0.7f, 0.7f}, 255, {0.5f, 0.5f}, 120.f}, false},
    {{"Polish_Bg_object_8.png", {293, 160}, 1, {1, 1}, 255, {0.5f, 0.5f}, 120.f}, false},
};

}  // namespace

std::array<Sprite*, kDecorCount> placeDecor(Node* layer) {
    std::array<Sprite*, kDecorCount> sprites{};
    for (int i = 0; i < kDecorCount; ++i) {
        sprites[size_t(i)] = SceneKit::placeSprite(layer, kDecor[i].sprite);
        // The flip is not part of SpriteRow, so it is set after placing; only index 3 is turned
        // over.
        sprites[size_t(i)]->setFlipY(kDecor[i].upsideDown);
    }
    return sprites;
}

// Reads b_color at each call, so a name fetched earlier does not follow a new choice.
std::string upperPicture() { return SceneKit::numbered("Polish_shoes_%d.png", b_color); }

std::string solePicture() { return SceneKit::numbered("Sole_part_%d.png", sole_color); }

// Measured from the picture's bottom left corner, to suit a child of the shoe: a 400 by 300
// picture with dx 10 gives (210, 225).
Vec2 holesIn(const Sprite* shoe, float dx) {
    const Size size = shoe->getContentSize();
    return {size.width / 2 + dx, size.height / 2 + kHolesAbove};
}

}  // namespace ShoesWorkTable
