#include "engine/data/PropertyList.h"

#include <plist/plist.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtils.h"

namespace engine {

namespace {

const PlistValue kNone;
const PlistValue::Dictionary kNoDictionary;
const PlistValue::Array kNoArray;
const PlistValue::Data kNoData;

// Deeper trees are cut off: no game file nests more than a few levels, and the limit keeps a
// hostile file from exhausting the stack.
constexpr int kMaxDepth = 64;
// Documents nested deeper than this are refused before libplist sees them: its parsers and its
// free recurse once per level, so 200,000 nested arrays overflow the stack. (The conversion's
// kMaxDepth above only guards our own recursion.) The XML count includes the <plist> element.
constexpr int kMaxDocumentDepth = kMaxDepth + 2;

template <typename T>
bool parseWhole(std::string_view text, T& out) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// libplist (2.2) aborts on an assertion when a dictionary key holds a NUL byte, which only a
// binary plist can express. Such files are not ours, so they are refused before parsing: every
// string object of the object table is checked. Answers false for anything it cannot follow;
// libplist then rejects the file itself.
uint64_t readBigEndian(const uint8_t* p, size_t n) {
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
}

bool binaryStringsHoldNul(const uint8_t* data, size_t size) {
    if (size < 8 + 32 || std::memcmp(data, "bplist", 6) != 0) return false;
    const uint8_t* trailer = data + size - 32;
    const size_t offsetSize = trailer[6];
    const uint64_t objects = readBigEndian(trailer + 8, 8);
    const uint64_t tableAt = readBigEndian(trailer + 24, 8);
    if (offsetSize == 0 || offsetSize > 8 || tableAt >= size || objects > (size - tableAt) / offsetSize) return false;
    for (uint64_t i = 0; i < objects; ++i) {
        uint64_t at = readBigEndian(data + tableAt + i * offsetSize, offsetSize);
        if (at >= size) continue;
        const uint8_t marker = data[at];
        const int kind = marker >> 4;
        if (kind != 0x5 && kind != 0x6) continue;  // ASCII and UTF-16 strings
        uint64_t length = marker & 0x0f;
        uint64_t start = at + 1;
        if (length == 0x0f) {  // the length follows as an integer object
            if (start >= size || (data[start] >> 4) != 0x1) continue;
            size_t n = size_t{1} << (data[start] & 0x0f);
            if (n > 8 || start + 1 + n > size) continue;
            length = readBigEndian(data + start + 1, n);
            start += 1 + n;
        }
        const uint64_t unit = kind == 0x6 ? 2 : 1;
        if (start > size || length > (size - start) / unit) continue;
        for (uint64_t c = 0; c < length; ++c) {
            const uint8_t* p = data + start + c * unit;
            if (unit == 1 ? p[0] == 0 : (p[0] == 0 && p[1] == 0)) return true;
        }
    }
    return false;
}

// --- nesting depth, found without recursion

// The element depth of XML text: start tags that are not self-closing open a level, end tags
// close one; comments, CDATA, declarations and processing instructions are skipped. Answers
// false as soon as the depth passes `limit`.
bool xmlDepthWithin(const char* text, size_t size, int limit) {
    std::string_view xml(text, size);
    int depth = 0;
    for (size_t at = xml.find('<'); at != std::string_view::npos; at = xml.find('<', at)) {
        std::string_view rest = xml.substr(at);
        auto skipPast = [&](std::string_view close) {
            size_t end = xml.find(close, at);
            at = end == std::string_view::npos ? xml.size() : end + close.size();
        };
        if (rest.starts_with("<!--")) {
            skipPast("-->");
        } else if (rest.starts_with("<![CDATA[")) {
            skipPast("]]>");
        } else if (rest.starts_with("<?")) {
            skipPast("?>");
        } else if (rest.starts_with("<!")) {
            skipPast(">");
        } else if (rest.starts_with("</")) {
            --depth;
            skipPast(">");
        } else {
            // A start tag; quoted attribute values may hold '>'.
            size_t i = at + 1;
            char quote = 0;
            for (; i < xml.size(); ++i) {
                const char c = xml[i];
                if (quote) {
                    if (c == quote) quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    break;
                }
            }
            const bool selfClosing = i < xml.size() && xml[i - 1] == '/';
            if (!selfClosing && ++depth > limit) return false;
            at = i;
        }
    }
    return true;
}

// A binary plist may share one object among many containers; libplist copies it at every
// reference, so 40 levels of arrays each naming the next twice would become 2^40 values. Files
// whose tree, written out, holds more values than this are refused.
constexpr uint64_t kMaxExpandedValues = uint64_t{1} << 20;

// The nesting depth of a binary plist: the object graph from the top object, each array, set
// or dictionary one level above its deepest member, found with an explicit stack and each
// object measured once. A reference cycle counts as too deep, and so does a tree that written
// out holds more than kMaxExpandedValues values. Answers true for anything it cannot follow
// (libplist then refuses the file itself).
bool binaryDepthWithin(const uint8_t* data, size_t size, int limit) {
    if (size < 8 + 32 || std::memcmp(data, "bplist", 6) != 0) return true;
    const uint8_t* trailer = data + size - 32;
    const size_t offsetSize = trailer[6];
    const size_t refSize = trailer[7];
    const uint64_t objects = readBigEndian(trailer + 8, 8);
    const uint64_t top = readBigEndian(trailer + 16, 8);
    const uint64_t tableAt = readBigEndian(trailer + 24, 8);
    if (offsetSize == 0 || offsetSize > 8 || refSize == 0 || refSize > 8 || tableAt >= size ||
        objects > (size - tableAt) / offsetSize || top >= objects)
        return true;
    // The member references of a container object, or an empty range.
    auto members = [&](uint64_t object, uint64_t& first, uint64_t& count) {
        count = 0;
        const uint64_t at = readBigEndian(data + tableAt + object * offsetSize, offsetSize);
        if (at >= size) return;
        const int kind = data[at] >> 4;
        if (kind != 0xA && kind != 0xC && kind != 0xD) return;  // array, set, dictionary
        uint64_t length = data[at] & 0x0f;
        uint64_t start = at + 1;
        if (length == 0x0f) {
            if (start >= size || (data[start] >> 4) != 0x1) return;
            const size_t n = size_t{1} << (data[start] & 0x0f);
            if (n > 8 || start + 1 + n > size) return;
            length = readBigEndian(data + start + 1, n);
            start += 1 + n;
        }
        if (kind == 0xD) {  // keys, then values: only the values nest
            if (length > (size - start) / (2 * refSize)) return;
            start += length * refSize;
        } else if (length > (size - start) / refSize) {
            return;
        }
        first = start;
        count = length;
    };
    enum : uint8_t { kUnseen, kOpen, kDone };
    std::vector<uint8_t> state(objects, kUnseen);
    std::vector<int> height(objects, 0);
    std::vector<uint64_t> weight(objects, 0);  // values in the written-out tree, saturating
    auto addWeight = [](uint64_t& to, uint64_t w) { to = std::min(kMaxExpandedValues + 1, to + w); };
    struct Frame {
        uint64_t object, first, count, next;
    };
    std::vector<Frame> stack;
    auto push = [&](uint64_t object) {
        Frame f{object, 0, 0, 0};
        members(object, f.first, f.count);
        state[object] = kOpen;
        stack.push_back(f);
        return int(stack.size()) <= limit;
    };
    if (!push(top)) return false;
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.next == f.count) {
            // While open, height holds the tallest member's; done, the object's own levels.
            state[f.object] = kDone;
            const int h = ++height[f.object];
            addWeight(weight[f.object], 1);
            const uint64_t w = weight[f.object];
            if (w > kMaxExpandedValues) return false;
            stack.pop_back();
            if (!stack.empty()) {
                height[stack.back().object] = std::max(height[stack.back().object], h);
                addWeight(weight[stack.back().object], w);
            }
            continue;
        }
        const uint64_t member = readBigEndian(data + f.first + f.next * refSize, refSize);
        ++f.next;
        if (member >= objects) continue;
        if (state[member] == kOpen) return false;  // a cycle
        if (state[member] == kDone) {
            if (int(stack.size()) + height[member] > limit) return false;
            height[f.object] = std::max(height[f.object], height[member]);
            addWeight(weight[f.object], weight[member]);
            if (weight[f.object] > kMaxExpandedValues) return false;
            continue;
        }
        if (!push(member)) return false;
    }
    return true;
}

PlistValue convert(plist_t node, int depth);

PlistValue convertDictionary(plist_t node, int depth) {
    PlistValue::Dictionary dict;
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(node, &it);
    if (!it) return dict;
    for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(node, it, &key, &value);
        if (!key) break;
        std::string name(key);
        std::free(key);
        if (value) dict.insert_or_assign(std::move(name), convert(value, depth + 1));
    }
    std::free(it);
    return dict;
}

PlistValue convert(plist_t node, int depth) {
    if (!node || depth > kMaxDepth) return {};
    switch (plist_get_node_type(node)) {
        case PLIST_DICT: return convertDictionary(node, depth);
        case PLIST_ARRAY: {
            PlistValue::Array array;
            uint32_t n = plist_array_get_size(node);
            array.reserve(n);
            for (uint32_t i = 0; i < n; ++i) array.push_back(convert(plist_array_get_item(node, i), depth + 1));
            return array;
        }
        case PLIST_STRING: {
            // By pointer and length: text may hold NUL bytes, which libplist's copying getter
            // refuses with an assertion.
            uint64_t length = 0;
            const char* text = plist_get_string_ptr(node, &length);
            return text ? std::string(text, length) : std::string();
        }
        case PLIST_UINT: {
            // libplist keeps every integer as 64 bits; negative values come back two's complement.
            uint64_t u = 0;
            plist_get_uint_val(node, &u);
            return static_cast<int64_t>(u);
        }
        case PLIST_REAL: {
            double r = 0.0;
            plist_get_real_val(node, &r);
            return r;
        }
        case PLIST_BOOLEAN: {
            uint8_t b = 0;
            plist_get_bool_val(node, &b);
            return b != 0;
        }
        case PLIST_DATA: {
            uint64_t length = 0;
            const auto* bytes = reinterpret_cast<const uint8_t*>(plist_get_data_ptr(node, &length));
            return bytes ? PlistValue::Data(bytes, bytes + length) : PlistValue::Data();
        }
        case PLIST_DATE: {
            // Kept as seconds since 2001-01-01, the format's own epoch.
            int32_t sec = 0, usec = 0;
            plist_get_date_val(node, &sec, &usec);
            return static_cast<double>(sec) + usec / 1e6;
        }
        default: return {};
    }
}

}  // namespace

std::string PlistValue::asString(const std::string& fallback) const {
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    return fallback;
}

int64_t PlistValue::asInteger(int64_t fallback) const {
    switch (type()) {
        case Type::Integer: return std::get<int64_t>(v_);
        case Type::Boolean: return std::get<bool>(v_) ? 1 : 0;
        case Type::Real: {
            double r = std::get<double>(v_);
            if (!std::isfinite(r) || std::fabs(r) >= 9.2e18) return fallback;
            return static_cast<int64_t>(r);
        }
        case Type::String: {
            const std::string& s = std::get<std::string>(v_);
            int64_t i = 0;
            if (parseWhole(s, i)) return i;
            double r = 0.0;
            if (parseWhole(s, r) && std::isfinite(r) && std::fabs(r) < 9.2e18) return static_cast<int64_t>(r);
            return fallback;
        }
        default: return fallback;
    }
}

int PlistValue::asInt(int fallback) const {
    int64_t i = asInteger(fallback);
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(i);
}

double PlistValue::asReal(double fallback) const {
    switch (type()) {
        case Type::Real: return std::get<double>(v_);
        case Type::Integer: return static_cast<double>(std::get<int64_t>(v_));
        case Type::Boolean: return std::get<bool>(v_) ? 1.0 : 0.0;
        case Type::String: {
            double r = 0.0;
            return parseWhole(std::get<std::string>(v_), r) ? r : fallback;
        }
        default: return fallback;
    }
}

bool PlistValue::asBool(bool fallback) const {
    switch (type()) {
        case Type::Boolean: return std::get<bool>(v_);
        case Type::Integer: return std::get<int64_t>(v_) != 0;
        case Type::Real: return std::get<double>(v_) != 0.0;
        case Type::String: {
            std::string_view s = trimmed(std::get<std::string>(v_));
            if (s == "true" || s == "YES" || s == "1") return true;
            if (s == "false" || s == "NO" || s == "0") return false;
            return fallback;
        }
        default: return fallback;
    }
}

const PlistValue::Data& PlistValue::asData() const {
    if (auto* d = std::get_if<Data>(&v_)) return *d;
    return kNoData;
}

const PlistValue::Dictionary& PlistValue::asDictionary() const {
    if (auto* d = std::get_if<Dictionary>(&v_)) return *d;
    return kNoDictionary;
}

const PlistValue::Array& PlistValue::asArray() const {
    if (auto* a = std::get_if<Array>(&v_)) return *a;
    return kNoArray;
}

size_t PlistValue::size() const {
    if (auto* d = std::get_if<Dictionary>(&v_)) return d->size();
    if (auto* a = std::get_if<Array>(&v_)) return a->size();
    return 0;
}

bool PlistValue::has(const std::string& key) const { return asDictionary().count(key) != 0; }

const PlistValue& PlistValue::operator[](const std::string& key) const {
    const Dictionary& d = asDictionary();
    auto it = d.find(key);
    return it == d.end() ? kNone : it->second;
}

const PlistValue& PlistValue::operator[](size_t index) const {
    const Array& a = asArray();
    return index < a.size() ? a[index] : kNone;
}

PlistValue parsePropertyList(const void* data, size_t size, const std::string& what, std::string* error) {
    auto fail = [&](const char* why) {
        if (error)
            *error = why;
        else
            logError("plist: %s: %s", what.c_str(), why);
        return PlistValue();
    };
    if (!data || size == 0 || size > std::numeric_limits<uint32_t>::max()) return fail("empty or too large");
    if (binaryStringsHoldNul(static_cast<const uint8_t*>(data), size)) return fail("holds text with NUL bytes");
    const bool binary = size >= 6 && std::memcmp(data, "bplist", 6) == 0;
    if (binary ? !binaryDepthWithin(static_cast<const uint8_t*>(data), size, kMaxDocumentDepth)
               : !xmlDepthWithin(static_cast<const char*>(data), size, kMaxDocumentDepth))
        return fail("nested deeper than the limit");
    plist_t root = nullptr;
    plist_from_memory(static_cast<const char*>(data), static_cast<uint32_t>(size), &root);
    if (!root) return fail("not a property list");
    PlistValue value = convert(root, 0);
    plist_free(root);
    return value;
}

PlistValue loadPropertyList(const std::string& file) {
    FileUtils::instance().noteAssetRequest(file);
    auto bytes = FileUtils::instance().readFile(file);
    if (!bytes) {
        logError("plist: cannot read %s", file.c_str());
        return {};
    }
    return parsePropertyList(bytes->data(), bytes->size(), file);
}

Vec2 PointFromString(const std::string& text) {
    std::string_view s = trimmed(text);
    if (s.size() < 2 || s.front() != '{' || s.back() != '}') return {};
    s = s.substr(1, s.size() - 2);
    size_t comma = s.find(',');
    if (comma == std::string_view::npos || s.find(',', comma + 1) != std::string_view::npos) return {};
    float x = 0.f, y = 0.f;
    if (!parseWhole(s.substr(0, comma), x) || !parseWhole(s.substr(comma + 1), y)) return {};
    return {x, y};
}

}  // namespace engine
