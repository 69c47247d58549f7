// Small fixtures shared by the render tests: textures of known pixels, a temporary folder, the
// log captured, and the GL blend equation written out independently of the rasterizer.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TestKit.h"

namespace rendertest {

inline uint32_t argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; }
inline uint32_t chan(uint32_t p, int shift) { return (p >> shift) & 0xff; }

/// A texture of one premultiplied colour.
inline engine::Texture2D* solidTexture(int w, int h, uint32_t pixel) {
    std::vector<uint32_t> px(size_t(w) * h, pixel);
    return engine::Texture2D::createWithARGB(px.data(), w, h);
}

/// The factor's value (0..255) for one channel, from GL's table.
inline double glFactor(engine::BlendFactor f, double sc, double sa, double dc, double da) {
    using F = engine::BlendFactor;
    switch (f) {
        case F::Zero: return 0;
        case F::One: return 255;
        case F::SrcColor: return sc;
        case F::OneMinusSrcColor: return 255 - sc;
        case F::SrcAlpha: return sa;
        case F::OneMinusSrcAlpha: return 255 - sa;
        case F::DstAlpha: return da;
        case F::OneMinusDstAlpha: return 255 - da;
        case F::DstColor: return dc;
        case F::OneMinusDstColor: return 255 - dc;
    }
    return 0;
}

/// out = clamp(src * Fs + dst * Fd) on 8-bit premultiplied colour, rounded to nearest.
inline uint32_t glBlend(uint32_t s, uint32_t d, engine::BlendFunc b) {
    double sa = chan(s, 24), da = chan(d, 24);
    uint32_t out = 0;
    for (int shift : {0, 8, 16, 24}) {
        double sc = chan(s, shift), dc = chan(d, shift);
        double v = (sc * glFactor(b.src, sc, sa, dc, da) + dc * glFactor(b.dst, sc, sa, dc, da)) / 255.0;
        out |= uint32_t(std::lround(std::min(255.0, v))) << shift;
    }
    return out;
}

/// The GL fragment of a premultiplied texel under a sprite's colour and opacity: the vertex colour
/// is (r, g, b) * opacity, opacity, and multiplies every channel.
inline uint32_t glTint(uint32_t texel, engine::Color4B c) {
    auto mul = [](double a, double b) { return uint32_t(std::lround(a * b / 255.0)); };
    uint32_t vr = mul(c.r, c.a), vg = mul(c.g, c.a), vb = mul(c.b, c.a);
    return argb(mul(chan(texel, 24), c.a), mul(chan(texel, 16), vr), mul(chan(texel, 8), vg), mul(chan(texel, 0), vb));
}

using testkit::LogCapture;
using testkit::TempDir;

/// Drains the autorelease pool after each test, as the frame loop would.
class RenderTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::instance().drain(); }
};

}  // namespace rendertest
