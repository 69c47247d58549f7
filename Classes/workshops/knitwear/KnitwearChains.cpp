/*
 * Defines the cap and muffler chains as tables of steps, and the presets that fill the shared
 * globals a step reads. Each row joins a scene's factory with its transition and a preset. The
 * presets build on each other: a later one calls the one before it and adds the next choice, so a
 * step finds what the earlier scenes would have stored.
 */
#include "workshops/knitwear/KnitwearChains.h"

#include "engine/base/Math.h"
#include "shell/platform/Globals.h"
#include "workshops/knitwear/KnitwearState.h"
#include "workshops/knitwear/PH12_CAPSET.h"
#include "workshops/knitwear/PH12_CAPVIEW.h"
#include "workshops/knitwear/PH12_CAP_CREATEVIEW.h"
#include "workshops/knitwear/PH12_CAP_SELECTION.h"
#include "workshops/knitwear/PH13_MAFF_CREATE.h"
#include "workshops/knitwear/PH13_MAFLAR_SELECTION.h"

// All three flags are written each time, so exactly one is true and no earlier order lingers.
// PH12_CAPSET tests the cap flag first, then the muffler flag.
void presetCapOrder() { isCapView = true, isMaflarView = false, isjecket = false; }
void presetMufflerOrder() { isCapView = false, isMaflarView = true, isjecket = false; }
void presetJacketOrder() { isCapView = false, isMaflarView = false, isjecket = true; }

namespace {

constexpr engine::Color3B kGrey{100, 100, 100};

void capChooser() { presetCapOrder(); }
void mufflerChooser() { presetMufflerOrder(); }

/// The first cap picked on the chooser.
void presetCapStyle() {
    presetCapOrder();
    CAPPATTERNSELECT = 1;
}
/// Its first style chosen.
void presetCapKnitted() {
    presetCapStyle();
    // With the pattern set above, the stand loads cap_1.png and cap_1_p1.png.
    Whichcapselect = 1;
}
/// The first muffler picked on the chooser.
void presetMufflerPattern() {
    presetMufflerOrder();
    MAFLERPATTERNSELECT = 1;
}
/// Its two wool colours chosen (a red and a blue).
void presetMufflerColours() {
    presetMufflerPattern();
    WhichMuffPattselect = 1;
    // The first colour tints the stand's lower muffler picture, the second the upper one.
    r = 230, g = 60, b = 60;
    r2 = 60, g2 = 90, b2 = 220;
}

// The chooser's rows carry their order's flags, so each chain starts on its own item.
constexpr SceneKit::StepRow kCapRows[] = {
    {"cap-chooser", "PH12_CAPVIEW", &PH12_CAPVIEW::scene, SceneKit::hubPush(), &capChooser,
     "the garment chooser for a cap over the hub"},
    {"cap-style", "PH12_CAP_SELECTION", &PH12_CAP_SELECTION::scene, SceneKit::replaceAfter(1.0f, {1.5f, kGrey}),
     &presetCapStyle, "the cap's style"},
    {"cap-knitting", "PH12_CAP_CREATEVIEW", &PH12_CAP_CREATEVIEW::scene, SceneKit::replaceAfter(0.f, {1.5f, kGrey}),
     &presetCapKnitted, "the cap's knitting"},
    {"cap-stand", "PH12_CAPSET", &PH12_CAPSET::scene, SceneKit::replaceAfter(0.f, {1.5f, kGrey}), &presetCapKnitted,
     "the cap on its decoration stand, and the photo"},
};

// The chooser and the stand are the same scenes as in the cap chain; only the flags set by the
// presets tell them which garment to show.
constexpr SceneKit::StepRow kMufflerRows[] = {
    {"muffler-chooser", "PH12_CAPVIEW", &PH12_CAPVIEW::scene, SceneKit::hubPush(), &mufflerChooser,
     "the garment chooser for a muffler over the hub"},
    {"muffler-colours", "PH13_MAFLAR_SELECTION", &PH13_MAFLAR_SELECTION::scene,
     SceneKit::replaceAfter(1.0f, {1.5f, kGrey}), &presetMufflerPattern, "the muffler's two wool colours"},
    {"muffler-knitting", "PH13_MAFF_CREATE", &PH13_MAFF_CREATE::scene, SceneKit::replaceAfter(0.f, {1.5f, {}}),
     &presetMufflerColours, "the muffler's knitting"},
    {"muffler-stand", "PH12_CAPSET", &PH12_CAPSET::scene, SceneKit::replaceAfter(0.f, {1.5f, {}}),
     &presetMufflerColours, "the muffler on its decoration stand, and the photo"},
};

}  // namespace

// The extern declarations in the header give these constants external linkage; without that
// include they would be local to this file.
const SceneKit::StepChain kCapChain{"cap", kCapRows};
const SceneKit::StepChain kMufflerChain{"muffler", kMufflerRows};
