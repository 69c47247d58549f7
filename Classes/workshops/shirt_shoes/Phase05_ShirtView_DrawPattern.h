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
#include "workshops/shirt_shoes/ShirtSleeveScreen.h"
#include "workshops/shirt_shoes/ShirtState.h"

class Phase05_ShirtView_DrawPattern : public ShirtSleeveScreen<Phase05_ShirtView_DrawPattern> {
public:
    static const SceneKit::StartConfig kStart;

    bool init() override;
};
