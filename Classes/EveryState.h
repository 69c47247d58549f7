// Every subsystem's list of shared globals in one list (see SharedState.h): the definitions, the
// resets and the test that checks them all walk this.
#pragma once
#include "shell/platform/Globals.h"
#include "side_games/SideGamesState.h"
#include "workshops/knitwear/KnitwearState.h"
#include "workshops/jacket/JacketState.h"
#include "workshops/shirt_shoes/ShirtState.h"
#include "workshops/shirt_shoes/ShoesState.h"
#include "workshops/belt_necklace/BeltState.h"
#include "workshops/belt_necklace/NecklaceState.h"

#define SEAMLARK_EVERY_STATE(X)  \
    SEAMLARK_SHELL_STATE(X)      \
    SEAMLARK_SIDE_GAMES_STATE(X) \
    SEAMLARK_KNITWEAR_STATE(X)   \
    SEAMLARK_JACKET_STATE(X)     \
    SEAMLARK_SHIRT_STATE(X) \
    SEAMLARK_SHOES_STATE(X) \
    SEAMLARK_BELT_STATE(X) \
    SEAMLARK_NECKLACE_STATE(X)
