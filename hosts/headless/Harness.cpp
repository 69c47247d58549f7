/*
 * Runs the game frame by frame under program control and records what it does. The static setters
 * store process-wide hooks; boot() then resets the director, connects the log and the trace to
 * record(), and starts the game through its hook. Input goes straight to the director, and
 * advanceFrames() is what moves the clock, at 60 frames to the second, so times depend on frame
 * counts and not on the machine's speed. runScript() plays timed events through the same input
 * calls. The trace, the logs and the listener share one mutex.
 */
#include "hosts/headless/Harness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Trace.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace headless {
namespace {

using engine::Director;
using engine::Node;
using engine::Scene;
using Phase = engine::TouchDispatcher::Phase;

constexpr double kFramesPerSecond = 60.0;

// The hooks the game and the renderer plug in (set once at start-up, read by each harness).
struct Hooks {
    Harness::GameEntry gameEntry;
    std::function<void(const std::string&)> squeeze;
    std::function<bool(const std::string&)> snapshot;
    std::function<void()> pause, resume;
};

// The hooks outlive any single harness, so one set-up at start serves every later boot().
Hooks& hooks() {
    static Hooks h;
    return h;
}

// Visits parents before children. A false answer from `visit` skips that node's children only; its
// siblings are still visited.
void walk(Node* node, const std::function<bool(Node*)>& visit) {
    if (!node || !visit(node)) return;
    // Works on a copy of the child list, so the loop does not hang on the node's own vector while
    // visits run.
    std::vector<Node*> children = node->getChildren();
    for (Node* child : children) walk(child, visit);
}

uint64_t framesFor(double seconds) {
    // Rounds to the nearest frame: 0.03 s is 1.8 frames and becomes 2. Zero and negative times
    // give 0, which also keeps a negative value out of the unsigned cast.
    return seconds <= 0.0 ? 0 : static_cast<uint64_t>(std::llround(seconds * kFramesPerSecond));
}

}  // namespace

// Frame 90 with kind "log" and detail "ready" gives "90 1.500 log ready"; an empty detail leaves
// no trailing space.
std::string TraceEvent::format() const {
    char head[64];
    std::snprintf(head, sizeof head, "%llu %.3f ", static_cast<unsigned long long>(frame), time);
    std::string line = head + kind;
    if (!detail.empty()) line += " " + detail;
    return line;
}

void Harness::setGameEntry(GameEntry entry) { hooks().gameEntry = std::move(entry); }
void Harness::setSqueezeHandler(std::function<void(const std::string&)> h) { hooks().squeeze = std::move(h); }
void Harness::setSnapshotHandler(std::function<bool(const std::string&)> h) { hooks().snapshot = std::move(h); }

void Harness::setLifecycleHandlers(std::function<void()> onPause, std::function<void()> onResume) {
    hooks().pause = std::move(onPause);
    hooks().resume = std::move(onResume);
}

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {}

Harness::~Harness() {
    // The director goes first, while the sinks still work, so that what the teardown logs or
    // traces is still recorded. The sinks capture this object and must be gone before its members
    // are.
    Director::reset();
    engine::setTraceSink(nullptr);
    if (logSink_) engine::removeLogSink(logSink_);
    engine::setLogToStderr(true);
}

// May be called again for a fresh run. Seed, folders and sinks are all set before the game entry
// runs, because start-up may already draw random numbers, read assets and log.
void Harness::boot() {
    Director::reset();
    frame_ = 0;
    sceneChanges_ = 0;
    // The error count is process-wide, so the value at boot is kept as the baseline for this run.
    errorsBeforeBoot_ = engine::errorCount();
    clearTrace();
    engine::seedRandom(options_.seed);
    if (!options_.writableDir.empty()) engine::FileUtils::instance().setWritablePath(options_.writableDir);
    if (!options_.assetsDir.empty()) engine::FileUtils::instance().setAssetRoot(options_.assetsDir);

    engine::setLogToStderr(options_.logToStderr);
    // The sink is added once and kept over later boots; a second one would record every log line
    // twice.
    if (!logSink_) {
        logSink_ = engine::addLogSink([this](const std::string& line) {
            {
                std::lock_guard lock(mutex_);
                logs_.push_back(line);
            }
            // Outside the inner scope because record() locks the same mutex.
            record("log", line);
        });
    }
    engine::setTraceSink([this](const char* kind, const std::string& detail) { record(kind, detail); });

    Director* d = Director::getInstance();
    d->setFrameSize(1024.f, 768.f);
    d->setSceneChangeListener([this](Scene*) { onSceneChange(); });
    if (hooks().gameEntry) {
        hooks().gameEntry();
    } else {
        // Until the game's start-up is plugged in, an empty scene with one layer.
        Scene* scene = Scene::create();
        scene->addChild(engine::Layer::create());
        d->runWithScene(scene);
    }
}

void Harness::setFrameSink(engine::FrameSink* sink) { Director::getInstance()->setFrameSink(sink); }

// Derived from the frame number alone: frame 90 is 1.5 s however long it took to run.
double Harness::time() const { return static_cast<double>(frame_.load()) / kFramesPerSecond; }

void Harness::record(const char* kind, const std::string& detail) {
    TraceEvent ev{frame_.load(), 0.0, kind ? kind : "", detail};
    // Computed from the frame already stored in the event, not from a second read of frame_, so
    // that the two always agree.
    ev.time = static_cast<double>(ev.frame) / kFramesPerSecond;
    std::function<void(const TraceEvent&)> listener;
    {
        std::lock_guard lock(mutex_);
        trace_.push_back(ev);
        // The listener is copied under the lock and called after it, so it may itself read the
        // trace or replace the listener without a deadlock.
        listener = listener_;
    }
    if (listener) listener(ev);
}

// Records the content's class instead of the scene's, or "none" while no scene runs.
void Harness::onSceneChange() {
    ++sceneChanges_;
    Node* content = contentNode();
    record("scene", content ? content->describe() : "none");
}

// --- the clock

void Harness::advanceFrames(int n) {
    Director* d = Director::getInstance();
    for (int i = 0; i < n; ++i) {
        // Set before the loop runs, so that whatever is recorded during a frame carries that
        // frame's number. Input given between two frames is recorded under the one that has just
        // run.
        frame_ = d->getTotalFrames() + 1;
        d->mainLoop();
    }
}

void Harness::advanceSeconds(double seconds) { advanceFrames(static_cast<int>(framesFor(seconds))); }

// --- input

void Harness::fingerDown(int finger, float x, float y) {
    Director::getInstance()->touchDesign(Phase::Began, finger, {x, y});
}
void Harness::fingerMove(int finger, float x, float y) {
    Director::getInstance()->touchDesign(Phase::Moved, finger, {x, y});
}
void Harness::fingerUp(int finger, float x, float y) { Director::getInstance()->touchDesign(Phase::Ended, finger, {x, y}); }

// One frame passes between down and up, so the game gets to run while the finger is held. The up
// itself is followed by no frame; the caller advances to see its effects.
void Harness::tap(float x, float y) {
    down(x, y);
    advanceFrames(1);
    up(x, y);
}

void Harness::drag(float x1, float y1, float x2, float y2, double seconds) {
    // At least one move, even for a zero duration. For 0.05 s there are 3 steps, so a drag from x
    // 0 to 90 moves to 30, 60 and 90, a frame apart.
    const int steps = std::max<int>(1, static_cast<int>(framesFor(seconds)));
    down(x1, y1);
    for (int i = 1; i <= steps; ++i) {
        advanceFrames(1);
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        move(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
    }
    // No frame runs between the last move and the up, so the finger leaves from the end point.
    up(x2, y2);
}

void Harness::back() { Director::getInstance()->keyBack(); }
// Takes the first route there is: the plugged-in hook, then the application's background entry,
// then the director alone. resume() follows the same order, so the two stay matched as long as the
// hooks are set as a pair.
void Harness::pause() {
    if (hooks().pause)
        hooks().pause();
    else if (engine::Application::getInstance())
        engine::Application::enterBackground();
    else
        Director::getInstance()->pause();
}

void Harness::resume() {
    if (hooks().resume)
        hooks().resume();
    else if (engine::Application::getInstance())
        engine::Application::enterForeground();
    else
        Director::getInstance()->resume();
}

void Harness::squeeze(const std::string& text) {
    if (hooks().squeeze) hooks().squeeze(text);
}

bool Harness::snapshot(const std::string& name) {
    if (!hooks().snapshot) {
        engine::log("snapshot %s skipped: no renderer in this build", name.c_str());
        return false;
    }
    // The snapshot folder falls back to the writable folder. The slash is added below because the
    // handler gets folder and name as one string.
    std::string dir = options_.snapshotsDir.empty() ? engine::FileUtils::instance().getWritablePath()
                                                    : options_.snapshotsDir;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    if (!dir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        // A failure is only logged here; the handler is still called, and its answer decides the
        // result.
        if (ec) engine::logError("snapshot %s: cannot make the folder %s: %s", name.c_str(), dir.c_str(), ec.message().c_str());
    }
    const bool ok = hooks().snapshot(dir + name);
    // Traced only on success, so a snapshot event in the trace means the handler reported one
    // made.
    if (ok) engine::trace("snapshot", name);
    return ok;
}

// --- inspection

Scene* Harness::runningScene() const { return Director::getInstance()->getRunningScene(); }

// Looks for the node that stands for the current screen. During a transition that is the
// transition scene itself; otherwise the scene's first layer, then its first child of another
// kind, then the scene when it has no children. Null only without a running scene.
Node* Harness::contentNode() const {
    Scene* scene = runningScene();
    if (!scene) return nullptr;
    if (dynamic_cast<engine::TransitionScene*>(scene)) return scene;
    for (Node* child : scene->getChildren())
        if (dynamic_cast<engine::Layer*>(child)) return child;
    return scene->getChildrenCount() ? scene->getChildren().front() : scene;
}

Node* Harness::find(const std::function<bool(Node*)>& predicate) const {
    Node* found = nullptr;
    walk(runningScene(), [&](Node* n) {
        // A false answer does not stop the siblings in walk(), so this check keeps later nodes
        // from replacing the first match.
        if (found) return false;
        if (predicate(n)) found = n;
        return !found;
    });
    return found;
}

std::vector<Node*> Harness::findAll(const std::function<bool(Node*)>& predicate) const {
    std::vector<Node*> out;
    walk(runningScene(), [&](Node* n) {
        if (predicate(n)) out.push_back(n);
        return true;
    });
    return out;
}

Node* Harness::findByClass(const std::string& className) const {
    // Compares the whole text of describe(), so a partial name finds nothing.
    return find([&](Node* n) { return n->describe() == className; });
}

Node* Harness::findByTag(int tag) const {
    return find([tag](Node* n) { return n->getTag() == tag; });
}

std::vector<TraceEvent> Harness::traceEvents() const {
    std::lock_guard lock(mutex_);
    return trace_;
}

std::vector<std::string> Harness::traceLines() const {
    std::vector<std::string> out;
    // traceEvents() hands out a copy, so the formatting runs without holding the lock.
    for (const TraceEvent& ev : traceEvents()) out.push_back(ev.format());
    return out;
}

std::vector<std::string> Harness::logLines() const {
    std::lock_guard lock(mutex_);
    return logs_;
}

void Harness::clearTrace() {
    std::lock_guard lock(mutex_);
    trace_.clear();
    logs_.clear();
}

void Harness::setTraceListener(std::function<void(const TraceEvent&)> listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

// --- scripts

namespace {

// One script event as it plays: its single touches come due frame by frame. A tap is a down and,
// one frame later, an up; a drag is a down, then a move every frame for its duration, the last
// move followed by the up. Nothing is expanded up front.
struct Playing {
    // Points into the caller's event list, which must outlive the playing.
    const ScriptEvent* event;
    uint64_t start;      // the slot of its first touch (runs after this frame; 0: before the first)
    uint64_t steps;      // a drag's moves (at least one)
    uint64_t done = 0;   // touches made so far
    /// Whether the next touch is due at `slot`.
    bool due(uint64_t slot) const;
    bool finished() const;
};

// Uses "at or after", not equality, so a touch whose slot has already passed is still made. A drag
// starting at slot 10 with 3 steps goes down at 10, moves at 11, 12 and 13, and comes up at 13
// too.
bool Playing::due(uint64_t slot) const {
    using K = ScriptEvent::Kind;
    switch (event->kind) {
        case K::Tap: return slot >= start + done;  // down at start, up at start + 1
        case K::Drag: {
            // down (done 0) at start; move i (done i) at start + i; the up right after the last move
            const uint64_t at = done <= steps ? start + done : start + steps;
            return slot >= at;
        }
        default: return slot >= start;
    }
}

bool Playing::finished() const {
    using K = ScriptEvent::Kind;
    switch (event->kind) {
        case K::Tap: return done >= 2;
        // The down, the moves and the up: 3 steps make 5 touches.
        case K::Drag: return done >= steps + 2;
        default: return done >= 1;
    }
}

}  // namespace

// Plays the events up to `seconds`, measured from boot and not from this call. Slot n is the
// moment after frame n and before frame n + 1. If the clock is already past the end, nothing is
// played.
void Harness::runScript(const std::vector<ScriptEvent>& events, double seconds) {
    using K = ScriptEvent::Kind;
    // Events in time order, ties in the order written (parseScript sorts them so).
    std::vector<const ScriptEvent*> order;
    order.reserve(events.size());
    for (const ScriptEvent& ev : events) order.push_back(&ev);
    // Compares frames, not seconds: 0.500 and 0.501 both fall on frame 30 and so keep their
    // written order.
    std::stable_sort(order.begin(), order.end(),
                     [](const ScriptEvent* a, const ScriptEvent* b) { return framesFor(a->time) < framesFor(b->time); });

    const uint64_t end = framesFor(seconds);
    size_t next = 0;
    std::vector<Playing> playing;  // started and not finished, in the order they started
    for (uint64_t slot = frame(); slot <= end; ++slot) {
        // Takes all events whose time has come, including those from before the current frame when
        // the script starts late.
        for (; next < order.size() && framesFor(order[next]->time) <= slot; ++next) {
            const ScriptEvent* ev = order[next];
            playing.push_back({ev, framesFor(ev->time), std::max<uint64_t>(1, framesFor(ev->duration))});
        }
        for (Playing& p : playing) {
            const ScriptEvent& ev = *p.event;
            // A loop, because several touches can be due in one slot: a drag's last move and its
            // up, or both halves of a tap that started late.
            while (!p.finished() && p.due(slot)) {
                switch (ev.kind) {
                    case K::Tap:
                        if (p.done == 0) down(ev.x1, ev.y1);
                        else up(ev.x1, ev.y1);
                        break;
                    case K::Drag:
                        if (p.done == 0) {
                            down(ev.x1, ev.y1);
                        } else if (p.done <= p.steps) {
                            const float t = static_cast<float>(p.done) / static_cast<float>(p.steps);
                            move(ev.x1 + (ev.x2 - ev.x1) * t, ev.y1 + (ev.y2 - ev.y1) * t);
                        } else {
                            up(ev.x2, ev.y2);
                        }
                        break;
                    case K::Down: down(ev.x1, ev.y1); break;
                    case K::Move: move(ev.x1, ev.y1); break;
                    case K::Up: up(ev.x1, ev.y1); break;
                    case K::Back: back(); break;
                    case K::Pause: pause(); break;
                    case K::Resume: resume(); break;
                    case K::Squeeze: squeeze(ev.text); break;
                    case K::Snapshot: snapshot(ev.text); break;
                }
                // Counted after the touch is made; due() and finished() both go by this number to
                // find the next one.
                ++p.done;
            }
        }
        // Removed only after the pass, as erasing inside it would invalidate the loop over the
        // same vector.
        std::erase_if(playing, [](const Playing& p) { return p.finished(); });
        // Events at the end time itself are still played, but no frame runs after them, so the
        // clock stops exactly at `end`.
        if (slot < end) advanceFrames(1);
    }
}

}  // namespace headless
