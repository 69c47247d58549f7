#include "shell/AppDelegate.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/director/Director.h"
#include "engine/net/HttpFrameHook.h"
#include "engine/storage/FileWriteFrameHook.h"
#include "engine/storage/KeyValueStore.h"
#include "shell/platform/GameSettings.h"
#include "shell/platform/Globals.h"
#include "shell/platform/HostBridge.h"
#include "shell/screens/LanguageSelection.h"
#include "shell/kit/PhotoCapture.h"
#include "shell/kit/SceneSwitch.h"
#include "shell/screens/SplashScreen.h"
#include "shell/platform/demoClass.h"

namespace {

constexpr float kDesignWidth = 1024.f;
constexpr float kDesignHeight = 768.f;
constexpr int kHostLanguage = kLanguageEnglish;

AppDelegate::SceneFactory g_firstScene = nullptr;

engine::KeyValueStore* store() { return engine::KeyValueStore::getInstance(); }

}  // namespace

namespace AppStartup {

namespace {

// One pass of the clean-up loop: the number key's name logged, its flag cleared, flushed.
void cleanUpNumberKey(const std::string& name) {
    engine::log("%s", name.c_str());
    store()->setBoolForKey("SpineDataFlag_" + name, false);
    store()->flush();
}

// The counter of a key written as a decimal number ("%d") within [first, last].
std::optional<int64_t> numberKey(const std::string& key, int64_t first, int64_t last) {
    int64_t n = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
    if (ec != std::errc() || end != key.data() + key.size() || n < first || n > last) return std::nullopt;
    if (std::to_string(n) != key) return std::nullopt;  // "01000" or "+1000" is not the key "%d" writes
    return n;
}

}  // namespace

// The loop runs its counter from 1000 to the stored bound. Only the number keys the store holds
// are visited: every counter without a key reads the empty name and does the same thing (clears
// "SpineDataFlag_"), so those passes are done once, at the first such counter. The store ends
// the same as after the full count, and any stored bound (2147483647 included) starts the game
// in normal time. The pass's flushes are gathered into one write at the end of the loop (the
// store's batch), so thousands of number keys cost one write of the file, not one each.
void runCleanupLoop() {
    constexpr int64_t kFirst = 1000;
    const int64_t last = store()->getIntegerForKey("SpineResetData");
    if (last < kFirst) return;
    engine::KeyValueStore::Batch onePass(*store());
    std::vector<int64_t> present;
    for (const std::string& key : store()->keys())
        if (auto n = numberKey(key, kFirst, last)) present.push_back(*n);
    std::sort(present.begin(), present.end());
    const bool someAbsent = static_cast<int64_t>(present.size()) < last - kFirst + 1;
    // The first counter without a key: the first gap in the sorted run from kFirst.
    int64_t firstAbsent = kFirst;
    for (int64_t n : present) {
        if (n != firstAbsent) break;
        ++firstAbsent;
    }
    bool absentDone = !someAbsent;
    for (int64_t n : present) {
        if (!absentDone && firstAbsent < n) {
            cleanUpNumberKey(store()->getStringForKey(std::to_string(firstAbsent)));
            absentDone = true;
        }
        cleanUpNumberKey(store()->getStringForKey(std::to_string(n)));
    }
    if (!absentDone) cleanUpNumberKey(store()->getStringForKey(std::to_string(firstAbsent)));
}

void writeStartupEntries() {
    store()->setIntegerForKey("SpineIndex", 1);
    store()->flush();
    store()->setBoolForKey("IsAppOpenFirsTime_Spine", false);
    store()->flush();
    store()->setIntegerForKey("SpineResetData", 1000);
    store()->flush();
    store()->setFloatForKey(SceneSwitch::kScaleRatioKey, 1.0f);
    store()->flush();
    store()->setBoolForKey("Ad_Gravity_Bottom", true);
    store()->flush();
}

bool isPhoneWindowSize(float w, float h) {
    struct WxH {
        float w, h;
    };
    // Landscape sizes; portrait windows compare with the sides swapped.
    static constexpr WxH kPhones[] = {{568, 320}, {1136, 640}, {1334, 750}, {1704, 960}, {2208, 1242}};
    const bool portrait = w < h;
    for (const WxH& phone : kPhones) {
        const float pw = portrait ? phone.h : phone.w;
        const float ph = portrait ? phone.w : phone.h;
        if (w == pw && h == ph) return true;
    }
    return false;
}

}  // namespace AppStartup

AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

void AppDelegate::setFirstSceneFactory(SceneFactory factory) { g_firstScene = factory; }

int AppDelegate::getCurrentLanguage() { return deviceLanguageIndex(); }

int AppDelegate::getCurrentLanguageID() { return getCurrentLanguage(); }

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    // Engine wiring the game relies on: transitions finish through the game's replace, and
    // analytics completions and those of the photo writes come back during the frame.
    SceneSwitch::installTransitionHook();
    engine::installHttpFrameHook();
    engine::installFileWriteFrameHook();

    // 1-2. The view is the director's own; the design canvas is stretched over the window.
    director->setDesignResolutionSize(kDesignWidth, kDesignHeight);

    // 3. The host always hears 10; the device language is only asked (the title settles it).
    const bool languageStored = store()->getBoolForKey(LanguageSelection::kIsLocalKey);
    if (!languageStored) getCurrentLanguageID();
    demoClass::My_LanguageCodeIs(kHostLanguage);
    if (languageStored)
        demoClass::My_LanguageCodeIs(kHostLanguage);
    else
        getCurrentLanguageID();

    // 4-5. The window size and the screen class.
    const engine::Size win = director->getWinSize();
    GlobalSizeX = win.width;
    GlobalSizeY = win.height;
    if (AppStartup::isPhoneWindowSize(GlobalSizeX, GlobalSizeY)) isIphone5 = true;

    // 6-7. The store.
    AppStartup::runCleanupLoop();
    AppStartup::writeStartupEntries();
    // What a kill cut short in an earlier run: the store sweeps its own temporaries, the photos'
    // go here (only with the folder to ourselves).
    PhotoCapture::sweepTemporaries();

    // 8.
    director->setDisplayStats(false);
    setAnimationInterval(1.0 / 60.0);

    // 9. Through push, so the first scene is scaled by "Scale_Ratio" too.
    SceneSwitch::pushScene(g_firstScene ? g_firstScene() : SplashScreen::scene());

    // 10. Empty on this platform.
    if (demoClass::CheckInternetConnection()) {
        demoClass::Initialize_AdmobBanner();
        demoClass::ShowAdmobBanner(true);
        demoClass::LoadQivPromotion();
    }
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::getInstance()->pause();
    engine::AudioEngine::getInstance()->pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::getInstance()->resume();
    if (music == 1) engine::AudioEngine::getInstance()->resumeBackgroundMusic();
}

void AppDelegate::launch() {
    static std::unique_ptr<AppDelegate> delegate;
    if (!delegate) delegate = std::make_unique<AppDelegate>();
    delegate->run();
}
