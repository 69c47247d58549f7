#include "shell/platform/demoClass.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/storage/KeyValueStore.h"
#include "shell/platform/GameSettings.h"
#include "shell/platform/Globals.h"
#include "shell/platform/HostBridge.h"

namespace {

// JNI signatures of the host's methods.
constexpr const char* kVoid = "()V";
constexpr const char* kString = "(Ljava/lang/String;)V";

std::string objectOf(const std::string& className) { return "()L" + className + ";"; }

void callHost(std::string className, const char* method, std::string signature,
              std::vector<std::string> args = {}, std::string thenInstance = {}) {
    HostBridge::current().call(
        HostCall{std::move(className), method, std::move(signature), std::move(args), std::move(thenInstance)});
}

// A static method of the host activity that takes nothing and answers an activity object.
void callActivity(const char* method) {
    const std::string activity = GameSettings().hostActivityClass();
    callHost(activity, method, objectOf(activity));
}

void storeAdColonyFlag(bool available) {
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    store->setBoolForKey(demoClass::kAdColonyKey, available);
    store->flush();
}

}  // namespace

void demoClass::QivPromotion_ShowMoreButton() { callActivity("showMore"); }

void demoClass::QivPromotion_HideMoreButton() { callActivity("hideMore"); }

void demoClass::QivPromotion_ShowHomeScreenPopup(bool on) { callActivity(on ? "mainScreenTrue" : "mainScreenFalse"); }

void demoClass::My_LanguageCodeIs(int n) {
    callHost(GameSettings().hostActivityClass(), "call_multilang", kString, {std::to_string(n)});
}

void demoClass::Open_Share_Sheet() {
    callHost(GameSettings().hostBridgeClass(), "SaveImageAndroidJNI", kString, {kShareFile});
}

void demoClass::ShowFullScreenAd() {
    HostBridge::current().call(
        HostCall{GameSettings().hostEngineActivityClass(), "showInterstitialAd", "()V", {}, {}});
}

void demoClass::GetActivityInstance() { callActivity("getInstance"); }

void demoClass::Show_Banner() {
    const std::string activity = GameSettings().hostActivityClass();
    callHost(activity, "getAd", objectOf(activity), {}, "adshow");
}

void demoClass::Hide_Banner() {
    const std::string activity = GameSettings().hostActivityClass();
    callHost(activity, "getAd", objectOf(activity), {}, "adhide");
}

void demoClass::setMultiTouchOn(bool on) {
    callHost(GameSettings().hostEngineViewClass(), on ? "multitouchon" : "multitouchoff", kVoid);
}

void demoClass::ShowAdColonyAd() {
    callHost(GameSettings().hostEnginePackage() + "/HalvoraActivityWithoutMoreRate",
             "showAdColonyVideoAd", kVoid);
}

bool demoClass::isAdcolonyAdAvailable() { return engine::KeyValueStore::getInstance()->getBoolForKey(kAdColonyKey); }

// --- the host's callbacks: any thread; no scene graph.

namespace {
// The view squeeze a banner can ask for, in percent of the view's height (either sign).
constexpr int kLeastSqueezePercent = 50;
constexpr int kMostSqueezePercent = 100;
}  // namespace

void demoClass::onScaleMyView(const char* text) {
    // atoi's reading (leading blanks, a sign, digits; anything else gives 0), kept inside int
    // so that no text can overflow it.
    const long value = text ? std::strtol(text, nullptr, 10) : 0;
    const int n = static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
    // A real banner leaves between half and all of the view's height: the percent is kept to
    // 50..100 in magnitude, with the sign as sent (which edge the view keeps; 0 counts as +).
    // Beyond that a value would squash the scene to nothing or blow it up.
    // A message without a number (or with 0) asks for no height at all: it means no squeeze.
    const long magnitude = std::labs(static_cast<long>(n));
    const int kept = n == 0 ? kMostSqueezePercent
                            : (n < 0 ? -1 : 1) * static_cast<int>(std::clamp<long>(magnitude, kLeastSqueezePercent, kMostSqueezePercent));
    // The value first, the flag after it: a scene that takes the flag sees this value.
    ScalePixels.store(static_cast<float>(kept + 1), std::memory_order_release);
    IsScaleWithAnimation.store(true, std::memory_order_release);
    engine::log("%d View Scale", n);
    if (n == 0)
        engine::log("View Scale message without a usable number; taken as no squeeze (%d percent)", kMostSqueezePercent);
    else if (kept != n)
        engine::log("View Scale %d is beyond what a banner leaves (%d to %d percent either way); taken as %d", n,
                    kLeastSqueezePercent, kMostSqueezePercent, kept);
}

void demoClass::onSaveShareCallback() { engine::log("Save Share New Call Back"); }

void demoClass::onAdColonyAdAvailable() {
    engine::MessageBox("AdColony ad Available", "AdColony ad Available");
    storeAdColonyFlag(true);
}

void demoClass::onAdColonyVideoShown() {
    engine::MessageBox("AdColony Video Compelte", "AdColony Video Compelte");
    storeAdColonyFlag(false);
}
