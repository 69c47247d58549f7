// seamlark-headless: the game on the virtual clock, without a window, driven by a script or by
// random play.
//
//   seamlark-headless [--seconds S] [--seed N] [--script FILE] [--scene NAME] [--writable DIR]
//                     [--assets DIR] [--snapshots DIR] [--trace FILE] [--draw]
//   seamlark-headless --random-play SEED [--seconds S] [--stuck-seconds S] [--scene NAME] [--stay] ...
//   seamlark-headless --list-scenes
//
// Prints the trace (`FRAME TIME KIND DETAIL`) to standard output or the --trace file, each line
// whole and flushed as it happens, so that a crash or a kill loses none. --scene starts on a row
// of the game's scene directory instead of the splash. --assets defaults to the build's own
// generated assets (hosts/common/AssetFolder.h); --snapshots makes its folder.
//
// Random play (hosts/headless/RandomPlay.h) plays S seconds (default 60) from the seed; the game's
// random source takes the same seed unless --seed names another. It ends with a summary on
// standard error and exit status 0, or 1 when the engine logged an error or the game got stuck,
// after printing the reason, the seed and the last events. A crash prints the same (CrashReport.h).
// With --stay, a scene pushed over another (a workshop over the hub) is pushed again whenever the
// game comes back to the scene under it, so that the whole run plays that scene.
//
// A bad flag or a malformed script line is refused with exit status 2.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "hosts/common/AssetFolder.h"
#include "hosts/headless/CrashReport.h"
#include "hosts/headless/GameEntry.h"
#include "hosts/headless/Harness.h"
#include "hosts/headless/RandomPlay.h"
#include "SceneDirectory.h"

#include "engine/director/Director.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Scene.h"

namespace {

struct Options {
    std::optional<double> seconds;
    std::optional<uint64_t> seed;
    std::optional<uint64_t> randomPlay;
    double stuckSeconds = 60.0;
    std::string script, writable, assets, snapshots, trace, scene;
    bool draw = false;
    bool listScenes = false;
    bool stay = false;
};

constexpr int kUsageError = 2;
constexpr int kPlayFailed = 1;
constexpr double kDefaultRandomPlaySeconds = 60.0;

void usage(const std::string& problem) {
    std::fprintf(stderr,
                 "seamlark-headless: %s\n"
                 "usage: seamlark-headless [--seconds S] [--seed N] [--script FILE] [--scene NAME]\n"
                 "                         [--writable DIR] [--assets DIR] [--snapshots DIR] [--trace FILE] [--draw]\n"
                 "       seamlark-headless --random-play SEED [--seconds S] [--stuck-seconds S] [--scene NAME] [--stay] ...\n"
                 "       seamlark-headless --list-scenes\n",
                 problem.c_str());
}

bool parseSeconds(const char* text, double& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtod(text, &end);
    return *text && *end == '\0' && errno == 0 && std::isfinite(out) && out >= 0.0 &&
           out <= headless::kMaxScriptSeconds;
}

bool parseSeed(const char* text, uint64_t& out) {
    if (!*text || *text == '-') return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtoull(text, &end, 10);
    return *end == '\0' && errno == 0;
}

/// Answers false (after saying why) on a bad command line.
bool parseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--draw" || flag == "--list-scenes" || flag == "--stay") {
            (flag == "--draw" ? o.draw : flag == "--stay" ? o.stay : o.listScenes) = true;
            continue;
        }
        if (flag == "--help" || flag == "-h") {
            usage("the game without a window");
            std::exit(0);
        }
        std::string* text = flag == "--script"      ? &o.script
                            : flag == "--writable"  ? &o.writable
                            : flag == "--assets"    ? &o.assets
                            : flag == "--snapshots" ? &o.snapshots
                            : flag == "--trace"     ? &o.trace
                            : flag == "--scene"     ? &o.scene
                                                    : nullptr;
        const bool seconds = flag == "--seconds" || flag == "--stuck-seconds";
        const bool seed = flag == "--seed" || flag == "--random-play";
        if (!text && !seconds && !seed) {
            usage("unknown flag " + headless::quotedWord(flag));
            return false;
        }
        if (i + 1 >= argc) {
            usage(flag + " needs a value");
            return false;
        }
        const char* value = argv[++i];
        if (text) {
            *text = value;
        } else if (seconds) {
            double s = 0;
            if (!parseSeconds(value, s)) {
                usage(flag + " needs a number of seconds from 0 to " +
                      std::to_string(int(headless::kMaxScriptSeconds)) + ", not " + headless::quotedWord(value));
                return false;
            }
            if (flag == "--seconds") o.seconds = s;
            else o.stuckSeconds = s;
        } else {
            uint64_t n = 0;
            if (!parseSeed(value, n)) {
                usage(flag + " needs a whole number >= 0, not " + headless::quotedWord(value));
                return false;
            }
            (flag == "--seed" ? o.seed : o.randomPlay) = n;
        }
    }
    return true;
}

/// When the last scripted touch is over.
double scriptEnd(const std::vector<headless::ScriptEvent>& events) {
    double end = 0.0;
    for (const auto& ev : events) end = std::max(end, ev.time + ev.duration + 1.0 / 60.0);
    return end;
}

/// One trace line, written whole and flushed at once.
void writeLine(FILE* out, const std::string& text) {
    std::string line = text;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out);
    std::fflush(out);
}

int reportRandomPlay(const headless::RandomPlayResult& result, uint64_t seed, const std::string& scene,
                     double wallSeconds) {
    const double speed = wallSeconds > 0 ? result.seconds / wallSeconds : 0.0;
    std::string scenes;
    for (const auto& [name, seconds] : result.sceneSeconds) {
        char part[160];
        std::snprintf(part, sizeof part, "%s%s %.0f s", scenes.empty() ? "" : ", ", name.c_str(), seconds);
        scenes += part;
    }
    std::fprintf(stderr, "random play seed %llu on %s: %s; %.1f s of real time (%.0fx); scenes: %s\n",
                 static_cast<unsigned long long>(seed), scene.c_str(), result.summary().c_str(), wallSeconds, speed,
                 scenes.c_str());
    if (result.ok()) return 0;
    std::fprintf(stderr, "random play seed %llu on %s FAILED: %s\nlast events (oldest first):\n",
                 static_cast<unsigned long long>(seed), scene.c_str(), result.reason.c_str());
    for (const std::string& line : result.lastEvents) std::fprintf(stderr, "  %s\n", line.c_str());
    return kPlayFailed;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parseArgs(argc, argv, opt)) return kUsageError;
    if (opt.listScenes) {
        for (const SceneEntry& entry : SceneDirectory::entries()) {
            const std::string chain = SceneDirectory::chainColumn(entry);
            if (chain.empty()) std::printf("%-18s %s\n", entry.name, entry.what);
            else std::printf("%-18s %s [%s]\n", entry.name, entry.what, chain.c_str());
        }
        return 0;
    }
    const SceneEntry* entry = nullptr;
    if (!opt.scene.empty() && !(entry = SceneDirectory::find(opt.scene))) {
        usage("no scene " + headless::quotedWord(opt.scene) + " (--list-scenes lists them)");
        return kUsageError;
    }

    std::vector<headless::ScriptEvent> events;
    if (!opt.script.empty()) {
        std::ifstream in(opt.script);
        if (!in) {
            std::fprintf(stderr, "seamlark-headless: cannot read the script '%s'\n", opt.script.c_str());
            return kUsageError;
        }
        headless::ScriptError error;
        if (!headless::parseScript(in, events, error)) {
            std::fprintf(stderr, "%s:%d: %s\n", opt.script.c_str(), error.line, error.message.c_str());
            return kUsageError;
        }
    }
    if (!opt.snapshots.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(opt.snapshots, ec);
        if (ec || !std::filesystem::is_directory(opt.snapshots)) {
            std::fprintf(stderr, "seamlark-headless: cannot make the snapshot folder '%s': %s\n",
                         opt.snapshots.c_str(), ec ? ec.message().c_str() : "not a folder");
            return kUsageError;
        }
    }

    FILE* out = stdout;
    if (!opt.trace.empty()) {
        out = std::fopen(opt.trace.c_str(), "w");
        if (!out) {
            std::fprintf(stderr, "seamlark-headless: cannot write the trace '%s'\n", opt.trace.c_str());
            return kUsageError;
        }
    }
    // Whole lines, flushed as they come, even when standard output is a file or a pipe.
    std::setvbuf(out, nullptr, _IOLBF, 1 << 16);

    headless::HarnessOptions ho;
    ho.seed = opt.seed.value_or(opt.randomPlay.value_or(1));
    ho.writableDir = opt.writable;
    ho.assetsDir = hosts::chooseAssetFolder(opt.assets);
    ho.snapshotsDir = opt.snapshots;
    // Log lines are in the trace either way; random play keeps standard error for its report.
    ho.logToStderr = out != stdout && !opt.randomPlay;

    // One canvas for --draw and for snapshots; a snapshot without --draw draws the frame first.
    auto renderer = std::make_unique<engine::SoftwareRenderer>();
    const bool drawing = opt.draw;
    headless::Harness::setSnapshotHandler([&renderer, drawing](const std::string& path) {
        auto* director = engine::Director::getInstance();
        if (!drawing) {
            engine::DrawList list;
            engine::RenderContext ctx{&list, engine::AffineTransform::identity()};
            if (auto* scene = director->getRunningScene()) scene->visit(ctx, engine::AffineTransform::identity());
            renderer->drawFrame(list, director->getWinSize());
        }
        return renderer->saveToFile(path);
    });

    headless::installGameEntry();
    if (entry) SceneDirectory::prepareLaunch(*entry);
    int code = 0;
    {
        headless::Harness harness(ho);
        harness.setTraceListener([out](const headless::TraceEvent& ev) { writeLine(out, ev.format()); });
        harness.boot();
        if (opt.draw) harness.setFrameSink(renderer.get());
        std::string under;  // the content class of the scene the row's own is pushed over
        if (entry && entry->pushesOver()) {
            harness.advanceFrames(1);
            if (engine::Node* content = harness.contentNode()) under = content->describe();
            SceneDirectory::pushOver(*entry);
        }
        if (opt.randomPlay) harness.advanceFrames(1);  // the first scene is on screen
        if (opt.randomPlay) {
            const std::string scene = entry ? entry->name : "splash";
            headless::crash::install("random play seed " + std::to_string(*opt.randomPlay) + " on " + scene);
            headless::RandomPlayOptions rp;
            rp.seed = *opt.randomPlay;
            rp.seconds = opt.seconds.value_or(kDefaultRandomPlaySeconds);
            rp.stuckSeconds = opt.stuckSeconds;
            if (opt.stay && !under.empty()) {
                rp.onSceneChange = [&under, entry](const std::string& content) {
                    if (content == under) SceneDirectory::pushOver(*entry);
                };
            }
            const auto started = std::chrono::steady_clock::now();
            const headless::RandomPlayResult result = headless::RandomPlay(harness, rp).run();
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            code = reportRandomPlay(result, rp.seed, scene, wall);
            headless::crash::uninstall();
        } else {
            const double seconds = opt.seconds.value_or(events.empty() ? 5.0 : scriptEnd(events) + 1.0);
            harness.runScript(events, seconds);
        }
        harness.setTraceListener(nullptr);
    }
    headless::Harness::setSnapshotHandler(nullptr);
    if (out != stdout) std::fclose(out);
    return code;
}
