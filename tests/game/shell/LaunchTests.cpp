// The launch handler: the store at first and later starts, the host's language messages, the
// screen class, the life-cycle handlers.
#include "ShellFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "engine/audio/AudioEngine.h"
#include "shell/AppDelegate.h"
#include "shell/platform/Globals.h"
#include "shell/screens/SplashScreen.h"

namespace shelltest {
namespace {

using engine::KeyValueStore;

// What a start leaves in the store, whatever came before.
void expectStartupEntries(KeyValueStore& store) {
    EXPECT_EQ(store.getIntegerForKey("SpineIndex"), 1);
    EXPECT_TRUE(store.hasKey("IsAppOpenFirsTime_Spine"));
    EXPECT_FALSE(store.getBoolForKey("IsAppOpenFirsTime_Spine", true));
    EXPECT_EQ(store.getIntegerForKey("SpineResetData"), 1000);
    EXPECT_FLOAT_EQ(store.getFloatForKey("Scale_Ratio"), 1.0f);
    EXPECT_TRUE(store.getBoolForKey("Ad_Gravity_Bottom"));
}

struct StartCase {
    const char* name;
    int storedBound;           // "SpineResetData" before the launch; 0 = a fresh installation
    bool languageStored;       // "IsLocalAppLanguage"
    size_t cleanupPasses;      // flags written by the clean-up loop
    size_t languageMessages;   // "call_multilang 10"
};
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class LaunchStart : public ShellTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LaunchStart, StoreAndHostMessages) {
    const StartCase& c = GetParam();
    game = std::make_unique<gametest::GameHarness>(options());
    KeyValueStore& store = game->store();
    if (c.storedBound) {
        store.setIntegerForKey("SpineResetData", c.storedBound);
        for (int key = 1000; key <= c.storedBound; ++key) store.setStringForKey(std::to_string(key), "clip" + std::to_string(key));
    }
    if (c.languageStored) store.setBoolForKey("IsLocalAppLanguage", true);
    store.flush();

    game->boot();
    game->frames(1);

    expectStartupEntries(store);
    size_t flags = 0;
    for (int key = 1000; key <= c.storedBound; ++key) {
        const std::string flag = "SpineDataFlag_clip" + std::to_string(key);
        EXPECT_TRUE(store.hasKey(flag)) << flag;
        EXPECT_EQ(game->logCount("clip" + std::to_string(key)), 1u);
        flags += store.hasKey(flag) ? 1 : 0;
    }
    EXPECT_EQ(flags, c.cleanupPasses);
    EXPECT_FALSE(store.hasKey("SpineDataFlag_")) << "no pass over an absent key";

    const auto messages = game->bridge().callsOf("call_multilang");
    ASSERT_EQ(messages.size(), c.languageMessages);
    for (const HostCall& call : messages) EXPECT_EQ(call.args, std::vector<std::string>{"10"});
    EXPECT_FALSE(isIphone5);
    EXPECT_EQ(GlobalSizeX, 1024.f);
    EXPECT_EQ(GlobalSizeY, 768.f);
    EXPECT_EQ(LanguageID, 10) << "the launch settles no language";
}

INSTANTIATE_TEST_SUITE_P(Starts, LaunchStart,
                         ::testing::Values(StartCase{"FreshInstall", 0, false, 0, 1},
                                           StartCase{"LaterStart", 1000, false, 1, 1},
                                           StartCase{"WiderBound", 1002, false, 3, 1},
                                           StartCase{"StoredLanguage", 1000, true, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, RestartOnTheSameFolderMakesExactlyOneCleanupPass) {
    start();
    game->boot();  // the second start of the same installation
    game->frames(1);
    // The first start wrote the bound 1000; the key "1000" is absent, so the flag has no suffix.
    EXPECT_TRUE(game->store().hasKey("SpineDataFlag_"));
    EXPECT_EQ(game->logCount(""), 1u);
    expectStartupEntries(game->store());
}

// A stored bound as large as an int holds: the loop visits the number keys the store holds and
// the empty name once, and the game starts in normal time with the same store as the full count.
TEST_F(ShellTest, TheLargestStoredBoundStartsTheGameInNormalTime) {
    game = std::make_unique<gametest::GameHarness>(options());
    KeyValueStore& store = game->store();
    store.setIntegerForKey("SpineResetData", 2147483647);
    for (const char* key : {"1000", "1007", "2147483647"}) store.setStringForKey(key, std::string("clip") + key);
    store.setStringForKey("01001", "not a number key");
    store.setStringForKey("999", "below the first counter");
    store.flush();

    game->boot();
    game->frames(1);

    expectStartupEntries(store);
    for (const char* key : {"1000", "1007", "2147483647"}) {
        EXPECT_TRUE(store.hasKey(std::string("SpineDataFlag_clip") + key)) << key;
        EXPECT_EQ(game->logCount(std::string("clip") + key), 1u);
    }
    EXPECT_TRUE(store.hasKey("SpineDataFlag_")) << "the counters without a key clear the empty name";
    EXPECT_EQ(game->logCount(""), 1u);
    EXPECT_FALSE(store.hasKey("SpineDataFlag_not a number key"));
    EXPECT_FALSE(store.hasKey("SpineDataFlag_below the first counter"));
}

// A store of 64 KB with thousands of number keys used to be rewritten and synced once per key
// (41.6 s before the first frame for 5,000 keys). The loop still flushes after each pass, but
// its flushes come to one write of the file, and a flush with nothing new writes nothing.
TEST_F(ShellTest, ThousandsOfNumberKeysCostOneWriteOfTheStore) {
    game = std::make_unique<gametest::GameHarness>(options());
    KeyValueStore& store = game->store();
    // A later start: the start-up entries hold what every start writes, but the bound is 6000.
    store.setIntegerForKey("SpineIndex", 1);
    store.setBoolForKey("IsAppOpenFirsTime_Spine", false);
    store.setFloatForKey("Scale_Ratio", 1.0f);
    store.setBoolForKey("Ad_Gravity_Bottom", true);
    store.setIntegerForKey("SpineResetData", 6000);
    for (int key = 1000; key < 6000; ++key) store.setStringForKey(std::to_string(key), "clip" + std::to_string(key));
    store.flush();
    game->boot();
    game->frames(1);

    size_t written = 0;
    for (const std::string& line : game->host().traceLines())
        if (line.find(" store flush ") != std::string::npos && line.find("nothing written") == std::string::npos) ++written;
    // The loop's one write, and the start-up entries' one change (the bound back to 1000).
    EXPECT_LE(written, 2u);
    expectStartupEntries(store);
    for (int key = 1000; key < 6000; key += 499) {
        EXPECT_TRUE(store.hasKey("SpineDataFlag_clip" + std::to_string(key))) << key;
        EXPECT_EQ(game->logCount("clip" + std::to_string(key)), 1u);
    }
    EXPECT_TRUE(store.hasKey("SpineDataFlag_")) << "the counter 6000 has no key";
    engine::KeyValueStore reread(store.getPath() + ".copy");
    std::filesystem::copy_file(store.getPath(), store.getPath() + ".copy");
    EXPECT_TRUE(reread.hasKey("SpineDataFlag_clip5999")) << "the loop's write is on disk";
}

// A kill during a photo's write leaves its temporary ("<name>.png.tmp.<pid>.<n>"). The next start
// sweeps them, but only with the folder to itself: another instance's write may be under way.
TEST_F(ShellTest, PhotoTemporariesLeftByAKillAreSweptAtTheNextStart) {
    const char* temporaries[] = {"Image_Save.png.tmp.4242.0", "Photo_click3_2.png.tmp.4242.1"};
    const char* kept[] = {"Image_Save.png", "Photo_click3_1.png", "notes.png.txt", "Photo.png.tmp."};
    for (bool otherInstance : {true, false}) {
        game = std::make_unique<gametest::GameHarness>(options());
        for (const char* name : temporaries) std::ofstream(game->folder() + name) << "half a picture";
        for (const char* name : kept) std::ofstream(game->folder() + name) << "kept";
        std::unique_ptr<KeyValueStore> other;
        if (otherInstance) {
            other = std::make_unique<KeyValueStore>(game->folder() + "other.store");
            other->hasKey("x");  // takes the folder's lock first
        }
        game->boot();
        game->frames(1);
        for (const char* name : temporaries)
            EXPECT_EQ(game->hasFile(name), otherInstance) << name << (otherInstance ? " (folder in use)" : "");
        for (const char* name : kept) EXPECT_TRUE(game->hasFile(name)) << name;
        game.reset();
    }
}

// A folder where the store file should be used to throw out of the file reader on every start.
// Now the launch runs on defaults, says so once, and leaves the folder as it is.
TEST_F(ShellTest, AFolderInThePlaceOfTheStoreStartsTheGameOnDefaults) {
    game = std::make_unique<gametest::GameHarness>(options());
    const std::string path = game->folder() + KeyValueStore::kFileName;
    std::filesystem::create_directory(path);
    game->boot();
    game->frames(2);
    expectStartupEntries(game->store());  // held in memory for the run
    EXPECT_NE(director()->getRunningScene(), nullptr);
    const std::vector<std::string> log = game->log();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.find("not a regular file") != std::string::npos; }),
              1);
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST(PhoneWindowSizes, ExactMatchesOnly) {
    struct Case {
        float w, h;
        bool phone;
    };
    const Case cases[] = {{568, 320, true},   {320, 568, true},   {1136, 640, true},  {640, 1136, true},
                          {2208, 1242, true}, {1242, 2208, true}, {1024, 768, false}, {768, 1024, false},
                          {568.5f, 320, false}, {1334, 751, false}, {0, 0, false}};
    for (const Case& c : cases) EXPECT_EQ(AppStartup::isPhoneWindowSize(c.w, c.h), c.phone) << c.w << " x " << c.h;
}

TEST_F(ShellTest, TheFirstSceneIsPushedAndScaledByTheStoredRatio) {
    gametest::GameOptions splash = options();
    splash.firstScene = nullptr;
    start(splash);
    game->frames(1);
    EXPECT_NE(game->host().findByClass("SplashScreen"), nullptr);
    EXPECT_EQ(director()->getSceneCount(), 1u);
    EXPECT_FLOAT_EQ(running()->getScaleY(), 1.0f);
    EXPECT_FALSE(director()->isDisplayStats());
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60.0);
}

struct LifeCase {
    const char* name;
    int music;
    bool trackResumed;
};
void PrintTo(const LifeCase& c, std::ostream* os) { *os << c.name; }

class LifeCycle : public ShellTest, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(LifeCycle, BackgroundPausesForegroundResumesMusicOnlyWhenOn) {
    start();
    engine::AudioEngine::getInstance()->playBackgroundMusic("music.mp3", true);
    music = GetParam().music;
    game->pause();
    EXPECT_TRUE(director()->isPaused());
    const double pausedAt = game->gameTime();
    game->frames(30);
    EXPECT_EQ(game->gameTime(), pausedAt) << "the game clock stands still";
    ASSERT_FALSE(game->audio().musicTracks().empty());
    EXPECT_TRUE(game->audio().musicTracks().back().isPausedAt(pausedAt));

    game->resume();
    EXPECT_FALSE(director()->isPaused());
    game->frames(1);
    EXPECT_EQ(game->audio().musicTracks().back().isPausedAt(game->gameTime()), !GetParam().trackResumed);
}

INSTANTIATE_TEST_SUITE_P(Music, LifeCycle,
                         ::testing::Values(LifeCase{"MusicOn", 1, true}, LifeCase{"MusicOff", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shelltest
