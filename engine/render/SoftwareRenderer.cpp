/*
 * Owns the canvas pixels and wraps them in a new top-down target for each frame, so a changed size
 * takes effect at the next drawFrame. Saving writes a temporary copy made by newImage and then
 * releases it.
 */
#include "engine/render/SoftwareRenderer.h"

#include <algorithm>

#include "engine/render/Image.h"
#include "engine/render/ThreadPool.h"

namespace engine {

SoftwareRenderer::SoftwareRenderer(int pixelWidth, int pixelHeight, int bands)
    : rasterizer_(1, &ThreadPool::shared()) {
    resize(pixelWidth, pixelHeight);
    setBands(bands);
}

void SoftwareRenderer::resize(int pixelWidth, int pixelHeight) {
    // Sizes below 1 become 1, so the buffer always has a pixel; the assign below also resets the
    // whole canvas to opaque black.
    width_ = std::max(pixelWidth, 1);
    height_ = std::max(pixelHeight, 1);
    pixels_.assign(size_t(width_) * height_, 0xff000000u);
}

void SoftwareRenderer::setBands(int bands) {
    rasterizer_.setBands(bands > 0 ? bands : Rasterizer::defaultBands(ThreadPool::shared()));
}

void SoftwareRenderer::drawFrame(const DrawList& list, Size designSize) {
    rasterizer_.drawFrame(list, PixelTarget::topDown(pixels_.data(), width_, height_, designSize), 0xff000000u);
    ++frames_;
}

Image* SoftwareRenderer::newImage() const {
    auto* image = new Image();
    image->initWithPremultipliedARGB(pixels_.data(), width_, height_);
    return image;
}

bool SoftwareRenderer::saveToFile(const std::string& pathOrName) const {
    Image* image = newImage();
    bool ok = image->saveToFile(pathOrName);
    image->release();
    return ok;
}

}  // namespace engine
