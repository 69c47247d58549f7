/*
 * Does its whole work once, in startWithTarget, from the order stored at creation; the per-frame
 * update is left empty.
 */
#include "shell/kit/ZOrderChange.h"

#include "engine/scene/Node.h"

ZOrderChange* ZOrderChange::create(const unsigned int& order) {
    auto* action = new ZOrderChange();
    action->init(order);
    action->autorelease();
    return action;
}

ZOrderChange::~ZOrderChange() = default;

bool ZOrderChange::init(const unsigned int& order) {
    // Exactly zero: the interval initialiser would make it one smallest step long.
    duration_ = 0.0;
    order_ = order;
    return true;
}

void ZOrderChange::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) target->setZOrder(static_cast<int>(order_));
}

void ZOrderChange::update(float) {}

ZOrderChange* ZOrderChange::clone() const { return create(order_); }

// The reverse sets the same order again: the target's earlier order is not recorded, so it cannot
// be put back.
ZOrderChange* ZOrderChange::reverse() const { return create(order_); }
