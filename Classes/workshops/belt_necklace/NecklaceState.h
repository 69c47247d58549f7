// The state the necklace chain hands from scene to scene (see shell/platform/SharedState.h): the
// pendants caught, and each scene's overlay and the design book.
#pragma once
#include <array>

#include "shell/platform/SharedState.h"

class Ph18_bookView;
class SettingPannel;

/// Slots 1 to 9: the pendant numbers (1 to 12) caught, in catch order; slot 0 is not used.
using DiamondSlots = std::array<int, 10>;

#define SEAMLARK_NECKLACE_STATE(X)                                                                   \
    /* written by the catching scene, read by the chain; a visit left early keeps older slots */  \
    X(Kept, DiamondSlots, collected_diamonds, DiamondSlots{})                                      \
    X(Kept, SettingPannel*, setting_jewellary, nullptr)  /* the catching scene's overlay */        \
    X(Kept, SettingPannel*, setting_jewellary1, nullptr) /* the chain's overlay */                 \
    X(Kept, Ph18_bookView*, book8, nullptr)              /* the chain's design book */

SEAMLARK_NECKLACE_STATE(SEAMLARK_DECLARE_STATE)
