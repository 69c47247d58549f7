// The necklace chain: the pendant catching, then the caught pendants hung on the chain under
// physics, and the photo.
#pragma once
#include "shell/kit/StepChain.h"

extern const SceneKit::StepChain kNecklaceChain;
