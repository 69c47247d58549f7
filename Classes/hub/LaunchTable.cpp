#include "hub/LaunchTable.h"

#include "hub/StandInWorkshopScene.h"
#include "shell/platform/Globals.h"
#include "side_games/PH16_Counter_DressUP.h"
#include "side_games/Phase15_MeasureVIew.h"
#include "side_games/ph10_Gift_View.h"

// Each workshop's first scene, one line each (a workshop puts its include on its own line):

// trousers: phase_1_paint_color_select
#include "workshops/trousers/phase_1_paint_color_select.h"

// knitwear: PH12_CAPVIEW
#include "workshops/knitwear/PH12_CAPVIEW.h"

// skirt and top: Ph3_frockView, Ph4_jigsoView
#include "workshops/skirt_top/Ph3_frockView.h"
#include "workshops/skirt_top/Ph4_jigsoView.h"

// dress and sandals: PH9_DressUpVIEW, Phase11_SandleView

// shirt and shoes: Phase05_ShirtView, Phase07_ShoesView

// belt and necklace: Ph6_beltView, ph_8_jewelley_new_making

using engine::Scene;

namespace LaunchTable {

namespace {

// One factory per item, each a block of its own: a workshop replaces its block's body by its
// real first scene's factory (and its include above, on its workshop's line).

// belt: Ph6_beltView (workshops/belt_necklace)
Scene* beltScene() { return StandInWorkshopScene::scene(Item::Belt); }

// cap, muffler and jacket: the garment chooser PH12_CAPVIEW (workshops/knitwear), which reads
// the item flags the row stores.
Scene* capScene() { return PH12_CAPVIEW::scene(); }

Scene* mufflerScene() { return PH12_CAPVIEW::scene(); }

Scene* jacketScene() { return PH12_CAPVIEW::scene(); }

// necklace: ph_8_jewelley_new_making (workshops/belt_necklace)
Scene* necklaceScene() { return StandInWorkshopScene::scene(Item::Necklace); }

// trousers: phase_1_paint_color_select (workshops/trousers)
Scene* trousersScene() { return phase_1_paint_color_select::scene(); }

// shoes: Phase07_ShoesView (workshops/shirt_shoes)
Scene* shoesScene() { return StandInWorkshopScene::scene(Item::Shoes); }

// shirt: Phase05_ShirtView (workshops/shirt_shoes)
Scene* shirtScene() { return StandInWorkshopScene::scene(Item::Shirt); }

// skirt: Ph3_frockView (workshops/skirt_top)
Scene* skirtScene() { return Ph3_frockView::scene(); }

// top: Ph4_jigsoView (workshops/skirt_top)
Scene* topScene() { return Ph4_jigsoView::scene(); }

// sandals: Phase11_SandleView (workshops/dress_sandal)
Scene* sandalsScene() { return StandInWorkshopScene::scene(Item::Sandals); }

// dress: PH9_DressUpVIEW (workshops/dress_sandal)
Scene* dressScene() { return StandInWorkshopScene::scene(Item::Dress); }

constexpr std::array<ChooserStore, 3> kNoChooser{};

const std::array<Row, kItemCount> kRows{{
    {OrderKind::Accessory, Item::Belt, "belt", "Ph6_beltView", kNoChooser, &beltScene},
    {OrderKind::Accessory, Item::Cap, "cap", "PH12_CAPVIEW",
     {{{&isMaflarView, false}, {&isjecket, false}, {&isCapView, true}}}, &capScene},
    {OrderKind::Accessory, Item::Necklace, "necklace", "ph_8_jewelley_new_making", kNoChooser, &necklaceScene},
    {OrderKind::Accessory, Item::Muffler, "muffler", "PH12_CAPVIEW",
     {{{&isCapView, false}, {&isjecket, false}, {&isMaflarView, true}}}, &mufflerScene},
    {OrderKind::Garment, Item::Trousers, "trousers", "phase_1_paint_color_select", kNoChooser, &trousersScene},
    {OrderKind::Garment, Item::Jacket, "jacket", "PH12_CAPVIEW",
     {{{&isCapView, false}, {&isMaflarView, false}, {&isjecket, true}}}, &jacketScene},
    {OrderKind::Garment, Item::Shoes, "shoes", "Phase07_ShoesView", kNoChooser, &shoesScene},
    {OrderKind::Garment, Item::Shirt, "shirt", "Phase05_ShirtView", kNoChooser, &shirtScene},
    {OrderKind::Outfit, Item::Skirt, "skirt", "Ph3_frockView", kNoChooser, &skirtScene},
    {OrderKind::Outfit, Item::Sandals, "sandals", "Phase11_SandleView", kNoChooser, &sandalsScene},
    {OrderKind::Outfit, Item::Dress, "dress", "PH9_DressUpVIEW", kNoChooser, &dressScene},
    {OrderKind::Outfit, Item::Top, "top", "Ph4_jigsoView", kNoChooser, &topScene},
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
    return row.factory ? row.factory() : nullptr;
}

Scene* measuringScene() { return Phase15_MeasureVIew::scene(); }

Scene* dressUpScene() { return PH16_Counter_DressUP::scene(); }

Scene* giftScene() { return ph10_Gift_View::scene(); }

}  // namespace LaunchTable
