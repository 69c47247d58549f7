/*
 * Plays the hints as engine actions on two sprites that init() builds once, transparent and far
 * off the canvas. Starting a hint drops the sprite's old actions, places it and queues the new
 * ones; hiding it parks the sprite again. The hand's starters also record in handHint_ what they
 * show, from the call on and not from the end of the delay, so HintTargets.cpp checks the sprite's
 * visibility as well as the record.
 */
#include "shell/kit/HintAnimation.h"

#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/Design.h"
#include "shell/kit/HitTable.h"

using namespace engine;

namespace {

constexpr float kOffscreen = 1000000.f;
const Vec2 kParked(10000.f, 100000.f);
constexpr int kRingZ = 100000;
constexpr float kHandOffsetX = 50.f;  // the hand's fingertip sits left of its picture's centre

float meanFactor() { return SceneKit::designFactors().mean(); }

Sprite* makeHintSprite(const char* file) {
    Sprite* sprite = Sprite::create(file);
    sprite->setScale(meanFactor());
    sprite->setPosition(Vec2(kOffscreen, kOffscreen));
    sprite->setOpacity(0);
    return sprite;
}

}  // namespace



bool HintAnimation::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    handSprite_ = makeHintSprite(kHandFile);
    addChild(handSprite_);
    ringSprite_ = makeHintSprite(kRingFile);
    addChild(ringSprite_);
    return true;
}

void HintAnimation::RoundHint(const Vec2& point, float delay) {
    const float m = meanFactor();
    ringSprite_->setScale(0.f);
    // An earlier pulse repeats for ever, so without this stop a second call would leave two of
    // them scaling the ring.
    ringSprite_->stopAllActions();
    reorderChild(ringSprite_, kRingZ);
    ringSprite_->runAction(Sequence::create(DelayTime::create(delay), FadeTo::create(0.01f, 255),
                                            ScaleTo::create(0.f, 0.8f * m), nullptr));
    ringSprite_->setRotation(0.f);
    ringSprite_->setVisible(true);
    ringSprite_->setPosition(point);
    // The pulse runs from the call on; a ring still transparent from parking is not seen until
    // the fade above.
    ringSprite_->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 0.3f * m), DelayTime::create(0.01f),
                         ScaleTo::create(0.5f, 0.8f * m), DelayTime::create(0.01f), nullptr)));
}

// Actions stop first, since a running move or fade would overwrite the place and opacity set here.
// Visibility and scale stay as they were.
void HintAnimation::park(Sprite* sprite) {
    sprite->stopAllActions();
    sprite->setPosition(kParked);
    sprite->setOpacity(0);
}

void HintAnimation::HideRoundHint() { park(ringSprite_); }
void HintAnimation::HideHint() {
    park(handSprite_);
    // Back to Kind::None, which makes handHints() in HintTargets.cpp report no hand.
    handHint_ = {};
}

void HintAnimation::OneWayHintAnimation(float delay, float fromX, float fromY, float toX, float toY,
                                        int repeats, int moveSeconds) {
    const Vec2 start(fromX + kHandOffsetX, fromY), end(toX + kHandOffsetX, toY);
    // The record keeps the fingertip's way while the sprite runs 50 further right: fromX = 100 is
    // stored as 100, but the picture starts at x = 150.
    handHint_ = {HandHint::Kind::Slide, Vec2(fromX, fromY), Vec2(toX, toY)};
    handSprite_->stopAllActions();
    handSprite_->setRotation(0.f);
    handSprite_->setPosition(start);
    handSprite_->runAction(Sequence::create(DelayTime::create(delay), Show::create(), nullptr));
    // One round takes moveSeconds + 0.2 s. The jump back to the start falls between Hide and Show,
    // so it is not seen, and it gives the next round's MoveTo, whose target is absolute, its way
    // to cover again.
    auto* slide = Sequence::create(MoveTo::create(float(moveSeconds), end), Hide::create(), Place::create(start),
                                   DelayTime::create(0.2f), Show::create(), nullptr);
    // A negative count becomes 0 before the cast, as unsigned(-1) would ask for about four billion
    // rounds.
    handSprite_->runAction(Sequence::create(DelayTime::create(delay), FadeTo::create(0.f, 255),
                                            Repeat::create(slide, unsigned(repeats > 0 ? repeats : 0)),
                                            nullptr));
}

void HintAnimation::TwoWayHintAnimation(float delay, float fromX, float fromY, float toX, float toY,
                                        int repeats, int moveSeconds) {
    // No fingertip offset here: the sprite itself travels between the two points. A round is two
    // moves, so moveSeconds = 2 makes it last 4 s.
    const Vec2 start(fromX, fromY), end(toX, toY);
    handHint_ = {HandHint::Kind::Swing, start, end};
    handSprite_->stopAllActions();
    handSprite_->setRotation(0.f);
    handSprite_->setVisible(true);
    handSprite_->setPosition(start);
    auto* there = Sequence::create(MoveTo::create(float(moveSeconds), end),
                                   MoveTo::create(float(moveSeconds), start), nullptr);
    handSprite_->runAction(Sequence::create(DelayTime::create(delay), FadeTo::create(0.f, 255),
                                            Repeat::create(there, unsigned(repeats > 0 ? repeats : 0)),
                                            nullptr));
}

// Callers stop the hand's actions first; stopping them here would also drop the delayed scaling
// the second BlinkHint() has already queued. One blink lasts 0.5 + 0.5 + 0.3 + 0.2 = 1.5 s.
void HintAnimation::startBlinking(const Vec2& point) {
    handHint_ = {HandHint::Kind::Blink, point, point};
    handSprite_->setVisible(true);
    handSprite_->setRotation(0.f);
    handSprite_->setPosition(point);
    handSprite_->runAction(RepeatForever::create(
        Sequence::create(FadeIn::create(0.5f), DelayTime::create(0.5f), FadeOut::create(0.3f),
                         DelayTime::create(0.2f), nullptr)));
}

void HintAnimation::BlinkHint(const Vec2& point) {
    handSprite_->stopAllActions();
    startBlinking(point);
}

void HintAnimation::BlinkHint(const Vec2& point, float delay) {
    handSprite_->stopAllActions();
    const SceneKit::DesignFactors f = SceneKit::designFactors();
    // The blinking starts at once but at scale 0, so nothing is seen until the delayed ScaleTo
    // gives the hand its size.
    handSprite_->setScale(0.f);
    handSprite_->runAction(Sequence::create(DelayTime::create(delay), ScaleTo::create(0.f, f.x, f.y), nullptr));
    startBlinking(point);
}

void HintAnimation::onTouchesBegan(const std::vector<Touch*>& touches) { SceneKit::keepTouch(*this, touches, touchPoint_); }
void HintAnimation::onTouchesMoved(const std::vector<Touch*>& touches) { SceneKit::keepTouch(*this, touches, touchPoint_); }
void HintAnimation::onTouchesEnded(const std::vector<Touch*>& touches) { SceneKit::keepTouch(*this, touches, touchPoint_); }
