/*
 * Makes a step's scene from the chain row that holds its factory, so that the scene is built
 * together with its chain. The factory is called directly when no single chain can be settled on.
 */
#include "tests/support/StepEntry.h"

#include "SceneDirectory.h"
#include "shell/kit/StepChain.h"

namespace gametest {

namespace {

const SceneKit::StepRow* rowOf(const SceneKit::StepChain& chain, StepFactory factory) {
    for (const SceneKit::StepRow& row : chain.rows())
        if (row.scene == factory) return &row;
    return nullptr;
}

}  // namespace

engine::Scene* enterStep(StepFactory factory, const SceneKit::StepChain* chain) {
    const SceneKit::StepRow* row = chain ? rowOf(*chain, factory) : nullptr;
    if (!row) {
        // A chain that was named but lacks the factory is forgotten here, so `chain` and `row` are
        // set together from the search.
        chain = nullptr;
        for (const SceneKit::StepChain* candidate : SceneDirectory::chains()) {
            const SceneKit::StepRow* found = rowOf(*candidate, factory);
            if (!found) continue;
            if (row) return factory();  // several chains have it: none is the step's own
            row = found;
            chain = candidate;
        }
    }
    return row ? SceneKit::makeStepScene(*row, chain) : factory();
}

}  // namespace gametest
