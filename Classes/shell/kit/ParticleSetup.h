// The celebration layer every workshop adds once: on request, after a delay, it plays
// "particle 1.mp3" and starts a burst, either the phase-done burst above the scene or the
// tool-done burst at a given point.
//
// Overlapping requests make one burst: a request while another is pending takes over the kind
// and the point, but the burst keeps the time of the pending one.
#pragma once
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Layer.h"
#include "shell/kit/Screen.h"

namespace engine {
class Scene;
}

class ParticleSetup : public SceneKit::Screen<ParticleSetup, engine::Layer> {
public:
    static constexpr const char* kSound = "particle 1.mp3";
    static constexpr const char* kPhaseDoneFile = "PhaseCompleteParticle.plist";
    static constexpr const char* kToolDoneFile = "ToolCompleteParticle.plist";
    static constexpr int kPhaseDoneZ = 9990;
    static constexpr int kToolDoneZ = 10000;

    bool init() override;

    /// Asks for a burst `delay` seconds from now: phase done (above the scene) or tool done (at
    /// `point`, in design units).
    void ResetParticle(bool isPhaseDone, const engine::Vec2& point, float delay);
    /// The one-shot timer that plays the sound and starts the burst.
    void ResetTimer(float dt);

    bool isPhaseParticle() const { return isPhaseParticle_; }
    const engine::Vec2& particlePoint() const { return particlePoint_; }
    const engine::Vec2& touchPoint() const { return touchPoint_; }

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;


private:

    engine::Vec2 touchPoint_;
    bool isPhaseParticle_ = false;
    engine::Vec2 particlePoint_;
};
