/*
 * Places a countdown sprite and gives it three independent timed actions: appear, play the frames,
 * vanish.
 */
#include "shell/kit/Countdown.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/Rows.h"

namespace SceneKit {

engine::Sprite* runCountdown(engine::Node* parent, const CountdownRow& row) {
    using namespace engine;
    // Starts at scale 0, so the first frame stays unseen until showAt.
    Sprite* sprite = placeSprite(parent, {kCountdownFrames[0], row.position, row.z, {0.f, 0.f}});
    Animation* frames = Animation::create();
    for (const char* frame : kCountdownFrames) frames->addSpriteFrameWithFileName(frame);
    frames->setDelayPerUnit(kCountdownFrameSeconds);
    sprite->runAction(delayed(row.showAt, ScaleTo::create(0.f, 1.f)));
    sprite->runAction(delayed(row.showAt, Animate::create(frames)));
    // Runs alongside the other two actions, so hideAt counts from this call rather than from
    // showAt, and can cut the animation short.
    sprite->runAction(delayed(row.hideAt, ScaleTo::create(0.f, 0.f)));
    return sprite;
}

}  // namespace SceneKit
