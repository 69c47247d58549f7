/*
 * Keeps pictures as premultiplied ARGB words and converts them from and to PNG, which stores
 * straight RGBA. Reading goes through libpng into a temporary RGBA buffer that initWithRGBA
 * premultiplies. Writing turns rows back to straight colour through a shared table, and encodePng
 * picks either the banded zlib writer or libpng's own. Both writers report failure as an empty
 * vector, which savePixelsToFile relies on to avoid writing a broken file.
 */
#include "engine/render/Image.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

#include "engine/base/Create.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/ThreadPool.h"

namespace engine {

// Adding 127 before dividing rounds to nearest: 200 at alpha 128 is 25600, and 25727 / 255 gives
// 100.
uint32_t premultiplyRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (uint32_t(a) << 24) | (mul(r) << 16) | (mul(g) << 8) | mul(b);
}

namespace {
/// un[a][c] = the straight value of premultiplied c at alpha a (64 KiB, made once): a table
/// keeps PNG writing from dividing three times a pixel.
struct UnpremultiplyTable {
    uint8_t un[256][256];
    // Alpha 0 has no colour to recover and gives 0, which also avoids the division by zero. The
    // cap at 255 covers a colour greater than its alpha, which premultiplied data should not hold.
    // Rounding loses a little on the way: 200 at alpha 128 is stored as 100 and comes back as
    // (25500 + 64) / 128 = 199.
    UnpremultiplyTable() {
        for (uint32_t a = 0; a < 256; ++a)
            for (uint32_t c = 0; c < 256; ++c)
                un[a][c] = a == 0 ? 0 : uint8_t(std::min<uint32_t>(255, (c * 255 + a / 2) / a));
    }
};
const UnpremultiplyTable& unpremultiplyTable() {
    // The bands of the parallel writer may all ask for the table at once; a local static is built
    // by one of them while the others wait.
    static const UnpremultiplyTable table;
    return table;
}

// Writes 4 * width bytes in the order R, G, B, A, whatever the machine's byte order, as it shifts
// each channel out of the word.
void unpremultiplyRow(const uint32_t* src, int width, uint8_t* out) {
    const auto& un = unpremultiplyTable().un;
    for (int x = 0; x < width; ++x, out += 4) {
        uint32_t p = src[x], a = p >> 24;
        out[0] = un[a][(p >> 16) & 0xff];
        out[1] = un[a][(p >> 8) & 0xff];
        out[2] = un[a][p & 0xff];
        out[3] = uint8_t(a);
    }
}
}  // namespace

void unpremultiplyARGB(uint32_t argb, uint8_t out[4]) { unpremultiplyRow(&argb, 1, out); }

Image* Image::create() {
    return createWith<Image>([](Image&) { return true; });
}

Image* Image::create(int width, int height) {
    return createWith<Image>([&](Image& image) { return image.initWithSize(width, height); });
}

Image* Image::createWithFile(const std::string& fileOrPath) {
    return createWith<Image>([&](Image& image) { return image.initWithImageFile(fileOrPath); });
}

bool Image::initWithSize(int width, int height) {
    // One negative side empties both, so that width_, height_ and the length of pixels_ agree.
    if (width < 0 || height < 0) width = height = 0;
    width_ = width;
    height_ = height;
    pixels_.assign(size_t(width) * size_t(height), 0u);
    return true;
}

bool Image::initWithImageFile(const std::string& fileOrPath) {
    std::string path = FileUtils::instance().fullPathForFilename(fileOrPath);
    auto bytes = FileUtils::instance().readFile(path);
    if (!bytes) {
        logError("Image: cannot read %s", path.c_str());
        return false;
    }
    std::string error;
    if (!initWithPngData(bytes->data(), bytes->size(), &error)) {
        logError("Image: %s is not a readable PNG (%s)", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

bool Image::acceptablePictureSize(uint32_t width, uint32_t height, std::string* error) {
    // The product is taken in 64 bits, because two 32-bit sides can wrap around: 65536 x 65536
    // would come out as 0.
    if (width <= kMaxPictureSide && height <= kMaxPictureSide && uint64_t{width} * height <= kMaxPicturePixels)
        return true;
    if (error)
        *error = "picture of " + std::to_string(width) + " x " + std::to_string(height) + " is larger than " +
                 std::to_string(kMaxPictureSide) + " x " + std::to_string(kMaxPictureSide);
    return false;
}

// Each failure returns before initWithRGBA, so an image that already held pixels keeps them.
bool Image::initWithPngData(const uint8_t* data, size_t size, std::string* error) {
    // The simplified libpng API converts every colour type (palette, grey, 16-bit, tRNS) to
    // RGBA8 and reports corrupt or truncated data as a failure instead of a longjmp.
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) {
        if (error) *error = png.message;
        png_image_free(&png);
        return false;
    }
    // The header alone gives the size: refuse before the pixel buffer is allocated.
    if (!acceptablePictureSize(png.width, png.height, error)) {
        png_image_free(&png);
        return false;
    }
    // The format must be set before PNG_IMAGE_SIZE, which works out the bytes per pixel from it.
    png.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr)) {
        if (error) *error = png.message;
        png_image_free(&png);
        return false;
    }
    return initWithRGBA(rgba.data(), int(png.width), int(png.height));
}

bool Image::initWithRGBA(const uint8_t* rgba, int width, int height, int strideBytes) {
    initWithSize(width, height);
    // A stride of 0 means that the rows follow each other without padding.
    if (strideBytes == 0) strideBytes = width * 4;
    for (int y = 0; y < height_; ++y) {
        const uint8_t* row = rgba + size_t(y) * strideBytes;
        uint32_t* out = &pixels_[size_t(y) * width_];
        // premultiplyRGBA's rounding, (c * a + 127) / 255, in the shift form on whole words (red
        // and blue side by side in one), which vectorises: c * a / 255 is never a half, so
        // rounding to nearest gives the same value.
        for (int x = 0; x < width_; ++x) {
            uint32_t p;
            // Copied instead of read through a cast, since the bytes need not be aligned for a
            // 32-bit word.
            std::memcpy(&p, row + 4 * size_t(x), 4);  // a b g r from the top byte down
            uint32_t a = p >> 24;
            // Red sits in the low half and blue in the high half. Each half is at most 255 * 255 +
            // 128 = 65153, so red cannot carry into blue; the masks below remove the bits that
            // blue shifts down into red's half.
            uint32_t rb = (p & 0x00ff00ffu) * a + 0x00800080u;
            rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
            uint32_t g = ((p >> 8) & 0xffu) * a + 128u;
            g = (g + (g >> 8)) >> 8;
            // Red moves up to bits 16 to 23 and blue down to bits 0 to 7, which turns the loaded
            // order into ARGB. Alpha is taken over unchanged.
            out[x] = (p & 0xff000000u) | ((rb & 0xffu) << 16) | (g << 8) | (rb >> 16);
        }
    }
    return true;
}

bool Image::initWithPremultipliedARGB(const uint32_t* argb, int width, int height, int strideBytes) {
    initWithSize(width, height);
    if (strideBytes == 0) strideBytes = width * 4;
    const auto* bytes = reinterpret_cast<const uint8_t*>(argb);
    for (int y = 0; y < height_; ++y)
        std::memcpy(&pixels_[size_t(y) * width_], bytes + ptrdiff_t(y) * strideBytes, size_t(width_) * 4);
    return true;
}

std::vector<uint8_t> Image::toRGBA() const {
    std::vector<uint8_t> out(pixels_.size() * 4);
    // pixels_ has no padding between rows, so the whole picture can be converted as one long row.
    unpremultiplyRow(pixels_.data(), int(pixels_.size()), out.data());
    return out;
}

void Image::flipVertically() {
    // With three rows only 0 and 2 change places and the middle one stays. An empty image starts
    // with bottom at -1 and does nothing.
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&pixels_[size_t(top) * width_], &pixels_[size_t(top) * width_] + width_,
                         &pixels_[size_t(bottom) * width_]);
}

namespace {

using PixelRows = Image::PixelRows;


// libpng gets this struct twice, as its output pointer and as its error pointer. encodeRows fills
// `jump`, and jumping to it is valid only while that call is still running.
struct PngWriteState {
    std::vector<uint8_t>* out;
    std::jmp_buf jump;
    std::string error;
};

void pngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* state = static_cast<PngWriteState*>(png_get_io_ptr(png));
    state->out->insert(state->out->end(), data, data + length);
}

// Nothing to flush in memory, but the function has to be there: given null, libpng would install
// its own stdio flush.
void pngFlush(png_structp) {}

// libpng requires that an error handler does not return. The message is copied first, then control
// goes back to the setjmp in encodeRows, which returns false.
void pngError(png_structp png, png_const_charp message) {
    auto* state = static_cast<PngWriteState*>(png_get_error_ptr(png));
    state->error = message;
    std::longjmp(state->jump, 1);
}

void pngWarning(png_structp, png_const_charp) {}

/// Everything that owns memory lives outside the setjmp frame, so a longjmp leaks nothing.
bool encodeRows(png_structp png, png_infop info, const PixelRows& rows, const Image::PngSettings& settings,
                std::vector<uint8_t>& row, PngWriteState& state) {
    if (setjmp(state.jump)) return false;
    png_set_write_fn(png, &state, pngWrite, pngFlush);
    png_set_IHDR(png, info, png_uint_32(rows.width), png_uint_32(rows.height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, settings.zlibLevel);
    png_set_compression_strategy(png, settings.zlibStrategy);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, settings.filters);
    png_write_info(png, info);
    for (int y = 0; y < rows.height; ++y) {
        unpremultiplyRow(rows.row(y), rows.width, row.data());
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    return true;
}

// --- the parallel writer: each band of rows is filtered and deflated on its own thread into a
// raw deflate segment ending on a byte boundary (Z_SYNC_FLUSH); the segments, one zlib header and
// the combined Adler-32 make one valid zlib stream in a single IDAT chunk.

void putBig32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void putChunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size) {
    putBig32(out, uint32_t(size));
    // The checksum covers the type and the data but not the length, so it starts here, after the
    // length has been written.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    putBig32(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

// What one band hands back. Each band writes only its own segment, so no lock is needed, and the
// adler of 1 is the checksum of no bytes.
struct Segment {
    std::vector<uint8_t> deflated;
    uLong adler = 1;
    size_t rawSize = 0;
    bool ok = true;
};

void deflateRows(const PixelRows& rows, int y0, int y1, bool last, const Image::PngSettings& settings, Segment& seg) {
    const int w = rows.width;
    // Each row has one byte in front for its filter type, so a row of 2 pixels takes 9 bytes.
    const size_t rowBytes = size_t(w) * 4 + 1;
    std::vector<uint8_t> raw(rowBytes * size_t(y1 - y0));
    const bool sub = settings.filters != PNG_FILTER_NONE;
    for (int y = y0; y < y1; ++y) {
        uint8_t* out = &raw[size_t(y - y0) * rowBytes];
        out[0] = sub ? 1 : 0;  // the filter type of the row
        unpremultiplyRow(rows.row(y), w, out + 1);
        // The loop below stops at byte 5: bytes 1 to 4 are the first pixel, which has no left
        // neighbour and stays as it is. A red of 10 followed by 13 is stored as 10, 3, and
        // differences wrap modulo 256 as PNG defines.
        if (!sub) continue;
        // SUB in place, from the right so that each byte still sees its unfiltered left neighbour.
        for (size_t i = size_t(w) * 4; i > 4; --i) out[i] = uint8_t(out[i] - out[i - 4]);
    }
    seg.rawSize = raw.size();
    // Taken over the filtered, uncompressed bytes, because that is what the zlib trailer checks.
    seg.adler = adler32(1, raw.data(), uInt(raw.size()));
    z_stream z{};
    // Negative window bits ask for raw deflate without header or trailer, since encodeParallel
    // writes one of each for all segments. The 15 means a 32 KiB window and has to agree with the
    // header written there.
    if (deflateInit2(&z, settings.zlibLevel, Z_DEFLATED, -15, 8, settings.zlibStrategy) != Z_OK) {
        seg.ok = false;
        return;
    }
    // The spare bytes leave room for the marker of a sync flush, so that a single deflate call can
    // take all the input.
    seg.deflated.resize(deflateBound(&z, uLong(raw.size())) + 16);
    z.next_in = raw.data();
    z.avail_in = uInt(raw.size());
    z.next_out = seg.deflated.data();
    z.avail_out = uInt(seg.deflated.size());
    int rc = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
    // The last band must reach the end of the stream; the others must have consumed all their
    // input, or rows would be missing from the middle of the picture.
    seg.ok = last ? rc == Z_STREAM_END : (rc == Z_OK && z.avail_in == 0);
    seg.deflated.resize(z.total_out);
    deflateEnd(&z);
}

std::vector<uint8_t> encodeParallel(const PixelRows& rows, const Image::PngSettings& settings) {
    const int h = rows.height;
    // A few bands per thread, so that a thread held up by the machine's other work does not hold
    // up the picture.
    const int bands = std::clamp(h / 32, 1, 3 * (ThreadPool::shared().workerCount() + 1));
    std::vector<Segment> segments(static_cast<size_t>(bands));
    // The segments are read right after this call, so it must not return before all bands are
    // done. Neighbouring bands compute their common border by the same formula, so no row is
    // skipped or written twice.
    ThreadPool::shared().run(bands, [&](int i) {
        deflateRows(rows, h * i / bands, h * (i + 1) / bands, i == bands - 1, settings, segments[size_t(i)]);
    });
    std::vector<uint8_t> idat = {0x78, 0x01};  // zlib header: deflate, 32 KiB window, fastest
    uLong adler = 1;
    // Must follow band order, for the bytes as well as for the checksum: adler32_combine appends
    // the second part to the first and needs its uncompressed length.
    for (const Segment& seg : segments) {
        if (!seg.ok) return {};
        idat.insert(idat.end(), seg.deflated.begin(), seg.deflated.end());
        adler = adler32_combine(adler, seg.adler, z_off_t(seg.rawSize));
    }
    putBig32(idat, uint32_t(adler));

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    putBig32(header, uint32_t(rows.width));
    putBig32(header, uint32_t(h));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    // The 64 covers the 57 bytes around the IDAT data: 8 of signature, 25 for IHDR, 12 for the
    // IDAT frame and 12 for IEND.
    png.reserve(idat.size() + 64);
    putChunk(png, "IHDR", header.data(), header.size());
    putChunk(png, "IDAT", idat.data(), idat.size());
    putChunk(png, "IEND", nullptr, 0);
    return png;
}

}  // namespace

std::vector<uint8_t> Image::encodePng(const PngSettings& settings) const {
    return encodePng(PixelRows{pixels_.data(), width_, width_, height_}, settings);
}

std::vector<uint8_t> Image::encodePng(const PixelRows& rows) { return encodePng(rows, PngSettings{}); }

std::vector<uint8_t> Image::encodePng(const PixelRows& rows, const PngSettings& settings) {
    if (rows.width <= 0 || rows.height <= 0 || !rows.first) return {};
    // The bands can work apart only because NONE and SUB never look at the row above. Filters that
    // do, or a mix that libpng chooses from, take the sequential path.
    if (settings.parallel && (settings.filters == PNG_FILTER_SUB || settings.filters == PNG_FILTER_NONE)) {
        std::vector<uint8_t> png = encodeParallel(rows, settings);
        if (png.empty()) logError("Image: PNG encoding failed (zlib)");
        return png;
    }
    return encodeWithLibpng(rows, settings);
}

std::vector<uint8_t> Image::encodeWithLibpng(const PixelRows& rows, const PngSettings& settings) {
    std::vector<uint8_t> out;
    out.reserve(size_t(rows.width) * rows.height * 2);
    PngWriteState state{&out, {}, {}};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<uint8_t> row(size_t(rows.width) * 4);
    bool ok = png && info && encodeRows(png, info, rows, settings, row, state);
    // Reached on success and after an error jump alike, so the libpng structures are freed on both
    // paths.
    png_destroy_write_struct(&png, &info);
    if (!ok) {
        logError("Image: PNG encoding failed (%s)", state.error.c_str());
        // Rows written before the error are thrown away, since an empty result is how callers
        // recognise a failure.
        out.clear();
    }
    return out;
}

bool Image::saveToFile(const std::string& pathOrName) const {
    return savePixelsToFile(PixelRows{pixels_.data(), width_, width_, height_}, pathOrName);
}

bool Image::savePixelsToFile(const PixelRows& rows, const std::string& pathOrName) {
    std::string path = pathOrName;
    // A name without a leading '/' is placed in the writable folder; an absolute path is used as
    // given.
    if (path.empty() || path.front() != '/') path = FileUtils::instance().getWritablePath() + path;
    if (rows.width <= 0 || rows.height <= 0 || !rows.first) {
        logError("Image: nothing to save to %s (empty image)", path.c_str());
        return false;
    }
    std::vector<uint8_t> png = encodePng(rows);
    // encodePng has already logged the reason, so nothing is added here, and an existing file at
    // the path is left alone.
    if (png.empty()) return false;
    return writeFileAtomically(path, png.data(), png.size());
}

}  // namespace engine
