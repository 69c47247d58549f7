/*
 * Answers each setting by asking the engine's settings for a fixed key, with a built-in fallback.
 * The public getters all go through get(), and this class caches no values, so every call looks
 * its key up again.
 */
#include "shell/platform/GameSettings.h"

#include "engine/base/Settings.h"

GameSettings::GameSettings() : settings_(engine::Settings::instance()) {}

// Only a reference is kept, so the settings passed in must outlive this object.
GameSettings::GameSettings(const engine::Settings& settings) : settings_(settings) {}

std::string GameSettings::get(const char* key, const std::string& fallback) const { return settings_.get(key, fallback); }

std::string GameSettings::analyticsEndpoint() const { return get("analytics_endpoint"); }
std::string GameSettings::analyticsPropertyId() const { return get("analytics_property_id", "UA-00000000-1"); }
std::string GameSettings::appName() const { return get("app_name", "Seamlark"); }
std::string GameSettings::appId() const { return get("app_id", "com.seamlark.game"); }
std::string GameSettings::appVersion() const { return get("app_version", "1.0"); }

std::string GameSettings::hostActivityClass() const { return get("host_activity_class", "com/seamlark/game/AppActivity"); }
std::string GameSettings::hostBridgeClass() const { return get("host_bridge_class", "com/seamlark/game/AndroidJNI"); }
std::string GameSettings::hostEnginePackage() const { return get("host_engine_package", "com/seamlark/engine"); }
// The fallback follows the package setting: a host_engine_package of "a/b" gives
// "a/b/EngineActivity" here, unless this key has its own value. The view and renderer classes
// below work the same way.
std::string GameSettings::hostEngineActivityClass() const {
    return get("host_engine_activity_class", hostEnginePackage() + "/EngineActivity");
}
std::string GameSettings::hostEngineViewClass() const {
    return get("host_engine_view_class", hostEnginePackage() + "/EngineGLSurfaceView");
}
std::string GameSettings::hostRendererClass() const {
    return get("host_renderer_class", hostEnginePackage() + "/EngineRenderer");
}
