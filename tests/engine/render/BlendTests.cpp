// Every blend pair the game names, and a table of others, against the GL blend equation on
// premultiplied colour, to the exact byte, with and without opacity and tint.
#include <random>

#include "RenderTestSupport.h"
#include "engine/render/BlendLoops.h"
#include "engine/render/Rasterizer.h"

using namespace engine;
using namespace rendertest;
using F = BlendFactor;

namespace {

constexpr int W = 32, H = 8;

/// Random premultiplied pixels (colour never above alpha), with the extremes mixed in.
std::vector<uint32_t> randomPixels(uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<uint32_t> px(W * H);
    for (size_t i = 0; i < px.size(); ++i) {
        // Opaque now and then and in runs of 12 (whole runs of opaque pixels take a shortcut).
        uint32_t a = i % 7 == 0 || i / 12 % 5 == 0 ? 255 : i % 11 == 0 ? 0 : rng() % 256;
        auto c = [&] { return a == 0 ? 0u : rng() % (a + 1); };
        px[i] = argb(a, c(), c(), c());
    }
    return px;
}

struct Case {
    BlendFunc blend;
    const char* name;
};

const Case kPairs[] = {
    {{F::One, F::OneMinusSrcAlpha}, "default premultiplied"},
    {{F::SrcAlpha, F::OneMinusSrcAlpha}, "render texture sprites"},
    {{F::Zero, F::OneMinusDstAlpha}, "cut brush"},
    {{F::Zero, F::OneMinusSrcAlpha}, "hint brush"},
    {{F::One, F::Zero}, "mask"},
    {{F::DstAlpha, F::Zero}, "pattern through mask"},
    {{F::One, F::One}, "add"},
    {{F::Zero, F::SrcAlpha}, "in reverse"},
    {{F::SrcAlpha, F::One}, "additive particles"},
    {{F::DstColor, F::Zero}, "multiply"},
    {{F::DstColor, F::OneMinusSrcAlpha}, "multiply over"},
    {{F::OneMinusDstColor, F::One}, "screen"},
    {{F::OneMinusDstAlpha, F::One}, "under"},
    {{F::SrcColor, F::OneMinusSrcColor}, "src colour"},
    {{F::Zero, F::SrcColor}, "zero, src colour"},
    {{F::One, F::OneMinusDstAlpha}, "one, one minus dst alpha"},
};

const Color4B kColours[] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {200, 100, 50, 180}, {255, 0, 255, 255}};

class BlendEquation : public RenderTest, public ::testing::WithParamInterface<std::tuple<int, int, bool>> {};

TEST_P(BlendEquation, MatchesGLToTheByte) {
    auto [pairIndex, colourIndex, nearest] = GetParam();
    const Case& pair = kPairs[pairIndex];
    Color4B colour = kColours[colourIndex];
    std::vector<uint32_t> src = randomPixels(17 + pairIndex), dst = randomPixels(91 + colourIndex);
    Texture2D* tex = Texture2D::createWithARGB(src.data(), W, H);
    if (nearest) tex->setAliasTexParameters();

    std::vector<uint32_t> canvas = dst;
    DrawList list;
    QuadCommand q;
    q.texture = tex;
    q.texRect = Rect(0, 0, W, H);
    q.size = Size(W, H);
    q.color = colour;
    q.blend = pair.blend;
    list.add(q);
    Rasterizer(1).execute(list, PixelTarget::bottomUp(canvas.data(), W, H));

    int wrong = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Texture rows run top-down, the bottom-up canvas's rows bottom first.
            uint32_t texel = src[size_t(H - 1 - y) * W + x];
            uint32_t expected = glBlend(glTint(texel, colour), dst[size_t(y) * W + x], pair.blend);
            uint32_t got = canvas[size_t(y) * W + x];
            if (got != expected && wrong++ < 3)
                ADD_FAILURE() << pair.name << " at (" << x << "," << y << "): src " << std::hex << texel << " dst "
                              << dst[size_t(y) * W + x] << " expected " << expected << " got " << got;
        }
    EXPECT_EQ(wrong, 0) << pair.name;
}

INSTANTIATE_TEST_SUITE_P(Pairs, BlendEquation,
                         ::testing::Combine(::testing::Range(0, int(std::size(kPairs))),
                                            ::testing::Range(0, int(std::size(kColours))), ::testing::Bool()));

TEST(BlendPixel, ReferenceAgreesWithTheRasterizersOwnEquation) {
    std::vector<uint32_t> s = randomPixels(5), d = randomPixels(6);
    for (const Case& pair : kPairs)
        for (size_t i = 0; i < s.size(); ++i) ASSERT_EQ(blendPixelGL(s[i], d[i], pair.blend), glBlend(s[i], d[i], pair.blend)) << pair.name;
}

/// Destructive pairs (those that change pixels under a transparent source) must not reach the
/// corners of a rotated quad's bounding box.
class RotatedQuad : public RenderTest, public ::testing::WithParamInterface<int> {};

TEST_P(RotatedQuad, LeavesPixelsOutsideTheQuadAlone) {
    const Case& pair = kPairs[GetParam()];
    constexpr int N = 40;
    std::vector<uint32_t> canvas(N * N, argb(255, 10, 20, 30));
    DrawList list;
    QuadCommand q;
    q.texture = solidTexture(20, 20, argb(200, 100, 0, 50));
    q.texRect = Rect(0, 0, 20, 20);
    q.size = Size(20, 20);
    float c = std::cos(degreesToRadians(45.f)), s = std::sin(degreesToRadians(45.f));
    // Rotate about the quad's centre and put it in the middle of the canvas.
    q.toCanvas = AffineTransform{c, -s, s, c, 20.f - (c * 10 + s * 10), 20.f - (-s * 10 + c * 10)};
    q.blend = pair.blend;
    list.add(q);
    Rasterizer(1).execute(list, PixelTarget::bottomUp(canvas.data(), N, N));
    for (auto [x, y] : {std::pair{7, 7}, {32, 7}, {7, 32}, {32, 32}})
        EXPECT_EQ(canvas[size_t(y) * N + x], argb(255, 10, 20, 30)) << pair.name << " corner " << x << "," << y;
    uint32_t centre = canvas[20 * N + 20];
    EXPECT_EQ(centre, glBlend(argb(200, 100, 0, 50), argb(255, 10, 20, 30), pair.blend)) << pair.name;
}

INSTANTIATE_TEST_SUITE_P(Pairs, RotatedQuad, ::testing::Range(0, int(std::size(kPairs))));

}  // namespace
