// The scene directory: every row starts the scene it names (over the hub where a workshop would
// be), and a short random play on each row runs clean (no engine error, not stuck). A new row
// needs nothing here: the tests go over every row.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/director/Director.h"
#include "hosts/headless/CrashReport.h"
#include "hosts/headless/RandomPlay.h"
#include "shell/screens/Mainscreen.h"
#include "shell/kit/Ph18_bookView.h"
#include "SceneDirectory.h"
#include "shell/kit/SettingPannel.h"
#include "shell/screens/SplashScreen.h"
#include "hub/levelscreen.h"
#include "shell/screens/SampleWorkshopScene.h"
#include "tests/support/GameHarness.h"

namespace {

using gametest::GameHarness;

/// Boots the game on a row as seamlark-headless --scene does.
std::unique_ptr<GameHarness> start(const SceneEntry& entry, uint64_t seed = 1) {
    gametest::GameOptions o;
    o.collector = false;
    o.seed = seed;
    // The scene the game boots on; pushOver below puts the row's own scene on top of it when the
    // row has one.
    o.firstScene = entry.first;
    auto game = std::make_unique<GameHarness>(o);
    game->boot();
    // One frame installs the first scene before another is pushed over it; the frame after the
    // push installs that one.
    game->frames(1);
    SceneDirectory::pushOver(entry);
    game->frames(1);
    return game;
}

TEST(SceneDirectory, RowsHaveUniqueNamesAWordOnWhatTheyAreAndAFirstScene) {
    std::set<std::string> names;
    for (const SceneEntry& entry : SceneDirectory::entries()) {
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        EXPECT_NE(std::string(entry.what), "") << entry.name;
        EXPECT_NE(entry.first, nullptr) << entry.name;
        // Compares addresses: find must return the very entry the list holds, not a copy, and a
        // second row of the same name would fail here as well.
        EXPECT_EQ(SceneDirectory::find(entry.name), &entry);
    }
    EXPECT_EQ(SceneDirectory::find("nowhere"), nullptr);
}

TEST(SceneDirectory, EveryRowStartsOnItsSceneOverTheOneUnderIt) {
    for (const SceneEntry& entry : SceneDirectory::entries()) {
        auto game = start(entry);
        game->seconds(0.5);
        EXPECT_NE(game->host().contentNode(), nullptr) << entry.name;
        // Two scenes when the row is pushed over another, one when it is the first scene itself.
        EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), entry.pushesOver() ? 2u : 1u) << entry.name;
    }
}

TEST(SceneDirectory, TheRowsOfTodayShowWhatTheyName) {
    struct Expect {
        const char* name;
        // Takes the game by non-const reference because a check may first run it on, as the
        // overlay and book rows do to let their views appear.
        bool (*shows)(GameHarness&);
    };
    const Expect expected[] = {
        {"splash", [](GameHarness& g) { return g.content<SplashScreen>() != nullptr; }},
        {"title", [](GameHarness& g) { return g.content<Mainscreen>() != nullptr; }},
        {"hub", [](GameHarness& g) { return g.content<levelscreen>() != nullptr; }},
        {"overlay",
         [](GameHarness& g) {
             g.seconds(1.0);
             auto* w = g.content<SampleWorkshopScene>();
             return w && w->overlay()->isOpen();
         }},
        {"book",
         [](GameHarness& g) {
             g.seconds(1.5);
             return g.content<SampleWorkshopScene>() && g.find<Ph18_bookView>() != nullptr;
         }},
    };
    for (const Expect& e : expected) {
        const SceneEntry* entry = SceneDirectory::find(e.name);
        // find gives null for an unknown name, and the entry is dereferenced just below, so the
        // test has to stop here.
        ASSERT_NE(entry, nullptr) << e.name;
        auto game = start(*entry);
        EXPECT_TRUE(e.shows(*game)) << e.name;
    }
}

TEST(SceneDirectory, TheWorkshopRowsLeaveForTheHubUnderThem) {
    auto game = start(*SceneDirectory::find("overlay"));
    game->seconds(1.5);
    game->back();
    game->frames(2);
    EXPECT_NE(game->content<levelscreen>(), nullptr);
    // Going back removes the pushed scene instead of stacking a new hub on it: the count falls
    // from 2 to 1.
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
}

TEST(SceneDirectory, ShortRandomPlayOnEveryRowRunsClean) {
    for (const SceneEntry& entry : SceneDirectory::entries()) {
        // The same seed goes to the game and to the play, so the row and seed in a failure message
        // tell which run to repeat.
        for (uint64_t seed : {1u, 2u}) {
            auto game = start(entry, seed);
            headless::crash::clear();
            headless::RandomPlayOptions o;
            o.seed = seed;
            o.seconds = 20;
            const headless::RandomPlayResult result = headless::RandomPlay(game->host(), o).run();
            std::string events;
            for (const std::string& line : result.lastEvents) events += "\n  " + line;
            EXPECT_TRUE(result.ok()) << entry.name << " seed " << seed << ": " << result.reason << events;
            // Without this, a play that never sent an input could pass as a clean one.
            EXPECT_GT(result.inputs, 0u) << entry.name << " seed " << seed;
        }
    }
}

}  // namespace
