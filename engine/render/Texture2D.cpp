/*
 * Builds textures from images, raw pixels or a plain colour and keeps their pixels in one tightly
 * packed buffer. The init paths all pass through initBlank, which sets the size, clears the pixels
 * and resets the opaque flag; callers then fill in the pixels and settle the flag. The pixman
 * image is a view of that same buffer, so it has to go before the buffer is replaced.
 */
#include "engine/render/Texture2D.h"

#include <pixman.h>

#include <cstdio>
#include <cstring>

#include "engine/base/Create.h"
#include "engine/render/Image.h"

namespace engine {

Texture2D* Texture2D::createWithImage(const Image& image) {
    return createWith<Texture2D>([&](Texture2D& t) { return t.initWithImage(image); });
}

Texture2D* Texture2D::createWithRGBA(const uint8_t* rgba, int width, int height, int strideBytes) {
    Image image;
    image.initWithRGBA(rgba, width, height, strideBytes);
    return createWithImage(image);
}

Texture2D* Texture2D::createWithARGB(const uint32_t* argb, int width, int height, int strideBytes) {
    return createWith<Texture2D>([&](Texture2D& t) { return t.initWithARGB(argb, width, height, strideBytes); });
}

Texture2D* Texture2D::createBlank(int width, int height) {
    return createWith<Texture2D>([&](Texture2D& t) { return t.initBlank(width, height); });
}

Texture2D* Texture2D::createSolid(int width, int height, Color4B color) {
    return createWith<Texture2D>([&](Texture2D& t) {
        if (!t.initBlank(width, height)) return false;
        uint32_t p = premultiplyRGBA(color.r, color.g, color.b, color.a);
        std::fill(t.pixels_.begin(), t.pixels_.end(), p);
        // Set after initBlank, which resets the flag to false.
        t.opaque_ = color.a == 255;
        return true;
    });
}

Texture2D::~Texture2D() {
    if (pixman_) pixman_image_unref(pixman_);
}

bool Texture2D::initWithImage(const Image& image) {
    return initWithARGB(image.data(), image.getWidth(), image.getHeight());
}

bool Texture2D::initWithARGB(const uint32_t* argb, int width, int height, int strideBytes) {
    if (!initBlank(width, height)) return false;
    if (strideBytes == 0) strideBytes = width * 4;
    const auto* bytes = reinterpret_cast<const uint8_t*>(argb);
    // Gathers the AND of all texels, whose top byte stays 0xff only if every alpha is 255. Alphas
    // 0xff and 0x80 leave 0x80, so the texture is not opaque.
    uint32_t alphaAnd = 0xff000000u;
    for (int y = 0; y < height; ++y) {
        uint32_t* row = &pixels_[size_t(y) * width];
        // Copying row by row drops any padding: with width 3 and a stride of 16, 12 bytes are
        // taken and 4 skipped.
        std::memcpy(row, bytes + size_t(y) * strideBytes, size_t(width) * 4);
        for (int x = 0; x < width; ++x) alphaAnd &= row[x];
    }
    opaque_ = (alphaAnd & 0xff000000u) == 0xff000000u;
    return true;
}

bool Texture2D::initBlank(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    // The old image points into pixels_, which the assign below may reallocate.
    if (pixman_) {
        pixman_image_unref(pixman_);
        pixman_ = nullptr;
    }
    width_ = width;
    height_ = height;
    pixels_.assign(size_t(width) * size_t(height), 0u);
    opaque_ = false;
    return true;
}

pixman_image* Texture2D::pixmanImage() {
    opaque_ = false;  // glyphs are painted through it
    // Made once and owned by the texture: the caller gets no reference of its own and must not
    // unref it.
    if (!pixman_ && width_ > 0)
        pixman_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, width_, height_, pixels_.data(), strideBytes());
    return pixman_;
}

Image* Texture2D::newImage() const {
    auto* image = new Image();
    image->initWithPremultipliedARGB(pixels_.data(), width_, height_);
    return image;
}

std::string Texture2D::describe() const {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "Texture2D(%dx%d%s%s)", width_, height_,
                  filter_ == TextureFilter::Nearest ? ", nearest" : "", placeholder_ ? ", placeholder" : "");
    return buffer;
}

}  // namespace engine
