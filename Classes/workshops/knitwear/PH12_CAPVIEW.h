// The garment chooser, the first scene of the cap, muffler and jacket chains (scene code 10000).
// The hub sets one item flag and pushes it; paper cards fly in from both sides, swing and hang
// from their pegs; a tap on a card stores its number in the item's pick and ends the step: its
// chain (the cap's, the muffler's or the jacket's, whichever entered it) brings the next step.
//
// Timeline from the start: 0.0 s the cards fly in (at rest at 1.8 s); 0.5 s the intro voice (at
// once for the jacket); 1.5 s back key on; 2.0 s touch on (only with an item). A pick at T: touch
// off for good, the card wiggles until T + 1.2 s, T + 1.0 s the chain's round iris to the next step.
#pragma once
#include <array>
#include <vector>

#include "shell/kit/SceneKit.h"
#include "workshops/knitwear/KnitwearState.h"

namespace engine {
class Scene;
class Sprite;
}

class PH12_CAPVIEW : public SceneKit::Screen<PH12_CAPVIEW> {
public:
    static constexpr int kCards = 6;
    static constexpr float kTouchDelay = 2.0f;
    static constexpr float kBurstDrop = 100.f;  ///< the burst plays this far below the card's peg

    static constexpr SceneKit::StartConfig kStart{
        .className = "PH12_CAPVIEW", .sceneCode = 10000, .settingsGlobal = &Setting_cap,
        .particleLayer = true, .particleZ = 100000,
        .narrowing = SceneKit::Narrowing{0.85f, 1.3f, 100.f}, .touchDelay = SceneKit::kNever};

    /// One voice step of the intro: a SoundAction of `clip` lasting `seconds`.
    struct VoiceStep {
        const char* clip;
        float seconds;
    };
    /// One item the chooser offers.
    struct ItemRow {
        bool* flag;
        int* pick;
        const char* card;
        int cards;
        const char* picture;      ///< "%d": the card number
        engine::Vec2 picturePoint;
        engine::Vec2 pictureScale;
        bool balls;               ///< the cap's wool-ball pair under the fabric
        float introDelay;
        VoiceStep intro[2];       ///< a null clip ends the list
    };
    /// One card's flight: start, place (cap and muffler; jacket), swing sign.
    struct CardRow {
        engine::Vec2 start;
        engine::Vec2 place;
        engine::Vec2 jacketPlace;
        float swing;
    };

    static const ItemRow& capItem();
    static const ItemRow& mufflerItem();
    static const ItemRow& jacketItem();
    static const std::array<CardRow, kCards>& cardRows();

    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    /// The pick of card k (1-based).
    void pick(int k);

    /// The item being chosen, null with no flag set.
    const ItemRow* item() const { return item_; }
    engine::Sprite* background = nullptr;
    std::array<engine::Sprite*, kCards> cards{};
    std::array<engine::Sprite*, kCards> cardPictures{};
    std::array<engine::Sprite*, kCards> ballLeft{};
    std::array<engine::Sprite*, kCards> ballRight{};

private:
    void buildCards();

    const ItemRow* item_ = nullptr;
    SceneKit::HitTable touchTable_;
};
