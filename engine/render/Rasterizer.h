// The software rasterizer: executes a draw list into a premultiplied a8r8g8b8 pixel buffer.
//
// Textured quads go through pixman where its fast paths serve (its operators for the blend pairs
// they equal exactly) and through our own loops with pixman's bytes elsewhere (tinted pictures,
// turned pictures, every other GL-style pair); tints are exact GL tints, vector shapes go through
// cairo, textured triangles through a routine of our own. Per-channel write masks are a merge
// pass after each draw. The rows a list reaches are split into horizontal bands drawn on a
// persistent thread pool (BandPlan.h); every pixel sees the same operations whatever the
// banding, so the result is bit-identical to one band. The parts: BandPainter.h.
#pragma once
#include <cstdint>

#include "engine/base/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class ThreadPool;

/// A pixel buffer to draw into and how canvas space (design units, y up) maps onto its pixels.
struct PixelTarget {
    uint32_t* pixels = nullptr;   // premultiplied 0xAARRGGBB
    int width = 0, height = 0;
    int strideBytes = 0;          // 0 = width * 4
    /// Canvas to pixel coordinates (x right, y down the rows in memory).
    AffineTransform canvasToPixel;

    /// A screen buffer: rows top-down, the design canvas stretched over it (exact fit).
    static PixelTarget topDown(uint32_t* pixels, int width, int height, Size designSize);
    /// An off-screen buffer as GL holds one: row 0 is the bottom, one design unit per pixel.
    static PixelTarget bottomUp(uint32_t* pixels, int width, int height);
};

class Rasterizer {
public:
    /// `bands` horizontal bands (1 = everything on the calling thread).
    explicit Rasterizer(int bands = 1, ThreadPool* pool = nullptr);
    void setBands(int bands) { bands_ = bands < 1 ? 1 : bands; }
    int getBands() const { return bands_; }

    /// Draws the list over what the target holds. `initialMask` is the channel mask in force
    /// until the list's first ColorMaskCommand.
    void execute(const DrawList& list, const PixelTarget& target,
                 const ColorMask& initialMask = ColorMask{}) const;
    /// A frame: each band clears its own rows to `clearArgb` and draws the list; the clear is
    /// skipped when the list's first command covers the whole target with an opaque picture.
    void drawFrame(const DrawList& list, const PixelTarget& target, uint32_t clearArgb) const;

    /// The band count for a frame on `pool`: a few bands per thread, so that rows that cost more
    /// (the pictures rarely spread evenly down the screen) are shared out as the threads free up.
    static int defaultBands(const ThreadPool& pool);

private:
    void run(const DrawList& list, const PixelTarget& target, const ColorMask& initialMask,
             const uint32_t* clearArgb) const;

    int bands_;
    ThreadPool* pool_;
};

/// Fills a whole buffer with one premultiplied pixel.
void fillPixels(uint32_t* pixels, int width, int height, int strideBytes, uint32_t argb);

}  // namespace engine
