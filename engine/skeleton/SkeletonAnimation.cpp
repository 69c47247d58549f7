/*
 * Joins skeleton data, an atlas and a playback state into one scene node. Creation loads or
 * accepts the data, builds a private Skeleton from it and matches attachments to atlas regions up
 * front. On each update the state advances, its pose is written into the skeleton and the world
 * transforms are recomputed; draw then turns the slots into textured quads. The methods use
 * skeleton_ and data_ without checking them, so initWithData must have succeeded before any of
 * them runs.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Clamping comes first because converting an out-of-range float to uint8_t is undefined. Adding
// 0.5 rounds to nearest: 0.5 becomes 127.5, then 128.
uint8_t toByte(float unit) { return uint8_t(std::clamp(unit, 0.f, 1.f) * 255.f + 0.5f); }

}  // namespace

SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& skeletonJson,
                                                     const std::string& atlasFile, float scale) {
    auto atlas = std::make_shared<Atlas>();
    // A failed atlas becomes null rather than half loaded, so regions_ stays empty and draw skips
    // each slot while the animations still play.
    if (!atlas->loadFile(atlasFile)) atlas.reset();
    std::shared_ptr<const SkeletonData> data = SkeletonData::loadFile(skeletonJson, scale);
    // initWithData rejects null data, so a failed load is replaced with empty data to keep the
    // node usable.
    auto* node = createWithData(data ? data : std::make_shared<SkeletonData>(), atlas);
    if (node) node->name_ = skeletonJson;
    return node;
}

SkeletonAnimation* SkeletonAnimation::createWithData(std::shared_ptr<const SkeletonData> data,
                                                     std::shared_ptr<const Atlas> atlas) {
    return createWith<SkeletonAnimation>(
        [&](SkeletonAnimation& node) { return node.initWithData(std::move(data), std::move(atlas)); });
}

SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::initWithData(std::shared_ptr<const SkeletonData> data, std::shared_ptr<const Atlas> atlas) {
    if (!data || !Node::init()) return false;
    data_ = std::move(data);
    atlas_ = std::move(atlas);
    // The skeleton must exist before updates are scheduled, since update dereferences it.
    skeleton_ = std::make_unique<Skeleton>(data_);
    bindRegions();
    scheduleUpdate();
    return true;
}

// Resolves each attachment's atlas region once, so drawing does no name lookups.
void SkeletonAnimation::bindRegions() {
    if (!atlas_) return;
    // The map is keyed by each attachment's address inside data_. Those addresses hold because
    // this node shares ownership of the data and sees it as const. An attachment that fails a
    // check below gets no entry, which is how draw knows to skip it.
    for (const auto& attachments : data_->skin()) {
        for (const auto& [name, attachment] : attachments) {
            const AtlasRegion* region = atlas_->findRegion(attachment.path);
            if (!region) {
                logError("skeleton: attachment '%s' has no atlas region '%s'", name.c_str(), attachment.path.c_str());
                continue;
            }
            Texture2D* texture = atlas_->textureOf(*region);
            if (!texture) continue;
            Size page = texture->getContentSize();
            // A region reaching past its page would sample outside the texture, so it is left
            // unbound. On a page 256 wide, a rect from x 200 with width 60 ends at 260 and is
            // refused.
            if (region->rect.getMaxX() > page.width || region->rect.getMaxY() > page.height) {
                log("skeleton: atlas region '%s' lies outside its %dx%d page, not drawn", region->name.c_str(),
                    texture->getPixelsWide(), texture->getPixelsHigh());
                continue;
            }
            regions_[&attachment] = DrawableRegion{region, texture};
        }
    }
}

TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    const SkeletonClip* animation = findAnimation(name);
    // The lookup comes before the state is touched, so a misspelt name cannot interrupt what is
    // playing.
    if (!animation) {
        logError("skeleton %s: no animation '%s'; track %d left as it is", name_.c_str(), name.c_str(), track);
        return nullptr;
    }
    return state_.setAnimation(track, *animation, loop);
}

TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    const SkeletonClip* animation = findAnimation(name);
    if (!animation) {
        logError("skeleton %s: no animation '%s'; track %d left as it is", name_.c_str(), name.c_str(), track);
        return nullptr;
    }
    return state_.addAnimation(track, *animation, loop, delay);
}

void SkeletonAnimation::clearTrack(int track) { state_.clearTrack(track); }
void SkeletonAnimation::clearTracks() { state_.clearTracks(); }

std::string SkeletonAnimation::getCurrentAnimationName(int track) const {
    TrackEntry* entry = state_.getCurrent(track);
    return entry ? entry->getAnimationName() : std::string();
}

void SkeletonAnimation::setToSetupPose() {
    skeleton_->setToSetupPose();
    // Resetting the pose does not wait for the next update, so the world transforms are refreshed
    // here for any draw or bounds query that comes first.
    skeleton_->updateWorldTransform();
}

void SkeletonAnimation::setBonesToSetupPose() {
    skeleton_->setBonesToSetupPose();
    skeleton_->updateWorldTransform();
}

void SkeletonAnimation::setSlotsToSetupPose() { skeleton_->setSlotsToSetupPose(); }

bool SkeletonAnimation::setAttachment(const std::string& slot, const std::string& attachment) {
    // An unknown slot name is passed on as index -1, the value findSlot answers for a miss.
    return skeleton_->setAttachment(data_->findSlot(slot), attachment);
}

const SkeletonClip* SkeletonAnimation::findAnimation(const std::string& name) const {
    return data_->findAnimation(name);
}

float SkeletonAnimation::getDuration(const std::string& name) const {
    const SkeletonClip* animation = findAnimation(name);
    return animation ? animation->duration : 0.f;
}

std::vector<std::string> SkeletonAnimation::getAnimationNames() const {
    std::vector<std::string> names;
    for (const SkeletonClip& a : data_->animations()) names.push_back(a.name);
    return names;
}

Bone* SkeletonAnimation::findBone(const std::string& name) { return skeleton_->findBone(name); }
Slot* SkeletonAnimation::findSlot(const std::string& name) { return skeleton_->findSlot(name); }

Rect SkeletonAnimation::getBoundingBox() const {
    AffineTransform toParent = nodeToParentTransform();
    Rect box;
    // With no bounds to report, the answer is a zero-sized box where the node's origin lands in
    // the parent.
    if (!skeleton_->bounds(box, toParent)) return Rect(toParent.apply(Vec2()), Size());
    return box;
}

void SkeletonAnimation::pose() {
    // Apply must come first: the world transforms are derived from the pose it writes, and draw
    // reads them.
    state_.apply(*skeleton_);
    skeleton_->updateWorldTransform();
}

void SkeletonAnimation::update(float dt) {
    state_.update(dt);
    pose();
}

void SkeletonAnimation::draw(RenderContext& ctx, const AffineTransform& toCanvas) {
    if (!ctx.list) return;
    const float nodeR = color_.r / 255.f, nodeG = color_.g / 255.f, nodeB = color_.b / 255.f;
    const float nodeA = opacity_ / 255.f;
    for (const Slot& slot : skeleton_->slots()) {
        if (!slot.attachment) continue;
        auto it = regions_.find(slot.attachment);
        if (it == regions_.end()) continue;
        const RegionAttachment& a = *slot.attachment;
        const AtlasRegion& region = *it->second.region;
        const Color4F& ac = a.color;
        // The three opacities multiply: a slot at 0.5, an opaque attachment and a node opacity of
        // 128 give about 0.25. Invisible quads are dropped, and the size tests keep the divisions
        // below away from zero.
        float alpha = slot.color.a * ac.a * nodeA;
        if (alpha <= 0.f || region.original.width <= 0.f || region.original.height <= 0.f) continue;

        // The packed pixels sit inside the attachment's rectangle where the original picture had
        // them before whitespace stripping.
        float sx = a.width / region.original.width, sy = a.height / region.original.height;
        AffineTransform packed{1.f, 0.f, 0.f, 1.f, region.offset.x * sx, region.offset.y * sy};
        const Bone& bone = skeleton_->bones()[size_t(slot.getData().bone)];

        QuadCommand quad;
        quad.texture = it->second.texture;
        quad.texRect = region.rect;
        quad.size = Size(region.rect.size.width * sx, region.rect.size.height * sy);
        // Read from right to left: packed rectangle to attachment, attachment to bone, bone to
        // node, node to canvas. Changing the order would apply offsets in the wrong space.
        quad.toCanvas = toCanvas * bone.getWorldTransform() * Skeleton::attachmentTransform(a) * packed;
        quad.color = Color4B(toByte(slot.color.r * ac.r * nodeR), toByte(slot.color.g * ac.g * nodeG),
                             toByte(slot.color.b * ac.b * nodeB), toByte(alpha));
        quad.blend = BlendFunc::premultiplied();
        ctx.list->add(std::move(quad));
    }
}

std::string SkeletonAnimation::describe() const {
    return "SkeletonAnimation(" + name_ + ")";
}

}  // namespace engine
