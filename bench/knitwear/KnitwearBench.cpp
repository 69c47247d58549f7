// The knitwear scenes' heaviest moments, visited into a draw list and rasterized at 1 and 8
// bands (budget: 4 ms a frame): the muffler knitting in full swing (bands on both ropes, the
// growing bars, the sparkles, the hands), the cap knitting, and the decoration stand with a
// muffler and its eight stickers. Also a sticker drop's two pixel overlap tests (budget of a
// drag event: 1 ms), over the item and beside it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/FrameBench.h"
#include "engine/director/Director.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasterizer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "tests/support/GameHarness.h"
#include "workshops/knitwear/PH12_CAPSET.h"
#include "workshops/knitwear/PH12_CAP_CREATEVIEW.h"
#include "workshops/knitwear/PH13_MAFF_CREATE.h"
#include "tests/support/StepEntry.h"

using namespace engine;

namespace {

constexpr int kW = 1024, kH = 768;

void mufflerOrder() {
    isMaflarView = true;
    isCapView = isjecket = false;
    MAFLERPATTERNSELECT = 3;
    WhichMuffPattselect = 4;
    r = 14, g = 27, b = 123, r2 = 241, g2 = 241, b2 = 241;
}
Scene* mufflerKnitting() {
    mufflerOrder();
    return gametest::enterStep(&PH13_MAFF_CREATE::scene);
}
Scene* capKnitting() {
    isCapView = true;
    isMaflarView = isjecket = false;
    CAPPATTERNSELECT = 4;
    Whichcapselect = 1;
    return gametest::enterStep(&PH12_CAP_CREATEVIEW::scene);
}
Scene* mufflerStand() {
    mufflerOrder();
    return PH12_CAPSET::scene();
}

/// One game at a time: the scene of `factory` played `seconds` into its run.
struct Played {
    Played(Scene* (*factory)(), double seconds) {
        gametest::GameOptions o;
        o.collector = false;
        o.seed = 5;
        o.firstScene = factory;
        game = std::make_unique<gametest::GameHarness>(o);
        game->boot();
        game->seconds(seconds);
    }
    DrawList frame() const { return framebench::runningSceneList(); }
    std::unique_ptr<gametest::GameHarness> game;
};

std::unique_ptr<Played>& current() {
    static std::unique_ptr<Played> played;
    return played;
}

Played& play(int which) {
    static int playing = -1;
    if (playing != which) {
        current().reset();
        switch (which) {
            case 0: {
                current() = std::make_unique<Played>(&mufflerKnitting, 14.0);
                auto* knit = current()->game->content<PH13_MAFF_CREATE>();
                for (int i = 0; i < 12; ++i) knit->prograssincrement(0.f);  // the bars half grown
                knit->p1reset(0.f);
                knit->p2reset(0.f);
                current()->game->frames(6);
                break;
            }
            case 1: current() = std::make_unique<Played>(&capKnitting, 3.0); break;
            default: current() = std::make_unique<Played>(&mufflerStand, 3.0); break;
        }
        playing = which;
    }
    return *current();
}

void BM_KnitwearFrame(benchmark::State& state) {
    Played& played = play(int(state.range(0)));
    framebench::timeFrames(state, int(state.range(1)), [&] { return played.frame(); });
    const char* names[] = {"muffler knitting", "cap knitting", "stand with a muffler"};
    state.SetLabel(names[state.range(0)]);
}

/// A drop's overlap tests as the release runs them: the probe against the item's lower picture
/// and, when that misses, its upper one. 0: over the muffler; 1: beside it (both tests run).
void BM_StickerDrop(benchmark::State& state) {
    Played& played = play(2);
    PH12_CAPSET* stand = played.game->content<PH12_CAPSET>();
    const Rect box = stand->garmentBase->getBoundingBox();
    stand->drops->probe()->setPosition(state.range(0) == 0 ? Vec2(box.getMidX(), box.getMaxY() - box.size.height * 0.35f)
                                                        : Vec2(box.getMinX() + 4.f, box.getMinY() + 4.f));
    bool placed = false;
    for (auto _ : state) {
        placed = stand->isCollisionBetweenSpriteA(stand->drops->probe(), stand->garmentBase, true) ||
                 stand->isCollisionBetweenSpriteA(stand->drops->probe(), stand->garmentOverlay, true);
        benchmark::DoNotOptimize(placed);
    }
    state.SetLabel(placed ? "placed" : "missed");
}

}  // namespace

BENCHMARK(BM_KnitwearFrame)
    ->ArgsProduct({{0, 1, 2}, {1, 8}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_StickerDrop)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond)->UseRealTime()->MeasureProcessCPUTime();

int main(int argc, char** argv) {
    // The game goes before the engine's own statics.
    return framebench::runBenchmarks(argc, argv, [] { current().reset(); });
}
