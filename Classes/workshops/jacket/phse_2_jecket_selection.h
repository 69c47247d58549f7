// The jacket's collar and fabric colours (scene code 10303): the jacket picked in the garment
// chooser lies on a sheet of paper beside two panels of six swatches, the upper for the collar,
// the lower for the body's fabric. A swatch tints its part at once and stores the colour (p, q, m
// for the collar, R, G, B for the fabric); an undo beside each panel takes it back; once both
// are coloured the next button leads on to the workshop.
//
// Timeline from the start: 0.0 s the decorations slide in (1.0 s); 0.1 s
// "SELECT A GOOD STYLE OF COLLOR .mp3" (2.58 s); 1.5 s back key on; 2.0 s touch on (the undo and
// next buttons answer from the start, while enabled).
#pragma once
#include <array>

#include "shell/kit/SceneKit.h"
#include "workshops/jacket/JacketState.h"

namespace engine {
class MenuItemImage;
class Sprite;
}  // namespace engine

class phse_2_jecket_selection : public SceneKit::Screen<phse_2_jecket_selection> {
public:
    static constexpr int kSwatches = 6;
    static constexpr int kCollarUndoTag = 101, kFabricUndoTag = 102, kNextTag = 103;
    static constexpr uint8_t kUndoIdle = 200, kUndoOn = 255;
    static constexpr float kUntinted = 254.f;

    static constexpr SceneKit::StartConfig kStart{
        .className = "phse_2_jecket_selection", .sceneCode = 10303, .settingsGlobal = &jecket_selection,
        .particleLayer = true, .particleZ = 100000,
        .intro = {"SELECT A GOOD STYLE OF COLLOR .mp3", 0.1f, 2.58f},
        .narrowing = SceneKit::Narrowing{0.85f, 1.3f, 100.f}, .touchDelay = 2.0f};

    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    /// The menu callback of the two undo buttons and the next button, told apart by their tags.
    void reset_button(engine::Ref* item);
    /// Every frame: the next button shown and enabled while both colours are chosen.
    void check_method(float dt);
    /// The praise: stops the last clip, shows next when both are chosen, then the gated clip.
    void praise();

    engine::Sprite* background = nullptr;
    std::array<engine::Sprite*, kSwatches> collarSwatch{};
    std::array<engine::Sprite*, kSwatches> fabricSwatch{};
    engine::Sprite* bodyPreview = nullptr;
    engine::Sprite* collarPreview = nullptr;
    engine::MenuItemImage* collarUndo = nullptr;
    engine::MenuItemImage* fabricUndo = nullptr;
    engine::MenuItemImage* nextButton = nullptr;
    bool iscollerselected = false;
    bool iscottanselected = false;

private:
    void chooseCollar(int i);
    void chooseFabric(int i);
    void celebrate(engine::Sprite* swatch, engine::Sprite* preview);
    void refreshUndo();
    void hideNext();
    SceneKit::HitTable touchTable_;
};
