/*
 * Prepares a DrawList once for two other renderers, pixman and SDL's software renderer, and
 * measures how far two finished pictures differ. PixmanPlan's constructor turns the commands into
 * one list of composite steps per band, and runBand() replays one such list onto that band's rows.
 * SdlPlan's constructor turns them into textures and items, draw() replays these in list order,
 * and pixels() gives the result. Commands that a plan cannot express are counted in its skipped_
 * and left out of the picture. The pixman plan reads the textures' own pixels, which must
 * therefore outlive it, while the SDL plan copies them.
 */
#include "Baselines.h"

#include <SDL.h>
#include <pixman.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <variant>

#include "engine/render/PixmanTransform.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace benchbase {

namespace {

using Affine = AffineD;

void setTransform(pixman_image_t* image, const Affine& m) { setPixmanTransform(image, m); }

// The 8-bit channel that starts at bit `shift`: ch(0x80402010, 16) is 0x40. In these ARGB words
// alpha is at 24, red at 16, green at 8 and blue at 0.
inline uint32_t ch(uint32_t p, int shift) { return (p >> shift) & 0xffu; }

// True when each pixel of `r` lands on the centre of one texel inside the rw x rh picture,
// mirrored or not. Only the diagonal of `p` is tested, so the caller must already know that the
// quad is axis aligned. `texel` receives the first texel's x and y and the step (1 or -1) on each
// axis, and means something only when the result is true.
bool texelAligned(const Affine& p, const IRect& r, int rw, int rh, int* texel = nullptr) {
    if (std::abs(std::abs(p.a) - 1.0) > 1e-9 || std::abs(std::abs(p.d) - 1.0) > 1e-9) return false;
    double u, v;
    p.apply(r.x0 + 0.5, r.y0 + 0.5, u, v);
    double fu = u - std::floor(u), fv = v - std::floor(v);
    // A centre must fall on a centre: with a shift of 2, pixel 10 gives u = 12.5, which is texel
    // 12. With a shift of 0.25 it gives 10.75, where a bilinear filter would mix two texels, so
    // the exact path is refused.
    if (std::abs(fu - 0.5) > 1e-6 || std::abs(fv - 0.5) > 1e-6) return false;
    int tx0 = int(std::floor(u)), ty0 = int(std::floor(v));
    int stepX = p.a > 0 ? 1 : -1, stepY = p.d > 0 ? 1 : -1;
    // Texels move one way only, so checking both ends covers those between. Ten pixels from texel
    // 12 end at 21, or at 3 when mirrored.
    int txEnd = tx0 + stepX * (r.x1 - r.x0 - 1), tyEnd = ty0 + stepY * (r.y1 - r.y0 - 1);
    auto inside = [](int i, int n) { return i >= 0 && i < n; };
    if (texel) texel[0] = tx0, texel[1] = ty0, texel[2] = stepX, texel[3] = stepY;
    return inside(tx0, rw) && inside(txEnd, rw) && inside(ty0, rh) && inside(tyEnd, rh);
}

}  // namespace

// One pixman composite call, ready to run. It has no destructor, so moving it within a vector
// merely copies the raw pointers; ~PixmanPlan releases them once.
struct PixmanPlan::Step {
    pixman_op_t op = PIXMAN_OP_OVER;
    pixman_image_t* src = nullptr;   // owned
    pixman_image_t* mask = nullptr;  // owned
    bool maskIsSource = false;       // the source's own alpha as the mask (same coordinates)
    IRect region;                    // absolute pixels
    // runBand() subtracts this from a target pixel to get the source coordinate. It may be
    // negative.
    int srcX0 = 0, srcY0 = 0;        // the pixel the source transform starts from
    std::vector<pixman_triangle_t> triangles;  // textured triangles: the source is sampled at
                                               // absolute pixels, the triangles are the mask
    std::shared_ptr<uint32_t> solid;  // the 1 x 1 bits of a solid quad
};

// Builds the steps for every band up front. `bands` must be positive, since runBand() divides by
// it.
PixmanPlan::PixmanPlan(const DrawList& list, const PixelTarget& target, int bands)
    : width_(target.width), height_(target.height), bands_(bands), perBand_(size_t(bands)) {
    Affine toPixel(target.canvasToPixel);
    const IRect canvas{0, 0, target.width, target.height};
    // front() on an empty list is undefined, so the test for a covering first quad needs a first
    // command.
    if (!list.empty())
        if (const auto* q = std::get_if<QuadCommand>(&list.commands().front()); q && q->texture) {
            const Texture2D* tex = q->texture;
            bool opaque = std::all_of(tex->pixels(), tex->pixels() + size_t(tex->getPixelsWide()) * tex->getPixelsHigh(),
                                      [](uint32_t p) { return (p >> 24) == 255; });
            Affine m = toPixel * Affine(q->toCanvas);
            Rect bounds = AffineTransform{float(m.a), float(m.b), float(m.c), float(m.d), float(m.tx), float(m.ty)}
                              .applyToRect(Rect(0.f, 0.f, q->size.width, q->size.height));
            IRect r = centresInside(bounds);
            bool aligned = std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9;
            // Whether the first command alone hides whatever the target held before: an opaque
            // picture at full alpha, not turned, reaching all four edges. A colour tint does not
            // matter here, because only alpha lets the old pixels through. With opaque texels both
            // accepted blends simply replace the destination.
            firstCovers_ = opaque && aligned && q->color.a == 255 &&
                           (q->blend == BlendFunc::premultiplied() || q->blend == BlendFunc::disable()) &&
                           r.x0 <= 0 && r.y0 <= 0 && r.x1 >= target.width && r.y1 >= target.height;
        }
    // Each band gets source images of its own, so bands run at the same time do not share one;
    // pixman updates an image's internal state when it is first used. The steps are not sorted by
    // band here: a band's list covers the whole picture and runBand() trims it.
    for (int band = 0; band < bands; ++band) {
        auto& steps = perBand_[size_t(band)];
        for (const DrawCommand& command : list.commands()) {
            if (const auto* t = std::get_if<TrianglesCommand>(&command)) {
                const auto& v = t->vertices;
                const Texture2D* tex = t->texture;
                pixman_op_t op;
                bool white = std::all_of(v.begin(), v.end(), [](const Vertex& x) {
                    return x.color.r == 255 && x.color.g == 255 && x.color.b == 255 && x.color.a == 255;
                });
                // The size test also protects the count below, where `v.size() - 2` would wrap
                // round for a strip of one vertex.
                if (v.size() < 3 || !tex || !white || !pixmanOperator(t->blend, op)) {
                    // The list is walked once per band, so counting in band 0 alone keeps a
                    // command from being counted several times.
                    if (band == 0) ++skipped_;
                    continue;
                }
                // Decided for the whole command: one coordinate outside 0..1 makes all its
                // triangles tile the texture. Otherwise the edge texels are extended, so a
                // bilinear sample at the border does not pick up the opposite side.
                bool repeat = std::any_of(v.begin(), v.end(), [](const Vertex& x) {
                    return x.uv.x < 0.f || x.uv.x > 1.f || x.uv.y < 0.f || x.uv.y > 1.f;
                });
                Affine m = toPixel * Affine(t->toCanvas);
                // Six vertices make four triangles as a strip, (0,1,2), (1,2,3) and so on, but two
                // as a plain list. The alternating winding of a strip makes no difference, as
                // nothing is culled.
                size_t count = t->strip ? v.size() - 2 : v.size() / 3;
                for (size_t k = 0; k < count; ++k) {
                    size_t i0 = t->strip ? k : 3 * k;
                    double px[3], py[3], u[3], w[3];
                    for (int j = 0; j < 3; ++j) {
                        m.apply(v[i0 + j].pos.x, v[i0 + j].pos.y, px[j], py[j]);
                        u[j] = double(v[i0 + j].uv.x) * tex->getPixelsWide();
                        w[j] = double(v[i0 + j].uv.y) * tex->getPixelsHigh();
                    }
                    double area = (px[1] - px[0]) * (py[2] - py[0]) - (px[2] - px[0]) * (py[1] - py[0]);
                    // `area` is also the determinant of toVerts below, so a triangle collapsed to
                    // a line or a point has no inverse and must be dropped first.
                    if (std::abs(area) < 1e-12) continue;
                    // The affine map from pixel to texel space through the three vertices.
                    double e1x = px[1] - px[0], e1y = py[1] - py[0], e2x = px[2] - px[0], e2y = py[2] - py[0];
                    Affine toVerts(e1x, e1y, e2x, e2y, px[0], py[0]);  // (s, t) -> pixel
                    Affine toTex(u[1] - u[0], w[1] - w[0], u[2] - u[0], w[2] - w[0], u[0], w[0]);
                    // Goes back from a pixel to (s, t), then on to texels. With pixels (0,0),
                    // (100,0), (0,100) and texels (0,0), (50,0), (0,50), pixel (40,20) is s = 0.4,
                    // t = 0.2 and reads texel (20,10).
                    Affine pixelToTex = toTex * toVerts.inverse();
                    Step s;
                    s.op = op;
                    s.src = pixman_image_create_bits(PIXMAN_a8r8g8b8, tex->getPixelsWide(), tex->getPixelsHigh(),
                                                     const_cast<uint32_t*>(tex->pixels()), tex->strideBytes());
                    pixman_image_set_filter(s.src,
                                            tex->getFilter() == TextureFilter::Nearest ? PIXMAN_FILTER_NEAREST
                                                                                      : PIXMAN_FILTER_BILINEAR,
                                            nullptr, 0);
                    pixman_image_set_repeat(s.src, repeat ? PIXMAN_REPEAT_NORMAL : PIXMAN_REPEAT_PAD);
                    setTransform(s.src, pixelToTex);
                    pixman_triangle_t tri;
                    tri.p1 = {pixman_double_to_fixed(px[0]), pixman_double_to_fixed(py[0])};
                    tri.p2 = {pixman_double_to_fixed(px[1]), pixman_double_to_fixed(py[1])};
                    tri.p3 = {pixman_double_to_fixed(px[2]), pixman_double_to_fixed(py[2])};
                    s.triangles.push_back(tri);
                    steps.push_back(std::move(s));
                }
                continue;
            }
            const auto* qp = std::get_if<QuadCommand>(&command);
            if (!qp) {
                if (band == 0) ++skipped_;
                continue;
            }
            const QuadCommand& q = *qp;
            QuadPlacement placement;
            // A quad that placeQuad() rejects is dropped without being counted in skipped_.
            if (!placeQuad(q, toPixel, canvas, placement)) continue;
            const Rect& bounds = placement.bounds;
            const bool axisAligned = placement.axisAligned;
            const IRect& region = placement.region;
            const int rx = placement.rx, ry = placement.ry, rw = placement.rw, rh = placement.rh;
            const Affine& pixelToTex = placement.pixelToTex;
            const Texture2D* tex = q.texture;
            Color4B c = q.color;
            bool tinted = c.r != 255 || c.g != 255 || c.b != 255;
            uint32_t tint = premultiplyColor(c);
            int texel[4] = {0, 0, 1, 1};
            // The axis test comes first because texelAligned() relies on it.
            bool texelExact = tex && axisAligned && texelAligned(pixelToTex, region, rw, rh, texel);

            // Fills in the source image, its origin and the region. Each call makes a new image,
            // so a quad drawn in two steps has two sources to release.
            auto makeSource = [&](Step& s) {
                s.region = region;
                if (texelExact && texel[2] == 1) {
                    // One texel a pixel, not mirrored: the texture as it is, no transform (rows
                    // the other way up through a negative stride), offset to the first texel.
                    bool flipped = texel[3] < 0;
                    // The image spans the whole texture rather than the quad's part of it, so the
                    // origins below include rx and ry. texelAligned() has shown that no pixel of
                    // the region reads outside that part. The const_cast only suits pixman's
                    // signature: a source is read, not written.
                    auto* first = const_cast<uint32_t*>(tex->pixels());
                    if (flipped) first += size_t(tex->getPixelsHigh() - 1) * tex->getPixelsWide();
                    s.src = pixman_image_create_bits(tex->isOpaque() ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8,
                                                     tex->getPixelsWide(), tex->getPixelsHigh(), first,
                                                     flipped ? -tex->strideBytes() : tex->strideBytes());
                    s.srcX0 = region.x0 - rx - texel[0];
                    // In the upside-down image, texture row t is row height - 1 - t. For a texture
                    // 64 high with ry = 0, first texel row 63 and region.y0 = 100, the origin is
                    // 100; pixel row 110 then reads image row 10, which is texture row 53.
                    s.srcY0 = flipped ? region.y0 - (tex->getPixelsHigh() - 1 - ry - texel[1]) : region.y0 - ry - texel[1];
                    return;
                }
                if (tex) {
                    // This image is cut down to the quad's own rw x rh part while keeping the full
                    // row stride, so edge handling stops at the part's border and neighbouring
                    // texels do not bleed in.
                    auto* bits = const_cast<uint32_t*>(tex->pixels()) + size_t(ry) * tex->getPixelsWide() + rx;
                    // An opaque picture in a format without alpha, as ours gives it.
                    s.src = pixman_image_create_bits(tex->isOpaque() ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, rw, rh, bits,
                                                     tex->strideBytes());
                    // On exact centres a bilinear filter would return the very same texel, so
                    // nearest gives the same picture. This is also where horizontally mirrored
                    // exact quads end up.
                    bool nearest = texelExact || tex->getFilter() == TextureFilter::Nearest;
                    pixman_image_set_filter(s.src, nearest ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
                } else {
                    // pixman does not copy the bits it is given. On the heap the pixel keeps its
                    // address when the step moves into the vector or the vector grows; held inside
                    // the step it would be left dangling.
                    s.solid = std::make_shared<uint32_t>(tint);
                    s.src = pixman_image_create_bits(PIXMAN_a8r8g8b8, 1, 1, s.solid.get(), 4);
                    pixman_image_set_filter(s.src, PIXMAN_FILTER_NEAREST, nullptr, 0);
                }
                // Source coordinates count from the quad's corner, and the translation in the
                // transform adds the corner back. The rounding of pixman's 16.16 matrix entries is
                // thus multiplied by distances within the quad and not by its position on the
                // target.
                s.srcX0 = int(std::floor(bounds.getMinX()));
                s.srcY0 = int(std::floor(bounds.getMinY()));
                setTransform(s.src, pixelToTex * Affine(1, 0, 0, 1, s.srcX0, s.srcY0));
                // The region is a rectangle, so for a turned quad it also holds pixels outside the
                // quad; with no repeat these sample as transparent. An axis-aligned quad extends
                // its edge texels instead, so its borders do not fade under the bilinear filter.
                pixman_image_set_repeat(s.src, axisAligned ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
                s.region = region;
            };
            // Appends one composite of the quad. The step takes over the reference to `mask`; a
            // null mask means none.
            auto add = [&](pixman_op_t op, pixman_image_t* mask, bool maskIsSource) {
                Step s;
                makeSource(s);
                s.op = op;
                s.mask = mask;
                s.maskIsSource = maskIsSource;
                steps.push_back(std::move(s));
            };
            pixman_op_t op;
            // White at the quad's alpha, premultiplied: alpha 128 gives 0x80808080, which scales
            // all four channels alike.
            uint32_t alphaOnly = uint32_t(c.a) * 0x01010101u;
            if (pixmanOperator(q.blend, op)) {
                // A quad without a texture already carries its tint in its 1 x 1 source, so a mask
                // would apply it twice.
                if (!tex || (!tinted && c.a == 255)) {
                    add(op, nullptr, false);
                } else if (!tinted || op == PIXMAN_OP_OUT_REVERSE || op == PIXMAN_OP_IN_REVERSE) {
                    // OUT_REVERSE and IN_REVERSE use nothing of the source but its alpha, so even
                    // for a tinted quad the tint's colour can be left out.
                    add(op, solidImage(alphaOnly, false), false);
                } else if (op == PIXMAN_OP_OVER) {
                    // The GL tint: the destination scaled by the tinted alpha, then the tinted texel.
                    add(PIXMAN_OP_OUT_REVERSE, solidImage(alphaOnly, false), false);
                    // Must follow the scaling step, or the added texel would be scaled too. A
                    // single OVER with a mask per channel would not do: under an opaque texel
                    // tinted pure red, the destination's green and blue would survive.
                    add(PIXMAN_OP_ADD, solidImage(tint, true), false);
                } else {
                    add(op, solidImage(tint, true), false);
                }
            } else if (q.blend == BlendFunc::alphaNonPremultiplied() && tex && !tinted && c.a == 255) {
                // (SRC_ALPHA, ONE_MINUS_SRC_ALPHA) on premultiplied texels: the destination scaled by
                // 1 - alpha, then the texel times its own alpha added (two roundings where GL has one).
                add(PIXMAN_OP_OUT_REVERSE, nullptr, false);
                // A premultiplied red of 100 at alpha 128 adds 100 * 128 / 255, about 50, to a
                // destination already scaled by 127 / 255.
                add(PIXMAN_OP_ADD, nullptr, true);
            } else if (band == 0) {
                ++skipped_;
            }
        }
    }
}

// Drops the plan's references. The 1 x 1 solid pixels go afterwards, with their steps, so no image
// outlives its bits.
PixmanPlan::~PixmanPlan() {
    for (auto& steps : perBand_)
        for (auto& s : steps) {
            if (s.src) pixman_image_unref(s.src);
            if (s.mask) pixman_image_unref(s.mask);
        }
}

// Draws one band; `pixels` is the first pixel of the whole target, with rows of width_ pixels and
// no padding. `band` runs from 0 to bands_ - 1. Nothing is cleared first, so the steps blend onto
// what the rows already hold.
void PixmanPlan::runBand(int band, uint32_t* pixels) const {
    // Neighbouring bands share their boundary, so each row belongs to exactly one: 10 rows in 3
    // bands give 0-3, 3-6 and 6-10. The 64-bit product cannot overflow before the division.
    int y0 = int(int64_t(height_) * band / bands_), y1 = int(int64_t(height_) * (band + 1) / bands_);
    pixman_image_t* dest =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, width_, y1 - y0, pixels + size_t(y0) * width_, width_ * 4);
    const IRect bandRect{0, y0, width_, y1};
    for (const Step& s : perBand_[size_t(band)]) {
        if (!s.triangles.empty()) {
            // The triangles stay in target pixels and only the destination is shifted up by y0;
            // what falls outside the band's image is clipped. The a1 mask has one bit a pixel, so
            // edges are not smoothed.
            pixman_composite_triangles(s.op, s.src, dest, PIXMAN_a1, 0, 0, 0, -y0, int(s.triangles.size()),
                                       s.triangles.data());
            continue;
        }
        // With the band at rows 96..192, a region of rows 100..200 is cut to 100..192: 92 rows,
        // drawn from row 4 of the band's image. The source offset is taken from the cut rectangle,
        // so a quad continues across bands without a jump.
        IRect r = s.region.intersect(bandRect);
        if (r.empty()) continue;
        int sx = r.x0 - s.srcX0, sy = r.y0 - s.srcY0;
        // A source that masks itself needs the same offset for both roles, so that each texel
        // meets its own alpha. The other masks are solid, and 0, 0 serves them.
        pixman_image_composite32(s.op, s.src, s.maskIsSource ? s.src : s.mask, dest, sx, sy,
                                 s.maskIsSource ? sx : 0, s.maskIsSource ? sy : 0, r.x0, r.y0 - y0, r.x1 - r.x0,
                                 r.y1 - r.y0);
    }
    pixman_image_unref(dest);
}

// ---------------------------------------------------------------------------------------------

struct SdlPlan::Item {
    // Owned, one for each item even when commands share a picture: the colour and alpha modulation
    // set by the constructor are state of the SDL texture.
    SDL_Texture* texture = nullptr;
    bool geometry = false;
    SDL_FRect dst{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    std::vector<SDL_Vertex> vertices;
};

namespace {

/// A straight-alpha copy of premultiplied texels (what SDL's blend expects); `asStraight` keeps
/// the values as they are, for a pair that already treats them as straight alpha.
SDL_Texture* sdlTexture(SDL_Renderer* renderer, const Texture2D& tex, bool asStraight) {
    std::vector<uint32_t> px(tex.pixels(), tex.pixels() + size_t(tex.getPixelsWide()) * tex.getPixelsHigh());
    if (!asStraight)
        for (uint32_t& p : px) {
            uint32_t a = p >> 24;
            // Alpha 0 would divide by zero, and at 255 the straight and premultiplied values are
            // equal.
            if (a == 0 || a == 255) continue;
            // Divides by alpha with rounding: 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128.
            // The cap handles a channel larger than its alpha, which would otherwise spill into
            // the next one.
            auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
            p = (a << 24) | (un(ch(p, 16)) << 16) | (un(ch(p, 8)) << 8) | un(ch(p, 0));
        }
    // The surface only borrows `px`, so it has to be freed before this function returns; the
    // texture made from it has its own copy.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), tex.getPixelsWide(), tex.getPixelsHigh(), 32,
                                                        tex.getPixelsWide() * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, tex.getFilter() == TextureFilter::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return t;
}

}  // namespace

// Converts the list for a surface of width x height pixels. The commands are in design units with
// y pointing up, so positions are flipped against the design height and then scaled by kx and ky.
SdlPlan::SdlPlan(const DrawList& list, int width, int height, Size designSize) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    float kx = width / designSize.width, ky = height / designSize.height;
    for (const auto& cmd : list.commands()) {
        if (const auto* t = std::get_if<TrianglesCommand>(&cmd)) {
            bool straight = t->blend == BlendFunc::alphaNonPremultiplied();
            // Just two blends are taken, since every texture is drawn with SDL's one
            // straight-alpha mode. Premultiplied pictures are converted to it, and the straight
            // pair passes its texels unchanged.
            if (!t->texture || t->vertices.size() < 3 || !(t->blend == BlendFunc::premultiplied() || straight)) {
                ++skipped_;
                continue;
            }
            Item item;
            item.geometry = true;
            item.texture = sdlTexture(renderer_, *t->texture, straight);
            size_t count = t->strip ? t->vertices.size() - 2 : t->vertices.size() / 3;
            for (size_t k = 0; k < count; ++k) {
                size_t i0 = t->strip ? k : 3 * k;
                for (size_t j = 0; j < 3; ++j) {
                    const Vertex& v = t->vertices[i0 + j];
                    Vec2 p = t->toCanvas.apply(v.pos);
                    // At a design height of 768 and ky = 1, a vertex at y = 700 lands on row 68.
                    item.vertices.push_back(SDL_Vertex{SDL_FPoint{p.x * kx, (designSize.height - p.y) * ky},
                                                       SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a},
                                                       SDL_FPoint{v.uv.x, v.uv.y}});
                }
            }
            items_.push_back(std::move(item));
            continue;
        }
        const auto* qp = std::get_if<QuadCommand>(&cmd);
        bool straight = qp && qp->blend == BlendFunc::alphaNonPremultiplied();
        if (!qp || !qp->texture || !(qp->blend == BlendFunc::premultiplied() || straight)) {
            ++skipped_;
            continue;
        }
        const QuadCommand& q = *qp;
        Item item;
        item.texture = sdlTexture(renderer_, *q.texture, straight);
        if (q.color.r != 255 || q.color.g != 255 || q.color.b != 255)
            SDL_SetTextureColorMod(item.texture, q.color.r, q.color.g, q.color.b);
        if (q.color.a != 255) SDL_SetTextureAlphaMod(item.texture, q.color.a);
        // SDL takes a rectangle and an angle instead of a matrix, so the matrix is split up: the
        // lengths of its two columns are the scales, and the direction of the first is the
        // rotation.
        float sx = std::sqrt(q.toCanvas.a * q.toCanvas.a + q.toCanvas.b * q.toCanvas.b);
        float sy = std::sqrt(q.toCanvas.c * q.toCanvas.c + q.toCanvas.d * q.toCanvas.d);
        // Negated because the angle is counterclockwise with y up, while SDL turns clockwise.
        item.angle = -radiansToDegrees(std::atan2(q.toCanvas.b, q.toCanvas.a));
        Vec2 centre = q.toCanvas.apply(Vec2(q.size.width / 2, q.size.height / 2));
        // With no pivot given, SDL turns the rectangle about its middle, so the unturned rectangle
        // is laid around the transformed centre. A 100 x 50 quad centred on (512, 384) in a 1024 x
        // 768 design, at scale 1, starts at (462, 359).
        item.dst = SDL_FRect{(centre.x - q.size.width * sx / 2) * kx,
                             (designSize.height - centre.y - q.size.height * sy / 2) * ky, q.size.width * sx * kx,
                             q.size.height * sy * ky};
        int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
        item.flip = SDL_RendererFlip(flip);
        items_.push_back(std::move(item));
    }
}

SdlPlan::~SdlPlan() {
    // The order matters: destroying the renderer would also destroy its textures, and the renderer
    // draws into the surface, so the surface goes last.
    for (auto& item : items_) SDL_DestroyTexture(item.texture);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

// Repeatable: each call starts from opaque black, so no earlier frame shows through.
void SdlPlan::draw() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const Item& item : items_) {
        if (item.geometry)
            SDL_RenderGeometry(renderer_, item.texture, item.vertices.data(), int(item.vertices.size()), nullptr, 0);
        else
            SDL_RenderCopyExF(renderer_, item.texture, nullptr, &item.dst, item.angle, nullptr, item.flip);
    }
    // SDL may hold render calls back in a queue; presenting flushes them into the surface that
    // pixels() reads.
    SDL_RenderPresent(renderer_);
}

// The pointer belongs to the plan and shows the last draw(). The words are ARGB, the layout
// runBand() writes too, so both results can go to compare().
const uint32_t* SdlPlan::pixels() const { return static_cast<const uint32_t*>(surface_->pixels); }

// ---------------------------------------------------------------------------------------------

Difference compare(const uint32_t* a, const uint32_t* b, size_t count) {
    Difference d;
    uint64_t sum = 0, differing = 0;
    for (size_t i = 0; i < count; ++i) {
        if (a[i] == b[i]) continue;
        ++differing;
        // All four channels count, alpha included.
        for (int s = 0; s < 32; s += 8) {
            int x = int(ch(a[i], s)), y = int(ch(b[i], s));
            int diff = x > y ? x - y : y - x;
            sum += uint64_t(diff);
            d.maxPerChannel = std::max(d.maxPerChannel, diff);
        }
    }
    // The mean is taken over every channel of every pixel, equal ones too. Of two pixels, one off
    // by 10 in a single channel gives a mean of 10 / 8 = 1.25, a maximum of 10 and a differing
    // share of 0.5. A count of zero gives zeros instead of a division by zero.
    d.meanPerChannel = count ? double(sum) / double(count * 4) : 0.0;
    d.differingPixels = count ? double(differing) / double(count) : 0.0;
    return d;
}

std::string Difference::describe() const {
    char buffer[128];
    // differingPixels is a fraction, printed as a percentage: the 0.5 above reads "50.00%".
    std::snprintf(buffer, sizeof buffer, "mean %.3f/255, max %d, %.2f%% of pixels differ", meanPerChannel, maxPerChannel,
                  differingPixels * 100.0);
    return buffer;
}

}  // namespace benchbase
