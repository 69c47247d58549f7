// Eases: wrappers that run an interval action along a curve of its progress. The wrapper lasts as
// long as its inner action, starts and stops it with itself, and lands it exactly on its end.
#pragma once
#include "engine/base/Create.h"
#include "engine/actions/Action.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    ActionInterval* getInnerAction() const { return inner_; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override { updatePrecise(t); }
    void updatePrecise(double t) override;
    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override = 0;

protected:
    bool initWithAction(ActionInterval* inner);
    /// The curve: eased progress for progress t (only called for 0 < t < 1).
    virtual double ease(double t) const = 0;

    RefPtr<ActionInterval> inner_;
};

/// The plain rate wrapper: it keeps the rate but applies no curve, so the inner action runs
/// exactly as it would on its own. The rate-driven curves derive from it.
class EaseRateAction : public ActionEase {
public:
    static EaseRateAction* create(ActionInterval* action, float rate);
    float getRate() const { return rate_; }
    void setRate(float rate) { rate_ = rate; }
    ActionEase* clone() const override;
    ActionEase* reverse() const override;

protected:
    bool initWithAction(ActionInterval* inner, float rate);
    double ease(double t) const override { return t; }

    float rate_ = 1.f;
};

/// Starts slow: t^rate.
class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    ActionEase* clone() const override;
    ActionEase* reverse() const override;

protected:
    double ease(double t) const override;
};

/// Ends slow: t^(1/rate).
class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    ActionEase* clone() const override;
    ActionEase* reverse() const override;

protected:
    double ease(double t) const override;
};

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    ActionEase* clone() const override;
    ActionEase* reverse() const override;

protected:
    double ease(double t) const override;
};

/// The base of the elastic eases: the period is the length of one swing.
class EaseElastic : public ActionEase {
public:
    static constexpr float kDefaultPeriod = 0.3f;
    float getPeriod() const { return period_; }
    void setPeriod(float period) { period_ = period; }

protected:
    bool initWithAction(ActionInterval* inner, float period);

    float period_ = kDefaultPeriod;
};

class EaseElasticIn : public EaseElastic {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = kDefaultPeriod);
    ActionEase* clone() const override;
    ActionEase* reverse() const override;

protected:
    double ease(double t) const override;
};

class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = kDefaultPeriod);
    ActionEase* clone() const override;
    ActionEase* reverse() const override;

protected:
    double ease(double t) const override;
};

class EaseElasticInOut : public EaseElastic {
public:
    static EaseElasticInOut* create(ActionInterval* action, float period = kDefaultPeriod);
    ActionEase* clone() const override;
    ActionEase* reverse() const override;

protected:
    double ease(double t) const override;
};

/// The eases whose curve has no parameter (sine, back, bounce, exponential).
template <class Self>
class CurveEase : public ActionEase {
public:
    static Self* create(ActionInterval* action);
    ActionEase* clone() const override { return Self::create(inner_->clone()); }
};

class EaseSineIn : public CurveEase<EaseSineIn> {
public:
    ActionEase* reverse() const override;

protected:
    double ease(double t) const override;
};

class EaseSineOut : public CurveEase<EaseSineOut> {
public:
    ActionEase* reverse() const override;

protected:
    double ease(double t) const override;
};

class EaseSineInOut : public CurveEase<EaseSineInOut> {
public:
    ActionEase* reverse() const override;

protected:
    double ease(double t) const override;
};

class EaseBackIn : public CurveEase<EaseBackIn> {
public:
    ActionEase* reverse() const override;

protected:
    double ease(double t) const override;
};

class EaseBackOut : public CurveEase<EaseBackOut> {
public:
    ActionEase* reverse() const override;

protected:
    double ease(double t) const override;
};

class EaseBackInOut : public CurveEase<EaseBackInOut> {
public:
    ActionEase* reverse() const override;

protected:
    double ease(double t) const override;
};

class EaseBounceIn : public CurveEase<EaseBounceIn> {
public:
    ActionEase* reverse() const override;

protected:
    double ease(double t) const override;
};

class EaseBounceOut : public CurveEase<EaseBounceOut> {
public:
    ActionEase* reverse() const override;

protected:
    double ease(double t) const override;
};

class EaseBounceInOut : public CurveEase<EaseBounceInOut> {
public:
    ActionEase* reverse() const override;

protected:
    double ease(double t) const override;
};

class EaseExponentialIn : public CurveEase<EaseExponentialIn> {
public:
    ActionEase* reverse() const override;

protected:
    double ease(double t) const override;
};

class EaseExponentialOut : public CurveEase<EaseExponentialOut> {
public:
    ActionEase* reverse() const override;

protected:
    double ease(double t) const override;
};

template <class Self>
Self* CurveEase<Self>::create(ActionInterval* action) {
    return createWith<Self>([&](Self& a) { return a.initWithAction(action); });
}

}  // namespace engine
