/*
 * Keeps a finger trail as points, newest first, and draws it as a tapering triangle strip. push
 * and pop change the list and rebuild the vertices; draw first ages the trail, then submits the
 * strip. The points are stored as text and parsed again by pointAt.
 */
#include "shell/slicing/Blade.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Log.h"
#include "shell/kit/KitHelpers.h"
#include "shell/kit/SceneKit.h"

using namespace engine;

namespace {
// A finger move longer than this is filled in with evenly spaced points.
constexpr float kPointSpacing = 10.f;
// Half the width at the head, so the blade starts 10 across.
constexpr float kHeadHalfWidth = 5.f;
}  // namespace

// atan covers only the right half plane, so pi is added on the left: (-1, 1) gives -pi/4 + pi =
// 3pi/4. The zero cases avoid dividing by zero.
float fangle(const Vec2& v) {
    constexpr float pi = std::numbers::pi_v<float>;
    if (v.x == 0.f && v.y == 0.f) return 0.f;
    if (v.x == 0.f) return v.y > 0.f ? pi / 2.f : -pi / 2.f;
    if (v.y == 0.f && v.x < 0.f) return -pi;
    const float angle = std::atan(v.y / v.x);
    return v.x < 0.f ? angle + pi : angle;
}

// Finds the two edge points at b, d to either side of the line from a: (0,0) to (10,0) with d 5
// gives (10,5) and (10,-5).
void f1(const Vec2& a, const Vec2& b, float d, Vec2& first, Vec2& second) {
    const float l = a.distance(b);
    const float angle = fangle(b - a);
    const float c = std::cos(angle), s = std::sin(angle);
    // (l, +d) and (l, -d) from a, turned by the angle about a.
    first = Vec2(a.x + c * l - s * d, a.y + s * l + c * d);
    second = Vec2(a.x + c * l + s * d, a.y + s * l - c * d);
}

Blade* Blade::bladeWithMaximumPoint(int limit) {
    return engine::createWith<Blade>([&](Blade& blade) { return blade.init() && blade.initWithMaximumPoint(limit); });
}

bool Blade::initWithMaximumPoint(int limit) {
    if (limit < 1) {
        log("Blade: a trail of %d points cannot be drawn", limit);
        return false;
    }
    pointLimit_ = limit;
    width_ = kHeadHalfWidth;
    // Leaves spare room: a limit of 10 gives 25 entries, while the strip uses at most 18.
    const size_t entries = size_t(2 * limit + 5);
    vertices_.assign(entries, Vec2());
    coordinates_.assign(entries, Vec2());
    // Set only here; populateVertices never writes the head's coordinate.
    coordinates_[0] = Vec2(0.f, 0.5f);
    willPop_ = true;
    dimming_ = false;
    removeWhenEmpty_ = false;
    path_.clear();
    return true;
}

Vec2 Blade::pointAt(size_t index) const { return pointFromText(path_[index]); }

void Blade::trimToLimit() {
    while (path_.size() > size_t(pointLimit_)) path_.pop_back();
}

void Blade::push(const Vec2& point) {
    // A fresh point holds off the automatic shortening until draw sets this again.
    willPop_ = false;
    if (dimming_) return;
    if (path_.empty()) {
        path_.push_front(pointText(point));
        return;
    }
    const Vec2 front = pointAt(0);
    const float distance = front.distance(point);
    if (distance < kPointSpacing) {
        path_.push_front(pointText(point));
    } else {
        // A move of 25 gives 3 steps of about 8.3, the last one landing exactly on the new point.
        const int steps = int(distance / kPointSpacing) + 1;
        for (int i = 1; i <= steps; ++i) path_.push_front(pointText(front + (point - front) * (float(i) / float(steps))));
    }
    trimToLimit();
    populateVertices();
}

void Blade::pop(int n) {
    for (int i = 0; i < n && !path_.empty(); ++i) path_.pop_back();
    // Below three points the old vertices stay, but draw skips them.
    if (path_.size() >= 3) populateVertices();
}

void Blade::clear() {
    path_.clear();
    dimming_ = false;
    // Removal may destroy this node, so nothing may touch a member after it.
    if (removeWhenEmpty_ && getParent()) removeFromParentAndCleanup(true);
}

void Blade::populateVertices() {
    const size_t count = std::min(path_.size(), size_t(pointLimit_));
    if (count < 2) return;
    vertices_[0] = pointAt(0);
    Vec2 previous = pointAt(0);
    Vec2 current = pointAt(1);
    // The half width falls by an equal step per point, so the tail ends near a point.
    const float step = width_ / float(count);
    // Each inner point gets two edge vertices. With 4 points, indexes 1 to 4 are filled here and
    // the tail is 5, with half widths 5 and 3.75.
    for (size_t i = 0; i + 2 < count; ++i) {
        f1(previous, current, width_ - float(i) * step, vertices_[2 * i + 1], vertices_[2 * i + 2]);
        coordinates_[2 * i + 1] = Vec2(0.5f, 1.f);
        coordinates_[2 * i + 2] = Vec2(0.5f, 0.f);
        previous = current;
        current = pointAt(i + 2);
    }
    // Overrides the loop's value for the first pair. With only two points the tail's write below
    // replaces index 1 again, so it must come last.
    coordinates_[1] = Vec2(0.25f, 1.f);
    coordinates_[2] = Vec2(0.25f, 0.f);
    vertices_[2 * count - 3] = current;
    coordinates_[2 * count - 3] = Vec2(0.75f, 0.5f);
}

void Blade::shift() {
    const int last = 2 * pointLimit_ - 1;
    // Runs from the end downwards so that each pair is copied before it is overwritten.
    for (int i = last; i >= 5; i -= 2) {
        vertices_[size_t(i)] = vertices_[size_t(i - 2)];
        vertices_[size_t(i - 1)] = vertices_[size_t(i - 3)];
    }
}

void Blade::age() {
    if (!((dimming_ && !path_.empty()) || (autoDim_ && willPop_))) return;
    pop(1);
    // Two points cannot form a strip, so the rest is dropped at once.
    if (path_.size() > 2) return;
    path_.clear();
    dimming_ = false;
    // Leaving the parent now would pull this node out of the list its parent is drawing.
    if (removeWhenEmpty_ && isRunning()) scheduleOnce(schedule_selector(Blade::removeWhenDone), 0.f);
}

void Blade::removeWhenDone(float dt) {
    (void)dt;
    // New points may have arrived since the timer was set; then the blade stays.
    if (path_.empty()) clear();
}

void Blade::draw(RenderContext& ctx, const AffineTransform& toCanvas) {
    age();
    const size_t count = std::min(path_.size(), size_t(pointLimit_));
    if (count < 3) return;
    // If no push follows before the next draw, age may shorten the trail by one point.
    willPop_ = true;
    if (!ctx.list || !texture_) return;

    TrianglesCommand strip;
    strip.texture = texture_.get();
    strip.strip = true;
    strip.toCanvas = toCanvas;
    strip.blend = BlendFunc::premultiplied();
    const size_t vertexCount = 2 * count - 2;
    strip.vertices.reserve(vertexCount);
    for (size_t i = 0; i < vertexCount; ++i) strip.vertices.push_back(Vertex{vertices_[i], coordinates_[i]});
    ctx.list->add(std::move(strip));
}
