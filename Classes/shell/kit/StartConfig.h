// Everything a screen's start and its overlays take, with the common defaults: the analytics hit,
// the scene code, the settings overlay, the particle and hint layers, the intro voice, the layer
// narrowing, the banner fitting, the back-key and touch timers, the photo finale and the voice
// lists. The step chain a screen belongs to is not here: the chain that enters it tells it.
#pragma once
#include <optional>

#include "shell/kit/Voices.h"

class ParticleSetup;
class SettingPannel;
struct PhotoFinaleConfig;

namespace SceneKit {

/// The layer narrowing at the end of the initialiser.
struct Narrowing {
    float layerScaleX = 0.8f;        ///< 0.8 or 0.85
    float backgroundScaleX = 1.3f;   ///< times the window's x factor
    float overlayShiftX = 100.f;     ///< the overlay moves to (-shift, 0)
};

/// The instruction voice: after `delay`, a SoundAction of `clip` lasting `seconds`.
struct IntroVoice {
    const char* clip = nullptr;  ///< null: none
    float delay = 0.f;
    float seconds = 0.f;
};

constexpr float kBackKeyDelay = 1.5f;
constexpr float kSqueezeSeconds = 0.5f;
constexpr int kNoSceneCode = -1;
constexpr float kNever = -1.f;

/// How the banner fitting follows the host's squeeze value.
struct Squeeze {
    /// Anchor at the bottom edge for a negative value (else always the top edge).
    bool anchorBySign = true;
    /// Take the whole-number part of the value.
    bool wholePercent = false;
    /// Log "My Scaleing Done %f".
    bool logLine = true;
};

struct StartConfig {
    /// The class name: the hit sends "ZQ_" + it; null sends no hit. The step chain finds the
    /// screen's row by it too.
    const char* className = nullptr;
    /// Whether the start sends the analytics hit (two stitching steps send none).
    bool screenHit = true;
    /// Stored in which_level; kNoSceneCode stores nothing.
    int sceneCode = kNoSceneCode;
    /// Most scenes hide the host's more-games button at start and turn its home-screen popup off.
    bool hideMoreButton = true;
    bool homePopupOff = true;

    /// The settings overlay (created unless `settingsOverlay` is false), kept in the scene's
    /// global when one is given, added at `settingsZ`.
    bool settingsOverlay = true;
    SettingPannel** settingsGlobal = nullptr;
    int settingsZ = 100;
    /// The particle layer, kept in the scene's global when one is given.
    bool particleLayer = false;
    ParticleSetup** particleGlobal = nullptr;
    int particleZ = 50;
    /// The hint layer.
    bool hintLayer = false;
    int hintZ = 60;

    // After the content (finishScene):
    IntroVoice intro{};
    std::optional<Narrowing> narrowing{};
    /// ScaleMyView every frame, holding the layer's horizontal scale (the narrowing's, else 1).
    bool squeezePoll = true;
    Squeeze squeeze{};
    /// set_touch_key_pad after this long; kNever: the scene turns its back key on itself.
    float backKeyDelay = kBackKeyDelay;
    /// starttouch after this long (0: at once); kNever: the scene turns touch on itself.
    float touchDelay = 1.0f;

    /// The photo finale's constants (null: the screen takes no photo).
    const PhotoFinaleConfig* finale = nullptr;
    VoiceList praise{kShortPraise, 0, 3.f};
    VoiceList refusal{kRefusal, 0, 1.f};
};

}  // namespace SceneKit
