// The knitwear chains: the garment chooser, then for a cap its style, its knitting and its
// decoration stand; for a muffler its wool colours, its knitting and the same stand.
#pragma once
#include "shell/kit/StepChain.h"

extern const SceneKit::StepChain kCapChain;
extern const SceneKit::StepChain kMufflerChain;

/// The garment chooser's flags as the hub stores them for each item.
void presetCapOrder();
void presetMufflerOrder();
void presetJacketOrder();
