// The rasterizer's own picture loops: a picture read as pixman reads it (PictureSource), then
// either one of pixman's operators or any GL blend pair, in one pass over the pixels. They stand
// where pixman has no fast path (a tint through a component-alpha mask, turned pictures, the
// operators other than OVER on scaled pictures) and give its bytes.
#include <algorithm>
#include <cmath>

#include "engine/render/BandPainter.h"
#include "engine/render/PictureSource.h"

namespace engine {

using namespace pixelops;

// ---------------------------------------------------------------------------------------------
// Reading the picture

namespace {

/// Calls each(i, pixel) for the `n` bilinear pixels of canvas row `y` from column `x` on (with
/// SkipClear, only for those that are not transparent).
/// A run's walk over the source: the 16.16 position of its first pixel, the step a pixel, and
/// the picture's texels, held in locals so that the stores to the canvas do not make the
/// compiler reload them.
struct Walk {
    int64_t fx, fy, ux, uy;
    const uint32_t* texels;
    size_t rowStride;
    uint32_t alpha;
    int width, height;
    Walk(const PictureSource& s, int x, int y)
        : ux(s.map.m[0][0]), uy(s.map.m[1][0]), texels(s.bits), rowStride(s.stride), alpha(s.alphaOr), width(s.w),
          height(s.h) {
        s.map.position(x - s.originX, y - s.originY, fx, fy);
    }
};

template <bool SkipClear, class Each>
inline void bilinearRun(const PictureSource& s, int x, int y, int n, Each&& each) {
    // Plain locals rather than a structured binding, so the lambdas below may capture them.
    const Walk walk(s, x, y);
    int64_t fx = walk.fx, fy = walk.fy, ux = walk.ux, uy = walk.uy;
    const uint32_t* texels = walk.texels;
    size_t rowStride = walk.rowStride;
    uint32_t alpha = walk.alpha;
    int width = walk.width, height = walk.height;
    const bool pad = s.pad;
    auto texel = [&](int tx, int ty) -> uint32_t {
        if (pad) {
            tx = std::clamp(tx, 0, width - 1);
            ty = std::clamp(ty, 0, height - 1);
        } else if (tx < 0 || tx >= width || ty < 0 || ty >= height) {
            return 0;
        }
        return texels[size_t(ty) * rowStride + size_t(tx)] | alpha;
    };
    auto report = [&](int i, uint32_t p) {
        if (!SkipClear || p) each(i, p);
    };
    if (uy == 0) {
        // Scaled or moved only: the row reads two rows of texels with one weight.
        const int64_t y1f = fy - 0x8000;
        const int y1 = int(y1f >> 16);
        const uint32_t disty = bilinearWeight(y1f);
        const bool rowsInside = unsigned(y1) < unsigned(height - 1);
        if (rowsInside || pad) {
            const int ya = rowsInside ? y1 : std::clamp(y1, 0, height - 1);
            const int yb = rowsInside ? y1 + 1 : std::clamp(y1 + 1, 0, height - 1);
            const uint32_t* top = texels + size_t(ya) * rowStride;
            const uint32_t* bottom = texels + size_t(yb) * rowStride;
            for (int i = 0; i < n; ++i, fx += ux) {
                const int64_t x1f = fx - 0x8000;
                const int x1 = int(x1f >> 16);
                const uint32_t distx = bilinearWeight(x1f);
                if (unsigned(x1) < unsigned(width - 1)) {
                    // (The transparent parts of a picture skip the sum.)
                    if ((top[x1] | top[x1 + 1] | bottom[x1] | bottom[x1 + 1] | alpha) == 0) report(i, 0);
                    else report(i, bilinearPairs(top + x1, bottom + x1, alpha, distx, disty));
                } else if (!pad && (x1 < -1 || x1 >= width)) {
                    report(i, 0);
                } else {
                    const int xa = std::clamp(x1, 0, width - 1), xb = std::clamp(x1 + 1, 0, width - 1);
                    auto at = [&](const uint32_t* r, int xx, int unclamped) -> uint32_t {
                        if (!pad && unclamped != xx) return 0;
                        return r[xx] | alpha;
                    };
                    report(i, bilinear(at(top, xa, x1), at(top, xb, x1 + 1), at(bottom, xa, x1), at(bottom, xb, x1 + 1),
                                       distx, disty));
                }
            }
            return;
        }
    }
    for (int i = 0; i < n; ++i, fx += ux, fy += uy) {
        const int64_t x1f = fx - 0x8000, y1f = fy - 0x8000;
        const int x1 = int(x1f >> 16), y1 = int(y1f >> 16);
        const uint32_t distx = bilinearWeight(x1f), disty = bilinearWeight(y1f);
        if (unsigned(x1) < unsigned(width - 1) && unsigned(y1) < unsigned(height - 1)) {  // all four inside
            const uint32_t* top = texels + size_t(y1) * rowStride + size_t(x1);
            const uint32_t* bottom = top + rowStride;
            if ((top[0] | top[1] | bottom[0] | bottom[1] | alpha) == 0) report(i, 0);
            else report(i, bilinearPairs(top, bottom, alpha, distx, disty));
        } else if (!pad && (x1 < -1 || x1 >= width || y1 < -1 || y1 >= height)) {  // all four transparent
            report(i, 0);
        } else {
            report(i, bilinear(texel(x1, y1), texel(x1 + 1, y1), texel(x1, y1 + 1), texel(x1 + 1, y1 + 1), distx, disty));
        }
    }
}

}  // namespace

void PictureSource::bilinearRow(int x, int y, int n, uint32_t* out) const {
    bilinearRun<false>(*this, x, y, n, [out](int i, uint32_t p) { out[i] = p; });
}

namespace {

/// Whether texels [from, to] of a row are all zero, looked at a chunk at a time.
bool clearTexels(const uint32_t* row, int from, int to) {
    constexpr int kChunk = 64;
    for (int x = from; x <= to; x += kChunk) {
        const int end = std::min(to + 1, x + kChunk);
        uint32_t any = 0;
        for (int i = x; i < end; ++i) any |= row[i];
        if (any) return false;
    }
    return true;
}

}  // namespace

bool PictureSource::rowIsClear(int x, int y, int n) const {
    if (alphaOr || n <= 0) return false;
    if (reading == Reading::OneToOne)
        return clearTexels(bits + size_t(rowBase + y * rowStep) * stride, x + columnOffset, x + columnOffset + n - 1);
    if (map.m[1][0] != 0 || map.m[0][1] != 0) return false;  // turned: rows cross texel rows
    int64_t fx, fy, lastX, unused;
    map.position(x - originX, y - originY, fx, fy);
    map.position(x + n - 1 - originX, y - originY, lastX, unused);
    const int y1 = int((fy - 0x8000) >> 16);
    int from = int((std::min(fx, lastX) - 0x8000) >> 16), to = int((std::max(fx, lastX) - 0x8000) >> 16) + 1;
    // The texels read: clamped to the picture (pad), or those inside it (the rest read as zero).
    from = std::clamp(from, 0, w - 1);
    to = std::clamp(to, 0, w - 1);
    for (const int ty : {y1, y1 + 1}) {
        if (!pad && (ty < 0 || ty >= h)) continue;
        if (!clearTexels(bits + size_t(std::clamp(ty, 0, h - 1)) * stride, from, to)) return false;
    }
    return true;
}

void PictureSource::row(int x, int y, int n, uint32_t* out) const {
    if (n <= 0) return;
    if (reading == Reading::OneToOne) {
        const uint32_t* in = bits + size_t(rowBase + y * rowStep) * stride + size_t(x + columnOffset);
        for (int i = 0; i < n; ++i) out[i] = in[i] | alphaOr;
    } else {
        bilinearRow(x, y, n, out);
    }
    if (mask == Mask::Opacity) {
        for (int i = 0; i < n; ++i) out[i] = mulPixel(out[i], maskValue);
    } else if (mask == Mask::Tint) {
        const uint32_t tint = maskValue;
        for (int i = 0; i < n; ++i) out[i] = mulChannels(out[i], tint);
    }
}

// ---------------------------------------------------------------------------------------------
// Drawing it

namespace {

template <Op O>
void combineRun(const uint32_t* src, uint32_t* dst, int n) {
    for (int i = 0; i < n; ++i) {
        const uint32_t s = src[i];
        if constexpr (O == Op::Over || O == Op::Add || O == Op::OutReverse) {
            if (s == 0) continue;  // the destination stays
        }
        if constexpr (O == Op::Over) {
            if ((s >> 24) == 255) {
                dst[i] = s;
                continue;
            }
        }
        dst[i] = combine<O>(s, dst[i]);
    }
}

using CombineRun = void (*)(const uint32_t*, uint32_t*, int);

CombineRun combineRunFor(Op op) {
    switch (op) {
        case Op::Over: return &combineRun<Op::Over>;
        case Op::Add: return &combineRun<Op::Add>;
        case Op::OutReverse: return &combineRun<Op::OutReverse>;
        case Op::Src: return &combineRun<Op::Src>;
        case Op::In: return &combineRun<Op::In>;
        case Op::InReverse: return &combineRun<Op::InReverse>;
    }
    return &combineRun<Op::Over>;
}

/// The first x of [x0, x1) where a condition that only turns true along the row holds (x1 if
/// none), or, for one that only turns false, the first where it no longer holds; found from a
/// guess and settled with the condition itself, so that it is exactly the pixels the test
/// passes.
template <class Condition>
int boundary(Condition&& holds, bool turnsTrue, double guess, int x0, int x1) {
    int g = int(std::clamp(guess, double(x0), double(x1)));
    auto past = [&](int x) { return x < x1 && (holds(x) == turnsTrue); };  // at or after the boundary
    while (g > x0 && past(g - 1)) --g;
    while (g < x1 && !past(g)) ++g;
    return g;
}

}  // namespace

namespace {

template <PictureSource::Mask M>
inline uint32_t throughMask(uint32_t p, uint32_t value) {
    if constexpr (M == PictureSource::Mask::Opacity) return mulPixel(p, value);
    else if constexpr (M == PictureSource::Mask::Tint) return mulChannels(p, value);
    else return p;
}

/// An operator that keeps the destination under a transparent source, straight from the
/// sampling: one pass, transparent pixels skipped.
#if defined(__SSE2__)
/// OVER straight from turned bilinear sampling, in 16-bit lanes from the texels to the result.
template <PictureSource::Mask M>
void overTurnedRow(const PictureSource& s, int x, int y, int n, uint32_t* dst) {
    // Plain locals rather than a structured binding, so the lambdas below may capture them.
    const Walk walk(s, x, y);
    int64_t fx = walk.fx, fy = walk.fy, ux = walk.ux, uy = walk.uy;
    const uint32_t* texels = walk.texels;
    size_t rowStride = walk.rowStride;
    uint32_t alpha = walk.alpha;
    int width = walk.width, height = walk.height;
    const __m128i zero = _mm_setzero_si128();
    const __m128i mask = M == PictureSource::Mask::Tint
                             ? _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(s.maskValue)), zero)
                             : _mm_set1_epi16(short(s.maskValue));
    for (int i = 0; i < n; ++i, fx += ux, fy += uy) {
        const int64_t x1f = fx - 0x8000, y1f = fy - 0x8000;
        const int x1 = int(x1f >> 16), y1 = int(y1f >> 16);
        const uint32_t distx = bilinearWeight(x1f), disty = bilinearWeight(y1f);
        __m128i p;
        if (unsigned(x1) < unsigned(width - 1) && unsigned(y1) < unsigned(height - 1)) {  // all four inside
            const uint32_t* top = texels + size_t(y1) * rowStride + size_t(x1);
            const uint32_t* bottom = top + rowStride;
            if ((top[0] | top[1] | bottom[0] | bottom[1] | alpha) == 0) continue;  // transparent
            p = bilinearPairs16(top, bottom, alpha, distx, disty);
        } else if (x1 < -1 || x1 >= width || y1 < -1 || y1 >= height) {  // all four transparent
            continue;
        } else {
            auto texel = [&](int tx, int ty) -> uint32_t {
                if (tx < 0 || tx >= width || ty < 0 || ty >= height) return 0;
                return texels[size_t(ty) * rowStride + size_t(tx)] | alpha;
            };
            const uint32_t q = bilinear(texel(x1, y1), texel(x1 + 1, y1), texel(x1, y1 + 1), texel(x1 + 1, y1 + 1), distx, disty);
            if (q == 0) continue;
            p = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(q)), zero);
        }
        if constexpr (M != PictureSource::Mask::None) p = mulUn8Lanes(p, mask);
        // An opaque sample keeps nothing of the destination: OVER gives the sample itself.
        if (_mm_extract_epi16(p, 3) == 255) dst[i] = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(p, zero)));
        else dst[i] = overLanes(p, dst[i]);
    }
}
#endif

template <Op O, PictureSource::Mask M>
void keepingRow(const PictureSource& src, int x, int y, int n, uint32_t* dst) {
#if defined(__SSE2__)
    if constexpr (O == Op::Over) {
        if (!src.pad) {
            overTurnedRow<M>(src, x, y, n, dst);
            return;
        }
    }
#endif
    const uint32_t value = src.maskValue;
    bilinearRun<true>(src, x, y, n, [&](int i, uint32_t p) {
        const uint32_t s = throughMask<M>(p, value);
        if constexpr (O == Op::Over) {
            if ((s >> 24) == 255) {
                dst[i] = s;
                return;
            }
        }
        dst[i] = combine<O>(s, dst[i]);
    });
}

using KeepingRow = void (*)(const PictureSource&, int, int, int, uint32_t*);

template <Op O>
KeepingRow keepingRowFor(PictureSource::Mask mask) {
    switch (mask) {
        case PictureSource::Mask::None: return &keepingRow<O, PictureSource::Mask::None>;
        case PictureSource::Mask::Opacity: return &keepingRow<O, PictureSource::Mask::Opacity>;
        case PictureSource::Mask::Tint: return &keepingRow<O, PictureSource::Mask::Tint>;
    }
    return nullptr;
}

KeepingRow keepingRowFor(Op op, const PictureSource& src) {
    if (src.reading != PictureSource::Reading::Bilinear) return nullptr;
    switch (op) {
        case Op::Over: return keepingRowFor<Op::Over>(src.mask);
        case Op::Add: return keepingRowFor<Op::Add>(src.mask);
        case Op::OutReverse: return keepingRowFor<Op::OutReverse>(src.mask);
        default: return nullptr;
    }
}

}  // namespace

void BandPainter::sampleStrip(const PictureSource& src, pixman_image_t* sampler, int x0, int first, int last, int w) {
    const size_t n = size_t(w) * size_t(last - first);
    scratch_.resize(n);
    pixman_image_t* scratch = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, last - first, scratch_.data(), w * 4);
    pixman_image_composite32(PIXMAN_OP_SRC, sampler, nullptr, scratch, x0 - src.originX, first - src.originY, 0, 0, 0,
                             0, w, last - first);
    pixman_image_unref(scratch);
    uint32_t* p = scratch_.data();
    if (src.mask == PictureSource::Mask::Opacity) {
        for (size_t i = 0; i < n; ++i) p[i] = mulPixel(p[i], src.maskValue);
    } else if (src.mask == PictureSource::Mask::Tint) {
        const uint32_t tint = src.maskValue;
        for (size_t i = 0; i < n; ++i)
            if (p[i]) p[i] = mulChannels(p[i], tint);
    }
}

void BandPainter::operatorOwn(const PictureSource& src, Op op, const IRect& r, const AffineD* turnedQuadToPixel,
                              Size size, pixman_image_t* sampler) {
    const CombineRun run = combineRunFor(op);
    const bool keepsUnderClear = keepsUnderTransparent(op);
    if (sampler) {
        sampledRows(src, sampler, r, keepsUnderClear,
                    [&](const uint32_t* in, int y) { run(in, row(y) + r.x0, r.width()); });
        return;
    }
    const KeepingRow keeping = keepingRowFor(op, src);
    auto rows = [&](const IRect& box) {
        rowBuffer_.resize(size_t(box.width()));
        for (int y = box.y0; y < box.y1; ++y) {
            if (keeping) {
                if (!turnedQuadToPixel && src.rowIsClear(box.x0, y, box.width())) continue;
                keeping(src, box.x0, y, box.width(), row(y) + box.x0);
                continue;
            }
            src.row(box.x0, y, box.width(), rowBuffer_.data());
            run(rowBuffer_.data(), row(y) + box.x0, box.width());
        }
    };
    if (turnedQuadToPixel) forTurnedStrips(r, *turnedQuadToPixel, size, rows);
    else rows(r);
}

void BandPainter::blendOwn(const PictureSource& src, BlendFunc blend, const IRect& r, const AffineD* turnedPixelToTex,
                           int rw, int rh, pixman_image_t* sampler) {
    const BlendRun run = blendRunFor(blend);
    // A transparent source leaves the destination as it is under some pairs: such rows and runs
    // are skipped there.
    const bool keepsUnderClear = engine::keepsUnderTransparent(blend);
    auto blendRow = [&](const uint32_t* in, int y, int lo, int n) {
        if (keepsUnderClear) blendOpaqueRuns(run, in, row(y) + lo, n);
        else run(in, row(y) + lo, nullptr, n);
    };
    // A pair whose factors read nothing of the source (the cut brush's (ZERO,
    // ONE_MINUS_DST_ALPHA)) gives the same pixels whatever the source: only where it lands counts.
    const BlendFactor readsSource[] = {BlendFactor::SrcColor, BlendFactor::OneMinusSrcColor, BlendFactor::SrcAlpha,
                                       BlendFactor::OneMinusSrcAlpha};
    const bool sourceMatters = blend.src != BlendFactor::Zero ||
                               std::find(std::begin(readsSource), std::end(readsSource), blend.dst) != std::end(readsSource);
    if (sampler && sourceMatters) {
        sampledRows(src, sampler, r, keepsUnderClear, [&](const uint32_t* in, int y) { blendRow(in, y, r.x0, r.width()); });
        return;
    }
    rowBuffer_.assign(size_t(r.width()), 0u);
    for (int y = r.y0; y < r.y1; ++y) {
        int lo = r.x0, hi = r.x1;
        if (const AffineD* p = turnedPixelToTex) {
            // The pixels whose centres map inside the texture's rectangle: each of the four
            // bounds is met along the row from one side only (u and v are monotonic in x), so
            // the covered pixels are one run.
            const double cy = y + 0.5;
            struct Bound {
                double slope, offset, limit;  // value = slope * x + offset, against the limit
                bool lower;                   // value >= limit holds (else value < limit)
                bool isU;
            };
            const Bound bounds[4] = {{p->a, p->c * cy + p->tx, 0.0, true, true},
                                     {p->a, p->c * cy + p->tx, double(rw), false, true},
                                     {p->b, p->d * cy + p->ty, 0.0, true, false},
                                     {p->b, p->d * cy + p->ty, double(rh), false, false}};
            for (const Bound& b : bounds) {
                auto holds = [&](int x) {
                    double u, v;
                    p->apply(x + 0.5, cy, u, v);
                    const double value = b.isU ? u : v;
                    return b.lower ? value >= b.limit : value < b.limit;
                };
                if (b.slope == 0) {
                    if (!holds(r.x0)) lo = hi;
                    continue;
                }
                const double guess = (b.limit - b.offset) / b.slope - 0.5;
                // A lower bound holds from a first pixel on when the value grows along the row.
                const bool turnsTrue = b.lower == (b.slope > 0);
                const int at = boundary(holds, turnsTrue, guess, r.x0, r.x1);
                if (turnsTrue) lo = std::max(lo, at);
                else hi = std::min(hi, at);
            }
            if (lo >= hi) continue;
        } else if (keepsUnderClear && src.rowIsClear(lo, y, hi - lo)) {
            continue;
        }
        if (sourceMatters) src.row(lo, y, hi - lo, rowBuffer_.data());
        blendRow(rowBuffer_.data(), y, lo, hi - lo);
    }
}

}  // namespace engine
