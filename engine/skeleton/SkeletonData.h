// What a skeleton file describes, once loaded: bones, slots, the default skin's region
// attachments and the animations. Immutable after loading; skeletons share it read-only.
// The file format (skeleton JSON, version key "3.8.99") is written down in FORMAT.md.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone; -1 for the root
    float length = 0.f;
    float x = 0.f, y = 0.f;
    float rotation = 0.f;  // degrees, counter-clockwise, y up
    float scaleX = 1.f, scaleY = 1.f;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // the setup attachment; empty for none
    Color4F color;
};

/// A textured rectangle centred on (x, y) in its bone's space.
struct RegionAttachment {
    std::string name;
    std::string path;  // the atlas region's name
    float x = 0.f, y = 0.f, rotation = 0.f, scaleX = 1.f, scaleY = 1.f;
    float width = 0.f, height = 0.f;
    Color4F color;
};

/// How a timeline moves from one key to the next.
struct Curve {
    enum class Kind : uint8_t { Linear, Stepped, Bezier } kind = Kind::Linear;
    float cx1 = 0.f, cy1 = 0.f, cx2 = 1.f, cy2 = 1.f;
    /// The eased fraction of the way between two keys for a linear fraction t in [0, 1].
    float apply(float t) const;
};

/// One key of a numeric timeline: up to four values (angle; x, y; r, g, b, a).
struct Keyframe {
    float time = 0.f;
    float values[4] = {0.f, 0.f, 0.f, 0.f};
    Curve curve;  // from this key to the next
};

struct BoneTimeline {
    enum class Property : uint8_t { Rotate, Translate, Scale } property = Property::Rotate;
    int bone = 0;
    std::vector<Keyframe> keys;
};

struct SlotColorTimeline {
    int slot = 0;
    std::vector<Keyframe> keys;
};

struct AttachmentKey {
    float time = 0.f;
    std::optional<std::string> name;  // nullopt hides the slot
};

struct SlotAttachmentTimeline {
    int slot = 0;
    std::vector<AttachmentKey> keys;
};

struct SkeletonClip {
    std::string name;
    float duration = 0.f;
    std::vector<BoneTimeline> bones;
    std::vector<SlotColorTimeline> colors;
    std::vector<SlotAttachmentTimeline> attachments;
};

/// Samples a numeric timeline at `time`: `count` values into `out`. Before the first key the
/// first key's values, after the last the last's. `angles` interpolates the shorter way round.
void sampleKeyframes(const std::vector<Keyframe>& keys, float time, int count, float* out,
                     bool angles = false);

class SkeletonData {
public:
    /// Parses skeleton JSON text; `scale` multiplies every length and position. Answers null and
    /// sets `error` when the text is not a usable skeleton (parts outside the supported subset are
    /// skipped with a log line and do not fail the load).
    static std::shared_ptr<SkeletonData> parse(const std::string& json, float scale,
                                               std::string* error = nullptr);
    /// Reads a file (a name in the asset folder or an absolute path); null and one log line when
    /// it is missing or malformed.
    static std::shared_ptr<SkeletonData> loadFile(const std::string& fileOrPath, float scale);

    const std::vector<BoneData>& bones() const { return bones_; }
    const std::vector<SlotData>& slots() const { return slots_; }
    const std::vector<SkeletonClip>& animations() const { return animations_; }
    int findBone(const std::string& name) const;
    int findSlot(const std::string& name) const;
    const SkeletonClip* findAnimation(const std::string& name) const;
    /// The default skin's attachment of that name for the slot, or null.
    const RegionAttachment* findAttachment(int slot, const std::string& name) const;
    /// Every attachment of the default skin (slot index -> name -> attachment).
    const std::vector<std::map<std::string, RegionAttachment>>& skin() const { return skin_; }

private:
    friend class SkeletonJsonReader;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    // Name -> index, the first of a name winning: lookups stay constant-time however many bones
    // a file has (a linear search made loading quadratic in the bone count).
    std::unordered_map<std::string, int> boneIndex_;
    std::unordered_map<std::string, int> slotIndex_;
    std::vector<std::map<std::string, RegionAttachment>> skin_;
    std::vector<SkeletonClip> animations_;
};

}  // namespace engine
