// The shirt's last step (scene code 53): the shirt of the three chosen variants on a mannequin in
// the boutique, a column of four tie-bows on the left and of four pockets on the right (the layer's
// narrowing brings them onto the screen). A tap on a tie-bow (its picture) or on a pocket's plate
// puts it on the shirt, replacing the one there, and greys its plate. With both on the shirt the
// next button shows; its tap clears the columns and takes the photo (design book 5).
//
// Timeline from creation:
//   0.0 s  touch and back key on; 0.8 s "DECORATE THE SHIRT .mp3" (2 s)
// A tie-bow: "tap button.mp3", worn, plate grey, praise (3 s gate), a tool-done burst at (525, 444)
//   0.2 s later. A pocket: the same, the burst at (595, 398) at once.
// The next tap: the columns hide; 0.3 s the phase-done burst; 0.4 s "AMAZING IT'S READY NOW .mp3"
//   (2 s); 0.5 s the button vanishes; 2.0 s the photo ("Photo_click5_%d.png"), the book 1 s later.
#pragma once
#include <array>
#include <vector>

#include "shell/kit/PhotoFinale.h"
#include "shell/kit/SceneKit.h"
#include "workshops/shirt_shoes/ShirtState.h"

namespace engine {
class Sprite;
}

class Phase05_StachuView : public SceneKit::Screen<Phase05_StachuView> {
public:
    static const PhotoFinaleConfig kFinale;
    static const SceneKit::StartConfig kStart;
    static constexpr int kItems = 4;

    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // Timer callbacks.
    void Show_Tool_Done_Partical(float dt);
    void capture(float dt);

    engine::Sprite* background = nullptr;
    std::array<engine::Sprite*, 6> decorations{};
    engine::Sprite* mannequin = nullptr;
    /// The body, the sleeve on the left of the screen, the one on the right.
    std::array<engine::Sprite*, 3> parts{};
    std::array<engine::Sprite*, kItems> tieBowButtons{}, tieBows{}, pocketButtons{}, pockets{};
    engine::Sprite* wornPocket = nullptr;
    engine::Sprite* wornTieBow = nullptr;
    engine::Sprite* nextButton = nullptr;
    int lastTapped = 0;
    bool tieBowChosen = false, pocketChosen = false;
    bool nextShown = false;
    bool designDone = false;

private:
    /// A tie-bow (true) or a pocket, k = 0 to 3.
    void wear(bool tieBow, int k);
    void readyTest();
    void tapNext();

    SceneKit::HitTable touchTable_;
};
