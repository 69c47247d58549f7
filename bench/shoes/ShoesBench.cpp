// The shoe chain's heaviest frames, visited into a draw list and rasterized at 1 and 8 bands
// (budgets: 8 ms a frame at 1 band, 4 ms at 8): the bench with both strips in and a choice's
// burst, the bench's nailing with a hit's sparks, the polishing mid-spray (the mist, the can
// over the first shoe), the polishing's rubs (the cloth on the shoe), the lacing's pair fading in
// under the dimming, and, for comparison, the finale's book (the kit's) over the pair in the
// falling confetti. And one spray drag event, timed by the CPU of the whole process, every thread
// counted (budget: 1 ms).
#include <benchmark/benchmark.h>


#include <memory>
#include <vector>

#include "bench/support/FrameBench.h"
#include "bench/support/WorkshopGame.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "hub/levelscreen.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/PhotoFinale.h"
#include "shell/kit/SceneSwitch.h"
#include "tests/support/GameHarness.h"
#include "workshops/shirt_shoes/Phase07_ShoesView.h"
#include "workshops/shirt_shoes/Phase07_Shoes_PolishView.h"
#include "workshops/shirt_shoes/Phase07_SprayView.h"
#include "workshops/shirt_shoes/ShoesState.h"

using namespace engine;

namespace {

/// One game at a time: the shop with a step of the chain pushed over it.
struct Played : framebench::WorkshopGame {
    explicit Played(Scene* (*factory)()) : WorkshopGame(4) {
        sole_color = 6;
        b_color = 3;
        open(factory);
    }
    void tapAt(const Node* node) { harness->tapNode(node); }
};

std::unique_ptr<Played> current;
int currentStage = -1;

Played& play(int stage) {
    if (current && currentStage == stage) return *current;
    current.reset();
    currentStage = stage;
    switch (stage) {
    case 0:
    case 1: {
        current = std::make_unique<Played>(&Phase07_ShoesView::scene);
        gametest::GameHarness& g = *current->harness;
        auto* bench = g.content<Phase07_ShoesView>();
        g.seconds(1.1);
        current->tapAt(bench->soleIcons[2]);
        if (stage == 0) {
            g.seconds(0.45);  // the burst
            break;
        }
        g.seconds(0.3);
        current->tapAt(bench->nextSole);
        g.seconds(1.6);
        current->tapAt(bench->upperIcons[5]);
        g.seconds(0.3);
        current->tapAt(bench->nextUpper);
        g.seconds(5.3);
        for (int i = 0; i < 200 && !(bench->strikeReady && bench->hammers[0]->getPositionX() < 470.f); ++i) g.frames(1);
        current->tapAt(bench->hammers[0]);
        g.frames(4);  // the hit's sparks
        break;
    }
    case 2:
    case 3: {
        current = std::make_unique<Played>(&Phase07_Shoes_PolishView::scene);
        gametest::GameHarness& g = *current->harness;
        auto* polish = g.content<Phase07_Shoes_PolishView>();
        g.seconds(1.6);
        const Vec2 onCan = polish->convertToWorldSpace(polish->sprayCan->getPosition());
        g.host().down(onCan.x, onCan.y);  // the can taken
        const Vec2 under = polish->convertToWorldSpace(Vec2(551, 254));
        const int moves = stage == 2 ? 40 : Phase07_Shoes_PolishView::kFirstSprayTicks;
        for (int i = 0; i < moves; ++i) {
            g.host().move(under.x + float(i % 2) * 4.f, under.y);
            g.frames(1);
        }
        if (stage == 3) {
            g.seconds(3.2);  // the cloth is up, touch back on
            const Vec2 left = polish->convertToWorldSpace(Vec2(300, 300));
            g.tap(left);
            g.frames(10);  // the cloth rubs
        }
        break;
    }
    default: {
        current = std::make_unique<Played>(&Phase07_SprayView::scene);
        gametest::GameHarness& g = *current->harness;
        auto* laces = g.content<Phase07_SprayView>();
        g.seconds(1.3);
        for (int colour : {1, 4}) {
            if (colour == 4) g.seconds(2.0);  // the column back for the second shoe
            current->tapAt(laces->colourIcons[size_t(colour - 1)]);
            for (Sprite* area : laces->tapAreas) {
                g.seconds(0.2);
                current->tapAt(area);
            }
        }
        // The pair fading in under the dimming (0.8 s after the last step), or the book over the
        // pair in the confetti (3.0 s after it).
        g.seconds(stage == 4 ? 0.8 : 3.0);
        break;
    }
    }
    return *current;
}

const char* const kStages[] = {"bench, both strips' choice and its burst", "bench nailing, a hit's sparks",
                               "polishing mid-spray", "polishing, the cloth rubbing",
                               "lacing, the pair fading in under the dimming",
                               "lacing finale, the kit's book over the pair"};

void BM_ShoesFrame(benchmark::State& state) {
    const int stage = int(state.range(0));
    play(stage);
    state.SetLabel(kStages[stage]);
    framebench::timeFrames(state, int(state.range(1)), framebench::runningSceneList);
}

/// One move event of the held spray can over the first shoe (the can and the mist follow, the
/// overlap test, a tick), timed by the process's CPU. The count is put back out of the timing
/// before the hundredth tick would end the stage.
void BM_SprayDragEvent(benchmark::State& state) {
    Played& p = play(2);
    auto* polish = p.harness->content<Phase07_Shoes_PolishView>();
    const Vec2 under(551, 254);
    Touch touch;
    int step = 0;
    for (auto _ : state) {
        if (polish->firstSprayCount >= Phase07_Shoes_PolishView::kFirstSprayTicks - 2) polish->firstSprayCount = 0;
        const Vec2 finger = polish->convertToWorldSpace(under + Vec2(float(step++ % 2) * 4.f, 0.f));
        touch.setTouchInfo(1, finger, finger);
        const std::vector<Touch*> touches{&touch};
        const double from = framebench::processCpuSeconds();
        polish->onTouchesMoved(touches);
        state.SetIterationTime(framebench::processCpuSeconds() - from);
        benchmark::ClobberMemory();
    }
    state.counters["ticks"] = double(polish->firstSprayCount);
}

}  // namespace

BENCHMARK(BM_ShoesFrame)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {1, 8}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SprayDragEvent)->Unit(benchmark::kMicrosecond)->UseManualTime();

// The game goes before the engine's own singletons do.
int main(int argc, char** argv) {
    return framebench::runBenchmarks(argc, argv, [] { current.reset(); });
}
