#include "hub/LaunchTable.h"

#include "shell/kit/StepChain.h"
#include "shell/platform/Globals.h"
#include "side_games/PH16_Counter_DressUP.h"
#include "side_games/Phase15_MeasureVIew.h"
#include "side_games/ph10_Gift_View.h"

// Each workshop's chain, one line each (a workshop puts its include on its own line):

// trousers: phase_1_paint_color_select
#include "workshops/trousers/TrousersChain.h"

// knitwear: PH12_CAPVIEW for the cap and the muffler
#include "workshops/knitwear/KnitwearChains.h"

// jacket: PH12_CAPVIEW, then its own steps
#include "workshops/jacket/JacketChain.h"

// skirt and top: Ph3_frockView, Ph4_jigsoView
#include "workshops/skirt_top/SkirtTopChains.h"

// dress and sandals: PH9_DressUpVIEW, Phase11_SandleView
#include "workshops/dress_sandal/DressSandalChains.h"

// shirt and shoes: Phase05_ShirtView, Phase07_ShoesView
#include "workshops/shirt_shoes/ShirtChain.h"
#include "workshops/shirt_shoes/ShoesChain.h"

// belt and necklace: Ph6_beltView, ph_8_jewelley_new_making
#include "workshops/belt_necklace/BeltChain.h"
#include "workshops/belt_necklace/NecklaceChain.h"

using engine::Scene;

namespace LaunchTable {

namespace {

constexpr std::array<ChooserStore, 3> kNoChooser{};

// kind, item, its name, its first scene's class, the chooser globals, its chain.
const std::array<Row, kItemCount> kRows{{
    {OrderKind::Accessory, Item::Belt, "belt", "Ph6_beltView", kNoChooser, &kBeltChain},
    {OrderKind::Accessory, Item::Cap, "cap", "PH12_CAPVIEW",
     {{{&isMaflarView, false}, {&isjecket, false}, {&isCapView, true}}}, &kCapChain},
    {OrderKind::Accessory, Item::Necklace, "necklace", "ph_8_jewelley_new_making", kNoChooser, &kNecklaceChain},
    {OrderKind::Accessory, Item::Muffler, "muffler", "PH12_CAPVIEW",
     {{{&isCapView, false}, {&isjecket, false}, {&isMaflarView, true}}}, &kMufflerChain},
    {OrderKind::Garment, Item::Trousers, "trousers", "phase_1_paint_color_select", kNoChooser, &kTrousersChain},
    {OrderKind::Garment, Item::Jacket, "jacket", "PH12_CAPVIEW",
     {{{&isCapView, false}, {&isMaflarView, false}, {&isjecket, true}}}, &kJacketChain},
    {OrderKind::Garment, Item::Shoes, "shoes", "Phase07_ShoesView", kNoChooser, &kShoesChain},
    {OrderKind::Garment, Item::Shirt, "shirt", "Phase05_ShirtView", kNoChooser, &kShirtChain},
    {OrderKind::Outfit, Item::Skirt, "skirt", "Ph3_frockView", kNoChooser, &kSkirtChain},
    {OrderKind::Outfit, Item::Sandals, "sandals", "Phase11_SandleView", kNoChooser, &kSandalChain},
    {OrderKind::Outfit, Item::Dress, "dress", "PH9_DressUpVIEW", kNoChooser, &kDressChain},
    {OrderKind::Outfit, Item::Top, "top", "Ph4_jigsoView", kNoChooser, &kTopChain},
}};

}  // namespace

const std::array<Row, kItemCount>& rows() { return kRows; }

const Row& rowOf(Item item) {
    for (const Row& row : kRows)
        if (row.item == item) return row;
    return kRows.front();
}

Scene* launch(const Row& row) {
    for (const ChooserStore& store : row.chooser)
        if (store.global) *store.global = store.value;
    return row.chain ? row.chain->enter(row.chain->head()) : nullptr;
}

Scene* measuringScene() { return Phase15_MeasureVIew::scene(); }

Scene* dressUpScene() { return PH16_Counter_DressUP::scene(); }

Scene* giftScene() { return ph10_Gift_View::scene(); }

}  // namespace LaunchTable
