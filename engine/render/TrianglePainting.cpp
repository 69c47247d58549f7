// Textured (or plain coloured) triangles with a colour per vertex: our own routine.
//
// The rule a pixel follows: its centre inside the triangle (top-left rule on its edges), its
// barycentric weights the double-precision edge functions over the area, the colour rounded
// half away from zero, the texel bilinear (8-bit weights) or nearest, tiled or clamped. The fill
// finds each row's run of covered pixels, then walks it with the texture coordinates (and the
// colours, when they differ) as 32.32 fixed-point sums stepped once a pixel, without a division.
// The values the rule rounds are affine along a row; the fixed point stays within a bound of the
// rule's own doubles, checked at both ends of the run (an affine error is largest at an end), so
// wherever a stepped value lies further than that bound from the next rounding step it rounds
// as the rule rounds. The few pixels nearer, and the runs and triangles (slivers, far-off
// coordinates) whose bound is too wide, take the rule itself. Either way each pixel gets the
// bytes of the rule, whatever the band.
#include <algorithm>
#include <cmath>

#include "engine/render/BandPainter.h"
#include "engine/render/Texture2D.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

using pixelops::channel;
using pixelops::mulChannels;
using pixelops::mulUn8;

/// std::lround without the library call (the pixel values here are small).
inline long roundHalfAway(double x) {
    long r = long(x);
    const double f = x - double(r);
    if (f >= 0.5) ++r;
    else if (f <= -0.5) --r;
    return r;
}
/// std::floor to an integer without the library call.
inline long floorToLong(double x) {
    const long i = long(x);
    return double(i) > x ? i - 1 : i;
}

/// Where a texture is read: texels past the edges tiled or clamped to the edge texels.
struct Texels {
    const uint32_t* pixels = nullptr;
    int w = 1, h = 1;
    bool repeat = false, nearest = false;
    int wrap(long i, int n) const {
        if (!repeat) return int(std::clamp(i, 0L, long(n - 1)));
        const long m = i % n;
        return int(m < 0 ? m + n : m);
    }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * w + x]; }
    /// The bilinear texel of the four around (ix, iy) with 8-bit weights, each channel
    /// (top (256 - wy) + bottom wy + 128 << 8) >> 16, top and bottom their rows' weighted sums.
    uint32_t bilinear(long ix, long iy, uint32_t wx, uint32_t wy, uint32_t colour) const {
#if defined(__SSE2__)
        __m128i top, bottom;
        if (uint64_t(ix) < uint64_t(w - 1) && uint64_t(iy) < uint64_t(h - 1)) {  // all four inside
            const uint32_t* row0 = pixels + size_t(iy) * w + size_t(ix);
            top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row0));
            bottom = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row0 + w));
        } else {
            const int x0 = wrap(ix, w), x1 = wrap(ix + 1, w), y0 = wrap(iy, h), y1 = wrap(iy + 1, h);
            top = _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(at(x0, y0))), _mm_cvtsi32_si128(int(at(x1, y0))));
            bottom = _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(at(x0, y1))), _mm_cvtsi32_si128(int(at(x1, y1))));
        }
        const __m128i zero = _mm_setzero_si128();
        const __m128i both = _mm_unpacklo_epi64(top, bottom);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(both, zero)) == 0xffff) return 0;  // the transparent parts
        // Rows weighted in 16-bit lanes (each at most 255 * 256); then, as top = 256 th + tl,
        // top (256 - wy) + bottom wy = 256 (th (256 - wy) + bh wy) + (tl (256 - wy) + bl wy),
        // both in 32-bit lanes from pairs _mm_madd_epi16 multiplies.
        __m128i wxs = _mm_shufflelo_epi16(_mm_cvtsi32_si128(int((256 - wx) | (wx << 16))), 0x50);
        wxs = _mm_unpacklo_epi32(wxs, wxs);  // 256 - wx in lanes 0..3, wx in 4..7
        top = _mm_mullo_epi16(_mm_unpacklo_epi8(top, zero), wxs);
        bottom = _mm_mullo_epi16(_mm_unpacklo_epi8(bottom, zero), wxs);
        top = _mm_add_epi16(top, _mm_srli_si128(top, 8));  // lanes 0..3: b, g, r, a
        bottom = _mm_add_epi16(bottom, _mm_srli_si128(bottom, 8));
        const __m128i lowByte = _mm_set1_epi16(0xff);
        const __m128i high = _mm_unpacklo_epi16(_mm_srli_epi16(top, 8), _mm_srli_epi16(bottom, 8));
        const __m128i low = _mm_unpacklo_epi16(_mm_and_si128(top, lowByte), _mm_and_si128(bottom, lowByte));
        const __m128i wys = _mm_shuffle_epi32(_mm_cvtsi32_si128(int((256 - wy) | (wy << 16))), 0);
        __m128i total = _mm_add_epi32(_mm_slli_epi32(_mm_madd_epi16(high, wys), 8), _mm_madd_epi16(low, wys));
        total = _mm_srli_epi32(_mm_add_epi32(total, _mm_set1_epi32(32768)), 16);
        total = _mm_packs_epi32(total, zero);  // the texel, one channel a 16-bit lane
        if (colour != 0xffffffffu) {  // times the vertex colour, rounded as mulUn8
            __m128i t = _mm_mullo_epi16(total, _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(colour)), zero));
            t = _mm_add_epi16(t, _mm_set1_epi16(0x80));
            total = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
        }
        return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(total, zero)));
#else
        uint32_t p00, p10, p01, p11;
        if (ix >= 0 && ix + 1 < w && iy >= 0 && iy + 1 < h) {
            const uint32_t* top = pixels + size_t(iy) * w + size_t(ix);
            p00 = top[0], p10 = top[1], p01 = top[w], p11 = top[w + 1];
        } else {
            const int x0 = wrap(ix, w), x1 = wrap(ix + 1, w), y0 = wrap(iy, h), y1 = wrap(iy + 1, h);
            p00 = at(x0, y0), p10 = at(x1, y0), p01 = at(x0, y1), p11 = at(x1, y1);
        }
        if ((p00 | p10 | p01 | p11) == 0) return 0;  // the transparent parts of a picture
        const uint32_t texel = sum(p00, p10, p01, p11, wx, wy);
        return colour == 0xffffffffu ? texel : mulChannels(texel, colour);
#endif
    }
#if !defined(__SSE2__)
    /// Each channel (top (256 - wy) + bottom wy + 32768) >> 16, top = c00 (256 - wx) + c10 wx and
    /// bottom = c01 (256 - wx) + c11 wx.
    static uint32_t sum(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint32_t wx, uint32_t wy) {
        // Two channels a 64-bit word, 32 bits apart: each weighted sum stays below 2^24.
        auto low = [](uint32_t p) { return uint64_t(p & 0xffu) | (uint64_t(p & 0xff0000u) << 16); };
        auto high = [](uint32_t p) { return uint64_t((p >> 8) & 0xffu) | (uint64_t(p >> 24) << 32); };
        const uint64_t w00 = (256 - wx) * (256 - wy), w10 = wx * (256 - wy), w01 = (256 - wx) * wy, w11 = wx * wy;
        constexpr uint64_t half = 0x0000800000008000ull, keep = 0x000000ff000000ffull;
        const uint64_t lo = ((low(p00) * w00 + low(p10) * w10 + low(p01) * w01 + low(p11) * w11 + half) >> 16) & keep;
        const uint64_t hi = ((high(p00) * w00 + high(p10) * w10 + high(p01) * w01 + high(p11) * w11 + half) >> 16) & keep;
        return uint32_t(lo | (lo >> 16)) | (uint32_t(hi | (hi >> 16)) << 8);
    }
#endif
};

/// One triangle under the pixel rule.
struct TriangleRule {
    // Edge e_k is opposite vertex k. A pixel centre exactly on an edge belongs to the triangle
    // only on its top or left edges, so strips never blend a shared edge twice.
    struct Edge {
        double ax, ay, bx, by;
        bool inclusive;
        double at(double cx, double cy) const { return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax); }
        bool covers(double w) const { return w > 0 || (w == 0 && inclusive); }
    };
    Edge e[3];
    double area = 0;
    const Vertex* vv[3] = {};
    bool oneColour = false, textured = false;
    uint32_t theColour = 0;  // the one colour's bytes, a r g b
    Texels texels;

    /// The values the rule rounds at a pixel: [0], [1] the texture position times 256 (less half
    /// a texel when bilinear; the texel and weight are its floor's), [2..5] the colour channels
    /// a, r, g, b (a channel rounds half away from zero, then clamps; for the walk that is the
    /// floor of the value plus one half).
    static constexpr int kKeys = 6;
    void keys(int x, double cy, double out[kKeys]) const { keysAt(x + 0.5, cy, out); }
    void keysAt(double cx, double cy, double out[kKeys]) const {
        const double b0 = e[0].at(cx, cy) / area, b1 = e[1].at(cx, cy) / area, b2 = e[2].at(cx, cy) / area;
        if (textured) {
            const double u = vv[0]->uv.x * b0 + vv[1]->uv.x * b1 + vv[2]->uv.x * b2;
            const double v = vv[0]->uv.y * b0 + vv[1]->uv.y * b1 + vv[2]->uv.y * b2;
            // Far outside any texture (a degenerate mapping): clamp before converting.
            const double px = std::clamp(u * texels.w, -1e15, 1e15), py = std::clamp(v * texels.h, -1e15, 1e15);
            out[0] = (texels.nearest ? px : px - 0.5) * 256.0;
            out[1] = (texels.nearest ? py : py - 0.5) * 256.0;
        }
        if (!oneColour) {
            auto lerp = [&](uint8_t Color4B::*c) { return (*vv[0]).color.*c * b0 + (*vv[1]).color.*c * b1 + (*vv[2]).color.*c * b2; };
            out[2] = lerp(&Color4B::a);
            out[3] = lerp(&Color4B::r);
            out[4] = lerp(&Color4B::g);
            out[5] = lerp(&Color4B::b);
        }
    }

    /// The pixel's fragment from its keys' floors.
    uint32_t fragment(const int64_t floors[kKeys]) const {
        if (!textured) return oneColour ? fragmentOf<false, true, false>(floors) : fragmentOf<false, false, false>(floors);
        if (texels.nearest)
            return oneColour ? fragmentOf<true, true, true>(floors) : fragmentOf<true, false, true>(floors);
        return oneColour ? fragmentOf<true, true, false>(floors) : fragmentOf<true, false, false>(floors);
    }
    template <bool Textured, bool OneColour, bool Nearest>
    uint32_t fragmentOf(const int64_t floors[kKeys]) const {
        uint32_t colour;
        if constexpr (OneColour) {
            colour = theColour;
        } else {
            auto byte = [](int64_t f) { return uint32_t(std::clamp<int64_t>(f, 0, 255)); };
            colour = (byte(floors[2]) << 24) | (byte(floors[3]) << 16) | (byte(floors[4]) << 8) | byte(floors[5]);
        }
        if constexpr (!Textured) return colour;
        if constexpr (Nearest) {
            const uint32_t texel = texels.at(texels.wrap(floors[0] >> 8, texels.w), texels.wrap(floors[1] >> 8, texels.h));
            return colour == 0xffffffffu ? texel : mulChannels(texel, colour);
        } else {
            return texels.bilinear(long(floors[0] >> 8), long(floors[1] >> 8), uint32_t(floors[0] & 255),
                                   uint32_t(floors[1] & 255), colour);
        }
    }

    /// The rule itself at one pixel.
    uint32_t pixel(int x, double cy) const {
        double k[kKeys] = {};
        int64_t floors[kKeys] = {};
        keys(x, cy, k);
        for (int i = 0; i < 2; ++i) floors[i] = floorToLong(k[i]);
        for (int i = 2; i < kKeys; ++i) floors[i] = roundHalfAway(k[i]);
        return fragment(floors);
    }
};

/// 32.32 fixed point.
constexpr double kOne = 4294967296.0;
/// A stepped value this close to a rounding step (in units of the value) takes the rule itself.
constexpr double kMargin = 1.0 / 4096;
/// Keys beyond this magnitude take the rule itself (32.32 sums stay far from overflowing).
constexpr double kLargestKey = double(1 << 30);


/// The walk of a triangle: the keys it steps, each key's value at the start of a row from the
/// triangle's plane (the rule's keys at its centroid, moved by the key's gradient), its step a
/// pixel in 32.32 fixed point, and whether the walk may stand in for the rule at all: its bound
/// on how far a stepped key can lie from the rule's own value (the rule's rounding error at
/// both ends, the plane's and the steps' error over the box) within the margin.
struct Walk {
    bool ok = false;
    int keys[TriangleRule::kKeys] = {}, count = 0;
    double centroidX = 0, centroidY = 0;
    double atCentroid[TriangleRule::kKeys] = {}, dx[TriangleRule::kKeys] = {}, dy[TriangleRule::kKeys] = {};
    int64_t step[TriangleRule::kKeys] = {};
    /// A key's value at a pixel centre in 32.32 fixed point; a colour plus one half (rounding
    /// half away from zero is the floor there, and below zero both clamp to 0), added where it
    /// is exact.
    int64_t start(int k, double cx, double cy) const {
        const double value = atCentroid[k] + (cx - centroidX) * dx[k] + (cy - centroidY) * dy[k];
        return int64_t(value * kOne) + (k >= 2 ? int64_t(1) << 31 : 0);
    }
};

Walk walkOf(const TriangleRule& rule, const IRect& box) {
    Walk w;
    if (rule.textured) w.keys[w.count++] = 0, w.keys[w.count++] = 1;
    if (!rule.oneColour)
        for (int k = 2; k < TriangleRule::kKeys; ++k) w.keys[w.count++] = k;
    if (w.count == 0) {  // one colour, no texture: nothing to round
        w.ok = true;
        return w;
    }
    constexpr double u = 1.0 / 4503599627370496.0;  // 2^-52, twice the unit roundoff
    const TriangleRule::Edge* e = rule.e;
    const double minX = std::min({e[0].ax, e[1].ax, e[2].ax}), maxX = std::max({e[0].ax, e[1].ax, e[2].ax});
    const double minY = std::min({e[0].ay, e[1].ay, e[2].ay}), maxY = std::max({e[0].ay, e[1].ay, e[2].ay});
    const double boxW = box.x1 - box.x0 + 1.0, boxH = box.y1 - box.y0 + 1.0;
    // How far a pixel centre of the box or the centroid lies from a vertex, along each axis.
    const double reachX = std::max(std::abs(box.x0 - minX), std::abs(box.x1 - maxX)) + boxW;
    const double reachY = std::max(std::abs(box.y0 - minY), std::abs(box.y1 - maxY)) + boxH;
    double weightStray = 0;  // each barycentric weight's error, inside the triangle
    double slopeX[3], slopeY[3];
    for (int k = 0; k < 3; ++k) {
        const double ex = e[k].bx - e[k].ax, ey = e[k].by - e[k].ay;
        weightStray = std::max(weightStray, 4.0 * u * (std::abs(ex) * reachY + std::abs(ey) * reachX) / rule.area + 2.0 * u);
        slopeX[k] = -ey / rule.area;  // the weight's change a pixel along a row
        slopeY[k] = ex / rule.area;   // and down the rows
    }
    w.centroidX = (e[0].ax + e[1].ax + e[2].ax) / 3.0;
    w.centroidY = (e[0].ay + e[1].ay + e[2].ay) / 3.0;
    rule.keysAt(w.centroidX, w.centroidY, w.atCentroid);
    auto key = [&](int k, double c0, double c1, double c2, double scale) {
        w.dx[k] = scale * (c0 * slopeX[0] + c1 * slopeX[1] + c2 * slopeX[2]);
        w.dy[k] = scale * (c0 * slopeY[0] + c1 * slopeY[1] + c2 * slopeY[2]);
        const double sum = std::abs(c0) + std::abs(c1) + std::abs(c2);
        const double largest = scale * std::max({std::abs(c0), std::abs(c1), std::abs(c2)}) + 256.0;
        // The rule's own error at a pixel (each weight's, then each product and sum rounding once).
        const double rule_ = 4.0 * (scale * sum * (weightStray + 4.0 * u) + 4.0 * u * largest);
        // The gradient's error (every operation rounding once) and the plane's arithmetic.
        const double gradX = 8.0 * u * scale * (std::abs(c0 * slopeX[0]) + std::abs(c1 * slopeX[1]) + std::abs(c2 * slopeX[2]));
        const double gradY = 8.0 * u * scale * (std::abs(c0 * slopeY[0]) + std::abs(c1 * slopeY[1]) + std::abs(c2 * slopeY[2]));
        const double plane = 8.0 * u * (largest + reachX * std::abs(w.dx[k]) + reachY * std::abs(w.dy[k]));
        const double bound = 2.0 * rule_ + reachX * gradX + reachY * gradY + plane + boxW * (gradX + 2.0 / kOne) + 4.0 / kOne;
        if (!(bound < kMargin / 2) || largest + reachX * std::abs(w.dx[k]) > kLargestKey) return false;
        w.step[k] = int64_t(w.dx[k] * kOne);
        return true;
    };
    bool ok = true;
    if (rule.textured) {
        ok = ok && key(0, rule.vv[0]->uv.x, rule.vv[1]->uv.x, rule.vv[2]->uv.x, 256.0 * rule.texels.w);
        ok = ok && key(1, rule.vv[0]->uv.y, rule.vv[1]->uv.y, rule.vv[2]->uv.y, 256.0 * rule.texels.h);
    }
    if (!rule.oneColour) {
        uint8_t Color4B::*channels[4] = {&Color4B::a, &Color4B::r, &Color4B::g, &Color4B::b};
        for (int k = 0; k < 4 && ok; ++k)
            ok = key(2 + k, rule.vv[0]->color.*channels[k], rule.vv[1]->color.*channels[k],
                     rule.vv[2]->color.*channels[k], 1.0);
    }
    w.ok = ok;
    return w;
}

enum class Fill { ByRule, Walked };

/// Fills the triangle row by row: each row's run of covered pixel centres is found from the
/// edge functions (each is monotonic along a row, so the covered pixels of a row are one run),
/// then the run's fragments, by the walk or by the rule, go to `blend` in one call.
template <Fill F, bool Textured, bool OneColour, bool Nearest, class Blend>
void fillRuns(const TriangleRule& rule, const Walk& walk, const IRect& box, std::vector<uint32_t>& buffer,
              Blend&& blend) {
    buffer.resize(size_t(box.width()));
    double inverseSlope[3];
    for (int k = 0; k < 3; ++k) {
        const double slope = rule.e[k].by - rule.e[k].ay;
        inverseSlope[k] = slope == 0 ? 0 : (rule.e[k].bx - rule.e[k].ax) / slope;
    }
    constexpr uint32_t kMarginFixed = uint32_t(kMargin * kOne);
    for (int y = box.y0; y < box.y1; ++y) {
        const double cy = y + 0.5;
        // The run [lo, hi): each edge keeps one side of a threshold pixel, found from its line
        // and then settled with the exact test.
        int lo = box.x0, hi = box.x1;
        for (int k = 0; k < 3; ++k) {
            const TriangleRule::Edge& edge = rule.e[k];
            const double slope = edge.by - edge.ay;  // w falls by this (times the step) along x
            if (slope == 0) {
                if (!edge.covers(edge.at(box.x0 + 0.5, cy))) lo = hi;
                continue;
            }
            const double guess = edge.ax + inverseSlope[k] * (cy - edge.ay) - 0.5;
            int g = int(std::clamp(guess, double(box.x0 - 1), double(box.x1)));
            auto in = [&](int x) { return edge.covers(edge.at(x + 0.5, cy)); };
            if (slope > 0) {  // covered up to a last pixel
                while (g + 1 < box.x1 && in(g + 1)) ++g;
                while (g >= box.x0 && !in(g)) --g;
                hi = std::min(hi, g + 1);
            } else {  // covered from a first pixel on
                while (g - 1 >= box.x0 && in(g - 1)) --g;
                while (g < box.x1 && !in(g)) ++g;
                lo = std::max(lo, g);
            }
            if (lo >= hi) break;
        }
        if (lo >= hi) continue;
        uint32_t* out = buffer.data();
        if constexpr (F == Fill::ByRule) {
            for (int x = lo; x < hi; ++x) *out++ = rule.pixel(x, cy);
        } else {
            // (Keys by constant index only, so that they live in registers.)
            int64_t at[TriangleRule::kKeys] = {}, floors[TriangleRule::kKeys] = {};
            if constexpr (Textured) at[0] = walk.start(0, lo + 0.5, cy), at[1] = walk.start(1, lo + 0.5, cy);
            if constexpr (!OneColour)
                for (int k = 2; k < TriangleRule::kKeys; ++k) at[k] = walk.start(k, lo + 0.5, cy);
            for (int x = lo; x < hi; ++x) {
                bool near = false;
                auto stepKey = [&](int k) {
                    near |= uint32_t(uint64_t(at[k]) + kMarginFixed) < 2 * kMarginFixed;
                    floors[k] = at[k] >> 32;
                    at[k] += walk.step[k];
                };
                if constexpr (Textured) stepKey(0), stepKey(1);
                if constexpr (!OneColour) stepKey(2), stepKey(3), stepKey(4), stepKey(5);
                *out++ = near ? rule.pixel(x, cy) : rule.template fragmentOf<Textured, OneColour, Nearest>(floors);
            }
        }
        blend(y, lo, buffer.data(), hi - lo);
    }
}

}  // namespace

void BandPainter::paint(const TrianglesCommand& t) {
    const auto& v = t.vertices;
    if (v.size() < 3) return;
    const AffineD toPixel = toPixel_ * AffineD(t.toCanvas);
    const size_t count = t.strip ? v.size() - 2 : v.size() / 3;
    // The region of the whole command, for the write mask.
    double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
    std::vector<std::array<double, 2>> p(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        toPixel.apply(v[i].pos.x, v[i].pos.y, p[i][0], p[i][1]);
        minX = std::min(minX, p[i][0]), maxX = std::max(maxX, p[i][0]);
        minY = std::min(minY, p[i][1]), maxY = std::max(maxY, p[i][1]);
    }
    const IRect region =
        IRect{int(std::floor(minX)), int(std::floor(minY)), int(std::ceil(maxX)), int(std::ceil(maxY))}.intersect(clip());
    if (region.empty()) return;
    const BlendRun run = blendRunFor(t.blend);
    // Coordinates beyond 0..1 tile the texture (textured polygons); within, edges clamp.
    const bool repeat = std::any_of(v.begin(), v.end(), [](const Vertex& x) {
        return x.uv.x < 0.f || x.uv.x > 1.f || x.uv.y < 0.f || x.uv.y > 1.f;
    });
    withMask(region, [&] {
        for (size_t k = 0; k < count; ++k) {
            const size_t i0 = t.strip ? k : 3 * k;
            fillTriangle(t, p, i0, i0 + 1, i0 + 2, region, run, repeat);
        }
    });
}

void BandPainter::fillTriangle(const TrianglesCommand& t, const std::vector<std::array<double, 2>>& p, size_t i0,
                               size_t i1, size_t i2, const IRect& clipRect, BlendRun run, bool repeat) {
    const auto& v = t.vertices;
    double x0 = p[i0][0], y0 = p[i0][1], x1 = p[i1][0], y1 = p[i1][1], x2 = p[i2][0], y2 = p[i2][1];
    double area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
    if (std::abs(area) < 1e-12) return;
    if (area < 0) {  // one winding for the edge functions
        std::swap(i1, i2);
        std::swap(x1, x2);
        std::swap(y1, y2);
        area = -area;
    }
    const IRect box = IRect{int(std::floor(std::min({x0, x1, x2}))), int(std::floor(std::min({y0, y1, y2}))),
                            int(std::ceil(std::max({x0, x1, x2}))) + 1, int(std::ceil(std::max({y0, y1, y2}))) + 1}
                          .intersect(clipRect);
    if (box.empty()) return;
    auto makeEdge = [](double ax, double ay, double bx, double by) {
        const double dx = bx - ax, dy = by - ay;
        const bool topLeft = (dy == 0 && dx < 0) || dy > 0;  // rows grow downwards
        return TriangleRule::Edge{ax, ay, bx, by, topLeft};
    };
    TriangleRule rule;
    rule.e[0] = makeEdge(x1, y1, x2, y2);
    rule.e[1] = makeEdge(x2, y2, x0, y0);
    rule.e[2] = makeEdge(x0, y0, x1, y1);
    rule.area = area;
    rule.vv[0] = &v[i0], rule.vv[1] = &v[i1], rule.vv[2] = &v[i2];
    rule.oneColour = rule.vv[0]->color == rule.vv[1]->color && rule.vv[1]->color == rule.vv[2]->color;
    const Color4B c = rule.vv[0]->color;
    rule.theColour = (uint32_t(c.a) << 24) | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
    const Texture2D* tex = t.texture;
    rule.textured = tex != nullptr;
    if (tex) {
        rule.texels = Texels{tex->pixels(), tex->getPixelsWide(), tex->getPixelsHigh(), repeat,
                             tex->getFilter() == TextureFilter::Nearest};
    }

    // A transparent fragment leaves the destination as it is under the particles' pair: the
    // runs of them are skipped there.
    const bool skipClear = keepsUnderTransparent(t.blend);
    auto blend = [&](int y, int lo, const uint32_t* pixels, int n) {
        if (skipClear) blendOpaqueRuns(run, pixels, row(y) + lo, n);
        else run(pixels, row(y) + lo, nullptr, n);
    };
    const Walk walk = walkOf(rule, box);
    if (!walk.ok) fillRuns<Fill::ByRule, true, true, false>(rule, walk, box, rowBuffer_, blend);
    else if (!rule.textured)
        rule.oneColour ? fillRuns<Fill::Walked, false, true, false>(rule, walk, box, rowBuffer_, blend)
                       : fillRuns<Fill::Walked, false, false, false>(rule, walk, box, rowBuffer_, blend);
    else if (rule.texels.nearest)
        rule.oneColour ? fillRuns<Fill::Walked, true, true, true>(rule, walk, box, rowBuffer_, blend)
                       : fillRuns<Fill::Walked, true, false, true>(rule, walk, box, rowBuffer_, blend);
    else
        rule.oneColour ? fillRuns<Fill::Walked, true, true, false>(rule, walk, box, rowBuffer_, blend)
                       : fillRuns<Fill::Walked, true, false, false>(rule, walk, box, rowBuffer_, blend);
}

}  // namespace engine
