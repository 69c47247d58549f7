/*
 * Reads `key = value` lines into a map and answers lookups from the environment first, then the
 * map, then the caller's fallback. The folder and language getters build on that lookup and go on
 * to the system's own variables when it gives nothing usable. Message boxes are separate: they
 * share only a mutex-guarded hook.
 */
#include "engine/base/Settings.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <sys/stat.h>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtils.h"

namespace engine {

namespace {

std::string environmentName(const std::string& key) {
    std::string name = "SEAMLARK_";
    for (char c : key) name += (c == '.' || c == '-') ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

bool isLanguageCode(const std::string& s) {
    // Only the first two characters count, so "de_DE.UTF-8" passes while "C" is too short and
    // "C.UTF-8" fails on the dot.
    return s.size() >= 2 && std::isalpha(static_cast<unsigned char>(s[0])) &&
           std::isalpha(static_cast<unsigned char>(s[1]));
}

std::mutex g_boxMutex;
MessageBoxHook g_boxHook;

}  // namespace

Settings& Settings::instance() {
    static Settings settings = [] {
        Settings s;
        struct stat st {};
        // Checked first because load() logs a file it cannot read, and a missing default file is
        // normal.
        if (::stat(kDefaultFile, &st) == 0) s.load(kDefaultFile);
        return s;
    }();
    return settings;
}

bool Settings::load(const std::string& path) {
    // Through the file reader: a folder or a device in the file's place is refused, not read.
    // (A relative path is the working folder's, not the asset folder's.)
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(path, ec);
    std::string why;
    auto text = FileUtils::instance().readText(ec ? path : full.string(), &why);
    if (!text) {
        log("settings: cannot read %s (%s); using defaults", path.c_str(), why.c_str());
        return false;
    }
    values_.clear();
    std::istringstream in(*text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::string text = trim(line);
        if (text.empty() || text[0] == '#') continue;
        // The first '=' splits the line, so "a = b=c" stores "b=c" under "a".
        size_t eq = text.find('=');
        std::string key = eq == std::string::npos ? std::string() : trim(text.substr(0, eq));
        // Catches both a line without '=' and one with nothing before it, such as "= 5".
        if (key.empty()) {
            log("settings: %s:%d: expected `key = value`, skipped", path.c_str(), number);
            continue;
        }
        // A key given twice keeps its last value.
        values_[key] = trim(text.substr(eq + 1));
    }
    return true;
}

std::string Settings::get(const std::string& key, const std::string& fallback) const {
    // A variable that is set but empty still wins over the file's value.
    if (const char* env = std::getenv(environmentName(key).c_str())) return env;
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

std::string Settings::writableFolder() const {
    std::string dir = get("writable_folder");
    if (!dir.empty()) return withSlash(dir);
    // An empty variable counts as unset here, so the search moves on to HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return withSlash(xdg) + "seamlark/";
    if (const char* home = std::getenv("HOME"); home && *home) return withSlash(home) + ".local/share/seamlark/";
    return "/tmp/seamlark/";
}

std::string Settings::languageCode() const {
    std::string code = get("language");
    // A setting that does not start with two letters is passed over for LANG, just like a missing
    // one.
    if (!isLanguageCode(code)) {
        const char* lang = std::getenv("LANG");
        code = lang ? lang : "";
    }
    // "C" and "POSIX" locales name no language.
    if (!isLanguageCode(code) || code == "POSIX") return "en";
    return toLower(code.substr(0, 2));
}

void setMessageBoxHook(MessageBoxHook hook) {
    std::lock_guard lock(g_boxMutex);
    g_boxHook = std::move(hook);
}

void MessageBox(const std::string& text, const std::string& title) {
    log("MessageBox: %s: %s", title.c_str(), text.c_str());
    MessageBoxHook hook;
    {
        // The hook is copied under the lock and called after it is released, so it may itself show
        // a message or replace the hook without deadlock.
        std::lock_guard lock(g_boxMutex);
        hook = g_boxHook;
    }
    if (hook) hook(text, title);
}

}  // namespace engine
