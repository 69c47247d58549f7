/*
 * Ties each workshop's scene factory to a one-row table pushed over the hub. The rows stay private
 * to this unit, and other code reaches them through the two chains.
 */
#include "workshops/skirt_top/SkirtTopChains.h"

#include "workshops/skirt_top/Ph3_frockView.h"
#include "workshops/skirt_top/Ph4_jigsoView.h"

namespace {

constexpr SceneKit::StepRow kSkirtRows[] = {
    {"skirt", "Ph3_frockView", &Ph3_frockView::scene, SceneKit::hubPush(), nullptr, "the skirt workshop over the hub"},
};
constexpr SceneKit::StepRow kTopRows[] = {
    {"top", "Ph4_jigsoView", &Ph4_jigsoView::scene, SceneKit::hubPush(), nullptr, "the top workshop over the hub"},
};

}  // namespace

const SceneKit::StepChain kSkirtChain{"skirt", kSkirtRows};
const SceneKit::StepChain kTopChain{"top", kTopRows};
