// The cap knitting (scene code 10102). Bands of wool come down two ropes from a bowl, one at a
// time on a random side: one band waits at the front of its side, the next higher up. A tap on
// the half whose front band waits knits it (the hands knit, the band drops, the next comes to
// the front, a new one comes down) and the cap on the board fills 4 % a stitch; a tap on the
// other half is a miss. After 24 stitches the cap goes to the decoration stand.
//
// Timeline from the start: 0.0 s the first band is made (hidden) and its side's ring shows, the
// ropes grow and the balls spin until 2.0 s; 0.5 s the intro voice (1.98 s); 1.0 s the first band
// slides to its front (arrives 2.0 s); 1.5 s the second band comes down to its waiting point and
// the back key comes on; 1.98 s touch on and the voice gate opens.
// A stitch at t: 0.3 s sparkles; 0.8 s the cap grows; 1.0 s the bands move on and a new one comes;
// 1.3 s the completion check; 1.45 s touch back. A miss: touch off 0.6 s.
#pragma once
#include <array>
#include <vector>

#include "shell/kit/SceneKit.h"
#include "workshops/knitwear/KnitRules.h"
#include "workshops/knitwear/KnitwearState.h"

namespace engine {
class ParticleSystem;
class ProgressTimer;
class Sprite;
}

class PH12_CAP_CREATEVIEW : public SceneKit::Screen<PH12_CAP_CREATEVIEW> {
public:
    static constexpr int kSlots = KnitRules::kCapSlots;
    static constexpr float kStitchTouchOff = 1.45f, kMissTouchOff = 0.6f;
    static constexpr float kIncrementDelay = 0.8f, kCompleteDelay = 1.3f;

    static constexpr SceneKit::VoiceList kPraise{SceneKit::kShortPraise, 0, 3.0f};
    static constexpr SceneKit::VoiceList kRefusal{SceneKit::kRefusal, 0, 1.0f};
    static constexpr SceneKit::StartConfig kStart{
        .className = "PH12_CAP_CREATEVIEW", .sceneCode = 10102, .settingsGlobal = &cap_create,
        .particleLayer = true, .particleZ = 100000, .hintLayer = true, .hintZ = 100000,
        .intro = {"LET'S KNITT IT WITH THE WOOL .mp3", 0.5f, 1.98f}, .touchDelay = 1.98f,
        .praise = kPraise, .refusal = kRefusal};

    /// One side's band points: made at, waits at, knitted at, and the knitted band's drop.
    struct SideRow {
        engine::Vec2 start, waiting, front, drop;
    };
    static const SideRow& sideRow(KnitSide side);

    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // Timer callbacks.
    void CreateNewBand(float dt);
    void idalEffect(float dt);
    void p1reset(float dt);
    void p2reset(float dt);
    void prograssincrement(float dt);
    void prograsscomplete(float dt);

    void funProgress_1(int count);

    // What the tests look at.
    using Bands = std::array<engine::Sprite*, kSlots>;
    using Flags = std::array<bool, kSlots>;
    engine::Sprite* band(KnitSide side, int slot) const { return bands_[int(side)][slot]; }
    bool bandReady(KnitSide side, int slot) const { return bandReady_[int(side)][slot]; }
    bool frontReady(KnitSide side) const { return frontReady_[int(side)]; }
    int stitchCount = 0;
    int bandCount = 0;

    engine::Sprite* background = nullptr;
    engine::Sprite* capPicture = nullptr;
    engine::Sprite* bowlBallLeft = nullptr;
    engine::Sprite* bowlBallRight = nullptr;
    engine::Sprite* leftRope = nullptr;
    engine::Sprite* rightRope = nullptr;
    engine::Sprite* rightHand = nullptr;
    engine::Sprite* leftHand = nullptr;
    engine::Sprite* leftRing = nullptr;
    engine::Sprite* rightRing = nullptr;
    engine::ParticleSystem* leftSparkles = nullptr;
    engine::ParticleSystem* rightSparkles = nullptr;
    engine::ProgressTimer* capBar = nullptr;

private:
    void buildContent();
    engine::Sprite* ring(KnitSide side) const { return side == KnitSide::Left ? leftRing : rightRing; }
    engine::Sprite* rope(KnitSide side) const { return side == KnitSide::Left ? leftRope : rightRope; }
    /// A tap on a half: the stitch of its front band, or a miss.
    void tapHalf(KnitSide side);
    void stitch(KnitSide side, int slot);
    void miss(KnitSide side);
    void calmHands(float idleAfter);
    void rippleRope(KnitSide side);

    std::array<Bands, 2> bands_{};
    std::array<Flags, 2> bandReady_{};
    std::array<int, 2> nextBandSlot_{};
    std::array<bool, 2> frontReady_{};
    std::array<bool, 2> firstSlotAtFront_{};
    SceneKit::HitTable touchTable_;
};
