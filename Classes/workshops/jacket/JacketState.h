// The state the jacket chain hands from scene to scene (see shell/platform/SharedState.h): each scene's
// settings overlay and the last scene's design book. The jacket's colours (R, G, B and p, q, m)
// and the chooser's pick (check_jecket) are the shell's.
#pragma once
#include "shell/platform/SharedState.h"

class Ph18_bookView;
class SettingPannel;

#define SEAMLARK_JACKET_STATE(X)                                                                     \
    X(Kept, SettingPannel*, jecket_selection, nullptr)       /* the collar and fabric colours */  \
    X(Kept, SettingPannel*, jacket_making, nullptr)          /* the cutting and the machine */    \
    X(Kept, SettingPannel*, settnig_jecket, nullptr)         /* the buttons and brooch */         \
    X(Kept, Ph18_bookView*, book2, nullptr)                  /* the last scene's design book */

SEAMLARK_JACKET_STATE(SEAMLARK_DECLARE_STATE)
