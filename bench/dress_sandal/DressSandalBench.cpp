// The dress's and the sandals' frames and drag events, played through the real game.
//
// BM_DressFrame/bands/step and BM_SandalFrame/bands/step: the heaviest frame of each step (the
// running scene visited into a draw list and rasterized onto the 1024 x 768 canvas) at 1 and 8
// bands. Dress steps: 0 style (the form, the pieces and their marks), 1 decoration (every piece
// patterned, the ten chip slots in, a chip carried), 2 symbol (the symbol slots in, one on the
// dress), 3 finale (the design book over the dress under the confetti). Sandal steps: 0 choice
// (both columns, a sole and a strap on the bench), 1 colour (swatches, the strap, body and sole
// patterned, a swatch carried), 2 brooch, 3 pair view and design book under the confetti.
// BM_DressChipMove, BM_DressChipDrop, BM_SandalSwatchMove, BM_SandalPatternDrop: one touch
// event as the host delivers it (a move carrying a chip or swatch; the release that tests the
// piece pixel by pixel and lays or shows its pattern), with the process CPU of every thread
// counted around each event (framebench::processCpuSeconds, every thread) and reported as
// "cpu_ms". BM_SandalStart: the sandal scene's creation with its 52 patterns made ahead of play.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/FrameBench.h"
#include "bench/support/WorkshopGame.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "hub/levelscreen.h"
#include "shell/kit/SceneSwitch.h"
#include "tests/support/GameHarness.h"
#include "workshops/dress_sandal/PH9_DressUpVIEW.h"
#include "workshops/dress_sandal/Phase11_SandleView.h"

using namespace engine;

namespace {

/// The shared workshop game with the drag the steps are played with.
struct Game : framebench::WorkshopGame {
    gametest::GameHarness& h() { return *harness; }
    /// A fresh workshop over the shop.
    void fresh(Scene* (*factory)()) {
        reopen(factory);
    }
    void drag(Vec2 a, Vec2 b) {
        harness->host().down(a.x, a.y);
        for (int i = 1; i <= 8; ++i) {
            harness->frames(1);
            const Vec2 p = a + (b - a) * (float(i) / 8.f);
            harness->host().move(p.x, p.y);
        }
        harness->frames(1);
        harness->host().up(b.x, b.y);
        harness->frames(1);
    }
};

Game& game() {
    static Game g;
    return g;
}

// --- the dress

constexpr Vec2 kTop{511, 513}, kBottom{511, 337}, kLeftMark{393, 555}, kRightMark{626, 555}, kNext{950, 725};
Vec2 chipSlot(int i) { return {i <= 5 ? 80.f : 956.f, i <= 5 ? 710.f - 110.f * i : 160.f + 110.f * (i - 6)}; }

/// The dress at step `step`, played there from a fresh scene.
void dressAt(int step) {
    static int at = -1;
    if (at == step) return;
    Game& g = game();
    g.fresh(&PH9_DressUpVIEW::scene);
    g.h().seconds(1.1);
    at = step;
    if (step == 0) return;
    for (Vec2 p : {kTop, kBottom, kLeftMark, kRightMark}) g.h().tap(p.x, p.y);
    g.h().seconds(0.6);
    g.drag(chipSlot(6), {512, 460});   // pattern 5 over the body
    g.drag(chipSlot(9), {420, 534});   // pattern 3 on the left sleeve
    g.drag(chipSlot(10), {604, 534});  // pattern 4 on the right sleeve
    g.h().seconds(1.6);
    if (step == 1) {
        g.h().host().down(chipSlot(1).x, chipSlot(1).y);  // a chip carried over the dress
        g.h().frames(1);
        g.h().host().move(512.f, 400.f);
        g.h().frames(1);
        return;
    }
    g.h().tap(kNext.x, kNext.y);
    g.h().seconds(0.6);
    g.drag({80, 509}, {520, 450});  // the heart on the top
    g.h().seconds(1.6);
    if (step == 2) return;
    g.h().tap(kNext.x, kNext.y);  // the finish: the photo 2.5 s later, the book a second after
    g.h().seconds(3.6);
}

void BM_DressFrame(benchmark::State& state) {
    dressAt(int(state.range(1)));
    static const char* const kSteps[] = {"style", "decoration", "symbol", "finale"};
    state.SetLabel(kSteps[state.range(1)]);
    framebench::timeFrames(state, int(state.range(0)), framebench::runningSceneList);
}

/// One move event carrying a chip over the dress, or one release over the top (the pixel test and
/// the body's two pattern overlays rebuilt), the CPU of every thread counted around it.
void dressChipEvent(benchmark::State& state, bool release) {
    dressAt(1);
    Game& g = game();
    auto* dress = g.h().content<PH9_DressUpVIEW>();
    double cpu = 0.0;
    int64_t events = 0;
    float x = 500.f;
    for (auto _ : state) {
        if (release) {
            state.PauseTiming();
            if (!dress->drags().dragging()) {
                g.h().host().down(chipSlot(7).x, chipSlot(7).y);
                g.h().frames(1);
            }
            g.h().host().move(512.f, 460.f);
            g.h().frames(1);
            state.ResumeTiming();
        }
        const double before = framebench::processCpuSeconds();
        if (release) g.h().host().up(512.f, 460.f);
        else g.h().host().move(x, 400.f);
        cpu += framebench::processCpuSeconds() - before;
        ++events;
        x = x > 520.f ? 500.f : x + 1.f;
        if (release) {
            state.PauseTiming();
            g.h().frames(1);
            state.ResumeTiming();
        }
    }
    state.counters["cpu_ms"] = cpu * 1e3 / double(events);
}
void BM_DressChipMove(benchmark::State& state) { dressChipEvent(state, false); }
void BM_DressChipDrop(benchmark::State& state) { dressChipEvent(state, true); }

// --- the sandals (the layer narrowed to 0.85 about x 512)

Vec2 screen(Vec2 p) { return {512.f + (p.x - 512.f) * 0.85f, p.y}; }
constexpr Vec2 kLeft[] = {{75, 600}, {75, 490}, {75, 380}, {75, 270}};
constexpr Vec2 kRight[] = {{955, 600}, {955, 490}, {955, 380}, {955, 270}};
constexpr Vec2 kSandalNext{1050, 715};

void tapLayer(Vec2 p) {
    const Vec2 s = screen(p);
    game().h().tap(s.x, s.y);
}

void sandalAt(int step) {
    static int at = -1;
    if (at == step) return;
    Game& g = game();
    g.fresh(&Phase11_SandleView::scene);
    g.h().seconds(1.3);
    at = step;
    tapLayer(kLeft[1]);
    tapLayer(kRight[2]);
    g.h().seconds(0.8);
    if (step == 0) return;
    tapLayer(kSandalNext);
    g.h().seconds(1.6);
    g.drag(screen(kRight[1]), screen({384, 430}));  // pattern 2 on the strap (and the body)
    g.drag(screen(kRight[2]), screen({600, 170}));  // pattern 3 on the sole
    g.drag(screen(kLeft[0]), screen({384, 416}));   // green on the strap
    g.h().seconds(1.6);
    if (step == 1) {
        const Vec2 from = screen(kLeft[3]), over = screen({500, 300});
        g.h().host().down(from.x, from.y);  // a colour carried over the sandal
        g.h().frames(1);
        g.h().host().move(over.x, over.y);
        g.h().frames(1);
        return;
    }
    tapLayer({512, 700});
    g.h().seconds(0.5);
    tapLayer(kSandalNext);
    g.h().seconds(1.6);
    tapLayer({5, 450});
    g.h().seconds(1.6);
    if (step == 2) return;
    tapLayer(kSandalNext);  // the pair at 1.5 s, the photo at 2 s, the book a second after
    g.h().seconds(3.1);
}

void BM_SandalFrame(benchmark::State& state) {
    sandalAt(int(state.range(1)));
    static const char* const kSteps[] = {"choice", "colour", "brooch", "pair and book"};
    state.SetLabel(kSteps[state.range(1)]);
    framebench::timeFrames(state, int(state.range(0)), framebench::runningSceneList);
}

/// One move event carrying a pattern swatch, or its release over the strap (the swatch tested
/// pixel by pixel against the sole and the strap; the pattern switched on 0.2 s later).
void sandalSwatchEvent(benchmark::State& state, bool release) {
    sandalAt(1);
    Game& g = game();
    auto* sandal = g.h().content<Phase11_SandleView>();
    const Vec2 pick = screen(kRight[0]), onStrap = screen({384, 430});
    double cpu = 0.0;
    int64_t events = 0;
    float x = onStrap.x;
    for (auto _ : state) {
        state.PauseTiming();
        if (!sandal->drags().dragging() || sandal->drags().row()->name != std::string_view("pattern")) {
            if (sandal->drags().dragging()) {
                g.h().host().up(0.f, 0.f);
                g.h().frames(1);
            }
            g.h().host().down(pick.x, pick.y);
            g.h().frames(1);
            g.h().host().move(onStrap.x, onStrap.y);
            g.h().frames(1);
        }
        state.ResumeTiming();
        const double before = framebench::processCpuSeconds();
        if (release) g.h().host().up(onStrap.x, onStrap.y);
        else g.h().host().move(x, onStrap.y);
        cpu += framebench::processCpuSeconds() - before;
        ++events;
        x = x > onStrap.x + 20.f ? onStrap.x : x + 1.f;
        state.PauseTiming();
        g.h().frames(1);
        state.ResumeTiming();
    }
    state.counters["cpu_ms"] = cpu * 1e3 / double(events);
}
void BM_SandalSwatchMove(benchmark::State& state) { sandalSwatchEvent(state, false); }
void BM_SandalPatternDrop(benchmark::State& state) { sandalSwatchEvent(state, true); }

/// The sandal scene made (its 52 patterns clipped to their shapes) and dropped.
void BM_SandalStart(benchmark::State& state) {
    game();
    double cpu = 0.0;
    int64_t made = 0;
    for (auto _ : state) {
        const double before = framebench::processCpuSeconds();
        Scene* scene = Phase11_SandleView::scene();
        benchmark::DoNotOptimize(scene);
        cpu += framebench::processCpuSeconds() - before;
        ++made;
        state.PauseTiming();
        AutoreleasePool::instance().drain();
        state.ResumeTiming();
    }
    state.counters["cpu_ms"] = cpu * 1e3 / double(made);
}

}  // namespace

BENCHMARK(BM_DressFrame)->ArgsProduct({{1, 8}, {0, 1, 2, 3}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SandalFrame)->ArgsProduct({{1, 8}, {0, 1, 2, 3}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DressChipMove)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_DressChipDrop)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SandalSwatchMove)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SandalPatternDrop)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SandalStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

BENCHMARK_MAIN();
