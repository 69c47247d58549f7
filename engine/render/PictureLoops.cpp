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

uint32_t PictureSource::texel(int x, int y) const {
    if (pad) {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
    } else if (x < 0 || x >= w || y < 0 || y >= h) {
        return 0;
    }
    return bits[size_t(y) * stride + size_t(x)] | alphaOr;
}

void PictureSource::bilinearRow(int x, int y, int n, uint32_t* out) const {
    int64_t fx, fy;
    map.position(x - originX, y - originY, fx, fy);
    const int64_t ux = map.m[0][0], uy = map.m[1][0];
    const uint32_t* const texels = bits;
    const size_t rowStride = stride;
    const uint32_t alpha = alphaOr;
    const int width = w, height = h;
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
                    out[i] = bilinearPairs(top + x1, bottom + x1, alpha, distx, disty);
                } else {
                    const int xa = std::clamp(x1, 0, width - 1), xb = std::clamp(x1 + 1, 0, width - 1);
                    if (!pad && (x1 < -1 || x1 >= width)) {
                        out[i] = 0;
                        continue;
                    }
                    auto at = [&](const uint32_t* r, int xx, int unclamped) -> uint32_t {
                        if (!pad && unclamped != xx) return 0;
                        return r[xx] | alpha;
                    };
                    out[i] = bilinear(at(top, xa, x1), at(top, xb, x1 + 1), at(bottom, xa, x1), at(bottom, xb, x1 + 1),
                                      distx, disty);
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
            out[i] = bilinearPairs(top, top + rowStride, alpha, distx, disty);
        } else if (!pad && (x1 < -1 || x1 >= width || y1 < -1 || y1 >= height)) {  // all four transparent
            out[i] = 0;
        } else {
            out[i] = bilinear(texel(x1, y1), texel(x1 + 1, y1), texel(x1, y1 + 1), texel(x1 + 1, y1 + 1), distx, disty);
        }
    }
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

void BandPainter::operatorOwn(const PictureSource& src, Op op, const IRect& r, const AffineD* turnedQuadToPixel,
                              Size size) {
    const CombineRun run = combineRunFor(op);
    auto rows = [&](const IRect& box) {
        rowBuffer_.resize(size_t(box.width()));
        for (int y = box.y0; y < box.y1; ++y) {
            src.row(box.x0, y, box.width(), rowBuffer_.data());
            run(rowBuffer_.data(), row(y) + box.x0, box.width());
        }
    };
    if (turnedQuadToPixel) forTurnedStrips(r, *turnedQuadToPixel, size, rows);
    else rows(r);
}

void BandPainter::blendOwn(const PictureSource& src, BlendFunc blend, const IRect& r, const AffineD* turnedPixelToTex,
                           int rw, int rh) {
    const BlendRun run = blendRunFor(blend);
    rowBuffer_.resize(size_t(r.width()));
    for (int y = r.y0; y < r.y1; ++y) {
        int lo = r.x0, hi = r.x1;
        if (const AffineD* p = turnedPixelToTex) {
            // The pixels whose centres map inside the texture's rectangle: each of the four
            // bounds is met along the row from one side only (u and v are monotonic in x), so
            // the covered pixels are one run.
            const double cy = y + 0.5;
            auto u = [&](int x) {
                double uu, vv;
                p->apply(x + 0.5, cy, uu, vv);
                return std::pair<double, double>(uu, vv);
            };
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
                    const auto [uu, vv] = u(x);
                    const double value = b.isU ? uu : vv;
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
        }
        src.row(lo, y, hi - lo, rowBuffer_.data());
        run(rowBuffer_.data(), row(y) + lo, nullptr, hi - lo);
    }
}

}  // namespace engine
