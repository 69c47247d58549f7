/*
 * Runs an interval action on bent time: updatePrecise sends progress through the virtual ease(),
 * and the result drives the inner action. The formulas live in engine::ease, and the classes here
 * add the rate or period and choose the curve. Each ease is built through initWithAction, which
 * takes over the inner action's duration. Cloning and reversing build a new ease around a cloned
 * or reversed inner action, and reversing also swaps an In curve with its Out partner.
 */
#include "engine/actions/EaseActions.h"

#include "engine/base/Create.h"
#include "engine/actions/EaseCurves.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"

namespace engine {

// --- ActionEase

bool ActionEase::initWithAction(ActionInterval* inner) {
    // Replacing null here, before the duration is read, lets the other methods use inner_ without
    // a check.
    if (!inner) {
        log("An ease was given a null action; easing an empty delay");
        inner = DelayTime::create(0);
    }
    inner_ = inner;
    // The length is copied at creation, in double precision, so wrapper and inner action span the
    // same time. The curve changes the pace within that time, not the total.
    return initWithPreciseDuration(inner->getPreciseDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The inner action is driven only through this wrapper, so it must be started here before the
    // first updatePrecise reaches it.
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// With EaseIn at rate 2, t = 0.5 reaches the inner action as 0.25. Eased progress may run
// backwards or leave the range 0 to 1, as back and elastic curves do, so an inner action must cope
// with both.
void ActionEase::updatePrecise(double t) {
    // The ends are exact whatever the curve's rounding: the inner action starts and lands true.
    inner_->updatePrecise(t == 0.0 || t == 1.0 ? t : ease(t));
}

// --- the rate eases

bool EaseRateAction::initWithAction(ActionInterval* inner, float rate) {
    // The rate is stored as given, with no range check, unlike the period of the elastic eases.
    rate_ = rate;
    return ActionEase::initWithAction(inner);
}

EaseRateAction* EaseRateAction::create(ActionInterval* action, float rate) {
    return createWith<EaseRateAction>([&](EaseRateAction& a) { return a.initWithAction(action, rate); });
}
// This builds a plain EaseRateAction, so a derived curve has to override both clone and reverse or
// its copies would lose the curve.
ActionEase* EaseRateAction::clone() const { return create(inner_->clone(), rate_); }
ActionEase* EaseRateAction::reverse() const {
    // Rate 2 becomes 0.5, and reversing again brings back 2. Zero has no reciprocal and stays 0.
    return create(inner_->reverse(), rate_ == 0.f ? 0.f : 1.f / rate_);
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return createWith<EaseIn>([&](EaseIn& a) { return a.initWithAction(action, rate); });
}
double EaseIn::ease(double t) const { return engine::ease::in(t, rate_); }
ActionEase* EaseIn::clone() const { return create(inner_->clone(), rate_); }
// The rate passes over unchanged because EaseOut itself applies the inverse power: at rate 2, t =
// 0.25 gives 0.0625 here and 0.5 there.
ActionEase* EaseIn::reverse() const { return EaseOut::create(inner_->reverse(), rate_); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return createWith<EaseOut>([&](EaseOut& a) { return a.initWithAction(action, rate); });
}
double EaseOut::ease(double t) const { return engine::ease::out(t, rate_); }
ActionEase* EaseOut::clone() const { return create(inner_->clone(), rate_); }
ActionEase* EaseOut::reverse() const { return EaseIn::create(inner_->reverse(), rate_); }

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return createWith<EaseInOut>([&](EaseInOut& a) { return a.initWithAction(action, rate); });
}
double EaseInOut::ease(double t) const { return engine::ease::inOut(t, rate_); }
ActionEase* EaseInOut::clone() const { return create(inner_->clone(), rate_); }
// An in-out ease remains the same type with the same rate; only the inner action is turned round.
ActionEase* EaseInOut::reverse() const { return create(inner_->reverse(), rate_); }

// --- the elastic eases

bool EaseElastic::initWithAction(ActionInterval* inner, float period) {
    // Zero, negative and NaN periods all fail this comparison and become 0.3.
    period_ = period > 0.f ? period : kDefaultPeriod;
    return ActionEase::initWithAction(inner);
}

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    return createWith<EaseElasticIn>([&](EaseElasticIn& a) { return a.initWithAction(action, period); });
}
double EaseElasticIn::ease(double t) const { return engine::ease::elasticIn(t, period_); }
ActionEase* EaseElasticIn::clone() const { return create(inner_->clone(), period_); }
ActionEase* EaseElasticIn::reverse() const {
    // The period goes along with the swap, so a custom swing length survives reversing, and
    // reversing twice returns to the first type and period.
    return EaseElasticOut::create(inner_->reverse(), period_);
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    return createWith<EaseElasticOut>([&](EaseElasticOut& a) { return a.initWithAction(action, period); });
}
double EaseElasticOut::ease(double t) const { return engine::ease::elasticOut(t, period_); }
ActionEase* EaseElasticOut::clone() const { return create(inner_->clone(), period_); }
ActionEase* EaseElasticOut::reverse() const {
    return EaseElasticIn::create(inner_->reverse(), period_);
}

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period) {
    return createWith<EaseElasticInOut>([&](EaseElasticInOut& a) { return a.initWithAction(action, period); });
}
double EaseElasticInOut::ease(double t) const { return engine::ease::elasticInOut(t, period_); }
ActionEase* EaseElasticInOut::clone() const { return create(inner_->clone(), period_); }
ActionEase* EaseElasticInOut::reverse() const { return create(inner_->reverse(), period_); }

// --- the curve eases: each one's curve, and the ease that plays it backwards

double EaseSineIn::ease(double t) const { return engine::ease::sineIn(t); }
// There is no parameter to hand on, so the inner action is all the partner needs. Cloning for
// these classes comes from CurveEase.
ActionEase* EaseSineIn::reverse() const { return EaseSineOut::create(inner_->reverse()); }

double EaseSineOut::ease(double t) const { return engine::ease::sineOut(t); }
ActionEase* EaseSineOut::reverse() const { return EaseSineIn::create(inner_->reverse()); }

double EaseSineInOut::ease(double t) const { return engine::ease::sineInOut(t); }
// The unqualified create is the one inherited from CurveEase, so the result is again an
// EaseSineInOut.
ActionEase* EaseSineInOut::reverse() const { return create(inner_->reverse()); }

// This curve dips below 0 near the start, so the inner action briefly moves away from its goal.
double EaseBackIn::ease(double t) const { return engine::ease::backIn(t); }
ActionEase* EaseBackIn::reverse() const { return EaseBackOut::create(inner_->reverse()); }

// This curve passes 1 before it settles, so the inner action overshoots and then comes back.
double EaseBackOut::ease(double t) const { return engine::ease::backOut(t); }
ActionEase* EaseBackOut::reverse() const { return EaseBackIn::create(inner_->reverse()); }

double EaseBackInOut::ease(double t) const { return engine::ease::backInOut(t); }
ActionEase* EaseBackInOut::reverse() const { return create(inner_->reverse()); }

// Bounces make progress fall as well as rise, which can carry an inner Sequence back over its
// split.
double EaseBounceIn::ease(double t) const { return engine::ease::bounceIn(t); }
ActionEase* EaseBounceIn::reverse() const { return EaseBounceOut::create(inner_->reverse()); }

double EaseBounceOut::ease(double t) const { return engine::ease::bounceOut(t); }
ActionEase* EaseBounceOut::reverse() const { return EaseBounceIn::create(inner_->reverse()); }

double EaseBounceInOut::ease(double t) const { return engine::ease::bounceInOut(t); }
ActionEase* EaseBounceInOut::reverse() const { return create(inner_->reverse()); }

// Exponential formulas tend to come only close to 0 or 1 at their ends; updatePrecise bypasses the
// curve there, so the inner action still gets exact values.
double EaseExponentialIn::ease(double t) const { return engine::ease::exponentialIn(t); }
ActionEase* EaseExponentialIn::reverse() const {
    return EaseExponentialOut::create(inner_->reverse());
}

double EaseExponentialOut::ease(double t) const { return engine::ease::exponentialOut(t); }
ActionEase* EaseExponentialOut::reverse() const {
    return EaseExponentialIn::create(inner_->reverse());
}

}  // namespace engine
