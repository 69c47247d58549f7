// The shirt chain: the parts and the needle, the first sleeve's stitch board, the second sleeve
// (its needle again and its board), the mannequin with its photo.
#pragma once
#include "shell/kit/StepChain.h"

extern const SceneKit::StepChain kShirtChain;

/// What the steps before each later step choose, for a start on that step: the three parts'
/// variants; for the second sleeve also the sleeve stitched first.
void presetShirtVariants();
void presetShirtFirstSleeveStitched();
