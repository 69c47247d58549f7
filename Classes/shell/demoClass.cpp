/*
 * Carries messages both ways between the game and its Java host. Outgoing calls are packed by
 * callHost into a HostCall with class, method, JNI signature and arguments, and go to the current
 * HostBridge. Incoming callbacks leave their results in shared state: atomics for the banner
 * scale, which GameScreen polls, and a stored flag for ad availability.
 */
#include "shell/demoClass.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/storage/KeyValueStore.h"
#include "shell/AppDelegate.h"
#include "shell/Globals.h"
#include "shell/HostBridge.h"
#include "shell/PhotoCapture.h"

namespace {

// JNI signatures of the host's methods.
constexpr const char* kVoid = "()V";
constexpr const char* kString = "(Ljava/lang/String;)V";

// For a class "a/B" this gives "()La/B;", the JNI form for a method without arguments that returns
// an a/B. The class name therefore needs slashes, not dots.
std::string objectOf(const std::string& className) { return "()L" + className + ";"; }

// The strings are taken by value and moved into the HostCall, so it owns its text and does not
// depend on the caller's temporaries. The signature has to match the Java method exactly, since
// JNI looks methods up by name and signature together.
void callHost(std::string className, const char* method, std::string signature,
              std::vector<std::string> args = {}, std::string thenInstance = {}) {
    HostBridge::current().call(
        HostCall{std::move(className), method, std::move(signature), std::move(args), std::move(thenInstance)});
}

// A static method of the host activity that takes nothing and answers an activity object.
void callActivity(const char* method) {
    const std::string activity = engine::Settings::instance().hostActivityClass();
    callHost(activity, method, objectOf(activity));
}

// Flushed at once, so the change does not wait for some later write to the store.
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
    callHost(engine::Settings::instance().hostActivityClass(), "call_multilang", kString, {std::to_string(n)});
}

void demoClass::Open_Share_Sheet() {
    callHost(engine::Settings::instance().hostBridgeClass(), "SaveImageAndroidJNI", kString, {PhotoCapture::kPhotoFile});
}

void demoClass::ShowFullScreenAd() { AppDelegate::ShowFullScreenAd(); }

void demoClass::GetActivityInstance() { callActivity("getInstance"); }

void demoClass::Show_Banner() {
    const std::string activity = engine::Settings::instance().hostActivityClass();
    callHost(activity, "getAd", objectOf(activity), {}, "adshow");
}

void demoClass::Hide_Banner() {
    const std::string activity = engine::Settings::instance().hostActivityClass();
    callHost(activity, "getAd", objectOf(activity), {}, "adhide");
}

// Unlike the activity calls, this one targets the engine view class and uses a signature that
// returns nothing.
void demoClass::setMultiTouchOn(bool on) {
    callHost(engine::Settings::instance().hostEngineViewClass(), on ? "multitouchon" : "multitouchoff", kVoid);
}

void demoClass::ShowAdColonyAd() {
    callHost(engine::Settings::instance().hostEnginePackage() + "/HalvoraActivityWithoutMoreRate",
             "showAdColonyVideoAd", kVoid);
}

// Reads the flag last stored by the two AdColony callbacks; the host is not asked.
bool demoClass::isAdcolonyAdAvailable() { return engine::KeyValueStore::getInstance()->getBoolForKey(kAdColonyKey); }

// --- the host's callbacks: any thread; no scene graph.

void demoClass::onScaleMyView(const char* text) {
    // atoi's reading (leading blanks, a sign, digits; anything else gives 0), kept inside int
    // so that no text can overflow it.
    const long value = text ? std::strtol(text, nullptr, 10) : 0;
    // A long may be wider than int, hence the clamp before the cast. The sum below is done in long
    // long so that INT_MAX + 1 cannot overflow. The text "89" is stored as 90, which GameScreen
    // turns into a vertical scale of 0.9; "-91" becomes -90, the same scale anchored at the
    // bottom. Null text reads as 0 and is stored as 1.
    const int n = static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
    // The value first, the flag after it: a scene that takes the flag sees this value.
    ScalePixels.store(static_cast<float>(static_cast<long long>(n) + 1), std::memory_order_release);
    // There is no queue: if two requests arrive before a scene polls, the later value replaces the
    // earlier one and a single squeeze follows.
    IsScaleWithAnimation.store(true, std::memory_order_release);
    engine::log("%d View Scale", n);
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
