// The plain interval actions: moves, scales, rotations, fades, tints, jumps, skews and the delay.
//
// Every one reads its start values from the target when its turn comes (startWithTarget), so a
// step of a sequence starts from wherever the steps before it left the node. "To" actions set
// absolute values (of two running on one node, the one started later wins); "By" actions that
// move (MoveBy, JumpBy) add only their own change since their last update, so a position set from
// outside while they run is kept and they carry on from it.
#pragma once
#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/base/Math.h"

namespace engine {

/// Does nothing for its duration: the pause between the steps of a sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    /// The same with the duration in double (the padding of a spawn's shorter part).
    static DelayTime* createPrecise(double duration);
    void update(float t) override;
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool initWithDuration(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

protected:
    Vec2 delta_;
    Vec2 start_;     // the start, shifted by every change made from outside
    Vec2 previous_;  // where the last update put the node
};

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool initWithDuration(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;
    /// A move-to has no reverse: answers a copy (and logs it).
    MoveTo* reverse() const override;

protected:
    Vec2 end_;
    Vec2 start_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;
    /// A scale-to has no reverse: answers a copy (and logs it).
    ScaleTo* reverse() const override;

protected:
    float endX_ = 1.f, endY_ = 1.f;
    float startX_ = 1.f, startY_ = 1.f;
};

/// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;

protected:
    float factorX_ = 1.f, factorY_ = 1.f;
};

/// Turns to an angle the short way: never more than half a turn, whatever the start angle. The
/// start drops the node's whole turns (a node at 370 degrees starts from 10).
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;
    /// A rotate-to has no reverse: answers a copy (and logs it).
    RotateTo* reverse() const override;

    /// The signed turn that reaches `to` from `from` the short way, in [-180, 180] (exactly
    /// half a turn keeps its sign: +180 turns clockwise).
    static float shortestTurn(float from, float to);

protected:
    float end_ = 0.f;
    float start_ = 0.f;
    float turn_ = 0.f;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

protected:
    float turn_ = 0.f;
    float start_ = 0.f;
};

/// Fades from the opacity the node has when the action starts.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;
    /// A fade-to has no reverse: answers a copy (and logs it).
    FadeTo* reverse() const override;

protected:
    uint8_t end_ = 255;
    uint8_t start_ = 255;
};

/// A fade from transparent (0) to full opacity (255), whatever the opacity when it starts.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    void startWithTarget(Node* target) override;
    FadeIn* clone() const override;
    FadeTo* reverse() const override;
};

/// A fade from full opacity (255) to transparent (0), whatever the opacity when it starts.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    void startWithTarget(Node* target) override;
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color);
    bool initWithDuration(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;
    /// A tint-to has no reverse: answers a copy (and logs it).
    TintTo* reverse() const override;

protected:
    Color3B end_;
    Color3B start_;
};

/// Adds signed amounts to each colour channel (the result stays within 0-255).
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    bool initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintBy* clone() const override;
    TintBy* reverse() const override;

protected:
    int16_t deltaR_ = 0, deltaG_ = 0, deltaB_ = 0;
    Color3B start_;
};

/// Hops along the straight move by `delta`: `jumps` parabolic hops of `height`. Like MoveBy it
/// keeps a position set from outside while it runs.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

protected:
    /// The offset from the start at progress t.
    Vec2 offsetAt(float t) const;

    Vec2 delta_;
    float height_ = 0.f;
    int jumps_ = 1;
    Vec2 start_;
    Vec2 previous_;
};

/// Hops to an absolute position.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpTo* clone() const override;
    /// A jump-to has no reverse: answers a copy (and logs it).
    JumpTo* reverse() const override;

protected:
    Vec2 end_;
};

class SkewTo : public ActionInterval {
public:
    static SkewTo* create(float duration, float skewX, float skewY);
    bool initWithDuration(float duration, float skewX, float skewY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    SkewTo* clone() const override;
    /// A skew-to has no reverse: answers a copy (and logs it).
    SkewTo* reverse() const override;

protected:
    float endX_ = 0.f, endY_ = 0.f;
    float startX_ = 0.f, startY_ = 0.f;
};

/// Adds to the skew angles the node has when the action starts.
class SkewBy : public SkewTo {
public:
    static SkewBy* create(float duration, float deltaX, float deltaY);
    void startWithTarget(Node* target) override;
    SkewBy* clone() const override;
    SkewBy* reverse() const override;

protected:
    float deltaX_ = 0.f, deltaY_ = 0.f;
};

}  // namespace engine
