#include "workshops/shirt_shoes/ShirtChain.h"

#include "engine/base/Math.h"
#include "workshops/shirt_shoes/Phase05_ShirtView.h"
#include "workshops/shirt_shoes/Phase05_ShirtView_DrawPattern.h"
#include "workshops/shirt_shoes/Phase05_ShirtView_DrawPattern_Right.h"
#include "workshops/shirt_shoes/Phase05_StachuView.h"
#include "workshops/shirt_shoes/ShirtState.h"

/// Three different variants, so that a start on a later step shows which name holds which part.
void presetShirtVariants() {
    Shirt_Middle_Val = 1;
    Shirt_Right_Val = 2;  // the sleeve on the left of the screen
    Shirt_Left_Val = 3;   // the sleeve on the right of the screen
}

/// The sleeve on the right of the screen stitched on the first board.
void presetShirtFirstSleeveStitched() {
    presetShirtVariants();
    Is_Sleev_L = true;
    Is_Sleev_R = false;
}

namespace {

constexpr engine::Color3B kGrey{100, 100, 100};
// Each later step replaces the one before 1.5 s after its event (the thread through the needle,
// a board finished) through the 1.5 s round iris in grey.
constexpr SceneKit::HandOver kNextStep = SceneKit::replaceAfter(1.5f, {1.5f, kGrey});

constexpr SceneKit::StepRow kRows[] = {
    {"shirt", "Phase05_ShirtView", &Phase05_ShirtView::scene, SceneKit::hubPush(), nullptr,
     "the shirt's parts and the needle threading, over the hub"},
    {"shirt-sleeve-1", "Phase05_ShirtView_DrawPattern", &Phase05_ShirtView_DrawPattern::scene, kNextStep,
     &presetShirtVariants, "the first sleeve: the needle onto a sleeve, its stitch board"},
    {"shirt-sleeve-2", "Phase05_ShirtView_DrawPattern_Right", &Phase05_ShirtView_DrawPattern_Right::scene, kNextStep,
     &presetShirtFirstSleeveStitched, "the second sleeve: the needle again, the other sleeve's stitch board"},
    {"shirt-mannequin", "Phase05_StachuView", &Phase05_StachuView::scene, kNextStep, &presetShirtVariants,
     "the shirt on the mannequin with a tie-bow and a pocket, and the photo"},
};

}  // namespace

const SceneKit::StepChain kShirtChain{"shirt", kRows};
