/*
 * Places the pictures that the shirt's scenes share and picks each part's file from the variant
 * its global holds at the moment of the call.
 */
#include "workshops/shirt_shoes/ShirtWorkTable.h"

#include "engine/scene/Sprite.h"
#include "workshops/shirt_shoes/ShirtState.h"

namespace ShirtWorkTable {

// Indexed by Part, so the rows must keep the enum's order.
const std::array<PartRow, 3> kParts{{
    {"Shirt_Middel.png", "Shirt_Middel_%d.png", &Shirt_Middle_Val},
    {"Shirt_Left.png", "Shirt_Left_hand_%d.png", &Shirt_Right_Val},
    {"Shirt_Right.png", "Shirt_Right_%d.png", &Shirt_Left_Val},
}};

std::array<engine::Sprite*, kDecorationCount> placeDecorations(engine::Node* layer) {
    std::array<engine::Sprite*, kDecorationCount> out{};
    for (int i = 0; i < kDecorationCount; ++i) {
        // Files count from 1 and points from 0: i = 7 places Phase05_8.png at the last point.
        const std::string file = SceneKit::numbered("Phase05_%d.png", i + 1);
        out[size_t(i)] = SceneKit::placeSprite(layer, {file.c_str(), kDecorationPoints[i], 1});
    }
    return out;
}

engine::Sprite* placeDimmer(engine::Node* layer, uint8_t opacity) {
    return SceneKit::placeSprite(layer, {"Transparent_bg.png", {512.f, 384.f}, 0, {2.2f, 1.f}, opacity});
}

std::string chosenPicture(Part part) {
    // For the body, a held 3 gives Shirt_Middel_3.png, while 0 or 5 falls back to
    // Shirt_Middel.png.
    const PartRow& row = kParts[size_t(part)];
    return isVariant(*row.variant) ? SceneKit::numbered(row.family, *row.variant) : row.plain;
}

const char* clothStrip(int variant) {
    return variant == 2 || variant == 3 ? "Phase05_Img_cloth_R.png" : "Phase05_Img_cloth_L.png";
}

std::array<engine::Sprite*, 3> placeChosenParts(engine::Node* layer, const std::array<Placement, 3>& places) {
    std::array<engine::Sprite*, 3> out{};
    for (int part = Body; part <= RightSleeve; ++part) {
        // Kept in a named string so that the pointer from c_str() stays good through the
        // placeSprite call.
        const std::string file = chosenPicture(Part(part));
        const Placement& p = places[size_t(part)];
        out[size_t(part)] = SceneKit::placeSprite(layer, {file.c_str(), p.at, p.z, {p.scale, p.scale}});
    }
    return out;
}

}  // namespace ShirtWorkTable
