// What the rasterizer and whatever drives pixman beside it (the renderer's benchmark baselines)
// share: double-precision affine maps and their hand-over to pixman (texture coordinates need more
// than float keeps, and pixman takes 16.16 fixed point), where a quad lands on the pixels and
// which texels it reads, solid colour images, and the pixman operators that equal a GL blend pair
// exactly on premultiplied colour.
#pragma once
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct AffineD {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    AffineD() = default;
    AffineD(double a_, double b_, double c_, double d_, double tx_, double ty_)
        : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_) {}
    explicit AffineD(const AffineTransform& t) : a(t.a), b(t.b), c(t.c), d(t.d), tx(t.tx), ty(t.ty) {}
    AffineD operator*(const AffineD& f) const {  // this after f
        return {a * f.a + c * f.b, b * f.a + d * f.b, a * f.c + c * f.d, b * f.c + d * f.d,
                a * f.tx + c * f.ty + tx, b * f.tx + d * f.ty + ty};
    }
    double det() const { return a * d - b * c; }
    AffineD inverse() const {
        double id = 1.0 / det();
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
    void apply(double x, double y, double& ox, double& oy) const {
        ox = a * x + c * y + tx;
        oy = b * x + d * y + ty;
    }
};

/// A box of whole pixels, x1 and y1 excluded.
struct IRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool operator==(const IRect&) const = default;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    IRect intersect(const IRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

/// The pixels whose centres lie inside a pixel-space box (GL's rasterisation rule).
inline IRect centresInside(const Rect& r) {
    auto lo = [](double v) { return int(std::ceil(v - 0.5)); };
    return {lo(r.getMinX()), lo(r.getMinY()), lo(r.getMaxX()), lo(r.getMaxY())};
}

/// A vertex colour with its opacity folded into rgb, as premultiplied ARGB.
inline uint32_t premultiplyColor(Color4B c) {
    auto mul = [&](uint32_t v) { return (v * c.a + 127) / 255; };
    return (uint32_t(c.a) << 24) | (mul(c.r) << 16) | (mul(c.g) << 8) | mul(c.b);
}

/// Where a quad lands and what it reads.
struct QuadPlacement {
    AffineD quadToPixel;
    Rect bounds;                           // the quad's box in pixel space
    bool axisAligned = false;
    IRect region;                          // the pixels it may touch, inside the clip
    int rx = 0, ry = 0, rw = 1, rh = 1;    // its texture's rectangle in texels (1 x 1 for a colour)
    AffineD pixelToTex;                    // pixel space to those texels (y down), with the flips
};

/// Places `q` through `toPixel` inside `clip`; false when it draws nothing (no area, fully
/// transparent under the default blend, a degenerate map, outside the clip, or an empty texture
/// rectangle). An axis-aligned quad touches the pixels whose centres it covers, a turned one its
/// whole bounding box.
inline bool placeQuad(const QuadCommand& q, const AffineD& toPixel, const IRect& clip, QuadPlacement& out) {
    if (q.size.width == 0.f || q.size.height == 0.f) return false;
    // A fully transparent fragment is a no-op only for the default pair; others may still
    // change the destination (a (ZERO, ONE_MINUS_DST_ALPHA) stamp, for one).
    if (q.color.a == 0 && q.blend == BlendFunc::premultiplied()) return false;
    const AffineD m = toPixel * AffineD(q.toCanvas);
    if (std::abs(m.det()) < 1e-12) return false;
    out.quadToPixel = m;
    out.bounds = AffineTransform{float(m.a), float(m.b), float(m.c), float(m.d), float(m.tx), float(m.ty)}
                     .applyToRect(Rect(0.f, 0.f, q.size.width, q.size.height));
    const Rect& b = out.bounds;
    out.axisAligned = std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9;
    out.region = (out.axisAligned ? centresInside(b)
                                  : IRect{int(std::floor(b.getMinX())), int(std::floor(b.getMinY())),
                                          int(std::ceil(b.getMaxX())), int(std::ceil(b.getMaxY()))})
                     .intersect(clip);
    if (out.region.empty()) return false;
    // A texture's rectangle is its own image (so that sampling never reaches the texels around
    // it); a solid colour reads one texel.
    out.rx = 0, out.ry = 0, out.rw = 1, out.rh = 1;
    if (const Texture2D* tex = q.texture) {
        out.rx = std::clamp(int(std::lround(q.texRect.origin.x)), 0, tex->getPixelsWide());
        out.ry = std::clamp(int(std::lround(q.texRect.origin.y)), 0, tex->getPixelsHigh());
        out.rw = std::min(int(std::lround(q.texRect.size.width)), tex->getPixelsWide() - out.rx);
        out.rh = std::min(int(std::lround(q.texRect.size.height)), tex->getPixelsHigh() - out.ry);
        if (out.rw <= 0 || out.rh <= 0) return false;
    }
    // Quad space (y up) to source texels (y down), with the flips.
    const double sx = out.rw / double(q.size.width), sy = out.rh / double(q.size.height);
    const AffineD quadToTex(q.flipX ? -sx : sx, 0, 0, q.flipY ? sy : -sy, q.flipX ? out.rw : 0, q.flipY ? 0 : out.rh);
    out.pixelToTex = quadToTex * m.inverse();
    return true;
}

inline pixman_fixed_t toPixmanFixed(double v) { return pixman_fixed_t(std::llround(v * 65536.0)); }

inline void setPixmanTransform(pixman_image_t* image, const AffineD& m) {
    pixman_transform_t t;
    t.matrix[0][0] = toPixmanFixed(m.a);
    t.matrix[0][1] = toPixmanFixed(m.c);
    t.matrix[0][2] = toPixmanFixed(m.tx);
    t.matrix[1][0] = toPixmanFixed(m.b);
    t.matrix[1][1] = toPixmanFixed(m.d);
    t.matrix[1][2] = toPixmanFixed(m.ty);
    t.matrix[2][0] = 0;
    t.matrix[2][1] = 0;
    t.matrix[2][2] = pixman_fixed_1;
    pixman_image_set_transform(image, &t);
}

/// A solid image of a premultiplied ARGB colour (with component alpha when asked); the caller
/// unrefs it.
inline pixman_image_t* solidImage(uint32_t argb, bool componentAlpha) {
    auto channel = [argb](int shift) { return uint16_t(((argb >> shift) & 0xffu) * 257); };
    pixman_color_t color{channel(16), channel(8), channel(0), channel(24)};
    pixman_image_t* image = pixman_image_create_solid_fill(&color);
    if (componentAlpha) pixman_image_set_component_alpha(image, 1);
    return image;
}

/// The pixman operator that equals a GL pair exactly on premultiplied colour, if any.
inline bool pixmanOperator(BlendFunc b, pixman_op_t& op) {
    using F = BlendFactor;
    struct Pair { F s, d; pixman_op_t op; };
    static constexpr Pair pairs[] = {
        {F::One, F::OneMinusSrcAlpha, PIXMAN_OP_OVER},  {F::DstAlpha, F::Zero, PIXMAN_OP_IN},
        {F::Zero, F::OneMinusSrcAlpha, PIXMAN_OP_OUT_REVERSE}, {F::One, F::One, PIXMAN_OP_ADD},
        {F::One, F::Zero, PIXMAN_OP_SRC},               {F::Zero, F::SrcAlpha, PIXMAN_OP_IN_REVERSE},
    };
    for (const auto& p : pairs)
        if (p.s == b.src && p.d == b.dst) {
            op = p.op;
            return true;
        }
    return false;
}

}  // namespace engine
