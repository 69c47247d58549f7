// The settings of a run: a small `key = value` text file (seamlark.conf in the working folder,
// or a path given), each key overridable from the environment as SEAMLARK_<KEY> (upper-cased,
// e.g. SEAMLARK_WRITABLE_FOLDER). The engine reads its own keys here; the game reads its keys
// through the same file and rule (get). Every key has a default that works on a fresh machine,
// so a missing file is normal and not logged.
//
// File syntax: one `key = value` a line, blank lines and lines starting with '#' ignored, the
// value trimmed of surrounding spaces (it may itself contain spaces and '='). Keys are
// lower-case words joined by '_'. A line without '=' is logged and skipped.
//
// Also here: the facts the game asks of the device that settings decide on this platform (the
// two-letter language) and the modal message box, which logs and hands over to the host.
#pragma once
#include <functional>
#include <map>
#include <string>

namespace engine {

class Settings {
public:
    static constexpr const char* kDefaultFile = "seamlark.conf";

    /// The run's settings; loads kDefaultFile from the working folder on first use.
    static Settings& instance();

    /// Empty settings: every getter answers its default or the environment's value.
    Settings() = default;

    /// Replaces what the file part holds with `path`'s entries. Answers false when the file
    /// cannot be read (then only defaults and the environment remain; logged).
    bool load(const std::string& path);
    /// Sets one entry as if the file had it (the environment still wins).
    void set(const std::string& key, const std::string& value) { values_[key] = value; }

    /// The environment's SEAMLARK_<KEY>, else the file's value, else `fallback`.
    std::string get(const std::string& key, const std::string& fallback = {}) const;

    // The engine's settings, with their defaults. (The game's own settings, such as the
    // analytics property and the host's class names, are the game's: shell/GameSettings.)
    /// Where the store and saved pictures go: $XDG_DATA_HOME/seamlark/, else
    /// ~/.local/share/seamlark/, else /tmp/seamlark/.
    std::string writableFolder() const;
    std::string assetFolder() const { return get("asset_folder", "assets/"); }

    /// The device language as a two-letter lower-case code: the "language" setting, else the
    /// LANG variable's first two letters ("de_DE.UTF-8" -> "de"), else "en".
    std::string languageCode() const;

private:
    std::map<std::string, std::string> values_;
};

/// Shows a modal message: logs "MessageBox: <title>: <text>" and hands both to the host's hook
/// (none by default: a headless run only logs).
using MessageBoxHook = std::function<void(const std::string& text, const std::string& title)>;
void setMessageBoxHook(MessageBoxHook hook);
void MessageBox(const std::string& text, const std::string& title);

}  // namespace engine
