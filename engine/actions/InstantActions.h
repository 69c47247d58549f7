// Instant actions: they take no time and do their one thing when reached (their first step, or
// the moment a sequence arrives at them).
#pragma once
#include <functional>

#include "engine/actions/Action.h"
#include "engine/base/Math.h"
#include "engine/scene/Node.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override;
    ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;
    ToggleVisibility* clone() const override;
    ToggleVisibility* reverse() const override;
};

/// Puts the node at a position.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    void update(float t) override;
    Place* clone() const override;
    Place* reverse() const override;

private:
    Vec2 position_;
};

/// Takes the node out of its parent (with cleanup by default: its actions and timers go too).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;
    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override;

private:
    bool cleanup_ = true;
};

/// Calls a member function of some object (often a layer, while the action runs on one of its
/// sprites) or a function. The object is retained while the action lives, so the call never
/// reaches a freed object.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(Ref* selectorTarget, SelCallFunc selector);
    static CallFunc* create(std::function<void()> function);
    void update(float t) override;
    /// Makes the call now.
    virtual void execute();
    Ref* getTargetCallback() const { return selectorTarget_; }
    CallFunc* clone() const override;
    CallFunc* reverse() const override;

protected:
    RefPtr<Ref> selectorTarget_;
    SelCallFunc selector_ = nullptr;
    std::function<void()> function_;
};

/// Calls a member function or a function with the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(Ref* selectorTarget, SelCallFuncN selector);
    static CallFuncN* create(std::function<void(Node*)> function);
    void update(float t) override;
    /// Makes the call now, with the action's target.
    virtual void execute();
    Ref* getTargetCallback() const { return selectorTarget_; }
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;

protected:
    RefPtr<Ref> selectorTarget_;
    SelCallFuncN selector_ = nullptr;
    std::function<void(Node*)> function_;
};

}  // namespace engine
