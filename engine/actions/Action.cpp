/*
 * Turns frame times into progress: an interval's step moves its elapsed time on and hands the
 * clamped fraction to updatePrecise. isDone only compares the stored times, so it changes through
 * step. Starting again rewinds the clock, which lets one action be replayed.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

bool Action::isDone() const { return true; }

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

// originalTarget_ survives the stop.
void Action::stop() { target_ = nullptr; }

void Action::step(float) {}

void Action::update(float) {}

bool ActionInterval::initWithDuration(float d) { return initWithPreciseDuration(d); }

bool ActionInterval::initWithPreciseDuration(double d) {
    duration_ = d == 0.0 ? kZeroLength : d;
    elapsed_ = 0.0;
    firstTick_ = true;
    return true;
}

bool ActionInterval::isDone() const { return elapsed_ >= duration_; }

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
    firstTick_ = true;
}

void ActionInterval::step(float dt) {
    // Returning here also keeps a duration of exactly 0 away from the division below.
    if (isZeroLength()) {  // zero-length: completes on its first step
        firstTick_ = false;
        elapsed_ = duration_;
        updatePrecise(1.0);
        return;
    }
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0.0;
    } else {
        elapsed_ += dt;
    }
    // Snapping up matters because isDone has no tolerance: with duration 1.0, an elapsed 0.99995
    // becomes 1.0, while an overshoot of 1.01 is kept.
    if (elapsed_ >= duration_ - kTimeTolerance) elapsed_ = std::max(elapsed_, duration_);
    updatePrecise(std::clamp(elapsed_ / duration_, 0.0, 1.0));
}

void ActionInstant::step(float) { updatePrecise(1.0); }

}  // namespace engine
