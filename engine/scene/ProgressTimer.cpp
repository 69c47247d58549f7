/*
 * Draws part of a sprite's picture, either as a bar or as a radial sweep, according to a
 * percentage. The covered part is first worked out as triangles in fractions of the picture, with
 * (0, 0) at the lower left and (1, 1) at the upper right. Drawing then scales these to the content
 * size and finds matching texture coordinates. The sprite is held by reference and supplies
 * texture, tint, opacity, blend and flips; it is not visited as a child.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Create.h"

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createWith<ProgressTimer>([&](ProgressTimer& timer) { return timer.initWithSprite(sprite); });
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    Node::init();
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setSprite(sprite);
    return true;
}

ProgressTimer::~ProgressTimer() {
    if (sprite_) sprite_->release();
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == sprite_) return;
    // The new sprite is retained before the old one is released, in case the old one holds the
    // last other reference to it.
    if (sprite) sprite->retain();
    if (sprite_) sprite_->release();
    sprite_ = sprite;
    setContentSize(sprite_ ? sprite_->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.f, 100.f); }

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    midpoint_ = Vec2(std::clamp(midpoint.x, 0.f, 1.f), std::clamp(midpoint.y, 0.f, 1.f));
}

void ProgressTimer::setColor(const Color3B& color) {
    Node::setColor(color);
    // Drawing reads the tint from the sprite, so it has to be passed on to show.
    if (sprite_) sprite_->setColor(color);
}

void ProgressTimer::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (sprite_) sprite_->setOpacity(opacity);
}

std::vector<Vec2> ProgressTimer::coveredTriangles() const {
    if (percentage_ <= 0.f) return {};
    return type_ == Type::Bar ? barTriangles() : radialTriangles();
}

// The bar is a rectangle about the midpoint whose extent on each axis goes from (1 - rate) at 0 %
// to 1 at 100 %; where it would stick out of the picture it is pushed back inside.
std::vector<Vec2> ProgressTimer::barTriangles() const {
    const float alpha = percentage_ / 100.f;
    // With rate (1, 0), midpoint (0, 0.5) and 25 %, the extent is 0.25 by 1. On x that spans
    // -0.125 to 0.125, which is pushed to 0 to 0.25: a bar growing from the left. Reversed, the
    // midpoint is mirrored and the bar covers 0.75 to 1.
    auto extent = [alpha](float rate) { return (1.f - rate) + alpha * rate; };
    Vec2 half(extent(barChangeRate_.x) * 0.5f, extent(barChangeRate_.y) * 0.5f);
    Vec2 mid = midpoint_;
    if (reverse_) mid = Vec2(1.f - mid.x, 1.f - mid.y);
    Vec2 lo = mid - half, hi = mid + half;
    auto fit = [](float& a, float& b) {
        if (a < 0.f) { b -= a; a = 0.f; }
        if (b > 1.f) { a -= b - 1.f; b = 1.f; }
        // Moving the range down from 1 can push its lower end below 0 again.
        a = std::max(a, 0.f);
    };
    fit(lo.x, hi.x);
    fit(lo.y, hi.y);
    return {Vec2(lo.x, lo.y), Vec2(hi.x, lo.y), Vec2(hi.x, hi.y),
            Vec2(lo.x, lo.y), Vec2(hi.x, hi.y), Vec2(lo.x, hi.y)};
}

// A fan about the midpoint: from straight up, along the picture's edge through every corner the
// sweep has passed, to where the sweep's ray leaves the picture.
std::vector<Vec2> ProgressTimer::radialTriangles() const {
    constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;
    const Vec2 mid = midpoint_;
    const float sweep = kTwoPi * percentage_ / 100.f;
    const float side = reverse_ ? -1.f : 1.f;
    // Clockwise angle from straight up (counter-clockwise when reversed), in [0, 2pi).
    auto angleOf = [&](Vec2 p) {
        Vec2 d = p - mid;
        // The arguments are x then y, so that angle 0 points up instead of right.
        float a = std::atan2(side * d.x, d.y);
        return a < 0.f ? a + kTwoPi : a;
    };
    // Finds the nearest picture edge along the ray. Axes on which the ray hardly moves are
    // skipped, as they would divide by almost zero.
    auto edgePoint = [&](float angle) {
        Vec2 dir(side * std::sin(angle), std::cos(angle));
        float t = 1e9f;
        if (dir.x > 1e-6f) t = std::min(t, (1.f - mid.x) / dir.x);
        if (dir.x < -1e-6f) t = std::min(t, -mid.x / dir.x);
        if (dir.y > 1e-6f) t = std::min(t, (1.f - mid.y) / dir.y);
        if (dir.y < -1e-6f) t = std::min(t, -mid.y / dir.y);
        return mid + dir * t;
    };
    std::vector<std::pair<float, Vec2>> corners;
    for (Vec2 c : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
        // A corner lying on the midpoint has no direction; one at angle 0 is straight above it,
        // where the rim starts anyway.
        if (c == mid) continue;
        float a = angleOf(c);
        if (a > 0.f) corners.emplace_back(a, c);
    }
    std::sort(corners.begin(), corners.end(), [](auto& l, auto& r) { return l.first < r.first; });

    std::vector<Vec2> rim{edgePoint(0.f)};
    for (auto& [angle, corner] : corners) {
        // A corner exactly at the sweep's end is left out, because the end point added below falls
        // on it.
        if (angle < sweep) rim.push_back(corner);
    }
    // At 100 % the first point is reused, so that rounding in the sine leaves no gap.
    rim.push_back(sweep >= kTwoPi ? rim.front() : edgePoint(sweep));

    std::vector<Vec2> tris;
    // With a central midpoint and 25 %, the rim is (0.5, 1), (1, 1), (1, 0.5), which gives two
    // triangles.
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        tris.push_back(mid);
        tris.push_back(rim[i]);
        tris.push_back(rim[i + 1]);
    }
    return tris;
}

void ProgressTimer::draw(RenderContext& ctx, const AffineTransform& toCanvas) {
    if (!sprite_ || !ctx.list) return;
    std::vector<Vec2> tris = coveredTriangles();
    if (tris.empty()) return;
    const Texture2D* texture = sprite_->getTexture();
    const Rect texRect = sprite_->getTextureRect();
    const Size size = contentSize_;
    // Without a texture a size of 1 stands in, which keeps the divisions below valid.
    const float texW = texture ? float(texture->getPixelsWide()) : 1.f;
    const float texH = texture ? float(texture->getPixelsHigh()) : 1.f;
    const Color3B tint = sprite_->getColor();
    // Vertex colours multiply premultiplied texels channel by channel, so they are premultiplied.
    const uint8_t a = sprite_->getOpacity();
    // Adding 127 rounds to the nearest value: 200 at opacity 128 gives 25727 / 255, which is 100.
    auto pm = [a](uint8_t c) { return uint8_t((c * a + 127) / 255); };
    const Color4B color(pm(tint.r), pm(tint.g), pm(tint.b), a);

    TrianglesCommand cmd;
    cmd.texture = texture;
    cmd.toCanvas = toCanvas;
    cmd.blend = sprite_->getBlendFunc();
    cmd.vertices.reserve(tris.size());
    for (Vec2 f : tris) {
        // Flips change only the texture coordinates, so the picture is mirrored while the covered
        // area stays where it is.
        float fx = sprite_->isFlipX() ? 1.f - f.x : f.x;
        float fy = sprite_->isFlipY() ? 1.f - f.y : f.y;
        Vertex v;
        v.pos = Vec2(f.x * size.width, f.y * size.height);
        // Texture rows run from the top, node y from the bottom.
        v.uv = Vec2((texRect.origin.x + fx * texRect.size.width) / texW,
                    (texRect.origin.y + (1.f - fy) * texRect.size.height) / texH);
        v.color = color;
        cmd.vertices.push_back(v);
    }
    ctx.list->add(std::move(cmd));
}

}  // namespace engine
