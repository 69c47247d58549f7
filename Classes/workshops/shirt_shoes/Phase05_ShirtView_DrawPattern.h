// The shirt's second step, the first sleeve (scene code 2001): the dish slides in with the needle;
// the player taps the dish, carries the needle onto one sleeve's armhole mark (which sleeve is
// stitched first: Is_Sleev_L or Is_Sleev_R) and stitches that sleeve's pattern on the stitch board.
// The finished board ends the step: 1.5 s later the second sleeve takes over.
//
// Timeline from creation:
//   0.0 s  touch on; the dish slides in (1.0 s)     1.2 s "TIME TO STITCH THE SHIRT .mp3" (2 s)
//   1.5 s  back key on
// The drop on a mark: the shirt's parts fade out (0.2 s); 0.2 s later the board shows
//   (Phase05_StitchBoard). The board finished: touch off; 1.0 s the stitched picture; 1.5 s the
//   hand-over.
// No analytics hit, the host's popup left alone, no banner fitting.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "shell/kit/SceneKit.h"
#include "workshops/shirt_shoes/ShirtSleeveStitching.h"
#include "workshops/shirt_shoes/ShirtState.h"
#include "workshops/shirt_shoes/ShirtWorkTable.h"

namespace engine {
class Sprite;
}

class Phase05_ShirtView_DrawPattern : public SceneKit::Screen<Phase05_ShirtView_DrawPattern> {
public:
    static const SceneKit::StartConfig kStart;

    ~Phase05_ShirtView_DrawPattern() override;
    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    Phase05_StitchBoard* board() const;

    engine::Sprite* background = nullptr;
    std::array<engine::Sprite*, ShirtWorkTable::kDecorationCount> decorations{};
    std::array<engine::Sprite*, 3> parts{};
    engine::Sprite* dimmer = nullptr;
    std::unique_ptr<ShirtSleeveStitching> stitching;
};
