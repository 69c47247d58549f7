// What the rasterizer and whatever drives pixman beside it (the renderer's benchmark baselines)
// share: double-precision affine maps and their hand-over to pixman (texture coordinates need more
// than float keeps, and pixman takes 16.16 fixed point), solid colour images, and the pixman
// operators that equal a GL blend pair exactly on premultiplied colour.
#pragma once
#include <pixman.h>

#include <cmath>

#include "engine/base/Math.h"
#include "engine/render/DrawList.h"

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
