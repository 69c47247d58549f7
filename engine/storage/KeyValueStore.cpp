#include "engine/storage/KeyValueStore.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"

namespace engine {

namespace {

constexpr const char* kHeader = "seamlark-store 1";

std::string escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case ' ': out += "\\s"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            default: out += c;
        }
    }
    return out;
}

std::optional<std::string> unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 's': out += ' '; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'n': out += '\n'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

template <typename T>
std::optional<T> parseNumber(std::string_view text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <typename T>
std::string formatNumber(T value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);  // shortest round-trip form
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

std::string valueLine(const std::string& key, const KeyValueStore::Value& v) {
    std::string k = escape(key);
    switch (v.index()) {
        case 0: return "b " + k + " " + (std::get<bool>(v) ? "1" : "0");
        case 1: return "i " + k + " " + formatNumber(std::get<int>(v));
        case 2: return "f " + k + " " + formatNumber(std::get<float>(v));
        case 3: return "d " + k + " " + formatNumber(std::get<double>(v));
        default: return "s " + k + " " + escape(std::get<std::string>(v));
    }
}

std::optional<KeyValueStore::Value> parseValue(char type, std::string_view text) {
    switch (type) {
        case 'b':
            if (text == "1") return KeyValueStore::Value(true);
            if (text == "0") return KeyValueStore::Value(false);
            return std::nullopt;
        case 'i':
            if (auto n = parseNumber<int>(text)) return KeyValueStore::Value(*n);
            return std::nullopt;
        case 'f':
            if (auto n = parseNumber<float>(text)) return KeyValueStore::Value(*n);
            return std::nullopt;
        case 'd':
            if (auto n = parseNumber<double>(text)) return KeyValueStore::Value(*n);
            return std::nullopt;
        case 's':
            if (auto s = unescape(text)) return KeyValueStore::Value(std::move(*s));
            return std::nullopt;
        default: return std::nullopt;
    }
}

// Numeric reading of any stored value; strings count when they hold a whole number.
std::optional<double> asNumber(const KeyValueStore::Value& v) {
    switch (v.index()) {
        case 0: return std::get<bool>(v) ? 1.0 : 0.0;
        case 1: return std::get<int>(v);
        case 2: return std::get<float>(v);
        case 3: return std::get<double>(v);
        default: return parseNumber<double>(std::get<std::string>(v));
    }
}

/// "<path>.corrupt-<n>" with the first n not yet taken.
std::string asideName(const std::string& path) {
    for (int n = 1;; ++n) {
        std::string name = path + ".corrupt-" + std::to_string(n);
        std::error_code ec;
        if (!std::filesystem::exists(name, ec)) return name;
    }
}

/// Removes "<path>.tmp.*" files: temporaries of a flush that was killed before its rename.
/// Only this process writes the store, so no live flush owns one when the store is loaded.
void removeStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path file(path);
    const std::string prefix = file.filename().string() + ".tmp.";
    std::error_code ec;
    fs::directory_iterator it(file.has_parent_path() ? file.parent_path() : fs::path("."), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (it->path().filename().string().rfind(prefix, 0) == 0) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

}  // namespace

KeyValueStore* KeyValueStore::getInstance() {
    static KeyValueStore store;
    return &store;
}

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {}

void KeyValueStore::setPath(const std::string& path) {
    std::lock_guard lock(mutex_);
    path_ = path;
    values_.clear();
    loaded_ = false;
}

std::string KeyValueStore::getPath() const {
    std::lock_guard lock(mutex_);
    return path_.empty() ? FileUtils::instance().getWritablePath() + kFileName : path_;
}

std::string KeyValueStore::serialize(const std::map<std::string, Value>& values) {
    std::string out = std::string(kHeader) + "\n";
    for (const auto& [key, value] : values) out += valueLine(key, value) + "\n";
    out += "end " + std::to_string(values.size()) + "\n";
    return out;
}

std::optional<std::map<std::string, KeyValueStore::Value>> KeyValueStore::parse(const std::string& text) {
    std::map<std::string, Value> values;
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return std::nullopt;
    while (std::getline(in, line)) {
        if (line.starts_with("end ")) {
            auto count = parseNumber<size_t>(std::string_view(line).substr(4));
            std::string rest;
            bool onlyTrailing = !std::getline(in, rest);
            if (!count || *count != values.size() || !onlyTrailing) return std::nullopt;
            return values;
        }
        // "<type> <key> <value>": the escaped key and value hold no spaces.
        size_t keyEnd = line.find(' ', 2);
        if (line.size() < 3 || line[1] != ' ' || keyEnd == std::string::npos) return std::nullopt;
        auto key = unescape(std::string_view(line).substr(2, keyEnd - 2));
        auto value = parseValue(line[0], std::string_view(line).substr(keyEnd + 1));
        if (!key || !value || values.count(*key)) return std::nullopt;
        values.emplace(std::move(*key), std::move(*value));
    }
    return std::nullopt;  // no end line: a cut-off file
}

void KeyValueStore::loadIfNeeded() const {
    if (loaded_) return;
    loaded_ = true;
    values_.clear();
    const std::string path = path_.empty() ? FileUtils::instance().getWritablePath() + kFileName : path_;
    removeStaleTemporaries(path);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;  // a fresh installation
    auto text = FileUtils::instance().readText(path);
    auto parsed = text ? parse(*text) : std::nullopt;
    if (parsed) {
        values_ = std::move(*parsed);
        return;
    }
    std::string aside = asideName(path);
    std::filesystem::rename(path, aside, ec);
    log("store: %s is corrupt; kept as %s%s, starting empty", path.c_str(), aside.c_str(),
        ec ? (" (rename failed: " + ec.message() + ")").c_str() : "");
}

std::optional<KeyValueStore::Value> KeyValueStore::find(const std::string& key) const {
    std::lock_guard lock(mutex_);
    loadIfNeeded();
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void KeyValueStore::set(const std::string& key, Value value) {
    std::lock_guard lock(mutex_);
    loadIfNeeded();
    values_[key] = std::move(value);
}

bool KeyValueStore::hasKey(const std::string& key) const { return find(key).has_value(); }

void KeyValueStore::deleteValueForKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    loadIfNeeded();
    values_.erase(key);
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool fallback) const {
    auto v = find(key);
    if (!v) return fallback;
    if (auto n = asNumber(*v)) return *n != 0.0;
    const std::string& s = std::get<std::string>(*v);
    return s == "true" ? true : s == "false" ? false : fallback;
}

int KeyValueStore::getIntegerForKey(const std::string& key, int fallback) const {
    auto v = find(key);
    if (!v) return fallback;
    auto n = asNumber(*v);
    if (!n || !std::isfinite(*n) || *n < -2147483648.0 || *n > 2147483647.0) return fallback;
    return static_cast<int>(*n);
}

float KeyValueStore::getFloatForKey(const std::string& key, float fallback) const {
    auto v = find(key);
    if (!v) return fallback;
    if (v->index() == 2) return std::get<float>(*v);
    auto n = asNumber(*v);
    return n ? static_cast<float>(*n) : fallback;
}

double KeyValueStore::getDoubleForKey(const std::string& key, double fallback) const {
    auto v = find(key);
    if (!v) return fallback;
    auto n = asNumber(*v);
    return n ? *n : fallback;
}

std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& fallback) const {
    auto v = find(key);
    if (!v) return fallback;
    switch (v->index()) {
        case 0: return std::get<bool>(*v) ? "true" : "false";
        case 1: return formatNumber(std::get<int>(*v));
        case 2: return formatNumber(std::get<float>(*v));
        case 3: return formatNumber(std::get<double>(*v));
        default: return std::get<std::string>(*v);
    }
}

bool KeyValueStore::flush() {
    std::lock_guard flushLock(flushMutex_);
    std::string text, path;
    size_t count = 0;
    {
        std::lock_guard lock(mutex_);
        loadIfNeeded();
        text = serialize(values_);
        count = values_.size();
        path = path_.empty() ? FileUtils::instance().getWritablePath() + kFileName : path_;
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    bool ok = writeFileAtomically(path, text.data(), text.size());
    trace("store", "flush " + std::to_string(count) + (ok ? " entries" : " entries FAILED"));
    return ok;
}

}  // namespace engine
