// A motion streak: a ribbon that follows the node's position. Each frame, a new point is kept when
// the node has moved at least `minSeg` from the last one; points fade out and are dropped when
// older than `fade` seconds. The ribbon is `stroke` wide, textured across its width, tinted with
// the streak's colour and drawn in its parent's space (the points are where the node was).
#pragma once
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class MotionStreak : public Node {
public:
    static MotionStreak* create(float fade, float minSeg, float stroke, const Color3B& color,
                                const std::string& textureFile);
    static MotionStreak* create(float fade, float minSeg, float stroke, const Color3B& color,
                                Texture2D* texture);
    bool initWithFade(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture);

    struct Point {
        Vec2 pos;      // in the parent's space
        float age = 0.f;
    };
    const std::vector<Point>& getPoints() const { return points_; }
    /// Drops every point (the ribbon starts again from the current position).
    void reset() { points_.clear(); }

    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    float getFade() const { return fade_; }
    float getMinSeg() const { return minSeg_; }
    float getStroke() const { return stroke_; }
    void setStroke(float stroke) { stroke_ = stroke; }

    void update(float dt) override;
    using Node::visit;
    void visit(RenderContext& ctx, const AffineTransform& parentToCanvas) override;
    void draw(RenderContext& ctx, const AffineTransform& toCanvas) override;

protected:
    MotionStreak() = default;
    friend struct Construct;

private:
    /// Ages the points, drops the expired ones and keeps the current position if far enough.
    void advance(float dt);

    float fade_ = 1.f, minSeg_ = 1.f, stroke_ = 1.f;
    RefPtr<Texture2D> texture_;
    BlendFunc blend_ = BlendFunc::premultiplied();
    std::vector<Point> points_;  // oldest first
    AffineTransform parentToCanvas_;
};

}  // namespace engine
