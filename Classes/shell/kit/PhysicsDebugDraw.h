// The physics library's debug drawing through the engine: what a world draws (shapes, joints,
// bounding boxes, broad-phase pairs, centres of mass, as its flags say) is kept as outlines (solid
// shapes too) and dots in design units and handed to a frame's draw list by the node that draws it, so it lands where
// that node's draw step is in the frame (under the children of z 0 and above, say).
//
//   debugDraw_ = std::make_unique<PhysicsDebugDraw>(physics_->def().pointsPerMeter);
//   debugDraw_->SetFlags(PhysicsDebugDraw::kEverything);
//   physics_->setDebugDraw(debugDraw_.get());
//   draw(ctx, toCanvas):  physics_->debugDraw(); debugDraw_->flush(ctx, toCanvas);
#pragma once
#include <vector>

#include <box2d/box2d.h>

#include "engine/render/DrawList.h"

namespace engine {
struct RenderContext;
}

class PhysicsDebugDraw : public b2Draw {
public:
    /// Shapes, joints, bounding boxes, broad-phase pairs and centres of mass.
    static constexpr uint32 kEverything = e_shapeBit | e_jointBit | e_aabbBit | e_pairBit | e_centerOfMassBit;
    /// Segments a circle is drawn with.
    static constexpr int kCircleSegments = 16;

    explicit PhysicsDebugDraw(float pointsPerMeter) : pointsPerMeter_(pointsPerMeter) {}

    void DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
    void DrawTransform(const b2Transform& xf) override;
    void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;

    /// What was drawn since the last flush, in design units.
    const std::vector<engine::ShapePrimitive>& shapes() const { return shapes_; }
    /// Adds what was drawn to the frame's draw list under `toCanvas` (the drawing node's
    /// transform) and forgets it.
    void flush(engine::RenderContext& ctx, const engine::AffineTransform& toCanvas);

private:
    engine::Vec2 point(const b2Vec2& metres) const { return {metres.x * pointsPerMeter_, metres.y * pointsPerMeter_}; }
    void outline(const std::vector<engine::Vec2>& points, const b2Color& color);
    std::vector<engine::Vec2> circle(const b2Vec2& center, float radius) const;

    float pointsPerMeter_;
    std::vector<engine::ShapePrimitive> shapes_;
};
