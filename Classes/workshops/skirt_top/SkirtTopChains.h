// The skirt and the top: each plays in one scene, a chain of one step.
#pragma once
#include "shell/kit/StepChain.h"

extern const SceneKit::StepChain kSkirtChain;
extern const SceneKit::StepChain kTopChain;
