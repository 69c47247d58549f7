// The night between two days: the moon rises over the house and sets again, the night fades into
// day, the sun rises, a good-night and a good-morning voice; then a fresh shop, a new day. It
// clears what a day leaves in the shared globals (the order's customer, the counter girl's
// outfit, the fitting room's invitation). Touches change nothing; the back key (from 1.5 s)
// leaves at once for a fresh shop.
//
// Timeline from creation:
//   0.1 s        the clouds drift (A, B, C: first legs 10, 20, 30 s, then 40 s each)
//   1.0 - 2.5 s  the moon rises to (512, 500) with "moon out up.mp3"
//   1.5 s        back key on
//   2.5 s        the night clip (1.5 s or 2.25 s); 4.5 s the moon's "idel_yawn2" is queued
//   5.0 s        the stars stop
//   5.5 - 7.0 s  the moon sets; 5.5 - 8.5 s the night pictures fade out
//   7.0 - 8.5 s  the sun rises ("sun out up.mp3" to 9.3 s); 9.3 s the morning clip
//   12.5 s       a fresh shop through the round iris of 1.0 s
#pragma once
#include <array>
#include <vector>

#include "shell/kit/SceneKit.h"

namespace engine {
class ParticleSystem;
class SkeletonAnimation;
class Sprite;
}  // namespace engine

class ph14_Moon_View : public SceneKit::Screen<ph14_Moon_View> {
public:
    static constexpr float kShowSeconds = 12.5f;
    static constexpr float kIrisSeconds = 1.0f;
    /// No scene code, no settings overlay, no particle layer, no view squeeze; touch on at once.
    static constexpr SceneKit::StartConfig kStart{.className = "ph14_Moon_View", .settingsOverlay = false,
                                                  .squeezePoll = false, .touchDelay = 0.f};

    bool init() override;

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void keyBackClicked() override;

    void levelCall(float dt);
    void stopStarParticle(float dt);
    void moon_animation1();
    void sun_animation1();
    void sun_animation2();

    engine::Sprite* dayBackground = nullptr;
    engine::Sprite* nightBackground = nullptr;
    engine::Sprite* dayHouse = nullptr;
    engine::Sprite* nightHouse = nullptr;
    std::array<engine::Sprite*, 3> dayClouds{};
    std::array<engine::Sprite*, 3> nightClouds{};
    engine::ParticleSystem* skyParticles = nullptr;
    engine::ParticleSystem* starParticles = nullptr;
    engine::SkeletonAnimation* moonSkeleton = nullptr;
    engine::SkeletonAnimation* sunSkeleton = nullptr;

private:
    void clearTheDay();
    void build();
    void driftClouds();
    void playTheShow();
};
