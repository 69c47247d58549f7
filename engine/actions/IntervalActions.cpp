/*
 * Changes node properties over time. A factory stores the end value or the change and passes the
 * duration on to ActionInterval; startWithTarget then captures the node's current state, and
 * update computes a value from that state and the progress and writes it to the node. So
 * startWithTarget must run before update, and running it again takes a fresh start. Progress may
 * leave 0-1 under an overshooting ease. Clones and reverses are built from the stored settings,
 * never from a half-finished run.
 */
#include "engine/actions/IntervalActions.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

/// Linear interpolation that lands exactly on `to` at t = 1.
float lerp(float from, float to, float t) { return t == 1.f ? to : from + (to - from) * t; }

// Each axis uses the scalar lerp, so both components land exactly on the end value at t = 1.
Vec2 lerp(const Vec2& from, const Vec2& to, float t) {
    return {lerp(from.x, to.x, t), lerp(from.y, to.y, t)};
}

/// A colour or opacity channel between two values; eases that overshoot are held within 0-255.
/// The fraction is dropped, so a fade lands on its end value only at t = 1.
uint8_t channelAt(int from, int to, float t) {
    // From 0 to 255, t = 0.5 gives 127.5 and so 127, while t = 1.1 gives 280.5 and is held at 255.
    // The clamp must come before the cast, because converting an out-of-range float to uint8_t is
    // undefined.
    float v = t == 1.f ? static_cast<float>(to) : static_cast<float>(from) + (to - from) * t;
    return static_cast<uint8_t>(std::clamp(v, 0.f, 255.f));
}

// Takes a clone that is already made and keeps its concrete type, so each "To" action can return
// it directly from its own reverse.
template <class T>
T* copyInsteadOfReverse(const char* name, T* copy) {
    return failWith(copy, "%s has no reverse; running a copy instead", name);
}

}  // namespace

// --- DelayTime

DelayTime* DelayTime::create(float duration) {
    return createWith<DelayTime>([&](DelayTime& a) { return a.initWithDuration(duration); });
}

DelayTime* DelayTime::createPrecise(double duration) {
    return createWith<DelayTime>([&](DelayTime& a) { return a.initWithPreciseDuration(duration); });
}

void DelayTime::update(float) {}

// Uses the double factory because create takes a float and would round a precise duration.
DelayTime* DelayTime::clone() const { return createPrecise(duration_); }
DelayTime* DelayTime::reverse() const { return createPrecise(duration_); }

// --- MoveBy

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createWith<MoveBy>([&](MoveBy& a) { return a.initWithDuration(duration, delta); });
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    delta_ = delta;
    return ActionInterval::initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both begin equal, so the first update sees a difference only if something moved the node
    // after the start.
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    // Whatever moved the node since our last update (a setPosition, another action) is kept:
    // it shifts the start, and only our own progress is added on top.
    start_ += target_->getPosition() - previous_;
    // With a delta of 100, t = 0.5 puts a node from 0 at 50. If something then sets it to 70, the
    // start shifts by 20, and t = 0.6 gives 20 + 60 = 80. Two such moves on one node therefore add
    // up.
    previous_ = start_ + delta_ * t;
    target_->setPosition(previous_);
}

MoveBy* MoveBy::clone() const { return create(getDuration(), delta_); }
// The negated delta is relative too: it leads back to the original place only when run from where
// this move ended.
MoveBy* MoveBy::reverse() const { return create(getDuration(), -delta_); }

// --- MoveTo

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createWith<MoveTo>([&](MoveTo& a) { return a.initWithDuration(duration, position); });
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    end_ = position;
    return ActionInterval::initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

// Writes an absolute position from the fixed start, so a position set from outside during the run
// is overwritten at the next update.
void MoveTo::update(float t) { target_->setPosition(lerp(start_, end_, t)); }

MoveTo* MoveTo::clone() const { return create(getDuration(), end_); }
MoveTo* MoveTo::reverse() const { return copyInsteadOfReverse("MoveTo", clone()); }

// --- ScaleTo, ScaleBy

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createWith<ScaleTo>([&](ScaleTo& a) { return a.initWithDuration(duration, scaleX, scaleY); });
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return ActionInterval::initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) { target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t)); }

ScaleTo* ScaleTo::clone() const { return create(getDuration(), endX_, endY_); }
ScaleTo* ScaleTo::reverse() const { return copyInsteadOfReverse("ScaleTo", clone()); }

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    // The factors are kept in their own fields because initWithDuration stores its arguments as
    // end scales, which startWithTarget replaces. Without them a clone or a second run would have
    // no factor to work from.
    return createWith<ScaleBy>([&](ScaleBy& a) {
        a.factorX_ = factorX;
        a.factorY_ = factorY;
        return a.initWithDuration(duration, factorX, factorY);
    });
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Needs the start scale that ScaleTo::startWithTarget has just read. A node at scale 2 with
    // factor 1.5 ends at 3, and the inherited update interpolates between the two.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

ScaleBy* ScaleBy::clone() const { return create(getDuration(), factorX_, factorY_); }

ScaleBy* ScaleBy::reverse() const {
    // Scaling by 0 cannot be undone; its reverse leaves the scale alone.
    auto inverse = [](float f) { return f == 0.f ? 1.f : 1.f / f; };
    // A factor of 4 is undone by 0.25, each axis on its own.
    return create(getDuration(), inverse(factorX_), inverse(factorY_));
}

// --- RotateTo, RotateBy

RotateTo* RotateTo::create(float duration, float degrees) {
    return createWith<RotateTo>([&](RotateTo& a) { return a.initWithDuration(duration, degrees); });
}

bool RotateTo::initWithDuration(float duration, float degrees) {
    end_ = degrees;
    return ActionInterval::initWithDuration(duration);
}

float RotateTo::shortestTurn(float from, float to) {
    // fmod keeps the sign of the difference, hence the two corrections below. From 10 to 350 the
    // difference is 340, which becomes -20; from 350 to 10 it is -340, which becomes 20.
    float turn = std::fmod(to - from, 360.f);  // in (-360, 360)
    if (turn > 180.f) turn -= 360.f;
    if (turn < -180.f) turn += 360.f;
    return turn;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Whole turns the node has made are dropped first (720 reads as 0, -370 as -10), so a
    // rotate-to after spins lands on the angle asked for.
    start_ = std::fmod(target->getRotation(), 360.f);
    // The action runs to start_ + turn_, which can differ from end_ by a whole turn: from 350 to
    // 10 the turn is 20 and the node finishes at 370, the same direction as 10.
    turn_ = shortestTurn(start_, end_);
}

void RotateTo::update(float t) { target_->setRotation(lerp(start_, start_ + turn_, t)); }

RotateTo* RotateTo::clone() const { return create(getDuration(), end_); }
RotateTo* RotateTo::reverse() const { return copyInsteadOfReverse("RotateTo", clone()); }

RotateBy* RotateBy::create(float duration, float degrees) {
    return createWith<RotateBy>([&](RotateBy& a) { return a.initWithDuration(duration, degrees); });
}

bool RotateBy::initWithDuration(float duration, float degrees) {
    turn_ = degrees;
    return ActionInterval::initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Unlike RotateTo, the start keeps its whole turns and the turn is not shortened, so 720
    // degrees really spins the node twice.
    start_ = target->getRotation();
}

void RotateBy::update(float t) { target_->setRotation(lerp(start_, start_ + turn_, t)); }

RotateBy* RotateBy::clone() const { return create(getDuration(), turn_); }
RotateBy* RotateBy::reverse() const { return create(getDuration(), -turn_); }

// --- FadeTo, FadeIn, FadeOut

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createWith<FadeTo>([&](FadeTo& a) { return a.initWithDuration(duration, opacity); });
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    end_ = opacity;
    return ActionInterval::initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

// The 8-bit opacities widen to int on the way in, so a fade downwards gets a negative difference
// instead of wrapping round.
void FadeTo::update(float t) { target_->setOpacity(channelAt(start_, end_, t)); }

FadeTo* FadeTo::clone() const { return create(getDuration(), end_); }
FadeTo* FadeTo::reverse() const { return copyInsteadOfReverse("FadeTo", clone()); }

FadeIn* FadeIn::create(float duration) {
    return createWith<FadeIn>([&](FadeIn& a) { return a.initWithDuration(duration, 255); });
}

void FadeIn::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    // Must follow FadeTo::startWithTarget, which sets start_ to the node's current opacity. A
    // half-transparent node therefore jumps to 0 at the first update near t = 0.
    start_ = 0;
}

FadeIn* FadeIn::clone() const { return create(getDuration()); }
// The two fades have fixed ends, so each can be the other's true reverse, where a plain FadeTo can
// only offer a copy.
FadeTo* FadeIn::reverse() const { return FadeOut::create(getDuration()); }

FadeOut* FadeOut::create(float duration) {
    return createWith<FadeOut>([&](FadeOut& a) { return a.initWithDuration(duration, 0); });
}

void FadeOut::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    // Set after the base call for the same reason as in FadeIn; otherwise the fade would begin at
    // the current opacity.
    start_ = 255;
}

FadeOut* FadeOut::clone() const { return create(getDuration()); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(getDuration()); }

// --- TintTo, TintBy

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    return createWith<TintTo>([&](TintTo& a) { return a.initWithDuration(duration, color); });
}

bool TintTo::initWithDuration(float duration, const Color3B& color) {
    end_ = color;
    return ActionInterval::initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    // Channels are interpolated and clamped separately, so an overshooting ease can hold one at
    // its limit while the others go on changing.
    target_->setColor(Color3B(channelAt(start_.r, end_.r, t), channelAt(start_.g, end_.g, t),
                              channelAt(start_.b, end_.b, t)));
}

TintTo* TintTo::clone() const { return create(getDuration(), end_); }
TintTo* TintTo::reverse() const { return copyInsteadOfReverse("TintTo", clone()); }

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    return createWith<TintBy>([&](TintBy& a) { return a.initWithDuration(duration, deltaRed, deltaGreen, deltaBlue); });
}

bool TintBy::initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen,
                              int16_t deltaBlue) {
    deltaR_ = deltaRed;
    deltaG_ = deltaGreen;
    deltaB_ = deltaBlue;
    return ActionInterval::initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintBy::update(float t) {
    // The sum is an int and may lie outside 0-255; only the result is clamped. From 200 with a
    // delta of 100 the channel aims at 300, reaches 255 at t = 0.55 and stays there. The reverse,
    // started from that 255, then ends at 155 rather than 200.
    target_->setColor(Color3B(channelAt(start_.r, start_.r + deltaR_, t),
                              channelAt(start_.g, start_.g + deltaG_, t),
                              channelAt(start_.b, start_.b + deltaB_, t)));
}

TintBy* TintBy::clone() const { return create(getDuration(), deltaR_, deltaG_, deltaB_); }

TintBy* TintBy::reverse() const {
    // Negating an int16_t yields an int, so each value is cast back to the parameter type.
    return create(getDuration(), static_cast<int16_t>(-deltaR_), static_cast<int16_t>(-deltaG_),
                  static_cast<int16_t>(-deltaB_));
}

// --- JumpBy, JumpTo

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return createWith<JumpBy>([&](JumpBy& a) { return a.initWithDuration(duration, delta, height, jumps); });
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return ActionInterval::initWithDuration(duration);
}

// Adds a parabolic lift to the straight move. The factor 4 makes hop * (1 - hop) peak at 1 in
// mid-hop: with 2 jumps of height 50, t = 0.25 is halfway through the first hop and lifts by 50,
// and t = 0.5 is a landing with no lift. With 0 jumps the lift stays 0 and the move is straight.
Vec2 JumpBy::offsetAt(float t) const {
    if (t == 1.f) return delta_;  // every hop has landed
    double hop = std::fmod(static_cast<double>(t) * jumps_, 1.0);  // progress within this hop
    // Brings the remainder back into one hop: -0.2 becomes 0.8, so the lift stays positive before
    // the start too.
    if (hop < 0.0) hop += 1.0;  // an ease may run below 0
    float lift = static_cast<float>(height_ * 4.0 * hop * (1.0 - hop));
    return {delta_.x * t, delta_.y * t + lift};
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
    start_ += target_->getPosition() - previous_;  // keep outside changes, as MoveBy does
    previous_ = start_ + offsetAt(t);
    target_->setPosition(previous_);
}

JumpBy* JumpBy::clone() const { return create(getDuration(), delta_, height_, jumps_); }
// Only the delta is negated; the height keeps its sign, so the way back hops upwards as well.
JumpBy* JumpBy::reverse() const { return create(getDuration(), -delta_, height_, jumps_); }

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    // The delta is passed as zero because it depends on where the node stands when the action
    // starts.
    return createWith<JumpTo>([&](JumpTo& a) {
        a.end_ = position;
        return a.initWithDuration(duration, Vec2(), height, jumps);
    });
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Relies on JumpBy::startWithTarget having set start_. Recomputing the delta here lets the
    // same action run again from another place and still reach end_.
    delta_ = end_ - start_;
}

void JumpTo::update(float t) {
    // Does not shift the start as JumpBy does, so outside moves are overwritten. At t = 1 it uses
    // end_ itself, because start_ + (end_ - start_) can be off by a rounding error.
    target_->setPosition(t == 1.f ? end_ : start_ + offsetAt(t));
}

JumpTo* JumpTo::clone() const { return create(getDuration(), end_, height_, jumps_); }
JumpTo* JumpTo::reverse() const { return copyInsteadOfReverse("JumpTo", clone()); }

// --- SkewTo, SkewBy

SkewTo* SkewTo::create(float duration, float skewX, float skewY) {
    return createWith<SkewTo>([&](SkewTo& a) { return a.initWithDuration(duration, skewX, skewY); });
}

bool SkewTo::initWithDuration(float duration, float skewX, float skewY) {
    endX_ = skewX;
    endY_ = skewY;
    return ActionInterval::initWithDuration(duration);
}

void SkewTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getSkewX();
    startY_ = target->getSkewY();
}

void SkewTo::update(float t) {
    target_->setSkewX(lerp(startX_, endX_, t));
    target_->setSkewY(lerp(startY_, endY_, t));
}

SkewTo* SkewTo::clone() const { return create(getDuration(), endX_, endY_); }
SkewTo* SkewTo::reverse() const { return copyInsteadOfReverse("SkewTo", clone()); }

SkewBy* SkewBy::create(float duration, float deltaX, float deltaY) {
    // As in ScaleBy, the deltas need their own fields: initWithDuration stores its arguments as
    // end angles, which are replaced at the start.
    return createWith<SkewBy>([&](SkewBy& a) {
        a.deltaX_ = deltaX;
        a.deltaY_ = deltaY;
        return a.initWithDuration(duration, deltaX, deltaY);
    });
}

void SkewBy::startWithTarget(Node* target) {
    SkewTo::startWithTarget(target);
    // The base call has just read the start angles. A skew of 10 with a delta of 5 ends at 15,
    // reached through the inherited update.
    endX_ = startX_ + deltaX_;
    endY_ = startY_ + deltaY_;
}

SkewBy* SkewBy::clone() const { return create(getDuration(), deltaX_, deltaY_); }
SkewBy* SkewBy::reverse() const { return create(getDuration(), -deltaX_, -deltaY_); }

}  // namespace engine
