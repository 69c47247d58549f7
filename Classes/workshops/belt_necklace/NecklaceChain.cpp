/*
 * Lists the necklace's two scenes in playing order, with the transition that enters each. The
 * second scene reads collected_diamonds, which the first fills in play; the second row names
 * presetCaught to fill it otherwise.
 */
#include "workshops/belt_necklace/NecklaceChain.h"

#include "engine/base/Random.h"
#include "workshops/belt_necklace/NecklaceState.h"
#include "workshops/belt_necklace/ph_8_jewelley_new_making.h"
#include "workshops/belt_necklace/phase_8_jewelley_making.h"

namespace {

/// Nine pendants caught, drawn from the twelve as a catching visit could have caught them.
void presetCaught() {
    // The remainder runs from 0 to kRopes - 1, so 1 is added; the same pendant can come up twice.
    for (int slot = 1; slot <= ph_8_jewelley_new_making::kCatches; ++slot)
        collected_diamonds[size_t(slot)] = int(engine::arc4random() % ph_8_jewelley_new_making::kRopes) + 1;
}

constexpr SceneKit::StepRow kRows[] = {
    {"necklace-catch", "ph_8_jewelley_new_making", &ph_8_jewelley_new_making::scene, SceneKit::hubPush(), nullptr,
     "the necklace's pendant catching over the hub"},
    {"necklace-chain", "phase_8_jewelley_making", &phase_8_jewelley_making::scene,
     SceneKit::replaceAfter(1.0f, SceneKit::Iris{1.5f}), &presetCaught,
     "the caught pendants hung on the necklace under physics, and the photo"},
};

}  // namespace

const SceneKit::StepChain kNecklaceChain{"necklace", kRows};
