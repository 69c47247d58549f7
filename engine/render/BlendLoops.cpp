#include "engine/render/BlendLoops.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

inline uint32_t ch(uint32_t p, int shift) { return (p >> shift) & 0xffu; }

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

template <BlendFactor S, BlendFactor D>
void blendRun(const uint32_t* src, uint32_t* dst, const uint8_t* covered, int n) {
    if (covered) {
        for (int i = 0; i < n; ++i)
            if (covered[i]) dst[i] = blendOne<S, D>(src[i], dst[i]);
        return;
    }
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
    static const BlendTable table;
    return table.runs[factorIndex(blend.src)][factorIndex(blend.dst)];
}

uint32_t blendPixelGL(uint32_t src, uint32_t dst, BlendFunc blend) {
    uint32_t out = dst;
    blendRunFor(blend)(&src, &out, nullptr, 1);
    return out;
}

}  // namespace engine
