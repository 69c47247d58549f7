/*
 * Plays a sound and starts one particle burst some time after it was asked for. ResetParticle
 * stores the kind and the point in the layer and arms a one-shot timer; ResetTimer reads those
 * fields when it fires, so the last request before that moment decides what appears and where. The
 * touch handlers only pass on touchPoint_, which the burst does not use.
 */
#include "shell/kit/ParticleSetup.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "shell/kit/Design.h"
#include "shell/kit/HitTable.h"

using namespace engine;



bool ParticleSetup::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void ParticleSetup::ResetParticle(bool isPhaseDone, const Vec2& point, float delay) {
    isPhaseParticle_ = isPhaseDone;
    particlePoint_ = point;
    // Asking again while one is pending keeps the pending time (the scheduler's rule).
    scheduleOnce(schedule_selector(ParticleSetup::ResetTimer), delay);
}

void ParticleSetup::ResetTimer(float) {
    AudioEngine::getInstance()->playEffect(kSound);
    const Size win = Director::getInstance()->getWinSize();
    const SceneKit::DesignFactors f = SceneKit::designFactors();

    ParticleSystem* burst = ParticleSystem::create(isPhaseParticle_ ? kPhaseDoneFile : kToolDoneFile);
    burst->setScale(f.x, f.y);
    if (isPhaseParticle_) {
        // Above the top edge; x is half the window height, as the phase burst has always been placed.
        burst->setPosition(Vec2(win.height / 2.f, win.height + 100.f));
        // A window 768 units high puts the burst at (384, 868).
        addChild(burst, kPhaseDoneZ);
    } else {
        // The point is taken as given; the design factors scale the burst but do not move it.
        burst->setPosition(particlePoint_);
        addChild(burst, kToolDoneZ);
    }
    burst->resetSystem();
}

void ParticleSetup::onTouchesBegan(const std::vector<Touch*>& touches) { SceneKit::keepTouch(*this, touches, touchPoint_); }
void ParticleSetup::onTouchesMoved(const std::vector<Touch*>& touches) { SceneKit::keepTouch(*this, touches, touchPoint_); }
void ParticleSetup::onTouchesEnded(const std::vector<Touch*>& touches) { SceneKit::keepTouch(*this, touches, touchPoint_); }
