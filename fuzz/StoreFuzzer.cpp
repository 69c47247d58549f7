// Feeds arbitrary bytes to the key-value store's file parser; whatever parses must write back
// to the same text and parse to the same values. Whatever a damaged text yields (the entries
// the store keeps) must write out as a whole store holding exactly those entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/storage/KeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    const auto salvaged = engine::KeyValueStore::parseEntries(text);
    const std::string written = engine::KeyValueStore::serialize(salvaged.values);
    const auto kept = engine::KeyValueStore::parse(written);  // compared as text: NaN != NaN
    if (!kept || engine::KeyValueStore::serialize(*kept) != written) std::abort();
    auto values = engine::KeyValueStore::parse(text);
    if (values.has_value() != salvaged.whole) std::abort();
    if (!values) return 0;
    std::string again = engine::KeyValueStore::serialize(*values);
    auto reparsed = engine::KeyValueStore::parse(again);
    if (!reparsed || engine::KeyValueStore::serialize(*reparsed) != again) std::abort();
    return 0;
}
