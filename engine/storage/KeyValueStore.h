// The game's saved settings: typed values under text keys, kept in one file in the writable
// folder.
//
// File format (text, UTF-8): a first line "seamlark-store 1", then one line per entry
// "<type> <key> <value>" with type b (bool), i (int), f (float), d (double) or s (string), and a
// last line "end <entry count>". Keys and string values escape backslash, space, tab, CR and LF
// as \\ \s \t \r \n, so any text round-trips. A file without its end line, with a wrong count or
// with a line that does not parse is corrupt: it is renamed to "<file>.corrupt-<n>", logged, and
// the store starts empty.
//
// flush() writes the whole store atomically (a temporary file, fsync, rename), so the file on
// disk is always a whole store, old or new, even when the process is killed mid-write.
// Every operation takes the store's lock: the host's thread may write while the engine reads.
#pragma once
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class KeyValueStore {
public:
    using Value = std::variant<bool, int, float, double, std::string>;
    static constexpr const char* kFileName = "UserDefault.store";

    /// The game's store, in FileUtils' writable folder unless setPath was called.
    static KeyValueStore* getInstance();

    /// A store on `path`; the file is read on first use.
    explicit KeyValueStore(std::string path = {});

    /// Points the store at another file, dropping what it holds; the file is read on next use.
    void setPath(const std::string& path);
    std::string getPath() const;

    // Getters answer `fallback` for an absent key. A value stored under another type is
    // converted (numbers to each other, strings parsed when they hold a whole number).
    bool getBoolForKey(const std::string& key, bool fallback = false) const;
    int getIntegerForKey(const std::string& key, int fallback = 0) const;
    float getFloatForKey(const std::string& key, float fallback = 0.f) const;
    double getDoubleForKey(const std::string& key, double fallback = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& fallback = {}) const;

    void setBoolForKey(const std::string& key, bool value) { set(key, value); }
    void setIntegerForKey(const std::string& key, int value) { set(key, value); }
    void setFloatForKey(const std::string& key, float value) { set(key, value); }
    void setDoubleForKey(const std::string& key, double value) { set(key, value); }
    void setStringForKey(const std::string& key, const std::string& value) { set(key, Value(value)); }

    bool hasKey(const std::string& key) const;
    void deleteValueForKey(const std::string& key);

    /// Writes the whole store to its file; answers false (and logs) when that failed.
    bool flush();

    /// The store's file text for `values` (exposed for tests and tools).
    static std::string serialize(const std::map<std::string, Value>& values);
    /// Parses file text; nothing when it is not a whole, well-formed store.
    static std::optional<std::map<std::string, Value>> parse(const std::string& text);

private:
    void set(const std::string& key, Value value);
    std::optional<Value> find(const std::string& key) const;
    /// Reads the file once per path; requires mutex_ held.
    void loadIfNeeded() const;

    mutable std::mutex mutex_;
    std::mutex flushMutex_;  ///< keeps concurrent flushes from landing out of order
    std::string path_;
    mutable bool loaded_ = false;
    mutable std::map<std::string, Value> values_;
};

}  // namespace engine
