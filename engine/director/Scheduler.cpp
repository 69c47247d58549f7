/*
 * Calls node updates, then timer callbacks, once per frame, while letting those callbacks arm,
 * cancel or pause anything. The two lists own the entries; a state per target holds the pause flag
 * and raw pointers to its live ones. Cancelling cuts an entry's link to its state but leaves it in
 * its list until compact() runs outside a walk, so indices and references stay valid. Entries also
 * carry the number of the frame they were armed in, which holds them back until the next one.
 */
#include "engine/director/Scheduler.h"

#include <algorithm>

namespace engine {

// Exists only while the target has a timer or an update. forgetStateIfEmpty() drops the pause flag
// with it, so a target armed again later takes the `paused` passed then.
struct Scheduler::TargetState {
    Ref* target = nullptr;  // retained while the state exists
    bool paused = false;
    std::vector<Timer*> timers;     // live timers, in the order armed
    UpdateEntry* update = nullptr;  // the live update entry, if any
};

struct Scheduler::Timer {
    Ref* target = nullptr;
    SelSchedule selector = nullptr;
    TargetState* state = nullptr;  // null once cancelled
    double interval = 0.0;
    double delay = 0.0;
    double elapsed = 0.0;
    bool waitingForDelay = false;
    bool forever = false;
    unsigned int repeat = 0;  // firings after the first
    unsigned int fired = 0;
    uint64_t armedFrame = 0;
};

struct Scheduler::UpdateEntry {
    Node* target = nullptr;
    TargetState* state = nullptr;  // null once cancelled
    int priority = 0;
    uint64_t armedFrame = 0;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() { unscheduleAll(); }

Scheduler::TargetState* Scheduler::findState(const Ref* target) {
    auto it = targets_.find(target);
    return it == targets_.end() ? nullptr : it->second.get();
}

const Scheduler::TargetState* Scheduler::findState(const Ref* target) const {
    auto it = targets_.find(target);
    return it == targets_.end() ? nullptr : it->second.get();
}

Scheduler::TargetState& Scheduler::stateFor(Ref* target, bool paused) {
    if (TargetState* s = findState(target)) return *s;
    auto state = std::make_unique<TargetState>();
    state->target = target;
    state->paused = paused;
    target->retain();
    TargetState& ref = *state;
    targets_.emplace(target, std::move(state));
    return ref;
}

void Scheduler::forgetStateIfEmpty(Ref* target) {
    auto it = targets_.find(target);
    if (it == targets_.end() || !it->second->timers.empty() || it->second->update) return;
    targets_.erase(it);
    // Not released at once: the target may be the one whose callback is running right now.
    target->autorelease();
}

Scheduler::Timer* Scheduler::findTimer(const Ref* target, SelSchedule selector) const {
    const TargetState* s = findState(target);
    if (!s) return nullptr;
    for (Timer* t : s->timers)
        if (t->selector == selector) return t;
    return nullptr;
}

void Scheduler::schedule(Ref* target, SelSchedule selector, float interval, unsigned int repeat,
                         float delay, bool paused) {
    if (!target || !selector) return;
    if (Timer* existing = findTimer(target, selector)) {
        existing->interval = std::max(0.f, interval);
        return;
    }
    TargetState& state = stateFor(target, paused);
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->selector = selector;
    timer->state = &state;
    timer->interval = std::max(0.f, interval);
    timer->delay = std::max(0.f, delay);
    timer->waitingForDelay = delay > 0.f;
    timer->forever = repeat == Node::kRepeatForever;
    timer->repeat = repeat;
    timer->armedFrame = frame_;
    state.timers.push_back(timer.get());
    timers_.push_back(std::move(timer));
}

void Scheduler::cancelTimer(Timer* timer) {
    TargetState* s = timer->state;
    if (!s) return;
    // The walks skip the entry by this null, and a second cancel returns above. The state itself
    // may be gone after forgetStateIfEmpty().
    timer->state = nullptr;
    s->timers.erase(std::find(s->timers.begin(), s->timers.end(), timer));
    needsCompact_ = true;
    forgetStateIfEmpty(timer->target);
}

void Scheduler::unschedule(Ref* target, SelSchedule selector) {
    if (Timer* t = findTimer(target, selector)) cancelTimer(t);
    if (running_ == 0) compact();
}

void Scheduler::unscheduleAllSelectorsForTarget(Ref* target) {
    TargetState* s = findState(target);
    if (!s) return;
    // A copy, since cancelTimer() erases from the state's own list and may free the state with its
    // last entry.
    std::vector<Timer*> timers = s->timers;
    for (Timer* t : timers) cancelTimer(t);
    if (running_ == 0) compact();
}

bool Scheduler::isScheduled(const Ref* target, SelSchedule selector) const {
    return findTimer(target, selector) != nullptr;
}

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused) {
    if (!target) return;
    TargetState& state = stateFor(target, paused);
    if (state.update) return;
    auto entry = std::make_unique<UpdateEntry>();
    entry->target = target;
    entry->state = &state;
    entry->priority = priority;
    entry->armedFrame = frame_;
    state.update = entry.get();
    if (running_ > 0) {
        // The list is being walked by index: appending keeps the indices valid; compact() sorts.
        updates_.push_back(std::move(entry));
        needsCompact_ = true;
        return;
    }
    // After every entry of the same or a lower priority: equal priorities keep their order.
    auto pos = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                [](int p, const std::unique_ptr<UpdateEntry>& e) { return p < e->priority; });
    // With priorities 0, 0, 5 in the list, a new 0 lands at index 2.
    updates_.insert(pos, std::move(entry));
}

void Scheduler::unscheduleUpdate(Node* target) {
    TargetState* s = findState(target);
    if (!s || !s->update) return;
    s->update->state = nullptr;
    s->update = nullptr;
    needsCompact_ = true;
    forgetStateIfEmpty(target);
    if (running_ == 0) compact();
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
    const TargetState* s = findState(target);
    return s && s->update;
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    // This may drop the state and autorelease the target. The object is still there for the cast
    // below, and unscheduleUpdate() then finds no state and returns.
    unscheduleAllSelectorsForTarget(target);
    if (auto* node = dynamic_cast<Node*>(target)) unscheduleUpdate(node);
}

void Scheduler::unscheduleAll() {
    std::vector<Ref*> targets;
    targets.reserve(targets_.size());
    for (auto& [key, state] : targets_) targets.push_back(state->target);
    for (Ref* t : targets) unscheduleAllForTarget(t);
    compact();
}

// Paused time is not added to elapsed, so timers go on from where they stood. A target without a
// state is ignored, and nothing is remembered for a later schedule.
void Scheduler::pauseTarget(Ref* target) {
    if (TargetState* s = findState(target)) s->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    if (TargetState* s = findState(target)) s->paused = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    const TargetState* s = findState(target);
    return s && s->paused;
}

size_t Scheduler::timerCount() const {
    size_t n = 0;
    for (auto& [key, state] : targets_) n += state->timers.size();
    return n;
}

void Scheduler::beginFrame() {
    ++frame_;
    frameOpen_ = true;
}

void Scheduler::update(float dt) {
    // Whatever the frame's actions armed after beginFrame() carries this frame's number; opening
    // the frame twice would let it run a frame early.
    if (!frameOpen_) beginFrame();
    frameOpen_ = false;
    ++running_;
    runUpdates(dt);
    runTimers(dt);
    --running_;
    if (running_ == 0 && needsCompact_) compact();
}

void Scheduler::runUpdates(float dt) {
    const size_t count = updates_.size();  // entries added during this frame wait for the next
    for (size_t i = 0; i < count; ++i) {
        UpdateEntry* e = updates_[i].get();
        // An entry armed in frame 7 is skipped there (7 >= 7) and runs in frame 8. The checks are
        // made entry by entry, so a pause or cancel by an earlier callback counts in the same
        // walk.
        if (!e->state || e->state->paused || e->armedFrame >= frame_) continue;
        e->target->update(dt);
    }
}

void Scheduler::runTimers(double dt) {
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        // A callback may make timers_ grow and reallocate, but the Timer objects themselves do not
        // move.
        Timer* t = timers_[i].get();
        // Cancelled earlier in this frame, paused with its target, or armed during this frame.
        if (!t->state || t->state->paused || t->armedFrame >= frame_) continue;
        t->elapsed += dt;
        fireTimer(*t);
    }
}

void Scheduler::fireTimer(Timer& t) {
    const double due = t.waitingForDelay ? t.delay : t.interval;
    if (t.elapsed < due - kTimeEpsilon) return;
    const double sinceLast = t.elapsed;
    t.elapsed -= due;
    // At most one firing a frame: an interval shorter than the frame fires every frame.
    if (t.elapsed < 0.0 || t.elapsed >= t.interval - kTimeEpsilon) t.elapsed = 0.0;
    t.waitingForDelay = false;
    // With repeat 0 the first firing makes this 1, which exceeds 0, and the timer is cancelled;
    // with repeat 2 that happens at the third firing.
    ++t.fired;
    Ref* target = t.target;
    const SelSchedule selector = t.selector;
    // A timer's last firing drops it first, so its callback may arm the same pair afresh.
    if (!t.forever && t.fired > t.repeat) cancelTimer(&t);
    (target->*selector)(static_cast<float>(sinceLast));
}

// Frees cancelled entries and restores the priority order that the binary search in
// scheduleUpdate() relies on. During a walk it does nothing, and needsCompact_ makes update() call
// it at the end.
void Scheduler::compact() {
    if (running_ > 0) return;
    std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return t->state == nullptr; });
    std::erase_if(updates_, [](const std::unique_ptr<UpdateEntry>& e) { return e->state == nullptr; });
    // Stable, so an update appended during a walk lands behind older ones of equal priority.
    std::stable_sort(updates_.begin(), updates_.end(),
                     [](const std::unique_ptr<UpdateEntry>& a, const std::unique_ptr<UpdateEntry>& b) {
                         return a->priority < b->priority;
                     });
    needsCompact_ = false;
}

}  // namespace engine
