// The screen: a premultiplied a8r8g8b8 canvas that the director's frames are drawn into, shown by
// the desktop host and saved by snapshots.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/FrameSink.h"
#include "engine/render/Rasterizer.h"

namespace engine {

class Image;

class SoftwareRenderer : public FrameSink {
public:
    /// A canvas of the given pixel size (the window's, or 1024 x 768).
    explicit SoftwareRenderer(int pixelWidth = 1024, int pixelHeight = 768, int bands = 0);
    void resize(int pixelWidth, int pixelHeight);
    /// 0 = a few bands per thread of the shared pool (Rasterizer::defaultBands).
    void setBands(int bands);
    int getBands() const { return rasterizer_.getBands(); }

    /// Clears to opaque black and draws the list, the design canvas stretched over the pixels.
    void drawFrame(const DrawList& list, Size designSize) override;
    uint64_t framesDrawn() const { return frames_; }

    const uint32_t* pixels() const { return pixels_.data(); }
    int width() const { return width_; }
    int height() const { return height_; }
    int strideBytes() const { return width_ * 4; }

    /// A copy of the canvas (upright); the caller owns the one reference.
    Image* newImage() const;
    /// Writes the canvas as a PNG: an absolute path or a name in the writable folder; atomic.
    bool saveToFile(const std::string& pathOrName) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
    Rasterizer rasterizer_;
    uint64_t frames_ = 0;
};

}  // namespace engine
