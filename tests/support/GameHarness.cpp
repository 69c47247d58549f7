/*
 * Builds one isolated run of the real game and tears it down again. The constructor points
 * process-wide singletons (store, settings, audio engine, host bridge, launch hooks) at objects of
 * this run, boot() then launches through those hooks, and the destructor puts neutral values back.
 * Because that state is shared by the whole process, two harnesses alive at once would overwrite
 * each other. The remaining methods drive the game through the headless host a frame at a time, or
 * read back what the run left in its folder, log and recorders.
 */
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "Game.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Settings.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/RenderTexture.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/FileWriteQueue.h"
#include "shell/platform/Globals.h"
#include "shell/platform/demoClass.h"

namespace gametest {
namespace {

headless::HarnessOptions harnessOptions(const GameOptions& options, const std::string& folder) {
    headless::HarnessOptions h;
    h.seed = options.seed;
    h.writableDir = folder;
    h.assetsDir = options.assetsDir.empty() ? assetsFolder() : options.assetsDir;
    return h;
}

}  // namespace

// A variable that is set but empty counts as unset, so the compiled-in build folder is used then
// too.
std::string assetsFolder() {
    const char* build = std::getenv("SEAMLARK_BUILD_DIR");
    return std::string(build && *build ? build : SEAMLARK_HARNESS_BUILD_DIR) + "/assets/";
}

std::string sourceFolder() { return std::string(SEAMLARK_SOURCE_DIR) + "/"; }

// Members are initialised in the order the class declares them: the temporary folder, its path,
// and the host last. The host's options read the first two, so moving host_ up in the class would
// hand it an unbuilt path.
GameHarness::GameHarness(GameOptions options)
    : options_(std::move(options)), folder_(dir_.path() + "/"), host_(harnessOptions(options_, folder_)) {
    resetSharedGlobals();
    engine::KeyValueStore::getInstance()->setPath(folder_ + engine::KeyValueStore::kFileName);
    engine::Settings& settings = engine::Settings::instance();
    if (options_.collector) {
        collector_ = std::make_unique<Collector>();
        settings.set("analytics_endpoint", collector_->endpoint());
    } else {
        // Settings outlive a harness, so the endpoint is blanked explicitly rather than left at
        // whatever it held before.
        settings.set("analytics_endpoint", "");
    }
    if (!options_.deviceLanguage.empty()) settings.set("language", options_.deviceLanguage);

    bridge_ = std::make_shared<RecordingHostBridge>();
    HostBridge::install(bridge_);
    auto backend = std::make_unique<engine::RecordingAudioBackend>([] { return engine::Director::getInstance()->getGameTime(); });
    // The raw pointer is taken before ownership moves to the audio engine. It stays usable until
    // the destructor installs another backend.
    audio_ = backend.get();
    engine::AudioEngine::getInstance()->setBackend(std::move(backend));

    AppDelegate::setFirstSceneFactory(options_.firstScene);
    headless::Harness::setGameEntry([] { Game::launch(); });
    headless::Harness::setLifecycleHandlers([] { engine::Application::enterBackground(); },
                                            [] { engine::Application::enterForeground(); });
    headless::Harness::setSqueezeHandler([](const std::string& text) { demoClass::onScaleMyView(text.c_str()); });
}

// The body runs before any member is destroyed, so the collector, the bridge and the temporary
// folder still exist while the workers stop and the scenes go.
GameHarness::~GameHarness() {
    // Requests in flight go before the collector does; scenes before the sound and the bridge.
    engine::HttpClient::getInstance()->shutdown();
    engine::FileWriteQueue::getInstance()->shutdown();
    engine::Director::reset();
    headless::Harness::setGameEntry(nullptr);
    headless::Harness::setLifecycleHandlers(nullptr, nullptr);
    headless::Harness::setSqueezeHandler(nullptr);
    AppDelegate::setFirstSceneFactory(nullptr);
    engine::AudioEngine::getInstance()->setBackend(std::make_unique<engine::SilentAudioBackend>());
    HostBridge::install(nullptr);
    engine::Settings::instance().set("analytics_endpoint", "");
    engine::KeyValueStore::getInstance()->setPath({});
}

engine::KeyValueStore& GameHarness::store() { return *engine::KeyValueStore::getInstance(); }

void GameHarness::boot() { host_.boot(); }

double GameHarness::gameTime() const { return engine::Director::getInstance()->getGameTime(); }

// The condition is tested before each frame and once more after the loop, so it must bear repeated
// calls. One that already holds runs no frame; a limit of 0.5 allows at most 30.
bool GameHarness::runUntil(const std::function<bool()>& done, double limit) {
    for (int i = 0; i < int(limit * 60) && !done(); ++i) frames(1);
    return done();
}

void GameHarness::tapNode(const engine::Node* node) {
    if (!node) {
        ADD_FAILURE() << "tapNode: no node to tap";
        return;
    }
    tap(middleOnScreen(node));
}

// Three points take four frames: down, frame, move, frame, move, frame, up, frame. A single point
// is a press held for one frame, and an empty list does nothing.
void GameHarness::stroke(const std::vector<engine::Vec2>& points) {
    if (points.empty()) return;
    host_.down(points.front().x, points.front().y);
    for (size_t i = 1; i < points.size(); ++i) {
        frames(1);
        host_.move(points[i].x, points[i].y);
    }
    // Gives the last move a frame of its own before the finger lifts.
    frames(1);
    host_.up(points.back().x, points.back().y);
    frames(1);
}

void GameHarness::look(const std::string& name) const {
    const char* dir = std::getenv("SEAMLARK_LOOK_DIR");
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!dir || !scene) return;
    engine::RenderTexture* rt = engine::RenderTexture::create(1024, 768);
    rt->begin();
    scene->visit();
    rt->end();
    rt->saveToFile(std::string(dir) + "/" + name + ".png");
}

bool GameHarness::hasFile(const std::string& name) const { return std::filesystem::is_regular_file(folder_ + name); }

size_t GameHarness::logCount(const std::string& line) const {
    const std::vector<std::string> lines = log();
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

// Without a collector, or when the hits do not arrive, this answers false without running a frame.
bool GameHarness::awaitHits(size_t count) {
    // The reply reaches the worker after the collector has recorded the hit.
    return collector_ && collector_->waitForHits(count) && awaitRequests();
}

// Requests finish on real time, so the wait sleeps on the wall clock and game time stands still
// meanwhile. With three requests out, it ends once three are completed; the one frame then
// delivers them, and the pending count should read zero.
bool GameHarness::awaitRequests() {
    engine::HttpClient* client = engine::HttpClient::getInstance();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (client->pendingCount() != client->completedCount() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    frames(1);
    return client->pendingCount() == 0;
}

// Reads the node without a null check, which is why tapNode tests for null first.
engine::Vec2 middleOnScreen(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
}

bool transitionRunning() {
    return dynamic_cast<engine::TransitionScene*>(engine::Director::getInstance()->getRunningScene()) != nullptr;
}

// The distance is divided by the step and rounded up, so the spacing shrinks to fit: from (0, 0)
// to (10, 0) with step 4 gives 3 points, at x of about 3.33, 6.67 and 10. Equal ends still give
// one point. The step must be above zero.
std::vector<engine::Vec2> stepsBetween(engine::Vec2 from, engine::Vec2 to, float step) {
    const engine::Vec2 d = to - from;
    const int n = std::max(1, static_cast<int>(std::ceil(std::hypot(d.x, d.y) / step)));
    std::vector<engine::Vec2> out;
    out.reserve(static_cast<size_t>(n));
    for (int i = 1; i <= n; ++i) out.push_back(from + d * (static_cast<float>(i) / static_cast<float>(n)));
    return out;
}

}  // namespace gametest
