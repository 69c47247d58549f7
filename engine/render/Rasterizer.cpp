#include "engine/render/Rasterizer.h"

#include <cairo.h>
#include <pixman.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <utility>
#include <variant>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/render/BlendLoops.h"
#include "engine/render/PixmanTransform.h"
#include "engine/render/Texture2D.h"
#include "engine/render/ThreadPool.h"

namespace engine {

// ---------------------------------------------------------------------------------------------
// Targets

PixelTarget PixelTarget::topDown(uint32_t* pixels, int width, int height, Size designSize) {
    PixelTarget t;
    t.pixels = pixels;
    t.width = width;
    t.height = height;
    t.strideBytes = width * 4;
    float sx = designSize.width > 0.f ? float(width) / designSize.width : 1.f;
    float sy = designSize.height > 0.f ? float(height) / designSize.height : 1.f;
    t.canvasToPixel = {sx, 0.f, 0.f, -sy, 0.f, float(height)};
    return t;
}

PixelTarget PixelTarget::bottomUp(uint32_t* pixels, int width, int height) {
    PixelTarget t;
    t.pixels = pixels;
    t.width = width;
    t.height = height;
    t.strideBytes = width * 4;
    t.canvasToPixel = AffineTransform::identity();
    return t;
}

void fillPixels(uint32_t* pixels, int width, int height, int strideBytes, uint32_t argb) {
    if (strideBytes == 0) strideBytes = width * 4;
    auto* bytes = reinterpret_cast<uint8_t*>(pixels);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(bytes + size_t(y) * strideBytes);
        std::fill(row, row + width, argb);
    }
}

// ---------------------------------------------------------------------------------------------
// Band execution

namespace {

inline uint32_t ch(uint32_t p, int shift) { return (p >> shift) & 0xffu; }

using Affine = AffineD;

pixman_fixed_t toFixed(double v) { return toPixmanFixed(v); }
void setTransform(pixman_image_t* image, const Affine& m) { setPixmanTransform(image, m); }

/// Operators that change destination pixels where the source is transparent: outside a rotated
/// quad (whose bounding box they would cover) they must not run.
bool touchesUncovered(pixman_op_t op) {
    return op == PIXMAN_OP_SRC || op == PIXMAN_OP_IN || op == PIXMAN_OP_IN_REVERSE;
}

uint32_t channelMaskBits(const ColorMask& m) {
    return (m.a ? 0xff000000u : 0u) | (m.r ? 0x00ff0000u : 0u) | (m.g ? 0x0000ff00u : 0u) | (m.b ? 0x000000ffu : 0u);
}

/// A turned picture as pixman samples it: the texture's rectangle, the pixel-to-texel map in
/// pixman's 16.16 fixed point, the step along a row.
struct TurnedSource {
    const uint32_t* bits = nullptr;
    int w = 0, h = 0, stride = 0;  // stride in pixels
    uint32_t alphaOr = 0;           // an opaque picture reads as a format without alpha
    pixman_fixed_t m[2][3] = {};
    int64_t ux = 0, uy = 0;

    bool init(const Texture2D& tex, int rx, int ry, int rw, int rh, const Affine& pixelToTex) {
        if (rw < 2 || rh < 2 || rw > 16384 || rh > 16384) return false;  // pixman's own way then
        bits = tex.pixels() + size_t(ry) * tex.getPixelsWide() + rx;
        w = rw;
        h = rh;
        stride = tex.getPixelsWide();
        alphaOr = tex.isOpaque() ? 0xff000000u : 0u;
        m[0][0] = toFixed(pixelToTex.a);
        m[0][1] = toFixed(pixelToTex.c);
        m[0][2] = toFixed(pixelToTex.tx);
        m[1][0] = toFixed(pixelToTex.b);
        m[1][1] = toFixed(pixelToTex.d);
        m[1][2] = toFixed(pixelToTex.ty);
        ux = m[0][0];
        uy = m[1][0];
        return true;
    }
    /// The source position of the centre of source pixel (sx, sy), rounded as pixman rounds.
    void position(int sx, int sy, int64_t& fx, int64_t& fy) const {
        auto one = [&](const pixman_fixed_t* row) {
            int64_t whole = int64_t(row[0]) * sx + int64_t(row[1]) * sy + row[2];
            int64_t half = int64_t(row[0]) * 0x8000 + int64_t(row[1]) * 0x8000;
            return whole + ((half + 0x8000) >> 16);
        };
        fx = one(m[0]);
        fy = one(m[1]);
    }
    uint32_t at(int x, int y) const {
        if (x < 0 || x >= w || y < 0 || y >= h) return 0;
        return bits[size_t(y) * stride + x] | alphaOr;
    }
};

class BandPainter {
public:
    BandPainter(const PixelTarget& target, int y0, int y1, const ColorMask& mask)
        : target_(target), band_{0, y0, target.width, y1}, mask_(mask) {
        stride_ = target.strideBytes ? target.strideBytes : target.width * 4;
        bandBits_ = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(target.pixels) + size_t(y0) * stride_);
        dest_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, target.width, y1 - y0, bandBits_, stride_);
        toPixel_ = Affine(target.canvasToPixel);
    }
    ~BandPainter() {
        for (const auto& entry : plain_) pixman_image_unref(entry.second);
        for (const auto& entry : flippedPlain_) pixman_image_unref(entry.second);
        for (const Solid& entry : solids_) pixman_image_unref(entry.image);
        pixman_image_unref(dest_);
        if (cairo_) cairo_destroy(cairo_);
        if (surface_) cairo_surface_destroy(surface_);
    }

    void run(const DrawList& list) {
        for (const DrawCommand& command : list.commands()) std::visit([this](const auto& c) { paint(c); }, command);
    }

private:
    uint32_t* row(int y) {
        return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(target_.pixels) + size_t(y) * stride_);
    }
    IRect clip() const { return clips_.empty() ? band_ : clips_.back().intersect(band_); }

    // --- state commands
    void paint(const PushClipCommand& c) {
        Rect r = AffineTransform(target_.canvasToPixel).applyToRect(c.canvasRect);
        IRect next = centresInside(r).intersect(clips_.empty() ? IRect{0, 0, target_.width, target_.height} : clips_.back());
        clips_.push_back(next);
    }
    void paint(const PopClipCommand&) {
        if (!clips_.empty()) clips_.pop_back();
    }
    void paint(const ColorMaskCommand& c) { mask_ = c.mask; }

    // --- write masks: keep a copy of the region, draw, then put back the channels masked off
    template <class Draw>
    void withMask(const IRect& region, Draw&& draw) {
        if (region.empty()) return;
        if (mask_.all()) {
            draw();
            return;
        }
        uint32_t keepNew = channelMaskBits(mask_);
        if (keepNew == 0) return;
        saved_.resize(size_t(region.width()) * region.height());
        for (int y = region.y0; y < region.y1; ++y)
            std::memcpy(&saved_[size_t(y - region.y0) * region.width()], row(y) + region.x0, size_t(region.width()) * 4);
        draw();
        uint32_t keepOld = ~keepNew;
        for (int y = region.y0; y < region.y1; ++y) {
            uint32_t* out = row(y) + region.x0;
            const uint32_t* old = &saved_[size_t(y - region.y0) * region.width()];
            for (int x = 0; x < region.width(); ++x) out[x] = (out[x] & keepNew) | (old[x] & keepOld);
        }
    }

    // --- textured and solid quads
    void paint(const QuadCommand& q) {
        QuadPlacement placement;
        if (!placeQuad(q, toPixel_, clip(), placement)) return;
        const Affine& quadToPixel = placement.quadToPixel;
        const Rect& bounds = placement.bounds;
        const bool axisAligned = placement.axisAligned;
        const IRect& region = placement.region;
        const int rx = placement.rx, ry = placement.ry, rw = placement.rw, rh = placement.rh;
        const Affine& pixelToTex = placement.pixelToTex;
        const Texture2D* tex = q.texture;
        // A quad shrunk below 1/30000 of its texels covers no pixel centre worth drawing, and its
        // texel steps would not fit pixman's fixed point.
        if (std::max({std::abs(pixelToTex.a), std::abs(pixelToTex.b), std::abs(pixelToTex.c), std::abs(pixelToTex.d)}) > 3e4)
            return;

        Color4B c = q.color;
        bool tinted = c.r != 255 || c.g != 255 || c.b != 255;
        uint32_t tint = premultiplyColor(c);  // the GL vertex colour with opacity folded into rgb

        // Unit scale with pixel centres on texel centres: bilinear sampling gives the texels
        // themselves, so nearest is the same picture by a faster path.
        int texX0 = 0, texY0 = 0, stepX = 1, stepY = 1;
        bool texelExact = tex && axisAligned && texelAligned(pixelToTex, region, texX0, texY0, stepX, stepY, rw, rh);

        // pixman's 16.16 transform would overflow on large canvas coordinates: sample relative
        // to the quad's own corner (the same for every band, so bands stay bit-identical).
        srcX0_ = int(std::floor(bounds.getMinX()));
        srcY0_ = int(std::floor(bounds.getMinY()));
        const Affine sourceMap = pixelToTex * Affine(1, 0, 0, 1, srcX0_, srcY0_);

        pixman_op_t op;
        bool viaPixman = pixmanOperator(q.blend, op) && (axisAligned || !touchesUncovered(op));
        // A turned, untinted picture blended over: our own copy of pixman's sampling and OVER
        // (its turned bilinear path is its slowest), byte for byte the same.
        TurnedSource turned;
        const TurnedSource* own = nullptr;
        if (viaPixman && !axisAligned && op == PIXMAN_OP_OVER && tex && !tinted && c.a == 255 &&
            tex->getFilter() == TextureFilter::Linear && turned.init(*tex, rx, ry, rw, rh, sourceMap))
            own = &turned;
        // Texels one to one and the right way round: the picture's own pixman image, made once per
        // band and without a transform, offset to the texel under the region's first pixel.
        const bool plain = viaPixman && texelExact && stepX == 1;

        pixman_image_t* src = nullptr;
        uint32_t solidBits = tint;
        if (plain) {
            // Rows the other way up (a sprite in a render texture, which holds its rows bottom
            // first) read from an image of the texture's rows in reverse.
            src = plainImage(*tex, stepY < 0);
            srcX0_ = region.x0 - rx - texX0;
            srcY0_ = stepY > 0 ? region.y0 - ry - texY0 : region.y0 - (tex->getPixelsHigh() - 1 - ry - texY0);
        } else if (!own) {
            if (tex) {
                auto* bits = const_cast<uint32_t*>(tex->pixels()) + size_t(ry) * tex->getPixelsWide() + rx;
                // An opaque picture as a format without alpha: pixman then copies where it would
                // blend (OVER of an opaque source is SRC), with the same bytes.
                src = pixman_image_create_bits(tex->isOpaque() ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, rw, rh, bits,
                                               tex->strideBytes());
                bool nearest = texelExact || tex->getFilter() == TextureFilter::Nearest;
                pixman_image_set_filter(src, nearest ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
            } else {
                src = pixman_image_create_bits(PIXMAN_a8r8g8b8, 1, 1, &solidBits, 4);
                pixman_image_set_filter(src, PIXMAN_FILTER_NEAREST, nullptr, 0);
            }
            setTransform(src, sourceMap);
            // Axis-aligned quads cover exactly the region: clamp at the edge texels as GL does.
            // Rotated ones fade to transparent past the rectangle's edges.
            pixman_image_set_repeat(src, axisAligned ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
        }
        withMask(region, [&] {
            if (viaPixman && !axisAligned)
                compositeTurned(op, src, tex != nullptr, tinted, c.a, tint, region, quadToPixel, q.size, own);
            else if (viaPixman)
                compositeWithPixman(op, src, tex != nullptr, tinted, c.a, tint, region);
            else if (texelExact && !tinted && c.a == 255)
                blendTexelsDirectly(q.blend, *tex, rx, ry, texX0, texY0, stepX, stepY, region);
            else
                compositeWithOwnBlend(q.blend, src, tex != nullptr, tinted, c.a, tint, region,
                                      axisAligned ? nullptr : &pixelToTex, rw, rh);
        });
        if (src && !plain) pixman_image_unref(src);
    }

    /// A whole texture as an untransformed pixman image, one per texture for this band.
    pixman_image_t* plainImage(const Texture2D& tex, bool flipped) {
        auto& cache = flipped ? flippedPlain_ : plain_;
        for (const auto& [texture, image] : cache)
            if (texture == &tex) return image;
        auto* first = const_cast<uint32_t*>(tex.pixels());
        if (flipped) first += size_t(tex.getPixelsHigh() - 1) * tex.getPixelsWide();
        pixman_image_t* image =
            pixman_image_create_bits(tex.isOpaque() ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, tex.getPixelsWide(),
                                     tex.getPixelsHigh(), first, flipped ? -tex.strideBytes() : tex.strideBytes());
        pixman_image_set_filter(image, PIXMAN_FILTER_NEAREST, nullptr, 0);
        cache.emplace_back(&tex, image);
        return image;
    }

    /// Whether pixel centres of the region land on texel centres at unit scale; if so, the texel
    /// of the region's first pixel and the direction along a row (-1 when mirrored).
    static bool texelAligned(const Affine& p, const IRect& r, int& tx0, int& ty0, int& stepX, int& stepY, int rw,
                             int rh) {
        if (std::abs(std::abs(p.a) - 1.0) > 1e-9 || std::abs(std::abs(p.d) - 1.0) > 1e-9) return false;
        double u, v;
        p.apply(r.x0 + 0.5, r.y0 + 0.5, u, v);
        double fu = u - std::floor(u), fv = v - std::floor(v);
        if (std::abs(fu - 0.5) > 1e-6 || std::abs(fv - 0.5) > 1e-6) return false;
        tx0 = int(std::floor(u));
        ty0 = int(std::floor(v));
        stepX = p.a > 0 ? 1 : -1;
        stepY = p.d > 0 ? 1 : -1;
        int txEnd = tx0 + stepX * (r.width() - 1), tyEnd = ty0 + stepY * (r.height() - 1);
        auto inside = [](int i, int n) { return i >= 0 && i < n; };
        return inside(tx0, rw) && inside(txEnd, rw) && inside(ty0, rh) && inside(tyEnd, rh);
    }

    /// Our blend straight from the texture's rows (unit scale, untinted): no scratch copy.
    void blendTexelsDirectly(BlendFunc blend, const Texture2D& tex, int rx, int ry, int tx0, int ty0, int stepX,
                             int stepY, const IRect& r) {
        BlendRun run = blendRunFor(blend);
        int w = r.width();
        for (int y = r.y0; y < r.y1; ++y) {
            int ty = ty0 + (y - r.y0) * stepY;
            const uint32_t* texRow = tex.pixels() + size_t(ry + ty) * tex.getPixelsWide() + rx;
            if (stepX > 0) {
                run(texRow + tx0, row(y) + r.x0, nullptr, w);
            } else {
                rowBuffer_.resize(size_t(w));
                for (int x = 0; x < w; ++x) rowBuffer_[x] = texRow[tx0 - x];
                run(rowBuffer_.data(), row(y) + r.x0, nullptr, w);
            }
        }
    }

    /// A turned quad, strip by strip of rows, each only as wide as the quad is there (a turned
    /// quad's bounding box is up to twice its area, and pixman's turned bilinear path is its
    /// slowest). Strips sit on absolute rows, so their widths do not depend on the banding.
    void compositeTurned(pixman_op_t op, pixman_image_t* src, bool textured, bool tinted, uint8_t opacity,
                         uint32_t tint, const IRect& region, const Affine& quadToPixel, Size size,
                         const TurnedSource* own) {
        double cx[4], cy[4];
        quadToPixel.apply(0, 0, cx[0], cy[0]);
        quadToPixel.apply(size.width, 0, cx[1], cy[1]);
        quadToPixel.apply(size.width, size.height, cx[2], cy[2]);
        quadToPixel.apply(0, size.height, cx[3], cy[3]);
        constexpr int kStrip = 8;
        for (int s0 = region.y0 - ((region.y0 % kStrip) + kStrip) % kStrip; s0 < region.y1; s0 += kStrip) {
            // The quad's x extent over the strip's rows [s0, s0 + kStrip): its corners inside the
            // strip and its edges' crossings of the strip's top and bottom.
            double lo = 1e30, hi = -1e30, top = s0, bottom = s0 + kStrip;
            for (int k = 0; k < 4; ++k) {
                double x0 = cx[k], y0 = cy[k], x1 = cx[(k + 1) % 4], y1 = cy[(k + 1) % 4];
                if (y0 >= top && y0 <= bottom) { lo = std::min(lo, x0); hi = std::max(hi, x0); }
                for (double yy : {top, bottom}) {
                    if ((y0 - yy) * (y1 - yy) < 0) {
                        double x = x0 + (x1 - x0) * (yy - y0) / (y1 - y0);
                        lo = std::min(lo, x);
                        hi = std::max(hi, x);
                    }
                }
            }
            if (lo > hi) continue;
            IRect strip{int(std::floor(lo)) - 1, s0, int(std::ceil(hi)) + 1, s0 + kStrip};
            strip = strip.intersect(region);
            if (strip.empty()) continue;
            if (own) overTurned(*own, strip);
            else compositeWithPixman(op, src, textured, tinted, opacity, tint, strip);
        }
    }

    /// pixman's OVER of a turned bilinear source with no repeat, pixel for pixel as pixman does
    /// it: the 16.16 source position of each pixel centre, 7-bit bilinear weights, texels past
    /// the picture's edges transparent, the weighted sum truncated, then d * (255 - a) / 255
    /// rounded and the source added with saturation.
    void overTurned(const TurnedSource& s, const IRect& r) {
        // Locals, so that the stores to the canvas do not make the compiler reload them.
        const uint32_t* const bits = s.bits;
        const int w = s.w, h = s.h;
        const size_t stride = size_t(s.stride);
        const uint32_t alphaOr = s.alphaOr;
        const int64_t ux = s.ux, uy = s.uy;
        auto at = [&](int x, int y) -> uint32_t {
            if (x < 0 || x >= w || y < 0 || y >= h) return 0;
            return bits[size_t(y) * stride + size_t(x)] | alphaOr;
        };
        for (int y = r.y0; y < r.y1; ++y) {
            int64_t fx, fy;
            s.position(r.x0 - srcX0_, y - srcY0_, fx, fy);
            uint32_t* out = row(y) + r.x0;
            const int n = r.width();
            for (int i = 0; i < n; ++i, fx += ux, fy += uy) {
                const int64_t x1f = fx - 0x8000, y1f = fy - 0x8000;
                const int x1 = int(x1f >> 16), y1 = int(y1f >> 16);
                uint32_t tl, tr, bl, br;
                const uint32_t distx = uint32_t(x1f >> 9) & 0x7f, disty = uint32_t(y1f >> 9) & 0x7f;
                uint32_t p;
                if (unsigned(x1) < unsigned(w - 1) && unsigned(y1) < unsigned(h - 1)) {  // all four inside
                    const uint32_t* top = bits + size_t(y1) * stride + size_t(x1);
                    p = bilinearInside(top, top + stride, alphaOr, distx, disty);
                } else {
                    if (x1 < -1 || x1 >= w || y1 < -1 || y1 >= h) continue;  // all four transparent
                    tl = at(x1, y1);
                    tr = at(x1 + 1, y1);
                    bl = at(x1, y1 + 1);
                    br = at(x1 + 1, y1 + 1);
                    p = bilinear(tl, tr, bl, br, distx, disty);
                }
                const uint32_t a = p >> 24;
                if (a == 255) {
                    out[i] = p;
                } else if (p != 0) {
                    out[i] = overPixel(p, out[i]);
                }
            }
        }
    }

    /// pixman's OVER of one pixel: d * (255 - a) / 255 rounded, plus the source, saturated.
    static uint32_t overPixel(uint32_t p, uint32_t d) {
        const uint32_t ia = 255 - (p >> 24);
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(d)), zero),
                                                  _mm_set1_epi16(short(ia))),
                                  _mm_set1_epi16(0x80));
        t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
        return uint32_t(_mm_cvtsi128_si32(_mm_adds_epu8(_mm_packus_epi16(t, zero), _mm_cvtsi32_si128(int(p)))));
#else
        uint32_t result = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            uint32_t t = ch(d, shift) * ia + 0x80;
            uint32_t v = ((t + (t >> 8)) >> 8) + ch(p, shift);
            result |= std::min(v, 255u) << shift;
        }
        return result;
#endif
    }

    /// bilinear() for four texels inside the picture, two from each of two rows, with SSE2: the
    /// same integer sum, (tl (256 - dx) + tr dx) (256 - dy) + (bl (256 - dx) + br dx) dy, each
    /// channel shifted down 16. The row sums are even (both weights are), so their halves fit
    /// the signed pairs that _mm_madd_epi16 multiplies and adds.
    static uint32_t bilinearInside(const uint32_t* top, const uint32_t* bottom, uint32_t alphaOr, uint32_t distx,
                                   uint32_t disty) {
#if !defined(__SSE2__)
        return bilinear(top[0] | alphaOr, top[1] | alphaOr, bottom[0] | alphaOr, bottom[1] | alphaOr, distx, disty);
#else
        const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(int(alphaOr));
        __m128i t = _mm_unpacklo_epi8(_mm_or_si128(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), alpha), zero);
        __m128i b = _mm_unpacklo_epi8(_mm_or_si128(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom)), alpha), zero);
        const short dx = short(distx << 1), dy = short(disty << 1);
        const __m128i wx = _mm_set_epi16(dx, dx, dx, dx, short(256 - dx), short(256 - dx), short(256 - dx), short(256 - dx));
        t = _mm_mullo_epi16(t, wx);  // left * (256 - dx) | right * dx, each at most 255 * 256
        b = _mm_mullo_epi16(b, wx);
        t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_si128(t, 8)), 1);  // half the row sums
        b = _mm_srli_epi16(_mm_add_epi16(b, _mm_srli_si128(b, 8)), 1);
        const __m128i wy = _mm_set_epi16(short(dy), short(256 - dy), short(dy), short(256 - dy), short(dy),
                                         short(256 - dy), short(dy), short(256 - dy));
        __m128i sum = _mm_madd_epi16(_mm_unpacklo_epi16(t, b), wy);  // half of each channel's sum
        sum = _mm_srli_epi32(sum, 15);
        sum = _mm_packs_epi32(sum, zero);
        return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(sum, zero)));
#endif
    }

    /// The weighted sum of four texels with 7-bit weights, each channel truncated.
    static uint32_t bilinear(uint32_t tl, uint32_t tr, uint32_t bl, uint32_t br, uint32_t distx, uint32_t disty) {
        uint64_t dx = distx << 1, dy = disty << 1;
        uint64_t wxy = dx * dy, wxiy = dx * (256 - dy), wixy = (256 - dx) * dy, wixiy = (256 - dx) * (256 - dy);
        auto ab = [](uint32_t p) { return uint64_t(p & 0xff0000ffu); };
        auto rg = [](uint32_t p) {
            uint64_t v = p;
            return ((v << 16) & 0x000000ff00000000ull) | (v & 0x0000ff00ull);
        };
        uint64_t f = ab(tl) * wixiy + ab(tr) * wxiy + ab(bl) * wixy + ab(br) * wxy;
        uint64_t result = f & 0x0000ff0000ff0000ull;
        f = rg(tl) * wixiy + rg(tr) * wxiy + rg(bl) * wixy + rg(br) * wxy;
        result |= ((f >> 16) & 0x000000ff00000000ull) | (f & 0xff000000ull);
        return uint32_t(result >> 16);
    }

    void composite(pixman_op_t op, pixman_image_t* src, pixman_image_t* mask, const IRect& r) {
        pixman_image_composite32(op, src, mask, dest_, r.x0 - srcX0_, r.y0 - srcY0_, 0, 0, r.x0, r.y0 - band_.y0,
                                 r.width(), r.height());
    }

    /// pixman's operators, with the exact GL tint: a tint multiplies every channel of the texel
    /// (component alpha), while the destination is scaled by the tinted alpha alone.
    void compositeWithPixman(pixman_op_t op, pixman_image_t* src, bool textured, bool tinted, uint8_t opacity,
                             uint32_t tint, const IRect& r) {
        if (!textured || (!tinted && opacity == 255)) {
            composite(op, src, nullptr, r);
            return;
        }
        uint32_t alphaOnly = uint32_t(opacity) * 0x01010101u;
        if (!tinted || op == PIXMAN_OP_OUT_REVERSE || op == PIXMAN_OP_IN_REVERSE) {
            composite(op, src, solid(alphaOnly, false), r);
            return;
        }
        pixman_image_t* ca = solid(tint, true);
        if (op == PIXMAN_OP_OVER) {
            composite(PIXMAN_OP_OUT_REVERSE, src, solid(alphaOnly, false), r);
            composite(PIXMAN_OP_ADD, src, ca, r);
        } else {
            composite(op, src, ca, r);  // SRC, IN and ADD treat a component mask as GL does
        }
    }

    /// A solid mask of this band, made once per colour (a frame's tints and opacities repeat).
    pixman_image_t* solid(uint32_t argb, bool componentAlpha) {
        for (const Solid& s : solids_)
            if (s.argb == argb && s.componentAlpha == componentAlpha) return s.image;
        if (solids_.size() >= 64) {
            for (const Solid& s : solids_) pixman_image_unref(s.image);
            solids_.clear();
        }
        solids_.push_back({argb, componentAlpha, solidImage(argb, componentAlpha)});
        return solids_.back().image;
    }

    /// Any other pair: pixman samples the (tinted) source into a scratch buffer, our own loop
    /// blends it in, only where the quad covers a pixel's centre.
    void compositeWithOwnBlend(BlendFunc blend, pixman_image_t* src, bool textured, bool tinted, uint8_t opacity,
                               uint32_t tint, const IRect& r, const Affine* pixelToTex, int rw, int rh) {
        int w = r.width(), h = r.height();
        scratch_.assign(size_t(w) * h, 0u);
        pixman_image_t* scratch = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, scratch_.data(), w * 4);
        pixman_image_t* mask = nullptr;
        if (textured && tinted) mask = solidImage(tint, true);
        else if (textured && opacity != 255) mask = solidImage(uint32_t(opacity) * 0x01010101u, false);
        pixman_image_composite32(PIXMAN_OP_SRC, src, mask, scratch, r.x0 - srcX0_, r.y0 - srcY0_, 0, 0, 0, 0, w, h);
        if (mask) pixman_image_unref(mask);
        pixman_image_unref(scratch);

        BlendRun run = blendRunFor(blend);
        covered_.resize(size_t(w));
        for (int y = r.y0; y < r.y1; ++y) {
            const uint8_t* coveredRow = nullptr;
            if (pixelToTex) {
                for (int x = 0; x < w; ++x) {
                    double u, v;
                    pixelToTex->apply(r.x0 + x + 0.5, y + 0.5, u, v);
                    covered_[x] = u >= 0.0 && u < rw && v >= 0.0 && v < rh;
                }
                coveredRow = covered_.data();
            }
            run(&scratch_[size_t(y - r.y0) * w], row(y) + r.x0, coveredRow, w);
        }
    }

    // --- triangles: our own barycentric routine with per-vertex colour
    void paint(const TrianglesCommand& t) {
        const auto& v = t.vertices;
        if (v.size() < 3) return;
        Affine toPixel = toPixel_ * Affine(t.toCanvas);
        size_t count = t.strip ? v.size() - 2 : v.size() / 3;
        // The region of the whole command, for the write mask.
        double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
        std::vector<std::array<double, 2>> p(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            toPixel.apply(v[i].pos.x, v[i].pos.y, p[i][0], p[i][1]);
            minX = std::min(minX, p[i][0]); maxX = std::max(maxX, p[i][0]);
            minY = std::min(minY, p[i][1]); maxY = std::max(maxY, p[i][1]);
        }
        IRect region = IRect{int(std::floor(minX)), int(std::floor(minY)), int(std::ceil(maxX)), int(std::ceil(maxY))}
                           .intersect(clip());
        if (region.empty()) return;
        BlendRun run = blendRunFor(t.blend);
        // Coordinates beyond 0..1 tile the texture (textured polygons); within, edges clamp.
        bool repeat = std::any_of(v.begin(), v.end(), [](const Vertex& x) {
            return x.uv.x < 0.f || x.uv.x > 1.f || x.uv.y < 0.f || x.uv.y > 1.f;
        });
        withMask(region, [&] {
            for (size_t k = 0; k < count; ++k) {
                size_t i0 = t.strip ? k : 3 * k;
                fillTriangle(t, p, i0, i0 + 1, i0 + 2, region, run, repeat);
            }
        });
    }

    /// Fills one triangle row by row: each row's run of covered pixel centres is found from the
    /// edge functions (each is monotonic along a row, so the covered pixels of a row are one run),
    /// then the run's texels are sampled, coloured and blended in one call. Per pixel the same
    /// double-precision edge functions and barycentric weights as a point-by-point test, with
    /// integer rounding in place of libm, so every band and every run draws the same bytes.
    void fillTriangle(const TrianglesCommand& t, const std::vector<std::array<double, 2>>& p, size_t i0, size_t i1,
                      size_t i2, const IRect& clipRect, BlendRun run, bool repeat) {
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
        IRect box = IRect{int(std::floor(std::min({x0, x1, x2}))), int(std::floor(std::min({y0, y1, y2}))),
                          int(std::ceil(std::max({x0, x1, x2}))) + 1, int(std::ceil(std::max({y0, y1, y2}))) + 1}
                        .intersect(clipRect);
        if (box.empty()) return;
        // Edge e_k is opposite vertex k. A pixel centre exactly on an edge belongs to the
        // triangle only on its top or left edges, so strips never blend a shared edge twice.
        struct Edge {
            double ax, ay, bx, by;
            bool inclusive;
            double at(double cx, double cy) const { return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax); }
            bool covers(double w) const { return w > 0 || (w == 0 && inclusive); }
        };
        auto makeEdge = [](double ax, double ay, double bx, double by) {
            double dx = bx - ax, dy = by - ay;
            bool topLeft = (dy == 0 && dx < 0) || dy > 0;  // rows grow downwards
            return Edge{ax, ay, bx, by, topLeft};
        };
        const Edge e[3] = {makeEdge(x1, y1, x2, y2), makeEdge(x2, y2, x0, y0), makeEdge(x0, y0, x1, y1)};
        const Texture2D* tex = t.texture;
        const Vertex* vv[3] = {&v[i0], &v[i1], &v[i2]};
        const bool oneColour = vv[0]->color == vv[1]->color && vv[1]->color == vv[2]->color;
        const Sampler sampler(tex, repeat);
        rowBuffer_.resize(size_t(box.width()));
        for (int y = box.y0; y < box.y1; ++y) {
            double cy = y + 0.5;
            // The run [lo, hi) of this row: along a row each edge function only grows or only
            // shrinks, so each edge keeps one side of a threshold pixel, found from its line and
            // then settled with the exact test.
            int lo = box.x0, hi = box.x1;
            for (const Edge& edge : e) {
                double slope = edge.by - edge.ay;  // w falls by this (times the step) along x
                if (slope == 0) {
                    if (!edge.covers(edge.at(box.x0 + 0.5, cy))) lo = hi;
                    continue;
                }
                double guess = edge.ax + (edge.bx - edge.ax) * (cy - edge.ay) / slope - 0.5;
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
            }
            if (lo >= hi) continue;
            uint32_t* out = rowBuffer_.data();
            for (int x = lo; x < hi; ++x) {
                double cx = x + 0.5;
                double b0 = e[0].at(cx, cy) / area, b1 = e[1].at(cx, cy) / area, b2 = e[2].at(cx, cy) / area;
                uint32_t cr, cg, cb, ca;
                if (oneColour) {
                    cr = vv[0]->color.r, cg = vv[0]->color.g, cb = vv[0]->color.b, ca = vv[0]->color.a;
                } else {
                    auto lerp8 = [&](uint8_t a, uint8_t b, uint8_t c) {
                        return uint32_t(std::clamp(roundHalfAway(a * b0 + b * b1 + c * b2), 0L, 255L));
                    };
                    cr = lerp8(vv[0]->color.r, vv[1]->color.r, vv[2]->color.r);
                    cg = lerp8(vv[0]->color.g, vv[1]->color.g, vv[2]->color.g);
                    cb = lerp8(vv[0]->color.b, vv[1]->color.b, vv[2]->color.b);
                    ca = lerp8(vv[0]->color.a, vv[1]->color.a, vv[2]->color.a);
                }
                uint32_t texel = 0xffffffffu;
                if (tex) {
                    double u = vv[0]->uv.x * b0 + vv[1]->uv.x * b1 + vv[2]->uv.x * b2;
                    double vcoord = vv[0]->uv.y * b0 + vv[1]->uv.y * b1 + vv[2]->uv.y * b2;
                    texel = sampler(u, vcoord);
                }
                *out++ = (mul255(texel >> 24, ca) << 24) | (mul255(ch(texel, 16), cr) << 16) |
                         (mul255(ch(texel, 8), cg) << 8) | mul255(ch(texel, 0), cb);
            }
            run(rowBuffer_.data(), row(y) + lo, nullptr, hi - lo);
        }
    }

    /// round(a * b / 255) for bytes, with shifts only.
    static uint32_t mul255(uint32_t a, uint32_t b) {
        uint32_t t = a * b + 128;
        return (t + (t >> 8)) >> 8;
    }
    /// std::lround without the library call (the pixel values here are small).
    static long roundHalfAway(double x) {
        long r = long(x);
        double f = x - double(r);
        if (f >= 0.5) ++r;
        else if (f <= -0.5) --r;
        return r;
    }
    /// std::floor to an integer without the library call.
    static long floorToLong(double x) {
        long i = long(x);
        return double(i) > x ? i - 1 : i;
    }

    /// A texel at (u, v) in texture widths, nearest or bilinear; past the edges either tiled or
    /// clamped to the edge texels.
    class Sampler {
    public:
        Sampler(const Texture2D* tex, bool repeat)
            : pixels_(tex ? tex->pixels() : nullptr), w_(tex ? tex->getPixelsWide() : 1), h_(tex ? tex->getPixelsHigh() : 1),
              repeat_(repeat), nearest_(tex && tex->getFilter() == TextureFilter::Nearest) {}
        uint32_t operator()(double u, double v) const {
            // Far outside any texture (a degenerate mapping): clamp before converting.
            double px = std::clamp(u * w_, -1e15, 1e15), py = std::clamp(v * h_, -1e15, 1e15);
            if (nearest_) return at(wrap(floorToLong(px), w_), wrap(floorToLong(py), h_));
            double fx = px - 0.5, fy = py - 0.5;
            long ix = floorToLong(fx), iy = floorToLong(fy);
            uint32_t wx = uint32_t((fx - double(ix)) * 256.0), wy = uint32_t((fy - double(iy)) * 256.0);
            int x0 = wrap(ix, w_), x1 = wrap(ix + 1, w_), y0 = wrap(iy, h_), y1 = wrap(iy + 1, h_);
            uint32_t p00 = at(x0, y0), p10 = at(x1, y0), p01 = at(x0, y1), p11 = at(x1, y1);
            uint32_t out = 0;
            for (int s = 0; s < 32; s += 8) {
                uint32_t top = ch(p00, s) * (256 - wx) + ch(p10, s) * wx;
                uint32_t bottom = ch(p01, s) * (256 - wx) + ch(p11, s) * wx;
                uint32_t value = (top * (256 - wy) + bottom * wy + 32768) >> 16;
                out |= std::min(value, 255u) << s;
            }
            return out;
        }

    private:
        int wrap(long i, int n) const {
            if (!repeat_) return int(std::clamp(i, 0L, long(n - 1)));
            long m = i % n;
            return int(m < 0 ? m + n : m);
        }
        uint32_t at(int x, int y) const { return pixels_[size_t(y) * w_ + x]; }
        const uint32_t* pixels_;
        int w_, h_;
        bool repeat_, nearest_;
    };

    // --- vector shapes through cairo, clipped to the band (cairo's IN and SOURCE are unbounded)
    cairo_t* cairoForBand() {
        if (!cairo_) {
            surface_ = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bandBits_), CAIRO_FORMAT_ARGB32,
                                                           target_.width, band_.height(), stride_);
            cairo_ = cairo_create(surface_);
        }
        return cairo_;
    }

    void paint(const ShapeCommand& s) {
        if (s.shapes.empty() || s.opacity == 0) return;
        Affine m = toPixel_ * Affine(s.toCanvas);
        double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
        for (const auto& shape : s.shapes) {
            double pad = std::max(double(shape.radius), double(shape.borderWidth)) + 1.0;
            for (const auto& pt : shape.points) {
                double x, y;
                m.apply(pt.x, pt.y, x, y);
                double scale = std::sqrt(std::abs(m.det())) * pad + 1.0;
                minX = std::min(minX, x - scale); maxX = std::max(maxX, x + scale);
                minY = std::min(minY, y - scale); maxY = std::max(maxY, y + scale);
            }
        }
        IRect region = IRect{int(std::floor(minX)), int(std::floor(minY)), int(std::ceil(maxX)), int(std::ceil(maxY))}
                           .intersect(clip());
        if (region.empty()) return;
        if (s.blend == BlendFunc::premultiplied()) {
            withMask(region, [&] { drawShapes(s, m, region, cairoForBand(), 0, band_.y0); });
            return;
        }
        // Another blend pair: the shapes are drawn into a scratch image of the region, which is
        // then blended with the pair wherever the shapes cover a pixel.
        withMask(region, [&] {
            const int w = region.width(), h = region.height();
            shapeScratch_.assign(size_t(w) * h, 0u);
            cairo_surface_t* surface = cairo_image_surface_create_for_data(
                reinterpret_cast<unsigned char*>(shapeScratch_.data()), CAIRO_FORMAT_ARGB32, w, h, w * 4);
            cairo_t* cr = cairo_create(surface);
            drawShapes(s, m, region, cr, region.x0, region.y0);
            cairo_destroy(cr);
            cairo_surface_destroy(surface);
            BlendRun run = blendRunFor(s.blend);
            covered_.resize(size_t(w));
            for (int y = region.y0; y < region.y1; ++y) {
                const uint32_t* src = &shapeScratch_[size_t(y - region.y0) * w];
                for (int x = 0; x < w; ++x) covered_[x] = src[x] != 0u;
                run(src, row(y) + region.x0, covered_.data(), w);
            }
        });
    }

    /// Draws the shapes with cairo into `cr`, whose pixel (0, 0) is the target's pixel
    /// (originX, originY), clipped to the region.
    void drawShapes(const ShapeCommand& s, const Affine& m, const IRect& region, cairo_t* cr, int originX,
                    int originY) {
        cairo_save(cr);
        cairo_rectangle(cr, region.x0 - originX, region.y0 - originY, region.width(), region.height());
        cairo_clip(cr);
        cairo_matrix_t matrix;
        cairo_matrix_init(&matrix, m.a, m.b, m.c, m.d, m.tx - originX, m.ty - originY);
        cairo_set_matrix(cr, &matrix);
        double opacity = s.opacity / 255.0;
        auto source = [&](const Color4F& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * opacity); };
        for (const auto& shape : s.shapes) {
            const auto& pts = shape.points;
            switch (shape.kind) {
                case ShapePrimitive::Kind::Dot:
                    if (pts.empty()) break;
                    cairo_new_path(cr);
                    cairo_arc(cr, pts[0].x, pts[0].y, shape.radius, 0, 2 * M_PI);
                    source(shape.fill);
                    cairo_fill(cr);
                    break;
                case ShapePrimitive::Kind::Segment:
                    if (pts.size() < 2) break;
                    cairo_new_path(cr);
                    cairo_move_to(cr, pts[0].x, pts[0].y);
                    cairo_line_to(cr, pts[1].x, pts[1].y);
                    cairo_set_line_width(cr, 2.0 * shape.radius);
                    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                    source(shape.fill);
                    cairo_stroke(cr);
                    break;
                case ShapePrimitive::Kind::Polygon:
                    if (pts.size() < 2) break;
                    cairo_new_path(cr);
                    cairo_move_to(cr, pts[0].x, pts[0].y);
                    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
                    cairo_close_path(cr);
                    if (shape.fill.a > 0.f) {
                        source(shape.fill);
                        cairo_fill_preserve(cr);
                    }
                    if (shape.borderWidth > 0.f && shape.border.a > 0.f) {
                        cairo_set_line_width(cr, 2.0 * shape.borderWidth);
                        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
                        source(shape.border);
                        cairo_stroke_preserve(cr);
                    }
                    cairo_new_path(cr);
                    break;
            }
        }
        cairo_restore(cr);
        cairo_surface_flush(cairo_get_target(cr));
    }

    const PixelTarget& target_;
    IRect band_;
    ColorMask mask_;
    int stride_ = 0;
    uint32_t* bandBits_ = nullptr;
    pixman_image_t* dest_ = nullptr;
    Affine toPixel_;
    std::vector<IRect> clips_;
    int srcX0_ = 0, srcY0_ = 0;  // the pixel the current quad's source transform starts from
    std::vector<uint32_t> saved_, scratch_, rowBuffer_, shapeScratch_;
    std::vector<uint8_t> covered_;
    std::vector<std::pair<const Texture2D*, pixman_image_t*>> plain_, flippedPlain_;
    struct Solid {
        uint32_t argb;
        bool componentAlpha;
        pixman_image_t* image;
    };
    std::vector<Solid> solids_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cairo_ = nullptr;
};

/// Whether the list's first command is an opaque picture over the whole target, drawn so that
/// what lay below does not show (the same region and opacity rules as painting it).
bool firstCoversOpaquely(const DrawList& list, const PixelTarget& target) {
    if (list.empty()) return false;
    const auto* q = std::get_if<QuadCommand>(&list.commands().front());
    if (!q || !q->texture || !q->texture->isOpaque() || q->color.a != 255) return false;
    if (!(q->blend == BlendFunc::premultiplied() || q->blend == BlendFunc::disable())) return false;
    if (q->texRect.size.width < 1.f || q->texRect.size.height < 1.f) return false;
    Affine quadToPixel = Affine(target.canvasToPixel) * Affine(q->toCanvas);
    if (std::abs(quadToPixel.b) >= 1e-9 || std::abs(quadToPixel.c) >= 1e-9 || std::abs(quadToPixel.det()) < 1e-12)
        return false;
    Rect bounds = AffineTransform{float(quadToPixel.a), float(quadToPixel.b), float(quadToPixel.c),
                                  float(quadToPixel.d), float(quadToPixel.tx), float(quadToPixel.ty)}
                      .applyToRect(Rect(0.f, 0.f, q->size.width, q->size.height));
    IRect r = centresInside(bounds);
    return r.x0 <= 0 && r.y0 <= 0 && r.x1 >= target.width && r.y1 >= target.height;
}

}  // namespace

Rasterizer::Rasterizer(int bands, ThreadPool* pool) : bands_(bands < 1 ? 1 : bands), pool_(pool) {}

int Rasterizer::defaultBands(const ThreadPool& pool) { return 4 * (pool.workerCount() + 1); }

void Rasterizer::execute(const DrawList& list, const PixelTarget& target, const ColorMask& initialMask) const {
    run(list, target, initialMask, nullptr);
}

void Rasterizer::drawFrame(const DrawList& list, const PixelTarget& target, uint32_t clearArgb) const {
    run(list, target, ColorMask{}, firstCoversOpaquely(list, target) ? nullptr : &clearArgb);
}

void Rasterizer::run(const DrawList& list, const PixelTarget& target, const ColorMask& initialMask,
                     const uint32_t* clearArgb) const {
    if (!target.pixels || target.width <= 0 || target.height <= 0) return;
    if (list.empty() && !clearArgb) return;
    int bands = std::min(bands_, target.height);
    // A few commands and no clear (a brush stamp into a render texture, a dot of a hint) cost less
    // than handing bands to the pool and waiting for them: they run here, on one band (the result
    // is the same on any number of bands).
    if (!clearArgb && list.size() <= kSmallListCommands) bands = 1;
    const int stride = target.strideBytes ? target.strideBytes : target.width * 4;
    auto paintBand = [&](int i) {
        int y0 = int(int64_t(target.height) * i / bands), y1 = int(int64_t(target.height) * (i + 1) / bands);
        if (clearArgb) {
            auto* first = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(target.pixels) + size_t(y0) * stride);
            fillPixels(first, target.width, y1 - y0, stride, *clearArgb);
        }
        if (!list.empty()) BandPainter(target, y0, y1, initialMask).run(list);
    };
    if (bands == 1) {
        paintBand(0);
        return;
    }
    ThreadPool& pool = pool_ ? *pool_ : ThreadPool::shared();
    pool.run(bands, paintBand);
}

}  // namespace engine
