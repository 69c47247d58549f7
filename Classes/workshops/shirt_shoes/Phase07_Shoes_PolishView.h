// The shoe polishing (scene code 72), the second step of the shoe chain: the shoe made on the
// bench (sole_color, b_color), polished in four stages. The spray can, tapped, rides 100 above
// the finger; each move event with it over the first shoe's shine is a spray tick (100 end the
// first stage). Then taps on the left and the right of the canvas rub with the cloth (five a
// side). The second shoe comes in and takes 200 ticks (counted whenever the can is over it,
// tapped or not), then five rubs a side again, and the step hands over to the lacing.
//
// Timeline from creation: touch on at once; 0.5 s the can comes in (1.0 s); 0.5 s "SPRAY SOME
//   POLISH ON THE SHOE .mp3" (2.0 s); 1.5 s back key on. "Spray.mp3" starts at most every 0.8 s
//   while ticks are counted (Reset_Sound).
// First spray done: the can leaves (3 s), the cloth comes up (3 s); praise, 1.0 s "CLEAN IT WITH
//   THE CLOTH.mp3"; 2.8 s touch on; 3.5 s the right hand hint.
// A rub: "towel rub.mp3", the cloth's "Left" or "Right"; 0.5 s later it is counted (Set_Touch).
//   First-stage rubs also turn touch off for 0.5 s (Touch_Enable).
// First rub done: the first shoe leaves and the second comes (3 s); the can is back 3.5 s later;
//   praise, 1.0 s the spray call again.
// Second spray done: the cloth comes up (3 s); 0.2 s touch on; praise, 1.0 s the cloth call;
//   2.8 s the second rubs count (Set_Var); 3.5 s the right hand hint.
// Second rub done: the lacing, through the 3 s iris in grey.
#pragma once
#include <array>
#include <vector>

#include "engine/base/Math.h"
#include "shell/kit/DragTable.h"
#include "shell/kit/SceneKit.h"

namespace engine {
class ParticleSystem;
class SkeletonAnimation;
class Sprite;
}  // namespace engine

class Phase07_Shoes_PolishView : public SceneKit::Screen<Phase07_Shoes_PolishView> {
public:
    static const SceneKit::StartConfig kStart;
    static constexpr int kFirstSprayTicks = 100;
    static constexpr int kSecondSprayTicks = 200;
    static constexpr int kRubsASide = 5;
    /// Touch x of the rub zones (the layer's space): left 0 < x <= 450, right x >= 500.
    static constexpr float kLeftZoneTo = 450.f, kRightZoneFrom = 500.f;
    static constexpr engine::Vec2 kCanHome{863, 313};
    static constexpr float kCanAboveFinger = 100.f;
    static constexpr float kSpraySoundGate = 0.8f;

    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // Timer callbacks.
    void Set_Touch(float dt);
    void Set_Var(float dt);
    void Reset_Sound(float dt);

    /// The spray can was tapped and follows the finger until the release.
    bool isSprayArmed() const { return sprayDrag_.dragging(); }

    // State.
    int firstSprayCount = 0;
    int secondSprayCount = 0;
    int leftRubCount = 0;
    int rightRubCount = 0;
    int spraySoundGate = 0;
    unsigned int sprayEffectId = 0;
    int handHintStep = 0;
    bool isSprayOn = true;
    bool isFirstSprayed = false;
    bool isFirstRubbing = false;
    bool isSecondSpraying = false;
    bool isSecondRubbing = false;
    bool isSecondRubReady = false;
    bool leftTapped = false;
    bool rightTapped = false;
    bool leftDone = false;
    bool rightDone = false;

    // Nodes (children of the layer unless said).
    engine::Sprite* background = nullptr;
    std::array<engine::Sprite*, 8> bgObjects{};
    engine::Sprite* firstShoe = nullptr;
    engine::Sprite* firstHole = nullptr;   // children of firstShoe
    engine::Sprite* firstSole = nullptr;
    engine::Sprite* shineSprite = nullptr;
    engine::Sprite* secondShoe = nullptr;
    engine::Sprite* secondHole = nullptr;  // children of secondShoe
    engine::Sprite* secondSole = nullptr;
    engine::Sprite* sprayCan = nullptr;
    engine::Sprite* sprayTop = nullptr;    // a child of sprayCan
    engine::ParticleSystem* sprayParticles = nullptr;
    engine::SkeletonAnimation* polishPart = nullptr;
    engine::Sprite* leftHandHint = nullptr;
    engine::Sprite* rightHandHint = nullptr;

private:
    void buildContent();
    void buildTouch();

    void armSpray();
    void disarmSpray();
    void sprayTick();
    void endFirstSpray();
    void endSecondSpray();
    void leftRub(bool firstStage);
    void rightRub(bool firstStage);
    void endFirstRub();
    void handOver();
    /// Counts the rubs that wait for Set_Touch.
    void countWaitingRubs();
    void pulseCan();

    SceneKit::DragTable sprayDrag_;
    SceneKit::HitTable beganTable_;
};
