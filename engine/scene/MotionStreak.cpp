/*
 * Draws a fading ribbon behind a moving node. Each update ages the recorded points, drops those
 * past the fade time and records the current position if the node has moved far enough. Drawing
 * turns the points, kept oldest first in the parent's space, into one triangle strip whose alpha
 * falls with age. The visit step saves the parent's transform because the points already contain
 * the node's position.
 */
#include "engine/scene/MotionStreak.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/render/TextureCache.h"

namespace engine {

MotionStreak* MotionStreak::create(float fade, float minSeg, float stroke, const Color3B& color,
                                   const std::string& textureFile) {
    return create(fade, minSeg, stroke, color, TextureCache::getInstance()->addImage(textureFile));
}

MotionStreak* MotionStreak::create(float fade, float minSeg, float stroke, const Color3B& color,
                                   Texture2D* texture) {
    return createWith<MotionStreak>(
        [&](MotionStreak& streak) { return streak.initWithFade(fade, minSeg, stroke, color, texture); });
}

bool MotionStreak::initWithFade(float fade, float minSeg, float stroke, const Color3B& color,
                                Texture2D* texture) {
    Node::init();
    // The points carry the position; the node itself draws at its parent's origin.
    setAnchorPoint(Vec2(0.f, 0.f));
    // The small floor keeps the age / fade_ division in draw away from zero when a fade of 0 or
    // less is passed.
    fade_ = std::max(fade, 1e-6f);
    minSeg_ = std::max(minSeg, 0.f);
    stroke_ = stroke;
    setColor(color);
    setTexture(texture);
    scheduleUpdate();
    return true;
}

void MotionStreak::setTexture(Texture2D* texture) { texture_ = texture; }

void MotionStreak::update(float dt) { advance(dt); }

void MotionStreak::advance(float dt) {
    for (Point& p : points_) p.age += dt;
    // Points are added at the back with age 0 and age together, so the expired ones are always at
    // the front. With a fade of 0.5 and ages 0.55, 0.3 and 0, just the first is erased.
    auto expired = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return p.age < fade_; });
    points_.erase(points_.begin(), expired);
    // Distance is measured from the last recorded point, so slow movement adds up: with minSeg 3,
    // steps of 2 record a point on every second update. A minSeg of 0 records one on each update,
    // even at rest.
    if (points_.empty() || points_.back().pos.distance(position_) >= minSeg_) {
        points_.push_back(Point{position_, 0.f});
    }
}

void MotionStreak::visit(RenderContext& ctx, const AffineTransform& parentToCanvas) {
    // Stored before Node::visit so that draw has this frame's value. Using the node's own
    // transform in draw would add its position a second time.
    parentToCanvas_ = parentToCanvas;
    Node::visit(ctx, parentToCanvas);
}

// A strip with two vertices per point, offset either side along the normal of the path there.
void MotionStreak::draw(RenderContext& ctx, const AffineTransform&) {
    // A strip needs two points, which also keeps n - 1 below from being zero.
    if (points_.size() < 2 || !ctx.list) return;
    TrianglesCommand cmd;
    cmd.texture = texture_.get();
    cmd.strip = true;
    cmd.toCanvas = parentToCanvas_;
    cmd.blend = blend_;
    const size_t n = points_.size();
    cmd.vertices.reserve(n * 2);
    const float half = stroke_ * 0.5f;
    for (size_t i = 0; i < n; ++i) {
        // The direction at a point runs from its previous to its next neighbour, which smooths
        // corners. The two ends use themselves in place of the missing neighbour.
        Vec2 before = points_[i > 0 ? i - 1 : i].pos;
        Vec2 after = points_[i + 1 < n ? i + 1 : i].pos;
        Vec2 dir = (after - before).normalized();
        // A quarter turn of the direction: a path going right, (1, 0), has normal (0, 1), so a
        // stroke of 10 puts the vertices 5 above and 5 below.
        Vec2 normal(-dir.y, dir.x);
        float life = 1.f - std::clamp(points_[i].age / fade_, 0.f, 1.f);
        // Vertex colours multiply premultiplied texels channel by channel, so they are premultiplied.
        const auto a = uint8_t(std::lround(opacity_ * life));
        // Adding 127 rounds to the nearest value instead of down: at opacity 255 and a quarter of
        // the fade gone, a is 191, and a channel of 200 becomes 38327 / 255 = 150, not 149.
        auto pm = [a](uint8_t c) { return uint8_t((c * a + 127) / 255); };
        Color4B c(pm(color_.r), pm(color_.g), pm(color_.b), a);
        // Runs from 0 at the oldest point to 1 at the newest, stretching the texture once along
        // the streak by point count, not by length.
        float v = float(i) / float(n - 1);
        cmd.vertices.push_back(Vertex{points_[i].pos + normal * half, Vec2(0.f, v), c});
        cmd.vertices.push_back(Vertex{points_[i].pos - normal * half, Vec2(1.f, v), c});
    }
    ctx.list->add(std::move(cmd));
}

}  // namespace engine
