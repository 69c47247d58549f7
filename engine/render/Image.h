// A picture in memory: premultiplied a8r8g8b8 pixels (one uint32_t 0xAARRGGBB each, as pixman's
// PIXMAN_a8r8g8b8 and cairo's ARGB32 hold them), rows top-down, no padding between rows.
// PNG files come in through libpng (any colour type) and go out with their alpha channel.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Image : public Ref {
public:
    /// An empty image (0 x 0).
    static Image* create();
    /// A fully transparent image of the given size (autoreleased).
    static Image* create(int width, int height);
    /// Decodes a PNG file: an absolute path, or a name in the asset folder. Null (and one log line)
    /// when the file is missing, truncated or not a PNG.
    static Image* createWithFile(const std::string& fileOrPath);
    Image() = default;
    friend struct Construct;

    bool initWithSize(int width, int height);
    /// Decodes a PNG file; false (and one log line) when it cannot.
    bool initWithImageFile(const std::string& fileOrPath);
    /// Decodes PNG bytes; false and a reason in `error` when they are not a readable PNG or the
    /// picture is larger than the limits below (checked from the header, before any pixel
    /// memory is taken).
    bool initWithPngData(const uint8_t* data, size_t size, std::string* error = nullptr);

    /// The largest picture decoded: 4096 on a side and 4096 x 4096 pixels (64 MiB of pixels),
    /// four times the sides of the largest picture the game ships (1024 x 768).
    static constexpr uint32_t kMaxPictureSide = 4096;
    static constexpr uint64_t kMaxPicturePixels = uint64_t{4096} * 4096;
    /// Whether a picture of that size may be decoded; false and a reason in `error` if not.
    static bool acceptablePictureSize(uint32_t width, uint32_t height, std::string* error = nullptr);
    /// Copies straight (not premultiplied) RGBA8 bytes, rows top-down, `strideBytes` 0 = width * 4.
    bool initWithRGBA(const uint8_t* rgba, int width, int height, int strideBytes = 0);
    /// Copies premultiplied ARGB32 pixels, rows top-down, `strideBytes` 0 = width * 4 (negative:
    /// `argb` is the top row of a buffer held bottom row first).
    bool initWithPremultipliedARGB(const uint32_t* argb, int width, int height, int strideBytes = 0);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    uint32_t* data() { return pixels_.data(); }
    const uint32_t* data() const { return pixels_.data(); }
    size_t strideBytes() const { return size_t(width_) * 4; }
    /// The premultiplied ARGB pixel at (x, y) from the top left.
    uint32_t pixelAt(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }
    /// Straight RGBA8 bytes, rows top-down (what a PNG holds).
    std::vector<uint8_t> toRGBA() const;
    void flipVertically();

    /// How a PNG is compressed: zlib level and strategy, the row filter, and whether bands of
    /// rows are compressed in parallel (one zlib stream still; otherwise libpng writes it).
    struct PngSettings {
        int zlibLevel = 1;
        int zlibStrategy = 3;     // Z_RLE
        int filters = 0x10;       // PNG_FILTER_SUB; the parallel writer knows SUB and NONE (0x08)
        bool parallel = true;
    };
    /// Encodes as an RGBA PNG. The defaults are the fast ones measured on full frames: a
    /// 1024 x 768 capture takes a few milliseconds instead of a few hundred, for a larger file.
    std::vector<uint8_t> encodePng(const PngSettings& settings) const;
    std::vector<uint8_t> encodePng() const { return encodePng(PngSettings{}); }
    /// Writes a PNG with alpha, atomically: an absolute path, or a name in the writable folder.
    /// False (and one log line) on failure, leaving any old file as it was.
    bool saveToFile(const std::string& pathOrName) const;

    /// Premultiplied ARGB rows held elsewhere, in the order the picture's rows go top-down:
    /// row y starts at first + y * stridePixels (a negative stride walks a buffer held bottom
    /// row first, as a render texture holds its picture, so it needs no flipped copy).
    struct PixelRows {
        const uint32_t* first = nullptr;
        ptrdiff_t stridePixels = 0;
        int width = 0, height = 0;
        const uint32_t* row(int y) const { return first + y * stridePixels; }
    };
    static std::vector<uint8_t> encodePng(const PixelRows& rows, const PngSettings& settings);
    static std::vector<uint8_t> encodePng(const PixelRows& rows);
    /// saveToFile for such rows.
    static bool savePixelsToFile(const PixelRows& rows, const std::string& pathOrName);

private:
    static std::vector<uint8_t> encodeWithLibpng(const PixelRows& rows, const PngSettings& settings);

    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
};

/// Premultiplies straight RGBA8 into one ARGB32 pixel (rounded as GL and pixman round).
uint32_t premultiplyRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
/// The straight RGBA8 of a premultiplied ARGB32 pixel.
void unpremultiplyARGB(uint32_t argb, uint8_t out[4]);

}  // namespace engine
