// The action base classes. Game code derives from ActionInterval (its sound step and z-order
// step do), so these are the stable, subclassable shapes:
//   startWithTarget(target)  the action's turn has come: read start values from the target now
//   step(dt)                 advance by one frame's time (ActionInterval turns it into update(t))
//   update(t)                apply progress t in [0, 1]
//   stop()                   called only when the action completes (never when it is removed)
//   isDone()                 whether the action has completed
//   clone(), reverse()       new, autoreleased actions
//
// Time is kept in double inside the engine: a repeat of 2^32 - 1 rounds lasts hundreds of
// millions of seconds, where a float can no longer tell one frame from the next. Composite
// actions hand progress to their parts through updatePrecise(t); plain actions need not care,
// since its default forwards to update(float).
#pragma once
#include <cfloat>

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual bool isDone() const;
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt);
    virtual void update(float t);
    /// The same as update(t) with the progress in double; composites override it to split time
    /// between their parts without losing precision.
    virtual void updatePrecise(double t) { update(static_cast<float>(t)); }
    virtual Action* clone() const = 0;
    virtual Action* reverse() const = 0;

    Node* getTarget() const { return target_; }
    void setTarget(Node* target) { target_ = target; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    Node* target_ = nullptr;          // not retained: the action manager keeps the pair alive
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

/// An action with a duration (instant actions have 0).
class FiniteTimeAction : public Action {
public:
    /// Durations at or below this count as zero-length: such a step completes when it is reached.
    static constexpr double kZeroLength = FLT_EPSILON;

    float getDuration() const { return static_cast<float>(duration_); }
    double getPreciseDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    bool isZeroLength() const { return duration_ <= kZeroLength; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

protected:
    double duration_ = 0.0;
};

/// Runs over a duration. The first step after the start counts as time 0; each later step adds
/// its dt; update receives min(1, elapsed / duration).
class ActionInterval : public FiniteTimeAction {
public:
    /// Steps and frame times are floats with rounding in them: a step that ends within this many
    /// seconds of a boundary counts as having reached it, so a delay of d seconds ends on the
    /// frame where d seconds have passed, whatever the rounding of d and of the frame time.
    static constexpr double kTimeTolerance = 1e-4;

    /// A duration of 0 is replaced by the smallest float, so the action still takes one step;
    /// subclasses that want exactly 0 set duration_ themselves.
    bool initWithDuration(float d);
    /// The same, with the duration in double (composites that sum many parts).
    bool initWithPreciseDuration(double d);
    float getElapsed() const { return static_cast<float>(elapsed_); }
    double getPreciseElapsed() const { return elapsed_; }
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

protected:
    double elapsed_ = 0.0;
    bool firstTick_ = true;
};

/// Completes on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return true; }
    void step(float dt) override;
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;
};

}  // namespace engine
