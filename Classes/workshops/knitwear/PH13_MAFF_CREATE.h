// The muffler knitting (scene code 10202), a rhythm game. After a 3-2-1 countdown, bands slide
// down the two ropes, colour 1 on the left and colour 2 on the right, one every 2 s on a random
// side. A tap on a half while a band of that side is in the hit window (its centre strictly
// between y 280 and 340) knits it: a hand strikes, praise may play and the muffler on the board
// grows 4 %. A band nobody hits slides off the bottom. When the muffler is full (24 hits, 100 %)
// it goes to the decoration stand.
//
// Timeline from the start: overlay controls hidden, touch and back key off; 0.5 s the intro voice
// (1.51 s); 1.0 s the countdown shows "3" (then "2", "1", "GO!" at 2, 3, 4 s); 1.5 s "321 go.mp3"
// and back key on; 5.0 s the countdown goes and the ropes grow (until 7.0 s); 5.5 s the knitting
// starts (the thread sound loops, a band every 2 s from 7.5 s) and the overlay controls show;
// 5.98 s touch on and the voice gate opens. A band is in the window from 2.65 s to 3.22 s after
// it is made. A hit: touch off 0.7 s, the muffler grows at 0.3 s, the completion check at 0.6 s.
// An empty stroke: touch off 0.4 s.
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

class PH13_MAFF_CREATE : public SceneKit::Screen<PH13_MAFF_CREATE> {
public:
    static constexpr int kSlots = 5;
    static constexpr float kBandInterval = 2.0f, kBandRun = 6.0f;
    static constexpr float kHitTouchOff = 0.7f, kStrokeTouchOff = 0.4f;
    static constexpr float kIncrementDelay = 0.3f, kCompleteDelay = 0.6f;
    static constexpr engine::Rect kHintZone[2] = {engine::Rect(466.f, 385.f, 10.f, 10.f),
                                                  engine::Rect(563.f, 386.f, 10.f, 10.f)};
    static constexpr const char* kLoopSound = "thread round move down.mp3";

    static constexpr SceneKit::VoiceList kPraise{SceneKit::kShortPraise, 0, 1.5f};
    static constexpr SceneKit::VoiceList kRefusal{SceneKit::kRefusal, 0, 0.5f};
    static constexpr SceneKit::StartConfig kStart{
        .className = "PH13_MAFF_CREATE", .sceneCode = 10202, .settingsGlobal = &setting_mulfer,
        .particleLayer = true, .particleZ = 100000, .intro = {"KNITTE IT WELL .mp3", 0.5f, 1.51f},
        .touchDelay = 5.98f, .praise = kPraise, .refusal = kRefusal};

    /// A side's band: made at, slides to, its ball's point and its rope's point.
    struct SideRow {
        engine::Vec2 start, end;
    };
    static const SideRow& sideRow(KnitSide side);

    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // Timer callbacks.
    void snd321(float dt);
    void StartingView(float dt);
    void view_setting_panel(float dt);
    void starttouch(float dt) override;
    void CreateNewBand(float dt);
    void hint_Disp(float dt);
    void idalEffect(float dt);
    void p1reset(float dt);
    void p2reset(float dt);
    void prograssincrement(float dt);
    void prograsscomplete(float dt);

    void funProgress_1(int count);
    void funProgress_2(int count);

    engine::Sprite* band(KnitSide side, int slot) const { return bands_[int(side)][slot]; }
    bool bandReady(KnitSide side, int slot) const { return bandReady_[int(side)][slot]; }
    int stitchCount = 0;
    unsigned int loopEffectId = 0;
    bool knitBusy = false;

    engine::Sprite* background = nullptr;
    engine::Sprite* mufflerBase = nullptr;
    engine::Sprite* bowlBallLeft = nullptr;
    engine::Sprite* bowlBallRight = nullptr;
    engine::Sprite* leftRope = nullptr;
    engine::Sprite* rightRope = nullptr;
    engine::Sprite* rightHand = nullptr;
    engine::Sprite* leftHand = nullptr;
    engine::Sprite* countdownPanel = nullptr;
    engine::Sprite* leftRing = nullptr;
    engine::Sprite* rightRing = nullptr;
    engine::ParticleSystem* leftSparkles = nullptr;
    engine::ParticleSystem* rightSparkles = nullptr;
    engine::ProgressTimer* bodyBar = nullptr;
    engine::ProgressTimer* patternBar = nullptr;

private:
    void buildContent();
    engine::Sprite* ring(KnitSide side) const { return side == KnitSide::Left ? leftRing : rightRing; }
    /// The first band of the side in the hit window, -1 none.
    int bandInWindow(KnitSide side) const;
    void judge(KnitSide side);
    void hit(KnitSide side, int slot);
    void emptyStroke(KnitSide side);
    void calmHands(float idleAfter);
    engine::ProgressTimer* makeBar(const char* file, int z, const engine::Color3B& colour);

    std::array<std::array<engine::Sprite*, kSlots>, 2> bands_{};
    std::array<std::array<bool, kSlots>, 2> bandReady_{};
    std::array<int, 2> nextBandSlot_{};
    bool finished_ = false;
    SceneKit::HitTable touchTable_;
};
