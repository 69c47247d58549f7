// The shared behaviour of every game screen (the hub, the night, each workshop step and side
// game); scenes derive from it through SceneKit::Screen<T> (SceneKit.h).
#pragma once
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "shell/kit/StartConfig.h"
#include "shell/kit/StepChain.h"

namespace engine {
class Touch;
}

class HintAnimation;
class ParticleSetup;
class PhotoFinale;
class SettingPannel;
class SoundAction;

class GameScreen : public engine::Layer, public SceneKit::ChainedStep {
public:
    ~GameScreen() override;

    /// The back key of a workshop: check_main_level = 1, more-games shown, effects stopped, pop.
    void keyBackClicked() override { leaveByBackKey(); }
    void leaveByBackKey();

    // Timer callbacks (schedule_selector) shared by the screens.
    /// Back key on.
    void set_touch_key_pad(float dt);
    /// Touch on. A screen that must do more when touch comes back overrides it (and calls this).
    virtual void starttouch(float dt);
    /// Re-opens the voice gate.
    void voiceCut(float dt);
    /// The banner fitting, polled every frame: on the host's request it anchors the layer at the
    /// middle of its top edge (bottom edge for a negative value), scales it in 0.5 s to the kept
    /// horizontal scale and |ScalePixels| / 100 vertically, clears the request and logs
    /// "My Scaleing Done %f".
    void ScaleMyView(float dt);
    /// The same at once, without the animation.
    void ScaleMyView_Init();

    /// Touch off now and on again `seconds` later (starttouch), the common answer to an accepted
    /// tap. A later call re-arms the timer only when none is pending (the pending one keeps its
    /// time, as every one-shot timer does).
    void touchOffFor(float seconds);

    /// The step is done: the step after it in the screen's chain comes in after its row's delay,
    /// through its transition. Hands over once however often it is called; a screen that is the
    /// last of its chain, or has none, hands over to nothing (logged).
    void finishStep();
    /// The same on a chain the screen chooses itself.
    void finishStep(const SceneKit::StepChain& chain);
    /// The chain that entered the screen (the chain's enter does this).
    void enteredThrough(const SceneKit::StepChain& chain) override { chain_ = &chain; }
    /// The chain finishStep() hands over on (null: none, the screen was not entered through one).
    const SceneKit::StepChain* chain() const { return chain_; }
    /// Whether finishStep() has been called.
    bool stepFinished() const { return stepFinished_; }
    /// What the step does as the next step comes in, just before the hand-over (nothing unless a
    /// screen says).
    virtual void leaveStep() {}

    /// Stops the intro voice alone: its sequence on the layer (tagged kIntroTag) and its clip,
    /// leaving every other action of the layer (a view squeeze, say) running.
    void stopIntroVoice();
    static constexpr int kIntroTag = 0x1a7a0;

    /// Plays one clip of the praise list through the gate; keeps its id in voiceEffectId.
    void correctAppreciationVocal();
    void wrongAppreciationVocal();

    /// The first touch of the set in the layer's space, kept in touchPoint; false for no touch.
    bool keepTouchPoint(const std::vector<engine::Touch*>& touches);
    /// The photo finale's save-design watch at touchPoint (see PhotoFinale); true when taken.
    bool watchSaveDesign();

    SettingPannel* overlay() const { return overlay_; }
    ParticleSetup* particles() const { return particles_; }
    HintAnimation* hints() const { return hints_; }
    PhotoFinale* finale() const { return finale_.get(); }
    const SceneKit::StartConfig& startConfig() const { return start_; }

    engine::Vec2 touchPoint;
    int voiceReady = 1;
    unsigned int voiceEffectId = 0;

protected:
    GameScreen();

    /// The common start, before the content: the layer's init, the hit, the host's home-screen
    /// popup off, which_level, the more-games button hidden, the settings overlay, voiceReady 1,
    /// back key and touch off, the particle and hint layers, the photo finale attached. False
    /// when the layer's own init fails.
    bool beginScene(const SceneKit::StartConfig& start);
    /// The common end, after the content: the intro voice, the narrowing (background may be
    /// null), the view-squeeze poll, the back-key and touch timers.
    void finishScene(engine::Node* background = nullptr);

private:
    void playGated(const SceneKit::VoiceList& list);
    /// The banner fitting's one step: animated (ScaleMyView) or at once (ScaleMyView_Init).
    void squeezeOnRequest(bool animated);
    /// The timer that brings the next step in.
    void handOverStep(float dt);

    SceneKit::StartConfig start_;
    engine::RefPtr<SoundAction> introVoice_;  // the intro's sound action, for its clip's id
    float squeezeScaleX_ = 1.f;
    SettingPannel* overlay_ = nullptr;  // children of the layer
    ParticleSetup* particles_ = nullptr;
    HintAnimation* hints_ = nullptr;
    std::unique_ptr<PhotoFinale> finale_;
    bool stepFinished_ = false;
    const SceneKit::StepChain* chain_ = nullptr;
    const SceneKit::StepChain* nextChain_ = nullptr;
    const SceneKit::StepRow* nextStep_ = nullptr;
};
