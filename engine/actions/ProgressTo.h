// Actions on a progress timer's percentage. A duration of 0 sets the end value on the first step.
#pragma once
#include "engine/actions/Action.h"

namespace engine {

class ProgressTimer;

/// From the timer's percentage when the action's turn comes to `percent`.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percent);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressTo* clone() const override;
    ProgressTo* reverse() const override;

protected:
    ProgressTo() = default;
    friend struct Construct;
    ProgressTimer* timer() const;
    float from_ = 0.f, to_ = 0.f;
};

/// From `fromPercent` to `toPercent`.
class ProgressFromTo : public ProgressTo {
public:
    static ProgressFromTo* create(float duration, float fromPercent, float toPercent);
    void startWithTarget(Node* target) override;
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;

private:
    ProgressFromTo() = default;
    friend struct Construct;
    float start_ = 0.f;
};

}  // namespace engine
