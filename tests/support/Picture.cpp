/*
 * Gives tests pixel reads in design points, taken from a capture of the running scene or from a
 * picture file. Design y runs up while image rows run down, so both point readers turn y over
 * before they fetch a pixel. The comparisons build on these reads, except the sprite check, which
 * compares whole textures.
 */
#include "tests/support/Picture.h"

#include <algorithm>
#include <cstdlib>

#include "engine/director/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/PhotoCapture.h"

namespace gametest {

Picture Picture::ofScreen() {
    return Picture(PhotoCapture::take({engine::Director::getInstance()->getRunningScene()}));
}

Picture Picture::fromFile(const std::string& path) {
    return Picture(engine::RefPtr<engine::Image>(engine::Image::createWithFile(path)));
}

engine::Color3B Picture::at(engine::Vec2 p) const {
    // The casts drop the fraction, so x = 12.9 reads column 12. In a picture 768 high, y = 0 reads
    // row 767 and y = 767 reads row 0.
    const int x = static_cast<int>(p.x), y = height() - 1 - static_cast<int>(p.y);
    if (!valid() || x < 0 || y < 0 || x >= width() || y >= height()) return engine::Color3B::black();
    const uint32_t argb = image_->pixelAt(x, y);
    const uint32_t a = argb >> 24;
    if (a == 0) return engine::Color3B::black();
    // Undoes the premultiplied alpha, rounding to nearest: a channel of 64 at alpha 128 gives
    // (16320 + 64) / 128 = 128. The cap holds a channel larger than its alpha at 255, and the
    // return above keeps a zero alpha out of the division.
    auto straight = [a](uint32_t c) { return static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a)); };
    return {straight((argb >> 16) & 0xff), straight((argb >> 8) & 0xff), straight(argb & 0xff)};
}

int Picture::differencesIn(const Picture& other, const engine::Rect& area, int tolerance) const {
    int differing = 0;
    for (int y = static_cast<int>(area.getMinY()); y < static_cast<int>(area.getMaxY()); ++y)
        for (int x = static_cast<int>(area.getMinX()); x < static_cast<int>(area.getMaxX()); ++x) {
            const engine::Vec2 p{static_cast<float>(x), static_cast<float>(y)};
            // Tested apart from the colours because at() reads black outside a picture, so two
            // points outside would otherwise compare as equal.
            const bool inside = valid() && other.valid() && x >= 0 && y >= 0 && x < std::min(width(), other.width()) &&
                                y < std::min(height(), other.height());
            if (!inside || !near(at(p), other.at(p), tolerance)) ++differing;
        }
    return differing;
}

void Picture::keep(const std::string& name) const {
    const char* dir = std::getenv("SEAMLARK_SNAPSHOT_DIR");
    if (!dir || !*dir || !valid()) return;
    image_->saveToFile(std::string(dir) + "/" + name);
}

bool showsPicture(const engine::Sprite* sprite, const std::string& file) {
    if (!sprite || !sprite->getTexture()) return false;
    const engine::Texture2D* shown = sprite->getTexture();
    const engine::Texture2D* picture = engine::TextureCache::getInstance()->addImage(file);
    if (shown == picture) return true;
    const int w = picture->getPixelsWide(), h = picture->getPixelsHigh();
    // The sizes are compared first because std::equal reads w * h pixels from both textures. A
    // placeholder is no match by its pixels.
    return shown->getPixelsWide() == w && shown->getPixelsHigh() == h && !picture->isPlaceholder() &&
           std::equal(shown->pixels(), shown->pixels() + size_t(w) * size_t(h), picture->pixels());
}

bool near(engine::Color3B a, engine::Color3B b, int tolerance) {
    return std::abs(int(a.r) - int(b.r)) <= tolerance && std::abs(int(a.g) - int(b.g)) <= tolerance &&
           std::abs(int(a.b) - int(b.b)) <= tolerance;
}

// Answers the pixel as stored, without the division by alpha that Picture::at makes.
uint32_t pixelAt(const engine::Image& image, engine::Vec2 p) {
    return image.pixelAt(int(p.x), image.getHeight() - 1 - int(p.y));
}

int channelDistance(uint32_t a, uint32_t b) {
    int d = 0;
    // Red, green and blue in turn: 0xff102030 against 0x00102836 differs by 0, 8 and 6, so the
    // answer is 8.
    for (int shift : {16, 8, 0}) d = std::max(d, std::abs(int((a >> shift) & 255u) - int((b >> shift) & 255u)));
    return d;
}

}  // namespace gametest
