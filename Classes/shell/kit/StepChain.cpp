/*
 * Looks rows up by class name and turns a row into a scene ready to install. Both lookups scan in
 * table order and pass over rows without a class name. Building runs from enter through makeStep
 * to makeStepScene, which tells the screen its chain before any transition wraps the scene.
 */
#include "shell/kit/StepChain.h"

#include "engine/scene/Scene.h"
#include "shell/kit/TransitionRoundFade.h"

namespace SceneKit {

const StepRow* StepChain::find(std::string_view className) const {
    for (const StepRow& row : rows_)
        if (row.className && className == row.className) return &row;
    return nullptr;
}

const StepRow* StepChain::after(std::string_view className) const {
    // Comparing i + 1 with the size keeps an empty table from wrapping below zero.
    for (size_t i = 0; i + 1 < rows_.size(); ++i)
        if (rows_[i].className && className == rows_[i].className) return &rows_[i + 1];
    return nullptr;
}

engine::Scene* StepChain::enter(const StepRow& row) const { return makeStep(row, this); }

engine::Scene* makeStepScene(const StepRow& row, const StepChain* chain) {
    engine::Scene* scene = row.scene ? row.scene() : nullptr;
    // Only direct children are asked; a ChainedStep nested deeper would not learn its chain.
    if (scene && chain)
        for (engine::Node* child : scene->getChildren())
            if (auto* screen = dynamic_cast<ChainedStep*>(child)) screen->enteredThrough(*chain);
    return scene;
}

engine::Scene* makeStep(const StepRow& row, const StepChain* chain) {
    engine::Scene* scene = makeStepScene(row, chain);
    if (!scene || !row.in.iris) return scene;
    const Iris& iris = *row.in.iris;
    return iris.colour ? TransitionRoundFade::create(iris.seconds, scene, *iris.colour)
                       : TransitionRoundFade::create(iris.seconds, scene);
}

}  // namespace SceneKit
