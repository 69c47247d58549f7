/*
 * Moves a progress timer's percentage in a straight line between two ends. startWithTarget settles
 * from_, and update then blends from_ and to_, so starting has to come before updating.
 * ProgressFromTo shares that update and differs in where from_ comes from.
 */
#include "engine/actions/ProgressTo.h"

#include "engine/base/Create.h"
#include "engine/scene/ProgressTimer.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float percent) {
    return createWith<ProgressTo>([&](ProgressTo& action) {
        action.to_ = percent;
        return action.initWithDuration(duration);
    });
}

ProgressTimer* ProgressTo::timer() const { return dynamic_cast<ProgressTimer*>(target_); }

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (ProgressTimer* t = timer()) from_ = t->getPercentage();
}

void ProgressTo::update(float t) {
    // From 20 to 80, t = 0.25 writes 35. A target that is not a ProgressTimer is left alone.
    if (ProgressTimer* pt = timer()) pt->setPercentage(from_ + (to_ - from_) * t);
}

ProgressTo* ProgressTo::clone() const { return create(duration_, to_); }

// Going back needs the start, which a plain progress-to only learns when it runs.
ProgressTo* ProgressTo::reverse() const { return create(duration_, from_); }

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
    return createWith<ProgressFromTo>([&](ProgressFromTo& action) {
        action.start_ = fromPercent;
        action.to_ = toPercent;
        return action.initWithDuration(duration);
    });
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The parent's reading of the timer is bypassed. start_ is set at creation, so clone and
    // reverse give the right ends even before a run.
    from_ = start_;
}

ProgressFromTo* ProgressFromTo::clone() const { return create(duration_, start_, to_); }

ProgressFromTo* ProgressFromTo::reverse() const { return create(duration_, to_, start_); }

}  // namespace engine
