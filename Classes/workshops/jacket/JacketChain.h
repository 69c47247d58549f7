// The jacket chain: the garment chooser, the collar and fabric colours, the cutting and the guided
// sewing, then the buttons, the brooch and the photo.
#pragma once
#include "shell/kit/StepChain.h"

extern const SceneKit::StepChain kJacketChain;
