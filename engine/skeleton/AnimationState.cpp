/*
 * Keeps the playing time of every track and writes the resulting pose into a skeleton. The
 * queueing calls fill the tracks, update moves time on and hands over to queued entries, and apply
 * first undoes the clips that were left and then poses from the current ones. An update should
 * therefore come before apply, and the skeleton's updateWorldTransform after it. Clips are held by
 * plain pointer, so they must outlive their entries and also the next apply after they are
 * replaced.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kMaxTracks = 64;  // a sane bound: track numbers index a vector

}  // namespace

float TrackEntry::getAnimationTime() const {
    float duration = animation_->duration;
    // With a duration of 2 and a track time of 5, a loop gives 1 and a single play gives 2. A
    // zero-length loop takes the line below, because fmod by zero would give NaN.
    if (loop_ && duration > 0.f) return std::fmod(trackTime_, duration);
    return std::min(trackTime_, duration);
}

AnimationState::Track* AnimationState::track(int index, bool create) {
    if (index < 0 || index >= kMaxTracks) return nullptr;
    if (size_t(index) >= tracks_.size()) {
        if (!create) return nullptr;
        // Growing the vector can move the tracks, so a Track pointer must not be kept across this
        // call. Entries live on the heap and keep their address.
        tracks_.resize(size_t(index) + 1);
    }
    return &tracks_[size_t(index)];
}

void AnimationState::replaceCurrent(Track& t, std::unique_ptr<TrackEntry> next) {
    // The clip's address is saved rather than the entry's, because the next line destroys the
    // entry. Pointers to it that were handed out earlier end here too.
    if (t.current) pendingResets_.push_back(&t.current->getAnimation());
    t.current = std::move(next);
}

TrackEntry* AnimationState::setAnimation(int index, const SkeletonClip& animation, bool loop) {
    Track* t = track(index, true);
    if (!t) return nullptr;
    t->queue.clear();
    replaceCurrent(*t, std::make_unique<TrackEntry>(animation, loop));
    return t->current.get();
}

TrackEntry* AnimationState::addAnimation(int index, const SkeletonClip& animation, bool loop, float delay) {
    Track* t = track(index, true);
    if (!t) return nullptr;
    auto entry = std::make_unique<TrackEntry>(animation, loop);
    if (!t->current) {
        // The entry is current at once but its track time stays 0 until the wait runs out. A
        // negative delay counts as none.
        entry->waiting_ = std::max(0.f, delay);
        replaceCurrent(*t, std::move(entry));
        return t->current.get();
    }
    const TrackEntry& last = t->queue.empty() ? *t->current : *t->queue.back();
    if (delay <= 0.f) {
        float duration = last.animation_->duration;
        float end = duration;
        // A loop of 2 seconds at track time 5 ends its present round at 2 * (1 + 2) = 6, so a
        // delay of -0.5 starts the new entry at 5.5. A single play already past its end counts
        // from its present time, so the new entry does not inherit the time since the end.
        if (last.loop_ && duration > 0.f)
            end = duration * (1.f + std::floor(last.trackTime_ / duration));
        else
            end = std::max(duration, last.trackTime_);
        delay = std::max(0.f, end + delay);
    }
    // Measured on the track time of the entry in front, so that entry's time scale also stretches
    // or shortens the wait.
    entry->startAt_ = delay;
    t->queue.push_back(std::move(entry));
    return t->queue.back().get();
}

void AnimationState::clearTrack(int index) {
    Track* t = track(index, false);
    if (!t) return;
    t->queue.clear();
    // No reset is queued here, unlike in replaceCurrent, which is why the pose stays.
    t->current.reset();
}

void AnimationState::clearTracks() { tracks_.clear(); }

TrackEntry* AnimationState::getCurrent(int index) const {
    if (index < 0 || size_t(index) >= tracks_.size()) return nullptr;
    return tracks_[size_t(index)].current.get();
}

size_t AnimationState::queuedCount(int index) const {
    if (index < 0 || size_t(index) >= tracks_.size()) return 0;
    return tracks_[size_t(index)].queue.size();
}

void AnimationState::update(float dt) {
    // Written as a negated test so that NaN becomes 0 as well as negative steps. Entries already
    // due still start on a zero step.
    if (!(dt > 0.f)) dt = 0.f;
    for (Track& t : tracks_) {
        if (!t.current) continue;
        float delta = dt * timeScale_;
        TrackEntry* current = t.current.get();
        if (current->waiting_ > 0.f) {
            current->waiting_ -= delta;
            if (current->waiting_ > 0.f) continue;
            // Only the time beyond the wait is played: with 0.1 left and a step of 0.25, the clip
            // advances by 0.15.
            delta = -current->waiting_;
            current->waiting_ = 0.f;
        }
        current->trackTime_ += delta * current->timeScale_;
        // Hand over to queued entries that are due, carrying the time played past the start.
        while (!t.queue.empty() && t.current->trackTime_ >= t.queue.front()->startAt_) {
            // Both values are read before replaceCurrent frees the entry. The loop uses t.current
            // for the same reason, since `current` dangles after the first handover.
            float over = t.current->trackTime_ - t.queue.front()->startAt_;
            float currentScale = t.current->timeScale_;
            auto next = std::move(t.queue.front());
            t.queue.pop_front();
            // Converts the excess back to time before the entry's own scale: 0.2 over at scale 2
            // is 0.1, which becomes 0.05 in a next entry at scale 0.5. A stopped entry passes on
            // nothing, which avoids dividing by zero.
            float unscaled = currentScale > 0.f ? over / currentScale : 0.f;
            next->trackTime_ = unscaled * next->timeScale_;
            replaceCurrent(t, std::move(next));
        }
    }
}

void AnimationState::resetKeyed(const SkeletonClip& animation, Skeleton& skeleton) {
    // Only properties the clip has timelines for are restored, so other changes to the pose
    // survive. Bone and slot numbers are used unchecked and must fit this skeleton.
    for (const BoneTimeline& tl : animation.bones) {
        Bone& bone = skeleton.bones()[size_t(tl.bone)];
        const BoneData& setup = bone.getData();
        switch (tl.property) {
            case BoneTimeline::Property::Rotate: bone.rotation = setup.rotation; break;
            case BoneTimeline::Property::Translate: bone.x = setup.x; bone.y = setup.y; break;
            case BoneTimeline::Property::Scale: bone.scaleX = setup.scaleX; bone.scaleY = setup.scaleY; break;
        }
    }
    for (const SlotColorTimeline& tl : animation.colors)
        skeleton.slots()[size_t(tl.slot)].color = skeleton.slots()[size_t(tl.slot)].getData().color;
    for (const SlotAttachmentTimeline& tl : animation.attachments)
        skeleton.setAttachment(tl.slot, skeleton.slots()[size_t(tl.slot)].getData().attachment);
}

void AnimationState::applyAnimation(const SkeletonClip& animation, float time, Skeleton& skeleton) {
    // Values are built from the setup pose, not the current one, so applying twice does not add up
    // and a higher track replaces a lower one on the same property. Rotation and translation are
    // added and scale is multiplied: setup 30 degrees with a key of 15 gives 45.
    for (const BoneTimeline& tl : animation.bones) {
        Bone& bone = skeleton.bones()[size_t(tl.bone)];
        const BoneData& setup = bone.getData();
        float v[4] = {0.f, 0.f, 0.f, 0.f};
        switch (tl.property) {
            case BoneTimeline::Property::Rotate:
                sampleKeyframes(tl.keys, time, 1, v, /*angles=*/true);
                bone.rotation = setup.rotation + v[0];
                break;
            case BoneTimeline::Property::Translate:
                sampleKeyframes(tl.keys, time, 2, v);
                bone.x = setup.x + v[0];
                bone.y = setup.y + v[1];
                break;
            case BoneTimeline::Property::Scale:
                sampleKeyframes(tl.keys, time, 2, v);
                bone.scaleX = setup.scaleX * v[0];
                bone.scaleY = setup.scaleY * v[1];
                break;
        }
    }
    for (const SlotColorTimeline& tl : animation.colors) {
        float v[4];
        sampleKeyframes(tl.keys, time, 4, v);
        // Colour keys are absolute and replace the setup colour.
        skeleton.slots()[size_t(tl.slot)].color = {v[0], v[1], v[2], v[3]};
    }
    for (const SlotAttachmentTimeline& tl : animation.attachments) {
        // Stepped: the last key at or before `time`; before the first key the setup attachment.
        auto next = std::upper_bound(tl.keys.begin(), tl.keys.end(), time,
                                     [](float t, const AttachmentKey& k) { return t < k.time; });
        const Slot& slot = skeleton.slots()[size_t(tl.slot)];
        // A key without a name yields the empty string, which hides the slot.
        std::string name = next == tl.keys.begin() ? slot.getData().attachment
                                                   : (next - 1)->name.value_or(std::string());
        skeleton.setAttachment(tl.slot, name);
    }
}

void AnimationState::apply(Skeleton& skeleton) {
    // Resets must all run before any track is applied, or they would wipe what the new clips have
    // just written.
    for (const SkeletonClip* old : pendingResets_) resetKeyed(*old, skeleton);
    pendingResets_.clear();
    for (Track& t : tracks_)
        if (t.current) applyAnimation(t.current->getAnimation(), t.current->getAnimationTime(), skeleton);
}

}  // namespace engine
