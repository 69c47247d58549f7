// The example scripts of scripts/examples played in a test, and the screen the player saw just
// before a press of the script (the last frame before a finale's tap, say), to hold a saved photo
// against.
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

}  // namespace gametest
