/*
 * Lists the jacket's four scenes in playing order, each with its way of entry and a preset. The
 * presets build on one another: the garment order first, then the style, then the colours that the
 * sewing and button scenes need.
 */
#include "workshops/jacket/JacketChain.h"

#include "engine/base/Math.h"
#include "shell/platform/Globals.h"
#include "workshops/jacket/phase_2_jecket_complated.h"
#include "workshops/jacket/phase_2_jecket_making.h"
#include "workshops/jacket/phse_2_jecket_selection.h"
#include "workshops/knitwear/KnitwearChains.h"
#include "workshops/knitwear/PH12_CAPVIEW.h"

namespace {

constexpr engine::Color3B kGrey{100, 100, 100};

/// The first jacket picked on the chooser.
void presetStyle() {
    presetJacketOrder();
    check_jecket = 1;
}
/// Its collar and fabric chosen (a yellow collar on a blue cloth).
void presetColours() {
    presetStyle();
    // JacketColours reads these six globals: the first three tint the fabric (70, 130, 230), the
    // other three the collar (250, 210, 60).
    R = 70, G = 130, B = 230;
    p = 250, q = 210, m = 60;
}

constexpr SceneKit::StepRow kRows[] = {
    {"jacket-chooser", "PH12_CAPVIEW", &PH12_CAPVIEW::scene, SceneKit::hubPush(), &presetJacketOrder,
     "the garment chooser for a jacket over the hub"},
    {"jacket-colours", "phse_2_jecket_selection", &phse_2_jecket_selection::scene,
     SceneKit::replaceAfter(1.0f, {1.5f, kGrey}), &presetStyle, "the jacket's collar and fabric colours"},
    {"jacket-making", "phase_2_jecket_making", &phase_2_jecket_making::scene, SceneKit::replaceAfter(0.f, {1.5f, kGrey}),
     &presetColours, "the jacket's cutting and guided sewing"},
    {"jacket-buttons", "phase_2_jecket_complated", &phase_2_jecket_complated::scene,
     SceneKit::replaceAfter(1.5f, {1.5f, kGrey}), &presetColours, "the jacket's buttons and brooch, and the photo"},
};

}  // namespace

// The header's extern declaration gives this const external linkage; without that include it would
// be local to this file.
const SceneKit::StepChain kJacketChain{"jacket", kRows};
