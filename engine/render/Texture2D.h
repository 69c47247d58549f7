// A texture: a picture the rasterizer samples. Premultiplied a8r8g8b8 pixels (0xAARRGGBB per
// uint32_t, rows top-down), one texel per design unit, with its own sampling filter.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

union pixman_image;

namespace engine {

class Image;

enum class TextureFilter : uint8_t { Nearest, Linear };

class Texture2D : public Ref {
public:
    /// Factories answer autoreleased textures (null only for an empty image).
    static Texture2D* createWithImage(const Image& image);
    /// Straight RGBA8 bytes, rows top-down; `strideBytes` 0 = width * 4.
    static Texture2D* createWithRGBA(const uint8_t* rgba, int width, int height, int strideBytes = 0);
    /// Premultiplied ARGB32 pixels, rows top-down; `strideBytes` 0 = width * 4.
    static Texture2D* createWithARGB(const uint32_t* argb, int width, int height, int strideBytes = 0);
    /// A fully transparent texture (render textures draw into one).
    static Texture2D* createBlank(int width, int height);
    /// A solid colour (the missing-picture placeholder is a magenta one).
    static Texture2D* createSolid(int width, int height, Color4B color);

    Texture2D() = default;
    friend struct Construct;
    ~Texture2D() override;
    bool initWithImage(const Image& image);
    bool initWithARGB(const uint32_t* argb, int width, int height, int strideBytes = 0);
    bool initBlank(int width, int height);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    /// In design units, which are texels.
    Size getContentSize() const { return Size(float(width_), float(height_)); }
    bool hasPremultipliedAlpha() const { return true; }

    /// Nearest-neighbour sampling (unsmoothed), shared by every sprite on this texture.
    void setAliasTexParameters() { filter_ = TextureFilter::Nearest; }
    /// Bilinear sampling (the default).
    void setAntiAliasTexParameters() { filter_ = TextureFilter::Linear; }
    void setFilter(TextureFilter f) { filter_ = f; }
    TextureFilter getFilter() const { return filter_; }

    /// Writable pixels: the texture no longer counts as opaque (it may be drawn into).
    uint32_t* pixels() {
        opaque_ = false;
        return pixels_.data();
    }
    const uint32_t* pixels() const { return pixels_.data(); }
    /// Whether every texel is opaque (alpha 255), known from the pixels it was made with; then
    /// drawing it needs no blending with what lies below.
    bool isOpaque() const { return opaque_; }
    int strideBytes() const { return width_ * 4; }
    uint32_t pixelAt(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }

    /// A pixman image over this texture's pixels, made on first use, for single-threaded work
    /// (painting glyphs into the texture, tests). The rasterizer wraps the pixels per band itself,
    /// since pixman images must not be shared between threads while one sets a transform.
    pixman_image* pixmanImage();

    /// A copy of the pixels as an image (rows as stored).
    Image* newImage() const;
    /// Whether the file it came from could not be read (it then shows the magenta placeholder).
    bool isPlaceholder() const { return placeholder_; }
    void setPlaceholder(bool p) { placeholder_ = p; }
    std::string describe() const;

private:
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
    TextureFilter filter_ = TextureFilter::Linear;
    bool placeholder_ = false;
    bool opaque_ = false;
    pixman_image* pixman_ = nullptr;
};

}  // namespace engine
