// The belt: one scene that plays its machine, buckle and keychain panels in place, a chain of one
// step pushed by the hub; the scene directory also starts it on its punching, buckle and keychain
// panels.
#pragma once
#include "shell/kit/StepChain.h"

extern const SceneKit::StepChain kBeltChain;
