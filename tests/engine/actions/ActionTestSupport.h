// Shared pieces of the action tests: a probe action that writes what happens to it into a
// journal, and a fixture that drives actions by hand, one 1/60 s step per frame.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine::testing {

constexpr float kFrame = 1.f / 60.f;

/// What happened to probes, in order, as "name:start@frame", "name:stop@frame".
struct Journal {
    int frame = 0;
    std::vector<std::string> events;
    void note(const std::string& name, const char* what) {
        events.push_back(name + ":" + what + "@" + std::to_string(frame));
    }
    size_t count(const std::string& entryPrefix) const {
        size_t n = 0;
        for (auto& e : events) n += e.rfind(entryPrefix, 0) == 0 ? 1 : 0;
        return n;
    }
};

/// An interval action in the shape the game's own actions take (a sound step, a z-order step):
/// it overrides startWithTarget, update and stop and records each start and stop.
class Probe : public ActionInterval {
public:
    /// `exactlyZero` gives a duration of exactly 0, bypassing the minimal duration.
    static Probe* create(std::string name, float duration, Journal* journal,
                         bool exactlyZero = false) {
        auto* p = new Probe();
        p->initWithDuration(duration);
        if (exactlyZero) p->duration_ = 0.0;
        p->name_ = std::move(name);
        p->journal_ = journal;
        p->autorelease();
        return p;
    }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        journal_->note(name_, "start");
    }
    void update(float t) override { lastUpdate_ = t; }
    void stop() override {
        journal_->note(name_, "stop");
        ActionInterval::stop();
    }
    Probe* clone() const override { return copy(); }
    Probe* reverse() const override { return copy(); }
    float lastUpdate() const { return lastUpdate_; }

private:
    Probe* copy() const {
        auto* p = create(name_, getDuration(), journal_);
        p->duration_ = duration_;
        return p;
    }
    std::string name_;
    Journal* journal_ = nullptr;
    float lastUpdate_ = -1.f;
};

/// Drives actions by hand the way the action manager does: start, then one step a frame, then
/// stop() once the action is done.
class ActionFixture : public ::testing::Test {
protected:
    void TearDown() override { AutoreleasePool::instance().drain(); }

    void start(Action* action) {
        running_ = action;
        action->startWithTarget(node);
    }
    /// One frame; answers whether the action completed in it (and got its stop()).
    bool stepFrame(float dt = kFrame) {
        ++journal.frame;
        running_->step(dt);
        if (!running_->isDone()) return false;
        running_->stop();
        return true;
    }
    /// Runs the action to its end, at most `maxFrames` frames; answers the frames it took.
    int runToEnd(Action* action, int maxFrames = 100000) {
        start(action);
        for (int f = 1; f <= maxFrames; ++f) {
            if (stepFrame()) return f;
        }
        return -1;
    }

    RefPtr<Node> node = Node::create();
    Journal journal;
    RefPtr<Action> running_;
};

}  // namespace engine::testing
