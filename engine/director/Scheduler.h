// The scheduler: per-node `update(dt)` calls and timers named by (target, callback).
//
// Timers and updates run on the director's virtual clock, one tick per frame. The exact rule for
// the frame on which a timer fires is written down in FrameRule.md beside this file; in short:
// a timer armed during frame k (or between frames k and k+1) first advances in frame k+1, its
// elapsed time grows by dt each frame its target is not paused, and it fires when
// elapsed >= interval - kTimeEpsilon, after which elapsed -= interval (at most one firing a frame).
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Scheduler final : public NodeTimers {
public:
    /// Tolerance for comparing accumulated frame times with intervals (seconds).
    static constexpr double kTimeEpsilon = 1e-4;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Arms the timer (target, selector): the first firing after `delay` (or after `interval`
    /// when delay is 0), then every `interval` seconds (0 = every frame), `repeat` more times
    /// (Node::kRepeatForever for no end). Arming a pair that is already armed only changes its
    /// interval; its pending time, delay and repeat count stay. A target seen for the first time
    /// starts paused or not as `paused` says; a known target keeps its state.
    void schedule(Ref* target, SelSchedule selector, float interval, unsigned int repeat, float delay,
                  bool paused) override;
    void unschedule(Ref* target, SelSchedule selector) override;
    /// Drops every timer of the target, not its update.
    void unscheduleAllSelectorsForTarget(Ref* target) override;
    bool isScheduled(const Ref* target, SelSchedule selector) const override;

    /// Calls target->update(dt) every frame; lower priorities run first, equal ones in the order
    /// they were scheduled. Scheduling it again changes nothing.
    void scheduleUpdate(Node* target, int priority, bool paused) override;
    void unscheduleUpdate(Node* target) override;
    bool isUpdateScheduled(const Node* target) const;

    /// Drops timers and update of the target.
    void unscheduleAllForTarget(Ref* target);
    /// Drops everything (the director's reset).
    void unscheduleAll();

    void pauseTarget(Ref* target) override;
    void resumeTarget(Ref* target) override;
    bool isTargetPaused(const Ref* target) const;

    /// Opens a frame: anything armed from now on belongs to it and first advances in the next one.
    /// The director calls it before the frame's actions; update() calls it when nobody did.
    void beginFrame();
    /// Runs the frame's updates, then its due timers.
    void update(float dt);

    /// How many frames have been opened.
    uint64_t currentFrame() const { return frame_; }
    size_t timerCount() const;

private:
    struct Timer;
    struct UpdateEntry;
    struct TargetState;

    TargetState& stateFor(Ref* target, bool paused);
    TargetState* findState(const Ref* target);
    const TargetState* findState(const Ref* target) const;
    Timer* findTimer(const Ref* target, SelSchedule selector) const;
    void cancelTimer(Timer* timer);
    void fireTimer(Timer& timer);
    void runUpdates(float dt);
    void runTimers(double dt);
    void compact();
    void forgetStateIfEmpty(Ref* target);

    std::vector<std::unique_ptr<Timer>> timers_;         // in the order armed
    std::vector<std::unique_ptr<UpdateEntry>> updates_;  // by priority, then order scheduled
    std::unordered_map<const Ref*, std::unique_ptr<TargetState>> targets_;
    uint64_t frame_ = 0;
    bool frameOpen_ = false;
    int running_ = 0;        // > 0 while update() walks the lists
    bool needsCompact_ = false;
};

}  // namespace engine
