// The jacket workshop's costs: one drag event while cutting the first piece (the cut brush's
// stamps into the cut cover in one pass plus the in-order matching against the recorded
// points; budget 1 ms), and the sewing guide's frame in the middle of a drag (the cloth layer
// turned with its 91 stitch marks, the machine, the bar), visited and rasterized at 1 and 8
// bands (budget 4 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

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
        SceneSwitch::pushScene(phase_2_jecket_making::scene());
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

void BM_CutDragEvent(benchmark::State& state) {
    static Making m;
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
    static Making m;
    static bool ready = false;
    if (!ready) {
        m.startGuide();
        ready = true;
    }
    return m;
}

void BM_GuideFrame(benchmark::State& state) {
    Making& m = guide();
    Rasterizer rasterizer(int(state.range(0)));
    std::vector<uint32_t> px(size_t(kW) * kH);
    PixelTarget target = PixelTarget::topDown(px.data(), kW, kH, Size(kW, kH));
    size_t commands = 0;
    for (auto _ : state) {
        DrawList list = m.frame();
        commands = list.size();
        fillPixels(px.data(), kW, kH, kW * 4, 0xff000000u);
        rasterizer.execute(list, target);
        benchmark::ClobberMemory();
    }
    state.counters["draws"] = double(commands);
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

BENCHMARK(BM_GuideFrameVariant)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CutDragEvent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GuideFrame)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
