#include "workshops/trousers/TrousersChain.h"

#include "engine/base/Math.h"
#include "shell/platform/Globals.h"
#include "workshops/trousers/SixPageChooser.h"
#include "workshops/trousers/phase_1_paint_color_select.h"
#include "workshops/trousers/phase_1_paint_making.h"
#include "workshops/trousers/phase_1_paint_selection.h"

namespace {

constexpr engine::Color3B kGrey{100, 100, 100};

/// The first fabric, as its page's tap leaves it.
void presetFabric() { check_paint = 1; }

/// The first fabric in the first style, with the fabric's colour as the style chooser sets it.
void presetStyle() {
    check_paint = check_cloth_main_paint = 1;
    engine::Color3B tint;
    if (fabricColour(1, tint)) R = tint.r, G = tint.g, B = tint.b;
}

constexpr SceneKit::StepRow kRows[] = {
    {"trousers-fabric", "phase_1_paint_color_select", &phase_1_paint_color_select::scene, SceneKit::hubPush(),
     nullptr, "the trousers' fabric chooser over the hub"},
    {"trousers-style", "phase_1_paint_selection", &phase_1_paint_selection::scene,
     SceneKit::replaceAfter(0.5f, {1.5f, kGrey}), &presetFabric, "the trousers' style chooser"},
    {"trousers-making", "phase_1_paint_making", &phase_1_paint_making::scene,
     SceneKit::replaceAfter(1.0f, {3.0f, kGrey}), &presetStyle,
     "the trousers' ironing, cutting and sewing, and the photo"},
};

}  // namespace

const SceneKit::StepChain kTrousersChain{"trousers", kRows};
