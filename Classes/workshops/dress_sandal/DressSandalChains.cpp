/*
 * Defines the dress and sandal step chains, each built from a one-row table that gives the step's
 * name, its scene's class and factory function, and a push over the hub as the way in.
 */
#include "workshops/dress_sandal/DressSandalChains.h"

#include "workshops/dress_sandal/PH9_DressUpVIEW.h"
#include "workshops/dress_sandal/Phase11_SandleView.h"

namespace {

constexpr SceneKit::StepRow kDressRows[] = {
    {"dress", "PH9_DressUpVIEW", &PH9_DressUpVIEW::scene, SceneKit::hubPush(), nullptr,
     "the dress workshop over the hub: styles, colours and patterns, a symbol, the photo"},
};
constexpr SceneKit::StepRow kSandalRows[] = {
    {"sandals", "Phase11_SandleView", &Phase11_SandleView::scene, SceneKit::hubPush(), nullptr,
     "the sandal workshop over the hub: sole and strap, colour and pattern, a brooch, the pair's photo"},
};

}  // namespace

const SceneKit::StepChain kDressChain{"dress", kDressRows};
const SceneKit::StepChain kSandalChain{"sandals", kSandalRows};
