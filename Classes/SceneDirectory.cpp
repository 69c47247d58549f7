#include "SceneDirectory.h"

#include <iterator>

#include "hub/levelscreen.h"
#include "hub/ph14_Moon_View.h"
#include "shell/AppDelegate.h"
#include "shell/platform/Globals.h"
#include "shell/screens/Mainscreen.h"
#include "shell/screens/SampleWorkshopScene.h"
#include "shell/kit/SceneSwitch.h"
#include "shell/screens/SplashScreen.h"
#include "side_games/PH16_Counter_DressUP.h"
#include "side_games/Phase15_MeasureVIew.h"
#include "side_games/ph10_Gift_View.h"
#include "workshops/knitwear/PH12_CAPVIEW.h"
#include "workshops/skirt_top/Ph3_frockView.h"
#include "workshops/skirt_top/Ph4_jigsoView.h"
#include "workshops/trousers/phase_1_paint_color_select.h"

namespace {

// The garment chooser reads the hub's item flag; its rows set it as the hub would. Only the first
// scene of each chain has a row: the steps after it need what the steps before them chose, and
// random play from the first scene reaches them the way a player does.
engine::Scene* capChooser() {
    isCapView = true, isMaflarView = false, isjecket = false;
    return PH12_CAPVIEW::scene();
}
engine::Scene* mufflerChooser() {
    isCapView = false, isMaflarView = true, isjecket = false;
    return PH12_CAPVIEW::scene();
}
engine::Scene* jacketChooser() {
    isCapView = false, isMaflarView = false, isjecket = true;
    return PH12_CAPVIEW::scene();
}

// name, what it is, first scene, scene pushed over it.
constexpr SceneEntry kScenes[] = {
    {"splash", "the start picture, then the title", &SplashScreen::scene},
    {"title", "the animated title: play, sound, share, the language popup", &Mainscreen::scene},
    {"hub", "the shop floor: customers, orders, the counter girl, the fitting room", &levelscreen::scene},
    {"night", "the night between two days", &ph14_Moon_View::scene},
    {"overlay", "the settings overlay (fan open) over a sample workshop over the hub", &levelscreen::scene,
     &SampleWorkshopScene::overlayScene},
    {"book", "the design book of the photo finale over a sample workshop over the hub", &levelscreen::scene,
     &SampleWorkshopScene::bookScene},
    {"gift", "the gift table side game over the hub", &levelscreen::scene, &ph10_Gift_View::scene},
    {"dress-up", "the counter dress-up side game over the hub", &levelscreen::scene, &PH16_Counter_DressUP::scene},
    {"measure", "the measuring booth side game over the hub", &levelscreen::scene, &Phase15_MeasureVIew::scene},
    {"trousers-fabric", "the trousers' fabric chooser over the hub", &levelscreen::scene,
     &phase_1_paint_color_select::scene},
    {"cap-chooser", "the garment chooser for a cap over the hub", &levelscreen::scene, &capChooser},
    {"muffler-chooser", "the garment chooser for a muffler over the hub", &levelscreen::scene, &mufflerChooser},
    {"jacket-chooser", "the garment chooser for a jacket over the hub", &levelscreen::scene, &jacketChooser},
    {"skirt", "the skirt workshop over the hub", &levelscreen::scene, &Ph3_frockView::scene},
    {"top", "the top workshop over the hub", &levelscreen::scene, &Ph4_jigsoView::scene},
};

}  // namespace

namespace SceneDirectory {

std::span<const SceneEntry> entries() { return kScenes; }

const SceneEntry* find(std::string_view name) {
    for (const SceneEntry& entry : kScenes)
        if (name == entry.name) return &entry;
    return nullptr;
}

void prepareLaunch(const SceneEntry& entry) { AppDelegate::setFirstSceneFactory(entry.first); }

bool pushOver(const SceneEntry& entry) {
    if (!entry.over) return false;
    SceneSwitch::pushScene(entry.over());
    return true;
}

}  // namespace SceneDirectory
