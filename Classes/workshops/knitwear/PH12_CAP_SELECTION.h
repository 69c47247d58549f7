// The cap style selection (scene code 10101): four style cards in a two-by-two grid and, on the
// left, a board with the chosen fabric pinned over a question mark. A tap on a card marks it
// with a tick, stores the style in Whichcapselect and shows that cap in the fabric; the pulsing
// next button comes down into the canvas and leads on to the knitting.
//
// Timeline from the start: 0.5 s the cards pop in (at rest at 1.25 s) and the intro voice plays
// (until 2.51 s); 1.5 s back key on; 2.01 s touch on.
#pragma once
#include <array>
#include <vector>

#include "shell/kit/SceneKit.h"
#include "workshops/knitwear/KnitwearState.h"

namespace engine {
class Sprite;
}

class PH12_CAP_SELECTION : public SceneKit::Screen<PH12_CAP_SELECTION> {
public:
    static constexpr int kStyles = 4;
    static constexpr uint8_t kFree = 255, kChosen = 150;
    static constexpr uint8_t kNextIdle = 255, kNextPressable = 254;
    static constexpr engine::Vec2 kNextShown{900.f, 717.f};

    static constexpr SceneKit::StartConfig kStart{
        .className = "PH12_CAP_SELECTION", .sceneCode = 10101, .settingsGlobal = &Setting_cap2,
        .particleLayer = true, .particleZ = 100000,
        .intro = {"CHOOSE THE STYLE OF THE CAP .mp3", 0.5f, 2.01f}, .touchDelay = 2.01f};

    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    /// The choice of style i (1 to 4).
    void chooseStyle(int i);
    /// The next button: on to the knitting.
    void goNext();

    engine::Sprite* background = nullptr;
    std::array<engine::Sprite*, kStyles> styleCards{};
    std::array<engine::Sprite*, kStyles> styleIcons{};
    std::array<engine::Sprite*, kStyles> styleTicks{};
    engine::Sprite* board = nullptr;
    engine::Sprite* capPreview = nullptr;
    engine::Sprite* fabricSwatch = nullptr;
    engine::Sprite* pin = nullptr;
    engine::Sprite* nextButton = nullptr;

private:
    void squash(engine::Sprite* card);
    SceneKit::HitTable touchTable_;
};
