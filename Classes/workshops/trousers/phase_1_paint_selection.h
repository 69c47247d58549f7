// The style chooser (scene code 101): six trouser styles drawn in the chosen fabric's colour
// (R, G, B set to it); a tap stores the style in check_paint and check_cloth_main_paint and ends
// the step: 1.0 s later the making scene comes in (round iris 3 s).
//
// Timeline from creation: effects still playing stopped; 0.5 s "CHOOSE A NICE STYLE .mp3"
// (1.82 s); 1.0 s touch on; 1.5 s back key on.
#pragma once
#include "workshops/trousers/SixPageChooser.h"

class SettingPannel;
/// This scene's settings overlay.
extern SettingPannel* paint_selection;

class phase_1_paint_selection : public SceneKit::Screen<phase_1_paint_selection, SixPageChooser> {
public:
    static const ChooserConfig kConfig;
    bool init() override;
};
