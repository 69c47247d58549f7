// Pixel arithmetic the rasterizer's own loops share with pixman, byte for byte: the rounded
// multiply of 8-bit channels, the bilinear sum of four texels with 7-bit weights, where a
// picture's 16.16 fixed-point source position lands for a pixel centre, and pixman's operators
// on one pixel with the source already through its mask. Whatever these loops draw, pixman would
// have drawn the same bytes (the render tests compare them over tables of cases).
#pragma once
#include <pixman.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdint>

namespace engine::pixelops {

inline uint32_t channel(uint32_t p, int shift) { return (p >> shift) & 0xffu; }

/// round(a * b / 255) for bytes, as pixman rounds.
inline uint32_t mulUn8(uint32_t a, uint32_t b) {
    const uint32_t t = a * b + 0x80u;
    return ((t >> 8) + t) >> 8;
}

/// Every channel of `p` times the same byte `a`.
inline uint32_t mulPixel(uint32_t p, uint32_t a) {
    uint32_t rb = (p & 0x00ff00ffu) * a + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    uint32_t ag = ((p >> 8) & 0x00ff00ffu) * a + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return rb | ag;
}

/// Each channel of `p` times the same channel of `m` (a component-alpha mask).
inline uint32_t mulChannels(uint32_t p, uint32_t m) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    __m128i t = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(p)), zero),
                                _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(m)), zero));
    t = _mm_add_epi16(t, _mm_set1_epi16(0x80));
    t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(t, zero)));
#else
    return (mulUn8(p >> 24, m >> 24) << 24) | (mulUn8(channel(p, 16), channel(m, 16)) << 16) |
           (mulUn8(channel(p, 8), channel(m, 8)) << 8) | mulUn8(channel(p, 0), channel(m, 0));
#endif
}

/// Channel-wise saturated sum.
inline uint32_t addSaturated(uint32_t a, uint32_t b) {
#if defined(__SSE2__)
    return uint32_t(_mm_cvtsi128_si32(_mm_adds_epu8(_mm_cvtsi32_si128(int(a)), _mm_cvtsi32_si128(int(b)))));
#else
    uint32_t out = 0;
    for (int s = 0; s < 32; s += 8) out |= std::min(channel(a, s) + channel(b, s), 255u) << s;
    return out;
#endif
}

/// The weighted sum of four texels with 7-bit weights (`distx`, `disty` in 0..127), each channel
/// truncated: pixman's bilinear interpolation.
inline uint32_t bilinear(uint32_t tl, uint32_t tr, uint32_t bl, uint32_t br, uint32_t distx, uint32_t disty) {
    const uint64_t dx = distx << 1, dy = disty << 1;
    const uint64_t wxy = dx * dy, wxiy = dx * (256 - dy), wixy = (256 - dx) * dy, wixiy = (256 - dx) * (256 - dy);
    auto ab = [](uint32_t p) { return uint64_t(p & 0xff0000ffu); };
    auto rg = [](uint32_t p) {
        const uint64_t v = p;
        return ((v << 16) & 0x000000ff00000000ull) | (v & 0x0000ff00ull);
    };
    uint64_t f = ab(tl) * wixiy + ab(tr) * wxiy + ab(bl) * wixy + ab(br) * wxy;
    uint64_t result = f & 0x0000ff0000ff0000ull;
    f = rg(tl) * wixiy + rg(tr) * wxiy + rg(bl) * wixy + rg(br) * wxy;
    result |= ((f >> 16) & 0x000000ff00000000ull) | (f & 0xff000000ull);
    return uint32_t(result >> 16);
}

#if defined(__SSE2__)
/// bilinear() of two texels from each of two rows (`top[0..1]`, `bottom[0..1]`), each read with
/// `alphaOr` (0xff000000 for a picture without alpha), one channel a 16-bit lane (b, g, r, a in
/// lanes 0..3): the same integer sum, (tl (256 - dx) + tr dx) (256 - dy) + (bl (256 - dx) + br dx)
/// dy, each channel shifted down 16. The row sums are even (both weights are), so their halves
/// fit the signed pairs _mm_madd_epi16 multiplies.
inline __m128i bilinearPairs16(const uint32_t* top, const uint32_t* bottom, uint32_t alphaOr, uint32_t distx,
                               uint32_t disty) {
    const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(int(alphaOr));
    __m128i t = _mm_unpacklo_epi8(_mm_or_si128(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), alpha), zero);
    __m128i b = _mm_unpacklo_epi8(_mm_or_si128(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom)), alpha), zero);
    const uint32_t dx = distx << 1, dy = disty << 1;
    // 256 - dx in lanes 0..3, dx in lanes 4..7; then (256 - dy, dy) in every pair of lanes.
    __m128i wx = _mm_shufflelo_epi16(_mm_cvtsi32_si128(int((256 - dx) | (dx << 16))), 0x50);
    wx = _mm_unpacklo_epi32(wx, wx);
    t = _mm_mullo_epi16(t, wx);  // left * (256 - dx) | right * dx, each at most 255 * 256
    b = _mm_mullo_epi16(b, wx);
    t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_si128(t, 8)), 1);  // half the row sums
    b = _mm_srli_epi16(_mm_add_epi16(b, _mm_srli_si128(b, 8)), 1);
    const __m128i wy = _mm_shuffle_epi32(_mm_cvtsi32_si128(int((256 - dy) | (dy << 16))), 0);
    __m128i sum = _mm_madd_epi16(_mm_unpacklo_epi16(t, b), wy);  // half of each channel's sum
    sum = _mm_srli_epi32(sum, 15);
    return _mm_packs_epi32(sum, zero);
}

/// round(a * b / 255) in each 16-bit lane, for bytes, as mulUn8.
inline __m128i mulUn8Lanes(__m128i a, __m128i b) {
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(a, b), _mm_set1_epi16(0x80));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

/// pixman's OVER of a source held one channel a 16-bit lane over the pixel `d`.
inline uint32_t overLanes(__m128i s, uint32_t d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), _mm_shufflelo_epi16(s, 0xff));
    const __m128i kept = mulUn8Lanes(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(d)), zero), ia);
    return uint32_t(_mm_cvtsi128_si32(_mm_adds_epu8(_mm_packus_epi16(kept, zero), _mm_packus_epi16(s, zero))));
}
#endif

/// bilinear() of two texels from each of two rows, as one pixel.
inline uint32_t bilinearPairs(const uint32_t* top, const uint32_t* bottom, uint32_t alphaOr, uint32_t distx,
                              uint32_t disty) {
#if !defined(__SSE2__)
    return bilinear(top[0] | alphaOr, top[1] | alphaOr, bottom[0] | alphaOr, bottom[1] | alphaOr, distx, disty);
#else
    return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(bilinearPairs16(top, bottom, alphaOr, distx, disty), _mm_setzero_si128())));
#endif
}

/// pixman's 7-bit bilinear weight of a 16.16 position (already moved back half a texel).
inline uint32_t bilinearWeight(int64_t position) { return uint32_t(position >> 9) & 0x7fu; }

/// A picture's source map as pixman holds it, in 16.16 fixed point (row 0: x, row 1: y).
struct FixedMap {
    pixman_fixed_t m[2][3] = {};

    /// The source position of the centre of pixel (sx, sy) of the source's own pixel grid (the
    /// pixel the composite's source offset names), rounded as pixman rounds; stepping one pixel
    /// along a row then adds m[0][0] and m[1][0].
    void position(int sx, int sy, int64_t& fx, int64_t& fy) const {
        auto one = [&](const pixman_fixed_t* row) {
            const int64_t whole = int64_t(row[0]) * sx + int64_t(row[1]) * sy + row[2];
            const int64_t half = int64_t(row[0]) * 0x8000 + int64_t(row[1]) * 0x8000;
            return whole + ((half + 0x8000) >> 16);
        };
        fx = one(m[0]);
        fy = one(m[1]);
    }
    /// Whether the map only scales and moves (rows keep one source row).
    bool axisAligned() const { return m[0][1] == 0 && m[1][0] == 0; }
};

/// pixman's operators on one pixel, `s` the source already through its mask: `d` becomes the
/// result.
enum class Op : uint8_t { Over, Add, OutReverse, Src, In, InReverse };

inline bool opFor(pixman_op_t op, Op& out) {
    switch (op) {
        case PIXMAN_OP_OVER: out = Op::Over; return true;
        case PIXMAN_OP_ADD: out = Op::Add; return true;
        case PIXMAN_OP_OUT_REVERSE: out = Op::OutReverse; return true;
        case PIXMAN_OP_SRC: out = Op::Src; return true;
        case PIXMAN_OP_IN: out = Op::In; return true;
        case PIXMAN_OP_IN_REVERSE: out = Op::InReverse; return true;
        default: return false;
    }
}

template <Op O>
inline uint32_t combine(uint32_t s, uint32_t d) {
    if constexpr (O == Op::Over) return addSaturated(mulPixel(d, 255 - (s >> 24)), s);
    if constexpr (O == Op::Add) return addSaturated(d, s);
    if constexpr (O == Op::OutReverse) return mulPixel(d, 255 - (s >> 24));
    if constexpr (O == Op::Src) return s;
    if constexpr (O == Op::In) return mulPixel(s, d >> 24);
    if constexpr (O == Op::InReverse) return mulPixel(d, s >> 24);
    return d;
}

/// Whether a transparent source leaves the destination as it is under the operator.
inline bool keepsUnderTransparent(Op op) { return op == Op::Over || op == Op::Add || op == Op::OutReverse; }

}  // namespace engine::pixelops
