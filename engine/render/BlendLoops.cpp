/*
 * Blends runs of 32-bit ARGB pixels for a pair of source and destination factors. blendRunFor
 * turns the pair into two indices and returns a function pointer from a table built on first use,
 * which holds one instantiation of blendRun per pair. That pointer is then called on pixel runs,
 * either directly or through blendOpaqueRuns, which skips clear stretches of the source. The
 * scalar, byte-wise and SSE2 paths must give the same bytes, so a change to the rounding in one
 * has to be made in the others.
 */
#include "engine/render/BlendLoops.h"

#include <algorithm>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

inline uint32_t ch(uint32_t p, int shift) { return (p >> shift) & 0xffu; }

// The factor on a scale where 255 stands for one. The colour factors take the value of the channel
// being blended, so for the alpha byte SrcColor and SrcAlpha give the same number.
template <BlendFactor F>
inline uint32_t factorOf(uint32_t sc, uint32_t sa, uint32_t dc, uint32_t da) {
    switch (F) {
        case BlendFactor::Zero: return 0;
        case BlendFactor::One: return 255;
        case BlendFactor::SrcColor: return sc;
        case BlendFactor::OneMinusSrcColor: return 255 - sc;
        case BlendFactor::SrcAlpha: return sa;
        case BlendFactor::OneMinusSrcAlpha: return 255 - sa;
        case BlendFactor::DstAlpha: return da;
        case BlendFactor::OneMinusDstAlpha: return 255 - da;
        case BlendFactor::DstColor: return dc;
        case BlendFactor::OneMinusDstColor: return 255 - dc;
    }
    return 0;
}

/// round(sum / 255) clamped to 255, exactly, with shifts only (so that the loops vectorise):
/// clamping first keeps the shift form exact.
inline uint32_t div255Clamped(uint32_t sum) {
    // Two products can add up to 130050; the cap at 65025 keeps the result within a byte. For a
    // sum of 38300, v is 38428 and (38428 + 150) >> 8 gives 150, the rounded value of 150.2.
    uint32_t v = std::min(sum, 255u * 255u) + 128u;
    return (v + (v >> 8)) >> 8;
}

template <BlendFactor S, BlendFactor D>
inline uint32_t blendOne(uint32_t s, uint32_t d) {
    uint32_t sa = s >> 24, da = d >> 24;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t sc = ch(s, shift), dc = ch(d, shift);
        uint32_t sum = sc * factorOf<S>(sc, sa, dc, da) + dc * factorOf<D>(sc, sa, dc, da);
        out |= div255Clamped(sum) << shift;
    }
    return out;
}

#if defined(__SSE2__)
void blendSrcAlphaRun(const uint32_t* src, uint32_t* dst, int n);
#endif

template <BlendFactor S, BlendFactor D>
void blendRun(const uint32_t* src, uint32_t* dst, const uint8_t* covered, int n) {
    // With a mask each pixel needs its own test, so this path goes through blendOne and leaves
    // uncovered pixels unwritten; the paths below blend all n pixels.
    if (covered) {
        for (int i = 0; i < n; ++i)
            if (covered[i]) dst[i] = blendOne<S, D>(src[i], dst[i]);
        return;
    }
#if defined(__SSE2__)
    if constexpr (S == BlendFactor::SrcAlpha && D == BlendFactor::OneMinusSrcAlpha) {
        blendSrcAlphaRun(src, dst, n);
        return;
    }
#endif
    // Byte-wise over whole pixels (alpha is byte 3 of a little-endian 0xAARRGGBB), which GCC
    // vectorises at -O3.
    const auto* s8 = reinterpret_cast<const uint8_t*>(src);
    auto* d8 = reinterpret_cast<uint8_t*>(dst);
    for (int i = 0; i < n; ++i) {
        uint32_t sa = s8[4 * i + 3], da = d8[4 * i + 3];
        uint8_t out[4];
        for (int j = 0; j < 4; ++j) {
            uint32_t sc = s8[4 * i + j], dc = d8[4 * i + j];
            out[j] = uint8_t(div255Clamped(sc * factorOf<S>(sc, sa, dc, da) + dc * factorOf<D>(sc, sa, dc, da)));
        }
        for (int j = 0; j < 4; ++j) d8[4 * i + j] = out[j];
    }
}

#if defined(__SSE2__)
/// (SRC_ALPHA, ONE_MINUS_SRC_ALPHA) over whole runs with SSE2, two pixels at a time in 16-bit
/// lanes: s * a + d * (255 - a) is at most 255 * 255, so the sum, its rounding and the shift
/// form of the division by 255 all fit 16 bits and give blendOne's bytes.
void blendSrcAlphaRun(const uint32_t* src, uint32_t* dst, int n) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), half = _mm_set1_epi16(128);
    const __m128i alpha = _mm_set1_epi32(int(0xff000000u));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        // Four opaque sources: s * 255 + d * 0 rounds to s itself.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alpha), alpha)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
            continue;
        }
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        auto two = [&](__m128i s16, __m128i d16) {
            // Each pixel's alpha (lane 3 of its four) in all four of its lanes.
            __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xff), 0xff);
            // With s = 200, a = 128 and d = 100 a lane holds 25600 + 12700 + 128 = 38428 and ends
            // as 150. Lanes can pass 32767, so the right shifts must be logical: an arithmetic
            // shift would drag in the sign bit.
            __m128i t = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s16, a), _mm_mullo_epi16(d16, _mm_sub_epi16(full, a))), half);
            return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
        };
        __m128i lo = two(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        __m128i hi = two(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
    for (; i < n; ++i) dst[i] = blendOne<BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha>(src[i], dst[i]);
}
#endif

// The position in this list is the table index, because the enum's GL values are too sparse to
// index with. kFactorCount must equal its length, and factorIndex relies on One being at position
// 1.
constexpr BlendFactor kFactors[] = {
    BlendFactor::Zero,      BlendFactor::One,      BlendFactor::SrcColor,         BlendFactor::OneMinusSrcColor,
    BlendFactor::SrcAlpha,  BlendFactor::OneMinusSrcAlpha, BlendFactor::DstAlpha, BlendFactor::OneMinusDstAlpha,
    BlendFactor::DstColor,  BlendFactor::OneMinusDstColor,
};
constexpr int kFactorCount = 10;

int factorIndex(BlendFactor f) {
    for (int i = 0; i < kFactorCount; ++i)
        if (kFactors[i] == f) return i;
    return 1;  // an unknown factor counts as ONE
}

template <int S, int... D>
constexpr void fillRow(BlendRun* row, std::integer_sequence<int, D...>) {
    ((row[D] = &blendRun<kFactors[S], kFactors[D]>), ...);
}

template <int... S>
constexpr void fillTable(BlendRun (*table)[kFactorCount], std::integer_sequence<int, S...>) {
    (fillRow<S>(table[S], std::make_integer_sequence<int, kFactorCount>{}), ...);
}

struct BlendTable {
    BlendRun runs[kFactorCount][kFactorCount];
    BlendTable() { fillTable(runs, std::make_integer_sequence<int, kFactorCount>{}); }
};

}  // namespace

BlendRun blendRunFor(BlendFunc blend) {
    // Built on the first call, once even when several threads arrive together, and only read after
    // that.
    static const BlendTable table;
    return table.runs[factorIndex(blend.src)][factorIndex(blend.dst)];
}

// For a source pixel of 0 the source term is 0 whatever its factor, and each of these destination
// factors comes to 255, so d * 255 / 255 gives d back exactly.
bool keepsUnderTransparent(BlendFunc blend) {
    return blend.dst == BlendFactor::One || blend.dst == BlendFactor::OneMinusSrcAlpha ||
           blend.dst == BlendFactor::OneMinusSrcColor;
}

void blendOpaqueRuns(BlendRun run, const uint32_t* src, uint32_t* dst, int n) {
#if defined(__SSE2__)
    // Four pixels a test where they are all clear, or none is.
    const __m128i zero = _mm_setzero_si128();
    auto clearMask = [&](int i) {
        return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), zero));
    };
#endif
    // Each turn skips clear pixels, then blends the stretch up to the next clear one: for the
    // source 0, 0, A, B, 0 the single call has offset 2 and length 2. Clear means that the whole
    // word is 0, so a pixel with alpha 0 but some colour still goes to `run`. Groups of four that
    // mix both kinds fall to the one-pixel loops.
    for (int i = 0; i < n;) {
#if defined(__SSE2__)
        while (i + 4 <= n && clearMask(i) == 0xffff) i += 4;
#endif
        while (i < n && src[i] == 0) ++i;
        int end = i;
#if defined(__SSE2__)
        while (end + 4 <= n && clearMask(end) == 0) end += 4;
#endif
        while (end < n && src[end] != 0) ++end;
        if (end > i) run(src + i, dst + i, nullptr, end - i);
        i = end;
    }
}

uint32_t blendPixelGL(uint32_t src, uint32_t dst, BlendFunc blend) {
    uint32_t out = dst;
    blendRunFor(blend)(&src, &out, nullptr, 1);
    return out;
}

}  // namespace engine
