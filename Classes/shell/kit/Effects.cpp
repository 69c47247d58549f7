/*
 * Builds short scale, hop and show actions and runs them on a sprite, doing nothing for a null
 * one. The jelly and indication methods pick the scales and hand them to the shared helpers, which
 * build the sequences. Scale targets are absolute, so the last step replaces the sprite's own
 * scale rather than restoring it.
 */
#include "shell/kit/Effects.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/SceneKit.h"

using namespace engine;

namespace {

ScaleTo* scaleTo(float d, float sx, float sy) { return ScaleTo::create(d, sx, sy); }

/// The five-step shake shared by the shaking jellies; `first` and `last` are the uniform ends.
Sequence* fiveStepShake(float d, float first, float last) {
    // Lasts 5 * d. The three middle steps are fixed, so only the ends can follow the window: a
    // mean factor of 1.5 makes the round shake start at 1.8 and rest at 1.5.
    return Sequence::create(scaleTo(d, first, first), scaleTo(d, 1.0f, 1.2f), scaleTo(d, 1.2f, 1.0f),
                            scaleTo(d, 1.0f, 1.2f), scaleTo(d, last, last), nullptr);
}

// Lasts delay + 3 * d. The first two steps use each axis's factor for round shapes too: with
// factors 2 and 1 they are (2.4, 0.9) and (1.7, 1.0), then a circle rests at (1.5, 1.5) and a
// square at (2, 1).
void bouncing(Sprite* sprite, float d, float delay, float lastX, float lastY) {
    if (!sprite) return;
    const SceneKit::DesignFactors f = SceneKit::designFactors();
    sprite->runAction(Sequence::create(DelayTime::create(delay), scaleTo(d, 1.2f * f.x, 0.9f * f.y),
                                       scaleTo(d, 0.85f * f.x, 1.0f * f.y), scaleTo(d, lastX, lastY),
                                       nullptr));
}

void smart(Sprite* sprite, float d, float squash, float lastX, float lastY) {
    if (!sprite) return;
    const SceneKit::DesignFactors f = SceneKit::designFactors();
    // The back-out ease overshoots the last scale before settling on it.
    sprite->runAction(Sequence::create(scaleTo(squash, 1.0f * f.x, 0.4f * f.y),
                                       EaseBackOut::create(scaleTo(d, lastX, lastY)), nullptr));
}

void indication(Sprite* sprite, float d, float delay, float bigX, float bigY, float restX, float restY) {
    if (!sprite) return;
    // The wait is inside the loop, so a round lasts delay + 2 * d. The loop runs until the action
    // is stopped.
    sprite->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(delay), scaleTo(d, bigX, bigY), scaleTo(d, restX, restY), nullptr)));
}

}  // namespace

void Effects::BouncingJelly_Square(Sprite* sprite, float d, float delay) {
    const SceneKit::DesignFactors f = SceneKit::designFactors();
    bouncing(sprite, d, delay, f.x, f.y);
}

void Effects::BouncingJelly_Circle(Sprite* sprite, float d, float delay) {
    const SceneKit::DesignFactors f = SceneKit::designFactors();
    bouncing(sprite, d, delay, f.mean(), f.mean());
}

void Effects::SmartJelly_Square(Sprite* sprite, float d, float squash) {
    const SceneKit::DesignFactors f = SceneKit::designFactors();
    smart(sprite, d, squash, f.x, f.y);
}

void Effects::SmartJelly_Circle(Sprite* sprite, float d, float squash) {
    const SceneKit::DesignFactors f = SceneKit::designFactors();
    smart(sprite, d, squash, f.mean(), f.mean());
}

void Effects::SimpleJelly(Sprite* sprite, float d, float) {
    if (sprite) sprite->runAction(fiveStepShake(d, 1.2f, 1.0f));
}

void Effects::ShakingJelly_Square(Sprite* sprite, float d, float) {
    if (sprite) sprite->runAction(fiveStepShake(d, 1.2f * SceneKit::designFactors().mean(), 1.0f));
}

void Effects::ShakingJelly_Circle(Sprite* sprite, float d, float) {
    const SceneKit::DesignFactors f = SceneKit::designFactors();
    if (sprite) sprite->runAction(fiveStepShake(d, 1.2f * f.mean(), f.mean()));
}

void Effects::Jumping_Circle(Sprite* sprite, float d, float delay) {
    if (!sprite) return;
    // The jump covers no distance, so each hop lands where it began. The angles are absolute: the
    // sprite waits out every later delay at 5 degrees and (1.1, 1.0).
    auto hop = [d](float degrees, float sx, float sy) {
        return Spawn::create(JumpBy::create(d, Vec2(0, 0), 10.f, 1), RotateTo::create(d, degrees),
                             scaleTo(d, sx, sy), nullptr);
    };
    sprite->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(delay), hop(-5.f, 1.0f, 1.1f), hop(5.f, 1.1f, 1.0f), nullptr)));
}

void Effects::Indication_Square(Sprite* sprite, float d, float delay) {
    indication(sprite, d, delay, 1.05f, 1.05f, 1.0f, 1.0f);
}

void Effects::Indication_Circle(Sprite* sprite, float d, float delay) {
    const float m = SceneKit::designFactors().mean();
    indication(sprite, d, delay, 1.05f * m, 1.05f * m, m, m);
}

void Effects::Visible_Effect(Sprite* sprite, float, float delay) {
    // Only shows; the caller hides the sprite beforehand.
    if (sprite) sprite->runAction(Sequence::create(DelayTime::create(delay), Show::create(), nullptr));
}
