// The state the knitwear chains hand from scene to scene (see shell/platform/SharedState.h): the cap
// style, the muffler pattern and the two wool colours, and each scene's overlay and design book.
// The hub's item flags and the chooser's picks (isCapView, CAPPATTERNSELECT, ...) are the shell's.
#pragma once
#include "shell/platform/SharedState.h"

class ParticleSetup;
class Ph18_bookView;
class SettingPannel;

#define SEAMLARK_KNITWEAR_STATE(X)                                                                   \
    /* the cap style 1 to 4, written by the style selection; kept when a chain is left early */     \
    X(Kept, int, Whichcapselect, 0)                                                                \
    /* the muffler pattern 1 to 6, drawn each time the wool colours scene starts */                \
    X(Kept, int, WhichMuffPattselect, 0)                                                           \
    /* the stored colours of the muffler's two wool balls, 0 to 255 each */                        \
    X(Kept, int, r, 0)                                                                             \
    X(Kept, int, g, 0)                                                                             \
    X(Kept, int, b, 0)                                                                             \
    X(Kept, int, r2, 0)                                                                            \
    X(Kept, int, g2, 0)                                                                            \
    X(Kept, int, b2, 0)                                                                            \
    /* each scene's settings overlay, and the stand's design book */                               \
    X(Kept, SettingPannel*, Setting_cap, nullptr)            /* the garment chooser */            \
    X(Kept, SettingPannel*, Setting_cap2, nullptr)           /* the cap style selection */        \
    X(Kept, SettingPannel*, cap_create, nullptr)             /* the cap knitting */               \
    X(Kept, SettingPannel*, setting_capset1, nullptr)        /* the decoration stand */           \
    X(Kept, SettingPannel*, setting_mufflar_create, nullptr) /* the muffler wool colours */       \
    X(Kept, SettingPannel*, setting_mulfer, nullptr)         /* the muffler knitting */           \
    X(Kept, Ph18_bookView*, book12, nullptr)                 /* the stand's design book */

SEAMLARK_KNITWEAR_STATE(SEAMLARK_DECLARE_STATE)
