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

}  // namespace engine
