// The shop floor's heaviest moment: all four customers standing at their spots (the day's three
// and the fourth put beside them), their three order bubbles and the counter girl's dress-up
// bubble grown, the counter girl, the curtain and the swinging shelves; the frame is visited into
// a draw list and rasterized at 1, 2, 4 and 8 bands, side by side (budget: 4 ms a frame). The
// night and the three side games over the shop (gift, dress-up, measure) at their heaviest frame
// of the first seconds, at 1 and 8 bands. Also the pixel overlap test as one tap runs it: the
// touch probe against a decoration it touches, against a customer, and against one whose box it
// misses.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/FrameBench.h"
#include "bench/support/HeaviestMoment.h"
#include "hub/ph14_Moon_View.h"
#include "shell/kit/SceneSwitch.h"
#include "side_games/PH16_Counter_DressUP.h"
#include "side_games/Phase15_MeasureVIew.h"
#include "side_games/ph10_Gift_View.h"
#include "engine/director/Director.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasterizer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "hub/levelscreen.h"
#include "shell/kit/SpriteOverlap.h"
#include "tests/support/GameHarness.h"

using namespace engine;

namespace {

constexpr int kW = 1024, kH = 768;

/// The game booted into a shop with every customer standing and every bubble up.
struct BusyShop {
    BusyShop() {
        gametest::GameOptions o;
        o.collector = false;
        o.seed = 3;
        o.firstScene = &levelscreen::scene;
        game = std::make_unique<gametest::GameHarness>(o);
        game->boot();
        game->seconds(30.0);
        shop = game->content<levelscreen>();
        // The customer who did not come today stands by the counter.
        for (int c = 1; c <= levelscreen::kCustomers; ++c)
            if (shop->front(c)->getScaleX() == 0.f) {
                shop->front(c)->setPosition(Vec2(470, 300));
                shop->front(c)->setScale(0.11f, 0.13f);
                shop->front(c)->setAnimation(0, "idle_stand", true);
            }
        game->seconds(12.0);  // the dress-up bubble is up by now
        game->frames(1);
    }
    DrawList frame() const { return framebench::runningSceneList(); }
    std::unique_ptr<gametest::GameHarness> game;
    levelscreen* shop = nullptr;
};

/// One game at a time: the busy shop, or another scene's game.
struct Playing {
    std::unique_ptr<BusyShop> shop;
    std::unique_ptr<gametest::GameHarness> other;
    int which = -1;  // the row of kOthers the other game plays
};
Playing& playing() {
    static Playing p;
    return p;
}

BusyShop& busyShop() {
    Playing& p = playing();
    if (!p.shop) {
        p.other.reset();
        p.which = -1;
        p.shop = std::make_unique<BusyShop>();
    }
    return *p.shop;
}

/// The night from its start, and the side games pushed over a shop, each in its first seconds.
void overTheShop(gametest::GameHarness& game, Scene* (*factory)()) {
    game.frames(1);
    SceneSwitch::pushScene(factory());
    game.frames(2);
}
struct Other {
    const char* name;
    AppDelegate::SceneFactory first;
    Scene* (*pushed)();
    double window;
};
const Other kOthers[] = {
    {"night", &ph14_Moon_View::scene, nullptr, 12.0},
    {"gift", &levelscreen::scene, &ph10_Gift_View::scene, 6.0},
    {"dress-up", &levelscreen::scene, &PH16_Counter_DressUP::scene, 5.0},
    {"measure", &levelscreen::scene, &Phase15_MeasureVIew::scene, 5.0},
};

void playOther(int which) {
    Playing& p = playing();
    if (p.which == which) return;
    p.shop.reset();
    p.other.reset();
    const Other& row = kOthers[which];
    gametest::GameOptions o;
    o.collector = false;
    o.seed = 3;
    o.firstScene = row.first;
    framebench::Moment moment{[&row](gametest::GameHarness& game) {
                                  if (row.pushed) overTheShop(game, row.pushed);
                              },
                              row.window};
    p.other = framebench::playToHeaviest(moment, o);
    p.which = which;
}

/// A scene other than the busy shop at its heaviest frame, at `range(1)` bands.
void BM_SceneFrame(benchmark::State& state) {
    playOther(int(state.range(0)));
    state.SetLabel(kOthers[state.range(0)].name);
    framebench::timeFrames(state, int(state.range(1)), framebench::runningSceneList);
}

std::vector<uint32_t>& canvas() {
    static std::vector<uint32_t> px(size_t(kW) * kH);
    return px;
}

/// Visit and rasterize: the whole frame.
void BM_HubFrame(benchmark::State& state) {
    BusyShop& shop = busyShop();
    framebench::timeFrames(state, int(state.range(0)), [&] { return shop.frame(); });
}

/// The rasterizer alone on the frame's list.
void BM_HubRasterOnly(benchmark::State& state) {
    BusyShop& shop = busyShop();
    DrawList list = shop.frame();
    Rasterizer rasterizer(int(state.range(0)));
    auto& px = canvas();
    PixelTarget target = PixelTarget::topDown(px.data(), kW, kH, Size(kW, kH));
    for (auto _ : state) {
        fillPixels(px.data(), kW, kH, kW * 4, 0xff000000u);
        rasterizer.execute(list, target);
        benchmark::ClobberMemory();
    }
}

/// One pixel overlap test of the touch probe: 0 against a decoration it touches (the cap on the
/// table), 1 against a standing customer, 2 against a decoration whose box it misses.
void BM_OverlapTest(benchmark::State& state) {
    BusyShop& shop = busyShop();
    levelscreen* hub = shop.shop;
    Node* other = nullptr;
    Vec2 at;
    switch (state.range(0)) {
        case 0:
            other = hub->decoration("level_screen_cap.png", Vec2(517, 267));
            at = Vec2(517, 267);
            break;
        case 1:
            for (int c = 1; c <= levelscreen::kCustomers && !other; ++c)
                if (hub->orderKindFlags[size_t(3 * (c - 1))] == 1) other = hub->front(c);
            at = Vec2(other->getBoundingBox().getMidX(), other->getBoundingBox().getMidY());
            break;
        default:
            other = hub->decoration("level_screen_cap.png", Vec2(517, 267));
            at = Vec2(100, 700);
            break;
    }
    hub->probeSprite->setPosition(at);
    bool hit = false;
    for (auto _ : state) {
        hit = hub->isCollisionBetweenSpriteA(hub->probeSprite, other, true);
        benchmark::DoNotOptimize(hit);
    }
    const char* names[] = {"probe on a decoration", "probe on a customer", "boxes apart"};
    state.SetLabel(std::string(names[state.range(0)]) + (hit ? ": hit" : ": miss"));
}

}  // namespace

BENCHMARK(BM_HubFrame)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_HubRasterOnly)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_OverlapTest)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_SceneFrame)->ArgsProduct({{0, 1, 2, 3}, {1, 8}})->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

int main(int argc, char** argv) {
    return framebench::runBenchmarks(argc, argv, [] {
        playing().shop.reset();  // the games go before the engine's own statics
        playing().other.reset();
    });
}
