// A skeleton in the scene: a node that plays animations on tracks and draws each slot's region
// attachment through the draw list. The skeleton's origin is the node's origin; its content size
// stays zero, so the anchor point does not move it. Updates run through the node's scheduler
// entry, so a covered (paused) scene holds its skeletons still.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

class SkeletonAnimation : public Node {
public:
    /// Loads the skeleton JSON and its atlas (names in the asset folder or absolute paths); `scale`
    /// multiplies the skeleton's lengths once, at loading. A missing or malformed file logs one
    /// line and answers an empty skeleton node (it draws nothing and knows no animations).
    static SkeletonAnimation* createWithFile(const std::string& skeletonJson, const std::string& atlasFile,
                                             float scale = 1.f);
    /// From data already loaded (tests, tools); the atlas may be null (nothing is drawn then).
    static SkeletonAnimation* createWithData(std::shared_ptr<const SkeletonData> data,
                                             std::shared_ptr<const Atlas> atlas);
    ~SkeletonAnimation() override;

    // --- tracks
    /// Plays the named animation on the track at once, dropping what was there. An unknown name
    /// logs and leaves the track as it is (answers null).
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    /// Queues the animation behind the track's last entry (AnimationState.h has the rule).
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0.f);
    void clearTrack(int track = 0);
    void clearTracks();
    TrackEntry* getCurrent(int track = 0) const { return state_.getCurrent(track); }
    /// The name of the track's current animation, or empty.
    std::string getCurrentAnimationName(int track = 0) const;
    void setTimeScale(float scale) { state_.setTimeScale(scale); }
    float getTimeScale() const { return state_.getTimeScale(); }
    AnimationState& getState() { return state_; }

    // --- pose
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    /// Shows a slot's attachment by name (empty hides); false for an unknown slot or attachment.
    bool setAttachment(const std::string& slot, const std::string& attachment);

    // --- queries
    const SkeletonData* getData() const { return data_.get(); }
    const SkeletonClip* findAnimation(const std::string& name) const;
    /// The animation's length in seconds; 0 for an unknown name.
    float getDuration(const std::string& name) const;
    std::vector<std::string> getAnimationNames() const;
    /// A bone (positions in the node's own space), or null.
    Bone* findBone(const std::string& name);
    Slot* findSlot(const std::string& name);
    Skeleton* getSkeleton() { return skeleton_.get(); }

    /// The box of the visible attachments in the parent's space, with the node's whole transform
    /// (a negative x scale mirrors it); an empty box at the position when nothing is shown.
    Rect getBoundingBox() const override;

    /// Bone outlines are not drawn by this engine; kept for the game's calls.
    void setDebugBones(bool on) { debugBones_ = on; }
    bool getDebugBones() const { return debugBones_; }

    /// Advances the tracks and poses the skeleton (the scheduler calls it every frame).
    void update(float dt) override;
    void draw(RenderContext& ctx, const AffineTransform& toCanvas) override;
    std::string describe() const override;

protected:
    SkeletonAnimation() = default;
    friend struct Construct;
    bool initWithData(std::shared_ptr<const SkeletonData> data, std::shared_ptr<const Atlas> atlas);

private:
    struct DrawableRegion {
        const AtlasRegion* region = nullptr;
        Texture2D* texture = nullptr;
    };
    void bindRegions();
    void pose();

    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<const Atlas> atlas_;
    std::unique_ptr<Skeleton> skeleton_;
    AnimationState state_;
    std::map<const RegionAttachment*, DrawableRegion> regions_;  // attachments the atlas can draw
    std::string name_;
    bool debugBones_ = false;
};

}  // namespace engine
