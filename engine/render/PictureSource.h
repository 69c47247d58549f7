// A picture as the rasterizer's own loops read it, byte for byte as pixman would fetch it for the
// same composite: its texels (a picture without alpha reads as opaque), the 16.16 map from pixel
// centres to texels, bilinear sampling with the texels past the edges either the edge's own (an
// upright picture, pixman's PAD) or transparent (a turned one, pixman's NONE), or texels read one
// to one (a picture at unit scale on texel centres), and the source's mask: none, the opacity,
// or the tint (each channel times the tinted colour, a component-alpha mask).
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/render/PixelOps.h"
#include "engine/render/PixmanTransform.h"

namespace engine {

struct PictureSource {
    enum class Reading : uint8_t { OneToOne, Bilinear };
    enum class Mask : uint8_t { None, Opacity, Tint };

    const uint32_t* bits = nullptr;  // texel (0, 0) of the picture's rectangle
    int w = 0, h = 0;                // the rectangle in texels
    size_t stride = 0;               // texels from one row to the next
    uint32_t alphaOr = 0;            // 0xff000000 for a picture without alpha
    Reading reading = Reading::Bilinear;
    bool pad = true;                 // past the edges: the edge texels (else transparent)
    // Bilinear: the map of the source's own pixel grid, whose pixel (0, 0) is canvas pixel
    // (originX, originY).
    pixelops::FixedMap map;
    int originX = 0, originY = 0;
    // One to one: pixel (x, y) reads texel (x + columnOffset, rowBase + y * rowStep).
    int columnOffset = 0, rowBase = 0, rowStep = 1;
    Mask mask = Mask::None;
    uint32_t maskValue = 0;          // the opacity (0..255) or the premultiplied tint

    /// The `n` source pixels of canvas row `y` from column `x` on, through the mask.
    void row(int x, int y, int n, uint32_t* out) const;
    /// Whether every texel those pixels read is transparent, so that they are too, through any
    /// mask (known for upright pictures; false when it cannot be told cheaply).
    bool rowIsClear(int x, int y, int n) const;

private:
    void bilinearRow(int x, int y, int n, uint32_t* out) const;
};

/// How the rasterizer reads a quad's picture over the pixels of `region` (inside its placement):
/// what the painter draws and what the occlusion of later pictures is worked out from.
struct QuadReading {
    /// The texels through the source map (no mask yet); set when `ownLoops`.
    PictureSource src;
    /// Whether our own loops can read it (a picture of at least 2 x 2 texels, of sane size).
    bool ownLoops = false;
    /// Unit scale with pixel centres on texel centres over the region: bilinear sampling gives the
    /// texels themselves. Then the texel under the region's first pixel and the direction along a
    /// row and down the rows (-1 when mirrored).
    bool texelExact = false;
    int texX0 = 0, texY0 = 0, stepX = 1, stepY = 1;
    bool oneToOne = false;  // texel exact the right way along the rows
    bool bilinear = false;  // not texel exact, under a linear filter
    /// The pixel the source map starts from (the quad's own corner, the same for every band, so
    /// that pixman's 16.16 transform neither overflows nor depends on the banding), and the map
    /// from that pixel's grid to the texels.
    int srcX0 = 0, srcY0 = 0;
    AffineD sourceMap;
};

/// The reading of quad `q`, placed at `p`, over the pixels of `region`.
QuadReading readQuad(const QuadCommand& q, const QuadPlacement& p, const IRect& region);

}  // namespace engine
