// A progress timer: shows part of a sprite's picture, as a bar that grows from a midpoint or as
// a radial sweep clockwise from twelve o'clock, by a percentage 0-100.
#pragma once
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    /// The sprite is held, not added as a child; the timer takes its size.
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);
    ~ProgressTimer() override;

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    /// 0-100 (clamped).
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    /// Where the bar grows from or the sweep turns about, as a fraction of the size.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    /// For bars: how much each axis follows the percentage ((1, 0) grows in x only, (0, 1) in y).
    void setBarChangeRate(const Vec2& rate) { barChangeRate_ = rate; }
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    /// Sweeps counter-clockwise (radial) or shrinks the other way (bar).
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_; }
    /// Tint and opacity are the sprite's.
    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

    /// The covered polygon as fractions of the size (triangles, three points each).
    std::vector<Vec2> coveredTriangles() const;

    void draw(RenderContext& ctx, const AffineTransform& toCanvas) override;

protected:
    ProgressTimer() = default;
    friend struct Construct;

private:
    std::vector<Vec2> barTriangles() const;
    std::vector<Vec2> radialTriangles() const;

    Sprite* sprite_ = nullptr;  // retained
    Type type_ = Type::Radial;
    float percentage_ = 0.f;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1.f, 1.f};
    bool reverse_ = false;
};

}  // namespace engine
