// The state the shoe chain hands from step to step (see shell/platform/SharedState.h): the chosen
// sole and upper, which the bench writes and the polishing and the lacing draw the shoe from, and
// each step's settings overlay and the lacing's design book.
#pragma once
#include "shell/platform/SharedState.h"

class Ph18_bookView;
class SettingPannel;

#define SEAMLARK_SHOES_STATE(X)                                                                      \
    /* the sole and the upper, 1 to 8; never reset, so a new order starts from the last choice */  \
    X(Kept, int, sole_color, 1)                                                                    \
    X(Kept, int, b_color, 1)                                                                       \
    /* each step's settings overlay, and the lacing's design book */                               \
    X(Kept, SettingPannel*, setting_shoes, nullptr)          /* the bench */                      \
    X(Kept, SettingPannel*, shoes_polish, nullptr)           /* the polishing */                  \
    X(Kept, SettingPannel*, shoes_spary, nullptr)            /* the lacing */                     \
    X(Kept, Ph18_bookView*, book7, nullptr)                  /* the lacing's design book */

SEAMLARK_SHOES_STATE(SEAMLARK_DECLARE_STATE)
