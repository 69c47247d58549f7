// The action manager: runs every node's actions, one step a frame.
//
// A target's actions step in the order they were started (so the newest one wins where two set
// the same property); targets step in the order their first action arrived. An action that
// completes gets stop() and is dropped; actions dropped any other way (stopAction,
// stopAllActions, a node's cleanup) never get stop(). An action started during frame k takes its
// first step (its time 0) in frame k+1. Removing actions or targets from inside a step is safe.
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/NodeRuntime.h"

namespace engine {

class ActionManager final : public NodeActions {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// Starts the action on the target at once (startWithTarget); both are retained until the
    /// action is dropped. A target seen for the first time starts paused as `paused` says.
    void addAction(Action* action, Node* target, bool paused) override;
    void removeAction(Action* action) override;
    void removeActionByTag(int tag, Node* target) override;
    void removeAllActionsFromTarget(Node* target) override;
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const override;
    size_t numberOfRunningActionsInTarget(const Node* target) const override;
    std::vector<Action*> runningActionsInTarget(const Node* target) const override;

    void pauseTarget(Node* target) override;
    void resumeTarget(Node* target) override;
    bool isTargetPaused(const Node* target) const;

    /// Steps every action of every target that is not paused.
    void update(float dt);

private:
    struct Slot;
    struct TargetEntry;

    TargetEntry* find(const Node* target) const;
    void dropSlot(TargetEntry& entry, size_t index);
    void compact();

    std::vector<std::unique_ptr<TargetEntry>> targets_;  // in order of first action
    std::unordered_map<const Node*, TargetEntry*> index_;
    uint64_t frame_ = 0;
    int running_ = 0;
    std::vector<Action*> deferredReleases_;
};

}  // namespace engine
