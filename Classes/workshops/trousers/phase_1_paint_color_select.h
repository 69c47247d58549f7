// The fabric chooser (scene code 100), the entry of the trousers chain that the hub's order book
// pushes: six fabrics on hanging pages; a tap stores the fabric in check_paint and ends the step:
// 0.5 s later the voices stop and the style chooser comes in (round iris 1.5 s).
//
// Timeline from creation: 0.5 s "TIME TO STITCH SOME NICE BOTTOMS.mp3" (2.55 s), then
// "SELECT SOME GOOD FABRIC .mp3" (1.93 s); 1.0 s touch on; 1.5 s back key on.
#pragma once
#include "workshops/trousers/SixPageChooser.h"

class SettingPannel;
/// This scene's settings overlay.
extern SettingPannel* setting_pant;

class phase_1_paint_color_select : public SceneKit::Screen<phase_1_paint_color_select, SixPageChooser> {
public:
    static const ChooserConfig kConfig;
    bool init() override;
};
