/*
 * Sets up the trouser style chooser purely as data: init hands one constant table to the shared
 * six-page chooser, which runs the step.
 */
#include "workshops/trousers/phase_1_paint_selection.h"

// Starts null; kConfig holds this pointer's address, not its value, so later changes show through
// it.
SettingPannel* paint_selection = nullptr;

const ChooserConfig phase_1_paint_selection::kConfig{
    .start = {.className = "phase_1_paint_selection", .sceneCode = 101, .settingsGlobal = &paint_selection,
              .particleLayer = true, .particleZ = 100000,
              .narrowing = SceneKit::Narrowing{0.8f, 1.3f, 100.f}, .touchDelay = 1.0f},
    .pictureFormat = "phase_1_panel1_cloth_shape_%d.png",
    .voice1 = "CHOOSE A NICE STYLE .mp3", .voice1Seconds = 1.82f, .voice2 = nullptr, .voice2Seconds = 0.f,
    .stopEffectsAtStart = true, .tintWithFabric = true, .storesStyle = true, .quietAtHandOver = false};

bool phase_1_paint_selection::init() { return initChooser(kConfig); }
