// The game booted headless for the game's tests: the REAL launch through the headless harness,
// with a temporary writable folder (store and saved pictures), a seed, the recording host
// bridge, the recording sound, the captured log and trace, and a real local analytics collector
// that the hits reach. One GameHarness at a time per process.
//
//   gametest::GameHarness game;                    // folder, bridge, sound, collector
//   game.store().setBoolForKey("IsLocalAppLanguage", true);   // before the launch, if wanted
//   game.boot();                                   // the launch; the first scene after 1 frame
//   game.seconds(1.5); game.tap(512, 384); game.back();
//   EXPECT_EQ(game.bridge().callsOf("call_multilang").size(), 1u);
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/storage/KeyValueStore.h"
#include "hosts/headless/Harness.h"
#include "shell/AppDelegate.h"
#include "shell/HostBridge.h"
#include "tests/support/Collector.h"

namespace gametest {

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
    double gameTime() const;

    // --- input, in design units
    void tap(float x, float y) { host_.tap(x, y); }
    void drag(float x1, float y1, float x2, float y2, double s) { host_.drag(x1, y1, x2, y2, s); }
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
    /// The running scene's content layer as T, or null.
    template <class T>
    T* content() const {
        return dynamic_cast<T*>(host_.contentNode());
    }
    /// Waits until the collector has `count` hits and the requests have finished, then runs one
    /// frame to hand their completions back (a generous wall-clock bound is only a safety net).
    bool awaitHits(size_t count);
    /// Waits until every HTTP request has finished (however it went), then runs one frame to
    /// hand the completions back.
    bool awaitRequests();

private:
    GameOptions options_;
    std::string folder_;
    std::unique_ptr<Collector> collector_;
    std::shared_ptr<RecordingHostBridge> bridge_;
    engine::RecordingAudioBackend* audio_ = nullptr;
    headless::Harness host_;
};

}  // namespace gametest
