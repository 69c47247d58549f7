/*
 * Shapes are recorded in shapes_ as they are added, and draw() offers the whole list to the render
 * list as one command each time, so a shape added once keeps being drawn until clear().
 */
#include "engine/scene/DrawNode.h"

#include "engine/base/Create.h"

namespace engine {

DrawNode* DrawNode::create() {
    return engine::create<DrawNode>();
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    ShapePrimitive s;
    s.kind = ShapePrimitive::Kind::Segment;
    s.points = {from, to};
    s.radius = radius;
    s.fill = color;
    shapes_.push_back(std::move(s));
}

void DrawNode::drawDot(const Vec2& pos, float radius, const Color4F& color) {
    ShapePrimitive s;
    s.kind = ShapePrimitive::Kind::Dot;
    s.points = {pos};
    s.radius = radius;
    s.fill = color;
    shapes_.push_back(std::move(s));
}

void DrawNode::drawPolygon(const Vec2* verts, int count, const Color4F& fill, float borderWidth,
                           const Color4F& borderColor) {
    // Two points are enough here, although they enclose no area; a null array or a smaller count
    // adds nothing.
    if (!verts || count < 2) return;
    ShapePrimitive s;
    s.kind = ShapePrimitive::Kind::Polygon;
    s.points.assign(verts, verts + count);
    s.fill = fill;
    s.borderWidth = borderWidth;
    s.border = borderColor;
    shapes_.push_back(std::move(s));
}

void DrawNode::clear() { shapes_.clear(); }

void DrawNode::draw(RenderContext& ctx, const AffineTransform& toCanvas) {
    if (shapes_.empty() || !ctx.list) return;
    ShapeCommand cmd;
    // Assigned rather than moved, as the node needs the same shapes at its next draw. Opacity and
    // blend are read now, so changing them also affects shapes added earlier.
    cmd.shapes = shapes_;
    cmd.toCanvas = toCanvas;
    cmd.opacity = opacity_;
    cmd.blend = blend_;
    ctx.list->add(std::move(cmd));
}

}  // namespace engine
