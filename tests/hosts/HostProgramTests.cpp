// The two host programs as a player or a script starts them: from any folder they take their
// build's assets, --snapshots makes its folder, the desktop window closes when the game asks the
// host to end it, the script's limits are refused with the line named and bad bytes escaped, the
// trace survives a kill, and random play reports and fails as it should.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "hosts/common/AssetFolder.h"
#include "tests/support/TestKit.h"

namespace {

namespace fs = std::filesystem;

std::string quoted(const std::string& s) { return "'" + s + "'"; }

struct RunResult {
    int status = -1;  // the exit status, or -1 when killed by a signal
    std::string out;  // standard output and error together
};

/// Runs a shell command from `dir`, its output collected.
RunResult run(const std::string& command, const std::string& dir = "/") {
    testkit::TempDir scratch("seamlark-run");
    const std::string outFile = scratch.file("out.txt");
    const std::string line = "cd " + quoted(dir) + " && " + command + " >" + quoted(outFile) + " 2>&1";
    const int raw = std::system(line.c_str());
    RunResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::stringstream text;
    text << std::ifstream(outFile, std::ios::binary).rdbuf();
    r.out = text.str();
    return r;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

const std::string kHeadless = SEAMLARK_HEADLESS_BINARY;

// --- where the assets come from

TEST(AssetFolder, TheProgramFindsTheGeneratedAssetsAboveItsOwnFolder) {
    testkit::TempDir root;
    const fs::path tree = root.path();
    fs::create_directories(tree / "build/hosts/desktop");
    fs::create_directories(tree / "build/assets");
    fs::create_directories(tree / "assets");  // the sources: no manifest
    std::ofstream(tree / "build/hosts/desktop/seamlark") << "";
    const fs::path program = tree / "build/hosts/desktop/seamlark";
    EXPECT_EQ(hosts::buildAssetFolder(program), "") << "no generated folder yet";
    std::ofstream(tree / "build/assets" / hosts::kAssetManifest) << "x\n";
    EXPECT_EQ(hosts::buildAssetFolder(program), (tree / "build/assets").string() + "/");
    // Through a link to the program, the program's own place counts.
    fs::create_directories(tree / "bin");
    fs::create_symlink(program, tree / "bin/seamlark");
    EXPECT_EQ(hosts::buildAssetFolder(tree / "bin/seamlark"), (tree / "build/assets").string() + "/");
    EXPECT_EQ(hosts::buildAssetFolder(""), "");
}

TEST(AssetFolder, TheCommandLineAndAnExplicitSettingComeFirst) {
    EXPECT_EQ(hosts::chooseAssetFolder("/given/"), "/given/");
    // This test program lives in the build tree too, so it finds the build's assets.
    EXPECT_EQ(hosts::chooseAssetFolder(""), std::string(SEAMLARK_BUILD_DIR) + "/assets/");
    ::setenv("SEAMLARK_ASSET_FOLDER", "/from/the/environment/", 1);
    EXPECT_EQ(hosts::chooseAssetFolder(""), "/from/the/environment/");
    ::unsetenv("SEAMLARK_ASSET_FOLDER");
}

/// The share of magenta placeholder pixels in a PNG.
double magentaShare(const std::string& png) {
    double share = 1.0;
    if (engine::Image* image = engine::Image::createWithFile(png); image && !image->empty()) {
        size_t magenta = 0;
        for (int y = 0; y < image->getHeight(); ++y)
            for (int x = 0; x < image->getWidth(); ++x) magenta += image->pixelAt(x, y) == 0xFFFF00FFu;
        share = double(magenta) / double(image->getWidth() * image->getHeight());
    }
    engine::AutoreleasePool::instance().drain();
    return share;
}

TEST(HeadlessProgram, StartedElsewhereShowsTheTitlesArtAndSnapshotsIntoANewFolder) {
    testkit::TempDir dir;
    const std::string script = dir.write("shot.txt", "1.5 snapshot title.png\n");
    const std::string shots = dir.file("new/deeper/shots");
    const RunResult r = run(quoted(kHeadless) + " --scene title --seconds 2 --script " + quoted(script) + " --writable " +
                      quoted(dir.file("w")) + " --snapshots " + quoted(shots));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_FALSE(has(r.out, "cannot load picture")) << r.out;
    EXPECT_TRUE(has(r.out, " snapshot title.png")) << r.out;
    ASSERT_TRUE(fs::is_regular_file(shots + "/title.png"));
    EXPECT_LT(magentaShare(shots + "/title.png"), 0.01);
}

TEST(HeadlessProgram, ASnapshotFolderThatCannotBeMadeIsRefused) {
    testkit::TempDir dir;
    dir.write("file", "x");
    const RunResult r = run(quoted(kHeadless) + " --seconds 1 --snapshots " + quoted(dir.file("file/sub")));
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_TRUE(has(r.out, "cannot make the snapshot folder")) << r.out;
}

// --- the desktop window

#ifdef SEAMLARK_DESKTOP_BINARY
std::string desktop(const std::string& args) {
    // As the smoke test: SDL's dummy sound, no leak check of SDL's X11 libraries.
    return "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1024x768x24' " +
           quoted(SEAMLARK_DESKTOP_BINARY) + " " + args;
}

class DesktopProgram : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    }
    testkit::TempDir dir;
};

TEST_F(DesktopProgram, TheTitlesBackKeyEndsTheGameAndClosesTheWindow) {
    // The title's back key is on from 3 s; the key comes at 5 s, the window would run to 15 s.
    const RunResult r = run(desktop("--frames 900 --back-at 300 --seed 3 --writable " + quoted(dir.file("w"))));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(has(r.out, "host: getInstance")) << r.out;
    EXPECT_TRUE(has(r.out, "desktop: the game asked to end; closing the window")) << r.out;
    EXPECT_TRUE(has(r.out, "seamlark: 300 frames shown")) << r.out;
}

TEST_F(DesktopProgram, StartedElsewhereWithoutAssetsItFindsTheBuildsArt) {
    const RunResult r = run(desktop("--frames 30 --writable " + quoted(dir.file("w"))), dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_FALSE(has(r.out, "cannot load picture")) << r.out;
    EXPECT_FALSE(has(r.out, "cannot play")) << r.out;
    EXPECT_TRUE(has(r.out, "seamlark: 30 frames shown")) << r.out;
}
#endif

// --- the script's limits

struct LimitCase {
    const char* name;
    const char* script;
    const char* flags;
    const char* says;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class ScriptLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ScriptLimit, IsRefusedWithExitTwoNamingTheLine) {
    testkit::TempDir dir;
    const std::string script = dir.write("limits.txt", std::string("0 back\n") + GetParam().script + "\n");
    const RunResult r = run("timeout 60 " + quoted(kHeadless) + " " + GetParam().flags + " --script " + quoted(script));
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_TRUE(has(r.out, "limits.txt:2: ")) << r.out;
    EXPECT_TRUE(has(r.out, GetParam().says)) << r.out;
    for (char c : r.out) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << "a raw byte " << int(c) << " in " << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptLimit,
    ::testing::Values(
        LimitCase{"TimeWithoutSeconds", "1e300 tap 1 1", "", "beyond the limit of 86400 s"},
        LimitCase{"DragDuration", "0 drag 0 0 10 10 1e9", "--seconds 3", "duration of 1e+09 s is beyond the limit"},
        LimitCase{"BinaryVerb", "1 t\x01\xffp 3 4", "", "unknown event 't\\x01\\xffp'"},
        LimitCase{"BinaryNumber", "1 tap 3 \x1b[31m4", "", "'\\x1b[31m4' is not a number"},
        LimitCase{"LongWord", "1 tap 3 4444444444444444444444444444444444444444444444444444x", "",
                  "'4444444444444444444444444444444444444444...' is not a number"}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST(HeadlessProgram, SecondsBeyondTheLimitAreRefused) {
    const RunResult r = run(quoted(kHeadless) + " --seconds 1e300");
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_TRUE(has(r.out, "from 0 to 86400")) << r.out;
}

TEST(HeadlessProgram, ADragAsLongAsTheLimitPlaysFrameByFrame) {
    // A day-long drag cut off after 3 s: made as it plays, it costs nothing up front.
    testkit::TempDir dir;
    const std::string script = dir.write("drag.txt", "0 drag 0 0 1000 700 86400\n");
    const RunResult r = run("timeout 60 " + quoted(kHeadless) + " --seconds 3 --scene hub --script " + quoted(script));
    EXPECT_EQ(r.status, 0) << r.out;
}

// --- the trace

TEST(HeadlessProgram, TheTraceIsThereWholeWhenTheProgramIsKilled) {
    // Before, standard output into a file was fully buffered: a kill lost the trace's first
    // kilobytes and cut its last line.
    testkit::TempDir dir;
    const std::string trace = dir.file("trace.txt");
    std::string command = "(";
    command += quoted(kHeadless);
    command += " --scene title --seconds 86400 >" + quoted(trace);
    command += " 2>/dev/null & pid=$!; for i in $(seq 300); do grep -q ' scene Mainscreen' " + quoted(trace);
    command += " && break; sleep 0.1; done; kill -9 $pid; wait $pid; true)";
    run(command);
    std::stringstream text;
    text << std::ifstream(trace, std::ios::binary).rdbuf();
    const std::string s = text.str();
    EXPECT_TRUE(has(s, " scene Mainscreen")) << s;
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.back(), '\n') << "the last line is whole";
}

// --- random play

TEST(HeadlessProgram, RandomPlayOverEverySceneOfTheDirectoryRunsClean) {
    const RunResult list = run(quoted(kHeadless) + " --list-scenes");
    ASSERT_EQ(list.status, 0);
    std::istringstream rows(list.out);
    std::string row;
    int scenes = 0;
    while (std::getline(rows, row)) {
        const std::string name = row.substr(0, row.find(' '));
        testkit::TempDir dir;
        const RunResult r = run(quoted(kHeadless) + " --random-play 2 --seconds 30 --scene " + name + " --writable " +
                          quoted(dir.file("w")) + " --trace " + quoted(dir.file("trace.txt")));
        EXPECT_EQ(r.status, 0) << name << ": " << r.out;
        EXPECT_TRUE(has(r.out, "random play seed 2 on " + name + ": 30.0 s, ")) << r.out;
        ++scenes;
    }
    EXPECT_GE(scenes, 5);
}

TEST(HeadlessProgram, RandomPlayStaysOnAWorkshopWhenAsked) {
    testkit::TempDir dir;
    const RunResult r = run(quoted(kHeadless) + " --random-play 4 --seconds 300 --scene overlay --stay --writable " +
                            quoted(dir.file("w")) + " --trace " + quoted(dir.file("trace.txt")));
    ASSERT_EQ(r.status, 0) << r.out;
    // "..., SampleWorkshopScene 291 s, ...": nearly all of the run.
    const size_t at = r.out.find("SampleWorkshopScene ");
    ASSERT_NE(at, std::string::npos) << r.out;
    EXPECT_GT(std::stod(r.out.substr(at + std::string("SampleWorkshopScene ").size())), 270.0) << r.out;
}

// A stuck stretch of 0 s once recursed until the stack overflowed, and a folder given as the
// script ran as an empty script and exited 0. Each is refused with a clear message and exit 2.
TEST(HeadlessProgram, ToolFlagsThatCannotWorkAreRefusedWithExitTwo) {
    testkit::TempDir dir;
    std::filesystem::create_directory(dir.file("a folder"));
    const std::string script = dir.write("two.txt", "0 back\n");
    struct Case {
        std::string flags, says;
    };
    const Case cases[] = {
        {"--random-play 1 --stuck-seconds 0", "--stuck-seconds needs at least 1 s"},
        {"--random-play 1 --stuck-seconds 0.5", "--stuck-seconds needs at least 1 s"},
        {"--script " + quoted(dir.file("a folder")), "is a folder, not a file"},
        {"--random-play 1 --from-script " + quoted(dir.file("a folder")), "is a folder, not a file"},
        {"--from-script " + quoted(script), "--from-script goes with --random-play"},
        {"--random-play 1 --at 5", "--at goes with --from-script"},
    };
    for (const Case& c : cases) {
        const RunResult r = run("timeout 60 " + quoted(kHeadless) + " " + c.flags);
        EXPECT_EQ(r.status, 2) << c.flags << ": " << r.out;
        EXPECT_TRUE(has(r.out, c.says)) << c.flags << ": " << r.out;
    }
}

// Random play from a point of an order's script: the script takes the game into the skirt
// workshop, random play goes on from there and says where it started and what the finales wrote.
TEST(HeadlessProgram, RandomPlayGoesOnFromAPointOfAnExampleScript) {
    testkit::TempDir dir;
    const std::string script = std::string(SEAMLARK_SOURCE_DIR) + "/scripts/examples/skirt_order.txt";
    const RunResult r = run(quoted(kHeadless) + " --seed 3 --random-play 1 --from-script " + quoted(script) +
                            " --at 50 --seconds 30 --writable " + quoted(dir.file("w")) + " --trace " +
                            quoted(dir.file("trace.txt")));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(has(r.out, "random play seed 1 on skirt_order.txt at 50.0 s: 30.0 s, ")) << r.out;
    EXPECT_TRUE(has(r.out, "; photos: ")) << r.out;
    const size_t at = r.out.find("Ph3_frockView ");
    ASSERT_NE(at, std::string::npos) << "the run starts in the skirt: " << r.out;
    EXPECT_GT(std::stod(r.out.substr(at + std::string("Ph3_frockView ").size())), 0.0) << r.out;
}

TEST(HeadlessProgram, RandomPlayRefusesAnUnknownScene) {
    const RunResult r = run(quoted(kHeadless) + " --random-play 1 --scene nowhere");
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_TRUE(has(r.out, "no scene 'nowhere'")) << r.out;
}

}  // namespace
