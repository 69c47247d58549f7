// Pictures and solid quads. pixman draws what its fast paths draw well (pictures at unit scale,
// untinted scaled pictures blended over, solid colours); our own loops (PictureLoops.cpp) draw
// the rest of the linear-filtered pictures in one pass with pixman's bytes: tinted pictures (a
// tint is a component-alpha mask, which pixman takes in two slow passes), turned pictures under
// every operator and blend pair, scaled pictures under the other operators. What neither covers
// (nearest-filtered pictures off texel centres, pictures of one texel's width) goes through
// pixman and, for a pair it has no operator for, our blend loop over a scratch copy.
#include <algorithm>
#include <cmath>

#include "engine/render/BandPainter.h"
#include "engine/render/PictureSource.h"
#include "engine/render/Texture2D.h"

namespace engine {

using pixelops::Op;

namespace {

/// Operators that change destination pixels where the source is transparent: outside a turned
/// quad (whose bounding box they would cover) they must not run.
bool touchesUncovered(pixman_op_t op) {
    return op == PIXMAN_OP_SRC || op == PIXMAN_OP_IN || op == PIXMAN_OP_IN_REVERSE;
}

/// Whether pixel centres of the region land on texel centres at unit scale; if so, the texel of
/// the region's first pixel and the direction along a row and down the rows (-1 when mirrored).
bool texelAligned(const AffineD& p, const IRect& r, int& tx0, int& ty0, int& stepX, int& stepY, int rw, int rh) {
    if (std::abs(std::abs(p.a) - 1.0) > 1e-9 || std::abs(std::abs(p.d) - 1.0) > 1e-9) return false;
    double u, v;
    p.apply(r.x0 + 0.5, r.y0 + 0.5, u, v);
    const double fu = u - std::floor(u), fv = v - std::floor(v);
    if (std::abs(fu - 0.5) > 1e-6 || std::abs(fv - 0.5) > 1e-6) return false;
    tx0 = int(std::floor(u));
    ty0 = int(std::floor(v));
    stepX = p.a > 0 ? 1 : -1;
    stepY = p.d > 0 ? 1 : -1;
    const int txEnd = tx0 + stepX * (r.width() - 1), tyEnd = ty0 + stepY * (r.height() - 1);
    auto inside = [](int i, int n) { return i >= 0 && i < n; };
    return inside(tx0, rw) && inside(txEnd, rw) && inside(ty0, rh) && inside(tyEnd, rh);
}

/// The mask pixman applies to a textured quad's source for operator `op`: none for an untinted
/// opaque quad, else its opacity, or the tint (a component-alpha mask) where the operator takes
/// one as GL does; OVER takes a tint as OUT_REVERSE by the opacity then ADD through the tint,
/// which is the tinted source blended over in one pass.
PictureSource::Mask pixmanMask(pixman_op_t op, bool tinted, uint8_t opacity) {
    if (!tinted && opacity == 255) return PictureSource::Mask::None;
    if (!tinted || op == PIXMAN_OP_OUT_REVERSE || op == PIXMAN_OP_IN_REVERSE) return PictureSource::Mask::Opacity;
    return PictureSource::Mask::Tint;
}

}  // namespace

QuadReading readQuad(const QuadCommand& q, const QuadPlacement& p, const IRect& region) {
    QuadReading out;
    const Texture2D* tex = q.texture;
    out.texelExact = tex && p.axisAligned &&
                     texelAligned(p.pixelToTex, region, out.texX0, out.texY0, out.stepX, out.stepY, p.rw, p.rh);
    out.srcX0 = int(std::floor(p.bounds.getMinX()));
    out.srcY0 = int(std::floor(p.bounds.getMinY()));
    out.sourceMap = p.pixelToTex * AffineD(1, 0, 0, 1, out.srcX0, out.srcY0);
    if (!tex || p.rw < 2 || p.rh < 2 || p.rw > 16384 || p.rh > 16384) return out;
    out.ownLoops = true;
    PictureSource& src = out.src;
    src.bits = tex->pixels() + size_t(p.ry) * tex->getPixelsWide() + p.rx;
    src.w = p.rw;
    src.h = p.rh;
    src.stride = size_t(tex->getPixelsWide());
    src.alphaOr = tex->isOpaque() ? 0xff000000u : 0u;
    out.oneToOne = out.texelExact && out.stepX == 1;
    out.bilinear = !out.texelExact && tex->getFilter() == TextureFilter::Linear;
    if (out.oneToOne) {
        src.reading = PictureSource::Reading::OneToOne;
        src.columnOffset = out.texX0 - region.x0;
        src.rowBase = out.texY0 - out.stepY * region.y0;
        src.rowStep = out.stepY;
    } else if (out.bilinear) {
        src.reading = PictureSource::Reading::Bilinear;
        src.pad = p.axisAligned;  // upright pictures clamp at their edge texels, turned ones fade out
        src.map.m[0][0] = toPixmanFixed(out.sourceMap.a);
        src.map.m[0][1] = toPixmanFixed(out.sourceMap.c);
        src.map.m[0][2] = toPixmanFixed(out.sourceMap.tx);
        src.map.m[1][0] = toPixmanFixed(out.sourceMap.b);
        src.map.m[1][1] = toPixmanFixed(out.sourceMap.d);
        src.map.m[1][2] = toPixmanFixed(out.sourceMap.ty);
        src.originX = out.srcX0;
        src.originY = out.srcY0;
    }
    return out;
}

void BandPainter::paint(const QuadCommand& q) {
    QuadPlacement placement;
    if (!placeQuad(q, toPixel_, clip(), placement)) return;
    const AffineD& quadToPixel = placement.quadToPixel;
    const bool axisAligned = placement.axisAligned;
    const IRect& region = placement.region;
    const int rx = placement.rx, ry = placement.ry, rw = placement.rw, rh = placement.rh;
    const AffineD& pixelToTex = placement.pixelToTex;
    const Texture2D* tex = q.texture;
    // A quad shrunk below 1/30000 of its texels covers no pixel centre worth drawing, and its
    // texel steps would not fit pixman's fixed point.
    if (std::max({std::abs(pixelToTex.a), std::abs(pixelToTex.b), std::abs(pixelToTex.c), std::abs(pixelToTex.d)}) > 3e4)
        return;

    const Color4B c = q.color;
    const bool tinted = c.r != 255 || c.g != 255 || c.b != 255;
    const uint32_t tint = premultiplyColor(c);  // the GL vertex colour with opacity folded into rgb

    QuadReading reading = readQuad(q, placement, region);
    const bool texelExact = reading.texelExact;
    const int texX0 = reading.texX0, texY0 = reading.texY0, stepX = reading.stepX, stepY = reading.stepY;
    srcX0_ = reading.srcX0;
    srcY0_ = reading.srcY0;
    const AffineD& sourceMap = reading.sourceMap;

    pixman_op_t op = PIXMAN_OP_OVER;
    const bool viaPixman = pixmanOperator(q.blend, op) && (axisAligned || !touchesUncovered(op));

    // Our own loops: the picture read as pixman reads it, and drawn in one pass.
    if (reading.ownLoops) {
        PictureSource& src = reading.src;
        const bool oneToOne = reading.oneToOne, bilinear = reading.bilinear;
        if (viaPixman && (oneToOne || bilinear)) {
            src.mask = pixmanMask(op, tinted, c.a);
            src.maskValue = src.mask == PictureSource::Mask::Tint ? tint : c.a;
            Op own;
            // pixman's own fast paths stay: pictures at unit scale under an opacity at most, and
            // untinted scaled ones blended over (under an opacity at most), added or copied.
            const bool pixmanIsFast =
                axisAligned &&
                (oneToOne ? src.mask != PictureSource::Mask::Tint
                          : (src.mask == PictureSource::Mask::None &&
                             (op == PIXMAN_OP_OVER || op == PIXMAN_OP_SRC || op == PIXMAN_OP_ADD)) ||
                                (src.mask == PictureSource::Mask::Opacity && op == PIXMAN_OP_OVER));
            if (!pixmanIsFast && pixelops::opFor(op, own)) {
                // An upright scaled picture is sampled by pixman's fast scaled path.
                pixman_image_t* sampler =
                    axisAligned && bilinear ? pixmanSource(*tex, rx, ry, rw, rh, false, sourceMap, true) : nullptr;
                withMask(region,
                         [&] { operatorOwn(src, own, region, axisAligned ? nullptr : &quadToPixel, q.size, sampler); });
                if (sampler) pixman_image_unref(sampler);
                return;
            }
        } else if (!viaPixman && (oneToOne || bilinear) && !(texelExact && !tinted && c.a == 255)) {
            src.mask = tinted ? PictureSource::Mask::Tint : c.a != 255 ? PictureSource::Mask::Opacity
                                                                      : PictureSource::Mask::None;
            src.maskValue = tinted ? tint : c.a;
            // An upright scaled picture is sampled by pixman's fast scaled path.
            pixman_image_t* sampler =
                axisAligned && bilinear ? pixmanSource(*tex, rx, ry, rw, rh, false, sourceMap, true) : nullptr;
            withMask(region,
                     [&] { blendOwn(src, q.blend, region, axisAligned ? nullptr : &pixelToTex, rw, rh, sampler); });
            if (sampler) pixman_image_unref(sampler);
            return;
        }
    }

    // Texels one to one and the right way round: the picture's own pixman image, made once per
    // band and without a transform, offset to the texel under the region's first pixel.
    const bool plain = viaPixman && texelExact && stepX == 1;
    pixman_image_t* src = nullptr;
    uint32_t solidBits = tint;
    if (plain) {
        // Rows the other way up (a sprite in a render texture, which holds its rows bottom
        // first) read from an image of the texture's rows in reverse.
        src = plainImage(*tex, stepY < 0);
        srcX0_ = region.x0 - rx - texX0;
        srcY0_ = stepY > 0 ? region.y0 - ry - texY0 : region.y0 - (tex->getPixelsHigh() - 1 - ry - texY0);
    } else {
        if (tex) {
            src = pixmanSource(*tex, rx, ry, rw, rh, texelExact || tex->getFilter() == TextureFilter::Nearest, sourceMap,
                               axisAligned);
        } else {
            src = pixman_image_create_bits(PIXMAN_a8r8g8b8, 1, 1, &solidBits, 4);
            pixman_image_set_filter(src, PIXMAN_FILTER_NEAREST, nullptr, 0);
            setPixmanTransform(src, sourceMap);
            pixman_image_set_repeat(src, axisAligned ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
        }
    }
    withMask(region, [&] {
        if (viaPixman && !axisAligned)
            compositeTurned(op, src, tex != nullptr, tinted, c.a, tint, region, quadToPixel, q.size);
        else if (viaPixman)
            compositeWithPixman(op, src, tex != nullptr, tinted, c.a, tint, region);
        else if (texelExact && !tinted && c.a == 255)
            blendTexelsDirectly(q.blend, *tex, rx, ry, texX0, texY0, stepX, stepY, region);
        else
            compositeWithOwnBlend(q.blend, src, tex != nullptr, tinted, c.a, tint, region,
                                  axisAligned ? nullptr : &pixelToTex, rw, rh);
    });
    if (src && !plain) pixman_image_unref(src);
}

pixman_image_t* BandPainter::pixmanSource(const Texture2D& tex, int rx, int ry, int rw, int rh, bool nearest,
                                          const AffineD& sourceMap, bool axisAligned) {
    auto* bits = const_cast<uint32_t*>(tex.pixels()) + size_t(ry) * tex.getPixelsWide() + rx;
    // An opaque picture as a format without alpha: pixman then copies where it would blend (OVER
    // of an opaque source is SRC), with the same bytes.
    pixman_image_t* src =
        pixman_image_create_bits(tex.isOpaque() ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, rw, rh, bits, tex.strideBytes());
    pixman_image_set_filter(src, nearest ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
    setPixmanTransform(src, sourceMap);
    // Axis-aligned quads cover exactly the region: clamp at the edge texels as GL does. Turned
    // ones fade to transparent past the rectangle's edges.
    pixman_image_set_repeat(src, axisAligned ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
    return src;
}

pixman_image_t* BandPainter::plainImage(const Texture2D& tex, bool flipped) {
    auto& cache = flipped ? flippedPlain_ : plain_;
    for (const auto& [texture, image] : cache)
        if (texture == &tex) return image;
    auto* first = const_cast<uint32_t*>(tex.pixels());
    if (flipped) first += size_t(tex.getPixelsHigh() - 1) * tex.getPixelsWide();
    pixman_image_t* image =
        pixman_image_create_bits(tex.isOpaque() ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, tex.getPixelsWide(),
                                 tex.getPixelsHigh(), first, flipped ? -tex.strideBytes() : tex.strideBytes());
    pixman_image_set_filter(image, PIXMAN_FILTER_NEAREST, nullptr, 0);
    cache.emplace_back(&tex, image);
    return image;
}

void BandPainter::blendTexelsDirectly(BlendFunc blend, const Texture2D& tex, int rx, int ry, int tx0, int ty0,
                                      int stepX, int stepY, const IRect& r) {
    const BlendRun run = blendRunFor(blend);
    const int w = r.width();
    for (int y = r.y0; y < r.y1; ++y) {
        const int ty = ty0 + (y - r.y0) * stepY;
        const uint32_t* texRow = tex.pixels() + size_t(ry + ty) * tex.getPixelsWide() + rx;
        if (stepX > 0) {
            run(texRow + tx0, row(y) + r.x0, nullptr, w);
        } else {
            rowBuffer_.resize(size_t(w));
            for (int x = 0; x < w; ++x) rowBuffer_[x] = texRow[tx0 - x];
            run(rowBuffer_.data(), row(y) + r.x0, nullptr, w);
        }
    }
}

void BandPainter::compositeTurned(pixman_op_t op, pixman_image_t* src, bool textured, bool tinted, uint8_t opacity,
                                  uint32_t tint, const IRect& region, const AffineD& quadToPixel, Size size) {
    forTurnedStrips(region, quadToPixel, size,
                    [&](const IRect& strip) { compositeWithPixman(op, src, textured, tinted, opacity, tint, strip); });
}

void BandPainter::composite(pixman_op_t op, pixman_image_t* src, pixman_image_t* mask, const IRect& r) {
    pixman_image_composite32(op, src, mask, dest_, r.x0 - srcX0_, r.y0 - srcY0_, 0, 0, r.x0, r.y0 - band_.y0,
                             r.width(), r.height());
}

/// pixman's operators, with the exact GL tint: a tint multiplies every channel of the texel
/// (component alpha), while the destination is scaled by the tinted alpha alone.
void BandPainter::compositeWithPixman(pixman_op_t op, pixman_image_t* src, bool textured, bool tinted, uint8_t opacity,
                                      uint32_t tint, const IRect& r) {
    if (!textured || (!tinted && opacity == 255)) {
        composite(op, src, nullptr, r);
        return;
    }
    const uint32_t alphaOnly = uint32_t(opacity) * 0x01010101u;
    if (!tinted || op == PIXMAN_OP_OUT_REVERSE || op == PIXMAN_OP_IN_REVERSE) {
        composite(op, src, solid(alphaOnly, false), r);
        return;
    }
    pixman_image_t* ca = solid(tint, true);
    if (op == PIXMAN_OP_OVER) {
        composite(PIXMAN_OP_OUT_REVERSE, src, solid(alphaOnly, false), r);
        composite(PIXMAN_OP_ADD, src, ca, r);
    } else {
        composite(op, src, ca, r);  // SRC, IN and ADD treat a component mask as GL does
    }
}

/// A solid mask of this band, made once per colour (a frame's tints and opacities repeat).
pixman_image_t* BandPainter::solid(uint32_t argb, bool componentAlpha) {
    for (const Solid& s : solids_)
        if (s.argb == argb && s.componentAlpha == componentAlpha) return s.image;
    if (solids_.size() >= 64) {
        for (const Solid& s : solids_) pixman_image_unref(s.image);
        solids_.clear();
    }
    solids_.push_back({argb, componentAlpha, solidImage(argb, componentAlpha)});
    return solids_.back().image;
}

/// Any other pair: pixman samples the (tinted) source into a scratch buffer, our own loop blends
/// it in, only where the quad covers a pixel's centre.
void BandPainter::compositeWithOwnBlend(BlendFunc blend, pixman_image_t* src, bool textured, bool tinted,
                                        uint8_t opacity, uint32_t tint, const IRect& r, const AffineD* pixelToTex,
                                        int rw, int rh) {
    const int w = r.width(), h = r.height();
    scratch_.assign(size_t(w) * h, 0u);
    pixman_image_t* scratch = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, scratch_.data(), w * 4);
    pixman_image_t* mask = nullptr;
    if (textured && tinted) mask = solidImage(tint, true);
    else if (textured && opacity != 255) mask = solidImage(uint32_t(opacity) * 0x01010101u, false);
    pixman_image_composite32(PIXMAN_OP_SRC, src, mask, scratch, r.x0 - srcX0_, r.y0 - srcY0_, 0, 0, 0, 0, w, h);
    if (mask) pixman_image_unref(mask);
    pixman_image_unref(scratch);

    const BlendRun run = blendRunFor(blend);
    covered_.resize(size_t(w));
    for (int y = r.y0; y < r.y1; ++y) {
        const uint8_t* coveredRow = nullptr;
        if (pixelToTex) {
            for (int x = 0; x < w; ++x) {
                double u, v;
                pixelToTex->apply(r.x0 + x + 0.5, y + 0.5, u, v);
                covered_[x] = u >= 0.0 && u < rw && v >= 0.0 && v < rh;
            }
            coveredRow = covered_.data();
        }
        run(&scratch_[size_t(y - r.y0) * w], row(y) + r.x0, coveredRow, w);
    }
}

}  // namespace engine
