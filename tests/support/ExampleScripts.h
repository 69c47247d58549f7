// The example scripts of scripts/examples/ that a test plays: those named after an order and a seed
// ("shoes_order_seed4.txt"), found by their prefix, and read into events.
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "hosts/headless/Script.h"

namespace gametest {

struct ExampleScript {
    std::string name;  ///< the file's name without ".txt"
    std::string path;
    uint64_t seed = 0;
};
/// A test's parameter shows as the script's name.
inline void PrintTo(const ExampleScript& script, std::ostream* out) { *out << script.name; }

/// Every scripts/examples/<prefix><seed>.txt of the source tree, in name order.
std::vector<ExampleScript> exampleScripts(const std::string& prefix);

/// The script's events; false with the line and the reason when it cannot be read or parsed.
bool readScript(const std::string& path, std::vector<headless::ScriptEvent>& events, std::string& whyNot);

}  // namespace gametest
