/*
 * Edits and copies an ordered list of points held in one vector. Inserting, replacing and removing
 * go through inRange, which logs and refuses a bad index before it reaches the vector, while
 * reading clamps the index instead.
 */
#include "engine/actions/PointArray.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/base/Log.h"

namespace engine {

PointArray* PointArray::create(ptrdiff_t capacity) {
    return createWith<PointArray>([&](PointArray& a) {
        // A negative capacity would turn into a huge size_t, so it is clamped first. The upper
        // bound limits only the reservation; the list can still grow past it.
        a.points_.reserve(static_cast<size_t>(std::clamp<ptrdiff_t>(capacity, 0, 1 << 20)));
        return true;
    });
}

void PointArray::addControlPoint(const Vec2& point) { points_.push_back(point); }

bool PointArray::inRange(ptrdiff_t index, const char* operation) const {
    if (index >= 0 && index < count()) return true;
    return failWith(false, "PointArray::%s: index %td outside 0..%td; ignored", operation, index, count() - 1);
}

void PointArray::insertControlPoint(const Vec2& point, ptrdiff_t index) {
    // Appending is handled first because inRange refuses index == count().
    if (index == count()) {
        points_.push_back(point);
        return;
    }
    if (!inRange(index, "insertControlPoint")) return;
    points_.insert(points_.begin() + index, point);
}

void PointArray::replaceControlPoint(const Vec2& point, ptrdiff_t index) {
    if (inRange(index, "replaceControlPoint")) points_[static_cast<size_t>(index)] = point;
}

void PointArray::removeControlPointAtIndex(ptrdiff_t index) {
    if (inRange(index, "removeControlPointAtIndex")) points_.erase(points_.begin() + index);
}

Vec2 PointArray::getControlPointAtIndex(ptrdiff_t index) const {
    // With no points the clamp's upper bound would be -1, below its lower bound, which std::clamp
    // does not allow.
    if (points_.empty()) return {};
    return points_[static_cast<size_t>(std::clamp<ptrdiff_t>(index, 0, count() - 1))];
}

PointArray* PointArray::clone() const {
    auto* copy = create(count());
    copy->points_ = points_;
    return copy;
}

PointArray* PointArray::reverse() const {
    auto* copy = create(count());
    copy->points_.assign(points_.rbegin(), points_.rend());
    return copy;
}

}  // namespace engine
