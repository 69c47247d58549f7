// An ordered list of points (a recorded path, a spline's control points).
//
// Reads are forgiving: an index past the end answers the last point, one before the start the
// first, and an empty array answers (0, 0). Writes at an index outside the array are ignored
// with a log line.
#pragma once
#include <cstddef>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class PointArray : public Ref {
public:
    /// An empty array with room for `capacity` points.
    static PointArray* create(ptrdiff_t capacity);

    void addControlPoint(const Vec2& point);
    /// Inserts before `index` (index == count() appends).
    void insertControlPoint(const Vec2& point, ptrdiff_t index);
    void replaceControlPoint(const Vec2& point, ptrdiff_t index);
    void removeControlPointAtIndex(ptrdiff_t index);
    Vec2 getControlPointAtIndex(ptrdiff_t index) const;
    ptrdiff_t count() const { return static_cast<ptrdiff_t>(points_.size()); }
    const std::vector<Vec2>& getControlPoints() const { return points_; }

    /// A new, autoreleased array with the same points.
    PointArray* clone() const;
    /// A new, autoreleased array with the points in reverse order.
    PointArray* reverse() const;

private:
    PointArray() = default;
    friend struct Construct;
    bool inRange(ptrdiff_t index, const char* operation) const;

    std::vector<Vec2> points_;
};

}  // namespace engine
