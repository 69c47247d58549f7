// Pictures whose header is what breaks a reader: the input gives the header's fields (width and
// height anywhere in 32 bits, bit depth, colour type, interlace) and the bytes of the picture
// data, and the target writes a PNG with a valid header around them. A header may claim a
// picture of gigabytes; it must be refused from the header, before any pixel memory is taken
// (the run's memory limit catches a decoder that allocates first), or decoded within the limit.
#include <fuzzer/FuzzedDataProvider.h>
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Image.h"

namespace {

void putBig32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void putChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    putBig32(out, uint32_t(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putBig32(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    // Mostly sizes near the limit and the extremes, sometimes anything at all.
    auto side = [&] {
        switch (in.ConsumeIntegralInRange<int>(0, 3)) {
            case 0: return in.ConsumeIntegralInRange<uint32_t>(1, 64);
            case 1: return in.ConsumeIntegralInRange<uint32_t>(engine::Image::kMaxPictureSide - 2,
                                                               engine::Image::kMaxPictureSide + 2);
            case 2: return in.ConsumeIntegralInRange<uint32_t>(16384, 0x7fffffff);
            default: return in.ConsumeIntegral<uint32_t>();
        }
    };
    const uint32_t width = side(), height = side();
    static const uint8_t kDepths[] = {1, 2, 4, 8, 16};
    static const uint8_t kColours[] = {0, 2, 3, 4, 6};
    std::vector<uint8_t> ihdr;
    putBig32(ihdr, width);
    putBig32(ihdr, height);
    ihdr.push_back(in.PickValueInArray(kDepths));
    ihdr.push_back(in.PickValueInArray(kColours));
    ihdr.push_back(0);
    ihdr.push_back(0);
    ihdr.push_back(in.ConsumeBool() ? 1 : 0);  // interlace
    const bool compress = in.ConsumeBool();
    std::vector<uint8_t> raw = in.ConsumeRemainingBytes<uint8_t>();
    std::vector<uint8_t> idat = raw;
    if (compress) {  // well-formed zlib data, so decoding goes past the first row
        uLongf bound = compressBound(uLong(raw.size()));
        idat.resize(bound);
        if (compress2(idat.data(), &bound, raw.data(), uLong(raw.size()), 1) != Z_OK) return 0;
        idat.resize(bound);
    }
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    putChunk(png, "IHDR", ihdr);
    if (ihdr[9] == 3) putChunk(png, "PLTE", {0, 0, 0, 255, 255, 255});
    putChunk(png, "IDAT", idat);
    putChunk(png, "IEND", {});
    engine::Image image;
    std::string error;
    image.initWithPngData(png.data(), png.size(), &error);
    return 0;
}
