// Feeds arbitrary bytes to the texture atlas parser and reads back every region.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/skeleton/Atlas.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Atlas atlas;
    if (!atlas.parse(std::string(reinterpret_cast<const char*>(data), size))) return 0;
    for (const engine::AtlasRegion& region : atlas.regions()) {
        if (atlas.findRegion(region.name) == nullptr) __builtin_trap();
        (void)atlas.textureOf(region);
    }
    return 0;
}
