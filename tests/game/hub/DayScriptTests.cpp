// The example scripts that play one whole day from the title: three customers, each order
// opened, one sent away, one made through its workshop and the design book, one left through the
// workshop's back key and then sent away (or, with the gift seed, served at the gift table), the
// night once, and the next day's first arrival. The order made through the design book is one
// whose item still has a stand-in (its done button takes the photo); each script's seed is picked
// by what its draws give (the comments at the head of the scripts name the items).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "hosts/headless/Script.h"
#include "hub/LaunchTable.h"
#include "hub/levelscreen.h"
#include "shell/platform/Globals.h"
#include "tests/support/GameHarness.h"

namespace {

struct DayScript {
    const char* file;
    uint64_t seed;
    bool gift;
};
void PrintTo(const DayScript& d, std::ostream* os) { *os << d.file; }

class DayScripts : public ::testing::TestWithParam<DayScript> {};

size_t countOf(const std::vector<std::string>& scenes, const std::string& name) {
    size_t n = 0;
    for (const std::string& s : scenes) n += s == name ? 1 : 0;
    return n;
}

/// The workshops an order's play pushed: a stand-in or the first scene of an item's workshop.
size_t workshopsOf(const std::vector<std::string>& scenes) {
    size_t n = 0;
    for (const std::string& s : scenes) {
        bool first = s == "StandInWorkshopScene";
        for (const LaunchTable::Row& row : LaunchTable::rows()) first = first || s == row.sceneName;
        n += first ? 1 : 0;
    }
    return n;
}

TEST_P(DayScripts, PlayOneWholeDayAndTheNextDaysFirstArrival) {
    const DayScript& day = GetParam();
    std::ifstream in(gametest::sourceFolder() + "scripts/examples/" + day.file);
    ASSERT_TRUE(in) << day.file;
    std::vector<headless::ScriptEvent> events;
    headless::ScriptError error;
    ASSERT_TRUE(headless::parseScript(in, events, error)) << error.line << ": " << error.message;

    gametest::GameOptions options;
    options.collector = false;
    options.seed = day.seed;
    gametest::GameHarness game(options);
    game.boot();
    game.host().runScript(events, 80.0);

    std::vector<std::string> scenes;
    for (const auto& ev : game.host().traceEvents())
        if (ev.kind == "scene") scenes.push_back(ev.detail);
    EXPECT_EQ(countOf(scenes, "Mainscreen"), 1u);
    EXPECT_EQ(countOf(scenes, "StandInWorkshopScene"), 1u) << "the garment order has no stand-in with this seed";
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
                         ::testing::Values(DayScript{"hub_day.txt", 4, false}, DayScript{"hub_day_gift.txt", 7, true}));

}  // namespace
