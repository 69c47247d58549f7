// The necklace workshop's costs, within the budgets of a frame (4 ms at 8 bands, 8 ms at 1) and
// of a drag event (1 ms of CPU, every thread counted):
//
// BM_CatchFrame/bands/view: the catching scene's heaviest frames, visited and rasterized: a catch
// (the twelve ropes, the falling pieces, the bowl, the gem board's burst, the streak, the "GO!"
// panel) and a page turn (the twelve rope pictures swinging with their pendants as well).
// BM_CatchSwipeEvent: one move of the swipe that cuts (the streak, the cutter against twelve
// ropes), as the harness delivers it.
// BM_ChainPhysicsFrame/bands: a frame of the necklace under physics with the chain and nine
// pendants on it: the scene's update (the world step at 10 and 10 iterations, the sync, the fall
// rule), its visit (the debug drawing of the world under the background included) and the
// rasterizing. BM_ChainStep: the update alone, every pendant awake. BM_ChainDragEvent: one move
// of a held pendant (the mouse joint's target, the overlay's controls hidden).
// The events are timed in process CPU (MeasureProcessCPUTime: every thread).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/FrameBench.h"
#include "bench/support/WorkshopGame.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "hub/levelscreen.h"
#include "shell/kit/SceneSwitch.h"
#include "tests/support/GameHarness.h"
#include "tests/support/StepEntry.h"
#include "workshops/belt_necklace/NecklaceState.h"
#include "workshops/belt_necklace/ph_8_jewelley_new_making.h"
#include "workshops/belt_necklace/phase_8_jewelley_making.h"

using namespace engine;

namespace {

using Catching = ph_8_jewelley_new_making;
using Chain = phase_8_jewelley_making;

/// The shared workshop game with the scene pushed at once, one frame in.
struct Game : framebench::WorkshopGame {
    explicit Game(Scene* (*factory)()) {
        SceneSwitch::pushScene(gametest::enterStep(factory));
        harness->frames(1);
    }
    void swipe(float x, float y) {
        harness->host().down(x - 60.f, y);
        harness->frames(1);
        harness->host().move(x, y);
        harness->frames(1);
        harness->host().up(x, y);
        harness->frames(1);
    }
};

std::unique_ptr<Game> running;

Catching* catchingAt(int view) {
    running.reset();
    running = std::make_unique<Game>(&Catching::scene);
    running->harness->seconds(7.2);
    if (view == 0) {
        running->swipe(450.f, 560.f);  // rope 3 into the bowl
        running->harness->seconds(0.45);
    } else {
        running->harness->tap(1000.f, 518.f);  // the next page
        running->harness->seconds(1.5);
    }
    return running->harness->content<Catching>();
}

Chain* chainWithNine() {
    running.reset();
    for (int slot = 1; slot <= 9; ++slot) collected_diamonds[size_t(slot)] = slot;
    running = std::make_unique<Game>(&Chain::scene);
    gametest::GameHarness& game = *running->harness;
    Chain* scene = game.content<Chain>();
    const Vec2 inside[] = {{538.f, 420.f}, {500.f, 430.f}, {576.f, 430.f}};
    for (int slot = 1; slot <= 9; ++slot) {
        const Vec2 from = scene->convertToWorldSpace(scene->trayIcons[size_t(slot - 1)]->getPosition());
        const Vec2 to = scene->convertToWorldSpace(inside[slot % 3]);
        game.host().down(from.x, from.y);
        for (int i = 1; i <= 32; ++i) {
            game.frames(1);
            const Vec2 p = from + (to - from) * (float(i < 20 ? i : 20) / 20.f);
            game.host().move(p.x, p.y);
        }
        game.frames(1);
        game.host().up(to.x, to.y);
        game.seconds(0.6);
    }
    game.seconds(1.0);
    return scene;
}

void BM_CatchFrame(benchmark::State& state) {
    static int view = -1;
    if (view != int(state.range(1))) {
        view = int(state.range(1));
        catchingAt(view);
    }
    state.SetLabel(view == 0 ? "a catch" : "a page turn");
    framebench::timeFrames(state, int(state.range(0)), framebench::runningSceneList);
}

void BM_CatchSwipeEvent(benchmark::State& state) {
    catchingAt(1);
    gametest::GameHarness& game = *running->harness;
    game.seconds(3.0);  // the page is in: touch on
    game.host().down(20.f, 300.f);
    float x = 20.f;
    for (auto _ : state) {
        // Across the canvas between the ropes and the pendants' tops, never reaching a rope.
        x = x > 1000.f ? 20.f : x + 7.f;
        const float y = (int(x) / 150) % 2 ? 300.f : 310.f;
        game.host().move(x, y);
        benchmark::ClobberMemory();
    }
    game.host().up(x, 300.f);
}

void BM_ChainPhysicsFrame(benchmark::State& state) {
    static Chain* scene = nullptr;
    if (!scene) scene = chainWithNine();
    framebench::timeFrames(state, int(state.range(0)), [] {
        scene->update(1.f / 60.f);
        return framebench::runningSceneList();
    });
}

/// With every pendant kept awake (as while they settle or are pushed about), the worst case of
/// the world's step.
void BM_ChainStep(benchmark::State& state) {
    Chain* scene = chainWithNine();
    for (auto _ : state) {
        for (b2Body* body = scene->physics()->world().GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
        scene->update(1.f / 60.f);
        benchmark::ClobberMemory();
    }
}

void BM_ChainDragEvent(benchmark::State& state) {
    Chain* scene = chainWithNine();
    gametest::GameHarness& game = *running->harness;
    // Pendant 9 taken off the necklace and held.
    const Vec2 at = scene->convertToWorldSpace(scene->pendantSprite(9)->getPosition());
    game.host().down(at.x, at.y);
    if (!scene->isDragging) state.SkipWithError("no pendant held");
    int step = 0;
    for (auto _ : state) {
        const float dx = float(step++ % 40) - 20.f;
        game.host().move(at.x + dx, at.y + 40.f);
        benchmark::ClobberMemory();
    }
    game.host().up(at.x, at.y + 40.f);
}

}  // namespace

BENCHMARK(BM_CatchFrame)->Args({1, 0})->Args({8, 0})->Args({1, 1})->Args({8, 1})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CatchSwipeEvent)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_ChainPhysicsFrame)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ChainStep)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_ChainDragEvent)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
// The game goes before the engine's own statics do.
int main(int argc, char** argv) {
    return framebench::runBenchmarks(argc, argv, [] { running.reset(); });
}
