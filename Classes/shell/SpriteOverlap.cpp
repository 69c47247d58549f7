/*
 * Answers an overlap test in stages, from cheap to costly: null nodes, then bounding boxes, then a
 * masked drawing of both nodes that is read back and scanned. Each call redraws the caller's
 * surface, so its former contents are lost once the pixel stage is reached.
 */
#include "shell/SpriteOverlap.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/RenderTexture.h"

using namespace engine;

namespace SpriteOverlap {

Rect sharedRect(const Rect& a, const Rect& b) {
    float left = std::max(a.getMinX(), b.getMinX());
    float bottom = std::max(a.getMinY(), b.getMinY());
    float right = std::min(a.getMaxX(), b.getMaxX());
    float top = std::min(a.getMaxY(), b.getMaxY());
    return Rect(left, bottom, right - left, top - bottom);
}

// An origin x of -4 with width 10 runs from -4 to 6 and is clipped to x 0, width 6. A rectangle
// wholly outside gets a width or height of 0 or less, which empty() catches.
PixelRect pixelsInside(const Rect& shared, int textureWidth, int textureHeight) {
    // Truncated as the read-back takes them: origin and size to whole pixels.
    PixelRect r{int(shared.origin.x), int(shared.origin.y), int(shared.size.width), int(shared.size.height)};
    int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    int x1 = std::min(r.x + r.width, textureWidth), y1 = std::min(r.y + r.height, textureHeight);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace SpriteOverlap

bool isCollisionBetweenSpriteA(RenderTexture* surface, Node* a, Node* b, bool pixelTest,
                               const SpriteOverlap::Masks& masks) {
    if (!a || !b) return false;
    Rect shared = SpriteOverlap::sharedRect(a->getBoundingBox(), b->getBoundingBox());
    // Boxes that merely touch share zero width or height and do not count. The negated form also
    // rejects NaN sizes.
    if (!(shared.size.width > 0.f) || !(shared.size.height > 0.f)) return false;
    if (!pixelTest) return true;
    if (!surface) return false;
    SpriteOverlap::PixelRect pixels =
        SpriteOverlap::pixelsInside(shared, surface->getPixelsWide(), surface->getPixelsHigh());
    if (pixels.empty()) return false;

    // Starting from clear pixels matters, as leftovers from an earlier test could pass for an
    // overlap.
    surface->beginWithClear(0.f, 0.f, 0.f, 0.f);
    surface->setColorMask(masks.first);
    surface->visitNode(a);
    surface->setColorMask(masks.second);
    surface->visitNode(b);
    surface->setColorMask(ColorMask{});
    std::vector<uint8_t> rgba = surface->readPixels(pixels.x, pixels.y, pixels.width, pixels.height);
    surface->end();

    // Picks the first colour channel a mask writes. Alpha is the last resort because both default
    // masks write it, so it could not tell the nodes apart.
    auto channel = [](const engine::ColorMask& m) { return m.r ? 0 : m.g ? 1 : m.b ? 2 : 3; };
    const int first = channel(masks.first), second = channel(masks.second);
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        if (rgba[i + first] != 0 && rgba[i + second] != 0) return true;
    return false;
}
