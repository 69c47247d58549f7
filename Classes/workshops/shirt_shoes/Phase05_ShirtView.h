// The shirt's first step (scene code 50): the shirt lies on the work table in three parts, each
// marked by a pulsing question mark; a tap on a part (its pixels, under a small probe at the
// finger) gives it its next variant, 1 to 4 and round again. Once each part has been tapped in this
// visit the next button shows; it starts the needle threading. The thread through the eye ends
// the step: 1.5 s later the first sleeve's board takes over.
//
// Timeline from creation:
//   0.0 s  touch on (the intro voice does not hold it back); 0.5 s "LET'S MAKE A SHIRT.mp3" (2 s)
//   1.5 s  back key on
// A part tapped: "tap button.mp3", its mark hides, its new picture, its global, a praise clip
//   (no gate), a tool-done burst at the part; touch off 0.5 s.
// The next button: its fade out (0.5 s), the parts and the table things fade to 150 and the
//   dimmer in (0.5 s); the threading step (Needle_Threading_Step) runs from here.
#pragma once
#include <array>
#include <vector>

#include "shell/kit/SceneKit.h"
#include "workshops/shirt_shoes/ShirtState.h"
#include "workshops/shirt_shoes/ShirtWorkTable.h"

namespace engine {
class Sprite;
}
class Needle_Threading_Step;

class Phase05_ShirtView : public SceneKit::Screen<Phase05_ShirtView> {
public:
    static const SceneKit::StartConfig kStart;

    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    /// Whether every part has been given a variant in this visit.
    bool allChosen() const { return chosen[0] && chosen[1] && chosen[2]; }

    engine::Sprite* background = nullptr;
    std::array<engine::Sprite*, ShirtWorkTable::kDecorationCount> decorations{};
    engine::Sprite* dimmer = nullptr;
    /// The body, the sleeve on the left of the screen, the one on the right (ShirtWorkTable::Part).
    std::array<engine::Sprite*, 3> parts{};
    std::array<engine::Sprite*, 3> questionMarks{};
    engine::Sprite* probeSprite = nullptr;
    engine::Sprite* nextButton = nullptr;
    Needle_Threading_Step* threading = nullptr;
    /// Each part's counter: the variant last shown, 0 once it has shown 4.
    std::array<int, 3> counters{};
    std::array<bool, 3> chosen{};
    bool isChoosing = true;
    bool nextShown = false;

private:
    void tapPart(ShirtWorkTable::Part part);
    void startThreading();

    SceneKit::HitTable partTable_;  // every part under the probe
    SceneKit::HitTable stepTable_;  // the next button, then the threading tap
};
