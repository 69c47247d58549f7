// The game booted headless for the game's tests: the REAL launch through the headless harness,
// with a temporary writable folder (store and saved pictures), a seed, the recording host
// bridge, the recording sound, the captured log and trace, and a real local analytics collector
// that the hits reach. One GameHarness at a time per process.
//
//   gametest::GameHarness game;                    // folder, bridge, sound, collector
//   game.store().setBoolForKey("IsLocalAppLanguage", true);   // before the launch, if wanted
//   game.boot();                                   // the launch; the first scene after 1 frame
//   game.seconds(1.5); game.tap(512, 384); game.back();
//   game.tapNode(game.find<Mainscreen>()->playButton());
//   EXPECT_EQ(game.hostCalls("call_multilang"), 1u);
//
// Test programs find the build's generated assets and the source tree through assetsFolder()
// and sourceFolder() (the ctest environment's SEAMLARK_BUILD_DIR, the source tree's folder).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Math.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "hosts/headless/Harness.h"
#include "shell/AppDelegate.h"
#include "shell/platform/HostBridge.h"
#include "tests/support/Collector.h"
#include "tests/support/TestKit.h"

namespace gametest {

/// The build's generated assets, ending in '/': the build the test environment names
/// (SEAMLARK_BUILD_DIR), else the build this harness was compiled in.
std::string assetsFolder();
/// The source tree, ending in '/' (the example scripts, the asset sources).
std::string sourceFolder();

struct GameOptions {
    uint64_t seed = 1;
    /// Start a local collector and point the analytics endpoint at it (else: no endpoint).
    bool collector = true;
    /// The first scene the launch pushes; null: the splash.
    AppDelegate::SceneFactory firstScene = nullptr;
    /// The device's language code for this run ("" leaves the setting alone).
    std::string deviceLanguage = "en";
    /// The asset folder; empty: the generated assets of the build.
    std::string assetsDir;
};
/// The options example scripts are recorded and played with: the seed, and no collector (the
/// screen hits are logged).
inline GameOptions scriptOptions(uint64_t seed) {
    GameOptions options;
    options.seed = seed;
    options.collector = false;
    return options;
}

class GameHarness {
public:
    explicit GameHarness(GameOptions options = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    /// The store of this run's folder (fill it before boot() to play a later start).
    engine::KeyValueStore& store();
    /// The launch. May be called again to play a restart on the same folder.
    void boot();

    // --- the clock (virtual: 60 frames a game second)
    void frames(int n) { host_.advanceFrames(n); }
    void seconds(double s) { host_.advanceSeconds(s); }
    /// Runs frames until `done` holds, at most `limit` seconds; false when it never did.
    bool runUntil(const std::function<bool()>& done, double limit);
    double gameTime() const;

    /// The frames run so far.
    uint64_t frame() const { return host_.frame(); }

    // --- input, in design units
    void tap(float x, float y) { host_.tap(x, y); }
    void tap(const engine::Vec2& p) { host_.tap(p.x, p.y); }
    /// Taps the middle of the node's box as the screen shows it (its parents' transforms
    /// included). A null node is a test error: it fails the test and taps nothing.
    void tapNode(const engine::Node* node);
    void drag(float x1, float y1, float x2, float y2, double s) { host_.drag(x1, y1, x2, y2, s); }
    /// A finger down at the first point, moving a frame at a time through the others and lifted
    /// at the last, then one more frame (design units).
    void stroke(const std::vector<engine::Vec2>& points);
    void back() { host_.back(); }
    void pause() { host_.pause(); }
    void resume() { host_.resume(); }
    /// The host's view-squeeze message.
    void squeeze(const std::string& text) { host_.squeeze(text); }

    // --- inspection
    headless::Harness& host() { return host_; }
    RecordingHostBridge& bridge() { return *bridge_; }
    engine::RecordingAudioBackend& audio() { return *audio_; }
    /// Null when the run has no collector.
    Collector* collector() { return collector_.get(); }
    /// The writable folder, ending in '/'.
    const std::string& folder() const { return folder_; }
    std::vector<std::string> log() const { return host_.logLines(); }
    /// How many log lines equal `line`.
    size_t logCount(const std::string& line) const;
    /// How many calls of the host's `method` were performed.
    size_t hostCalls(const std::string& method) const { return bridge_->callsOf(method).size(); }
    /// How many times the sound effect `clip` was started.
    size_t plays(const std::string& clip) const { return audio_->effectsOf(clip).size(); }
    /// Whether the writable folder holds the file `name`.
    bool hasFile(const std::string& name) const;
    /// The running scene's content layer as T, or null.
    template <class T>
    T* content() const {
        return dynamic_cast<T*>(host_.contentNode());
    }
    /// The first node of type T in the running scene (the scene itself included), depth first
    /// in child order; null when there is none.
    template <class T>
    T* find() const {
        return findIn<T>(engine::Director::getInstance()->getRunningScene());
    }
    /// The same below `root` (itself included).
    template <class T>
    static T* findIn(engine::Node* root) {
        if (!root) return nullptr;
        if (auto* hit = dynamic_cast<T*>(root)) return hit;
        for (engine::Node* child : root->getChildren())
            if (T* hit = findIn<T>(child)) return hit;
        return nullptr;
    }
    /// The running scene drawn into a picture saved as SEAMLARK_LOOK_DIR/name.png, for looking at
    /// a test's moments by eye (nothing when that variable is not set).
    void look(const std::string& name) const;
    /// Waits until the collector has `count` hits and the requests have finished, then runs one
    /// frame to hand their completions back (a generous wall-clock bound is only a safety net).
    bool awaitHits(size_t count);
    /// Waits until every HTTP request has finished (however it went), then runs one frame to
    /// hand the completions back.
    bool awaitRequests();

private:
    GameOptions options_;
    testkit::TempDir dir_{"seamlark-game"};
    std::string folder_;  // dir_, ending in '/'
    std::unique_ptr<Collector> collector_;
    std::shared_ptr<RecordingHostBridge> bridge_;
    engine::RecordingAudioBackend* audio_ = nullptr;
    headless::Harness host_;
};

/// The middle of a node's box on the screen (its parents' transforms included).
engine::Vec2 middleOnScreen(const engine::Node* node);

/// Whether the director runs a transition between two scenes now.
bool transitionRunning();
/// The running scene's content layer as T once it stands alone: null while a transition runs.
template <class T>
T* running(const GameHarness& game) {
    return transitionRunning() ? nullptr : game.content<T>();
}

/// The points a finger passes going straight from `from` to `to` no more than `step` apart:
/// `from` left out, `to` the last, at least one point.
std::vector<engine::Vec2> stepsBetween(engine::Vec2 from, engine::Vec2 to, float step);

}  // namespace gametest
