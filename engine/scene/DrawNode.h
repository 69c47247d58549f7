// A node that draws vector shapes: segments with round caps, dots and polygons, antialiased by
// the rasterizer. The shapes stay until clear().
#pragma once
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    static DrawNode* create();

    /// A line of half-width `radius` with round ends.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawDot(const Vec2& pos, float radius, const Color4F& color);
    /// A closed polygon of `count` points, filled, with an outline of `borderWidth` (0 = none).
    void drawPolygon(const Vec2* verts, int count, const Color4F& fill, float borderWidth,
                     const Color4F& borderColor);
    void clear();

    const std::vector<ShapePrimitive>& getShapes() const { return shapes_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(RenderContext& ctx, const AffineTransform& toCanvas) override;

protected:
    DrawNode() = default;
    friend struct Construct;

private:
    std::vector<ShapePrimitive> shapes_;
    BlendFunc blend_ = BlendFunc::premultiplied();
};

}  // namespace engine
