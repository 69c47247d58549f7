// Property lists whose size is what breaks a reader: a few input bytes give a recipe (format,
// nesting depth up to 300,000, the container kinds, how often each level names the next, a
// tail of raw bytes at the bottom) and the target builds the document, megabytes of it when the
// recipe asks, far beyond what byte-level fuzzing of small inputs reaches. Every document must
// be read or refused without overflowing the stack or expanding shared members without end.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/data/PropertyList.h"

namespace {

constexpr uint32_t kMaxLevels = 300000;

void putBig(std::string& out, uint64_t v, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) out += char((v >> shift) & 0xff);
}

// Level i holds level i + 1 `fanOut` times (arrays) or under `fanOut` keys (dictionaries).
std::string binaryDocument(uint32_t levels, int fanOut, const std::vector<bool>& dictAt, const std::string& tail) {
    const int refSize = 4, offsetSize = 4;
    std::string out = "bplist00";
    std::vector<uint64_t> offsets;
    const uint64_t keyObject = levels, tailObject = levels + 1;
    for (uint32_t i = 0; i < levels; ++i) {
        offsets.push_back(out.size());
        const bool dict = dictAt[i % dictAt.size()];
        const int members = i + 1 < levels ? fanOut : 1;
        const uint64_t member = i + 1 < levels ? i + 1 : tailObject;
        out += char((dict ? 0xD0 : 0xA0) | members);
        if (dict)
            for (int m = 0; m < members; ++m) putBig(out, keyObject, refSize);
        for (int m = 0; m < members; ++m) putBig(out, member, refSize);
    }
    offsets.push_back(out.size());
    out += "\x51k";  // the one key, "k"
    offsets.push_back(out.size());
    out += char(0x40 | std::min<size_t>(tail.size(), 14));  // the tail as data
    out += tail.substr(0, 14);
    const uint64_t tableAt = out.size();
    for (uint64_t at : offsets) putBig(out, at, offsetSize);
    out += std::string(6, '\0');
    out += char(offsetSize);
    out += char(refSize);
    putBig(out, offsets.size(), 8);
    putBig(out, 0, 8);
    putBig(out, tableAt, 8);
    return out;
}

std::string xmlDocument(uint32_t levels, const std::vector<bool>& dictAt, const std::string& tail) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">";
    xml.reserve(levels * 20 + tail.size() + 64);
    for (uint32_t i = 0; i < levels; ++i) xml += dictAt[i % dictAt.size()] ? "<dict><key>k</key>" : "<array>";
    xml += tail;
    for (uint32_t i = levels; i-- > 0;) xml += dictAt[i % dictAt.size()] ? "</dict>" : "</array>";
    return xml + "</plist>";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const bool binary = in.ConsumeBool();
    // Mostly shallow documents, which run fast and explore the readers; huge ones when asked.
    const bool huge = in.ConsumeBool();
    const uint32_t levels = in.ConsumeIntegralInRange<uint32_t>(0, huge ? kMaxLevels : 200);
    const int fanOut = in.ConsumeIntegralInRange<int>(1, 14);
    std::vector<bool> dictAt;
    for (int i = in.ConsumeIntegralInRange<int>(1, 8); i > 0; --i) dictAt.push_back(in.ConsumeBool());
    const std::string tail = in.ConsumeRemainingBytesAsString();
    const std::string doc = binary ? binaryDocument(levels, fanOut, dictAt, tail) : xmlDocument(levels, dictAt, tail);
    engine::PlistValue root = engine::parsePropertyList(doc.data(), doc.size(), "fuzz input");
    (void)root.size();
    return 0;
}
