// The dress and the sandals: each plays in one scene, a chain of one step (the steps of each are
// panels inside its scene).
#pragma once
#include "shell/kit/StepChain.h"

extern const SceneKit::StepChain kDressChain;
extern const SceneKit::StepChain kSandalChain;
