/*
 * Builds the table of scenes a run can start on and launches a chosen row in two stages. The table
 * is made once, from the fixed rows and then each chain's steps and panels, and is only read
 * afterwards. prepareLaunch() must come before the launch, because it replaces the first scene's
 * factory; pushOver() comes after the first frame and puts the row's second scene or workshop step
 * on top.
 */
#include "SceneDirectory.h"

#include <cstdio>
#include <iterator>
#include <vector>

#include "hub/levelscreen.h"
#include "hub/ph14_Moon_View.h"
#include "shell/AppDelegate.h"
#include "shell/kit/SceneSwitch.h"
#include "shell/kit/StepChain.h"
#include "shell/screens/Mainscreen.h"
#include "shell/screens/SampleWorkshopScene.h"
#include "shell/screens/SplashScreen.h"
#include "side_games/PH16_Counter_DressUP.h"
#include "side_games/Phase15_MeasureVIew.h"
#include "side_games/ph10_Gift_View.h"

// Every workshop's chain, one include line each.
#include "workshops/belt_necklace/BeltChain.h"
#include "workshops/dress_sandal/DressSandalChains.h"
#include "workshops/jacket/JacketChain.h"
#include "workshops/knitwear/KnitwearChains.h"
#include "workshops/shirt_shoes/ShirtChain.h"
#include "workshops/shirt_shoes/ShoesChain.h"
#include "workshops/skirt_top/SkirtTopChains.h"
#include "workshops/trousers/TrousersChain.h"
#include "workshops/belt_necklace/NecklaceChain.h"

namespace {

// name, what it is, first scene, scene pushed over it.
constexpr SceneEntry kFixedRows[] = {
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
};

// Every workshop chain, one line each; each step becomes a row over the hub.
constexpr const SceneKit::StepChain* kChains[] = {
    &kTrousersChain,
    &kCapChain,
    &kMufflerChain,
    &kJacketChain,
    &kSkirtChain,
    &kTopChain,
    &kDressChain,
    &kSandalChain,
    &kShirtChain,
    &kShoesChain,
    &kBeltChain,
    &kNecklaceChain,
};

// Entries keep the addresses of the chains' steps and panels instead of copies, so the storage
// behind rows() must outlive the table.
std::vector<SceneEntry> makeEntries() {
    std::vector<SceneEntry> rows(std::begin(kFixedRows), std::end(kFixedRows));
    for (const SceneKit::StepChain* chain : kChains)
        for (const SceneKit::StepRow& step : chain->rows()) {
            rows.push_back({step.name, step.what, &levelscreen::scene, nullptr, chain, &step});
            // A panel's row carries its step as well, since pushOver() makes the scene from the
            // step and only takes the preset from the panel.
            for (const SceneKit::StepPanel& panel : step.panels)
                rows.push_back({panel.name, panel.what, &levelscreen::scene, nullptr, chain, &step, &panel});
        }
    return rows;
}

const std::vector<SceneEntry>& allEntries() {
    // Built on first use and kept for the whole run, so the spans and pointers that entries() and
    // find() hand out stay valid.
    static const std::vector<SceneEntry> rows = makeEntries();
    return rows;
}

std::string irisText(const SceneKit::HandOver& in) {
    if (!in.iris) return "no transition";
    char text[96];
    if (in.iris->colour)
        std::snprintf(text, sizeof text, "iris %.1f s (%d, %d, %d)", in.iris->seconds, in.iris->colour->r,
                      in.iris->colour->g, in.iris->colour->b);
    else
        std::snprintf(text, sizeof text, "iris %.1f s (black)", in.iris->seconds);
    return text;
}

}  // namespace

namespace SceneDirectory {

std::span<const SceneEntry> entries() { return allEntries(); }

// Compares the text, and the first match wins: a second row with the same name could not be
// reached.
const SceneEntry* find(std::string_view name) {
    for (const SceneEntry& entry : allEntries())
        if (name == entry.name) return &entry;
    return nullptr;
}

std::span<const SceneKit::StepChain* const> chains() { return kChains; }

std::string chainColumn(const SceneEntry& entry) {
    // The fixed rows have neither chain nor step and give an empty string.
    if (!entry.chain || !entry.step) return {};
    const auto rows = entry.chain->rows();
    // The step's address minus the start of its chain's rows gives its index, so the step must
    // point into that same array. The second of three rows has index 1 and prints as "2/3".
    const size_t index = size_t(entry.step - rows.data());
    char text[160];
    const SceneKit::HandOver& in = entry.step->in;
    if (in.kind == SceneKit::HandOver::Kind::Push)
        std::snprintf(text, sizeof text, "%s %zu/%zu, pushed by the hub, %s", entry.chain->workshop(), index + 1,
                      rows.size(), irisText(in).c_str());
    else
        std::snprintf(text, sizeof text, "%s %zu/%zu, %.1f s after the step before, %s", entry.chain->workshop(),
                      index + 1, rows.size(), in.delay, irisText(in).c_str());
    if (entry.panel) return std::string(text) + ", started on a later panel";
    return text;
}

void prepareLaunch(const SceneEntry& entry) { AppDelegate::setFirstSceneFactory(entry.first); }

bool pushOver(const SceneEntry& entry) {
    if (entry.step) {
        // A panel without a preset runs none at all; the step's own preset is not used in its
        // place. The preset has to run before the scene is made.
        void (*preset)() = entry.panel ? entry.panel->preset : entry.step->preset;
        if (preset) preset();
        SceneSwitch::pushScene(SceneKit::makeStepScene(*entry.step, entry.chain));
        return true;
    }
    // Reached by fixed rows only; those without a second scene stay on their first one.
    if (!entry.over) return false;
    SceneSwitch::pushScene(entry.over());
    return true;
}

}  // namespace SceneDirectory
