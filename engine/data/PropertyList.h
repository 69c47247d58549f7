// Property lists (Apple's XML and binary plist formats, read through libplist) as a small value
// tree. Reading never fails loudly: a missing key, an index out of range or a value of another
// type answers the caller's default, and a file that cannot be read or parsed logs one line and
// yields an empty value.
//
// Numbers stored as text convert: getFloat on the string "12.5" answers 12.5 (particle and
// level files write numbers both ways). Text that is not wholly a number answers the default.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class PlistValue {
public:
    using Dictionary = std::map<std::string, PlistValue>;
    using Array = std::vector<PlistValue>;
    using Data = std::vector<uint8_t>;
    enum class Type { None, Dictionary, Array, String, Integer, Real, Boolean, Data };

    PlistValue() = default;
    PlistValue(Dictionary d) : v_(std::move(d)) {}
    PlistValue(Array a) : v_(std::move(a)) {}
    PlistValue(std::string s) : v_(std::move(s)) {}
    PlistValue(const char* s) : v_(std::string(s)) {}
    PlistValue(int64_t i) : v_(i) {}
    PlistValue(int i) : v_(int64_t{i}) {}
    PlistValue(double r) : v_(r) {}
    PlistValue(bool b) : v_(b) {}
    PlistValue(Data d) : v_(std::move(d)) {}

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isNone() const { return type() == Type::None; }

    // Scalars; `fallback` when the value is of another type.
    std::string asString(const std::string& fallback = {}) const;
    int64_t asInteger(int64_t fallback = 0) const;
    int asInt(int fallback = 0) const;
    double asReal(double fallback = 0.0) const;
    float asFloat(float fallback = 0.f) const { return static_cast<float>(asReal(fallback)); }
    bool asBool(bool fallback = false) const;
    const Data& asData() const;

    // Containers; empty ones when the value is not of that type.
    const Dictionary& asDictionary() const;
    const Array& asArray() const;
    size_t size() const;
    bool has(const std::string& key) const;
    /// The member or element, or an empty value.
    const PlistValue& operator[](const std::string& key) const;
    const PlistValue& operator[](size_t index) const;

    // Dictionary shortcuts.
    std::string getString(const std::string& key, const std::string& fallback = {}) const {
        return (*this)[key].asString(fallback);
    }
    int getInt(const std::string& key, int fallback = 0) const { return (*this)[key].asInt(fallback); }
    float getFloat(const std::string& key, float fallback = 0.f) const { return (*this)[key].asFloat(fallback); }
    double getReal(const std::string& key, double fallback = 0.0) const { return (*this)[key].asReal(fallback); }
    bool getBool(const std::string& key, bool fallback = false) const { return (*this)[key].asBool(fallback); }

    bool operator==(const PlistValue&) const = default;

private:
    std::variant<std::monostate, Dictionary, Array, std::string, int64_t, double, bool, Data> v_;
};

/// Parses plist bytes (XML or binary); an empty value when they are not a plist. `what` names
/// the source in the log line; a caller that reports failures itself passes `error`, which then
/// takes the reason in place of the log line.
PlistValue parsePropertyList(const void* data, size_t size, const std::string& what = "plist",
                             std::string* error = nullptr);
/// Reads a plist file (asset name or absolute path, through FileUtils).
PlistValue loadPropertyList(const std::string& file);

/// Parses point text "{x, y}" (spaces optional, numbers may be negative or fractional);
/// (0, 0) when the text is not of that shape.
Vec2 PointFromString(const std::string& text);

}  // namespace engine
