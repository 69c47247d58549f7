#include "engine/render/BandPainter.h"

#include <variant>

namespace engine {

BandPainter::BandPainter(const PixelTarget& target, int y0, int y1, const ColorMask& mask)
    : target_(target), band_{0, y0, target.width, y1}, mask_(mask) {
    stride_ = target.strideBytes ? target.strideBytes : target.width * 4;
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
    for (const DrawCommand& command : list.commands()) std::visit([this](const auto& c) { paint(c); }, command);
}

void BandPainter::paint(const PushClipCommand& c) {
    const Rect r = AffineTransform(target_.canvasToPixel).applyToRect(c.canvasRect);
    const IRect next =
        centresInside(r).intersect(clips_.empty() ? IRect{0, 0, target_.width, target_.height} : clips_.back());
    clips_.push_back(next);
}

void BandPainter::paint(const PopClipCommand&) {
    if (!clips_.empty()) clips_.pop_back();
}

}  // namespace engine
