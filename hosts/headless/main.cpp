// seamlark-headless: the game on the virtual clock, without a window, driven by a script.
//
//   seamlark-headless [--seconds S] [--seed N] [--script FILE] [--writable DIR] [--assets DIR]
//                     [--snapshots DIR] [--trace FILE] [--draw]
//
// Prints the trace (`FRAME TIME KIND DETAIL`) to standard output or the --trace file. A bad flag
// or a malformed script line is refused with exit status 2.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hosts/headless/GameEntry.h"
#include "hosts/headless/Harness.h"

#ifdef SEAMLARK_HEADLESS_RENDER
#include "engine/director/Director.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Scene.h"
#endif

namespace {

struct Options {
    std::optional<double> seconds;
    uint64_t seed = 1;
    std::string script, writable, assets, snapshots, trace;
    bool draw = false;
};

constexpr int kUsageError = 2;

void usage(const std::string& problem) {
    std::fprintf(stderr,
                 "seamlark-headless: %s\n"
                 "usage: seamlark-headless [--seconds S] [--seed N] [--script FILE] [--writable DIR]\n"
                 "                         [--assets DIR] [--snapshots DIR] [--trace FILE] [--draw]\n",
                 problem.c_str());
}

bool parseSeconds(const char* text, double& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtod(text, &end);
    return *text && *end == '\0' && errno == 0 && std::isfinite(out) && out >= 0.0;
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
        if (flag == "--draw") {
            o.draw = true;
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
                                                    : nullptr;
        if (!text && flag != "--seconds" && flag != "--seed") {
            usage("unknown flag '" + flag + "'");
            return false;
        }
        if (i + 1 >= argc) {
            usage(flag + " needs a value");
            return false;
        }
        const char* value = argv[++i];
        if (text) {
            *text = value;
        } else if (flag == "--seconds") {
            double s = 0;
            if (!parseSeconds(value, s)) {
                usage("--seconds needs a number of seconds >= 0, not '" + std::string(value) + "'");
                return false;
            }
            o.seconds = s;
        } else if (!parseSeed(value, o.seed)) {
            usage("--seed needs a whole number >= 0, not '" + std::string(value) + "'");
            return false;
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

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parseArgs(argc, argv, opt)) return kUsageError;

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

    FILE* out = stdout;
    if (!opt.trace.empty()) {
        out = std::fopen(opt.trace.c_str(), "w");
        if (!out) {
            std::fprintf(stderr, "seamlark-headless: cannot write the trace '%s'\n", opt.trace.c_str());
            return kUsageError;
        }
    }

    headless::HarnessOptions ho;
    ho.seed = opt.seed;
    ho.writableDir = opt.writable;
    ho.assetsDir = opt.assets;
    ho.snapshotsDir = opt.snapshots;
    ho.logToStderr = out != stdout;  // log lines are in the trace either way

#ifdef SEAMLARK_HEADLESS_RENDER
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
#endif

    headless::installGameEntry();
    {
        headless::Harness harness(ho);
        harness.setTraceListener([out](const headless::TraceEvent& ev) {
            std::fprintf(out, "%s\n", ev.format().c_str());
        });
        harness.boot();
#ifdef SEAMLARK_HEADLESS_RENDER
        if (opt.draw) harness.setFrameSink(renderer.get());
#else
        if (opt.draw) std::fprintf(stderr, "seamlark-headless: --draw ignored: this build has no renderer\n");
#endif
        const double seconds = opt.seconds.value_or(events.empty() ? 5.0 : scriptEnd(events) + 1.0);
        harness.runScript(events, seconds);
        harness.setTraceListener(nullptr);
    }
#ifdef SEAMLARK_HEADLESS_RENDER
    headless::Harness::setSnapshotHandler(nullptr);
#endif
    if (out != stdout) std::fclose(out);
    return 0;
}
