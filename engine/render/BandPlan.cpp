/*
 * Decides which rows of a target to draw and how many bands to split them into. planBands gets a
 * padded pixel box for each command from reachOf, joins their rows and adds up their areas. Little
 * work gets a single band, and more work gets as many as the row count allows.
 */
#include "engine/render/BandPlan.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "engine/render/PixmanTransform.h"

namespace engine {

namespace {

/// The rows a command can reach (a pixel-space box, with a margin of two rows and columns for
/// the fringes of bilinear sampling and antialiased edges) and its pixel count; none for the
/// state commands.
struct Reach {
    // Starts inside out, so the first add sets all four sides and any() stays false until then.
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    void add(double x, double y, double pad = 0) {
        minX = std::min(minX, x - pad), maxX = std::max(maxX, x + pad);
        minY = std::min(minY, y - pad), maxY = std::max(maxY, y + pad);
    }
    bool any() const { return minX <= maxX; }
};

Reach reachOf(const DrawCommand& command, const AffineD& toPixel) {
    Reach r;
    if (const auto* q = std::get_if<QuadCommand>(&command)) {
        const AffineD m = toPixel * AffineD(q->toCanvas);
        const double w = q->size.width, h = q->size.height;
        // All four corners are needed, as the transform may turn or skew the quad.
        for (auto [x, y] : {std::pair{0.0, 0.0}, {w, 0.0}, {0.0, h}, {w, h}}) {
            double px, py;
            m.apply(x, y, px, py);
            r.add(px, py);
        }
    } else if (const auto* t = std::get_if<TrianglesCommand>(&command)) {
        const AffineD m = toPixel * AffineD(t->toCanvas);
        for (const Vertex& v : t->vertices) {
            double px, py;
            m.apply(v.pos.x, v.pos.y, px, py);
            r.add(px, py);
        }
    } else if (const auto* s = std::get_if<ShapeCommand>(&command)) {
        const AffineD m = toPixel * AffineD(s->toCanvas);
        const double scale = std::sqrt(std::abs(m.det()));
        for (const ShapePrimitive& shape : s->shapes) {
            // Pad in pixels around each point: a scale of 2, radius 3 and border 1 give 2 * (3 +
            // 1) + 1 = 9.
            const double pad = scale * (std::max(double(shape.radius), double(shape.borderWidth)) + 1.0) + 1.0;
            for (const Vec2& p : shape.points) {
                double px, py;
                m.apply(p.x, p.y, px, py);
                r.add(px, py, pad);
            }
        }
    }
    if (r.any()) {
        r.minX -= 2, r.minY -= 2;
        r.maxX += 2, r.maxY += 2;
    }
    return r;
}

}  // namespace

BandPlan planBands(const DrawList& list, const PixelTarget& target, int bands, bool clears) {
    BandPlan plan{0, target.height, std::clamp(bands, 1, std::max(target.height, 1))};
    if (clears || plan.bands == 1) return plan;
    const AffineD toPixel(target.canvasToPixel);
    double top = 1e300, bottom = -1e300, pixels = 0;
    for (const DrawCommand& command : list.commands()) {
        const Reach r = reachOf(command, toPixel);
        if (!r.any()) continue;
        // Opposite infinities add up to NaN, which isfinite rejects too, so testing the sum covers
        // all four sides.
        if (!std::isfinite(r.minX + r.maxX + r.minY + r.maxY)) return plan;  // no telling: every row
        const double x0 = std::max(r.minX, 0.0), x1 = std::min(r.maxX, double(target.width));
        const double y0 = std::max(r.minY, 0.0), y1 = std::min(r.maxY, double(target.height));
        if (x1 <= x0 || y1 <= y0) continue;
        top = std::min(top, y0);
        bottom = std::max(bottom, y1);
        // Overlapping boxes count each time, because this measures painting work and not covered
        // area.
        pixels += (x1 - x0) * (y1 - y0);
    }
    // With nothing on the target, top stays above bottom; the plan then keeps its full height.
    if (top >= bottom || pixels < double(kPixelsWorthBands)) {
        plan.bands = 1;
        return plan;
    }
    plan.y0 = std::clamp(int(std::floor(top)), 0, target.height);
    plan.y1 = std::clamp(int(std::ceil(bottom)), plan.y0, target.height);
    // The division rounds down, so bands do not fall below the minimum height unless there is just
    // one: with a minimum of 16, 100 rows allow 6.
    plan.bands = std::clamp((plan.y1 - plan.y0) / kRowsPerBandAtLeast, 1, plan.bands);
    return plan;
}

}  // namespace engine
