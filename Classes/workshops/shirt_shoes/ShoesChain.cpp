#include "workshops/shirt_shoes/ShoesChain.h"

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "workshops/shirt_shoes/Phase07_ShoesView.h"
#include "workshops/shirt_shoes/Phase07_Shoes_PolishView.h"
#include "workshops/shirt_shoes/Phase07_SprayView.h"
#include "workshops/shirt_shoes/ShoesState.h"

namespace {

/// A sole and an upper as the bench leaves them: each one of the eight, drawn from the game's
/// seeded random source, so starts on a later step show every pair in turn.
void presetPair() {
    sole_color = int(engine::arc4random() % 8) + 1;
    b_color = int(engine::arc4random() % 8) + 1;
}

constexpr SceneKit::StepRow kRows[] = {
    {"shoes", "Phase07_ShoesView", &Phase07_ShoesView::scene, SceneKit::hubPush(), nullptr,
     "the shoe bench over the hub: a sole, an upper and three nails"},
    // 0.6 s after the third nail, through the iris in black.
    {"shoes-polish", "Phase07_Shoes_PolishView", &Phase07_Shoes_PolishView::scene,
     SceneKit::replaceAfter(0.6f, {1.5f}), &presetPair, "the shoes polished: spray and rub each shoe"},
    // At the end of the second rub, through the 3 s iris in grey.
    {"shoes-laces", "Phase07_SprayView", &Phase07_SprayView::scene,
     SceneKit::replaceAfter(0.f, {3.0f, engine::Color3B(100, 100, 100)}), &presetPair,
     "the shoes laced: a lace colour and a bow for each shoe, the pair and the photo"},
};

}  // namespace

const SceneKit::StepChain kShoesChain{"shoes", kRows};
