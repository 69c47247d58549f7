/*
 * Holds the current pose of a skeleton and composes the bones' world transforms from it. Bones and
 * slots are created in the order of the shared data, so an index from the data addresses both.
 * Changes to a local pose reach the world transforms, and so bounds, only after
 * updateWorldTransform.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// translate(x, y) * rotate(degrees, counter-clockwise) * scale(sx, sy)
AffineTransform trs(float x, float y, float degrees, float sx, float sy) {
    float r = degreesToRadians(degrees);
    float cs = std::cos(r), sn = std::sin(r);
    // The first pair is the x axis and the second the y axis: 90 degrees with scales 2 and 1 gives
    // (0, 2) and (-1, 0).
    return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
}

}  // namespace

void Bone::setToSetupPose() {
    x = data_->x;
    y = data_->y;
    rotation = data_->rotation;
    scaleX = data_->scaleX;
    scaleY = data_->scaleY;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    // Each bone and slot keeps a pointer into the data, which data_ keeps alive.
    for (const BoneData& b : data_->bones()) bones_.emplace_back(b);
    for (const SlotData& s : data_->slots()) slots_.emplace_back(s);
    setToSetupPose();
    updateWorldTransform();
}

Bone* Skeleton::findBone(const std::string& name) {
    int i = data_->findBone(name);
    return i < 0 ? nullptr : &bones_[size_t(i)];
}

Slot* Skeleton::findSlot(const std::string& name) {
    int i = data_->findSlot(name);
    return i < 0 ? nullptr : &slots_[size_t(i)];
}

bool Skeleton::setAttachment(int slot, const std::string& name) {
    if (slot < 0 || size_t(slot) >= slots_.size()) return false;
    if (name.empty()) {
        slots_[size_t(slot)].attachment = nullptr;
        return true;
    }
    const RegionAttachment* a = data_->findAttachment(slot, name);
    // An unknown name leaves the slot showing what it had.
    if (!a) return false;
    slots_[size_t(slot)].attachment = a;
    return true;
}

void Skeleton::setBonesToSetupPose() {
    for (Bone& b : bones_) b.setToSetupPose();
}

void Skeleton::setSlotsToSetupPose() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].color = slots_[i].getData().color;
        // Cleared first because setAttachment would keep the old attachment if the setup name were
        // unknown.
        slots_[i].attachment = nullptr;
        if (!slots_[i].getData().attachment.empty()) setAttachment(int(i), slots_[i].getData().attachment);
    }
}

void Skeleton::updateWorldTransform() {
    for (Bone& b : bones_) {
        AffineTransform local = trs(b.x, b.y, b.rotation, b.scaleX, b.scaleY);
        int parent = b.getData().parent;
        // The parent must have a lower index, or its transform from the previous call would be
        // used. A child at (5, 0) under a root at (10, 0) turned 90 degrees lands at (10, 5).
        b.world_ = parent >= 0 ? bones_[size_t(parent)].world_ * local : local;
    }
}

AffineTransform Skeleton::attachmentTransform(const RegionAttachment& a) {
    // The rectangle (0,0)-(width,height), centred on the attachment's position.
    AffineTransform centre{1.f, 0.f, 0.f, 1.f, -a.width * 0.5f, -a.height * 0.5f};
    // Centring applies first, so rotation and scale act about the middle: a 40 by 20 rectangle
    // starts at (-20, -10).
    return trs(a.x, a.y, a.rotation, a.scaleX, a.scaleY) * centre;
}

bool Skeleton::bounds(Rect& out, const AffineTransform& skeletonToTarget) const {
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    bool any = false;
    for (const Slot& slot : slots_) {
        // Colour is not looked at, so a fully transparent slot still counts.
        if (!slot.attachment) continue;
        const RegionAttachment& a = *slot.attachment;
        AffineTransform t = skeletonToTarget * bones_[size_t(slot.getData().bone)].getWorldTransform() *
                            attachmentTransform(a);
        Rect r = t.applyToRect(Rect(0.f, 0.f, a.width, a.height));
        minX = std::min(minX, r.getMinX()); maxX = std::max(maxX, r.getMaxX());
        minY = std::min(minY, r.getMinY()); maxY = std::max(maxY, r.getMaxY());
        any = true;
    }
    // With nothing shown, `out` keeps its old value.
    if (any) out = Rect(minX, minY, maxX - minX, maxY - minY);
    return any;
}

}  // namespace engine
