#include "engine/actions/CompositeActions.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

/// The duration a part counts with: zero-length parts count as 0.
double lengthOf(const FiniteTimeAction* action) {
    return action->isZeroLength() ? 0.0 : action->getPreciseDuration();
}

std::vector<FiniteTimeAction*> withoutNulls(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> kept;
    for (auto* a : actions) {
        if (a) kept.push_back(a);
    }
    return kept;
}

/// Folds a list into a left-leaning chain of pairs: ((a, b), c), ...
template <class Pair>
Pair* chainOfPairs(const std::vector<FiniteTimeAction*>& list, const char* name) {
    if (list.empty()) {
        return failWith(Pair::createWithTwoActions(DelayTime::create(0), DelayTime::create(0)),
                        "%s::create with no actions; it does nothing", name);
    }
    FiniteTimeAction* chain = list[0];
    if (list.size() == 1) return Pair::createWithTwoActions(chain, DelayTime::create(0));
    for (size_t i = 1; i < list.size(); ++i) chain = Pair::createWithTwoActions(chain, list[i]);
    return static_cast<Pair*>(chain);
}

/// A stand-in for a null part, so a composite made from a failed create still runs.
FiniteTimeAction* orNothing(FiniteTimeAction* action, const char* name) {
    if (action) return action;
    return failWith<FiniteTimeAction*>(DelayTime::create(0), "%s given a null action; using an empty delay", name);
}

}  // namespace

// --- Sequence

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return createWith<Sequence>([&](Sequence& a) { return a.initWithTwoActions(orNothing(first, "Sequence"), orNothing(second, "Sequence")); });
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return chainOfPairs<Sequence>(withoutNulls(actions), "Sequence");
}

bool Sequence::initWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    double a = lengthOf(first), b = lengthOf(second);
    initWithPreciseDuration(a + b);
    // A zero-length first part is complete from progress 0 on; a zero-length second part is
    // reached only at the end.
    split_ = a + b > 0.0 ? a / (a + b) : 0.0;
    parts_[0] = first;
    parts_[1] = second;
    return true;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = -1;
    running_[0] = running_[1] = false;
}

void Sequence::startPart(int part) {
    running_[part] = true;
    parts_[part]->startWithTarget(target_);
}

void Sequence::stopPart(int part) {
    if (!running_[part]) return;
    running_[part] = false;
    parts_[part]->stop();
}

void Sequence::updatePrecise(double t) {
    // A first part that ends within the tolerance of this update counts as ended.
    double tolerance = kTimeTolerance / std::max(duration_, kZeroLength);
    int found = split_ == 0.0 || t >= split_ - tolerance ? 1 : 0;
    double local;
    if (found == 0) {
        local = t / split_;
    } else if (split_ >= 1.0 || parts_[1]->isZeroLength()) {
        local = 1.0;
    } else {
        local = (t - split_) / (1.0 - split_);
        if (split_ > 0.0) local = std::max(local, 0.0);  // reached within the tolerance
    }

    if (found == 1) {
        if (current_ == -1) {  // the first part was stepped over: it still runs, whole
            startPart(0);
            parts_[0]->updatePrecise(1.0);
            stopPart(0);
        } else if (current_ == 0) {
            parts_[0]->updatePrecise(1.0);
            stopPart(0);
        }
    } else if (current_ == 1) {
        // An ease (bounce, elastic) ran time back across the split. A zero-length second part
        // has done its one thing and stays done; any other is rewound and the first restarts.
        if (parts_[1]->isZeroLength()) return;
        parts_[1]->updatePrecise(0.0);
        stopPart(1);
    }

    if (found == current_ && parts_[found]->isZeroLength()) return;  // runs once per start
    if (found != current_) startPart(found);
    current_ = found;
    parts_[found]->updatePrecise(local);
}

void Sequence::stop() {
    stopPart(0);
    stopPart(1);
    ActionInterval::stop();
}

Sequence* Sequence::clone() const {
    return createWithTwoActions(parts_[0]->clone(), parts_[1]->clone());
}

Sequence* Sequence::reverse() const {
    return createWithTwoActions(parts_[1]->reverse(), parts_[0]->reverse());
}

// --- Spawn

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return createWith<Spawn>([&](Spawn& a) { return a.initWithTwoActions(orNothing(first, "Spawn"), orNothing(second, "Spawn")); });
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return chainOfPairs<Spawn>(withoutNulls(actions), "Spawn");
}

bool Spawn::initWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    double a = lengthOf(first), b = lengthOf(second);
    initWithPreciseDuration(std::max(a, b));
    if (a > b) second = Sequence::createWithTwoActions(second, DelayTime::createPrecise(a - b));
    if (b > a) first = Sequence::createWithTwoActions(first, DelayTime::createPrecise(b - a));
    parts_[0] = first;
    parts_[1] = second;
    return true;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    parts_[0]->startWithTarget(target);
    parts_[1]->startWithTarget(target);
}

void Spawn::updatePrecise(double t) {
    parts_[0]->updatePrecise(t);
    parts_[1]->updatePrecise(t);
}

void Spawn::stop() {
    parts_[0]->stop();
    parts_[1]->stop();
    ActionInterval::stop();
}

Spawn* Spawn::clone() const { return createWithTwoActions(parts_[0]->clone(), parts_[1]->clone()); }

Spawn* Spawn::reverse() const {
    return createWithTwoActions(parts_[0]->reverse(), parts_[1]->reverse());
}

// --- RepeatBase

namespace {
/// A repeat of a zero-length action runs all its rounds at once; this many at most, so a huge
/// count cannot hang the frame.
constexpr uint64_t kMaxZeroLengthRounds = 100000;
}  // namespace

bool RepeatBase::initWithRounds(FiniteTimeAction* inner, uint64_t rounds, double duration) {
    inner_ = inner;
    rounds_ = rounds;
    return initWithPreciseDuration(duration);
}

void RepeatBase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    round_ = 0;
    innerRunning_ = rounds_ > 0;
    if (innerRunning_) inner_->startWithTarget(target);
}

void RepeatBase::finishRound() {
    inner_->updatePrecise(1.0);
    innerRunning_ = false;
    inner_->stop();
    ++round_;
    if (round_ < rounds_) {
        innerRunning_ = true;
        inner_->startWithTarget(target_);
    }
}

void RepeatBase::advanceTo(double seconds) {
    if (round_ >= rounds_) return;
    double length = lengthOf(inner_);
    if (length == 0.0) {
        finishRound();  // one round for every update of a zero-length inner action
        return;
    }
    double position = seconds / length;  // in rounds
    double tolerance = kTimeTolerance / length;
    double reached = std::floor(std::min(position + tolerance, static_cast<double>(rounds_)));
    auto ended = reached > 0.0 ? static_cast<uint64_t>(reached) : uint64_t{0};
    while (round_ < ended) finishRound();
    if (round_ >= rounds_) return;
    double local = position - static_cast<double>(round_);
    if (local < 0.0 && local > -tolerance) local = 0.0;
    inner_->updatePrecise(local);
}

void RepeatBase::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

// --- Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    action = orNothing(action, "Repeat");
    return createWith<Repeat>([&](Repeat& a) { return a.initWithRounds(action, times, lengthOf(action) * times); });
}

void Repeat::updatePrecise(double t) {
    if (!isZeroLength()) {
        advanceTo(t * duration_);
        return;
    }
    // A zero-length inner action: the whole repeat happens the moment it is reached.
    if (rounds_ > kMaxZeroLengthRounds) {
        log("Repeat of %llu rounds of a zero-length action; running the first %llu",
            static_cast<unsigned long long>(rounds_),
            static_cast<unsigned long long>(kMaxZeroLengthRounds));
    }
    uint64_t limit = std::min(rounds_, kMaxZeroLengthRounds);
    while (round_ < limit) finishRound();
    round_ = rounds_;
}

Repeat* Repeat::clone() const { return create(inner_->clone(), getTimes()); }
Repeat* Repeat::reverse() const { return create(inner_->reverse(), getTimes()); }

// --- RepeatForever

RepeatForever* RepeatForever::create(ActionInterval* action) {
    FiniteTimeAction* inner = orNothing(action, "RepeatForever");
    // 2^62 rounds: beyond any run, and still exact as a double.
    constexpr uint64_t kForeverRounds = uint64_t{1} << 62;
    return createWith<RepeatForever>(
        [&](RepeatForever& a) { return a.initWithRounds(inner, kForeverRounds, kForeverSeconds); });
}

void RepeatForever::step(float dt) {
    // Counts its own seconds: a fraction of "for ever" would be needlessly imprecise.
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0.0;
    } else {
        elapsed_ += dt;
    }
    advanceTo(elapsed_);
}

void RepeatForever::updatePrecise(double t) { advanceTo(t * duration_); }

RepeatForever* RepeatForever::clone() const {
    return create(static_cast<ActionInterval*>(inner_->clone()));
}

RepeatForever* RepeatForever::reverse() const {
    return create(static_cast<ActionInterval*>(inner_->reverse()));
}

}  // namespace engine
