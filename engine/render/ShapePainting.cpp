// Vector shapes of draw nodes and progress timers through cairo, clipped to the band (cairo's IN
// and SOURCE are unbounded); a pair other than the default through a scratch image and our
// blend loop.
#include <cmath>

#include "engine/render/BandPainter.h"

namespace engine {

// The context is made for the first shape that needs it and kept for later ones. Its surface lies
// directly over the band's pixels, so its pixel (0, 0) is the target's (0, band_.y0), which is why
// paint passes that origin to drawShapes.
cairo_t* BandPainter::cairoForBand() {
    if (!cairo_) {
        surface_ = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bandBits_), CAIRO_FORMAT_ARGB32,
                                                       target_.width, band_.height(), stride_);
        cairo_ = cairo_create(surface_);
    }
    return cairo_;
}

void BandPainter::paint(const ShapeCommand& s) {
    if (s.shapes.empty() || s.opacity == 0) return;
    const AffineD m = toPixel_ * AffineD(s.toCanvas);
    double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
    for (const auto& shape : s.shapes) {
        // Every point is widened by its shape's radius or border, whichever is larger, scaled to
        // pixels by the root of the determinant, with one unit and one pixel to spare. A dot of
        // radius 4 under a uniform scale of 2 gets a pad of 5 and reaches 2 * 5 + 1 = 11 pixels
        // from its centre.
        double pad = std::max(double(shape.radius), double(shape.borderWidth)) + 1.0;
        for (const auto& pt : shape.points) {
            double x, y;
            m.apply(pt.x, pt.y, x, y);
            double scale = std::sqrt(std::abs(m.det())) * pad + 1.0;
            minX = std::min(minX, x - scale); maxX = std::max(maxX, x + scale);
            minY = std::min(minY, y - scale); maxY = std::max(maxY, y + scale);
        }
    }
    IRect region = IRect{int(std::floor(minX)), int(std::floor(minY)), int(std::ceil(maxX)), int(std::ceil(maxY))}
                       .intersect(clip());
    if (region.empty()) return;
    // cairo's default operator, OVER, already gives this blend on premultiplied pixels, so the
    // shapes can go straight into the band.
    if (s.blend == BlendFunc::premultiplied()) {
        withMask(region, [&] { drawShapes(s, m, region, cairoForBand(), 0, band_.y0); });
        return;
    }
    // Another blend pair: the shapes are drawn into a scratch image of the region, which is
    // then blended with the pair wherever the shapes cover a pixel.
    withMask(region, [&] {
        const int w = region.width(), h = region.height();
        // Zeroed for each command, since a zero pixel is what later marks a spot no shape touched.
        // Overlapping shapes merge here first, so the pair is applied once per pixel.
        shapeScratch_.assign(size_t(w) * h, 0u);
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(shapeScratch_.data()), CAIRO_FORMAT_ARGB32, w, h, w * 4);
        cairo_t* cr = cairo_create(surface);
        drawShapes(s, m, region, cr, region.x0, region.y0);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        BlendRun run = blendRunFor(s.blend);
        covered_.resize(size_t(w));
        for (int y = region.y0; y < region.y1; ++y) {
            const uint32_t* src = &shapeScratch_[size_t(y - region.y0) * w];
            // Without this test a pair that replaces the destination would also wipe the pixels
            // around the shapes.
            for (int x = 0; x < w; ++x) covered_[x] = src[x] != 0u;
            run(src, row(y) + region.x0, covered_.data(), w);
        }
    });
}

/// Draws the shapes with cairo into `cr`, whose pixel (0, 0) is the target's pixel
/// (originX, originY), clipped to the region.
void BandPainter::drawShapes(const ShapeCommand& s, const AffineD& m, const IRect& region, cairo_t* cr, int originX,
                             int originY) {
    // The band's context is reused, so the clip and matrix set below must not outlast this call.
    // The clip comes before the matrix because its rectangle is in pixels, not in the shapes'
    // units.
    cairo_save(cr);
    cairo_rectangle(cr, region.x0 - originX, region.y0 - originY, region.width(), region.height());
    cairo_clip(cr);
    cairo_matrix_t matrix;
    // Subtracting the origin moves target pixels onto the surface: with originY 128, target row
    // 130 becomes row 2.
    cairo_matrix_init(&matrix, m.a, m.b, m.c, m.d, m.tx - originX, m.ty - originY);
    cairo_set_matrix(cr, &matrix);
    double opacity = s.opacity / 255.0;
    auto source = [&](const Color4F& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * opacity); };
    for (const auto& shape : s.shapes) {
        const auto& pts = shape.points;
        switch (shape.kind) {
            case ShapePrimitive::Kind::Dot:
                if (pts.empty()) break;
                cairo_new_path(cr);
                cairo_arc(cr, pts[0].x, pts[0].y, shape.radius, 0, 2 * M_PI);
                source(shape.fill);
                cairo_fill(cr);
                break;
            case ShapePrimitive::Kind::Segment:
                if (pts.size() < 2) break;
                cairo_new_path(cr);
                cairo_move_to(cr, pts[0].x, pts[0].y);
                cairo_line_to(cr, pts[1].x, pts[1].y);
                cairo_set_line_width(cr, 2.0 * shape.radius);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                source(shape.fill);
                cairo_stroke(cr);
                break;
            case ShapePrimitive::Kind::Polygon:
                if (pts.size() < 2) break;
                cairo_new_path(cr);
                cairo_move_to(cr, pts[0].x, pts[0].y);
                for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
                cairo_close_path(cr);
                if (shape.fill.a > 0.f) {
                    source(shape.fill);
                    // The path is kept for the border, which is stroked over the fill. The stroke
                    // is centred on the outline, hence the doubled width: borderWidth 2 covers 2
                    // units on either side.
                    cairo_fill_preserve(cr);
                }
                if (shape.borderWidth > 0.f && shape.border.a > 0.f) {
                    cairo_set_line_width(cr, 2.0 * shape.borderWidth);
                    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
                    source(shape.border);
                    cairo_stroke_preserve(cr);
                }
                cairo_new_path(cr);
                break;
        }
    }
    cairo_restore(cr);
    // Finishes cairo's pending drawing, so that code reading or writing the pixels directly finds
    // the shapes there.
    cairo_surface_flush(cairo_get_target(cr));
}

}  // namespace engine
