/*
 * Each draw call the physics world makes becomes one or more engine shape primitives, converted
 * from metres to design units and appended to a single list. Nothing is drawn at that moment:
 * flush moves the list into the frame's draw list as one command under the caller's transform. The
 * world must therefore draw before flush in a frame, and without a flush the list keeps growing.
 */
#include "shell/kit/PhysicsDebugDraw.h"

#include <cmath>
#include <utility>

#include "engine/scene/Node.h"

using engine::ShapePrimitive;
using engine::Vec2;

namespace {

constexpr float kLineWidth = 1.f;  // design units

// Colour channels are multiplied by the alpha: red 1, green 0.5 at alpha 0.5 gives 0.5, 0.25. The
// alpha held in the b2Color itself is ignored.
engine::Color4F colourOf(const b2Color& c, float alpha) { return {c.r * alpha, c.g * alpha, c.b * alpha, alpha}; }

}  // namespace

// Outlines only: where the shapes are is what the debug drawing shows, and an unfilled polygon
// costs the rasterizer one stroke (a fill would cost its whole area).
void PhysicsDebugDraw::outline(const std::vector<Vec2>& points, const b2Color& color) {
    ShapePrimitive shape;
    shape.kind = ShapePrimitive::Kind::Polygon;
    shape.points = points;
    shape.borderWidth = kLineWidth / 2.f;
    shape.border = colourOf(color, 1.f);
    shapes_.push_back(std::move(shape));
}

std::vector<Vec2> PhysicsDebugDraw::circle(const b2Vec2& center, float radius) const {
    std::vector<Vec2> points;
    for (int i = 0; i < kCircleSegments; ++i) {
        // With 16 segments, i = 4 gives a quarter turn; the last point lies at 337.5 degrees, so
        // the first is not repeated.
        const float a = 2.f * b2_pi * float(i) / float(kCircleSegments);
        points.push_back(point(center + radius * b2Vec2(std::cos(a), std::sin(a))));
    }
    return points;
}

void PhysicsDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    std::vector<Vec2> points;
    for (int32 i = 0; i < vertexCount; ++i) points.push_back(point(vertices[i]));
    outline(points, color);
}

void PhysicsDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    std::vector<Vec2> points;
    for (int32 i = 0; i < vertexCount; ++i) points.push_back(point(vertices[i]));
    outline(points, color);
}

void PhysicsDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    outline(circle(center, radius), color);
}

void PhysicsDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) {
    outline(circle(center, radius), color);
    // The radius along the body's axis shows its turn, which the outline alone would hide.
    DrawSegment(center, center + radius * axis, color);
}

void PhysicsDebugDraw::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) {
    ShapePrimitive shape;
    shape.kind = ShapePrimitive::Kind::Segment;
    shape.points = {point(p1), point(p2)};
    shape.radius = kLineWidth / 2.f;
    shape.fill = colourOf(color, 1.f);
    shapes_.push_back(std::move(shape));
}

void PhysicsDebugDraw::DrawTransform(const b2Transform& xf) {
    constexpr float kAxis = 0.4f;  // metres
    DrawSegment(xf.p, xf.p + kAxis * xf.q.GetXAxis(), b2Color(1.f, 0.f, 0.f));
    DrawSegment(xf.p, xf.p + kAxis * xf.q.GetYAxis(), b2Color(0.f, 1.f, 0.f));
}

void PhysicsDebugDraw::DrawPoint(const b2Vec2& p, float size, const b2Color& color) {
    ShapePrimitive shape;
    shape.kind = ShapePrimitive::Kind::Dot;
    shape.points = {point(p)};
    // Unlike the position, the size is not scaled from metres: 5 gives a radius of 2.5 design
    // units.
    shape.radius = size / 2.f;
    shape.fill = colourOf(color, 1.f);
    shapes_.push_back(std::move(shape));
}

void PhysicsDebugDraw::flush(engine::RenderContext& ctx, const engine::AffineTransform& toCanvas) {
    if (shapes_.empty()) return;
    if (ctx.list) {
        engine::ShapeCommand command;
        command.shapes = std::move(shapes_);
        command.toCanvas = toCanvas;
        ctx.list->add(std::move(command));
    }
    // Runs without a draw list too, so undrawn shapes do not pile up, and leaves the moved-from
    // vector surely empty.
    shapes_.clear();
}
