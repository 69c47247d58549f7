// Feeds arbitrary bytes to the particle plist loader and to its embedded-picture decoder
// (base64, then gzip), the two parts of a particle file that read untrusted bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/particles/ParticleConfig.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto config = engine::ParticleConfig::parse(data, size);
    if (config) {
        (void)config->emissionRate();
        (void)engine::decodeEmbeddedTexture(config->textureImageData);
    }
    // The picture decoder on its own, for inputs that are not plists.
    (void)engine::decodeEmbeddedTexture(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
