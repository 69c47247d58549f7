// Which animations play on a skeleton: numbered tracks, each with a current entry and a queue of
// entries waiting behind it. Clips change instantly (no crossfade): when a track moves to a new
// entry, what the old clip keyed goes back to the setup pose before the new clip applies.
//
// Queue rule (addAnimation): a positive delay starts the entry that many seconds after the entry
// it waits behind started; a delay <= 0 starts it when that entry ends - a non-looping clip at the
// end of its duration, a looping clip at the end of the loop it is playing when the entry is
// queued (a looping clip still waiting in the queue: after its first loop). A delay below zero
// starts it that much earlier.
#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class TrackEntry {
public:
    TrackEntry(const SkeletonClip& animation, bool loop) : animation_(&animation), loop_(loop) {}
    const SkeletonClip& getAnimation() const { return *animation_; }
    const std::string& getAnimationName() const { return animation_->name; }
    bool getLoop() const { return loop_; }
    /// Seconds played (time-scaled) since the entry became current.
    float getTrackTime() const { return trackTime_; }
    /// The time in the clip: wrapped for a loop, held at the end otherwise.
    float getAnimationTime() const;
    /// Whether the clip has played to its end once.
    bool isComplete() const { return trackTime_ >= animation_->duration; }
    void setTimeScale(float s) { timeScale_ = s; }
    float getTimeScale() const { return timeScale_; }
    /// The previous entry's track time at which this queued entry starts.
    float getStartAt() const { return startAt_; }

private:
    friend class AnimationState;
    const SkeletonClip* animation_;
    bool loop_;
    float trackTime_ = 0.f;
    float timeScale_ = 1.f;
    float startAt_ = 0.f;
    float waiting_ = 0.f;  // seconds left before a first entry queued with a delay starts playing
};

class AnimationState {
public:
    /// Replaces the track's current entry and queue with the animation at its start.
    TrackEntry* setAnimation(int track, const SkeletonClip& animation, bool loop);
    /// Queues behind the track's last entry (see the queue rule above); on an empty track it
    /// becomes current after `delay` seconds.
    TrackEntry* addAnimation(int track, const SkeletonClip& animation, bool loop, float delay);
    /// Drops the track's entries; the pose stays as the last applied clip left it.
    void clearTrack(int track);
    void clearTracks();
    TrackEntry* getCurrent(int track) const;
    /// Entries still waiting on the track.
    size_t queuedCount(int track) const;

    void setTimeScale(float s) { timeScale_ = s; }
    float getTimeScale() const { return timeScale_; }

    /// Advances every track by dt (times the time scales), starting queued entries that are due.
    void update(float dt);
    /// Poses the skeleton's locals from every track, lowest track first (world transforms are
    /// left to the caller).
    void apply(Skeleton& skeleton);

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::deque<std::unique_ptr<TrackEntry>> queue;
    };
    Track* track(int index, bool create);
    void replaceCurrent(Track& t, std::unique_ptr<TrackEntry> next);
    static void applyAnimation(const SkeletonClip& animation, float time, Skeleton& skeleton);
    static void resetKeyed(const SkeletonClip& animation, Skeleton& skeleton);

    std::vector<Track> tracks_;
    std::vector<const SkeletonClip*> pendingResets_;  // clips left since the last apply
    float timeScale_ = 1.f;
};

}  // namespace engine
