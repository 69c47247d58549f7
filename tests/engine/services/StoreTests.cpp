/*
 * Runs KeyValueStore against real files in temporary folders and checks what comes back both
 * through its getters and through the static parse(). Most tests write with one store, flush it,
 * then read with a second store or with parse(), so they judge the file rather than the memory of
 * the writer. The damage tests plant hand-made text first and look at the files left beside it.
 * The last two tests add concurrency: a second thread that shares one store, and a forked process
 * that is killed while it flushes.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <climits>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "tests/support/TestKit.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {
namespace {

using testkit::LogCapture;
using testkit::TempDir;

// Reads in binary so that comparisons are byte for byte. A file that can't be opened gives an
// empty string, not an error.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The stream is a temporary, so it is closed at the end of the statement and the text can be read
// back by the next line. Existing content is replaced.
void writeAll(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(KeyValueStore, AbsentKeysReadZeroOrTheFallback) {
    TempDir dir;
    KeyValueStore store(dir.file("store"));
    EXPECT_FALSE(store.getBoolForKey("nothing"));
    EXPECT_EQ(store.getIntegerForKey("nothing"), 0);
    EXPECT_EQ(store.getFloatForKey("nothing"), 0.f);
    EXPECT_EQ(store.getDoubleForKey("nothing"), 0.0);
    EXPECT_EQ(store.getStringForKey("nothing"), "");
    EXPECT_EQ(store.getIntegerForKey("nothing", 1000), 1000);
    // Asked last, so it also shows that the reads above, with and without a fallback, did not
    // create the key.
    EXPECT_FALSE(store.hasKey("nothing"));
}

// Every type survives a flush and a fresh read of the file exactly, awkward text included.
TEST(KeyValueStore, ValuesRoundTripThroughTheFile) {
    TempDir dir;
    const std::string path = dir.file("store");
    // The C++ type of each literal picks the variant alternative: 1000 is an int, 1.0f a float and
    // 0.1 a double. The switch further down relies on the order bool, int, float, double, string.
    const std::vector<std::pair<std::string, KeyValueStore::Value>> table = {
        {"IsLocalAppLanguage", true},
        {"Ad_Gravity_Bottom", false},
        {"SpineResetData", 1000},
        {"lowest", INT_MIN},
        {"Scale_Ratio", 1.0f},
        {"third", 1.f / 3.f},
        {"tenth", 0.1},
        {"huge", 1e300},
        {"1000", std::string("a name with spaces")},
        {"SpineDataFlag_", std::string("")},
        {"odd key \\ with\ttabs", std::string("line one\nline two\r\\s back\\slash \xC3\xA9")},
    };
    {
        KeyValueStore store(path);
        for (const auto& [key, value] : table) {
            // The key is captured as k = key because C++17 does not let a lambda capture a
            // structured binding by name.
            std::visit([&, k = key](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The choice must be made at compile time: with a plain if, every branch would
                // have to compile for every type, and a string can't be passed to setBoolForKey.
                if constexpr (std::is_same_v<T, bool>) store.setBoolForKey(k, v);
                else if constexpr (std::is_same_v<T, int>) store.setIntegerForKey(k, v);
                else if constexpr (std::is_same_v<T, float>) store.setFloatForKey(k, v);
                else if constexpr (std::is_same_v<T, double>) store.setDoubleForKey(k, v);
                else store.setStringForKey(k, v);
            }, value);
        }
        ASSERT_TRUE(store.flush());
    }
    // The writing store is already destroyed here, so these values can only come from the file.
    KeyValueStore reread(path);
    for (const auto& [key, value] : table) {
        SCOPED_TRACE(key);
        switch (value.index()) {
            // The fallback is the opposite of the expected value, so a lost key fails even when
            // the expected value is false. The numeric cases need no such care because the table
            // holds no zero.
            case 0: EXPECT_EQ(reread.getBoolForKey(key, !std::get<bool>(value)), std::get<bool>(value)); break;
            case 1: EXPECT_EQ(reread.getIntegerForKey(key), std::get<int>(value)); break;
            case 2: EXPECT_EQ(reread.getFloatForKey(key), std::get<float>(value)); break;
            case 3: EXPECT_EQ(reread.getDoubleForKey(key), std::get<double>(value)); break;
            // The table has an empty string, which the default result could not tell from a
            // missing key; hence the fallback "absent".
            default: EXPECT_EQ(reread.getStringForKey(key, "absent"), std::get<std::string>(value));
        }
    }
}

TEST(KeyValueStore, ReadsConvertBetweenTypes) {
    TempDir dir;
    KeyValueStore store(dir.file("store"));
    store.setIntegerForKey("int", 7);
    store.setFloatForKey("float", 2.5f);
    store.setStringForKey("number text", "12");
    store.setStringForKey("word", "hello");
    EXPECT_EQ(store.getFloatForKey("int"), 7.f);
    EXPECT_TRUE(store.getBoolForKey("int"));
    // The stored 2.5 reads as the integer 2.
    EXPECT_EQ(store.getIntegerForKey("float"), 2);
    EXPECT_EQ(store.getIntegerForKey("number text"), 12);
    // Text that is no number gives the caller's fallback, just as an absent key does.
    EXPECT_EQ(store.getIntegerForKey("word", -1), -1);
    EXPECT_EQ(store.getStringForKey("int"), "7");
}

// A damaged file is set aside and logged; every well-formed entry in it is kept and written back.
TEST(KeyValueStore, DamagedFilesAreSetAsideKeepingTheirGoodEntries) {
    // Two entries, a and b. Some of the cases below cut this text or add to it, so they follow
    // whatever serialize() writes.
    const std::string good = KeyValueStore::serialize({{"a", 1}, {"b", std::string("x")}});
    struct Case {
        const char* what;
        std::string text;
        int a;  // what "a" reads afterwards (-1: lost with its line)
    };
    // Damage costs only the line it is in: the bad escape loses k but keeps the a after it, while
    // 12abc loses a as a whole instead of reading as 12. Of two lines with the same key the first
    // wins. The binary case passes its length, 11, because its first byte is zero and would
    // otherwise end the string.
    const std::vector<Case> damaged = {
        {"not a store", "<?xml version=\"1.0\"?><userDefaultRoot/>", -1},
        {"cut off before the end line", good.substr(0, good.size() - 7), 1},
        {"cut off inside an entry", good.substr(0, good.find("s b") + 3), 1},
        {"wrong entry count", "seamlark-store 1\ni a 1\nend 2\n", 1},
        {"lines after the end line", good + "i c 2\n", 1},
        {"bad escape", "seamlark-store 1\ns k a\\qb\ni a 1\nend 2\n", 1},
        {"bad number", "seamlark-store 1\ni a 12abc\nend 1\n", -1},
        {"duplicate key", "seamlark-store 1\ni a 1\ni a 2\nend 2\n", 1},
        {"binary noise", std::string("\x00\xff\x13seamlark", 11), -1},
    };
    for (const Case& c : damaged) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.file("UserDefault.store");
        writeAll(path, c.text);
        {
            LogCapture log;
            KeyValueStore store(path);
            EXPECT_EQ(store.getIntegerForKey("a", -1), c.a);
            // The set-aside copy must equal the damaged input byte for byte, including the parts
            // that could not be read.
            EXPECT_EQ(readAll(path + ".corrupt-1"), c.text);
            // The file was moved, not copied: nothing is left at the path until the flush below
            // writes a new store.
            EXPECT_FALSE(std::filesystem::exists(path));
            EXPECT_EQ(log.count("corrupt"), 1);

            // The store goes on working and writes back what it kept.
            store.setIntegerForKey("z", 5);
            ASSERT_TRUE(store.flush());
        }
        // Uses parse() directly, which shows that the rewritten file is well formed without going
        // through the recovery tested above.
        auto reread = KeyValueStore::parse(readAll(path));
        ASSERT_TRUE(reread.has_value());
        EXPECT_EQ(reread->count("a"), c.a == -1 ? 0u : 1u);
        EXPECT_EQ(std::get<int>(reread->at("z")), 5);
        // A second bad file does not overwrite the first.
        writeAll(path, c.text);
        // The name ending in corrupt-1 is still taken by the first file, so this copy has to get
        // the next number.
        KeyValueStore(path).hasKey("a");
        EXPECT_EQ(readAll(path + ".corrupt-2"), c.text);
    }
}

TEST(KeyValueStore, FlushTracesAStoreEvent) {
    TempDir dir;
    std::vector<std::string> events;
    // The sink is global and holds a reference to the local vector, so it has to be removed before
    // the vector goes away.
    setTraceSink([&](const char* kind, const std::string& detail) { events.push_back(std::string(kind) + " " + detail); });
    KeyValueStore store(dir.file("store"));
    store.setIntegerForKey("SpineIndex", 1);
    store.flush();
    // Reset before the ASSERT below, which leaves the test at once on failure and would skip a
    // later reset.
    setTraceSink(nullptr);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "store flush 1 entries");
}

// "k<i>", built by appending (GCC 12 warns falsely on "k" + std::to_string(i) at -O3).
std::string numberedKey(int i) {
    std::string key = "k";
    key += std::to_string(i);
    return key;
}

// The host's thread writes and flushes while the engine thread reads: no torn values, nothing
// lost, and the final file holds every write.
TEST(KeyValueStore, SecondThreadWritesWhileTheEngineReads) {
    TempDir dir;
    const std::string path = dir.file("store");
    KeyValueStore store(path);
    constexpr int kWrites = 400;
    std::thread host([&] {
        for (int i = 0; i < kWrites; ++i) {
            // The text is written before "last". A reader that sees last == i may therefore expect
            // k<i> to be there already; swapping the two lines would break the check in the loop
            // below.
            store.setStringForKey(numberedKey(i), std::string(64, static_cast<char>('a' + i % 26)));
            store.setIntegerForKey("last", i);
            // Flushes at 0, 20, and so on up to 380, so reads also overlap with file writes.
            if (i % 20 == 0) store.flush();
        }
    });
    int lastSeen = -1;
    while (lastSeen < kWrites - 1) {
        int last = store.getIntegerForKey("last", -1);
        EXPECT_GE(last, lastSeen);  // writes are seen in order
        lastSeen = last;
        // Until the first write arrives, "last" reads as -1 and there is no text to look up.
        if (last >= 0) {
            std::string v = store.getStringForKey(numberedKey(last));
            // The expected text follows from the index alone: for 27 it is 64 times 'b', since 27
            // % 26 is 1. A torn value would mix letters or have another length.
            EXPECT_EQ(v, std::string(64, static_cast<char>('a' + last % 26)));
        }
    }
    host.join();
    // The thread's last flush was at 380, so the later keys need this one to be sure of reaching
    // the file.
    ASSERT_TRUE(store.flush());
    KeyValueStore reread(path);
    for (int i = 0; i < kWrites; ++i) EXPECT_TRUE(reread.hasKey(numberedKey(i))) << i;
}

// A writer process killed at arbitrary moments in a flush loop leaves either the old or the new
// whole store on disk: never a half-written or mixed file.
TEST(KeyValueStore, WriterKilledMidFlushLeavesAWholeStore) {
    TempDir dir;
    const std::string path = dir.file("UserDefault.store");
    constexpr int kKeys = 200;
    auto key = [](int k) { return "key " + std::to_string(k); };
    // Each value names its generation, so one entry from another flush is enough to expose a mixed
    // file. The padding brings the 200 values to more than 18 kB per flush.
    auto valueFor = [](int generation) { return "generation " + std::to_string(generation) + std::string(80, '.'); };

    // The fixed seed repeats the delays, but where the kill lands still depends on scheduling.
    std::mt19937 random(20260101);
    int lastGeneration = 0;
    int roundsWithFile = 0;
    for (int round = 0; round < 25; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            KeyValueStore store(path);
            // The child goes on from the generation on disk, or starts at 1 when there is none.
            // The loop has no end: the child must never return into the test runner, and only
            // SIGKILL stops it.
            for (int generation = store.getIntegerForKey("generation") + 1;; ++generation) {
                for (int k = 0; k < kKeys; ++k) store.setStringForKey(key(k), valueFor(generation));
                store.setIntegerForKey("generation", generation);
                store.flush();
            }
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 30000)(random));
        ::kill(child, SIGKILL);
        // Waiting reaps the child and makes sure it is gone before its file is examined.
        int status = 0;
        ::waitpid(child, &status, 0);

        // An early kill may come before the first flush has finished, so a missing file is
        // accepted only while no generation has been seen.
        if (!std::filesystem::exists(path)) {
            ASSERT_EQ(lastGeneration, 0) << "the store file vanished";
            continue;
        }
        ++roundsWithFile;
        auto values = KeyValueStore::parse(readAll(path));
        ASSERT_TRUE(values.has_value()) << "round " << round << ": a half-written store";
        // The 200 text keys plus "generation" itself.
        ASSERT_EQ(values->size(), static_cast<size_t>(kKeys + 1));
        int generation = std::get<int>(values->at("generation"));
        // Equal is allowed: a round killed before its first flush completes leaves the previous
        // round's file.
        EXPECT_GE(generation, lastGeneration);
        for (int k = 0; k < kKeys; ++k)
            ASSERT_EQ(std::get<std::string>(values->at(key(k))), valueFor(generation)) << "a mixed store";
        lastGeneration = generation;
    }
    // Without this the test would pass even if every child died before writing anything.
    EXPECT_GT(roundsWithFile, 0);
    // The next start clears what a killed flush left behind; nothing was ever set aside.
    KeyValueStore(path).hasKey("generation");
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string(), "UserDefault.store");
}

}  // namespace
}  // namespace engine
