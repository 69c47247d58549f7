// The shoe chain: the bench (sole, upper and nails), the polishing, then the lacing and the photo.
#pragma once
#include "shell/kit/StepChain.h"

extern const SceneKit::StepChain kShoesChain;
