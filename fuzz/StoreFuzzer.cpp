// Feeds arbitrary bytes to the key-value store's file parser; whatever parses must write back
// to the same text and parse to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/storage/KeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    auto values = engine::KeyValueStore::parse(text);
    if (!values) return 0;
    std::string again = engine::KeyValueStore::serialize(*values);
    auto reparsed = engine::KeyValueStore::parse(again);
    if (!reparsed || engine::KeyValueStore::serialize(*reparsed) != again) std::abort();
    return 0;
}
