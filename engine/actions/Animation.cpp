/*
 * Keeps an ordered list of shared frames with their timing, from which Animate takes its length
 * and pictures.
 */
#include "engine/actions/Animation.h"

#include "engine/base/Create.h"

namespace engine {

Animation* Animation::create() {
    return createWith<Animation>([](Animation&) { return true; });
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->delayPerUnit_ = delayPerUnit;
    animation->loops_ = loops;
    return animation;
}

void Animation::addSpriteFrameWithFileName(const std::string& fileOrPath) {
    addSpriteFrame(SpriteFrame::create(fileOrPath));
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    // Nulls are dropped, so the frame count and the duration can be smaller than the caller's list
    // suggests.
    if (frame) frames_.emplace_back(frame);
}

float Animation::getDuration() const {
    // For example, 4 frames at 0.25 s over 2 loops last 2 s; no frames or 0 loops give 0.
    return delayPerUnit_ * static_cast<float>(frames_.size()) * static_cast<float>(loops_);
}

Animation* Animation::clone() const {
    Animation* copy = create();
    // Copies the list of references: the clone can gain frames of its own but shares the existing
    // SpriteFrame objects.
    copy->frames_ = frames_;
    copy->delayPerUnit_ = delayPerUnit_;
    copy->loops_ = loops_;
    copy->restoreOriginalFrame_ = restoreOriginalFrame_;
    return copy;
}

}  // namespace engine
