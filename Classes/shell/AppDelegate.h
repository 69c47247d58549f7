// The application delegate: one per process, created by the first native initialisation (or
// the desktop and headless hosts' start-up) and kept to the end.
//
// Launch, in this order: the view; the 1024 x 768 design resolution stretched to the window;
// the host told the language number 10 (a second time when a language choice is stored); the
// window size and the screen class; the start-up store clean-up loop and entries; no statistics,
// 1/60 s frames; the first scene through push; the internet-guarded banner steps.
// Background: director and music paused. Foreground: director resumed, music only with music on.
#pragma once
#include "engine/director/Application.h"

namespace engine {
class Scene;
}

class AppDelegate : public engine::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    /// The device language's index in LanguageCodeTable (13 when not listed). The title uses
    /// the first, the launch handler the second; they behave the same.
    static int getCurrentLanguage();
    static int getCurrentLanguageID();

    /// The first scene the launch pushes: the splash unless told otherwise (null: the splash).
    using SceneFactory = engine::Scene* (*)();
    static void setFirstSceneFactory(SceneFactory factory);

    /// The process's delegate (created on first use) launched as a host's start-up does it; the
    /// headless host's game entry.
    static void launch();
};

/// The start-up store work of the launch handler.
namespace AppStartup {
/// The clean-up loop over the number keys 1000 .. "SpineResetData", visiting only the keys the
/// store holds (and the empty name once for the counters without one), so its time is bounded
/// by the store's size, not by the stored bound.
void runCleanupLoop();
/// "SpineIndex" 1, "IsAppOpenFirsTime_Spine" false, "SpineResetData" 1000, "Scale_Ratio" 1.0,
/// "Ad_Gravity_Bottom" true, each flushed.
void writeStartupEntries();
/// Whether w x h is one of the phone window sizes (exact float comparison).
bool isPhoneWindowSize(float w, float h);
}  // namespace AppStartup
