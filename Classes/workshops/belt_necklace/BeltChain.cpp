/*
 * Offers the belt workshop as a chain of one step, with three presets that open it part-way
 * through. Each preset writes the three belt_start globals, and the scene takes them in
 * startOnPresetPanel at the end of its init, so a preset has to run before the scene is created.
 */
#include "workshops/belt_necklace/BeltChain.h"

#include "engine/base/Random.h"
#include "workshops/belt_necklace/BeltState.h"
#include "workshops/belt_necklace/Ph6_beltView.h"

namespace {

// What the panels before each later panel choose: a material (and a buckle), drawn at random.
int anyMaterial() { return int(engine::arc4random() % Ph6_beltView::kMaterials); }
int anyBuckle() { return int(engine::arc4random() % Ph6_beltView::kBuckles); }

void startOn(Ph6_beltView::Panel panel, int material, int buckle) {
    belt_start_panel = int(panel);
    belt_start_material = material;
    belt_start_buckle = buckle;
}

void presetPunching() { startOn(Ph6_beltView::Panel::Punching, anyMaterial(), 0); }
void presetBuckles() { startOn(Ph6_beltView::Panel::Buckle, anyMaterial(), 0); }
// Drawing the material in its own statement fixes the order of the two random draws; as two
// arguments of one call their order would be unspecified.
void presetKeychains() {
    const int material = anyMaterial();
    startOn(Ph6_beltView::Panel::Keychain, material, anyBuckle());
}

constexpr SceneKit::StepPanel kBeltPanels[] = {
    {"belt-punch", &presetPunching, "the belt's hole punching, a material on the strap"},
    {"belt-buckle", &presetBuckles, "the belt's buckle bench, the holes punched"},
    {"belt-keychain", &presetKeychains, "the belt's keychains and its photo, a buckle on it"},
};

constexpr SceneKit::StepRow kBeltRows[] = {
    {"belt", "Ph6_beltView", &Ph6_beltView::scene, SceneKit::hubPush(), nullptr,
     "the belt workshop over the hub: a material onto the machine's roll", kBeltPanels},
};

}  // namespace

const SceneKit::StepChain kBeltChain{"belt", kBeltRows};
