// The posable instance of a skeleton: each bone's local pose and world transform, each slot's
// colour and attachment. Animations write the local pose; updateWorldTransform composes it.
#pragma once
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class Bone {
public:
    explicit Bone(const BoneData& data) : data_(&data) {}
    const BoneData& getData() const { return *data_; }
    const std::string& getName() const { return data_->name; }

    // The local pose (setup values until an animation changes them).
    float x = 0.f, y = 0.f, rotation = 0.f, scaleX = 1.f, scaleY = 1.f;

    /// Bone space to skeleton space (the skeleton's origin is its node's origin).
    const AffineTransform& getWorldTransform() const { return world_; }
    float getWorldX() const { return world_.tx; }
    float getWorldY() const { return world_.ty; }
    float getWorldScaleX() const { return std::sqrt(world_.a * world_.a + world_.b * world_.b); }
    float getWorldScaleY() const { return std::sqrt(world_.c * world_.c + world_.d * world_.d); }
    /// Degrees counter-clockwise of the bone's x axis in skeleton space.
    float getWorldRotationX() const { return radiansToDegrees(std::atan2(world_.b, world_.a)); }
    /// The local rotation (degrees counter-clockwise).
    float getRotation() const { return rotation; }

    void setToSetupPose();

private:
    friend class Skeleton;
    const BoneData* data_;
    AffineTransform world_;
};

class Slot {
public:
    explicit Slot(const SlotData& data) : data_(&data) {}
    const SlotData& getData() const { return *data_; }
    const std::string& getName() const { return data_->name; }

    Color4F color;
    const RegionAttachment* attachment = nullptr;

private:
    const SlotData* data_;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& getData() const { return *data_; }
    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    /// In draw order (the slot order of the file).
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }

    Bone* findBone(const std::string& name);
    Slot* findSlot(const std::string& name);
    /// Shows the slot's attachment of that name (empty name hides it); false for an unknown one.
    bool setAttachment(int slot, const std::string& name);

    void setToSetupPose() { setBonesToSetupPose(); setSlotsToSetupPose(); }
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    /// Recomputes every bone's world transform from the local poses (parents come first).
    void updateWorldTransform();

    /// Maps an attachment's rectangle (0,0)-(width,height) into its bone's space.
    static AffineTransform attachmentTransform(const RegionAttachment& attachment);
    /// The axis-aligned box of every visible attachment's corners mapped by `skeletonToTarget`
    /// (identity: skeleton space); false when no slot shows an attachment.
    bool bounds(Rect& out, const AffineTransform& skeletonToTarget = AffineTransform::identity()) const;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

}  // namespace engine
