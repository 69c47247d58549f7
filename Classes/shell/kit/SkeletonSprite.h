// A sprite that follows a bone of a skeleton: every frame it takes the bone's place (plus an
// offset), its world scale and its own rotation, each as far as its follow flags allow; it hides
// while the skeleton plays one of its excluded animations.
//
// The skeleton is not retained: the two file forms of create() add the sprite to the skeleton as
// a child, so the skeleton outlives it.
#pragma once
#include <string>
#include <vector>

#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"

class SkeletonSprite : public engine::Sprite {
public:
    /// Built, initialised and added to the skeleton (autoreleased); null when the picture cannot
    /// be loaded.
    static SkeletonSprite* create(const std::string& file, engine::SkeletonAnimation* skeleton);
    static SkeletonSprite* create(const std::string& file, const engine::Rect& rect,
                                  engine::SkeletonAnimation* skeleton);
    /// An empty sprite following nothing.
    static SkeletonSprite* create();

    /// The picture through the texture cache (the whole picture or the rectangle); false when it
    /// cannot be loaded. Starts the per-frame update.
    bool initWithFile(const std::string& file, engine::SkeletonAnimation* skeleton);
    bool initWithFile(const std::string& file, const engine::Rect& rect, engine::SkeletonAnimation* skeleton);

    /// Follows the named bone. A bone the skeleton does not have is logged and changes nothing:
    /// the sprite keeps following what it followed before, if anything.
    void AttachBone(const std::string& boneName);
    void AttachBone(const std::string& boneName, float offsetX, float offsetY);
    /// The bone's place in the skeleton's space; (0, 0), logged, for a bone it does not have.
    engine::Vec2 GetBonePosition(const std::string& boneName);
    /// Hides the sprite while that animation plays on track 0 (an unknown name is logged and kept).
    void ExcludedAnimationInList(const std::string& animationName);

    void CanUpdateScaling(bool follow) { followScaling_ = follow; }
    void CanUpdateRotation(bool follow) { followRotation_ = follow; }
    void CanUpdatePosition(bool follow) { followPosition_ = follow; }
    bool GetAttachedScaling() const { return followScaling_; }
    bool GetAttachedRotation() const { return followRotation_; }
    bool GetAttachedPosition() const { return followPosition_; }
    float GetOffsetX() const { return offsetX_; }
    float GetOffsetY() const { return offsetY_; }
    engine::Bone* GetBone() const { return bone_; }
    const std::string& GetBoneName() const { return boneName_; }
    /// While set, the excluded animations do not change the sprite's visibility.
    void SetForcedVisibility(bool forced) { forcedVisibility_ = forced; }
    bool GetForcedVisibility() const { return forcedVisibility_; }
    engine::SkeletonAnimation* getSkeletonNode() const { return skeletonNode_; }
    const std::vector<std::string>& getExcludedAnimations() const { return excludedAnimations_; }

    void update(float dt) override;
    std::string describe() const override { return "SkeletonSprite"; }

protected:
    SkeletonSprite() = default;
    friend struct engine::Construct;

private:
    bool attach(const std::string& boneName);
    void followBone();
    void applyExclusions();

    engine::SkeletonAnimation* skeletonNode_ = nullptr;  // not retained
    std::string boneName_;
    engine::Bone* bone_ = nullptr;  // owned by the skeleton
    float offsetX_ = 0.f, offsetY_ = 0.f;
    bool followScaling_ = true, followRotation_ = true, followPosition_ = true;
    bool forcedVisibility_ = false;
    std::vector<std::string> excludedAnimations_;
};
