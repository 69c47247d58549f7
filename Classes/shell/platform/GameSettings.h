// The game's own settings: the analytics collector and property, the app's name, identifier and
// version, and the host's class names. They are read through the engine's settings (the
// `key = value` file, each key overridable from the environment as SEAMLARK_<KEY>), so the one
// file and the one override rule serve engine and game alike; every key has a default that
// works on a fresh machine. The engine's own settings (writable and asset folders, language)
// stay in engine::Settings.
#pragma once
#include <string>

namespace engine {
class Settings;
}

class GameSettings {
public:
    /// The game's settings over the run's engine settings (or over `settings`, for tests).
    GameSettings();
    explicit GameSettings(const engine::Settings& settings);

    /// The analytics collector's scheme and host, e.g. "https://www.example.com"; empty (the
    /// default) means hits are built and logged but not sent.
    std::string analyticsEndpoint() const;
    std::string analyticsPropertyId() const;
    std::string appName() const;
    std::string appId() const;
    std::string appVersion() const;

    /// The host's Java classes, as JNI names.
    std::string hostActivityClass() const;
    std::string hostBridgeClass() const;
    /// The engine's package in the host, its activity class (the full-screen advert) and its
    /// view class (multi-touch switch).
    std::string hostEnginePackage() const;
    std::string hostEngineActivityClass() const;
    std::string hostEngineViewClass() const;
    /// The host's renderer class, which declares the frame, touch, key and life-cycle natives.
    std::string hostRendererClass() const;

private:
    std::string get(const char* key, const std::string& fallback = {}) const;
    const engine::Settings& settings_;
};
