/*
 * Sets up the fabric chooser purely as data for SixPageChooser, which does all the work. kConfig
 * is a static member because initChooser keeps its address. Tinting is off, as the fabric is only
 * being chosen here.
 */
#include "workshops/trousers/phase_1_paint_color_select.h"

SettingPannel* setting_pant = nullptr;

const ChooserConfig phase_1_paint_color_select::kConfig{
    .start = {.className = "phase_1_paint_color_select", .sceneCode = 100, .settingsGlobal = &setting_pant,
              .particleLayer = true, .particleZ = 100000,
              .narrowing = SceneKit::Narrowing{0.8f, 1.3f, 100.f}, .touchDelay = 1.0f},
    .pictureFormat = "phase_1_panel1_cloth_material_%d.png",
    .voice1 = "TIME TO STITCH SOME NICE BOTTOMS.mp3", .voice1Seconds = 2.55f,
    .voice2 = "SELECT SOME GOOD FABRIC .mp3", .voice2Seconds = 1.93f,
    .stopEffectsAtStart = false, .tintWithFabric = false, .storesStyle = false, .quietAtHandOver = true};

bool phase_1_paint_color_select::init() { return initChooser(kConfig); }
