// What the scene benchmarks share: the running scene's draw list, and timing whole frames (the
// visit and the rasterizing into a 1024 x 768 canvas) at a given band count.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/director/Director.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasterizer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace framebench {

constexpr int kW = 1024, kH = 768;

/// The running scene, visited into a draw list as a frame draws it.
inline engine::DrawList runningSceneList() {
    engine::DrawList list;
    engine::RenderContext ctx{&list, engine::AffineTransform::identity()};
    engine::Director::getInstance()->getRunningScene()->visit(ctx, engine::AffineTransform::identity());
    return list;
}

/// Times one frame per iteration: `makeList()` builds the list, the canvas is cleared and the
/// list rasterized on `bands` bands. Reports the list's size as "draws".
template <class MakeList>
void timeFrames(benchmark::State& state, int bands, MakeList&& makeList) {
    engine::Rasterizer rasterizer(bands);
    std::vector<uint32_t> px(size_t(kW) * kH);
    engine::PixelTarget target = engine::PixelTarget::topDown(px.data(), kW, kH, engine::Size(kW, kH));
    size_t commands = 0;
    for (auto _ : state) {
        engine::DrawList list = makeList();
        commands = list.size();
        engine::fillPixels(px.data(), kW, kH, kW * 4, 0xff000000u);
        rasterizer.execute(list, target);
        benchmark::ClobberMemory();
    }
    state.counters["draws"] = double(commands);
}

}  // namespace framebench
