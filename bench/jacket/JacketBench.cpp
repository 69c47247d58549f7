// The jacket workshop's costs: one drag event while cutting the first piece (the cut brush's
// stamps into the cut cover in one pass plus the in-order matching against the recorded
// points; budget 1 ms of CPU over every thread, with the render textures on one band and on the
// pool's default), the sewing guide's frame in the middle of a
// drag (the cloth layer turned with its 91 stitch marks, the machine, the bar), the colour
// selection's heaviest frame once both swatches are chosen (the praise burst flying), and the
// heaviest frame of the round iris from the colour selection into the workshop, each visited
// and rasterized at 1 and 8 bands (budget 4 ms at 8, 8 ms at 1).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/support/BenchMain.h"
#include "bench/support/FrameBench.h"
#include "bench/support/HeaviestMoment.h"

#include "engine/director/Director.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasterizer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "shell/kit/SceneSwitch.h"
#include "tests/support/GameHarness.h"
#include "workshops/jacket/paths/JacketCutPaths.h"
#include "workshops/jacket/phase_2_jecket_making.h"
#include "engine/scene/MenuItem.h"
#include "workshops/jacket/phse_2_jecket_selection.h"
#include "tests/support/StepEntry.h"

using namespace engine;

namespace {

constexpr int kW = 1024, kH = 768;

struct Making {
    void open() {
        gametest::GameOptions o;
        o.collector = false;
        o.firstScene = [] { return Scene::create(); };
        game.reset();
        game = std::make_unique<gametest::GameHarness>(o);
        game->boot();
        game->frames(1);
        check_jecket = 2;
        R = 9, G = 90, B = 120;
        SceneSwitch::pushScene(gametest::enterStep(&phase_2_jecket_making::scene));
        game->frames(2);
        scene = game->find<phase_2_jecket_making>();
    }
    void touch(void (headless::Harness::*what)(float, float), Vec2 layerPoint, bool frame = true) {
        const Vec2 p = scene->convertToWorldSpace(layerPoint);
        (game->host().*what)(p.x, p.y);
        if (frame) game->frames(1);
    }
    /// The first piece's first segment pressed and cut a little way, the hint running.
    void startCut() {
        open();
        const CutPathKit::PathTable* table = JacketCutPaths::piece(1);
        touch(&headless::Harness::down, table->points[0]);
        path.clear();
        for (int i = 1; i < table->countPoint[1]; ++i)
            for (const Vec2& p : gametest::stepsBetween(table->points[i - 1], table->points[i], 3.f)) path.push_back(p);
        next = 0;
        for (int i = 0; i < 20; ++i) {
            touch(&headless::Harness::move, path[next++]);
        }
    }
    void step() { touch(&headless::Harness::move, path[next++], false); }
    bool nearEnd() const { return next + 30 >= path.size() || scene->cutting->segment_no != 1; }

    /// Every piece cut through the real game, then the guide's first drag under way.
    void startGuide() {
        open();
        for (int piece = 1; piece <= 4; ++piece) {
            for (int k = 1; k <= 4; ++k) {
                const CutPathKit::PathTable* t = scene->pieceTable();
                for (int i = 0; i < 600 && !scene->isTouchEnabled(); ++i) game->frames(1);
                game->seconds(0.25);
                touch(&headless::Harness::down, t->segments[k - 1].markers[0].position);
                const int first = k == 1 ? 0 : t->countPoint[k - 1], last = t->countPoint[k] - 1;
                const int p = scene->piece_no;
                for (int i = first; i <= last && scene->cutting->segment_no == k && scene->piece_no == p; ++i)
                    touch(&headless::Harness::move, t->points[i]);
                touch(&headless::Harness::up, t->points[last]);
            }
            game->seconds(3.2);
        }
        game->seconds(1.2);
        const Vec2 grab{512.f, 300.f};
        touch(&headless::Harness::down, grab);
        const Vec2 offset = scene->sewing->layer_machine->getPosition() - grab;
        for (float y = -665.f; y < -400.f; y += 3.f) touch(&headless::Harness::move, Vec2(0.f, y) - offset);
        for (int i = 1; i <= 30; ++i) touch(&headless::Harness::move, Vec2(4.f * i, -400.f + 3.f * i) - offset);
    }
    DrawList frame() const {
        DrawList list;
        RenderContext ctx{&list, AffineTransform::identity()};
        Director::getInstance()->getRunningScene()->visit(ctx, AffineTransform::identity());
        return list;
    }
    std::unique_ptr<gametest::GameHarness> game;
    phase_2_jecket_making* scene = nullptr;
    std::vector<Vec2> path;
    size_t next = 0;
};

/// The program's games, torn down before the engine's own statics (the HTTP client they use).
struct Games {
    Making cutting, guide;
    std::unique_ptr<gametest::GameHarness> other;
    int otherRow = -1;
    bool guideReady = false;
};
Games& games() {
    static Games g;
    return g;
}

void BM_CutDragEvent(benchmark::State& state) {
    // range(0): the render textures' bands (1, or 0 for the pool's default).
    RenderTexture::setBands(int(state.range(0)));
    games().guide = Making{};
    games().guideReady = false;
    games().other.reset();
    games().otherRow = -1;
    Making& m = games().cutting;
    m.startCut();
    for (auto _ : state) {
        if (m.nearEnd()) {
            state.PauseTiming();
            m.startCut();
            state.ResumeTiming();
        }
        m.step();
    }
}

Making& guide() {
    Games& g = games();
    if (!g.guideReady) {
        g.cutting = Making{};
        g.other.reset();
        g.otherRow = -1;
        g.guide.startGuide();
        g.guideReady = true;
    }
    return g.guide;
}

/// The colour selection of jacket 3, both swatches chosen.
void chooseColours(gametest::GameHarness& game) {
    isCapView = isMaflarView = false;
    isjecket = true;
    check_jecket = 3;
    game.frames(1);
    SceneSwitch::pushScene(gametest::enterStep(&phse_2_jecket_selection::scene));
    game.seconds(2.1);
    auto* colours = game.find<phse_2_jecket_selection>();
    game.tapNode(colours->collarSwatch[1]);
    game.tapNode(colours->fabricSwatch[4]);
}

/// The jacket chain's hand-over from the colours to the workshop: a round iris of 1.5 s.
constexpr double kHandOverIrisSeconds = 1.5;

/// 0: the colour selection after both choices; 1: the iris from it into the workshop.
void playSelection(int row) {
    Games& g = games();
    if (g.otherRow == row) return;
    g.cutting = Making{};
    g.guide = Making{};
    g.guideReady = false;
    g.other.reset();
    gametest::GameOptions o;
    o.collector = false;
    o.firstScene = [] { return Scene::create(); };
    framebench::Moment moment;
    if (row == 0) {
        moment = {&chooseColours, 3.0};
    } else {
        moment = {[](gametest::GameHarness& game) {
                      chooseColours(game);
                      game.seconds(1.0);
                      game.tapNode(game.find<phse_2_jecket_selection>()->nextButton);
                  },
                  kHandOverIrisSeconds + 0.2};
    }
    g.other = framebench::playToHeaviest(moment, o);
    g.otherRow = row;
}

void BM_SelectionFrame(benchmark::State& state) {
    playSelection(int(state.range(0)));
    state.SetLabel(state.range(0) == 0 ? "colour selection" : "iris into the workshop");
    framebench::timeFrames(state, int(state.range(1)), framebench::runningSceneList);
}

void BM_GuideFrame(benchmark::State& state) {
    Making& m = guide();
    framebench::timeFrames(state, int(state.range(0)), [&] { return m.frame(); });
    state.counters["guide_step"] = double(m.scene->guide_step);
}

// Diagnostic: the guide's frame with the two covers hidden (0) or the cloth layer unturned (1).
void BM_GuideFrameVariant(benchmark::State& state) {
    Making& m = guide();
    Rasterizer rasterizer(1);
    std::vector<uint32_t> px(size_t(kW) * kH);
    PixelTarget target = PixelTarget::topDown(px.data(), kW, kH, Size(kW, kH));
    const float turn = m.scene->sewing->layer_machine->getRotation();
    if (state.range(0) == 0) {
        m.scene->cutting->cut_texture->setVisible(false);
        m.scene->cutting->hint_texture->setVisible(false);
    } else {
        m.scene->sewing->layer_machine->setRotation(0.f);
    }
    for (auto _ : state) {
        DrawList list = m.frame();
        fillPixels(px.data(), kW, kH, kW * 4, 0xff000000u);
        rasterizer.execute(list, target);
        benchmark::ClobberMemory();
    }
    m.scene->cutting->cut_texture->setVisible(true);
    m.scene->cutting->hint_texture->setVisible(true);
    m.scene->sewing->layer_machine->setRotation(turn);
}

}  // namespace

BENCHMARK(BM_GuideFrameVariant)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_CutDragEvent)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_GuideFrame)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_SelectionFrame)->ArgsProduct({{0, 1}, {1, 8}})->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

int main(int argc, char** argv) {
    return framebench::runBenchmarks(argc, argv, [] {
        games().cutting = Making{};
        games().guide = Making{};
        games().other.reset();
    });
}
