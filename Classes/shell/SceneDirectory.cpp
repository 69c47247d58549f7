#include "shell/SceneDirectory.h"

#include <iterator>

#include "shell/AppDelegate.h"
#include "shell/Mainscreen.h"
#include "shell/SceneSwitch.h"
#include "shell/SplashScreen.h"
#include "shell/StandInHubScene.h"
#include "shell/StandInWorkshopScene.h"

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
