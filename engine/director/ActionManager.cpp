/*
 * Keeps one entry per target, holding its actions in slots, and steps them once per update. A hash
 * index finds the entry by node, while the vector of entries gives the stepping order. Dropping an
 * action only nulls its slot, and an entry left without actions is marked removed and unindexed.
 * The compact pass erases both later, once the running_ depth counter is back at zero, so loops
 * that walk entries and slots by index keep their place when an action changes the lists.
 */
#include "engine/director/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

struct ActionManager::Slot {
    Action* action = nullptr;  // retained; null once dropped
    uint64_t addedFrame = 0;
};

struct ActionManager::TargetEntry {
    Node* target = nullptr;  // retained while the entry exists
    std::vector<Slot> slots;
    bool paused = false;
    // Set when the last action goes. The index no longer leads here, so a new action for the same
    // node gets a fresh entry at the end of the order.
    bool removed = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::TargetEntry* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    TargetEntry* entry = find(target);
    if (!entry) {
        auto fresh = std::make_unique<TargetEntry>();
        fresh->target = target;
        fresh->paused = paused;
        target->retain();
        entry = fresh.get();
        index_[target] = entry;
        targets_.push_back(std::move(fresh));
    }
    // A slot nulled earlier in the frame does not match, so an action just dropped can be started
    // again at once.
    for (const Slot& s : entry->slots) {
        if (s.action == action) {
            return fail("runAction: the action is already running on this %s; ignored", target->describe().c_str());
        }
    }
    // The slot is filled before the start call, so code run by startWithTarget already finds the
    // action here.
    action->retain();
    entry->slots.push_back({action, frame_});
    action->startWithTarget(target);
}

void ActionManager::dropSlot(TargetEntry& entry, size_t index) {
    Action* action = entry.slots[index].action;
    entry.slots[index].action = nullptr;
    // Released at the end of the frame: the action may be the one stepping right now.
    action->autorelease();
    // The target is handed to the pool once, with its last action; the removed flag guards against
    // a second release.
    bool empty = std::none_of(entry.slots.begin(), entry.slots.end(), [](const Slot& s) { return s.action; });
    if (empty && !entry.removed) {
        entry.removed = true;
        index_.erase(entry.target);
        entry.target->autorelease();
    }
    // Outside any loop this may destroy the entry, so callers must not touch it after the call
    // unless they raised running_ first.
    if (running_ == 0) compact();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    TargetEntry* entry = find(action->getOriginalTarget());
    if (!entry) return;
    for (size_t i = 0; i < entry->slots.size(); ++i) {
        if (entry->slots[i].action == action) {
            dropSlot(*entry, i);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    TargetEntry* entry = find(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->slots.size(); ++i) {
        if (entry->slots[i].action && entry->slots[i].action->getTag() == tag) {
            dropSlot(*entry, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    TargetEntry* entry = find(target);
    if (!entry) return;
    ++running_;  // keep the entry in place while its slots go
    for (size_t i = 0; i < entry->slots.size(); ++i)
        if (entry->slots[i].action) dropSlot(*entry, i);
    --running_;
    if (running_ == 0) compact();
}

void ActionManager::removeAllActions() {
    // Works from a copy, because each removal may compact targets_ and shift its elements.
    std::vector<Node*> targets;
    for (auto& e : targets_)
        if (!e->removed) targets.push_back(e->target);
    for (Node* t : targets) removeAllActionsFromTarget(t);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (TargetEntry* entry = find(target))
        for (const Slot& s : entry->slots)
            if (s.action && s.action->getTag() == tag) return s.action;
    return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    TargetEntry* entry = find(target);
    if (!entry) return 0;
    return static_cast<size_t>(
        std::count_if(entry->slots.begin(), entry->slots.end(), [](const Slot& s) { return s.action; }));
}

std::vector<Action*> ActionManager::runningActionsInTarget(const Node* target) const {
    std::vector<Action*> out;
    if (TargetEntry* entry = find(target))
        for (const Slot& s : entry->slots)
            if (s.action) out.push_back(s.action);
    return out;
}

void ActionManager::pauseTarget(Node* target) {
    if (TargetEntry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetEntry* e = find(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    TargetEntry* e = find(target);
    return e && e->paused;
}

void ActionManager::update(float dt) {
    // Counted up before stepping: an action added during update 5 is stamped 5 and skipped, then
    // steps in update 6. One added between the two updates is also stamped 5 and steps in 6.
    ++frame_;
    ++running_;
    const size_t targetCount = targets_.size();  // targets that arrive now wait for the next frame
    for (size_t t = 0; t < targetCount; ++t) {
        TargetEntry* entry = targets_[t].get();
        // Size and slot are read afresh each round, since a step may add actions and reallocate
        // the vector.
        for (size_t i = 0; i < entry->slots.size(); ++i) {
            if (entry->removed || entry->paused) break;
            Action* action = entry->slots[i].action;
            // Dropped earlier this frame, or started during this frame: its first step is next frame.
            if (!action || entry->slots[i].addedFrame >= frame_) continue;
            action->step(dt);
            // The step may have dropped this action, in which case stop() must not run; the pool
            // still holds the object.
            if (entry->slots[i].action == action && action->isDone()) {
                action->stop();
                // stop() may itself have dropped it.
                if (entry->slots[i].action == action) dropSlot(*entry, i);
            }
        }
    }
    --running_;
    compact();
}

// Does nothing while any loop is active; the outermost one compacts when it ends.
void ActionManager::compact() {
    if (running_ > 0) return;
    for (auto& e : targets_)
        std::erase_if(e->slots, [](const Slot& s) { return s.action == nullptr; });
    std::erase_if(targets_, [](const std::unique_ptr<TargetEntry>& e) { return e->removed; });
}

}  // namespace engine
