/*
 * Maps progress from 0 to 1 onto a frame index and puts that frame on the target sprite, touching
 * the sprite only when the index changes. Starting forgets the last index and saves the frame to
 * go back to; stopping restores it. With a target that is not a Sprite, or with no frames, update
 * does nothing.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {
// Frame changes land on the frame whose clock reaches the boundary, despite float steps of 1/60 s.
constexpr double kBoundarySlack = 1e-4;
}  // namespace

Animate* Animate::create(Animation* animation) {
    return createWith<Animate>([&](Animate& action) { return action.initWithAnimation(animation); });
}

// Null becomes an empty animation of zero length. The duration is read once here, so changing the
// animation's delay later does not change this action's length.
bool Animate::initWithAnimation(Animation* animation) {
    animation_ = animation ? animation : Animation::create();
    return initWithDuration(animation_->getDuration());
}

Sprite* Animate::sprite() const { return dynamic_cast<Sprite*>(target_); }

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    currentFrame_ = -1;
    Sprite* s = sprite();
    originalFrame_ = (s && animation_->getRestoreOriginalFrame()) ? s->displayFrame() : nullptr;
}

void Animate::update(float t) {
    Sprite* s = sprite();
    const auto& frames = animation_->getFrames();
    if (!s || frames.empty()) return;
    const size_t n = frames.size();
    const unsigned loops = std::max(1u, animation_->getLoops());
    // Position in frames over all loops; t = 1 is the last frame of the last loop.
    double units = std::floor(double(t) * double(n) * loops + kBoundarySlack);
    // With 4 frames and 2 loops, t = 0.625 gives unit 5, which is frame 1 of the second loop. At t
    // = 1 the remainder would wrap to frame 0.
    size_t index = t >= 1.f ? n - 1 : static_cast<size_t>(std::fmod(units, double(n)));
    index = std::min(index, n - 1);
    if (static_cast<int>(index) == currentFrame_) return;
    currentFrame_ = static_cast<int>(index);
    s->setDisplayFrame(frames[index].get());
}

void Animate::stop() {
    // The sprite is found through target_, so the restore comes before the base class stop.
    if (Sprite* s = sprite(); s && originalFrame_) s->setDisplayFrame(originalFrame_.get());
    ActionInterval::stop();
}

Animate* Animate::clone() const { return create(animation_->clone()); }

Animate* Animate::reverse() const {
    std::vector<SpriteFrame*> frames;
    for (auto it = animation_->getFrames().rbegin(); it != animation_->getFrames().rend(); ++it)
        frames.push_back(it->get());
    Animation* reversed =
        Animation::createWithSpriteFrames(frames, animation_->getDelayPerUnit(), animation_->getLoops());
    reversed->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(reversed);
}

}  // namespace engine
