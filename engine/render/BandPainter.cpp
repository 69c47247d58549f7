/*
 * Replays a draw list, in order, into one band of a target's rows. run works out the occlusion for
 * the band first, then sends each command to its paint overload; a quad that later commands may
 * hide goes through paintShown, which paints only what stays visible. Push and pop commands change
 * clips_, whose top, cut to the band, limits the drawing that follows.
 */
#include "engine/render/BandPainter.h"

#include <variant>

#include "engine/render/Occlusion.h"

namespace engine {

BandPainter::BandPainter(const PixelTarget& target, int y0, int y1, const ColorMask& mask)
    : target_(target), band_{0, y0, target.width, y1}, mask_(mask) {
    // A strideBytes of 0 means tightly packed rows: a width of 100 gives 400 bytes.
    stride_ = target.strideBytes ? target.strideBytes : target.width * 4;
    // Row 0 of dest_ is row y0 of the target, whereas row() counts from the target's top.
    bandBits_ = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(target.pixels) + size_t(y0) * stride_);
    dest_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, target.width, y1 - y0, bandBits_, stride_);
    toPixel_ = AffineD(target.canvasToPixel);
}

BandPainter::~BandPainter() {
    for (const auto& entry : plain_) pixman_image_unref(entry.second);
    for (const auto& entry : flippedPlain_) pixman_image_unref(entry.second);
    for (const Solid& entry : solids_) pixman_image_unref(entry.image);
    pixman_image_unref(dest_);
    if (cairo_) cairo_destroy(cairo_);
    if (surface_) cairo_surface_destroy(surface_);
}

void BandPainter::run(const DrawList& list) {
    const Occlusion occlusion(list, target_, band_, mask_);
    const auto& commands = list.commands();
    for (size_t i = 0; i < commands.size(); ++i) {
        const auto* q = std::get_if<QuadCommand>(&commands[i]);
        if (q && occlusion.mayHide(i)) paintShown(*q, i, occlusion);
        else std::visit([this](const auto& c) { paint(c); }, commands[i]);
    }
}

void BandPainter::paintShown(const QuadCommand& q, size_t index, const Occlusion& occlusion) {
    QuadPlacement placement;
    if (!placeQuad(q, toPixel_, clip(), placement)) return;
    // When everything is hidden shown_ comes back empty, and nothing is painted.
    occlusion.visibleParts(index, placement.region, shown_);
    if (shown_.size() == 1 && shown_.front() == placement.region) {
        paint(q);
        return;
    }
    // Each part drawn as under a clip of its own: the same bytes there as the whole quad draws.
    for (const IRect& part : shown_) {
        clips_.push_back(part);
        paint(q);
        clips_.pop_back();
    }
}

void BandPainter::paint(const PushClipCommand& c) {
    // The outermost clip starts from the whole target, not the band; clip() cuts to the band
    // later.
    clips_.push_back(pushedClip(c, target_, clips_.empty() ? IRect{0, 0, target_.width, target_.height} : clips_.back()));
}

void BandPainter::paint(const PopClipCommand&) {
    if (!clips_.empty()) clips_.pop_back();
}

}  // namespace engine
