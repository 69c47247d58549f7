// The blade trail: a textured ribbon that follows the finger. The newest point is its widest end;
// it narrows towards the oldest, which ends in a point. Points are kept newest first, as point
// texts; a finger jump is filled in with points at most 10 units apart.
//
// Each drawn frame ages the trail: while dimming (or with auto-dim, in a frame without a push)
// it loses its oldest point, and once two or fewer are left it empties (and leaves its parent if
// asked to by finish()).
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/base/Create.h"
#include "engine/base/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

/// The angle of the vector in radians (0 for the zero vector).
float fangle(const engine::Vec2& v);
/// The two corners of the ribbon at b, d either side of the line from a to b.
void f1(const engine::Vec2& a, const engine::Vec2& b, float d, engine::Vec2& first, engine::Vec2& second);

class Blade : public engine::Node {
public:
    /// Built and initialised (autoreleased); null when the initialiser fails.
    static Blade* bladeWithMaximumPoint(int limit);
    /// At most `limit` points (at least 1), half width 5 at the head, an empty trail.
    bool initWithMaximumPoint(int limit);

    /// Records a finger position (ignored while dimming).
    void push(const engine::Vec2& point);
    /// Drops up to n of the oldest points.
    void pop(int n);
    /// Empties the trail and stops dimming; after finish() the blade also leaves its parent.
    void clear();
    void reset() { dimming_ = true; }
    void dim(bool dim) { dimming_ = dim; }
    /// The blade leaves its parent once the trail is empty.
    void finish() { removeWhenEmpty_ = true; }
    /// Rebuilds the ribbon's strip from the trail.
    void populateVertices();
    /// Moves every vertex pair from the third on two places up.
    void shift();

    const std::deque<std::string>& getPath() const { return path_; }
    void setPath(const std::deque<std::string>& path) { path_ = path; }
    int getPointLimit() const { return pointLimit_; }
    engine::Texture2D* getTexture() const { return texture_.get(); }
    void setTexture(engine::Texture2D* texture) { texture_ = texture; }
    float getWidth() const { return width_; }
    void setWidth(float width) { width_ = width; }
    bool getAutoDim() const { return autoDim_; }
    void setAutoDim(bool autoDim) { autoDim_ = autoDim; }
    bool isDimming() const { return dimming_; }

    /// The strip as last built (2 * limit + 5 entries).
    const std::vector<engine::Vec2>& getVertices() const { return vertices_; }
    const std::vector<engine::Vec2>& getCoordinates() const { return coordinates_; }

    void draw(engine::RenderContext& ctx, const engine::AffineTransform& toCanvas) override;
    std::string describe() const override { return "Blade"; }

protected:
    Blade() = default;
    friend struct engine::Construct;

private:
    engine::Vec2 pointAt(size_t index) const;
    /// Drops the oldest points beyond the limit.
    void trimToLimit();
    /// The ageing of one drawn frame.
    void age();
    void removeWhenDone(float dt);

    std::deque<std::string> path_;
    int pointLimit_ = 0;
    engine::RefPtr<engine::Texture2D> texture_;
    float width_ = 5.f;
    bool autoDim_ = false;
    std::vector<engine::Vec2> vertices_;
    std::vector<engine::Vec2> coordinates_;
    bool dimming_ = false;
    bool removeWhenEmpty_ = false;
    bool willPop_ = false;
};
