// Feeds arbitrary bytes to the property-list loader and walks whatever tree comes out through
// every typed getter, as the particle and level loaders do.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/data/PropertyList.h"

namespace {

void walk(const engine::PlistValue& v, int depth) {
    if (depth > 100) return;
    (void)v.asInt(1);
    (void)v.asFloat(1.f);
    (void)v.asBool(true);
    (void)v.asData().size();
    engine::PointFromString(v.asString());
    for (const auto& [key, member] : v.asDictionary()) {
        (void)v.getFloat(key);
        walk(member, depth + 1);
    }
    for (size_t i = 0; i <= v.size(); ++i) walk(v[i], depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogToStderr(false);  // every malformed input logs a line; keep the run quiet
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::PlistValue root = engine::parsePropertyList(data, size, "fuzz input");
    walk(root, 0);
    engine::PointFromString(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
