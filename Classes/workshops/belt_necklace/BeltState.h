// The belt workshop's shared state (see shell/platform/SharedState.h): its scene's overlays and
// design book, and where the scene directory's rows start it. The belt is one scene, so nothing
// else travels between scenes: the material, buckle and keychain chosen live in the scene.
#pragma once
#include "shell/platform/SharedState.h"

class ParticleSetup;
class Ph18_bookView;
class SettingPannel;

#define SEAMLARK_BELT_STATE(X)                                                                     \
    /* the belt scene's settings overlay, particle layer and design book */                        \
    X(Kept, SettingPannel*, setting_belt, nullptr)                                                 \
    X(Kept, ParticleSetup*, particle6, nullptr)                                                    \
    X(Kept, Ph18_bookView*, book6, nullptr)                                                        \
    /* the panel the next belt scene starts on (0 the machine's materials, 1 the punching, 2 the */ \
    /* buckles, 3 the keychains) with the material (0 to 5) and buckle (0 to 5) chosen before   */ \
    /* it; set by the scene directory's rows, taken back to 0 by the scene that reads them      */ \
    X(Kept, int, belt_start_panel, 0)                                                              \
    X(Kept, int, belt_start_material, 0)                                                           \
    X(Kept, int, belt_start_buckle, 0)

SEAMLARK_BELT_STATE(SEAMLARK_DECLARE_STATE)
