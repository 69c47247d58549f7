// The bridge to the host, as the scenes call it: static operations only. Every call goes
// through HostBridge::current(); a method the host lacks is skipped without telling the caller.
//
// The host's four callbacks into the game (view squeeze, share done, two reward-video notices)
// are the on* functions at the end: the JNI natives and the headless host call them, possibly
// from a thread of their own, so they touch only the view-squeeze globals, the log, the message
// box and the key-value store, never the scene graph.
#pragma once
#include <string>

class demoClass {
public:
    /// The one picture the host's share sheet is given, in the writable folder.
    static constexpr const char* kShareFile = "Image_Save.png";

    // --- the host's promotion, language, share and advertisement services
    static void QivPromotion_ShowMoreButton();
    static void QivPromotion_HideMoreButton();
    /// mainScreenTrue when on, mainScreenFalse when off.
    static void QivPromotion_ShowHomeScreenPopup(bool on);
    /// Tells the host the game language number as decimal text.
    static void My_LanguageCodeIs(int n);
    /// Hands "Image_Save.png" (just saved in the writable folder) to the host's share sheet.
    static void Open_Share_Sheet();
    /// One full-screen advertisement, through the engine activity's showInterstitialAd.
    static void ShowFullScreenAd();
    /// The host activity's static getInstance, the title's back key: the host decides what
    /// happens next (the activity object it answers is not used).
    static void GetActivityInstance();

    // --- operations that exist and that no scene calls
    static void Show_Banner();
    static void Hide_Banner();
    static void setMultiTouchOn(bool on);
    static void ShowAdColonyAd();
    /// The stored bool "isAdColonyAdAvailable".
    static bool isAdcolonyAdAvailable();

    // --- empty on this platform
    static void LoadQivPromotion() {}
    static void Initialize_AdmobBanner() {}
    static void ShowAdmobBanner(bool) {}
    /// Nothing depends on the answer (the launch handler guards three empty calls with it).
    static bool CheckInternetConnection() { return false; }
    static bool isAdVisible() { return false; }
    static void StartAnimation() {}
    static void StopAnimation() {}
    static void ConfigureAdColony() {}
    static bool isValidForAdColonyAd() { return false; }
    static void Photo_Save() {}

    // --- the host's callbacks (any thread)
    /// The view squeeze: atoi(text) = n, kept to 50..100 in magnitude with its sign (one more log
    /// line when it had to be); ScalePixels = that + 1, then IsScaleWithAnimation; logs
    /// "%d View Scale" with n.
    static void onScaleMyView(const char* text);
    /// Logs "Save Share New Call Back".
    static void onSaveShareCallback();
    /// Message box "AdColony ad Available"; stores "isAdColonyAdAvailable" true.
    static void onAdColonyAdAvailable();
    /// Message box "AdColony Video Compelte"; stores "isAdColonyAdAvailable" false.
    static void onAdColonyVideoShown();

    static constexpr const char* kAdColonyKey = "isAdColonyAdAvailable";
};
