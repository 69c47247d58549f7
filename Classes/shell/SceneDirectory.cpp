/*
 * Keeps one constant table of named scenes and answers lookups on it. A caller finds an entry by
 * name, hands its first scene to the launch through prepareLaunch, and then lets pushOver stack
 * the optional second scene on top. The table holds factories rather than scenes, so nothing is
 * built until a factory is called.
 */
#include "shell/SceneDirectory.h"

#include <iterator>

#include "shell/AppDelegate.h"
#include "shell/Mainscreen.h"
#include "shell/SceneSwitch.h"
#include "shell/SplashScreen.h"
#include "shell/StandInHubScene.h"
#include "shell/StandInWorkshopScene.h"
#include "side_games/PH16_Counter_DressUP.h"
#include "side_games/Phase15_MeasureVIew.h"
#include "side_games/ph10_Gift_View.h"

namespace {

// name, what it is, first scene, scene pushed over it.
constexpr SceneEntry kScenes[] = {
    {"splash", "the start picture, then the title", &SplashScreen::scene},
    {"title", "the animated title: play, sound, share, the language popup", &Mainscreen::scene},
    {"hub-stand-in", "the plain stand-in for the shop floor", &StandInHubScene::scene},
    {"overlay", "the settings overlay (fan open) over a stand-in workshop over the hub", &StandInHubScene::scene,
     &StandInWorkshopScene::overlayScene},
    {"book", "the design book of the photo finale over a stand-in workshop over the hub",
     &StandInHubScene::scene, &StandInWorkshopScene::bookScene},
    {"gift", "the gift table side game over the hub", &StandInHubScene::scene, &ph10_Gift_View::scene},
    {"dress-up", "the counter dress-up side game over the hub", &StandInHubScene::scene,
     &PH16_Counter_DressUP::scene},
    {"measure", "the measuring booth side game over the hub", &StandInHubScene::scene,
     &Phase15_MeasureVIew::scene},
};

}  // namespace

namespace SceneDirectory {

std::span<const SceneEntry> entries() { return kScenes; }

// Compares the whole name, case included, and answers null for an unknown one. The pointer leads
// into the static table, so it stays valid for the whole run and must not be freed.
const SceneEntry* find(std::string_view name) {
    for (const SceneEntry& entry : kScenes)
        if (name == entry.name) return &entry;
    return nullptr;
}

void prepareLaunch(const SceneEntry& entry) { AppDelegate::setFirstSceneFactory(entry.first); }

// An entry without a second factory, such as "title", answers false and leaves the scene stack
// alone.
bool pushOver(const SceneEntry& entry) {
    if (!entry.over) return false;
    SceneSwitch::pushScene(entry.over());
    return true;
}

}  // namespace SceneDirectory
