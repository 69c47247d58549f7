// Plays a frame animation on a sprite: frame i of n shows from i/n of the run on (per loop). The
// last frame stays when it completes, unless the animation restores the original frame. An
// animation with no time (delay 0) shows its last frame on its first step.
#pragma once
#include "engine/actions/Action.h"
#include "engine/actions/Animation.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

class Sprite;

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool initWithAnimation(Animation* animation);

    Animation* getAnimation() const { return animation_.get(); }
    /// The index of the frame last shown, or -1 before the first step.
    int getCurrentFrameIndex() const { return currentFrame_; }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Animate* clone() const override;
    Animate* reverse() const override;

private:
    Animate() = default;
    friend struct Construct;
    Sprite* sprite() const;

    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> originalFrame_;
    int currentFrame_ = -1;
};

}  // namespace engine
