// The state the shirt chain hands from scene to scene (see shell/platform/SharedState.h): the
// variant of each part, the sleeve stitched on the first board, and each scene's overlay and the
// mannequin's design book.
//
// The sleeve names are turned about: `Shirt_Right_Val` is the variant of the sleeve on the LEFT of
// the screen (pictures "Shirt_Left_hand_%d.png") and `Shirt_Left_Val` that of the sleeve on the
// right ("Shirt_Right_%d.png"); `Is_Sleev_L` marks the sleeve on the right of the screen as
// stitched first and `Is_Sleev_R` the one on the left.
#pragma once
#include "shell/platform/SharedState.h"

class Ph18_bookView;
class SettingPannel;

/// The variants' start value: no variant chosen yet (it names no picture).
constexpr int kShirtNoVariant = 100;

#define SEAMLARK_SHIRT_STATE(X)                                                                     \
    /* variants 1 to 4 of the body and the two sleeves, written by the parts' taps; never reset */  \
    X(Kept, int, Shirt_Middle_Val, kShirtNoVariant)                                                 \
    X(Kept, int, Shirt_Right_Val, kShirtNoVariant)  /* the sleeve on the left of the screen */     \
    X(Kept, int, Shirt_Left_Val, kShirtNoVariant)   /* the sleeve on the right of the screen */    \
    /* the sleeve the first board stitched: exactly one is set by its needle drop */                \
    X(Kept, bool, Is_Sleev_L, false)  /* the sleeve on the right of the screen */                   \
    X(Kept, bool, Is_Sleev_R, false)  /* the sleeve on the left of the screen */                    \
    /* each scene's settings overlay, and the mannequin's design book */                            \
    X(Kept, SettingPannel*, setting_shirt, nullptr)  /* the parts and the threading */              \
    X(Kept, SettingPannel*, setting_shirt1, nullptr) /* the first sleeve's board */                 \
    X(Kept, SettingPannel*, setting_shirt2, nullptr) /* the second sleeve */                        \
    X(Kept, SettingPannel*, setting_statu, nullptr)  /* the mannequin */                            \
    X(Kept, Ph18_bookView*, book5, nullptr)

SEAMLARK_SHIRT_STATE(SEAMLARK_DECLARE_STATE)
