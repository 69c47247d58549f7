// The example scripts of scripts/examples/ as the tests play them: the scripts of a family found by
// their names (each carries its seed: "knitwear_cap_seed3", "shirt_order_seed22"), a script file
// read into its events, and what every order played from the shop's order book to the design book
// leaves behind: the photo and its numbered copy, one share, the shop alone on the stack with the
// customer's order done.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "hosts/headless/Script.h"
#include "tests/support/GameHarness.h"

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

/// A script file's events and the time its last one ends; false, with the reason in `why`, when
/// it cannot be read or parsed or holds no event.
bool readScriptFile(const std::string& path, std::vector<headless::ScriptEvent>& events, double& end,
                    std::string& why);

/// Boots the game with the script's seed (no collector: the screen hits are logged; `beforeBoot`
/// runs first when given) and plays the script to its end and `extra` seconds more; a script that
/// cannot be read fails the test and answers null.
std::unique_ptr<GameHarness> playExampleScript(const ExampleScript& script, double extra,
                                               const std::function<void(GameHarness&)>& beforeBoot = {});

/// Expects the photo finale's files ("Image_Save.png" and the numbered copy `copy`) and one share.
void expectPhotoSavedAndShared(const GameHarness& game, const std::string& copy);
/// Expects the shop alone on the stack, with the ordering customer's order done.
void expectBackInShopWithOrderDone(const GameHarness& game);

}  // namespace gametest
