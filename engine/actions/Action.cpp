#include "engine/actions/Action.h"

#include <algorithm>
#include <cfloat>

namespace engine {

bool Action::isDone() const { return true; }

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() { target_ = nullptr; }

void Action::step(float) {}

void Action::update(float) {}

bool ActionInterval::initWithDuration(float d) {
    duration_ = d == 0.f ? FLT_EPSILON : d;
    elapsed_ = 0.f;
    firstTick_ = true;
    return true;
}

bool ActionInterval::isDone() const { return elapsed_ >= duration_; }

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.f;
    firstTick_ = true;
}

void ActionInterval::step(float dt) {
    if (duration_ <= FLT_EPSILON) {  // zero-length: completes on its first step
        firstTick_ = false;
        elapsed_ = duration_;
        update(1.f);
        return;
    }
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0.f;
    } else {
        elapsed_ += dt;
    }
    update(std::clamp(elapsed_ / duration_, 0.f, 1.f));
}

void ActionInstant::step(float) { update(1.f); }

}  // namespace engine
