// The example scripts of scripts/examples played in a test, the screen the player saw just
// before a press of the script (the last frame before a finale's tap, say), to hold a saved photo
// against, and a part of a script played from now (an order made in its workshop as its script
// makes it, in a test that reached the order book its own way).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "hosts/headless/Script.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Picture.h"

namespace gametest {

/// The example script `name` of scripts/examples; a script that cannot be read or parsed fails
/// the test and answers no events.
std::vector<headless::ScriptEvent> exampleScript(const std::string& name);

/// The latest time an event of the script acts (a tap's release, a drag's last move).
double scriptEnd(const std::vector<headless::ScriptEvent>& events);

/// Plays the script up to `seconds`, and answers the screen as it was in the last frame before
/// the script's last press (a tap or a down) within 3 units of `at`; `atThatFrame`, when given,
/// runs at that moment too (to read where things stand). Not valid() when the script has no such
/// press or an earlier input is still going on at that moment (the test fails then).
Picture playSeeingBeforePress(GameHarness& game, const std::vector<headless::ScriptEvent>& events, engine::Vec2 at,
                              double seconds, const std::function<void()>& atThatFrame = {});

/// Plays the part of the script from its first press within 3 units of `from` up to the frame of
/// its last press within 3 units of `until`, moved in time so that the first press comes now; the
/// part's snapshots are left out and so is the press at `until`, which the test makes itself at
/// the frame where the game stands then. False (the test fails) when the script has no such
/// presses in that order or an input of the part still acts at that frame.
bool playPartFromNow(GameHarness& game, const std::vector<headless::ScriptEvent>& events, engine::Vec2 from,
                     engine::Vec2 until);

}  // namespace gametest
