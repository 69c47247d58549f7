// The game's includes of the touch classes from their old place; they live in engine/input now.
// (Remove once no include names this path.)
#pragma once
#include "engine/input/TouchDispatcher.h"
