// The example scripts of scripts/examples/ as the tests play them: the scripts of a family found by
// their names (each carries its seed: "knitwear_cap_seed3", "shirt_order_seed22"), a script file
// read into its events, the script played (whole, to a moment whose screen a test holds a saved
// photo against, or a frame at a time), and what every order played from the shop's order book to
// the design book leaves behind: the photo and its numbered copy, one share, the shop alone on the
// stack with the customer's order done.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "hosts/headless/Script.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Picture.h"

namespace gametest {

struct ExampleScript {
    std::string name;  ///< the file's stem
    std::string path;
    uint64_t seed = 0;
};
inline void PrintTo(const ExampleScript& s, std::ostream* out) { *out << s.name; }

/// The scripts of scripts/examples/ whose stem starts with `prefix` and ends in "_seed<N>", in name
/// order.
std::vector<ExampleScript> exampleScripts(const std::string& prefix);

/// The example script `name` of scripts/examples (or the one found), read into its events; a
/// script that cannot be read or parsed, or holds no event, fails the test and answers none.
std::vector<headless::ScriptEvent> exampleScript(const std::string& name);
std::vector<headless::ScriptEvent> exampleScript(const ExampleScript& script);

/// The latest time an event of the script acts (a tap's release, a drag's last move).
double scriptEnd(const std::vector<headless::ScriptEvent>& events);
/// The time of the script's last press (a tap or a down) within `within` units of `at` on both
/// axes; negative when there is none.
double lastPressNear(const std::vector<headless::ScriptEvent>& events, engine::Vec2 at, float within = 3.f);

/// Boots the game with the script's seed (no collector: the screen hits are logged; `beforeBoot`
/// runs first when given) and plays the script to its end and `extra` seconds more; a script that
/// cannot be read fails the test and answers null.
std::unique_ptr<GameHarness> playExampleScript(const ExampleScript& script, double extra,
                                               const std::function<void(GameHarness&)>& beforeBoot = {});

/// Plays the script up to `seconds`, and answers the screen as it was in the frame that ends at
/// `moment` (the events before it played, none after); `atThatFrame`, when given, runs at that
/// moment too (to read where things stand, or to draw the screen another way). Not valid() when
/// an earlier input is still going on at that moment (the test fails then).
Picture playSeeingAt(GameHarness& game, const std::vector<headless::ScriptEvent>& events, double moment,
                     double seconds, const std::function<void()>& atThatFrame = {});
/// The same at the last frame before the script's last press within 3 units of `at` (the last
/// frame before a finale's tap, say); not valid() when the script has no such press.
Picture playSeeingBeforePress(GameHarness& game, const std::vector<headless::ScriptEvent>& events, engine::Vec2 at,
                              double seconds, const std::function<void()>& atThatFrame = {});
/// Plays the part of the script from its first press within 3 units of `from` up to the frame of
/// its last press within 3 units of `until`, moved in time so that the first press comes now; the
/// part's snapshots are left out and so is the press at `until`, which the test makes itself at
/// the frame where the game stands then. False (the test fails) when the script has no such
/// presses in that order or an input of the part still acts at that frame.
bool playPartFromNow(GameHarness& game, const std::vector<headless::ScriptEvent>& events, engine::Vec2 from,
                     engine::Vec2 until);
/// Plays the script a frame at a time up to `seconds` (each tap as its down and, a frame later,
/// its up), running `eachFrame` after each frame's inputs and before the frame itself.
void playFrameByFrame(GameHarness& game, const std::vector<headless::ScriptEvent>& events, double seconds,
                      const std::function<void()>& eachFrame);

/// Expects the photo finale's files ("Image_Save.png" and the numbered copy `copy`) and one share.
void expectPhotoSavedAndShared(const GameHarness& game, const std::string& copy);
/// Taps the design book's save design twice: expects the first tap to write the numbered copy
/// `copy` and open the run's one share, the second neither to write the next copy `next` nor to
/// share again.
void expectOneCopyForTwoSaves(GameHarness& game, const engine::Node* save, const std::string& copy,
                              const std::string& next);
/// Expects the shop alone on the stack, with the ordering customer's order done.
void expectBackInShopWithOrderDone(const GameHarness& game);
/// A second on, expects the served customer to leave the shop or wait at the gift table.
void expectServedCustomerMovesOn(GameHarness& game);

}  // namespace gametest
