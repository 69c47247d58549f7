// The headless harness: the game on the virtual clock, driven by code (tests) or by a script
// (the seamlark-headless program), with its trace and log collected.
//
// Time here is the host's clock: frame number / 60 s, which keeps running while the director is
// paused (frames still happen, the game's clock stands still). The trace records one event per
// line as `FRAME TIME KIND DETAIL`: scene changes (the class of the running scene's content
// layer, or of the transition while one runs), log lines, and whatever the services send through
// engine::trace.
//
// Only one harness may exist at a time: it owns the director's singleton state while it lives.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "hosts/headless/Script.h"

namespace engine {
class FrameSink;
class Node;
class Scene;
}  // namespace engine

namespace headless {

struct HarnessOptions {
    uint64_t seed = 1;
    std::string writableDir;   // empty: leave the file paths as they are
    std::string assetsDir;
    std::string snapshotsDir;  // where `snapshot NAME.png` writes (made when missing); empty: the writable folder
    bool logToStderr = false;
};

struct TraceEvent {
    uint64_t frame = 0;
    double time = 0.0;
    std::string kind;
    std::string detail;
    /// `FRAME TIME KIND DETAIL`, TIME with three decimals.
    std::string format() const;
};

class Harness {
public:
    /// What boots the game: the app delegate's launch (it runs the first scene). Without one the
    /// harness runs an empty scene.
    using GameEntry = std::function<void()>;
    static void setGameEntry(GameEntry entry);
    /// The view-squeeze message of the host (the game's native callback sets it).
    static void setSqueezeHandler(std::function<void(const std::string& text)> handler);
    /// Saves the current picture to a path, answering whether it worked (the renderer sets it).
    static void setSnapshotHandler(std::function<bool(const std::string& path)> handler);
    /// What the host's pause and resume reach; unset, the application delegate's life-cycle
    /// handlers (which pause the director and the music), or without a delegate the director's
    /// own pause and resume.
    static void setLifecycleHandlers(std::function<void()> onPause, std::function<void()> onResume);

    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    /// A fresh director, the seed, the folders and the sinks; then the game entry (or an empty
    /// scene). The first scene is on screen after the first frame.
    void boot();
    /// Attaches a frame sink so that every frame is drawn (null: no drawing).
    void setFrameSink(engine::FrameSink* sink);

    // --- the clock
    void advanceFrames(int n);
    /// Whole frames: round(seconds * 60).
    void advanceSeconds(double seconds);
    uint64_t frame() const { return frame_.load(); }
    double time() const;

    // --- input, in design units (one finger, id 1)
    static constexpr int kFirstFinger = 1;
    void down(float x, float y) { fingerDown(kFirstFinger, x, y); }
    void move(float x, float y) { fingerMove(kFirstFinger, x, y); }
    void up(float x, float y) { fingerUp(kFirstFinger, x, y); }
    /// The same for any finger (a second finger while the first is down: another id).
    void fingerDown(int finger, float x, float y);
    void fingerMove(int finger, float x, float y);
    void fingerUp(int finger, float x, float y);
    /// Down now, up one frame later.
    void tap(float x, float y);
    /// Down now, a move every frame for `seconds` (at least one), up with the last move.
    void drag(float x1, float y1, float x2, float y2, double seconds);
    void back();
    /// The host going to the background and coming back.
    void pause();
    void resume();
    void squeeze(const std::string& text);
    /// Saves a snapshot NAME.png into the snapshots folder; false when there is no renderer.
    bool snapshot(const std::string& name);

    // --- inspection
    engine::Scene* runningScene() const;
    /// The running scene's content: its first layer (the transition itself while one runs).
    engine::Node* contentNode() const;
    /// The first node (depth first, in drawing order) of the running scene with that class name,
    /// tag, or property.
    engine::Node* findByClass(const std::string& className) const;
    engine::Node* findByTag(int tag) const;
    engine::Node* find(const std::function<bool(engine::Node*)>& predicate) const;
    std::vector<engine::Node*> findAll(const std::function<bool(engine::Node*)>& predicate) const;

    /// The engine errors logged in this process before the boot (engine::errorCount then): the
    /// errors of this run are the ones since.
    uint64_t errorsBeforeBoot() const { return errorsBeforeBoot_; }
    /// Scene changes since the boot (the trace's "scene" events).
    uint64_t sceneChanges() const { return sceneChanges_.load(); }

    std::vector<TraceEvent> traceEvents() const;
    std::vector<std::string> traceLines() const;
    std::vector<std::string> logLines() const;
    void clearTrace();
    /// Called for every trace event as it happens (the program prints them).
    void setTraceListener(std::function<void(const TraceEvent&)> listener);

    /// Runs a parsed script up to `seconds` of host time (later events are not run). A drag's
    /// moves are made as it plays, one a frame, so a long drag costs no memory.
    void runScript(const std::vector<ScriptEvent>& events, double seconds);

private:
    void record(const char* kind, const std::string& detail);
    void onSceneChange();

    HarnessOptions options_;
    std::atomic<uint64_t> frame_{0};
    std::atomic<uint64_t> sceneChanges_{0};
    uint64_t errorsBeforeBoot_ = 0;
    int logSink_ = 0;
    mutable std::mutex mutex_;
    std::vector<TraceEvent> trace_;
    std::vector<std::string> logs_;
    std::function<void(const TraceEvent&)> listener_;
};

}  // namespace headless
