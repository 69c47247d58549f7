// Shared state declared once. Each subsystem lists its globals in one X-macro list of rows
// (group, type, name, start value), e.g. SEAMLARK_SHELL_STATE in Globals.h; the list makes the
// declaration (its header: LIST(SEAMLARK_DECLARE_STATE)), the definition and the resets (both in
// Classes/EveryState.cpp, through Classes/EveryState.h, which gathers every list), so no global can be declared and then missed by a
// reset. A new subsystem adds its list header and one line to SEAMLARK_EVERY_STATE in Classes/EveryState.h.
//
// Groups: who puts a global back to its start value, besides a new process.
//   Kept   - nobody: it keeps its value for the whole run (the test harness resets all).
//   Outfit - the counter girl's outfit and the fitting room's opening: the title and the night.
//   Order  - the order being made: the night.
// Per-scene overlay globals (a scene's settings overlay, design book and particle layer) are
// Kept: each scene sets its own at its start.
#pragma once

enum class StateGroup { Kept, Outfit, Order };

#define SEAMLARK_DECLARE_STATE(group, type, name, start) extern type name;

/// Puts every global of `group` back to its start value.
void resetSharedState(StateGroup group);
/// Puts every global of every group back to its start value. A process starts with these values;
/// only the test harness, which boots the game many times in one process, needs this.
void resetSharedGlobals();
