/*
 * Converts the first touch to a node's space, tests points against boxes and runs a table's
 * targets in order. A target's test is called only when its turn comes, so it sees what earlier
 * acts changed.
 */
#include "shell/kit/HitTable.h"

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace SceneKit {

bool keepTouch(const engine::Node& node, const std::vector<engine::Touch*>& touches, engine::Vec2& point) {
    if (touches.empty() || !touches.front()) return false;
    point = node.convertToNodeSpace(touches.front()->getLocation());
    return true;
}

bool inBox(const engine::Node* node, const engine::Vec2& point) {
    if (!node || node->getScaleX() == 0.f || node->getScaleY() == 0.f) return false;
    return node->getBoundingBox().containsPoint(point);
}

HitTable HitTable::everyThatHolds(std::vector<HitTarget> targets) {
    HitTable table(std::move(targets));
    table.every_ = true;
    return table;
}

const char* HitTable::dispatch(const engine::Vec2& point) const {
    const char* acted = nullptr;
    for (const HitTarget& target : targets_) {
        if (!target.holds || !target.holds(point)) continue;
        acted = target.name;
        if (target.act) target.act();
        // With rows A, B and C all holding, a default table stops after A unless A passes on; an
        // every-that-holds table whose B ends runs A and B and answers "B".
        if (every_ ? target.ends : !target.passOn) break;
    }
    return acted;
}

}  // namespace SceneKit
