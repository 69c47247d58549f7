#include "workshops/trousers/phase_1_paint_color_select.h"

#include "engine/audio/AudioEngine.h"
#include "shell/kit/SceneSwitch.h"
#include "shell/kit/TransitionRoundFade.h"
#include "workshops/trousers/phase_1_paint_selection.h"

SettingPannel* setting_pant = nullptr;

const ChooserConfig phase_1_paint_color_select::kConfig{
    .start = {.className = "phase_1_paint_color_select", .sceneCode = 100, .settingsGlobal = &setting_pant,
              .particleLayer = true, .particleZ = 100000,
              .narrowing = SceneKit::Narrowing{0.8f, 1.3f, 100.f}, .touchDelay = 1.0f},
    .pictureFormat = "phase_1_panel1_cloth_material_%d.png",
    .voice1 = "TIME TO STITCH SOME NICE BOTTOMS.mp3", .voice1Seconds = 2.55f,
    .voice2 = "SELECT SOME GOOD FABRIC .mp3", .voice2Seconds = 1.93f,
    .stopEffectsAtStart = false, .tintWithFabric = false, .storesStyle = false, .navigationDelay = 0.5f};

bool phase_1_paint_color_select::init() { return initChooser(kConfig); }

void phase_1_paint_color_select::navigation(float) {
    engine::AudioEngine::getInstance()->stopAllEffects();
    stopAllActions();
    SceneSwitch::replaceScene(TransitionRoundFade::create(1.5f, phase_1_paint_selection::scene(), {100, 100, 100}));
}
