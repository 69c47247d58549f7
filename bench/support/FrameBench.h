// What the scene benchmarks share: the running scene's draw list, timing whole frames (the
// visit and the rasterizing into a 1024 x 768 canvas) at a given band count, and finding a
// scene's heaviest frame among the next ones it plays.
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <cstdint>
#include <functional>
#include <vector>

#include "bench/support/BenchMain.h"

#include "engine/director/Director.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasterizer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace framebench {

constexpr int kW = 1024, kH = 768;

/// The CPU time of the whole process so far, every thread counted (the band pool's workers too),
/// in seconds: what a row timing single events sets as its iteration time.
inline double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

/// The running scene, visited into a draw list as a frame draws it.
inline engine::DrawList runningSceneList() {
    engine::DrawList list;
    engine::RenderContext ctx{&list, engine::AffineTransform::identity()};
    engine::Director::getInstance()->getRunningScene()->visit(ctx, engine::AffineTransform::identity());
    return list;
}

/// One timed frame: `makeList()` builds the list, the canvas is cleared and the list rasterized.
/// A function of its own, so that a profiler can count the frames alone, without the game's
/// setup: valgrind --tool=callgrind --toggle-collect='framebench::drawTimedFrame*' (at one band,
/// where everything runs on the calling thread). Answers the list's size.
template <class MakeList>
[[gnu::noinline]] size_t drawTimedFrame(const engine::Rasterizer& rasterizer, const engine::PixelTarget& target,
                                        MakeList& makeList) {
    engine::DrawList list = makeList();
    engine::fillPixels(target.pixels, target.width, target.height, target.strideBytes, 0xff000000u);
    rasterizer.execute(list, target);
    return list.size();
}

/// Times one frame per iteration (drawTimedFrame) on `bands` bands. Reports the list's size as
/// "draws".
template <class MakeList>
void timeFrames(benchmark::State& state, int bands, MakeList&& makeList) {
    engine::Rasterizer rasterizer(bands);
    std::vector<uint32_t> px(size_t(kW) * kH);
    engine::PixelTarget target = engine::PixelTarget::topDown(px.data(), kW, kH, engine::Size(kW, kH));
    size_t commands = 0;
    for (auto _ : state) {
        commands = drawTimedFrame(rasterizer, target, makeList);
        benchmark::ClobberMemory();
    }
    state.counters["draws"] = double(commands);
}

/// The running scene's frame rasterized at one band: the least wall time of `tries`, in ms.
inline double frameCostMs(int tries = 2) {
    const engine::DrawList list = runningSceneList();
    engine::Rasterizer rasterizer(1);
    std::vector<uint32_t> px(size_t(kW) * kH);
    const engine::PixelTarget target = engine::PixelTarget::topDown(px.data(), kW, kH, engine::Size(kW, kH));
    double best = 1e30;
    for (int i = 0; i < tries; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        engine::fillPixels(px.data(), kW, kH, kW * 4, 0xff000000u);
        rasterizer.execute(list, target);
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

/// Plays `frames` frames through `nextFrame` (one frame a call), looking at every `step`-th,
/// and answers after how many of them the slowest frame to draw came (0: the one showing now).
/// A game replayed the same way to that frame then shows the scene at its heaviest.
inline int heaviestFrameAhead(const std::function<void()>& nextFrame, int frames, int step = 1) {
    int heaviest = 0;
    double most = frameCostMs();
    for (int f = 1; f <= frames; ++f) {
        nextFrame();
        if (f % step) continue;
        const double cost = frameCostMs();
        if (cost > most) most = cost, heaviest = f;
    }
    return heaviest;
}

}  // namespace framebench
