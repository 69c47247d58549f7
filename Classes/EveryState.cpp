/*
 * Expands one list of globals twice, into their definitions and into their resets, so that a
 * listed global starts and resets with the same value.
 */
#include "shell/platform/SharedState.h"

#include "EveryState.h"

#define SEAMLARK_DEFINE_STATE(group, type, name, start) type name{start};
SEAMLARK_EVERY_STATE(SEAMLARK_DEFINE_STATE)
#undef SEAMLARK_DEFINE_STATE

void resetSharedState(StateGroup only) {
#define SEAMLARK_RESET_STATE(group, type, name, start) \
    if (only == StateGroup::group) name = start;
    SEAMLARK_EVERY_STATE(SEAMLARK_RESET_STATE)
#undef SEAMLARK_RESET_STATE
}

void resetSharedGlobals() {
    for (StateGroup group : {StateGroup::Kept, StateGroup::Outfit, StateGroup::Order}) resetSharedState(group);
}
