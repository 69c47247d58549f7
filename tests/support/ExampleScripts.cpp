#include "tests/support/ExampleScripts.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/support/GameHarness.h"

namespace gametest {

std::vector<ExampleScript> exampleScripts(const std::string& prefix) {
    namespace fs = std::filesystem;
    std::vector<ExampleScript> list;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(sourceFolder()) / "scripts/examples", ec)) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() != ".txt" || stem.size() <= prefix.size() || stem.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string digits = stem.substr(prefix.size());
        if (digits.find_first_not_of("0123456789") != std::string::npos) continue;
        list.push_back({stem, entry.path().string(), std::stoull(digits)});
    }
    std::sort(list.begin(), list.end(), [](const ExampleScript& a, const ExampleScript& b) { return a.name < b.name; });
    return list;
}

bool readScript(const std::string& path, std::vector<headless::ScriptEvent>& events, std::string& whyNot) {
    std::ifstream in(path);
    if (!in) {
        whyNot = path + ": cannot be read";
        return false;
    }
    headless::ScriptError error;
    if (headless::parseScript(in, events, error)) return true;
    whyNot = path + ":" + std::to_string(error.line) + ": " + error.message;
    return false;
}

}  // namespace gametest
