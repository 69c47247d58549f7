// The action base classes. Game code derives from ActionInterval (its sound step and z-order
// step do), so these are the stable, subclassable shapes:
//   startWithTarget(target)  the action's turn has come: read start values from the target now
//   step(dt)                 advance by one frame's time (ActionInterval turns it into update(t))
//   update(t)                apply progress t in [0, 1]
//   stop()                   called only when the action completes (never when it is removed)
//   isDone()                 whether the action has completed
//   clone(), reverse()       new, autoreleased actions
#pragma once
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
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

protected:
    float duration_ = 0.f;
};

/// Runs over a duration. The first step after the start counts as time 0; each later step adds
/// its dt; update receives min(1, elapsed / duration).
class ActionInterval : public FiniteTimeAction {
public:
    /// A duration of 0 is replaced by the smallest float, so the action still takes one step;
    /// subclasses that want exactly 0 set duration_ themselves.
    bool initWithDuration(float d);
    float getElapsed() const { return elapsed_; }
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

protected:
    float elapsed_ = 0.f;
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
