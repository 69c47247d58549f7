// The example scripts that play one whole day from the title: three customers, each order
// opened, one sent away, one made through its workshop and the design book, one left through the
// workshop's back key and then sent away (or, with the gift seed, sent away after the served
// customer's gift is opened), the night once, and the next day's first arrival. The order made
// through the design book is the dress (scripts/tools/hub_day_scripts.py plays it as the dress's
// own example script does); each script's seed is picked by what its draws give, and the test
// plays each script with the seed and for the seconds its head line names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "hosts/headless/Script.h"
#include "hub/LaunchTable.h"
#include "hub/levelscreen.h"
#include "shell/platform/Globals.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ExampleScripts.h"

namespace {

struct DayScript {
    const char* file;
    bool gift;
    const char* madeIn;  ///< the first scene of the workshop that made the served order
};
void PrintTo(const DayScript& d, std::ostream* os) { *os << d.file; }

class DayScripts : public ::testing::TestWithParam<DayScript> {};

size_t countOf(const std::vector<std::string>& scenes, const std::string& name) {
    size_t n = 0;
    for (const std::string& s : scenes) n += s == name ? 1 : 0;
    return n;
}

/// The workshops an order's play pushed: the first scenes of items' workshops.
size_t workshopsOf(const std::vector<std::string>& scenes) {
    size_t n = 0;
    for (const std::string& s : scenes) {
        bool first = false;
        for (const LaunchTable::Row& row : LaunchTable::rows()) first = first || s == row.sceneName;
        n += first ? 1 : 0;
    }
    return n;
}

/// The number after `flag` on the script's command line in its head ("--seed 2"), or 0.
double headValue(const std::string& head, const std::string& flag) {
    const size_t at = head.find(flag + " ");
    return at == std::string::npos ? 0.0 : std::atof(head.c_str() + at + flag.size() + 1);
}

TEST_P(DayScripts, PlayOneWholeDayAndTheNextDaysFirstArrival) {
    const DayScript& day = GetParam();
    std::ifstream in(gametest::sourceFolder() + "scripts/examples/" + day.file);
    ASSERT_TRUE(in) << day.file;
    std::string head, line;
    while (std::getline(in, line) && line.rfind("#", 0) == 0) head += line + "\n";
    const double seconds = headValue(head, "--seconds");
    const auto seed = static_cast<uint64_t>(headValue(head, "--seed"));
    ASSERT_GT(seconds, 0.0) << day.file << " names no --seconds on its head line";
    ASSERT_GT(seed, 0u) << day.file << " names no --seed on its head line";
    in.clear();
    in.seekg(0);
    std::vector<headless::ScriptEvent> events;
    headless::ScriptError error;
    ASSERT_TRUE(headless::parseScript(in, events, error)) << error.line << ": " << error.message;

    gametest::GameOptions options;
    options.collector = false;
    options.seed = seed;
    gametest::GameHarness game(options);
    game.boot();
    ASSERT_LT(gametest::scriptEnd(events), seconds);
    game.host().runScript(events, seconds);

    std::vector<std::string> scenes;
    for (const auto& ev : game.host().traceEvents())
        if (ev.kind == "scene") scenes.push_back(ev.detail);
    EXPECT_EQ(countOf(scenes, "Mainscreen"), 1u);
    EXPECT_EQ(countOf(scenes, day.madeIn), 1u) << "the outfit order is no longer the dress with this seed";
    EXPECT_EQ(workshopsOf(scenes), day.gift ? 1u : 2u);
    EXPECT_EQ(countOf(scenes, "ph10_Gift_View"), day.gift ? 1u : 0u);
    EXPECT_EQ(countOf(scenes, "ph14_Moon_View"), 1u);
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back(), "levelscreen");  // the next day

    // The order made through the design book, the adverts, the next day's first customer.
    EXPECT_TRUE(game.hasFile("Image_Save.png"));
    EXPECT_GE(game.hostCalls("showInterstitialAd"), 2u);
    levelscreen* nextDay = game.content<levelscreen>();
    ASSERT_NE(nextDay, nullptr);
    EXPECT_GE(nextDay->flgboy1 + nextDay->flgboy2 + nextDay->flggirl2 + nextDay->flggirl3, 1);
    EXPECT_EQ(book_char, 0);
}

INSTANTIATE_TEST_SUITE_P(Examples, DayScripts,
                         ::testing::Values(DayScript{"hub_day.txt", false, "PH9_DressUpVIEW"},
                                           DayScript{"hub_day_gift.txt", true, "PH9_DressUpVIEW"}));

}  // namespace
