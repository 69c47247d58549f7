// The shoe bench (scene code 7), the first step of the shoe chain: a sole picked from the strip
// that flies in, then an upper from the second strip, then three nails hammered into the shoe held
// upside down on its stand. Each hammer swings to and fro; a tap strikes it and the strike is judged
// from where the hammer stands on the frame after the release.
//
// Timeline from creation: touch on at once; hammer 1 swings, still transparent, from 0 s; the sole
//   strip flies in (1.0 s); 0.2 s "SELECT A FAVORITE SOLE .mp3" (2.0 s); 1.5 s back key on.
// A sole or upper tap: its next button pulses; 0.3 s a tool-done burst. The sole's next: the sole
//   strip leaves (5.0 s), the upper strip comes in (1.5 s); 1.5 s "CHOOSE YOUR FAVORITE SHOE .mp3".
// The upper's next: 0.2 s the showcase leaves (3.5 s); 1.1 s the stand comes up (3.5 s); 3.0 s
//   "FIX THE NAIL WITH THE HAMMER .mp3" (2.0 s); 4.9 s the hand hint; 5.0 s hammer 1 shows and
//   can be struck (hummerstart).
// A strike: the next strike 1.5 s later (Set_Touch); judged on the frame after its release
//   (check_intersect). A hit: touch off 1.0 s; three hits drive a nail in. A nail in: 0.1 s a
//   tool-done burst; the next hammer and nail fade in (0.2 + 0.2 s); 1.2 s its hand hint.
// 0.6 s after the third nail the chain brings the polishing in (the bench's Chhange_Scene: the
//   1.5 s iris in black).
#pragma once
#include <array>
#include <vector>

#include "engine/base/Math.h"
#include "shell/kit/SceneKit.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

class Phase07_ShoesView : public SceneKit::Screen<Phase07_ShoesView> {
public:
    static const SceneKit::StartConfig kStart;
    static constexpr int kChoices = 8;
    static constexpr int kHammers = 3;
    static constexpr int kHitsANail = 3;

    /// One hammer, its nail and what happens at them (design units; nail positions in the stand's
    /// own space).
    struct HammerRow {
        engine::Vec2 at;
        float scale;
        engine::Vec2 swingA, swingB;            ///< the swing from the start and after a nail is in
        engine::Vec2 tappedA, tappedB;          ///< the swing restarted by a tap
        engine::Vec2 nail;                      ///< the nail's place before the hits
        engine::Vec2 nailSteps[kHitsANail];     ///< after hit 1, hit 2, and where hit 3 drives it
        engine::Vec2 target;                    ///< its hidden target box while its nail is current
        engine::Vec2 hitPoint;                  ///< the hit particles
        engine::Vec2 donePoint;                 ///< the tool-done burst when the nail is in
        engine::Vec2 hintAt;                    ///< where the hand hint waits for it
        float leaveDelay;                       ///< before it fades out when its nail is in
        float answerFromX, answerToX;           ///< a miss released inside it here makes the shoe jump
    };
    static const std::array<HammerRow, kHammers> kHammerRows;

    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // Timer callbacks.
    void Set_Touch(float dt);
    void hummerstart(float dt);
    void sound_shoes(float dt);
    void Move_Hammer(float dt);
    void check_intersect(float dt);

    /// Whether hammer n (1 to 3) is the one that swings and can be struck.
    bool isCurrentHammer(int n) const;

    // State.
    int hammerStage = 0;
    int hitCount = 0;
    std::array<bool, kHammers> strikeArmed{};
    bool hammer1Done = false;
    bool hammer2Active = false;
    bool hammer3Active = false;
    bool strikeReady = true;
    bool hammersStarted = false;

    // Nodes (children of the layer unless said).
    engine::ParticleSystem* hammerHitParticle = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* fullShoe = nullptr;
    engine::Sprite* solePreview = nullptr;   // children of fullShoe
    engine::Sprite* upperPreview = nullptr;
    engine::Sprite* halfShoe = nullptr;
    engine::Sprite* halfSole = nullptr;      // children of halfShoe
    engine::Sprite* halfUpper = nullptr;
    std::array<engine::Sprite*, kHammers> nails{};   // children of halfShoe
    std::array<engine::Sprite*, kHammers> hammers{};
    engine::Sprite* nailTarget2 = nullptr;
    engine::Sprite* nailTarget3 = nullptr;
    engine::Sprite* handHint = nullptr;
    std::array<engine::Sprite*, kChoices> soleIcons{}, soleButtons{}, upperIcons{}, upperButtons{};
    std::array<engine::Vec2, kChoices> slotPoints{};
    engine::Sprite* nextSole = nullptr;
    engine::Sprite* nextUpper = nullptr;

private:
    void buildContent();
    void buildStrips();
    void buildTouchTable();

    /// One of the two strips: its nodes, the family of its pictures on the showcase and the stand,
    /// its sparkle, the global it sets, and the scale its next button's pulse starts from (0: as
    /// it stands).
    using Sprites = std::array<engine::Sprite*, kChoices>;
    struct Strip {
        Sprites Phase07_ShoesView::*icons;
        Sprites Phase07_ShoesView::*plates;
        engine::Sprite* Phase07_ShoesView::*preview;
        engine::Sprite* Phase07_ShoesView::*onStand;
        engine::Sprite* Phase07_ShoesView::*next;
        const char* picture;
        const char* sparkle;
        int* global;
        float pulseFrom;
    };
    static const Strip kSoleStrip, kUpperStrip;
    void choose(const Strip& strip, int entry);
    void leave(const Strip& strip, float seconds);
    void tapNextSole();
    void tapNextUpper();
    void startNailing();
    void strike(int n);
    void judge(int n);
    void hit(int n);
    void missed(int n);
    void nailIn(int n);
    void showHintAt(const engine::Vec2& point, float delay);
    engine::Sprite* targetOf(int n) const;

    SceneKit::HitTable beganTable_;
};
