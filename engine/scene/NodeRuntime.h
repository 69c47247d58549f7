// What a node asks of the loop that runs it: its timers, its actions, touch registration, the
// back key and the canvas size. The scene module depends on nothing above it; the director
// implements these interfaces (its Scheduler, ActionManager and itself) and names itself the
// provider when its module is linked, so nodes reach the one running director through here.
#pragma once
#include <cstddef>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Action;
class Layer;
class Node;
class TouchDispatcher;

/// Timer callbacks are member functions taking the elapsed time; the pair (target, callback)
/// names a timer, so scheduling the same pair again finds the same timer.
using SelSchedule = void (Ref::*)(float);

/// A node's timers (the director's Scheduler).
class NodeTimers {
public:
    virtual void schedule(Ref* target, SelSchedule selector, float interval, unsigned int repeat, float delay,
                          bool paused) = 0;
    virtual void unschedule(Ref* target, SelSchedule selector) = 0;
    virtual void unscheduleAllSelectorsForTarget(Ref* target) = 0;
    virtual bool isScheduled(const Ref* target, SelSchedule selector) const = 0;
    virtual void scheduleUpdate(Node* target, int priority, bool paused) = 0;
    virtual void unscheduleUpdate(Node* target) = 0;
    virtual void pauseTarget(Ref* target) = 0;
    virtual void resumeTarget(Ref* target) = 0;

protected:
    ~NodeTimers() = default;
};

/// A node's actions (the director's ActionManager).
class NodeActions {
public:
    virtual void addAction(Action* action, Node* target, bool paused) = 0;
    virtual void removeAction(Action* action) = 0;
    virtual void removeActionByTag(int tag, Node* target) = 0;
    virtual void removeAllActionsFromTarget(Node* target) = 0;
    virtual Action* getActionByTag(int tag, const Node* target) const = 0;
    virtual size_t numberOfRunningActionsInTarget(const Node* target) const = 0;
    /// The target's running actions, in the order they were started.
    virtual std::vector<Action*> runningActionsInTarget(const Node* target) const = 0;
    virtual void pauseTarget(Node* target) = 0;
    virtual void resumeTarget(Node* target) = 0;

protected:
    ~NodeActions() = default;
};

/// The loop that runs the nodes (the director).
class NodeRuntime {
public:
    /// The provider's runtime. A program that makes nodes without linking a director is built
    /// wrongly: the first node that asks logs that and stops the program.
    static NodeRuntime& get();
    /// Names the function that answers the runtime (the director's module does, once).
    static void setProvider(NodeRuntime* (*provider)());

    virtual NodeTimers& nodeTimers() = 0;
    virtual NodeActions& nodeActions() = 0;
    virtual TouchDispatcher& touchDispatcher() = 0;
    /// The design canvas (layers, scenes and menus start at this size).
    virtual Size getWinSize() const = 0;
    /// The back key's registry: layers register on enter while their back key is on.
    virtual void addKeypadDelegate(Layer* layer) = 0;
    virtual void removeKeypadDelegate(Layer* layer) = 0;

protected:
    ~NodeRuntime() = default;
};

}  // namespace engine
