/*
 * Describes pixel buffers as targets and paints a draw list into them in horizontal bands. Both
 * entry points end in the same private run: execute paints over what the target already holds,
 * while drawFrame also passes a clear colour unless the first command hides the whole target. The
 * run plans the bands, then clears and paints each one through its own BandPainter, directly for a
 * single band and through a thread pool otherwise.
 */
#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "engine/render/BandPainter.h"
#include "engine/render/BandPlan.h"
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
    // Canvas y grows upwards and rows grow downwards, hence the negative scale and the offset by
    // height. With a design height of 480 on 960 rows, sy is 2 and canvas y 100 lands at 960 - 200
    // = 760.
    t.canvasToPixel = {sx, 0.f, 0.f, -sy, 0.f, float(height)};
    return t;
}

PixelTarget PixelTarget::bottomUp(uint32_t* pixels, int width, int height) {
    PixelTarget t;
    t.pixels = pixels;
    t.width = width;
    t.height = height;
    t.strideBytes = width * 4;
    // Row 0 holds canvas y 0 here, so no flip or scale is needed.
    t.canvasToPixel = AffineTransform::identity();
    return t;
}

void fillPixels(uint32_t* pixels, int width, int height, int strideBytes, uint32_t argb) {
    // Zero means tightly packed rows. The stride counts bytes, so rows are stepped through a byte
    // pointer.
    if (strideBytes == 0) strideBytes = width * 4;
    auto* bytes = reinterpret_cast<uint8_t*>(pixels);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(bytes + size_t(y) * strideBytes);
        std::fill(row, row + width, argb);
    }
}

// ---------------------------------------------------------------------------------------------

// ---------------------------------------------------------------------------------------------
// Frames

namespace {

/// Whether the list's first command is an opaque picture over the whole target, drawn so that
/// what lay below does not show (the same region and opacity rules as painting it).
bool firstCoversOpaquely(const DrawList& list, const PixelTarget& target) {
    if (list.empty()) return false;
    const auto* q = std::get_if<QuadCommand>(&list.commands().front());
    if (!q || !q->texture || !q->texture->isOpaque() || q->color.a != 255) return false;
    if (!(q->blend == BlendFunc::premultiplied() || q->blend == BlendFunc::disable())) return false;
    // placeQuad rounds this size to whole texels and drops the quad at zero, which would leave the
    // target uncleared.
    if (q->texRect.size.width < 1.f || q->texRect.size.height < 1.f) return false;
    const AffineD quadToPixel = AffineD(target.canvasToPixel) * AffineD(q->toCanvas);
    // The test below uses the bounding box, which equals the quad only when it is not turned or
    // skewed.
    if (std::abs(quadToPixel.b) >= 1e-9 || std::abs(quadToPixel.c) >= 1e-9 || std::abs(quadToPixel.det()) < 1e-12)
        return false;
    Rect bounds = AffineTransform{float(quadToPixel.a), float(quadToPixel.b), float(quadToPixel.c),
                                  float(quadToPixel.d), float(quadToPixel.tx), float(quadToPixel.ty)}
                      .applyToRect(Rect(0.f, 0.f, q->size.width, q->size.height));
    // A left edge at 0.5 still covers column 0, as ceil(0.5 - 0.5) is 0; one at 0.6 starts at
    // column 1 and fails.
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
    // A null colour tells run to skip the clear.
    run(list, target, ColorMask{}, firstCoversOpaquely(list, target) ? nullptr : &clearArgb);
}

void Rasterizer::run(const DrawList& list, const PixelTarget& target, const ColorMask& initialMask,
                     const uint32_t* clearArgb) const {
    if (!target.pixels || target.width <= 0 || target.height <= 0) return;
    // An empty list still has to clear the target when a colour is given.
    if (list.empty() && !clearArgb) return;
    const BandPlan plan = planBands(list, target, bands_, clearArgb != nullptr);
    const int stride = target.strideBytes ? target.strideBytes : target.width * 4;
    auto paintBand = [&](int i) {
        const int y0 = plan.bandStart(i), y1 = plan.bandEnd(i);
        if (clearArgb) {
            auto* first = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(target.pixels) + size_t(y0) * stride);
            fillPixels(first, target.width, y1 - y0, stride, *clearArgb);
        }
        if (!list.empty() && y1 > y0) BandPainter(target, y0, y1, initialMask).run(list);
    };
    if (plan.bands == 1) {
        paintBand(0);
        return;
    }
    ThreadPool& pool = pool_ ? *pool_ : ThreadPool::shared();
    // paintBand captures this function's locals by reference, so they must outlive every band.
    pool.run(plan.bands, paintBand);
}

}  // namespace engine
