// What every game screen shares, written once with its constants as parameters. A workshop or
// side-game screen derives from GameScreen (itself an engine layer) and, in its initialiser:
//
//   if (!initGameScreen({"Ph3_frockView", 3})) return false;   // layer init, hit, popup off,
//                                                             // which_level, more-games hidden,
//                                                             // back key and touch off
//   setting_frok = SettingPannel::create(); addChild(setting_frok, 100);
//   ... the content, the intro voice (a delay, then a SoundAction) ...
//   narrowLayer({0.85f, 1.3f, 100.f}, background, setting_frok);
//   startViewSqueezePoll(0.85f);                               // ScaleMyView every frame
//   armBackKey();                                              // set_touch_key_pad after 1.5 s
//   armTouch(1.0f);                                            // starttouch after the delay
//
// Its back key is leaveByBackKey() unless it overrides keyBackClicked; its voices go through
// correctAppreciationVocal / wrongAppreciationVocal with the lists it sets.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

namespace SceneKit {

/// The window against the 1024 x 768 design canvas (x: width / 1024, y: height / 768); both are
/// 1 on the fixed canvas. The round shapes scale by their mean.
struct DesignFactors {
    float x = 1.f, y = 1.f;
    float mean() const { return (x + y) / 2.f; }
};
DesignFactors designFactors();

/// The end of a `create`: a freshly made object whose initialiser succeeded goes back
/// autoreleased; otherwise it is freed and the answer is null.
template <class T>
T* autoreleasedIf(T* made, bool initialised) {
    if (!initialised) {
        made->release();
        return nullptr;
    }
    made->autorelease();
    return made;
}

/// A layer's `create`: runs init on a freshly made object (see autoreleasedIf).
template <class T>
T* initialised(T* made) {
    return autoreleasedIf(made, made->init());
}

/// A scene holding `layer` (an empty scene when the layer could not be made).
engine::Scene* sceneWith(engine::Node* layer);

/// The sound switch's two ends for the music: on resumes it with music and effects at full
/// volume; off pauses it at volume 0 (what happens to the effects is the caller's business).
void musicOn();
void musicOff();

/// The scene-start constants.
struct SceneStart {
    /// The class name: the hit sends "ZQ_" + it; null sends no hit.
    const char* className = nullptr;
    /// Stored in which_level; kNoSceneCode stores nothing.
    int sceneCode = kNoSceneCode;
    /// Most scenes hide the host's more-games button at start.
    bool hideMoreButton = true;

    static constexpr int kNoSceneCode = -1;
};

/// The layer narrowing at the end of the initialiser.
struct Narrowing {
    float layerScaleX = 0.8f;        ///< 0.8 or 0.85
    float backgroundScaleX = 1.3f;   ///< times the window's x factor
    float overlayShiftX = 100.f;     ///< the overlay moves to (-shift, 0)
};

/// One voice list: a clip is drawn with arc4random() % modulo (modulo 0: the list's size; a
/// draw past the list plays nothing). Gate: after a clip the gate stays shut gateSeconds
/// (0: no gate at all).
struct VoiceList {
    std::vector<std::string> clips;
    uint32_t modulo = 0;
    float gateSeconds = 3.f;
};

/// The praise lists: five clips, and ten.
const std::vector<std::string>& shortPraiseClips();
const std::vector<std::string>& longPraiseClips();

constexpr float kBackKeyDelay = 1.5f;
constexpr float kSqueezeSeconds = 0.5f;

}  // namespace SceneKit

class GameScreen : public engine::Layer {
public:
    ~GameScreen() override;

    /// The back key of a workshop: check_main_level = 1, more-games shown, effects stopped, pop.
    void keyBackClicked() override { leaveByBackKey(); }
    void leaveByBackKey();

    // Timer callbacks (schedule_selector) shared by the screens.
    /// Back key on.
    void set_touch_key_pad(float dt);
    /// Touch on.
    void starttouch(float dt);
    /// Re-opens the voice gate.
    void voiceCut(float dt);
    /// The banner fitting, polled every frame: on the host's request it anchors the layer at the
    /// middle of its top edge (bottom edge for a negative value), scales it in 0.5 s to the kept
    /// horizontal scale and |ScalePixels| / 100 vertically, clears the request and logs
    /// "My Scaleing Done %f".
    void ScaleMyView(float dt);
    /// The same at once, without the animation.
    void ScaleMyView_Init();

    /// Plays one clip of the praise list through the gate; keeps its id in voiceEffectId.
    void correctAppreciationVocal();
    void wrongAppreciationVocal();

    /// The first touch of the set in the layer's space, kept in touchPoint.
    engine::Vec2 keepTouchPoint(const std::vector<engine::Touch*>& touches);

    engine::Vec2 touchPoint;
    int voiceReady = 1;
    unsigned int voiceEffectId = 0;

protected:
    GameScreen() = default;

    /// The common start: the layer's init, the hit, the host's home-screen popup off,
    /// which_level, the more-games button hidden, voiceReady 1, back key and touch off.
    /// False when the layer's own init fails.
    bool initGameScreen(const SceneKit::SceneStart& start);
    /// The layer narrowing (background and overlay may be null).
    void narrowLayer(const SceneKit::Narrowing& narrowing, engine::Node* background, engine::Node* overlay);
    /// Schedules ScaleMyView every frame, holding the layer's horizontal scale at `scaleX`.
    void startViewSqueezePoll(float scaleX);
    void armBackKey(float delay = SceneKit::kBackKeyDelay);
    void armTouch(float delay);
    void setVoiceLists(SceneKit::VoiceList praise, SceneKit::VoiceList refusal);

private:
    void playGated(const SceneKit::VoiceList& list);
    /// The banner fitting's one step: animated (ScaleMyView) or at once (ScaleMyView_Init).
    void squeezeOnRequest(bool animated);

    float squeezeScaleX_ = 1.f;
    SceneKit::VoiceList praise_{SceneKit::shortPraiseClips(), 0, 3.f};
    SceneKit::VoiceList refusal_{{"NO.mp3"}, 0, 1.f};
};
