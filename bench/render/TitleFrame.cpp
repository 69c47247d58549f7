#include "TitleFrame.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/FileUtils.h"
#include "engine/base/Settings.h"
#include "engine/director/Director.h"
#include "engine/render/FrameSink.h"
#include "engine/scene/Scene.h"
#include "hosts/headless/GameEntry.h"
#include "hosts/headless/Harness.h"

namespace benchtitle {

namespace {

/// Keeps a copy of the last frame's list.
class KeepLastFrame : public engine::FrameSink {
public:
    void drawFrame(const engine::DrawList& list, engine::Size) override { last = list; }
    engine::DrawList last;
};

}  // namespace

const TitleFrame& titleFrame() {
    static TitleFrame* frame = [] {
        auto* f = new TitleFrame;
        std::string folder = (std::filesystem::temp_directory_path() / "seamlark-bench-title").string();
        std::filesystem::create_directories(folder);
        engine::Settings::instance().set("analytics_endpoint", "");
        engine::Settings::instance().set("language", "en");
        headless::HarnessOptions options;
        options.writableDir = folder + "/";
        const char* build = std::getenv("SEAMLARK_BUILD_DIR");
        options.assetsDir = std::string(build && *build ? build : SEAMLARK_BENCH_BUILD_DIR) + "/assets/";
        headless::installGameEntry();
        engine::FileUtils::instance().setAssetRequestObserver([f](const std::string& name, bool found) {
            if (found && name.size() > 4 && name.ends_with(".png")) f->pictures.push_back(name);
        });
        // Lives for the whole run: the list points at the scene's textures.
        auto* harness = new headless::Harness(options);
        harness->boot();
        static KeepLastFrame sink;
        harness->setFrameSink(&sink);
        // The splash gives way at 0.1 s; the notes come out of the radio from 4.6 s, and at
        // 7.25 s all fifteen are flying while the girls and the buttons move.
        const char* at = std::getenv("SEAMLARK_BENCH_TITLE_SECONDS");
        harness->advanceSeconds(at ? std::atof(at) : 7.25);
        harness->setFrameSink(nullptr);
        engine::FileUtils::instance().setAssetRequestObserver(nullptr);
        f->list = sink.last;
        f->scene = harness->runningScene();
        f->ok = !f->list.empty() && f->scene;
        return f;
    }();
    return *frame;
}

}  // namespace benchtitle
