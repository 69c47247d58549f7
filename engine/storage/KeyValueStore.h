// The game's saved settings: typed values under text keys, kept in one file in the writable
// folder.
//
// File format (text, UTF-8): a first line "seamlark-store 1", then one line per entry
// "<type> <key> <value>" with type b (bool), i (int), f (float), d (double) or s (string), and a
// last line "end <entry count>". Keys and string values escape backslash, space, tab, CR and LF
// as \\ \s \t \r \n, so any text round-trips. Lines may end in CR LF as well as LF.
//
// What the store does with the file it finds:
// - none: a fresh installation, the store starts empty;
// - whole and well-formed: its entries;
// - damaged (no header, no end line or a wrong count, a line that does not parse, a duplicate
//   key): every well-formed entry is kept, the file is renamed to "<file>.corrupt-<n>" (the
//   last kKeptDamagedFiles such files are kept, older ones removed) and one line is logged;
//   the next flush writes the kept entries back;
// - unreadable (no permission, not a regular file, too large): left exactly as it is; the
//   store runs on defaults and does not write (one log line), so nothing is overwritten.
// The store holds a lock on its folder (an advisory lock on the folder itself) while it is in
// use; a second instance on a folder in use says so, reads what the file holds and never
// writes, removes or sets aside anything there.
//
// flush() writes the whole store atomically (a temporary file of its own, fsync, rename), so the
// file on disk is always a whole store, old or new, even when the process is killed mid-write.
// A failed flush (full disk, read-only folder) keeps the settings in memory and the old file on
// disk; it is logged once until a flush succeeds again. A flush with nothing new to write (no
// value changed since the file was last written or read whole) writes nothing, and inside a
// Batch the flushes asked are gathered into one write when the batch ends, so a loop that
// flushes on every pass costs one write, not one per pass.
// Every operation takes the store's lock: the host's thread may write while the engine reads.
#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class KeyValueStore {
public:
    using Value = std::variant<bool, int, float, double, std::string>;
    static constexpr const char* kFileName = "UserDefault.store";
    /// How many set-aside damaged files ("<file>.corrupt-<n>") are kept; older ones are removed.
    static constexpr int kKeptDamagedFiles = 3;

    /// The game's store, in FileUtils' writable folder unless setPath was called.
    static KeyValueStore* getInstance();

    /// A store on `path`; the file is read on first use.
    explicit KeyValueStore(std::string path = {});
    ~KeyValueStore();  ///< releases the folder's lock
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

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
    /// Every key the store holds, in order.
    std::vector<std::string> keys() const;

    /// Writes the whole store to its file; answers false when that failed (logged) or when this
    /// store does not write (an unreadable file or a folder in use, logged when found).
    bool flush();
    /// Whether flush writes the file (false after an unreadable file or a folder in use).
    bool writesFile() const;
    /// Whether this store holds its folder's lock (no other instance of the game uses the
    /// folder), so that what lies there is this process's alone to tidy.
    bool holdsFolderLock() const;

    /// While a batch lives, flush() only notes that a flush was asked (and answers whether the
    /// store writes at all); when the outermost batch ends, one flush writes whatever is new.
    /// A process killed inside a batch leaves the file as it was before it.
    class Batch {
    public:
        explicit Batch(KeyValueStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        KeyValueStore& store_;
    };
    /// The file writes flush made since the store was made (tests and benchmarks).
    uint64_t fileWrites() const;

    /// How flush puts the text on disk; the default is writeFileAtomically. Tests put a failing
    /// writer here to play a full disk. Null restores the default.
    using FileWriter = std::function<bool(const std::string& path, const std::string& text, std::string* why)>;
    void setFileWriter(FileWriter writer);

    /// The store's file text for `values` (exposed for tests and tools).
    static std::string serialize(const std::map<std::string, Value>& values);
    /// What a file's text holds: every well-formed entry, and whether the text is a whole,
    /// well-formed store (`problem` says what is wrong when it is not).
    struct Parsed {
        std::map<std::string, Value> values;
        bool whole = false;
        std::string problem;
    };
    static Parsed parseEntries(const std::string& text);
    /// Parses file text; nothing when it is not a whole, well-formed store.
    static std::optional<std::map<std::string, Value>> parse(const std::string& text);

private:
    void set(const std::string& key, Value value);
    std::optional<Value> find(const std::string& key) const;
    /// Reads the file once per path; requires mutex_ held.
    void loadIfNeeded() const;
    std::string resolvedPath() const;
    /// Takes the lock of the store's folder when not yet held; requires mutex_ held.
    void lockFolder(const std::string& path) const;
    void unlockFolder() const;

    enum class FolderLock { None, Held, InUse };

    mutable std::mutex mutex_;
    std::mutex flushMutex_;  ///< keeps concurrent flushes from landing out of order
    std::string path_;
    mutable bool loaded_ = false;
    mutable bool readOnly_ = false;  ///< the file is unreadable or the folder is in use
    mutable std::map<std::string, Value> values_;
    mutable FolderLock lock_ = FolderLock::None;
    mutable int lockFd_ = -1;
    mutable std::string lockedFolder_;
    std::string lastFlushError_;  ///< under flushMutex_
    FileWriter writer_;           ///< under flushMutex_
    // Changes: every set or delete that changes a value counts one; the file holds what the
    // store held at `savedVersion_` (kUnsaved: not known to hold it).
    static constexpr uint64_t kUnsaved = ~uint64_t{0};
    mutable uint64_t version_ = 0;
    mutable uint64_t savedVersion_ = kUnsaved;
    int batchDepth_ = 0;          ///< under mutex_
    bool flushAsked_ = false;     ///< under mutex_: a flush was asked inside the batch
    uint64_t fileWrites_ = 0;     ///< under mutex_
};

}  // namespace engine
