// The store against what a real device does to its file and folder: for each case, what it
// logs, what it keeps, what it leaves on disk, and that no good setting is lost.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <thread>

#include "engine/base/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/support/TestKit.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testkit::LogCapture;
using testkit::TempDir;

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeAll(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The settings a player has made, as the file holds them.
const std::map<std::string, KeyValueStore::Value> kGood = {
    {"IsLocalAppLanguage", true},
    {"MyMultiLanguageID", 3},
    {"Scale_Ratio", 1.0f},
    {"name", std::string("a b")},
};
const std::string kGoodText = KeyValueStore::serialize(kGood);

std::string withCrLf(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

// How a case is played: in this process, as an unprivileged user (the permission cases; root
// reads and writes through any mode), or on a small file system that is full.
enum class Where { Here, Unprivileged, FullDisk };

struct FailureCase {
    const char* what;
    Where where;
    std::function<void(const std::string& folder, const std::string& path)> prepare;
    const char* logs;               ///< the one line the start logs, by a fragment; "" = no line
    std::vector<std::string> kept;  ///< the good settings the store still answers
    bool flushWrites;               ///< a flush after a change writes the file
    bool leftAsFound;               ///< the file (or folder) found stays exactly as it was
    bool setAside;                  ///< the file found is kept as "<file>.corrupt-1"
};

std::vector<std::string> allGood() {
    std::vector<std::string> keys;
    for (const auto& entry : kGood) keys.push_back(entry.first);
    return keys;
}

std::string snapshot(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return "<folder holding " + readAll(path + "/inside") + ">";
    if (!fs::exists(path, ec)) return "<none>";
    return readAll(path);
}

using Problems = std::vector<std::string>;

// Starts a store on the prepared folder and adds every way it falls short of the case.
void observe(const FailureCase& c, const std::string& path, Problems& problems) {
    auto expect = [&](bool ok, const std::string& what) {
        if (!ok) problems.push_back(what);
    };
    LogCapture log;
    {
        KeyValueStore store(path);
        for (const auto& [key, value] : kGood) {
            const bool kept = std::find(c.kept.begin(), c.kept.end(), key) != c.kept.end();
            expect(store.hasKey(key) == kept, key + (kept ? " was lost" : " should not be there"));
        }
        if (c.kept.size() == kGood.size()) {
            expect(store.getBoolForKey("IsLocalAppLanguage") && store.getIntegerForKey("MyMultiLanguageID") == 3 &&
                       store.getFloatForKey("Scale_Ratio") == 1.0f && store.getStringForKey("name") == "a b",
                   "a kept setting changed its value");
        }
        const size_t startLines = log.lines().size();
        if (*c.logs == '\0') {
            expect(startLines == 0, "the start logged: " + (startLines ? log.lines()[0] : std::string()));
        } else {
            expect(startLines == 1 && log.count(c.logs) == 1,
                   std::string("the start should log one line with \"") + c.logs + "\", logged " +
                       std::to_string(startLines) + (startLines ? ": " + log.lines()[0] : std::string()));
        }
        store.setIntegerForKey("SpineIndex", 1);
        const bool first = store.flush();
        const bool second = store.flush();
        expect(first == c.flushWrites && second == c.flushWrites,
               std::string("flush answered ") + (first ? "true" : "false"));
        expect(log.count("cannot save") <= 1, "a failing flush logged more than once");
        if (!c.flushWrites && startLines == 0) expect(log.count("cannot save") == 1, "a failing flush was not logged");
    }
}

// What the start left on disk (checked with full rights again).
void checkLeftBehind(const FailureCase& c, const std::string& path, const std::string& found, Problems& problems) {
    auto expect = [&](bool ok, const std::string& what) {
        if (!ok) problems.push_back(what);
    };
    if (c.leftAsFound) expect(snapshot(path) == found, "the file found was changed: " + snapshot(path));
    if (c.setAside) expect(readAll(path + ".corrupt-1") == found, "the damaged file was not set aside");
    if (c.flushWrites) {
        auto written = KeyValueStore::parse(readAll(path));
        expect(written.has_value(), "the flush wrote no whole store");
        if (written) {
            expect(written->count("SpineIndex") == 1, "the change was not written");
            for (const std::string& key : c.kept) expect(written->count(key) == 1, key + " was not written back");
        }
    }
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
        const std::string name = entry.path().filename().string();
        expect(name.find(".tmp.") == std::string::npos, "a temporary was left behind: " + name);
    }
}

// Runs prepare and observe in a child process, in the situation the case needs; answers the
// problems (or one "skipped: ..." line when the situation cannot be made here).
Problems observeInChild(const FailureCase& c, const std::string& folder, const std::string& path) {
    int out[2];
    if (::pipe(out) != 0) return {"no pipe"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        auto report = [&](const std::vector<std::string>& lines) {
            std::string text;
            for (const std::string& line : lines) text += line + "\n";
            [[maybe_unused]] ssize_t n = ::write(out[1], text.data(), text.size());
            ::_exit(0);
        };
        if (c.where == Where::FullDisk) {
            // A private mount namespace, so the small file system is seen by nobody else.
            if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0)
                report({std::string("skipped: no small file system here (") + std::strerror(errno) + ")"});
        }
        c.prepare(folder, path);
        if (c.where == Where::FullDisk) {
            // Fill what is left.
            const int fd = ::open((folder + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
            const std::string block(4096, 'x');
            while (::write(fd, block.data(), block.size()) > 0) {
            }
            ::close(fd);
        }
        const std::string found = snapshot(path);
        const bool drop = c.where == Where::Unprivileged && ::geteuid() == 0;
        // Effective ids only, so that full rights come back for the look at what was left.
        if (drop && (::setegid(65534) != 0 || ::seteuid(65534) != 0)) report({"skipped: cannot drop privileges"});
        Problems problems;
        observe(c, path, problems);
        if (drop && (::seteuid(0) != 0 || ::setegid(0) != 0)) report({"cannot take the privileges back"});
        checkLeftBehind(c, path, found, problems);
        report(problems);
    }
    ::close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    std::vector<std::string> problems;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) problems.push_back("the child process failed");
    for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        problems.push_back(text.substr(at, end - at));
    return problems;
}

TEST(StoreFailures, EachCaseLogsKeepsAndLeavesWhatItShould) {
    auto store = [](const std::string& text) {
        return [text](const std::string&, const std::string& path) { writeAll(path, text); };
    };
    const std::vector<FailureCase> cases = {
        {"corrupt", Where::Here, store(std::string("\x00\xff garbage \x13\n", 13)), "corrupt", {}, true, false, true},
        {"truncated", Where::Here, store(kGoodText.substr(0, kGoodText.find("f Scale_Ratio"))), "corrupt",
         {"IsLocalAppLanguage", "MyMultiLanguageID"}, true, false, true},
        {"unreadable", Where::Unprivileged,
         [](const std::string& folder, const std::string& path) {
             writeAll(path, kGoodText);
             ::chmod(path.c_str(), 0);
             ::chmod(folder.c_str(), 0777);
         },
         "cannot read", {}, false, true, false},
        {"CRLF line ends", Where::Here, store(withCrLf(kGoodText)), "", allGood(), true, false, false},
        {"one bad line", Where::Here, store(replaced(kGoodText, "i MyMultiLanguageID 3", "i MyMultiLanguageID 3x")),
         "corrupt", {"IsLocalAppLanguage", "Scale_Ratio", "name"}, true, false, true},
        {"a directory in its place", Where::Here,
         [](const std::string&, const std::string& path) {
             fs::create_directory(path);
             writeAll(path + "/inside", "keep me");
         },
         "not a regular file", {}, false, true, false},
        {"a read-only folder", Where::Unprivileged,
         [](const std::string& folder, const std::string& path) {
             writeAll(path, kGoodText);
             ::chmod(folder.c_str(), 0555);
         },
         "", allGood(), false, true, false},
        {"a full disk", Where::FullDisk, store(kGoodText), "", allGood(), false, true, false},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.file(KeyValueStore::kFileName);
        Problems problems;
        if (c.where == Where::Here) {
            c.prepare(dir.path(), path);
            const std::string found = snapshot(path);
            observe(c, path, problems);
            checkLeftBehind(c, path, found, problems);
        } else {
            problems = observeInChild(c, dir.path(), path);
        }
        ::chmod(dir.path().c_str(), 0700);
        if (problems.size() == 1 && problems[0].starts_with("skipped:")) {
            std::cout << c.what << ": " << problems[0] << "\n";
            continue;
        }
        for (const std::string& problem : problems) ADD_FAILURE() << problem;
    }
}

// The full disk once more through the store's own writing seam, so the case is played even where
// no small file system can be mounted.
TEST(StoreFailures, AFailingWriteKeepsTheSettingsAndTheOldFile) {
    TempDir dir;
    const std::string path = dir.file(KeyValueStore::kFileName);
    writeAll(path, kGoodText);
    LogCapture log;
    KeyValueStore store(path);
    bool diskFull = true;
    store.setFileWriter([&](const std::string& p, const std::string& text, std::string* why) {
        if (!diskFull) return writeFileAtomically(p, text.data(), text.size(), why);
        *why = std::strerror(ENOSPC);
        return false;
    });
    store.setIntegerForKey("SpineIndex", 1);
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(log.count("cannot save"), 1) << "logged once, not at every flush";
    EXPECT_TRUE(log.contains("No space left on device"));
    EXPECT_EQ(readAll(path), kGoodText);
    EXPECT_EQ(store.getIntegerForKey("MyMultiLanguageID"), 3);
    EXPECT_EQ(store.getIntegerForKey("SpineIndex"), 1);

    diskFull = false;  // space again: the next flush writes everything
    EXPECT_TRUE(store.flush());
    auto written = KeyValueStore::parse(readAll(path));
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->size(), kGood.size() + 1);
}

TEST(StoreFailures, OnlyTheLastFewDamagedFilesAreKept) {
    TempDir dir;
    const std::string path = dir.file(KeyValueStore::kFileName);
    for (int start = 1; start <= 6; ++start) {
        writeAll(path, "damaged " + std::to_string(start));
        KeyValueStore(path).hasKey("a");
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    const std::string base = KeyValueStore::kFileName;
    ASSERT_EQ(names.size(), size_t(KeyValueStore::kKeptDamagedFiles));
    EXPECT_EQ(names, (std::vector<std::string>{base + ".corrupt-4", base + ".corrupt-5", base + ".corrupt-6"}));
    EXPECT_EQ(readAll(path + ".corrupt-6"), "damaged 6");
}

// A second instance on a folder in use says so, reads, and never writes or removes anything
// there, so the first one's temporaries and saves are safe.
TEST(StoreFailures, ASecondInstanceOnAFolderInUseRunsWithoutWriting) {
    TempDir dir;
    const std::string path = dir.file(KeyValueStore::kFileName);
    writeAll(path, kGoodText);
    KeyValueStore first(path);
    ASSERT_TRUE(first.hasKey("name"));
    ASSERT_TRUE(first.writesFile());
    // A temporary of a flush the first instance is making right now.
    const std::string inFlight = path + ".tmp.1.0";
    writeAll(inFlight, "half");

    LogCapture log;
    KeyValueStore second(path);
    EXPECT_EQ(second.getIntegerForKey("MyMultiLanguageID"), 3) << "the second instance still reads";
    EXPECT_FALSE(second.writesFile());
    EXPECT_EQ(log.count("in use by another instance"), 1);
    second.setIntegerForKey("MyMultiLanguageID", 9);
    EXPECT_FALSE(second.flush());
    EXPECT_TRUE(fs::exists(inFlight)) << "the second instance removed the first one's temporary";
    EXPECT_EQ(readAll(path), kGoodText);

    first.setIntegerForKey("SpineIndex", 1);
    EXPECT_TRUE(first.flush());
    fs::remove(inFlight);
}

// Two writers of one file at once (two threads here, two processes in the field): each write
// has a temporary of its own, so neither fails and the file is always one whole version.
TEST(StoreFailures, ConcurrentAtomicWritesNeverShareATemporary) {
    TempDir dir;
    const std::string path = dir.file("picture.png");
    std::atomic<int> failures{0};
    auto writer = [&](char fill) {
        const std::string text(20000, fill);
        for (int i = 0; i < 200; ++i)
            if (!writeFileAtomically(path, text.data(), text.size())) ++failures;
    };
    std::thread a(writer, 'a'), b(writer, 'b');
    a.join();
    b.join();
    EXPECT_EQ(failures.load(), 0);
    const std::string final = readAll(path);
    EXPECT_TRUE(final == std::string(20000, 'a') || final == std::string(20000, 'b'));
}

// Two instances of the game saving numbered copies into one folder at the same moment (twenty
// pairs of skirt orders once left 35 files for 40 designs: the free number was checked, then
// renamed over). A new file takes its name by a rename that never replaces, so forty writers at
// once each get a number of their own and every file holds its own writer's picture whole.
TEST(StoreFailures, WritersRacingForNumberedNamesEachGetTheirOwn) {
    TempDir dir;
    constexpr int kWriters = 40;
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const std::string text(30000, char('A' + w % 26));
            const std::string mine = std::to_string(w) + ":" + text;
            std::string why;
            const std::string path = writeNewFileAtomically(
                [&](int n) { return n <= 100 ? dir.file("Photo_click3_" + std::to_string(n) + ".png") : std::string(); },
                mine.data(), mine.size(), &why);
            ::_exit(path.empty() ? 1 : 0);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::set<int> writers;
    for (int n = 1; n <= kWriters; ++n) {
        const std::string text = readAll(dir.file("Photo_click3_" + std::to_string(n) + ".png"));
        const size_t colon = text.find(':');
        ASSERT_NE(colon, std::string::npos) << n;
        const int w = std::stoi(text.substr(0, colon));
        EXPECT_EQ(text.substr(colon + 1), std::string(30000, char('A' + w % 26))) << n;
        writers.insert(w);
    }
    EXPECT_EQ(writers.size(), size_t(kWriters)) << "forty distinct files, none overwritten";
    EXPECT_FALSE(std::filesystem::exists(dir.file("Photo_click3_41.png")));
    size_t left = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        left += entry.path().filename().string().find(".tmp.") != std::string::npos;
    EXPECT_EQ(left, 0u) << "no temporary left behind";
}

}  // namespace
}  // namespace engine
