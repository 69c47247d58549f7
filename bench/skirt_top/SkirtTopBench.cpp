// One drag event of the skirt's waist cut and the top's pattern mask rebuild.
//
// BM_WaistCutStamps/bands: the draw list one move event queues into the 1024 x 768 cut texture
// (the brush stamped one unit apart along a 20-unit stretch of the tip, each stamp turned at
// random, through the alpha-only mask with (ZERO, ONE_MINUS_DST_ALPHA)), rasterized at 1 and 8
// bands. BM_WaistCutDragEvent: the skirt's whole move handler during the circle (the tips taken
// to the scene, the arm turned, the stamps, the ten checkpoint tests), as the scene runs it, with
// the render textures on one band and on the pool's default.
// BM_TopMaskRaster/bands: the mask and the pattern at 1.3 drawn into the top's 320 x 360 render
// texture at 1 and 8 bands. BM_SkirtFrame and BM_TopFrame: the scenes' heaviest frames (the
// cutting table mid-cut, the lace panel, the top's colouring panel) at 1 and 8 bands.
// BM_TopMaskRebuild: maskTshirt as a left-bar tap runs it (the two sprites made, the render
// texture, the overlay sprite added and the old one removed and let go of at the frame's end):
// 1.5-1.6 ms of CPU before the rasterizer drew scaled pictures under IN with its own loops (most
// of it the mask raster above), 0.4-0.5 ms since.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/support/FrameBench.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasterizer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/SceneSwitch.h"
#include "hub/levelscreen.h"
#include "tests/support/GameHarness.h"
#include "workshops/skirt_top/Ph3_frockView.h"
#include "workshops/skirt_top/Ph4_jigsoView.h"
#include "workshops/skirt_top/PieceSnapTable.h"

using namespace engine;

namespace {

constexpr int kW = 1024, kH = 768;

struct Game {
    Game() {
        gametest::GameOptions o;
        o.collector = false;
        o.firstScene = &levelscreen::scene;
        harness = std::make_unique<gametest::GameHarness>(o);
        harness->boot();
        harness->frames(1);
    }
    void open(Scene* (*factory)()) {
        harness->frames(1);
        SceneSwitch::pushScene(factory());
        harness->frames(2);
    }
    std::unique_ptr<gametest::GameHarness> harness;
};

std::unique_ptr<Game>& theGame() {
    static std::unique_ptr<Game> g;
    return g;
}
Game& game() {
    if (!theGame()) theGame() = std::make_unique<Game>();
    return *theGame();
}

/// The skirt on its cutting table, the finger down on the compass arm.
Ph3_frockView* skirtCutting() {
    static Ph3_frockView* skirt = nullptr;
    if (skirt) return skirt;
    Game& g = game();
    g.open(&Ph3_frockView::scene);
    skirt = g.harness->content<Ph3_frockView>();
    g.harness->seconds(1.2);
    g.harness->tapNode(skirt->fabricCard[1]);
    g.harness->seconds(4.2);
    g.harness->host().down(530.f, 450.f);
    g.harness->frames(1);
    return skirt;
}

void BM_WaistCutStamps(benchmark::State& state) {
    game();  // the asset folder
    Sprite* brush = Sprite::create("hint-indication.png");
    brush->retain();
    brush->setScale(0.4f);
    brush->setBlendFunc({BlendFactor::Zero, BlendFactor::OneMinusDstAlpha});
    std::vector<uint32_t> px(size_t(kW) * kH);
    PixelTarget target = PixelTarget::bottomUp(px.data(), kW, kH);
    Rasterizer rasterizer(int(state.range(0)));
    const Vec2 from{570.f, 414.f}, to{560.f, 397.f};
    const float d = std::hypot(to.x - from.x, to.y - from.y);
    const int n = int(d);
    for (auto _ : state) {
        state.PauseTiming();
        fillPixels(px.data(), kW, kH, kW * 4, 0xff336699u);
        state.ResumeTiming();
        DrawList list;
        RenderContext ctx{&list, AffineTransform::identity()};
        for (int i = 0; i < n; ++i) {
            brush->setPosition(from.x + (to.x - from.x) * i / d, from.y + (to.y - from.y) * i / d);
            brush->setRotation(float(engine::lrand48() % 360));
            list.add(ColorMaskCommand{{false, false, false, true}});
            brush->visit(ctx, AffineTransform::identity());
            list.add(ColorMaskCommand{});
        }
        rasterizer.execute(list, target);
        benchmark::ClobberMemory();
    }
    state.counters["stamps"] = n;
    brush->release();
}

void BM_WaistCutDragEvent(benchmark::State& state) {
    // range(0): the render textures' bands (1, or 0 for the pool's default).
    RenderTexture::setBands(int(state.range(0)));
    Ph3_frockView* skirt = skirtCutting();
    const Vec2 pin{513.f, 429.f};
    // A fast finger: 2 degrees a frame, so the tip moves about 2 units an event and a
    // 20-degree sweep (about 20 units) every tenth event.
    int step = 0;
    for (auto _ : state) {
        const float a = float(step++ % 180) * 2.f * 3.14159265f / 180.f;
        const Vec2 finger{pin.x + 120.f * std::sin(a), pin.y + 120.f * std::cos(a)};
        std::vector<Touch*> touches;
        Touch touch;
        touch.setTouchInfo(1, finger, finger);
        touches.push_back(&touch);
        skirt->onTouchesMoved(touches);
        benchmark::ClobberMemory();
    }
}

void BM_TopMaskRaster(benchmark::State& state) {
    game();
    Sprite* pattern = Sprite::create("clr_ptn_11.png");
    Sprite* mask = Sprite::create("p4_tbl_tshirt_1.png");
    pattern->retain();
    mask->retain();
    const Size m = mask->getContentSize(), t = pattern->getContentSize();
    const int w = int(m.width), h = int(m.height);
    pattern->setScale(1.3f);
    pattern->setPosition(t.width / 2 + m.width / 2 - 532.f - 10.f, t.height / 2 + m.height / 2 - 314.f + 10.f);
    mask->setPosition(m.width / 2, m.height / 2);
    mask->setBlendFunc({BlendFactor::One, BlendFactor::Zero});
    pattern->setBlendFunc({BlendFactor::DstAlpha, BlendFactor::Zero});
    std::vector<uint32_t> px(size_t(w) * h);
    PixelTarget target = PixelTarget::bottomUp(px.data(), w, h);
    Rasterizer rasterizer(int(state.range(0)));
    for (auto _ : state) {
        fillPixels(px.data(), w, h, w * 4, 0u);
        DrawList list;
        RenderContext ctx{&list, AffineTransform::identity()};
        mask->visit(ctx, AffineTransform::identity());
        pattern->visit(ctx, AffineTransform::identity());
        rasterizer.execute(list, target);
        benchmark::ClobberMemory();
    }
    pattern->release();
    mask->release();
}

void BM_TopMaskRebuild(benchmark::State& state) {
    static Ph4_jigsoView* top = nullptr;
    if (!top) {
        Game& g = game();
        g.open(&Ph4_jigsoView::scene);
        top = g.harness->content<Ph4_jigsoView>();
        top->topNumber = 1;
        top->topOnTable = Sprite::create("p4_tbl_tshirt_1.png");
        top->topOnTable->setPosition(Ph4_jigsoView::kTopOnTable);
        top->addChild(top->topOnTable, 10);
    }
    int pattern = 0;
    for (auto _ : state) {
        if (top->patternOverlay) top->patternOverlay->removeFromParent();
        top->patternOverlay = nullptr;
        top->maskTshirt(pattern++ % 4 + 1, 1);
        // What the tap's frame lets go of (the old overlay, its render texture) goes at the end of
        // the frame, as the frame loop drains the pool.
        AutoreleasePool::instance().drain();
        benchmark::ClobberMemory();
    }
}

/// The running scene visited into a draw list and rasterized onto the 1024 x 768 canvas.
void rasterFrame(benchmark::State& state) {
    framebench::timeFrames(state, int(state.range(0)), framebench::runningSceneList);
}

/// The skirt's cutting table mid-cut (the full-screen cut texture over the cloth and the table)
/// and its lace panel (the skirt on its form, both bars in).
void BM_SkirtFrame(benchmark::State& state) {
    static Ph3_frockView* skirt = nullptr;
    if (!skirt) skirt = skirtCutting();
    if (state.range(1) == 1 && skirt->skirtReady == 0) {
        game().harness->host().up(530.f, 450.f);
        skirt->pnl3fadeIn(0.f);
        game().harness->seconds(3.0);
        skirt->skirtReady = 1;
    }
    state.SetLabel(state.range(1) == 0 ? "cutting table" : "lace panel");
    rasterFrame(state);
}

/// The top's colouring panel: the patterned top with its accessory, both bars in.
void BM_TopFrame(benchmark::State& state) {
    static Ph4_jigsoView* top = nullptr;
    if (!top) {
        Game& g = game();
        g.open(&Ph4_jigsoView::scene);
        top = g.harness->content<Ph4_jigsoView>();
        top->chosenTop = 0;
        top->colorTheTshirt(0.f);
        top->maskTshirt(2, 1);
        top->accessorySprite->setOpacity(255);
        g.harness->seconds(3.0);
    }
    rasterFrame(state);
}

}  // namespace

BENCHMARK(BM_WaistCutStamps)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_WaistCutDragEvent)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_TopMaskRaster)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_TopMaskRebuild)->Unit(benchmark::kMicrosecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_SkirtFrame)->Args({1, 0})->Args({8, 0})->Args({1, 1})->Args({8, 1})->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_TopFrame)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

int main(int argc, char** argv) {
    // The game goes before the engine's own statics (the HTTP client it uses).
    return framebench::runBenchmarks(argc, argv, [] { theGame().reset(); });
}
