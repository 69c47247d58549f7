// The rasterizer's own parts: bands bit-identical to one thread, clips, triangle strips, flips,
// shapes, the screen's exact-fit scaling, and our own picture loops byte for byte against pixman
// drawing the same pictures.
#include <pixman.h>

#include <cstring>
#include <string>
#include <variant>
#include <random>
#include <sstream>

#include "RenderTestSupport.h"
#include "engine/render/BlendLoops.h"
#include "engine/render/PixmanTransform.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/ThreadPool.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace rendertest;

namespace {

// Pixels come out as valid premultiplied colour: each channel is drawn from 0 to the alpha, so
// alpha 100 gives channels of at most 100 and alpha 0 gives a wholly zero pixel. The same size and
// seed give the same picture again.
Texture2D* noiseTexture(int w, int h, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<uint32_t> px(size_t(w) * h);
    for (auto& p : px) {
        uint32_t a = rng() % 256;
        auto c = [&] { return a ? rng() % (a + 1) : 0u; };
        p = argb(a, c(), c(), c());
    }
    return Texture2D::createWithARGB(px.data(), w, h);
}

// Scales first, then turns, then moves. With y up, positive degrees turn clockwise: at 90 degrees
// and unit scale the point (1, 0) goes to (0, -1) before x and y are added.
AffineTransform placed(float x, float y, float degrees, float sx, float sy) {
    float r = degreesToRadians(degrees), c = std::cos(r), s = std::sin(r);
    return AffineTransform{c * sx, -s * sx, s * sy, c * sy, x, y};
}

/// Where two pictures `w` pixels wide first differ, with the pixels there ("" when they agree).
std::string firstDifference(const std::vector<uint32_t>& ours, const std::vector<uint32_t>& expected, int w) {
    // The post-increment lets the condition through on the first mismatch alone, so `first` stays
    // put while `differing` goes on counting. `expected` must hold at least as many pixels as
    // `ours`.
    size_t differing = 0, first = 0;
    for (size_t i = 0; i < ours.size(); ++i)
        if (ours[i] != expected[i] && !differing++) first = i;
    // Agreement is the empty string so that a test can compare the result with "" and have a
    // failure print the position and both pixels.
    if (!differing) return {};
    std::ostringstream text;
    text << differing << " differing, the first at " << first % size_t(w) << "," << first / size_t(w) << ": " << std::hex
         << ours[first] << " against " << expected[first];
    // With w = 300, index 605 reads as column 5 of row 2, counted in the buffer's own row order.
    return text.str();
}

/// Something of every kind of command, crossing many band boundaries.
DrawList busyList() {
    DrawList list;
    Texture2D* tex = noiseTexture(40, 30, 1);
    Texture2D* nearest = noiseTexture(16, 16, 2);
    // One texture is sampled nearest and the other keeps its default filter, so a band boundary
    // crosses both kinds of sampling.
    nearest->setAliasTexParameters();
    const BlendFunc blends[] = {BlendFunc::premultiplied(), BlendFunc::alphaNonPremultiplied(), BlendFunc::additive(),
                                {BlendFactor::Zero, BlendFactor::OneMinusDstAlpha}, {BlendFactor::DstColor, BlendFactor::Zero},
                                {BlendFactor::One, BlendFactor::Zero}};
    // The remainders spread the variety: every third quad takes the nearest texture, the six blend
    // pairs come round four times, and every fifth quad is mirrored. Turn and scale change too, so
    // the edges cross the rows at many slopes.
    for (int i = 0; i < 24; ++i) {
        QuadCommand q;
        q.texture = i % 3 ? tex : nearest;
        q.texRect = Rect(0, 0, float(q.texture->getPixelsWide()), float(q.texture->getPixelsHigh()));
        q.size = Size(q.texRect.size.width, q.texRect.size.height);
        q.toCanvas = placed(10.f + i * 9.3f, 5.f + i * 6.1f, i * 17.f, 1.f + i % 4 * 0.4f, 1.3f);
        q.color = Color4B(uint8_t(255 - i * 5), 255, uint8_t(100 + i), uint8_t(255 - i * 3));
        q.blend = blends[i % std::size(blends)];
        q.flipX = i % 5 == 0;
        // The clip and the mask overlap without nesting: quads 7 to 12 are clipped and quads 9 to
        // 14 are masked, so the pop after quad 12 happens while the mask is still in force. Each
        // band has to follow that same state.
        if (i == 7) list.add(PushClipCommand{Rect(30, 20, 120, 90)});
        if (i == 9) list.add(ColorMaskCommand{ColorMask{false, true, false, true}});
        list.add(q);
        if (i == 12) list.add(PopClipCommand{});
        if (i == 14) list.add(ColorMaskCommand{});
    }
    // A quad with no texture, turned by 30 degrees, for the plain colour fill.
    QuadCommand solid;
    solid.size = Size(60, 40);
    solid.toCanvas = placed(100, 60, 30, 1, 1);
    solid.color = Color4B(10, 200, 30, 150);
    list.add(solid);
    TrianglesCommand strip;
    strip.texture = tex;
    strip.strip = true;
    // Eight vertices zigzag between y 110 and 150 and make six triangles. The u coordinate climbs
    // by 0.4 a vertex up to 2.8, past 1 from the fourth vertex on, so the strip also runs through
    // tiled sampling.
    for (int i = 0; i < 8; ++i)
        strip.vertices.push_back(Vertex{Vec2(20.f + i * 20.f, i % 2 ? 150.f : 110.f), Vec2(i * 0.4f, float(i % 2)),
                                        Color4B(255, uint8_t(i * 30), 128, 200)});
    list.add(strip);
    ShapeCommand shapes;
    shapes.shapes.push_back({ShapePrimitive::Kind::Segment, {Vec2(5, 5), Vec2(190, 140)}, 2.5f, {1, 0, 0, 0.8f}, 0, {}});
    shapes.shapes.push_back({ShapePrimitive::Kind::Dot, {Vec2(60, 90)}, 12.f, {0, 0, 1, 0.6f}, 0, {}});
    shapes.shapes.push_back({ShapePrimitive::Kind::Polygon, {Vec2(120, 10), Vec2(180, 30), Vec2(150, 80)}, 0,
                             {0, 1, 0, 0.5f}, 1.5f, {1, 1, 1, 1}});
    list.add(shapes);
    return list;
}

using RasterizerTest = RenderTest;

TEST_F(RasterizerTest, BandsGiveTheSamePixelsAsOneThread) {
    DrawList list = busyList();
    // Each call starts from a fresh canvas of one colour, so nothing carries over between band
    // counts. The 157 rows divide evenly by none of 2, 3, 8 and 13 (8 bands leave 5 rows over),
    // which makes the bands uneven.
    auto render = [&](int bands) {
        std::vector<uint32_t> px(200 * 157, argb(255, 30, 60, 90));
        // The pool must outlive the rasterizer that borrows it. The pixels are returned as soon as
        // execute comes back, so the bands have to be finished by then.
        ThreadPool pool(3);
        Rasterizer(bands, &pool).execute(list, PixelTarget::topDown(px.data(), 200, 157, Size(200, 157)));
        return px;
    };
    // One band is the reference: with a single band no boundary exists that could alter a pixel.
    std::vector<uint32_t> one = render(1);
    for (int bands : {2, 3, 8, 13}) {
        std::vector<uint32_t> many = render(bands);
        size_t differing = 0;
        for (size_t i = 0; i < one.size(); ++i) differing += one[i] != many[i];
        EXPECT_EQ(differing, 0u) << bands << " bands";
    }
    // Keeps the comparison from passing on an empty picture: more than a quarter of the 31400
    // pixels must have left the background colour.
    size_t changed = 0;
    for (uint32_t p : one) changed += p != argb(255, 30, 60, 90);
    EXPECT_GT(changed, one.size() / 4) << "the list should draw over much of the canvas";
}

TEST_F(RasterizerTest, ClipLimitsDrawsUntilPopped) {
    std::vector<uint32_t> px(20 * 10, 0u);
    QuadCommand fill;
    fill.size = Size(20, 10);
    fill.color = Color4B(255, 0, 0, 255);
    DrawList list;
    // The clip covers columns 2 to 5 and rows 2 to 4; its far edges at 6 and 5 are outside.
    list.add(PushClipCommand{Rect(2, 2, 4, 3)});
    list.add(fill);
    list.add(PopClipCommand{});
    // The same object is recoloured and added again. The expectations below rely on the list
    // having kept its own red copy from the first add.
    fill.color = Color4B(0, 0, 255, 128);
    list.add(fill);
    Rasterizer(1).execute(list, PixelTarget::bottomUp(px.data(), 20, 10));
    // Opacity 128 premultiplies blue to 128. Over opaque red it leaves 127 of the red, so the
    // pixel inside the clip ends as alpha 255, red 127, blue 128, while outside it the blue lies
    // alone on a transparent canvas.
    uint32_t blue = argb(128, 0, 0, 128), redThenBlue = glBlend(blue, argb(255, 255, 0, 0), BlendFunc::premultiplied());
    // The first two checks take the clip's opposite corner pixels, the next two the nearest pixels
    // just above and just right of it, so a clip off by one in either direction fails.
    EXPECT_EQ(px[2 * 20 + 2], redThenBlue);
    EXPECT_EQ(px[4 * 20 + 5], redThenBlue);
    EXPECT_EQ(px[5 * 20 + 5], blue);
    EXPECT_EQ(px[4 * 20 + 6], blue);
    EXPECT_EQ(px[0], blue);
}

TEST_F(RasterizerTest, TriangleStripBlendsSharedEdgesOnce) {
    std::vector<uint32_t> px(16 * 16, 0u);
    TrianglesCommand strip;
    strip.strip = true;
    Color4B c(100, 100, 100, 100);  // premultiplied already: vertex colours are used as given
    // The two triangles meet on the diagonal from (16, 0) to (0, 16), which runs exactly through
    // the centres of the 16 pixels where x + y is 15. Those must be painted by one triangle only:
    // none would leave 0, and both would leave about 161 under premultiplied blending instead of
    // 100.
    strip.vertices = {{Vec2(0, 0), {}, c}, {Vec2(16, 0), {}, c}, {Vec2(0, 16), {}, c}, {Vec2(16, 16), {}, c}};
    DrawList list;
    list.add(strip);
    Rasterizer(1).execute(list, PixelTarget::bottomUp(px.data(), 16, 16));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(px[size_t(y) * 16 + x], argb(100, 100, 100, 100)) << x << "," << y;
}

TEST_F(RasterizerTest, TexturedTrianglesSampleTheirTexelsTimesTheVertexColour) {
    Texture2D* tex = noiseTexture(4, 4, 5);
    // Nearest sampling makes each of the 16 pixels show exactly one texel, so the expected value
    // needs no interpolation.
    tex->setAliasTexParameters();
    Color4B c(200, 128, 255, 255);
    TrianglesCommand tris;
    tris.texture = tex;
    // Without blending the starting colour has no part in the result, so a pixel that still shows
    // (1, 2, 3) was not drawn.
    tris.blend = BlendFunc::disable();
    // Node y up, texture v from the top: (0, 4) in the node is the texture's (0, 0).
    Vertex a{Vec2(0, 0), Vec2(0, 1), c}, b{Vec2(4, 0), Vec2(1, 1), c}, d{Vec2(0, 4), Vec2(0, 0), c},
        e{Vec2(4, 4), Vec2(1, 0), c};
    // Two triangles that share the diagonal from b to d fill the whole 4 by 4 square.
    tris.vertices = {a, b, d, d, b, e};
    DrawList list;
    list.add(tris);
    std::vector<uint32_t> px(16, argb(255, 1, 2, 3));
    Rasterizer(1).execute(list, PixelTarget::bottomUp(px.data(), 4, 4));
    // The buffer starts with the bottom row while texture rows count from the top. Row y = 0 has
    // its centre at v = 0.875, which is 3.5 texels down and so texture row 3.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(px[size_t(y) * 4 + x], glTint(tex->pixelAt(x, 3 - y), c)) << x << "," << y;
}

/// Textured triangles the point-by-point way: every pixel centre of the box tested against the
/// three edges (top-left rule), barycentric colour and texture coordinates, the texel bilinear or
/// nearest, tiled or clamped; the reference the row-run fill must equal byte for byte.
void referenceTriangles(const TrianglesCommand& t, std::vector<uint32_t>& px, int w, int h) {
    const auto& v = t.vertices;
    // A strip makes a triangle from every vertex after the second, a list one from each three
    // vertices, ignoring a remainder. The subtraction is unsigned, so a strip must come with at
    // least two vertices.
    size_t count = t.strip ? v.size() - 2 : v.size() / 3;
    // Tiling is decided once for the whole mesh: a single vertex outside 0 to 1 makes every
    // triangle tile. Coordinates of exactly 0 or 1 still count as clamped.
    bool repeat = std::any_of(v.begin(), v.end(), [](const Vertex& x) {
        return x.uv.x < 0.f || x.uv.x > 1.f || x.uv.y < 0.f || x.uv.y > 1.f;
    });
    const Texture2D* tex = t.texture;
    // C++ keeps the sign of the dividend in a remainder, hence the correction: with n = 8, index
    // -1 gives -1 and then 7. Clamped, the same index gives 0.
    auto wrap = [repeat](long i, int n) {
        if (!repeat) return int(std::clamp(i, 0L, long(n - 1)));
        long m = i % n;
        return int(m < 0 ? m + n : m);
    };
    auto sample = [&](double u, double vv) {
        int tw = tex->getPixelsWide(), th = tex->getPixelsHigh();
        double sx = u * tw, sy = vv * th;
        if (tex->getFilter() == TextureFilter::Nearest)
            return tex->pixelAt(wrap(long(std::floor(sx)), tw), wrap(long(std::floor(sy)), th));
        // Texel centres lie at halves, so half a texel is taken off before splitting into index
        // and weight. At sx = 2.75 this gives 2.25: texel 2 weighs 192 and texel 3 weighs 64 out
        // of 256. The weights are cut, not rounded, and so stay within 0 to 255.
        double fx = sx - 0.5, fy = sy - 0.5;
        long ix = long(std::floor(fx)), iy = long(std::floor(fy));
        uint32_t wx = uint32_t((fx - ix) * 256.0), wy = uint32_t((fy - iy) * 256.0);
        uint32_t p00 = tex->pixelAt(wrap(ix, tw), wrap(iy, th)), p10 = tex->pixelAt(wrap(ix + 1, tw), wrap(iy, th));
        uint32_t p01 = tex->pixelAt(wrap(ix, tw), wrap(iy + 1, th)), p11 = tex->pixelAt(wrap(ix + 1, tw), wrap(iy + 1, th));
        uint32_t out = 0;
        // The four weights add up to 65536, and adding 32768 before the shift rounds to nearest. A
        // channel of 255 in all four texels comes out as 255 again, and the sums fit in 32 bits.
        for (int s = 0; s < 32; s += 8) {
            uint32_t top = chan(p00, s) * (256 - wx) + chan(p10, s) * wx;
            uint32_t bottom = chan(p01, s) * (256 - wx) + chan(p11, s) * wx;
            out |= std::min((top * (256 - wy) + bottom * wy + 32768) >> 16, 255u) << s;
        }
        return out;
    };
    // Triangles go in list order and blend straight into px, so a later one sees what an earlier
    // one left, as overlapping triangles require.
    for (size_t k = 0; k < count; ++k) {
        // Triangle 2 takes vertices 2, 3 and 4 in a strip, but 6, 7 and 8 in a list.
        size_t i[3] = {t.strip ? k : 3 * k, (t.strip ? k : 3 * k) + 1, (t.strip ? k : 3 * k) + 2};
        double x[3], y[3];
        for (int j = 0; j < 3; ++j) {
            // Canvas to pixels (rows top-down) in double, as the rasterizer composes the maps.
            const AffineTransform& m = t.toCanvas;
            // Pixel y is h minus canvas y: with h = 71 a point at canvas y 70.5 falls at 0.5, the
            // centre of the top row. The offset is summed first, in parentheses, because another
            // order could round differently and move a centre across an edge.
            double px0 = v[i[j]].pos.x, py0 = v[i[j]].pos.y;
            x[j] = double(m.a) * px0 + double(m.c) * py0 + double(m.tx);
            y[j] = -double(m.b) * px0 + -double(m.d) * py0 + (-double(m.ty) + h);
        }
        // Twice the signed area; its sign tells the winding and its size later turns the edge
        // values into weights.
        double area = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
        // A triangle with practically no area has no inside, and dividing by it below would give
        // unusable weights.
        if (std::abs(area) < 1e-12) continue;
        // Neighbouring triangles of a strip wind in opposite directions. Turning them all the same
        // way makes the inside positive for all three edges, and swapping the indices along with
        // the positions keeps each colour and texture coordinate at its corner.
        if (area < 0) {
            std::swap(i[1], i[2]);
            std::swap(x[1], x[2]);
            std::swap(y[1], y[2]);
            area = -area;
        }
        struct E { double ax, ay, bx, by; bool incl; };
        auto edge = [](double ax, double ay, double bx, double by) {
            double dx = bx - ax, dy = by - ay;
            // Decides who owns a centre lying exactly on an edge: the triangle for which that edge
            // runs down the rows, or is level and runs towards smaller x. Two triangles sharing an
            // edge walk it in opposite directions, so only one of them claims the pixel.
            return E{ax, ay, bx, by, (dy == 0 && dx < 0) || dy > 0};
        };
        // Edge j is the one opposite corner j. Its value at a point is therefore proportional to
        // that corner's weight: zero on the edge, and the whole area at the corner itself.
        E e[3] = {edge(x[1], y[1], x[2], y[2]), edge(x[2], y[2], x[0], y[0]), edge(x[0], y[0], x[1], y[1])};
        for (int py = 0; py < h; ++py)
            for (int pxl = 0; pxl < w; ++pxl) {
                double cx = pxl + 0.5, cy = py + 0.5, wk[3];
                bool inside = true;
                for (int j = 0; j < 3; ++j) {
                    wk[j] = (e[j].bx - e[j].ax) * (cy - e[j].ay) - (e[j].by - e[j].ay) * (cx - e[j].ax);
                    // Zero is a tie, settled by the edge's own rule; a negative value is outside
                    // whatever the edge.
                    if (wk[j] < 0 || (wk[j] == 0 && !e[j].incl)) inside = false;
                }
                if (!inside) continue;
                // The three weights add up to 1 but for rounding, and serve the colours and the
                // texture coordinates alike.
                double b[3] = {wk[0] / area, wk[1] / area, wk[2] / area};
                // Interpolates one colour channel and rounds to nearest, with halves going up:
                // 127.5 becomes 128. The clamp catches weights that rounding has pushed slightly
                // past the ends.
                auto lerp = [&](uint8_t Vertex::*, auto get) {
                    return uint32_t(std::clamp(std::lround(get(v[i[0]]) * b[0] + get(v[i[1]]) * b[1] + get(v[i[2]]) * b[2]),
                                               0L, 255L));
                };
                uint32_t cr = lerp(nullptr, [](const Vertex& q) { return q.color.r; });
                uint32_t cg = lerp(nullptr, [](const Vertex& q) { return q.color.g; });
                uint32_t cb = lerp(nullptr, [](const Vertex& q) { return q.color.b; });
                uint32_t ca = lerp(nullptr, [](const Vertex& q) { return q.color.a; });
                // A white texel leaves the vertex colour as it is, since 255 times c through the
                // rounded product below gives c back, so meshes without a texture share the same
                // path.
                uint32_t texel = 0xffffffffu;
                if (tex) {
                    double u = v[i[0]].uv.x * b[0] + v[i[1]].uv.x * b[1] + v[i[2]].uv.x * b[2];
                    double vv = v[i[0]].uv.y * b[0] + v[i[1]].uv.y * b[1] + v[i[2]].uv.y * b[2];
                    texel = sample(u, vv);
                }
                // A product of two bytes scaled back to a byte, rounded to nearest: 200 times 128
                // is 25600, and 25727 / 255 gives 100.
                auto mul = [](uint32_t a, uint32_t c) { return (a * c + 127) / 255; };
                uint32_t frag = argb(mul(texel >> 24, ca), mul(chan(texel, 16), cr), mul(chan(texel, 8), cg),
                                     mul(chan(texel, 0), cb));
                uint32_t& d = px[size_t(py) * w + pxl];
                d = blendPixelGL(frag, d, t.blend);
            }
    }
}

TEST_F(RasterizerTest, TriangleRunsDrawWhatAPointByPointTestDraws) {
    // Random meshes of every kind: one colour and a colour per vertex, bilinear and nearest,
    // clamped and tiled, strips and lists, slivers and triangles beyond the canvas.
    std::mt19937 rng(17);
    // Steps of one hundred-thousandth of the span, taken from the generator itself and not from a
    // library distribution, whose results may differ between standard libraries.
    auto uni = [&](float lo, float hi) { return lo + (hi - lo) * float(rng() % 100000) / 100000.f; };
    Texture2D* tex = noiseTexture(23, 17, 9);
    Texture2D* nearest = noiseTexture(8, 8, 10);
    nearest->setAliasTexParameters();
    const BlendFunc blends[] = {BlendFunc::premultiplied(), BlendFunc::alphaNonPremultiplied(), BlendFunc::additive()};
    constexpr int W = 97, H = 71;
    // How many pixels the rasterizer draws otherwise than the point-by-point rule, over `start`.
    auto differingFromTheRule = [](const TrianglesCommand& t, const std::vector<uint32_t>& start) {
        std::vector<uint32_t> ours = start, expected = start;
        DrawList list;
        list.add(t);
        Rasterizer(1).execute(list, PixelTarget::topDown(ours.data(), W, H, Size(W, H)));
        referenceTriangles(t, expected, W, H);
        size_t differing = 0;
        for (size_t i = 0; i < ours.size(); ++i) differing += ours[i] != expected[i];
        return differing;
    };
    for (int round = 0; round < 60; ++round) {
        TrianglesCommand t;
        // Every seventh round has no texture; otherwise every third round samples nearest and the
        // others use the default filter.
        t.texture = round % 7 == 6 ? nullptr : (round % 3 ? tex : nearest);
        t.strip = round % 2;
        t.blend = blends[round % 3];
        t.toCanvas = placed(uni(-5, 30), uni(-5, 30), uni(0, 360), uni(0.5f, 2.f), uni(0.5f, 2.f));
        // One colour for two rounds, then a colour per vertex for two. As strips alternate every
        // round, both strips and lists meet both kinds of colouring.
        bool oneColour = round % 4 < 2;
        // Every fifth round spreads u over -0.7 to 1.8 and v over 0 to 2.5, so tiling is tried
        // below 0 as well as above 1.
        float uvSpan = round % 5 == 0 ? 2.5f : 1.f;
        // The order in which the arguments draw from the generator is left to the compiler, so the
        // meshes may differ between builds. Both sides draw the same mesh, so the outcome does not
        // depend on it.
        Color4B shared(uint8_t(rng() % 256), uint8_t(rng() % 256), uint8_t(rng() % 256), uint8_t(rng() % 256));
        // Strips get 3 to 11 vertices, which is 1 to 9 triangles; lists get whole triangles, 1 to
        // 4 of them.
        int n = 3 + int(rng() % 9);
        if (!t.strip) n = 3 * (1 + int(rng() % 4));
        for (int i = 0; i < n; ++i) {
            Color4B c = oneColour ? shared
                                  : Color4B(uint8_t(rng() % 256), uint8_t(rng() % 256), uint8_t(rng() % 256),
                                            uint8_t(rng() % 256));
            // Every tenth round squeezes y into -0.2 to 0.6 before the transform, giving slivers
            // that can slip between pixel centres.
            float sliver = round % 10 == 9 ? 0.01f : 1.f;
            t.vertices.push_back(Vertex{Vec2(uni(-20, 90), uni(-20, 60) * sliver),
                                        Vec2(uni(0, uvSpan) - (uvSpan > 1 ? 0.7f : 0.f), uni(0, uvSpan)), c});
        }
        std::vector<uint32_t> start(size_t(W) * H);
        for (auto& p : start) p = argb(255, rng() % 256, rng() % 256, rng() % 256);
        ASSERT_EQ(differingFromTheRule(t, start), 0u) << "round " << round;
    }
    // Texel centres on pixel centres and colours that land on halves: every value the rule
    // rounds sits on a rounding step, where the fixed-point walk must hand the pixel to the rule.
    for (int round = 0; round < 8; ++round) {
        TrianglesCommand t;
        t.texture = round % 2 ? tex : nearest;
        t.blend = blends[round % 3];
        // The side is as many pixels as u crosses texels, so horizontally one texel falls on one
        // pixel. The largest case is 23 times 3, or 69 pixels, which from y = 2 just reaches the
        // canvas's 71 rows.
        const float side = float(t.texture->getPixelsWide()) * float(1 + round % 3);
        // Red runs from 0 to 255 and blue from 1 to 2. In round 0 the side is 8, and centres whose
        // offsets from the first corner add up to 4 lie halfway, where red is exactly 127.5 and
        // blue exactly 1.5.
        const Color4B a(0, 255, 1, 255), b(255, 0, 2, round % 4 < 2 ? 255 : 3);
        // Texture coordinates end at 1, 2 or 3 depending on the round: the first is clamped, the
        // others tile.
        t.vertices = {{Vec2(3, 2), Vec2(0, 0), a}, {Vec2(3 + side, 2), Vec2(1 + round % 3, 0), b},
                      {Vec2(3, 2 + side), Vec2(0, 1 + round % 3), b}};
        ASSERT_EQ(differingFromTheRule(t, std::vector<uint32_t>(size_t(W) * H, argb(255, 40, 80, 120))), 0u)
            << "aligned round " << round;
    }
}

/// An opaque picture of noise (every alpha 255).
Texture2D* opaqueNoise(int w, int h, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<uint32_t> px(size_t(w) * h);
    for (auto& p : px) p = argb(255, rng() % 256, rng() % 256, rng() % 256);
    return Texture2D::createWithARGB(px.data(), w, h);
}

TEST_F(RasterizerTest, OpaquePicturesDrawTheSameBytesAsTheSamePicturesBlended) {
    Texture2D* opaque = opaqueNoise(37, 29, 3);
    const Texture2D& picture = *opaque;  // read only: it stays opaque
    Texture2D* blended = Texture2D::createWithARGB(picture.pixels(), 37, 29);
    blended->pixels();  // written to, as far as it knows: no longer counted opaque
    // Without this difference both calls to draw would take the same path, and equal bytes would
    // prove nothing.
    ASSERT_FALSE(blended->isOpaque());
    ASSERT_FALSE(noiseTexture(4, 4, 1)->isOpaque());
    auto draw = [](Texture2D* tex) {
        DrawList list;
        const BlendFunc blends[] = {BlendFunc::premultiplied(), BlendFunc::alphaNonPremultiplied(), BlendFunc::additive(),
                                    BlendFunc::disable(), {BlendFactor::DstColor, BlendFactor::Zero}};
        // Fifteen quads pair each of the five blends with each remainder of i by 3 exactly once,
        // so every blend is drawn once upright and twice turned. The odd ones are tinted and
        // partly transparent.
        for (int i = 0; i < 15; ++i) {
            QuadCommand q;
            q.texture = tex;
            q.texRect = Rect(0, 0, 37, 29);
            q.size = Size(37, 29);
            q.toCanvas = placed(10.f + i * 11.f, 8.f + i * 7.f, i % 3 ? i * 23.f : 0.f, 0.6f + i % 4 * 0.3f, 1.f);
            q.color = i % 2 ? Color4B(200, 90, 255, uint8_t(255 - i * 9)) : Color4B(255, 255, 255, 255);
            q.blend = blends[i % std::size(blends)];
            list.add(q);
        }
        std::vector<uint32_t> px(200 * 150);
        // The canvas varies in alpha as well as colour, so a path that treats the destination as
        // opaque shows up. Green can exceed alpha (pixel 110 has alpha 2 and green 5), so not
        // every pixel is valid premultiplied colour.
        for (size_t i = 0; i < px.size(); ++i) px[i] = argb(uint32_t(i * 7 % 256), 0, uint32_t(i % 7), 0);
        Rasterizer(1).execute(list, PixelTarget::topDown(px.data(), 200, 150, Size(200, 150)));
        return px;
    };
    ASSERT_TRUE(opaque->isOpaque());
    EXPECT_EQ(draw(opaque), draw(blended));
    // Checked again after drawing: had drawing asked for writable pixels, the picture would have
    // stopped counting as opaque and lost its quicker path from then on.
    ASSERT_TRUE(opaque->isOpaque());
}

TEST_F(RasterizerTest, PicturesHiddenByLaterOnesLeaveTheSameBytesAsEveryPictureDrawnInFull) {
    // Large upright pictures that overwrite what lies below them (opaque ones blended over, at unit
    // scale and scaled, mirrored, tinted, with transparent and translucent holes; any picture
    // copied) over busy pictures, under clips and channel masks: the whole list on any bands
    // leaves the bytes that each command drawn alone in turn leaves (a list of one command hides
    // nothing of itself).
    constexpr int W = 300, H = 260;
    auto holed = [](int w, int h, uint32_t seed) {  // opaque noise with a clear column, a clear
        Texture2D* tex = opaqueNoise(w, h, seed);   // row and a translucent patch
        // Asking for writable pixels ends the texture's standing as opaque, as fits a picture that
        // is about to get holes.
        uint32_t* t = tex->pixels();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // For a width of 230 and a height of 190 the clear lines are column 76 and row 95,
                // and the patch below covers columns 154 to 157 and rows 5 to 19. Whatever lies
                // beneath must still show through there.
                if (x == w / 3 || y == h / 2) t[y * w + x] = 0;
                if (x > w * 2 / 3 && x < w * 2 / 3 + 5 && y > 4 && y < 20) t[y * w + x] = argb(200, 100, 50, 20);
            }
        return tex;
    };
    // One covering picture and its placement. `what` is both the label printed on failure and the
    // key by which the copied case gets its own picture below, so renaming that entry changes what
    // is tested.
    struct Hider {
        const char* what;
        int texW, texH;
        bool holes;
        float x, y, sx, sy;
        Color4B color;
        BlendFunc blend;
        bool flipX, flipY;
    };
    const Color4B white(255, 255, 255, 255);
    const Hider hiders[] = {
        {"opaque at unit scale", 220, 180, false, 20, 30, 1, 1, white, BlendFunc::premultiplied(), false, false},
        {"holed at unit scale", 230, 190, true, 13, 11, 1, 1, white, BlendFunc::premultiplied(), false, false},
        {"holed, mirrored both ways", 230, 190, true, 40, 25, 1, 1, white, BlendFunc::premultiplied(), true, true},
        {"holed, scaled up", 90, 70, true, 7.5f, 12.25f, 2.7f, 3.1f, white, BlendFunc::premultiplied(), false, false},
        {"holed, scaled down", 400, 330, true, 3, 5, 0.61f, 0.67f, white, BlendFunc::alphaNonPremultiplied(), false, false},
        {"holed, scaled, tinted, mirrored", 80, 60, true, 30.3f, 20.6f, 3.2f, 3.5f, Color4B(90, 200, 140, 255),
         BlendFunc::premultiplied(), true, false},
        {"translucent copied", 200, 160, false, 50, 40, 1.3f, 1.2f, Color4B(255, 255, 255, 150), BlendFunc::disable(), false,
         false},
        {"reaching past the canvas", 360, 300, true, -20, -15, 1, 1, white, BlendFunc::premultiplied(), false, false},
    };
    Texture2D* busy = noiseTexture(40, 30, 5);
    ThreadPool pool(3);
    for (const Hider& h : hiders) {
        SCOPED_TRACE(h.what);
        Texture2D* cover = h.holes ? holed(h.texW, h.texH, 7) : opaqueNoise(h.texW, h.texH, 7);
        // Replaces the opaque noise by noise of varying alpha. Drawn without blending it still
        // overwrites everything below it, though none of it need be opaque.
        if (std::string(h.what) == "translucent copied") cover = noiseTexture(h.texW, h.texH, 8);
        // Makes the covering quad shifted by a few pixels. It reads `cover` by reference, so the
        // choice of picture above must come first.
        auto hider = [&](float dx, float dy) {
            QuadCommand q;
            q.texture = cover;
            q.texRect = Rect(0, 0, float(h.texW), float(h.texH));
            q.size = Size(float(h.texW), float(h.texH));
            q.toCanvas = placed(h.x + dx, h.y + dy, 0, h.sx, h.sy);
            q.color = h.color;
            q.blend = h.blend;
            q.flipX = h.flipX;
            q.flipY = h.flipY;
            return q;
        };
        DrawList list;
        // Quads 10 to 19 are clipped and 14 to 17 are masked as well. The hider before quad 22
        // comes after both have ended, so it covers the quads before it in full and is itself
        // drawn over by eight more.
        for (int i = 0; i < 30; ++i) {
            if (i == 10) list.add(PushClipCommand{Rect(25, 30, 200, 150)});
            if (i == 14) list.add(ColorMaskCommand{ColorMask{true, false, true, false}});
            if (i == 18) list.add(ColorMaskCommand{});
            if (i == 20) list.add(PopClipCommand{});
            if (i == 22) list.add(hider(0, 0));  // an earlier hider, itself partly hidden
            QuadCommand q;
            q.texture = busy;
            q.texRect = Rect(0, 0, 40, 30);
            q.size = Size(40, 30);
            q.toCanvas = placed(float(i * 37 % 260), float(i * 53 % 230), i % 4 ? 0.f : i * 13.f, 1.f + i % 3 * 0.7f,
                                1.f + i % 2 * 0.9f);
            q.color = Color4B(255, uint8_t(120 + i * 4), 255, uint8_t(255 - i * 2));
            q.blend = i % 5 == 2 ? BlendFunc::additive() : BlendFunc::premultiplied();
            list.add(q);
        }
        // Two large hiders a few pixels apart, with a small picture between them: the last one
        // covers most of the one before, but strips at the edges and whatever shows through holes
        // still need the lower layers.
        list.add(hider(6, 4));
        // Starts from the hider, so it keeps that entry's colour and flips and changes only
        // picture, size, place and blend.
        QuadCommand onTop = hider(0, 0);
        onTop.texture = busy, onTop.texRect = Rect(0, 0, 40, 30), onTop.size = Size(40, 30);
        onTop.toCanvas = placed(60, 50, 0, 1.5f, 1.5f);
        onTop.blend = BlendFunc::premultiplied();
        list.add(onTop);
        list.add(hider(-3, 2));

        std::vector<uint32_t> start(size_t(W) * H);
        // Every pixel starts opaque with a pattern, so a lower layer left out by mistake shows as
        // a wrong value.
        for (size_t i = 0; i < start.size(); ++i) start[i] = argb(255, uint32_t(i % 251), uint32_t(i / 7 % 256), 90);
        std::vector<uint32_t> expected = start;
        const PixelTarget expectedTarget = PixelTarget::topDown(expected.data(), W, H, Size(W, H));
        std::vector<DrawCommand> state;  // the clips and mask in force, replayed before each command
        // Builds the reference by running each drawing command in a list of its own, onto the same
        // pixels in the same order.
        for (const DrawCommand& c : list.commands()) {
            if (std::holds_alternative<PopClipCommand>(c)) {
                // Removes the latest clip and leaves masks set since then in place, because a pop
                // ends a clip and not a mask. After quad 20's pop the state holds the mask and the
                // default mask that followed it. The loop tests before it decrements, so the
                // unsigned index cannot wrap, and a pop without a push removes nothing.
                for (size_t k = state.size(); k-- > 0;)
                    if (std::holds_alternative<PushClipCommand>(state[k])) {
                        state.erase(state.begin() + std::ptrdiff_t(k));
                        break;
                    }
                continue;
            }
            if (std::holds_alternative<PushClipCommand>(c) || std::holds_alternative<ColorMaskCommand>(c)) {
                // Masks are appended, not replaced; replayed in order, the last one is the one in
                // force.
                state.push_back(c);
                continue;
            }
            // The replayed clip is never popped here; it ends with this short list.
            DrawList one;
            for (const DrawCommand& s : state) one.add(DrawCommand(s));
            one.add(DrawCommand(c));
            Rasterizer(1).execute(one, expectedTarget);
        }
        // One band is included because hiding must be right even without any splitting of rows.
        for (int bands : {1, 4, 13}) {
            std::vector<uint32_t> ours = start;
            Rasterizer(bands, &pool).execute(list, PixelTarget::topDown(ours.data(), W, H, Size(W, H)));
            EXPECT_EQ(firstDifference(ours, expected, W), "") << bands << " bands";
        }
    }
}

TEST_F(RasterizerTest, AFrameSkipsItsClearOnlyUnderAnOpaquePictureCoveringTheCanvas) {
    SoftwareRenderer screen(32, 24, 3);
    const Size design(32, 24);
    // Draws a frame holding a single quad and copies the result out, since the next frame reuses
    // the screen's buffer. That buffer still holds the previous frame, so a clear wrongly left out
    // lets old pixels through.
    auto frameOf = [&](Texture2D* tex, Size size, Color4B color) {
        DrawList list;
        QuadCommand q;
        q.texture = tex;
        q.texRect = Rect(0, 0, float(tex->getPixelsWide()), float(tex->getPixelsHigh()));
        q.size = size;
        q.color = color;
        list.add(q);
        screen.drawFrame(list, design);
        return std::vector<uint32_t>(screen.pixels(), screen.pixels() + 32 * 24);
    };
    Texture2D* opaque = opaqueNoise(32, 24, 4);
    const Texture2D& picture = *opaque;  // read only: it stays opaque
    std::vector<uint32_t> covered = frameOf(opaque, design, Color4B(255, 255, 255, 255));
    // Screen and texture both keep their top row first, so a picture of the screen's size must
    // arrive unchanged.
    EXPECT_EQ(covered, std::vector<uint32_t>(picture.pixels(), picture.pixels() + 32 * 24));
    // Half transparent, one unit short, or written to since: the frame is cleared to black first.
    Texture2D* glass = solidTexture(32, 24, argb(128, 128, 0, 0));
    // Red 128 at alpha 128 over opaque black gives red 128 and alpha 255. Without the clear, half
    // of the noise from the frame before would be mixed in.
    EXPECT_EQ(frameOf(glass, design, Color4B(255, 255, 255, 255))[5], argb(255, 128, 0, 0));
    // Opacity 128 scales every channel of the texel, alpha included. Black adds no colour but
    // fills the alpha up to 255, hence the OR. Pixel 5 is column 5 of the top row.
    EXPECT_EQ(frameOf(opaque, design, Color4B(255, 255, 255, 128))[5], glTint(opaque->pixelAt(5, 0), Color4B(255, 255, 255, 128)) | 0xff000000u);
    // The 32 texels are squeezed into 31 columns, which leaves column 31 to the clear; index 31 is
    // the last pixel of the top row.
    std::vector<uint32_t> shorter = frameOf(opaque, Size(31, 24), Color4B(255, 255, 255, 255));
    EXPECT_EQ(shorter[31], argb(255, 0, 0, 0));
    ASSERT_TRUE(opaque->isOpaque());
    Texture2D* rewritten = Texture2D::createWithARGB(picture.pixels(), 32, 24);
    // Made from opaque pixels and then overwritten with transparent ones. If the texture still
    // counted as opaque the clear would be skipped and the earlier frame would stay visible.
    std::fill(rewritten->pixels(), rewritten->pixels() + 32 * 24, argb(0, 0, 0, 0));
    EXPECT_EQ(frameOf(rewritten, design, Color4B(255, 255, 255, 255))[5], argb(255, 0, 0, 0));
}

/// A turned quad through pixman itself: the quad's whole bounding box composited OVER with the
/// bilinear, unrepeated source mapped as the rasterizer maps it (relative to the box's corner).
void pixmanTurnedQuad(const QuadCommand& q, std::vector<uint32_t>& px, int w, int h) {
    // A small affine map of its own in double, so that this reference does not lean on the
    // engine's matrix code for its maps.
    struct M {
        double a, b, c, d, tx, ty;
        // The product applies f first and then this map, so a chain reads from right to left.
        M operator*(const M& f) const {
            return {a * f.a + c * f.b, b * f.a + d * f.b, a * f.c + c * f.d, b * f.c + d * f.d,
                    a * f.tx + c * f.ty + tx, b * f.tx + d * f.ty + ty};
        }
        M inverse() const {
            // Needs a nonzero determinant, and so nonzero scales; the test below uses 0.3 and up.
            double id = 1.0 / (a * d - b * c);
            return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
        }
    };
    const AffineTransform& t = q.toCanvas;
    M toPixel{1, 0, 0, -1, 0, double(h)};
    M quadToPixel = toPixel * M{t.a, t.b, t.c, t.d, t.tx, t.ty};
    // The box is worked out in float while the maps stay in double. Its rounded-down corner
    // becomes the origin of the source map, so a different rounding here could shift the sampling.
    Rect bounds = AffineTransform{float(quadToPixel.a), float(quadToPixel.b), float(quadToPixel.c), float(quadToPixel.d),
                                  float(quadToPixel.tx), float(quadToPixel.ty)}
                      .applyToRect(Rect(0, 0, q.size.width, q.size.height));
    int rw = q.texture->getPixelsWide(), rh = q.texture->getPixelsHigh();
    double sx = rw / double(q.size.width), sy = rh / double(q.size.height);
    // Goes back from pixel to quad and from there to texel, turning y over because texture rows
    // count from the top: quad y 0 becomes row rh. It takes the whole texture and no flip, so
    // callers must pass quads of that kind.
    M pixelToTex = M{sx, 0, 0, -sy, 0, double(rh)} * quadToPixel.inverse();
    int x0 = int(std::floor(bounds.getMinX())), y0 = int(std::floor(bounds.getMinY()));
    // Shifts the map so that pixel (0, 0) of the source is the box's corner. The translation is
    // rounded to fixed point after this shift, which makes the origin part of the exact result.
    M m = pixelToTex * M{1, 0, 0, 1, double(x0), double(y0)};
    // 16.16 fixed point, rounded to nearest: 0.5 becomes 32768.
    auto fixed = [](double v) { return pixman_fixed_t(std::llround(v * 65536.0)); };
    pixman_transform_t tr{};
    tr.matrix[0][0] = fixed(m.a), tr.matrix[0][1] = fixed(m.c), tr.matrix[0][2] = fixed(m.tx);
    tr.matrix[1][0] = fixed(m.b), tr.matrix[1][1] = fixed(m.d), tr.matrix[1][2] = fixed(m.ty);
    // The bottom row is 0, 0, 1, which keeps the transform affine; the other two entries were
    // zeroed above.
    tr.matrix[2][2] = pixman_fixed_1;
    pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8r8g8b8, rw, rh,
                                                   const_cast<uint32_t*>(static_cast<const Texture2D*>(q.texture)->pixels()),
                                                   rw * 4);
    pixman_image_set_transform(src, &tr);
    pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // Samples outside the picture are transparent, so compositing the whole box changes only
    // pixels in or right beside the turned quad.
    pixman_image_set_repeat(src, PIXMAN_REPEAT_NONE);
    pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, px.data(), w * 4);
    int x1 = std::min(w, int(std::ceil(bounds.getMaxX()))), y1 = std::min(h, int(std::ceil(bounds.getMaxY())));
    // Drawing starts at the canvas edge when the box begins before it, and the source offset makes
    // up for that: with x0 = -12 it starts 12 pixels into the box.
    int xa = std::max(0, x0), ya = std::max(0, y0);
    // A quad wholly off the canvas leaves an empty or negative range, which must not reach the
    // width and height arguments.
    if (xa < x1 && ya < y1)
        pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dst, xa - x0, ya - y0, 0, 0, xa, ya, x1 - xa, y1 - ya);
    pixman_image_unref(dst);
    pixman_image_unref(src);
}

TEST_F(RasterizerTest, TurnedPicturesDrawWhatPixmanDraws) {
    // Soft-edged and opaque pictures at many turns and scales, some reaching past the canvas. (Up
    // to 1.4 times: pixman's bilinear fringe past the quad's edges, half a texel, then stays
    // within the pixel the rasterizer keeps around a turned quad's rows.)
    std::mt19937 rng(23);
    auto uni = [&](float lo, float hi) { return lo + (hi - lo) * float(rng() % 100000) / 100000.f; };
    constexpr int W = 160, H = 120;
    for (int round = 0; round < 40; ++round) {
        Texture2D* tex = round % 3 == 0 ? opaqueNoise(17 + round, 11 + round % 7, uint32_t(round))
                                        : noiseTexture(17 + round, 11 + round % 7, uint32_t(round));
        QuadCommand q;
        q.texture = tex;
        q.texRect = Rect(0, 0, float(tex->getPixelsWide()), float(tex->getPixelsHigh()));
        q.size = Size(q.texRect.size.width, q.texRect.size.height);
        // Whole turns are left out so the quads go down the turned path, and positions from -20
        // let some hang over the canvas edges.
        q.toCanvas = placed(uni(-20, 150), uni(-20, 110), uni(1, 359), uni(0.3f, 1.4f), uni(0.3f, 1.4f));
        std::vector<uint32_t> start(size_t(W) * H);
        for (auto& p : start) p = argb(rng() % 256, 0, 0, 0) | (rng() % 256);  // any premultiplied-valid mix
        // Caps blue at the pixel's alpha, which turns the random mix into valid premultiplied
        // colour: alpha 40 with blue 200 becomes blue 40.
        for (auto& p : start) p = (p & 0xff000000u) | std::min(p & 0xffu, p >> 24);
        std::vector<uint32_t> ours = start, theirs = start;
        DrawList list;
        list.add(q);
        Rasterizer(1).execute(list, PixelTarget::topDown(ours.data(), W, H, Size(W, H)));
        pixmanTurnedQuad(q, theirs, W, H);
        size_t differing = 0;
        size_t first = 0;
        for (size_t i = 0; i < ours.size(); ++i)
            if (ours[i] != theirs[i] && !differing++) first = i;
        ASSERT_EQ(differing, 0u) << "round " << round << " first at " << first % W << "," << first / W << ": "
                                 << std::hex << ours[first] << " against " << theirs[first] << " start " << start[first];
    }
}

/// A quad as pixman draws it by itself, placed as the rasterizer places it (over a top-down
/// target): a blend pair pixman has an operator for composited with it, a tint as OUT_REVERSE by
/// the opacity then ADD through the tint as a component-alpha mask, an opacity as an alpha mask;
/// any other pair (and a turned quad under an operator that changes uncovered pixels) sampled
/// through its mask into a scratch copy and blended by the GL equation where the quad covers a
/// pixel's centre. Turned quads are composited over their whole bounding box (their fringe stays
/// within the rasterizer's strips up to 1.4 times the texels' size).
void pixmanQuad(const QuadCommand& q, std::vector<uint32_t>& px, int w, int h) {
    QuadPlacement at;
    // A quad that places no pixels leaves px as it was. The map given here turns canvas y into
    // rows counted from the top, so px must be top-down.
    if (!placeQuad(q, AffineD(1, 0, 0, -1, 0, h), IRect{0, 0, w, h}, at)) return;
    const Texture2D& tex = *q.texture;
    const int x0 = int(std::floor(at.bounds.getMinX())), y0 = int(std::floor(at.bounds.getMinY()));
    // The x8 format makes pixman take every texel as opaque. The pointer is moved to the first
    // texel of the quad's part of the texture, in pixels, while the stride stays that of the whole
    // texture, in bytes.
    pixman_image_t* src = pixman_image_create_bits(
        tex.isOpaque() ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, at.rw, at.rh,
        const_cast<uint32_t*>(tex.pixels()) + size_t(at.ry) * tex.getPixelsWide() + at.rx, tex.strideBytes());
    // As the map is relative to the rounded-down corner of the bounds, the source offsets below
    // are measured from that corner too.
    setPixmanTransform(src, at.pixelToTex * AffineD(1, 0, 0, 1, x0, y0));
    pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // An upright quad repeats its border texels, so its edges keep full strength when scaled; a
    // turned one fades into transparency at its edges.
    pixman_image_set_repeat(src, at.axisAligned ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
    const bool tinted = q.color.r != 255 || q.color.g != 255 || q.color.b != 255;
    // The multiplication copies the opacity into all four bytes: 140, or 0x8c, becomes 0x8c8c8c8c.
    pixman_image_t* opacity = solidImage(uint32_t(q.color.a) * 0x01010101u, false);
    pixman_image_t* tint = solidImage(premultiplyColor(q.color), true);
    const IRect r = at.region;
    // Composites just the visible region. For a quad whose corner is at -5 and whose region starts
    // at 0, sampling begins 5 pixels into the source.
    auto composite = [&](pixman_op_t op, pixman_image_t* mask, pixman_image_t* dst, int dx, int dy) {
        pixman_image_composite32(op, src, mask, dst, r.x0 - x0, r.y0 - y0, 0, 0, dx, dy, r.width(), r.height());
    };
    pixman_op_t op;
    // SRC, IN and IN_REVERSE all give zero where the source is transparent, so over a turned
    // quad's box they would wipe out the corners that the quad does not cover. `op` is read only
    // after pixmanOperator has succeeded and filled it in.
    const bool uncovers = pixmanOperator(q.blend, op) && (op == PIXMAN_OP_SRC || op == PIXMAN_OP_IN || op == PIXMAN_OP_IN_REVERSE);
    if (pixmanOperator(q.blend, op) && (at.axisAligned || !uncovers)) {
        pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, px.data(), w * 4);
        // The cheapest mask that says enough: none for plain white, the opacity when there is no
        // tint. OUT_REVERSE and IN_REVERSE use only the source's alpha, so for them the opacity
        // does even under a tint.
        if (!tinted && q.color.a == 255) composite(op, nullptr, dst, r.x0, r.y0);
        else if (!tinted || op == PIXMAN_OP_OUT_REVERSE || op == PIXMAN_OP_IN_REVERSE) composite(op, opacity, dst, r.x0, r.y0);
        else if (op == PIXMAN_OP_OVER) {
            // First the destination is reduced by the source's alpha times the opacity, then the
            // tinted source is added. The order matters, as the reduction would otherwise dim the
            // colour just added. An opaque white texel tinted (230, 120, 60) clears the pixel and
            // then leaves exactly that colour.
            composite(PIXMAN_OP_OUT_REVERSE, opacity, dst, r.x0, r.y0);
            composite(PIXMAN_OP_ADD, tint, dst, r.x0, r.y0);
        } else composite(op, tint, dst, r.x0, r.y0);
        pixman_image_unref(dst);
    } else {
        std::vector<uint32_t> scratch(size_t(r.width()) * r.height(), 0u);
        pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, r.width(), r.height(), scratch.data(), r.width() * 4);
        // SRC into an empty scratch stores the sampled and masked source alone, ready for the
        // blend equation below.
        composite(PIXMAN_OP_SRC, tinted ? tint : q.color.a != 255 ? opacity : nullptr, dst, 0, 0);
        pixman_image_unref(dst);
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x) {
                double u, v;
                at.pixelToTex.apply(x + 0.5, y + 0.5, u, v);
                // A turned quad's region includes pixels it does not cover. Only those whose
                // centre maps into the texture are blended, with the far edges left out; an
                // upright quad's region needs no such test.
                if (!at.axisAligned && !(u >= 0 && u < at.rw && v >= 0 && v < at.rh)) continue;
                uint32_t& d = px[size_t(y) * w + x];
                d = glBlend(scratch[size_t(y - r.y0) * r.width() + (x - r.x0)], d, q.blend);
            }
    }
    pixman_image_unref(tint);
    pixman_image_unref(opacity);
    pixman_image_unref(src);
}

TEST_F(RasterizerTest, TintedTurnedAndScaledPicturesDrawWhatPixmanDrawsOnAnyBands) {
    // Our own loops against pixman: upright pictures scaled and at unit scale, turned ones, each
    // plain, tinted or at part opacity, soft-edged or opaque, under the pairs pixman has an
    // operator for and under pairs it has none for, some reaching past the canvas; one quad a
    // list, drawn on one band and on several (a short list over many rows shares its rows out).
    std::mt19937 rng(29);
    auto uni = [&](float lo, float hi) { return lo + (hi - lo) * float(rng() % 100000) / 100000.f; };
    const BlendFunc blends[] = {BlendFunc::premultiplied(),
                                {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha},  // OUT_REVERSE
                                {BlendFactor::One, BlendFactor::One},                // ADD
                                {BlendFactor::DstAlpha, BlendFactor::Zero},          // IN
                                BlendFunc::disable(),                                // SRC
                                {BlendFactor::Zero, BlendFactor::OneMinusDstAlpha},  // the cut brush's pair
                                BlendFunc::alphaNonPremultiplied(), BlendFunc::additive()};
    const Color4B colours[] = {{255, 255, 255, 255}, {230, 120, 60, 255}, {255, 255, 255, 140}, {90, 200, 255, 170}};
    constexpr int W = 160, H = 120;
    ThreadPool pool(3);
    for (int round = 0; round < 96; ++round) {
        // 96 rounds are 3 shapes times 4 colours times 8 blends. The shape changes every round,
        // the colour every 3 and the blend every 12, so each combination is drawn exactly once.
        const int shape = round % 3;  // upright scaled, upright at unit scale, turned
        Texture2D* tex = round % 4 == 0 ? opaqueNoise(19 + round % 13, 13 + round % 7, uint32_t(round))
                                        : noiseTexture(19 + round % 13, 13 + round % 7, uint32_t(round));
        if (round % 4 == 1) {  // mostly transparent, as a cover is where nothing was cut yet
            uint32_t* texels = tex->pixels();
            // Keeps at most three neighbouring texels in every 29, and only on the first two of
            // every five rows, so long transparent runs alternate with short visible ones.
            for (int i = 0; i < tex->getPixelsWide() * tex->getPixelsHigh(); ++i)
                if (i % 29 > 2 || (i / tex->getPixelsWide()) % 5 > 1) texels[i] = 0;
        }
        QuadCommand q;
        q.texture = tex;
        q.texRect = Rect(0, 0, float(tex->getPixelsWide()), float(tex->getPixelsHigh()));
        q.size = Size(q.texRect.size.width, q.texRect.size.height);
        // Whole-pixel positions make the unscaled quads land texel on pixel.
        const float x = std::round(uni(-20, 150)), y = std::round(uni(-20, 110));
        q.toCanvas = shape == 0 ? placed(x, y, 0, uni(0.4f, 3.f), uni(0.4f, 3.f))
                     : shape == 1 ? placed(x, y, 0, 1, 1)
                                  : placed(x, y, uni(1, 359), uni(0.3f, 1.4f), uni(0.3f, 1.4f));
        q.color = colours[(round / 3) % std::size(colours)];
        q.blend = blends[(round / 12) % std::size(blends)];
        q.flipX = round % 7 == 3;
        std::vector<uint32_t> start(size_t(W) * H);
        // Random alpha with channels no larger than it: the blends that read destination alpha
        // need it to vary.
        for (auto& p : start) {
            const uint32_t a = rng() % 256;
            p = argb(a, rng() % (a + 1), rng() % (a + 1), rng() % (a + 1));
        }
        std::vector<uint32_t> expected = start;
        // Worked out once a round, since the band count must not change the result.
        pixmanQuad(q, expected, W, H);
        DrawList list;
        list.add(q);
        for (int bands : {1, 3, 8}) {
            std::vector<uint32_t> ours = start;
            Rasterizer(bands, &pool).execute(list, PixelTarget::topDown(ours.data(), W, H, Size(W, H)));
            ASSERT_EQ(firstDifference(ours, expected, W), "") << "round " << round << " on " << bands << " bands";
        }
    }
}

TEST_F(RasterizerTest, UnitPicturesLandTexelForTexelOnScreensAndInRenderTextures) {
    // A picture at one texel a pixel, into a screen (rows top-down) and into a render texture's
    // buffer (rows bottom first), plain, tinted and at half opacity, part of it past the edge.
    const Texture2D* tex = noiseTexture(13, 9, 31);
    const Color4B colours[] = {{255, 255, 255, 255}, {200, 100, 50, 255}, {255, 255, 255, 128}};
    for (bool bottomUp : {false, true})
        for (Color4B c : colours) {
            constexpr int W = 20, H = 12;
            QuadCommand q;
            q.texture = tex;
            q.texRect = Rect(0, 0, 13, 9);
            q.size = Size(13, 9);
            // Ten of the 13 columns fit before the right edge at 20, so the check below looks at
            // texels 0 to 9.
            q.toCanvas = AffineTransform{1, 0, 0, 1, 10, 2};  // texels 10.. past the right edge
            q.color = c;
            DrawList list;
            list.add(q);
            std::vector<uint32_t> px(size_t(W) * H, argb(255, 0, 0, 0));
            PixelTarget target =
                bottomUp ? PixelTarget::bottomUp(px.data(), W, H) : PixelTarget::topDown(px.data(), W, H, Size(W, H));
            Rasterizer(1).execute(list, target);
            for (int ty = 0; ty < 9; ++ty)
                for (int tx = 0; tx < 10; ++tx) {
                    // Texture row 0 is the picture's top: canvas y 2 + 8 - ty.
                    int canvasY = 2 + 8 - ty;
                    // Texture row 0 is at canvas y 10, which is row 10 of the bottom-up buffer and
                    // row 1 of the 12-row screen.
                    int row = bottomUp ? canvasY : H - 1 - canvasY;
                    uint32_t expected = glBlend(glTint(tex->pixelAt(tx, ty), c), argb(255, 0, 0, 0), BlendFunc::premultiplied());
                    ASSERT_EQ(px[size_t(row) * W + 10 + tx], expected) << tx << "," << ty << (bottomUp ? " bottom up" : "");
                }
        }
}

TEST_F(RasterizerTest, FlipMirrorsOnlyTheSpritesOwnQuad) {
    std::vector<uint32_t> halves(4 * 2);
    // The left two columns are red and the right two blue, so mirroring shows at either end of a
    // row.
    for (int i = 0; i < 8; ++i) halves[i] = i % 4 < 2 ? argb(255, 255, 0, 0) : argb(255, 0, 0, 255);
    Texture2D* tex = Texture2D::createWithARGB(halves.data(), 4, 2);
    tex->setAliasTexParameters();
    Sprite* parent = Sprite::createWithTexture(tex);
    parent->setAnchorPoint(Vec2(0, 0));
    Sprite* child = Sprite::createWithTexture(tex);
    child->setAnchorPoint(Vec2(0, 0));
    // With both anchors at the corner the parent covers x 0 to 4 and the child 4 to 8, side by
    // side without overlap.
    child->setPosition(Vec2(4, 0));
    parent->addChild(child);
    // Set after the child is attached. Were the flip part of the transform handed down, the child
    // would be mirrored or moved, and pixel 4 would not be red.
    parent->setFlipX(true);
    DrawList list;
    RenderContext ctx{&list, AffineTransform::identity()};
    parent->visit(ctx, AffineTransform::identity());
    // One pixel to a design unit, so the pixel index in the top row is the canvas x.
    SoftwareRenderer screen(8, 2, 1);
    screen.drawFrame(list, Size(8, 2));
    const uint32_t* p = screen.pixels();
    EXPECT_EQ(p[0], argb(255, 0, 0, 255));  // the parent mirrored
    EXPECT_EQ(p[3], argb(255, 255, 0, 0));
    EXPECT_EQ(p[4], argb(255, 255, 0, 0));  // the child as it is, where it was
    EXPECT_EQ(p[7], argb(255, 0, 0, 255));
}

TEST_F(RasterizerTest, TinyAndHugeScalesFarFromTheOriginStillLandWhereTheyShould) {
    // A sprite growing from scale 0 at the far corner of the canvas, and an iris picture at 17x.
    std::vector<uint32_t> px(1024 * 768, 0u);
    DrawList list;
    QuadCommand tiny;
    tiny.texture = solidTexture(250, 250, argb(255, 255, 0, 0));
    tiny.texRect = Rect(0, 0, 250, 250);
    tiny.size = Size(250, 250);
    // 250 texels shrink to 5 pixels, at x 1000 to 1005 and y 740 to 745: one pixel steps over 50
    // texels, far from the origin, where small errors in the map count most.
    tiny.toCanvas = AffineTransform{0.02f, 0, 0, 0.02f, 1000, 740};
    QuadCommand huge = tiny;
    huge.texture = solidTexture(64, 64, argb(255, 0, 0, 255));
    huge.texRect = Rect(0, 0, 64, 64);
    huge.size = Size(64, 64);
    // 64 texels at 17 times are 1088 pixels a side, turned by 0.3 radians. The offset is left at
    // zero so that the next lines can find where the centre lands and move it to the middle of the
    // canvas.
    huge.toCanvas = AffineTransform{std::cos(0.3f) * 17, -std::sin(0.3f) * 17, std::sin(0.3f) * 17, std::cos(0.3f) * 17, 0, 0};
    Vec2 centre = huge.toCanvas.apply(Vec2(32, 32));
    huge.toCanvas.tx = 512 - centre.x;
    huge.toCanvas.ty = 384 - centre.y;
    list.add(huge);
    // Added after the huge quad so that it is drawn on top.
    list.add(tiny);
    Rasterizer(2).execute(list, PixelTarget::bottomUp(px.data(), 1024, 768));
    EXPECT_EQ(px[size_t(742) * 1024 + 1002], argb(255, 255, 0, 0));
    EXPECT_EQ(px[size_t(384) * 1024 + 512], argb(255, 0, 0, 255));
    // This pixel is about 354 from the centre, inside the 544 from the centre to the nearest side,
    // so the quad covers it at any turn.
    EXPECT_EQ(px[size_t(100) * 1024 + 300], argb(255, 0, 0, 255));
}

TEST_F(RasterizerTest, ScreenStretchesTheDesignCanvasOverItsPixels) {
    QuadCommand q;
    q.size = Size(512, 384);  // the lower-left quarter of the design canvas
    q.color = Color4B(0, 255, 0, 255);
    DrawList list;
    list.add(q);
    // The canvas shrinks by different factors each way: 512 of 1024 units become 100 of 200
    // columns, and 384 of 768 become 50 of 100 rows.
    SoftwareRenderer screen(200, 100, 2);
    screen.drawFrame(list, Size(1024, 768));
    // Screen rows count from the top, so the lower-left quarter is rows 50 to 99 and columns 0 to
    // 99. The checks take its outer corner, its inner corner, and the black pixels just above and
    // just right of that inner corner.
    EXPECT_EQ(screen.pixels()[99 * 200 + 0], argb(255, 0, 255, 0));
    EXPECT_EQ(screen.pixels()[50 * 200 + 99], argb(255, 0, 255, 0));
    EXPECT_EQ(screen.pixels()[49 * 200 + 99], argb(255, 0, 0, 0));
    EXPECT_EQ(screen.pixels()[50 * 200 + 100], argb(255, 0, 0, 0));
}

}  // namespace
