// The shirt's third step, the second sleeve (scene code 2002): the needle threading again, starting
// by itself over the darkened table; then the dish comes in and only the sleeve the first board
// left is offered (the stitched one is shown joined to the body); its stitch board follows. The
// finished board ends the step: 1.5 s later the mannequin takes over.
//
// Timeline from creation:
//   0.0 s  the hands rise (0.2 s, 0.5 s); the bob from 0.2 s       1.0 s touch on
//   1.2 s  "REPEAT THE PROCESS.mp3" (2 s)                          1.5 s back key on
// The hit: 1.5 s Stop_Move, the hands go down, the dish slides in (0.2 s, 1 s: in place at 2.7 s),
//   the dimmer fades (0.2 s); 3.6 s touch back. A miss: as on the first scene.
// The drop on the offered mark: the parts fade (0.2 s), the board shows 0.2 s later. The board
//   finished: touch stays on (the board takes no more input); 1.0 s the stitched picture; 1.5 s
//   the hand-over.
// No analytics hit, the host's popup left alone, no banner fitting.
#pragma once
#include "workshops/shirt_shoes/ShirtSleeveScreen.h"
#include "workshops/shirt_shoes/ShirtState.h"

class Phase05_ShirtView_DrawPattern_Right : public ShirtSleeveScreen<Phase05_ShirtView_DrawPattern_Right> {
public:
    static const SceneKit::StartConfig kStart;
    /// Where a stitched sleeve sits joined to the body.
    static constexpr engine::Vec2 kLeftSleeveJoined{535.f, 400.f}, kRightSleeveJoined{537.f, 402.f};

    bool init() override;

private:
    void joinStitchedSleeve();
};
