/*
 * Makes sprites that hang on a skeleton and copy one of its bones every frame. The file
 * initialisers store the skeleton and start the update; attaching then looks a bone up by name and
 * keeps the pointer, which the update reads without a new search. Each update first follows the
 * bone and then settles visibility from the animation on track 0. A sprite made without a skeleton
 * has nothing to search, so attaching it fails.
 */
#include "shell/kit/SkeletonSprite.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "shell/kit/SceneKit.h"

using namespace engine;

namespace {

constexpr const char* kMissingBone = "Assert failed: Argument must be non-NULL, Can not find Bone";

template <class Init>
SkeletonSprite* madeOnSkeleton(SkeletonAnimation* skeleton, Init&& init) {
    // Initialisation runs before the sprite is added, so a failed one yields null and never
    // becomes a child of the skeleton.
    SkeletonSprite* made = engine::createWith<SkeletonSprite>([&](SkeletonSprite& sprite) { return init(&sprite); });
    if (made && skeleton) skeleton->addChild(made);
    return made;
}

/// The picture for the sprite, or null (logged by the cache) when it cannot be read.
Texture2D* loadPicture(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    // A failed load is recognised by the cache's placeholder texture, which is turned into null
    // here so that creation fails instead of showing the placeholder.
    return texture->isPlaceholder() ? nullptr : texture;
}

}  // namespace

SkeletonSprite* SkeletonSprite::create(const std::string& file, SkeletonAnimation* skeleton) {
    return madeOnSkeleton(skeleton,
                          [&](SkeletonSprite* s) { return s->initWithFile(file, skeleton); });
}

SkeletonSprite* SkeletonSprite::create(const std::string& file, const Rect& rect, SkeletonAnimation* skeleton) {
    return madeOnSkeleton(skeleton,
                          [&](SkeletonSprite* s) { return s->initWithFile(file, rect, skeleton); });
}

SkeletonSprite* SkeletonSprite::create() {
    return madeOnSkeleton(nullptr, [](SkeletonSprite* s) { return s->init(); });
}

bool SkeletonSprite::initWithFile(const std::string& file, SkeletonAnimation* skeleton) {
    if (file.empty()) {
        log("Invalid filename for sprite");
        return false;
    }
    Texture2D* texture = loadPicture(file);
    if (!texture) return false;
    skeletonNode_ = skeleton;
    if (!initWithTexture(texture)) return false;
    fileName_ = file;
    // Reached only after the texture is accepted, so a sprite that failed to initialise is never
    // scheduled.
    scheduleUpdate();
    return true;
}

bool SkeletonSprite::initWithFile(const std::string& file, const Rect& rect, SkeletonAnimation* skeleton) {
    if (file.empty()) {
        log("Assert failed: SkeletonSprite needs a picture file");
        return false;
    }
    Texture2D* texture = loadPicture(file);
    if (!texture) return false;
    skeletonNode_ = skeleton;
    if (!initWithTexture(texture, rect)) return false;
    fileName_ = file;
    scheduleUpdate();
    return true;
}

bool SkeletonSprite::attach(const std::string& boneName) {
    // A null skeleton takes the same path as an unknown bone: logged, with the old bone and name
    // kept.
    Bone* bone = skeletonNode_ ? skeletonNode_->findBone(boneName) : nullptr;
    if (!bone) {
        log("%s (%s)", kMissingBone, boneName.c_str());
        return false;
    }
    boneName_ = boneName;
    bone_ = bone;
    return true;
}

// Leaves the offsets alone: after an attach with offset (5, 0), attaching to another bone this way
// still places the sprite 5 to its right.
void SkeletonSprite::AttachBone(const std::string& boneName) { attach(boneName); }

void SkeletonSprite::AttachBone(const std::string& boneName, float offsetX, float offsetY) {
    if (!attach(boneName)) return;
    offsetX_ = offsetX;
    offsetY_ = offsetY;
}

Vec2 SkeletonSprite::GetBonePosition(const std::string& boneName) {
    const Bone* bone = skeletonNode_ ? skeletonNode_->findBone(boneName) : nullptr;
    if (!bone) {
        log("%s (%s)", kMissingBone, boneName.c_str());
        return Vec2();
    }
    return Vec2(bone->getWorldX(), bone->getWorldY());
}

void SkeletonSprite::ExcludedAnimationInList(const std::string& animationName) {
    const std::vector<std::string> known =
        skeletonNode_ ? skeletonNode_->getAnimationNames() : std::vector<std::string>{};
    if (std::find(known.begin(), known.end(), animationName) == known.end())
        log("Invalid Animation Name: %s", animationName.c_str());
    excludedAnimations_.push_back(animationName);
}

void SkeletonSprite::followBone() {
    if (!bone_) return;
    if (followScaling_) setScale(bone_->getWorldScaleX(), bone_->getWorldScaleY());
    if (followRotation_) setRotation(bone_->getRotation());
    // The sprite is a child of the skeleton, so the bone's coordinates serve directly as its
    // position: a bone at (100, 40) with offset (5, -3) gives (105, 37). A flag that is off leaves
    // the last value in place.
    if (followPosition_) setPosition(bone_->getWorldX() + offsetX_, bone_->getWorldY() + offsetY_);
}

void SkeletonSprite::applyExclusions() {
    // Leaving here does not touch visibility, so a sprite hidden by an excluded animation stays
    // hidden if track 0 then becomes empty or visibility is forced.
    if (forcedVisibility_ || excludedAnimations_.empty() || !skeletonNode_ || !skeletonNode_->getCurrent(0))
        return;
    const std::string playing = skeletonNode_->getCurrentAnimationName(0);
    const bool excluded =
        std::find(excludedAnimations_.begin(), excludedAnimations_.end(), playing) != excludedAnimations_.end();
    // Written on every update while the list has entries and track 0 plays, so a setVisible from
    // elsewhere lasts only until the next update unless visibility is forced.
    setVisible(!excluded);
}

void SkeletonSprite::update(float dt) {
    (void)dt;
    followBone();
    applyExclusions();
}
