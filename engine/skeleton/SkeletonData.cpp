/*
 * Turns skeleton JSON into SkeletonData and samples the keyframes stored in it. loadFile reads the
 * text and hands it to parse, which lets SkeletonJsonReader fill a fresh object in dependency
 * order: bones, slots, skin, animations. Names are resolved to indices on the way, so later stages
 * rely on the tables built by earlier ones. Structural errors in bones or slots fail the whole
 * load, while unsupported or unmatched parts further on are skipped. The sampling functions rely
 * on the key order that the reader establishes by sorting.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

using nlohmann::json;

// --- curves and sampling

float Curve::apply(float t) const {
    // Callers may pass a fraction slightly outside the range; clamping keeps the linear result and
    // the search below within it.
    t = std::clamp(t, 0.f, 1.f);
    switch (kind) {
        case Kind::Linear: return t;
        // Zero progress holds the earlier key's value for the whole span. The jump happens when
        // time reaches the next key, because sampleKeyframes then picks that key as its start.
        case Kind::Stepped: return 0.f;
        case Kind::Bezier: break;
    }
    // x(s) is monotonic for control x in [0, 1]; bisect for the s whose x is t, answer y(s).
    auto bezier = [](float p1, float p2, float s) {
        float u = 1.f - s;
        // The end points are fixed at 0 and 1, so the first Bernstein term vanishes and the last
        // is just s cubed; only the two control values vary.
        return 3.f * u * u * s * p1 + 3.f * u * s * s * p2 + s * s * s;
    };
    // Only the x controls are clamped, since the search needs x to rise steadily. The y controls
    // stay free, so an eased value may overshoot 0 or 1.
    float x1 = std::clamp(cx1, 0.f, 1.f), x2 = std::clamp(cx2, 0.f, 1.f);
    float lo = 0.f, hi = 1.f;
    // Each pass halves the interval, and 32 passes take it below float resolution near 1. With x
    // controls 0 and 1 and t = 0.5, the first mid gives x = 0.375 + 0.125 = 0.5, so hi moves to
    // 0.5 and lo then closes in on it.
    for (int i = 0; i < 32; ++i) {
        float mid = 0.5f * (lo + hi);
        (bezier(x1, x2, mid) < t ? lo : hi) = mid;
    }
    return bezier(cy1, cy2, 0.5f * (lo + hi));
}

namespace {

float shortestTurn(float from, float to) {
    // fmod keeps the sign and removes whole turns, leaving a value between -360 and 360; one
    // correction then brings it within half a turn. From 350 to 10 the difference is -340, which
    // becomes +20. An exact half turn keeps its direction.
    float d = std::fmod(to - from, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d < -180.f) d += 360.f;
    return d;
}

}  // namespace

void sampleKeyframes(const std::vector<Keyframe>& keys, float time, int count, float* out,
                     bool angles) {
    // With no keys, out is left untouched, so the caller's values stand.
    if (keys.empty()) return;
    // A key holds four values, so a larger count would read past the array.
    count = std::clamp(count, 0, 4);
    // The last key at or before `time`.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // Outside the keys there is nothing to blend: the nearest end key's values are copied. A time
    // exactly on the last key also lands here.
    if (next == keys.begin() || next == keys.end()) {
        const Keyframe& k = next == keys.begin() ? keys.front() : keys.back();
        std::copy(k.values, k.values + count, out);
        return;
    }
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float span = b.time - a.time;
    // With keys at 1 and 3 and time 1.5, the fraction is 0.5 / 2 = 0.25; on a linear curve, values
    // 10 and 20 then give 12.5. The curve comes from the earlier key, as it describes the way out
    // of it.
    float f = a.curve.apply(span > 0.f ? (time - a.time) / span : 1.f);
    for (int i = 0; i < count; ++i) {
        float delta = angles ? shortestTurn(a.values[i], b.values[i]) : b.values[i] - a.values[i];
        // Adding a scaled difference lets angles run past 360 instead of wrapping: from 350 to 10
        // at one half gives 360, not 180.
        out[i] = a.values[i] + delta * f;
    }
}

// --- the JSON reader

namespace {

float number(const json& object, const char* key, float fallback) {
    // Any mismatch, whether a non-object, a missing key, a wrong type or a value not finite as a
    // float, yields the fallback, so no infinity or NaN gets from the file into the skeleton
    // through here.
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return fallback;
    float v = it->get<float>();
    return std::isfinite(v) ? v : fallback;
}

std::string text(const json& object, const char* key, const std::string& fallback = {}) {
    // A value of another type counts as absent, so callers need no type checks before reading a
    // name.
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// "rrggbbaa" (or "rrggbb", opaque); white for anything else.
Color4F parseColor(const std::string& hex) {
    if (hex.size() != 8 && hex.size() != 6) return {};
    // Channels start at 1, so the six-digit form leaves alpha opaque. For example, "ff8000" gives
    // 1, 128 / 255 (about 0.502), 0 and alpha 1.
    float channel[4] = {1.f, 1.f, 1.f, 1.f};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        int hi = hexDigit(hex[2 * i]), lo = hexDigit(hex[2 * i + 1]);
        // One bad digit discards the whole colour rather than keeping the channels already read.
        if (hi < 0 || lo < 0) return {};
        channel[i] = float(hi * 16 + lo) / 255.f;
    }
    return {channel[0], channel[1], channel[2], channel[3]};
}

/// The curve written on a key: absent (linear), "stepped", the 3.8 numbers curve/c2/c3/c4, or
/// the older array [cx1, cy1, cx2, cy2].
Curve parseCurve(const json& key) {
    Curve curve;
    auto it = key.find("curve");
    if (it == key.end()) return curve;
    if (it->is_string()) {
        // Any other string leaves the curve linear.
        if (it->get<std::string>() == "stepped") curve.kind = Curve::Kind::Stepped;
    } else if (it->is_number()) {
        curve.kind = Curve::Kind::Bezier;
        // The first control's x sits under "curve" itself, and the omitted numbers have defaults.
        // A key with curve 0.25 and c3 0.75 gets the control points (0.25, 0) and (0.75, 1).
        curve.cx1 = number(key, "curve", 0.f);
        curve.cy1 = number(key, "c2", 0.f);
        curve.cx2 = number(key, "c3", 1.f);
        curve.cy2 = number(key, "c4", 1.f);
    } else if (it->is_array() && it->size() == 4 &&
               std::all_of(it->begin(), it->end(), [](const json& v) { return v.is_number(); })) {
        curve.kind = Curve::Kind::Bezier;
        float c[4];
        for (int i = 0; i < 4; ++i) {
            c[i] = (*it)[i].get<float>();
            // One unusable number drops the whole curve to linear, so a mix of read and default
            // controls cannot result.
            if (!std::isfinite(c[i])) return Curve{};
        }
        curve.cx1 = c[0]; curve.cy1 = c[1]; curve.cx2 = c[2]; curve.cy2 = c[3];
    }
    return curve;
}

}  // namespace

// Fills one SkeletonData through friend access and is used for a single read. It expects that
// object to be empty: the indices it records are positions in the vectors it appends to.
class SkeletonJsonReader {
public:
    SkeletonJsonReader(SkeletonData& data, float scale) : data_(data), scale_(scale) {}

    bool read(const json& root, std::string& error) {
        if (!root.is_object()) return fail(error, "the top level is not an object");
        // Slots look up bones, skins look up slots and animations look up both, so this order is
        // required. Only the first two stages can fail the load; the others skip what they cannot
        // use.
        if (!readBones(root, error) || !readSlots(root, error)) return false;
        readSkins(root);
        readAnimations(root);
        return true;
    }

private:
    static bool fail(std::string& error, const std::string& why) {
        error = why;
        return false;
    }

    bool readBones(const json& root, std::string& error) {
        auto it = root.find("bones");
        if (it == root.end() || !it->is_array() || it->empty()) return fail(error, "no bones");
        for (const json& b : *it) {
            BoneData bone;
            bone.name = text(b, "name");
            if (bone.name.empty()) return fail(error, "a bone without a name");
            std::string parent = text(b, "parent");
            if (!parent.empty()) {
                // Only bones already read can be found, so a parent's index is always lower than
                // its child's. This rules out cycles and lets a single forward pass meet parents
                // first.
                bone.parent = data_.findBone(parent);
                if (bone.parent < 0) return fail(error, "bone '" + bone.name + "' names an unknown parent");
            } else if (!data_.bones_.empty()) {
                // Only the first bone may lack a parent. Since it cannot name one either, index 0
                // is the single root.
                return fail(error, "bone '" + bone.name + "' has no parent");
            }
            // Scale applies to lengths and positions only. Multiplying the rotation or the scale
            // factors as well would distort the pose, and child bones would compound it.
            bone.length = number(b, "length", 0.f) * scale_;
            bone.x = number(b, "x", 0.f) * scale_;
            bone.y = number(b, "y", 0.f) * scale_;
            bone.rotation = number(b, "rotation", 0.f);
            bone.scaleX = number(b, "scaleX", 1.f);
            bone.scaleY = number(b, "scaleY", 1.f);
            // The index is taken before the append, so it equals the bone's coming position, and
            // the name is used before the move empties it. For a repeated name emplace keeps the
            // earlier entry.
            data_.boneIndex_.emplace(bone.name, int(data_.bones_.size()));
            data_.bones_.push_back(std::move(bone));
        }
        return true;
    }

    bool readSlots(const json& root, std::string& error) {
        auto it = root.find("slots");
        if (it == root.end()) return true;
        if (!it->is_array()) return fail(error, "slots is not an array");
        for (const json& s : *it) {
            SlotData slot;
            slot.name = text(s, "name");
            slot.bone = data_.findBone(text(s, "bone"));
            // A missing bone field gives an empty name, which matches no bone because readBones
            // refuses unnamed ones, so it fails here too.
            if (slot.name.empty() || slot.bone < 0)
                return fail(error, "slot '" + slot.name + "' has no name or an unknown bone");
            slot.attachment = text(s, "attachment");
            slot.color = parseColor(text(s, "color", "ffffffff"));
            data_.slotIndex_.emplace(slot.name, int(data_.slots_.size()));
            data_.slots_.push_back(std::move(slot));
        }
        // One map per slot, even for slots without attachments, so any valid slot index can be
        // used on skin_ directly.
        data_.skin_.resize(data_.slots_.size());
        return true;
    }

    // 3.8 writes an array of named skins, older exports an object keyed by skin name.
    void readSkins(const json& root) {
        auto it = root.find("skins");
        if (it == root.end()) return;
        if (it->is_array()) {
            // The contains test must come before the indexing: on a const JSON object, operator[]
            // requires the key to exist.
            for (const json& skin : *it)
                if (text(skin, "name") == "default" && skin.contains("attachments"))
                    readSkin(skin["attachments"]);
        } else if (it->is_object() && it->contains("default")) {
            readSkin((*it)["default"]);
        }
    }

    void readSkin(const json& slots) {
        if (!slots.is_object()) return;
        for (auto& [slotName, attachments] : slots.items()) {
            int slot = data_.findSlot(slotName);
            // A miss costs only this entry; the rest of the skin is still read.
            if (slot < 0 || !attachments.is_object()) {
                log("skeleton: skin entry for unknown slot '%s' skipped", slotName.c_str());
                continue;
            }
            for (auto& [name, a] : attachments.items()) {
                std::string type = text(a, "type", "region");
                if (type != "region") {
                    log("skeleton: %s attachment '%s' is not supported, skipped", type.c_str(), name.c_str());
                    continue;
                }
                RegionAttachment region;
                region.name = name;
                // The region name is taken from "path", then "name", then the entry's own key. An
                // entry "hand" with only a name of "hand-2" looks for the region "hand-2".
                region.path = text(a, "path", text(a, "name", name));
                region.x = number(a, "x", 0.f) * scale_;
                region.y = number(a, "y", 0.f) * scale_;
                region.rotation = number(a, "rotation", 0.f);
                region.scaleX = number(a, "scaleX", 1.f);
                region.scaleY = number(a, "scaleY", 1.f);
                region.width = number(a, "width", 0.f) * scale_;
                region.height = number(a, "height", 0.f) * scale_;
                region.color = parseColor(text(a, "color", "ffffffff"));
                // Map nodes do not move when others are added, so pointers to attachments stay
                // valid for as long as the data is alive and unchanged.
                data_.skin_[size_t(slot)][name] = std::move(region);
            }
        }
    }

    void readAnimations(const json& root) {
        auto it = root.find("animations");
        if (it == root.end() || !it->is_object()) return;
        // The JSON library's default object keeps its keys sorted, so animations are stored by
        // name order, not by their order in the file.
        for (auto& [name, a] : it->items()) {
            if (!a.is_object()) continue;
            SkeletonClip animation;
            animation.name = name;
            readBoneTimelines(a, animation);
            readSlotTimelines(a, animation);
            // Unsupported groups are only reported; the clip keeps its bone and slot timelines and
            // still plays.
            for (const char* ignored : {"events", "drawOrder", "draworder", "deform", "ik", "transform", "path"})
                if (a.contains(ignored))
                    log("skeleton: animation '%s': %s timelines are not supported, ignored", name.c_str(), ignored);
            data_.animations_.push_back(std::move(animation));
        }
    }

    /// Keys in time order; `read` fills the values of one key. Tracks the animation's duration.
    template <class ReadValues>
    std::vector<Keyframe> readKeys(const json& keys, SkeletonClip& animation, ReadValues read) {
        std::vector<Keyframe> out;
        if (!keys.is_array()) return out;
        for (const json& k : keys) {
            if (!k.is_object()) continue;
            Keyframe key;
            // A missing time means the start of the animation, and a negative one is raised to 0,
            // so no key lies before it.
            key.time = std::max(0.f, number(k, "time", 0.f));
            key.curve = parseCurve(k);
            // The callback gets a zeroed array of four floats and must not write beyond it.
            read(k, key.values);
            out.push_back(key);
        }
        // sampleKeyframes searches by halves and needs ascending times. A stable sort keeps file
        // order among equal times, so the later one in the file wins there.
        std::stable_sort(out.begin(), out.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
        // The duration is the latest key over all timelines: tracks ending at 0.8 and 1.2 make the
        // clip 1.2 long.
        if (!out.empty()) animation.duration = std::max(animation.duration, out.back().time);
        return out;
    }

    void readBoneTimelines(const json& a, SkeletonClip& animation) {
        auto it = a.find("bones");
        if (it == a.end() || !it->is_object()) return;
        for (auto& [boneName, timelines] : it->items()) {
            int bone = data_.findBone(boneName);
            if (bone < 0 || !timelines.is_object()) {
                log("skeleton: animation '%s' keys unknown bone '%s', skipped", animation.name.c_str(), boneName.c_str());
                continue;
            }
            for (auto& [kind, keys] : timelines.items()) {
                BoneTimeline timeline;
                timeline.bone = bone;
                if (kind == "rotate") {
                    timeline.property = BoneTimeline::Property::Rotate;
                    timeline.keys = readKeys(keys, animation, [](const json& k, float* v) {
                        // Two spellings of the angle are accepted, "angle" taking precedence; with
                        // neither, the key means no rotation.
                        v[0] = number(k, "angle", number(k, "value", 0.f));
                    });
                } else if (kind == "translate" || kind == "scale") {
                    bool translate = kind == "translate";
                    // An omitted axis means no change, which is 0 for an offset but 1 for a
                    // factor. Only offsets follow the load scale: at 0.5, a translate x of 40
                    // becomes 20, while a scale x of 1.5 stays 1.5.
                    float fallback = translate ? 0.f : 1.f;
                    float factor = translate ? scale_ : 1.f;
                    timeline.property = translate ? BoneTimeline::Property::Translate : BoneTimeline::Property::Scale;
                    timeline.keys = readKeys(keys, animation, [&](const json& k, float* v) {
                        v[0] = number(k, "x", fallback) * factor;
                        v[1] = number(k, "y", fallback) * factor;
                    });
                } else {
                    log("skeleton: animation '%s': bone timeline '%s' is not supported, ignored",
                        animation.name.c_str(), kind.c_str());
                    continue;
                }
                // Empty timelines are dropped, so each one stored has at least one key.
                if (!timeline.keys.empty()) animation.bones.push_back(std::move(timeline));
            }
        }
    }

    void readSlotTimelines(const json& a, SkeletonClip& animation) {
        auto it = a.find("slots");
        if (it == a.end() || !it->is_object()) return;
        for (auto& [slotName, timelines] : it->items()) {
            int slot = data_.findSlot(slotName);
            if (slot < 0 || !timelines.is_object()) {
                log("skeleton: animation '%s' keys unknown slot '%s', skipped", animation.name.c_str(), slotName.c_str());
                continue;
            }
            for (auto& [kind, keys] : timelines.items()) {
                if (kind == "color") {
                    SlotColorTimeline timeline{slot, readKeys(keys, animation, [](const json& k, float* v) {
                        // A key without a colour counts as opaque white.
                        Color4F c = parseColor(text(k, "color", "ffffffff"));
                        v[0] = c.r; v[1] = c.g; v[2] = c.b; v[3] = c.a;
                    })};
                    if (!timeline.keys.empty()) animation.colors.push_back(std::move(timeline));
                } else if (kind == "attachment" && keys.is_array()) {
                    SlotAttachmentTimeline timeline{slot, {}};
                    for (const json& k : keys) {
                        if (!k.is_object()) continue;
                        AttachmentKey key;
                        key.time = std::max(0.f, number(k, "time", 0.f));
                        // A missing or null name leaves the optional empty, which is how a key
                        // hides the slot.
                        if (k.contains("name") && k["name"].is_string()) key.name = k["name"].get<std::string>();
                        timeline.keys.push_back(std::move(key));
                    }
                    // These keys bypass readKeys because they hold names rather than numbers, so
                    // the sorting and the duration update are repeated here.
                    std::stable_sort(timeline.keys.begin(), timeline.keys.end(),
                                     [](const AttachmentKey& x, const AttachmentKey& y) { return x.time < y.time; });
                    if (!timeline.keys.empty()) {
                        animation.duration = std::max(animation.duration, timeline.keys.back().time);
                        animation.attachments.push_back(std::move(timeline));
                    }
                } else {
                    log("skeleton: animation '%s': slot timeline '%s' is not supported, ignored",
                        animation.name.c_str(), kind.c_str());
                }
            }
        }
    }

    SkeletonData& data_;
    float scale_;
};

std::shared_ptr<SkeletonData> SkeletonData::parse(const std::string& text, float scale, std::string* error) {
    std::string why;
    auto data = std::make_shared<SkeletonData>();
    try {
        // With exceptions off, malformed text comes back as a discarded value and takes the
        // ordinary error path.
        json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (root.is_discarded()) {
            why = "not valid JSON";
        } else if (!std::isfinite(scale)) {
            why = "the scale is not a number";
        } else {
            SkeletonJsonReader reader(*data, scale);
            // Only a complete read hands the data out. On failure the partly filled object is
            // released on return and the caller gets null with the reason.
            if (reader.read(root, why)) return data;
        }
    } catch (const std::exception& e) {
        // Exceptions thrown while the tree is being read also become an error message, so callers
        // need to handle only null.
        why = e.what();
    }
    if (error) *error = why;
    return nullptr;
}

std::shared_ptr<SkeletonData> SkeletonData::loadFile(const std::string& fileOrPath, float scale) {
    auto& files = FileUtils::instance();
    // The request is noted before reading, so a file that turns out to be missing is noted as
    // well.
    files.noteAssetRequest(fileOrPath);
    auto bytes = files.readText(files.fullPathForFilename(fileOrPath));
    if (!bytes) {
        logError("skeleton: cannot read '%s'", fileOrPath.c_str());
        return nullptr;
    }
    std::string error;
    auto data = parse(*bytes, scale, &error);
    if (!data) logError("skeleton: '%s' is not a usable skeleton: %s", fileOrPath.c_str(), error.c_str());
    return data;
}

int SkeletonData::findBone(const std::string& name) const {
    auto it = boneIndex_.find(name);
    // -1 marks a miss; the reader tests for a negative value before using the result as an index.
    return it == boneIndex_.end() ? -1 : it->second;
}

int SkeletonData::findSlot(const std::string& name) const {
    auto it = slotIndex_.find(name);
    return it == slotIndex_.end() ? -1 : it->second;
}

const SkeletonClip* SkeletonData::findAnimation(const std::string& name) const {
    // The pointer refers into animations_, so it is valid only while this data object is alive.
    for (const SkeletonClip& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

const RegionAttachment* SkeletonData::findAttachment(int slot, const std::string& name) const {
    // The range check accepts any integer, so a -1 from findSlot can be passed straight in and
    // simply finds nothing.
    if (slot < 0 || size_t(slot) >= skin_.size()) return nullptr;
    auto it = skin_[size_t(slot)].find(name);
    return it == skin_[size_t(slot)].end() ? nullptr : &it->second;
}

}  // namespace engine
