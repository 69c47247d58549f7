// The touch of a screen: the first touch kept in the layer's space, box tests, and the ordered
// table of named targets a touch is dispatched through.
#pragma once
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

namespace SceneKit {

/// The first touch of the set in `node`'s space, kept in `point`; false (point unchanged) for an
/// empty set. Every screen and overlay keeps its touches through this.
bool keepTouch(const engine::Node& node, const std::vector<engine::Touch*>& touches, engine::Vec2& point);

/// Whether the point lies in the node's bounding box (edges included). A null node, or one at
/// scale 0 (its box is empty), holds no point.
bool inBox(const engine::Node* node, const engine::Vec2& point);

/// One named target of a touch: `holds` tests the point; `act` (may be empty) answers it.
struct HitTarget {
    const char* name;
    std::function<bool(const engine::Vec2&)> holds;
    std::function<void()> act;
    /// First-that-holds tables: after acting, the later targets are tested too.
    bool passOn = false;
    /// Every-that-holds tables: after acting, the later targets are not tested.
    bool ends = false;
};

/// A touch's targets in dispatch order. By default the first that holds acts and ends the
/// dispatch (a target may pass on); a table made by everyThatHolds() runs every target that holds,
/// in order, for the touch-downs whose tests do not exclude each other (a target may end it).
/// A target's act may change what later targets test: each is tested when its turn comes.
class HitTable {
public:
    HitTable() = default;
    HitTable(std::initializer_list<HitTarget> targets) : targets_(targets) {}
    /// A table whose rows are partly generated (one target per customer, per decoration, ...).
    explicit HitTable(std::vector<HitTarget> targets) : targets_(std::move(targets)) {}
    /// A table that runs every target that holds.
    static HitTable everyThatHolds(std::vector<HitTarget> targets);

    /// Answers the name of the target that ended the dispatch (or the last one that acted, when
    /// the dispatch went through), null when none held.
    const char* dispatch(const engine::Vec2& point) const;
    void add(HitTarget target) { targets_.push_back(std::move(target)); }
    const std::vector<HitTarget>& targets() const { return targets_; }
    bool runsEveryThatHolds() const { return every_; }

private:
    std::vector<HitTarget> targets_;
    bool every_ = false;
};

}  // namespace SceneKit
