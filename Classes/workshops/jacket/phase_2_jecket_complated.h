// The jacket's last scene (scene code 10302): the mannequin wears the stitched jacket in its
// chosen style and colours; six buttons are dragged from the tray onto six turning rings (in
// any order, any button on any ring; a button snaps as soon as it touches a free ring); then
// six brooches are offered at the screen edges and a tap puts one on the jacket; the next
// button starts the photo finale with design book 2 and the numbered copy "Photo_click2_%d.png".
//
// Timeline from the start: 0.0 s touch on; 0.1 s "CHOOSE THE BEST BUTTONS .mp3" (1.95 s); every
// 3.0 s one tray button pulses; 1.5 s back key on. The frame after the sixth button: the brooch
// stage. Next: touch off, +2.0 s the photo (the book shows 1.0 s later).
#pragma once
#include <array>

#include "shell/kit/SceneKit.h"
#include "workshops/jacket/JacketState.h"
#include "workshops/knitwear/KnitwearFinale.h"

namespace engine {
class Sprite;
}

class phase_2_jecket_complated : public SceneKit::Screen<phase_2_jecket_complated> {
public:
    static constexpr int kButtons = 6;
    static constexpr uint8_t kFrameFree = 255, kFrameChosen = 254;
    static constexpr float kHangAbove = 100.f;
    static constexpr PhotoFinaleConfig kFinale = finaleConfig(kJacketFinale, &book2);
    static constexpr SceneKit::StartConfig kStart{
        .className = "phase_2_jecket_complated", .sceneCode = kJacketFinale.sceneCode,
        .settingsGlobal = &settnig_jecket, .particleLayer = true, .particleZ = 100000,
        .intro = {"CHOOSE THE BEST BUTTONS .mp3", 0.1f, 1.95f},
        .narrowing = SceneKit::Narrowing{0.85f, 1.3f, 100.f}, .touchDelay = 0.f, .finale = &kFinale};

    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    /// Every frame until the brooch stage: all six buttons sewn on opens it.
    void check_button_method(float dt);
    /// Every 3.0 s: one tray button pulses.
    void rendom_effect(float dt);
    /// The photo, 2.0 s after next.
    void capture(float dt);

    engine::Sprite* background = nullptr;
    std::array<engine::Sprite*, 7> decorations{};    // 1 to 6
    std::array<engine::Sprite*, 7> broochFrames{};   // 1 to 6
    std::array<engine::Sprite*, 7> broochChoices{};  // 1 to 6
    std::array<engine::Sprite*, 7> trayButtons{};    // 1 to 6
    std::array<engine::Sprite*, 7> sewnButtons{};    // 1 to 6
    std::array<engine::Sprite*, 7> rings{};          // 1 to 6
    std::array<int, 7> buttonUsed{};                 // 1 to 6
    engine::Sprite* jacketFabric = nullptr;
    engine::Sprite* jacketCollar = nullptr;
    engine::Sprite* mannequin = nullptr;
    engine::Sprite* buttonTray = nullptr;
    engine::Sprite* brooch = nullptr;
    engine::Sprite* nextButton = nullptr;
    int stage = 1;
    int draggedButton = 0;
    int broochNumber = 0;
    int readyVoiceState = 1;
    bool nextPressed = false;

private:
    void pressNext();
    void pickButton(int k);
    void chooseBrooch(int i);
    void touchDecoration(int i);
    void drag();
    SceneKit::HitTable touchTable_;
};
