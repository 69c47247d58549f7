/*
 * Keeps typed settings in memory and mirrors them to one text file. Reads and changes first go
 * through loadIfNeeded, which takes the folder's lock, parses the file and decides whether the
 * store may write. Getters convert the copy that find returns, while set and deleteValueForKey
 * raise version_ when something really changes. flush compares version_ with savedVersion_,
 * serializes under mutex_ and writes with only flushMutex_ held. Where both mutexes are held,
 * flushMutex_ is taken first.
 */
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"

namespace engine {

namespace {

constexpr const char* kHeader = "seamlark-store 1";

// Spaces and line ends separate fields and entries in the file, so none may survive inside a key
// or string. The text "a b" becomes "a\sb", and a backslash is doubled so that unescape can tell
// it from an escape.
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
        // Steps onto the letter after the backslash. A backslash at the very end has none, which
        // makes the whole text invalid rather than being kept as a plain character.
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

// Accepts the text only when the number uses all of it: "12" parses, while "12x", " 12", an empty
// text and a value too large for T give nothing.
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
    // The cases follow the order of the alternatives in KeyValueStore::Value. Reordering that
    // variant means changing this switch, asNumber, getStringForKey and the index test in
    // getFloatForKey together.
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
            // An empty text is a valid string here, so an entry whose value is empty survives a
            // save and a load.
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
        // The whole string must be numeric: "1.5" gives 1.5, while "1.5x" gives nothing. This is
        // the only case without a number, which getBoolForKey relies on.
        default: return parseNumber<double>(std::get<std::string>(v));
    }
}

namespace fs = std::filesystem;

fs::path folderOf(const std::string& path) {
    const fs::path file(path);
    // A bare file name has no parent path, so it is looked up in the current directory instead of
    // under an empty path.
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

/// The numbers n of the "<path>.corrupt-<n>" files that exist.
std::vector<long> asideNumbers(const std::string& path) {
    const std::string prefix = fs::path(path).filename().string() + ".corrupt-";
    std::vector<long> numbers;
    std::error_code ec;
    fs::directory_iterator it(folderOf(path), ec);
    // Errors go into ec instead of being thrown; a folder that cannot be listed simply ends the
    // loop with the numbers found so far.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        if (auto n = parseNumber<long>(std::string_view(name).substr(prefix.size())); n && *n > 0) numbers.push_back(*n);
    }
    return numbers;
}

/// Renames the damaged file to "<path>.corrupt-<n>", n one above the highest there, and removes
/// all but the newest kKeptDamagedFiles of them. Answers the new name, or the reason it failed.
std::string setAside(const std::string& path, bool& ok) {
    std::vector<long> numbers = asideNumbers(path);
    long next = 1;
    // Counts on from the highest number, not the first gap: with 2 and 5 present the next is 6, so
    // a higher number is a newer file.
    for (long n : numbers) next = std::max(next, n + 1);
    const std::string aside = path + ".corrupt-" + std::to_string(next);
    std::error_code ec;
    fs::rename(path, aside, ec);
    ok = !ec;
    if (!ok) return ec.message();
    for (long n : numbers) {
        // The limit goes by number, the new file included. With 3, 4 and 5 present, next is 6 and
        // 6 - 3 = 3, so 3 is removed and 4, 5 and 6 stay. This runs only after the rename
        // succeeded, so a failed one costs no older copy.
        if (n > next - KeyValueStore::kKeptDamagedFiles) continue;
        std::error_code ignored;
        fs::remove(path + ".corrupt-" + std::to_string(n), ignored);
    }
    return aside;
}

/// Removes "<path>.tmp.*" files: temporaries of a flush that was killed before its rename. Only
/// called with the folder's lock held, so no live flush of another instance owns one.
void removeStaleTemporaries(const std::string& path) {
    const std::string fileName = fs::path(path).filename().string();
    std::error_code ec;
    fs::directory_iterator it(folderOf(path), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (isAtomicWriteTemporary(it->path().filename().string(), fileName)) {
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

KeyValueStore::~KeyValueStore() { unlockFolder(); }

void KeyValueStore::setPath(const std::string& path) {
    std::lock_guard lock(mutex_);
    path_ = path;
    values_.clear();
    loaded_ = false;
    // version_ is not reset, so a savedVersion_ left from the old file could still equal it, and
    // flush would then skip writing the new file as unchanged.
    savedVersion_ = kUnsaved;
    readOnly_ = false;
    unlockFolder();
}

std::string KeyValueStore::resolvedPath() const {
    return path_.empty() ? FileUtils::instance().getWritablePath() + kFileName : path_;
}

std::string KeyValueStore::getPath() const {
    std::lock_guard lock(mutex_);
    return resolvedPath();
}

void KeyValueStore::lockFolder(const std::string& path) const {
    const std::string folder = folderOf(path).string();
    // InUse is remembered as well as Held, so a store that found the folder taken does not try
    // again until unlockFolder forgets the answer.
    if (lock_ != FolderLock::None && lockedFolder_ == folder) return;
    unlockFolder();
    // The lock sits on the folder itself: it needs no file of its own and goes with the process.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // no folder yet: nobody else uses it; flush creates it and tries again
    // LOCK_NB makes a taken lock fail at once instead of blocking the game. The lock belongs to
    // this open descriptor, so a second store in the same process on the same folder also finds it
    // in use.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is read before close, which may overwrite it.
        const bool inUse = errno == EWOULDBLOCK;
        ::close(fd);
        if (!inUse) return;  // a file system without locks: go on as before
        lock_ = FolderLock::InUse;
        lockedFolder_ = folder;
        return;
    }
    lockFd_ = fd;
    lock_ = FolderLock::Held;
    lockedFolder_ = folder;
}

void KeyValueStore::unlockFolder() const {
    if (lockFd_ >= 0) ::close(lockFd_);  // closing releases the lock
    lockFd_ = -1;
    lock_ = FolderLock::None;
    lockedFolder_.clear();
}

std::string KeyValueStore::serialize(const std::map<std::string, Value>& values) {
    std::string out = std::string(kHeader) + "\n";
    // The map iterates in key order, so equal contents give the same text. An empty store is still
    // a header followed by "end 0".
    for (const auto& [key, value] : values) out += valueLine(key, value) + "\n";
    out += "end " + std::to_string(values.size()) + "\n";
    return out;
}

KeyValueStore::Parsed KeyValueStore::parseEntries(const std::string& text) {
    Parsed parsed;
    std::string_view rest(text);
    bool headerSeen = false, endSeen = false;
    size_t endCount = 0;
    // Keeps the first problem only, since later ones are often its consequences. Parsing goes on
    // regardless, to save the entries that are still good.
    auto problem = [&](std::string why) {
        if (parsed.problem.empty()) parsed.problem = std::move(why);
    };
    for (int number = 1; !rest.empty(); ++number) {
        const size_t eol = rest.find('\n');
        std::string_view line = rest.substr(0, eol);
        rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // CR LF line ends
        if (number == 1) {
            headerSeen = line == kHeader;
            if (headerSeen) continue;
            // There is no continue here: without a header the first line may itself be an entry,
            // so it is parsed like the others.
            problem("no header line");
        }
        if (endSeen) problem("lines after the end line");
        // No entry can be mistaken for this line, because an entry has a space as its second
        // character.
        if (line.starts_with("end ")) {
            auto count = parseNumber<size_t>(line.substr(4));
            if (endSeen || !count) problem("a bad end line (line " + std::to_string(number) + ")");
            if (count && !endSeen) endCount = *count;
            endSeen = true;
            continue;
        }
        // "<type> <key> <value>": the escaped key and value hold no spaces.
        const size_t keyEnd = line.size() >= 3 && line[1] == ' ' ? line.find(' ', 2) : std::string_view::npos;
        std::optional<std::string> key;
        std::optional<Value> value;
        if (keyEnd != std::string_view::npos) {
            // For "i gold 5" keyEnd is 6, so the key is the four characters from 2, "gold", and
            // the value is what follows the space, "5".
            key = unescape(line.substr(2, keyEnd - 2));
            value = parseValue(line[0], line.substr(keyEnd + 1));
        }
        if (!key || !value) {
            problem("line " + std::to_string(number) + " does not parse");
            continue;
        }
        // emplace does not replace, so of two lines with the same key the first one's value is
        // kept.
        if (!parsed.values.emplace(std::move(*key), std::move(*value)).second)
            problem("a key repeated on line " + std::to_string(number));
    }
    // Comes before the end line check so that an empty file is reported as empty and not as cut
    // off.
    if (text.empty()) problem("an empty file");
    if (!endSeen) problem("no end line (cut off)");
    else if (endCount != parsed.values.size() && parsed.problem.empty()) problem("a wrong entry count");
    parsed.whole = headerSeen && endSeen && parsed.problem.empty();
    return parsed;
}

std::optional<std::map<std::string, KeyValueStore::Value>> KeyValueStore::parse(const std::string& text) {
    Parsed parsed = parseEntries(text);
    if (!parsed.whole) return std::nullopt;
    return std::move(parsed.values);
}

void KeyValueStore::loadIfNeeded() const {
    if (loaded_) return;
    // Set before anything can fail, so a failed read is not repeated, nor logged again, on each
    // access; setPath clears it.
    loaded_ = true;
    readOnly_ = false;
    values_.clear();
    const std::string path = resolvedPath();
    lockFolder(path);
    if (lock_ == FolderLock::InUse) {
        readOnly_ = true;
        log("store: the folder of %s is in use by another instance of the game; this one reads the store "
            "but saves nothing", path.c_str());
    } else {
        removeStaleTemporaries(path);
    }
    struct stat st {};
    // Only a missing file counts as fresh. Other stat errors go on to readText. savedVersion_
    // stays kUnsaved, so the first flush creates the file even for an empty store.
    if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) return;  // a fresh installation
    std::string why;
    auto text = FileUtils::instance().readText(path, &why);
    if (!text) {
        // Not corruption: the file may be fine and only out of reach now. Left as it is.
        readOnly_ = true;
        log("store: cannot read %s (%s); running on defaults and leaving the file untouched", path.c_str(),
            why.c_str());
        return;
    }
    Parsed parsed = parseEntries(*text);
    values_ = std::move(parsed.values);
    if (parsed.whole) {
        savedVersion_ = version_;  // the file holds exactly these values
        return;
    }
    if (readOnly_) {
        log("store: %s is damaged (%s); kept %zu good entries, the file is left to the other instance",
            path.c_str(), parsed.problem.c_str(), values_.size());
        return;
    }
    // savedVersion_ is left at kUnsaved on this path, so the next flush writes the kept entries
    // even when no value has changed since.
    bool moved = false;
    const std::string aside = setAside(path, moved);
    log("store: %s is corrupt (%s); kept %zu good entries, %s", path.c_str(), parsed.problem.c_str(), values_.size(),
        (moved ? "the file is set aside as " + aside : "setting the file aside failed: " + aside).c_str());
}

std::optional<KeyValueStore::Value> KeyValueStore::find(const std::string& key) const {
    std::lock_guard lock(mutex_);
    loadIfNeeded();
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    // Returns a copy, so the getters can convert it after mutex_ is released, whatever another
    // thread sets meanwhile.
    return it->second;
}

void KeyValueStore::set(const std::string& key, Value value) {
    std::lock_guard lock(mutex_);
    loadIfNeeded();
    // Passes value as a copy, so it is still intact for the comparison and the move below when the
    // key already exists.
    auto [it, added] = values_.try_emplace(key, value);
    if (!added) {
        // Variants of different types are unequal, so replacing the integer 1 with the bool true
        // counts as a change.
        if (it->second == value) return;  // the same type and value: nothing new
        it->second = std::move(value);
    }
    ++version_;
}

bool KeyValueStore::hasKey(const std::string& key) const { return find(key).has_value(); }

void KeyValueStore::deleteValueForKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    loadIfNeeded();
    if (values_.erase(key)) ++version_;
}

std::vector<std::string> KeyValueStore::keys() const {
    std::lock_guard lock(mutex_);
    loadIfNeeded();
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& entry : values_) out.push_back(entry.first);
    return out;
}

bool KeyValueStore::writesFile() const {
    std::lock_guard lock(mutex_);
    loadIfNeeded();
    return !readOnly_;
}

bool KeyValueStore::holdsFolderLock() const {
    std::lock_guard lock(mutex_);
    loadIfNeeded();
    return lock_ == FolderLock::Held;
}

void KeyValueStore::setFileWriter(FileWriter writer) {
    // Waits for a running flush to finish, so the writer is never replaced while it is being
    // called.
    std::lock_guard flushLock(flushMutex_);
    writer_ = std::move(writer);
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool fallback) const {
    auto v = find(key);
    if (!v) return fallback;
    // Numbers come first, so the string "0" is false and "2" is true; only then are "true" and
    // "false" recognised, and other strings give the fallback.
    if (auto n = asNumber(*v)) return *n != 0.0;
    const std::string& s = std::get<std::string>(*v);
    return s == "true" ? true : s == "false" ? false : fallback;
}

int KeyValueStore::getIntegerForKey(const std::string& key, int fallback) const {
    auto v = find(key);
    if (!v) return fallback;
    auto n = asNumber(*v);
    // Checked as a double, because casting a value outside int's range is undefined. Inside it the
    // fraction is cut off: 2.9 gives 2 and -2.9 gives -2.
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
    // A stored float is widened as it is, so 0.1f reads back as about 0.100000001 and not as 0.1.
    auto n = asNumber(*v);
    return n ? *n : fallback;
}

std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& fallback) const {
    auto v = find(key);
    if (!v) return fallback;
    switch (v->index()) {
        // Bools come back as words, not as the 1 or 0 of the file, and getBoolForKey understands
        // those words if they are stored again.
        case 0: return std::get<bool>(*v) ? "true" : "false";
        case 1: return formatNumber(std::get<int>(*v));
        case 2: return formatNumber(std::get<float>(*v));
        case 3: return formatNumber(std::get<double>(*v));
        default: return std::get<std::string>(*v);
    }
}

KeyValueStore::Batch::Batch(KeyValueStore& store) : store_(store) {
    std::lock_guard lock(store_.mutex_);
    ++store_.batchDepth_;
}

KeyValueStore::Batch::~Batch() {
    bool flush = false;
    {
        std::lock_guard lock(store_.mutex_);
        // An inner batch only lowers the depth and leaves flushAsked_ standing; the exchange runs
        // when the depth reaches zero, clearing the request as it is read.
        flush = --store_.batchDepth_ == 0 && std::exchange(store_.flushAsked_, false);
    }
    // Called after the block has released mutex_, which flush locks itself and which is not
    // recursive.
    if (flush) store_.flush();
}

uint64_t KeyValueStore::fileWrites() const {
    std::lock_guard lock(mutex_);
    return fileWrites_;
}

bool KeyValueStore::flush() {
    {
        std::lock_guard lock(mutex_);
        if (batchDepth_ > 0) {
            loadIfNeeded();
            flushAsked_ = true;
            return !readOnly_;
        }
    }
    // Taken before the snapshot and held through the write, so an older snapshot can never land on
    // disk after a newer one.
    std::lock_guard flushLock(flushMutex_);
    std::string text, path;
    size_t count = 0;
    bool readOnly = false;
    uint64_t version = 0;
    {
        std::lock_guard lock(mutex_);
        loadIfNeeded();
        count = values_.size();
        path = resolvedPath();
        readOnly = readOnly_;
        version = version_;
        // kUnsaved is meant never to match a real version, so a store whose file is not known to
        // hold its values goes on to write.
        if (!readOnly && savedVersion_ == version_) {
            trace("store", "flush " + std::to_string(count) + " entries unchanged, nothing written");
            return true;
        }
        text = serialize(values_);
        if (!readOnly && lock_ == FolderLock::None) {
            // The folder did not exist when the store was read: make it, then take its lock.
            std::error_code ec;
            std::filesystem::create_directories(folderOf(path), ec);
            lockFolder(path);
            if (lock_ == FolderLock::InUse) readOnly = readOnly_ = true;
        }
    }
    if (readOnly) {
        trace("store", "flush " + std::to_string(count) + " entries not written (read only)");
        return false;
    }
    std::string why;
    // mutex_ is free during the write, so a slow disk does not hold up getters and setters.
    const bool ok = writer_ ? writer_(path, text, &why) : writeFileAtomically(path, text.data(), text.size(), &why);
    {
        std::lock_guard lock(mutex_);
        ++fileWrites_;
        // Stores the version of the snapshot, not the current one. If version 7 was written while
        // a set raised it to 8, savedVersion_ becomes 7 and the next flush still writes.
        if (ok) savedVersion_ = version;
    }
    // The same reason in a row is logged once; a different reason, or a failure after a success,
    // is logged again.
    if (!ok && why != lastFlushError_)
        log("store: cannot save %s (%s); the settings stay in memory and the old file as it was", path.c_str(),
            why.c_str());
    lastFlushError_ = ok ? std::string() : why;
    trace("store", "flush " + std::to_string(count) + (ok ? " entries" : " entries FAILED"));
    return ok;
}

}  // namespace engine
