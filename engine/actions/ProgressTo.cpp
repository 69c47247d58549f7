#include "engine/actions/ProgressTo.h"

#include "engine/scene/ProgressTimer.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float percent) {
    auto* action = new ProgressTo();
    action->initWithDuration(duration);
    action->to_ = percent;
    action->autorelease();
    return action;
}

ProgressTimer* ProgressTo::timer() const { return dynamic_cast<ProgressTimer*>(target_); }

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (ProgressTimer* t = timer()) from_ = t->getPercentage();
}

void ProgressTo::update(float t) {
    if (ProgressTimer* pt = timer()) pt->setPercentage(from_ + (to_ - from_) * t);
}

ProgressTo* ProgressTo::clone() const { return create(duration_, to_); }

// Going back needs the start, which a plain progress-to only learns when it runs.
ProgressTo* ProgressTo::reverse() const { return create(duration_, from_); }

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
    auto* action = new ProgressFromTo();
    action->initWithDuration(duration);
    action->start_ = fromPercent;
    action->to_ = toPercent;
    action->autorelease();
    return action;
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = start_;
}

ProgressFromTo* ProgressFromTo::clone() const { return create(duration_, start_, to_); }

ProgressFromTo* ProgressFromTo::reverse() const { return create(duration_, to_, start_); }

}  // namespace engine
