// Actions made of actions: Sequence, Spawn, Repeat and RepeatForever. Each retains its parts.
//
// Time flows through them without gaps: when a step of a sequence ends inside a frame, the next
// step starts in that same frame with the time left over; a zero-length step completes the moment
// it is reached, so a chain of them completes within one frame. A part that completes gets its
// stop() before the next part starts (a repeat starts and stops its inner action every round);
// the last running part gets its stop() when the whole action completes.
#pragma once
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

namespace detail {

/// The actions of a null-terminated argument list `(a, b, c, nullptr)`: the list ends at the first
/// null (NULL, nullptr, or an action pointer that is null).
template <class... More>
std::vector<FiniteTimeAction*> actionsUntilNull(FiniteTimeAction* first, More... more) {
    std::vector<FiniteTimeAction*> list;
    bool ended = first == nullptr;
    if (!ended) list.push_back(first);
    [[maybe_unused]] auto add = [&](auto next) {
        using T = decltype(next);
        if constexpr (std::is_pointer_v<T>) {
            static_assert(std::is_convertible_v<T, FiniteTimeAction*>, "not an action");
            if (!next) ended = true;
            if (!ended) list.push_back(next);
        } else {
            static_assert(std::is_null_pointer_v<T> || std::is_integral_v<T>, "not an action");
            ended = true;  // NULL or nullptr
        }
    };
    (add(more), ...);
    return list;
}

}  // namespace detail

/// Runs its parts one after the other. Built as a chain of pairs: each pair splits its time at
/// the point where its first part's duration ends.
class Sequence : public ActionInterval {
public:
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    /// Null entries are skipped; an empty list gives a sequence that does nothing (and logs it).
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    /// `Sequence::create(a, b, c, nullptr)`: the list ends at the first null.
    template <class... More>
    static Sequence* create(FiniteTimeAction* first, More... more) {
        return create(detail::actionsUntilNull(first, more...));
    }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override { updatePrecise(t); }
    void updatePrecise(double t) override;
    Sequence* clone() const override;
    /// The reversed parts in reverse order.
    Sequence* reverse() const override;

protected:
    bool initWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    void startPart(int part);
    void stopPart(int part);

    RefPtr<FiniteTimeAction> parts_[2];
    double split_ = 0.0;  // the progress at which the second part takes over
    int current_ = -1;    // the part that ran last (-1 before the first update)
    bool running_[2] = {false, false};
};

/// Runs its parts side by side; the shorter one is padded with a delay, so the spawn lasts as
/// long as its longest part and every part still gets its stop() the moment it completes.
class Spawn : public ActionInterval {
public:
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    /// Null entries are skipped; an empty list gives a spawn that does nothing (and logs it).
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    /// `Spawn::create(a, b, c, nullptr)`: the list ends at the first null.
    template <class... More>
    static Spawn* create(FiniteTimeAction* first, More... more) {
        return create(detail::actionsUntilNull(first, more...));
    }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override { updatePrecise(t); }
    void updatePrecise(double t) override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

protected:
    bool initWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    RefPtr<FiniteTimeAction> parts_[2];  // padded to equal durations
};

/// The round-keeping shared by Repeat and RepeatForever. Time is counted in double seconds and
/// rounds are counted, not derived from one fraction of the total, so the ten-thousandth round of
/// a pulse starts exactly where it should.
class RepeatBase : public ActionInterval {
public:
    FiniteTimeAction* getInnerAction() const { return inner_; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override { updatePrecise(t); }
    /// Rounds completed since the start.
    uint64_t getCompletedRounds() const { return round_; }

protected:
    bool initWithRounds(FiniteTimeAction* inner, uint64_t rounds, double duration);
    /// Brings the rounds up to `seconds` after the start: completes every round that has ended
    /// (update(1), stop(), and a fresh start for the next) and updates the current one.
    void advanceTo(double seconds);
    void finishRound();

    RefPtr<FiniteTimeAction> inner_;
    uint64_t rounds_ = 0;                // how many rounds in all
    uint64_t round_ = 0;                 // rounds completed
    bool innerRunning_ = false;
};

/// Runs its inner action `times` times (up to 2^32 - 1).
class Repeat : public RepeatBase {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    void updatePrecise(double t) override;
    unsigned int getTimes() const { return static_cast<unsigned int>(rounds_); }
    Repeat* clone() const override;
    Repeat* reverse() const override;
};

/// Runs its inner action round after round until it is removed; it never completes. Inside a
/// sequence or spawn it counts as lasting practically for ever (kForeverSeconds).
class RepeatForever : public RepeatBase {
public:
    static constexpr double kForeverSeconds = 1e15;

    static RepeatForever* create(ActionInterval* action);
    bool isDone() const override { return false; }
    void step(float dt) override;
    void updatePrecise(double t) override;
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
};

}  // namespace engine
