// The trousers making scene's costs: one drag event while cutting (the cut brush's stamps into
// the cut cover in one pass plus the in-order matching against the recorded points; budget 1 ms
// of CPU over every thread, with the render textures on one band and on the pool's default)
// and the scene's frame in the middle of a cut, with both covers, the markers and the hint
// running, visited and rasterized at 1 and 8 bands (budget 4 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/support/FrameBench.h"
#include "engine/director/Director.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasterizer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "hub/levelscreen.h"
#include "shell/platform/Globals.h"
#include "shell/kit/SceneSwitch.h"
#include "tests/support/GameHarness.h"
#include "workshops/trousers/SixPageChooser.h"
#include "workshops/trousers/paths/TrousersCutPaths.h"
#include "workshops/trousers/phase_1_paint_making.h"

using namespace engine;

namespace {

constexpr int kW = 1024, kH = 768;
constexpr Vec2 kZoneCentres[10] = {{388, 623}, {544, 622}, {723, 607}, {372, 439}, {553, 448},
                                   {727, 427}, {373, 667}, {370, 299}, {542, 686}, {735, 281}};

/// The making scene of style 1, ironed, its first segment's hint started and cut a little way.
struct Cutting {
    Cutting() { open(); }
    void open() {
        gametest::GameOptions o;
        o.collector = false;
        o.firstScene = &levelscreen::scene;
        game.reset();
        game = std::make_unique<gametest::GameHarness>(o);
        game->boot();
        game->frames(1);
        check_paint = check_cloth_main_paint = 1;
        R = 93, G = 14, B = 25;
        SceneSwitch::pushScene(phase_1_paint_making::scene());
        game->seconds(2.1);
        scene = game->find<phase_1_paint_making>();
        touch(&headless::Harness::down, scene->iron->getPosition());
        for (const Vec2& c : kZoneCentres) touch(&headless::Harness::move, c);
        touch(&headless::Harness::up, kZoneCentres[9]);
        table = TrousersCutPaths::style(1);
        touch(&headless::Harness::down, table->points[0]);
        path.clear();
        for (int i = 1; i < table->countPoint[1]; ++i)
            for (const Vec2& p : gametest::stepsBetween(table->points[i - 1], table->points[i], 3.f)) path.push_back(p);
        next = 0;
        for (int i = 0; i < 20; ++i) step();   // a little way in, the hint running
    }
    void touch(void (headless::Harness::*what)(float, float), Vec2 layerPoint) {
        const Vec2 p = scene->convertToWorldSpace(layerPoint);
        (game->host().*what)(p.x, p.y);
        game->frames(1);
    }
    /// One drag event along the path, without the frame after it.
    void step() {
        const Vec2 p = scene->convertToWorldSpace(path[next++]);
        game->host().move(p.x, p.y);
    }
    bool nearEnd() const { return next + 30 >= path.size() || scene->cutting->segment_no != 1; }
    DrawList frame() const { return framebench::runningSceneList(); }
    std::unique_ptr<gametest::GameHarness> game;
    phase_1_paint_making* scene = nullptr;
    const CutPathKit::PathTable* table = nullptr;
    std::vector<Vec2> path;
    size_t next = 0;
};

std::unique_ptr<Cutting>& theCutting() {
    static std::unique_ptr<Cutting> c;
    return c;
}
Cutting& cutting() {
    if (!theCutting()) theCutting() = std::make_unique<Cutting>();
    return *theCutting();
}

void BM_CutDragEvent(benchmark::State& state) {
    // range(0): the render textures' bands (1, or 0 for the pool's default).
    RenderTexture::setBands(int(state.range(0)));
    Cutting& c = cutting();
    for (auto _ : state) {
        if (c.nearEnd()) {
            state.PauseTiming();
            c.open();
            state.ResumeTiming();
        }
        c.step();
    }
}

void BM_MakingFrame(benchmark::State& state) {
    Cutting& c = cutting();
    // range(1): 0 the moment after the ironing (the tool-done burst and the iron's steam still
    // flying), 1 two seconds later (the covers, the markers and the hint only)
    c.open();
    c.game->frames(state.range(1) ? 120 : 3);
    framebench::timeFrames(state, int(state.range(0)), [&] { return c.frame(); });
}

}  // namespace

// Diagnostic: the same frame with the covers hidden (0), or with their blend the default (1).
void BM_MakingFrameVariant(benchmark::State& state) {
    Cutting& c = cutting();
    Rasterizer rasterizer(1);
    std::vector<uint32_t> px(size_t(kW) * kH);
    PixelTarget target = PixelTarget::topDown(px.data(), kW, kH, Size(kW, kH));
    const BlendFunc kept = c.scene->cutting->cut_texture->getSprite()->getBlendFunc();
    for (auto* cover : {c.scene->cutting->cut_texture, c.scene->cutting->hint_texture}) {
        if (state.range(0) == 0) cover->setVisible(false);
        else cover->getSprite()->setBlendFunc(BlendFunc::premultiplied());
    }
    for (auto _ : state) {
        DrawList list = c.frame();
        fillPixels(px.data(), kW, kH, kW * 4, 0xff000000u);
        rasterizer.execute(list, target);
        benchmark::ClobberMemory();
    }
    for (auto* cover : {c.scene->cutting->cut_texture, c.scene->cutting->hint_texture}) {
        cover->setVisible(true);
        cover->getSprite()->setBlendFunc(kept);
    }
}

BENCHMARK(BM_MakingFrameVariant)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_CutDragEvent)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_MakingFrame)->Args({1, 0})->Args({8, 0})->Args({1, 1})->Args({8, 1})->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

int main(int argc, char** argv) {
    // The game goes before the engine's own statics (the HTTP client it uses).
    return framebench::runBenchmarks(argc, argv, [] { theCutting().reset(); });
}
