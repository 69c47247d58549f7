// The trousers chain: the fabric, the style, then the making scene (ironing, cutting, sewing and
// the photo).
#pragma once
#include "shell/kit/StepChain.h"

extern const SceneKit::StepChain kTrousersChain;
