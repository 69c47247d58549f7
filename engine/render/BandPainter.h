// The rasterizer's worker: draws a draw list into one band of rows of a target. Every pixel of
// the band sees exactly the operations it would see with the whole target as one band, so any
// banding gives the same bytes. Its parts live by concern: the band itself, its clips and write
// masks (BandPainter.cpp), pictures and solid quads (QuadPainting.cpp, with our own loops in
// PictureLoops.cpp), textured triangles (TrianglePainting.cpp) and vector shapes
// (ShapePainting.cpp).
#pragma once
#include <cairo.h>
#include <pixman.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/render/BlendLoops.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelOps.h"
#include "engine/render/PictureSource.h"
#include "engine/render/PixmanTransform.h"
#include "engine/render/Rasterizer.h"

namespace engine {

class Occlusion;
class Texture2D;

class BandPainter {
public:
    BandPainter(const PixelTarget& target, int y0, int y1, const ColorMask& mask);
    ~BandPainter();
    BandPainter(const BandPainter&) = delete;
    BandPainter& operator=(const BandPainter&) = delete;

    void run(const DrawList& list);

private:
    uint32_t* row(int y) {
        return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(target_.pixels) + size_t(y) * stride_);
    }
    IRect clip() const { return clips_.empty() ? band_ : clips_.back().intersect(band_); }

    /// A quad of which later commands hide some: only the parts they leave shown.
    void paintShown(const QuadCommand& q, size_t index, const Occlusion& occlusion);

    // --- state commands (BandPainter.cpp)
    void paint(const PushClipCommand& c);
    void paint(const PopClipCommand&);
    void paint(const ColorMaskCommand& c) { mask_ = c.mask; }

    /// Write masks: keeps a copy of the region, draws, then puts back the channels masked off.
    template <class Draw>
    void withMask(const IRect& region, Draw&& draw) {
        if (region.empty()) return;
        if (mask_.all()) {
            draw();
            return;
        }
        const uint32_t keepNew = channelMaskBits(mask_);
        if (keepNew == 0) return;
        saved_.resize(size_t(region.width()) * region.height());
        for (int y = region.y0; y < region.y1; ++y)
            std::memcpy(&saved_[size_t(y - region.y0) * region.width()], row(y) + region.x0, size_t(region.width()) * 4);
        draw();
        const uint32_t keepOld = ~keepNew;
        for (int y = region.y0; y < region.y1; ++y) {
            uint32_t* out = row(y) + region.x0;
            const uint32_t* old = &saved_[size_t(y - region.y0) * region.width()];
            for (int x = 0; x < region.width(); ++x) out[x] = (out[x] & keepNew) | (old[x] & keepOld);
        }
    }
    static uint32_t channelMaskBits(const ColorMask& m) {
        return (m.a ? 0xff000000u : 0u) | (m.r ? 0x00ff0000u : 0u) | (m.g ? 0x0000ff00u : 0u) | (m.b ? 0x000000ffu : 0u);
    }

    // --- pictures and solid quads (QuadPainting.cpp)
    struct QuadDraw;
    void paint(const QuadCommand& q);
    bool paintWithOwnLoops(const QuadDraw& d);
    pixman_image_t* plainImage(const Texture2D& tex, bool flipped);
    /// The texture's rectangle as a pixman image read through the source map (the caller unrefs).
    static pixman_image_t* pixmanSource(const Texture2D& tex, int rx, int ry, int rw, int rh, bool nearest,
                                        const AffineD& sourceMap, bool axisAligned);
    void blendTexelsDirectly(BlendFunc blend, const Texture2D& tex, int rx, int ry, int tx0, int ty0, int stepX,
                             int stepY, const IRect& r);
    void compositeTurned(pixman_op_t op, pixman_image_t* src, bool textured, bool tinted, uint8_t opacity,
                         uint32_t tint, const IRect& region, const AffineD& quadToPixel, Size size);
    void composite(pixman_op_t op, pixman_image_t* src, pixman_image_t* mask, const IRect& r);
    void compositeWithPixman(pixman_op_t op, pixman_image_t* src, bool textured, bool tinted, uint8_t opacity,
                             uint32_t tint, const IRect& r);
    pixman_image_t* solid(uint32_t argb, bool componentAlpha);
    void compositeWithOwnBlend(BlendFunc blend, pixman_image_t* src, bool textured, bool tinted, uint8_t opacity,
                               uint32_t tint, const IRect& r, const AffineD* pixelToTex, int rw, int rh);

    // --- our own picture loops (PictureLoops.cpp)
    /// pixman's operator with the source through its mask, over the pixels of `r` (a turned
    /// picture: strip by strip of rows, each as wide as the picture is there).
    void operatorOwn(const PictureSource& src, pixelops::Op op, const IRect& r, const AffineD* turnedQuadToPixel,
                     Size size, pixman_image_t* sampler);
    /// Any blend pair with the source through its mask, over the pixels of `r` whose centres the
    /// picture covers (all of them for an upright picture). For both: `sampler` (an upright
    /// picture's pixman image, may be null) reads the source a strip of rows at a time, the mask
    /// then applied by our loop.
    void blendOwn(const PictureSource& src, BlendFunc blend, const IRect& r, const AffineD* turnedPixelToTex, int rw,
                  int rh, pixman_image_t* sampler);
    /// The strips of rows of `region` a turned quad crosses, each as wide as it is there (a
    /// turned quad's bounding box is up to twice its area). Strips sit on absolute rows, so their
    /// widths do not depend on the banding.
    /// Rows [first, last) of the upright source, `w` pixels from column x0, through `sampler`
    /// and then the source's mask, into scratch_.
    void sampleStrip(const PictureSource& src, pixman_image_t* sampler, int x0, int first, int last, int w);
    /// Each row of `r` read through `sampler` and the mask, a strip of rows at a time into a
    /// scratch copy, handed to each(pixels, y); with `skipClear`, strips start and end at rows
    /// that read anything (rows that read none are left out).
    template <class Each>
    void sampledRows(const PictureSource& src, pixman_image_t* sampler, const IRect& r, bool skipClear, Each&& each) {
        constexpr int kStrip = 16;
        const int w = r.width();
        for (int s0 = r.y0; s0 < r.y1; s0 += kStrip) {
            int first = s0, last = std::min(r.y1, s0 + kStrip);
            if (skipClear) {
                while (first < last && src.rowIsClear(r.x0, first, w)) ++first;
                while (last > first && src.rowIsClear(r.x0, last - 1, w)) --last;
            }
            if (first >= last) continue;
            sampleStrip(src, sampler, r.x0, first, last, w);
            for (int y = first; y < last; ++y) each(&scratch_[size_t(y - first) * w], y);
        }
    }
    template <class EachStrip>
    static void forTurnedStrips(const IRect& region, const AffineD& quadToPixel, Size size, EachStrip&& each);

    // --- triangles (TrianglePainting.cpp)
    void paint(const TrianglesCommand& t);
    void fillTriangle(const TrianglesCommand& t, const std::vector<std::array<double, 2>>& p, size_t i0, size_t i1,
                      size_t i2, const IRect& clipRect, BlendRun run, bool repeat);

    // --- vector shapes (ShapePainting.cpp)
    void paint(const ShapeCommand& s);
    cairo_t* cairoForBand();
    void drawShapes(const ShapeCommand& s, const AffineD& m, const IRect& region, cairo_t* cr, int originX,
                    int originY);

    const PixelTarget& target_;
    IRect band_;
    ColorMask mask_;
    int stride_ = 0;
    uint32_t* bandBits_ = nullptr;
    pixman_image_t* dest_ = nullptr;
    AffineD toPixel_;
    std::vector<IRect> clips_;
    std::vector<IRect> shown_;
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

template <class EachStrip>
void BandPainter::forTurnedStrips(const IRect& region, const AffineD& quadToPixel, Size size, EachStrip&& each) {
    double cx[4], cy[4];
    quadToPixel.apply(0, 0, cx[0], cy[0]);
    quadToPixel.apply(size.width, 0, cx[1], cy[1]);
    quadToPixel.apply(size.width, size.height, cx[2], cy[2]);
    quadToPixel.apply(0, size.height, cx[3], cy[3]);
    constexpr int kStrip = 8;
    for (int s0 = region.y0 - ((region.y0 % kStrip) + kStrip) % kStrip; s0 < region.y1; s0 += kStrip) {
        // The quad's x extent over the strip's rows [s0, s0 + kStrip): its corners inside the
        // strip and its edges' crossings of the strip's top and bottom.
        double lo = 1e30, hi = -1e30;
        const double top = s0, bottom = s0 + kStrip;
        for (int k = 0; k < 4; ++k) {
            const double x0 = cx[k], y0 = cy[k], x1 = cx[(k + 1) % 4], y1 = cy[(k + 1) % 4];
            if (y0 >= top && y0 <= bottom) {
                lo = std::min(lo, x0);
                hi = std::max(hi, x0);
            }
            for (double yy : {top, bottom}) {
                if ((y0 - yy) * (y1 - yy) < 0) {
                    const double x = x0 + (x1 - x0) * (yy - y0) / (y1 - y0);
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
            }
        }
        if (lo > hi) continue;
        const IRect strip = IRect{int(std::floor(lo)) - 1, s0, int(std::ceil(hi)) + 1, s0 + kStrip}.intersect(region);
        if (!strip.empty()) each(strip);
    }
}

}  // namespace engine
