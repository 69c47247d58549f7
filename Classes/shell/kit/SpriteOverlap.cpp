/*
 * Answers whether two nodes overlap, trying the cheap tests first: null nodes, then bounding
 * boxes, then the pixels of the shared rectangle. Each node leaves its trace in its own colour
 * channel of one scratch texture, so a single read back can tell which of them drew a pixel.
 */
#include "shell/kit/SpriteOverlap.h"

#include <algorithm>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/RenderTexture.h"

using namespace engine;

namespace SpriteOverlap {

// Spans 0 to 10 and 6 to 20 share 6 to 10, width 4; spans 0 to 10 and 15 to 20 give width -5,
// which callers must reject.
Rect sharedRect(const Rect& a, const Rect& b) {
    float left = std::max(a.getMinX(), b.getMinX());
    float bottom = std::max(a.getMinY(), b.getMinY());
    float right = std::min(a.getMaxX(), b.getMaxX());
    float top = std::min(a.getMaxY(), b.getMaxY());
    return Rect(left, bottom, right - left, top - bottom);
}

PixelRect pixelsOf(const Rect& shared) {
    return {int(shared.origin.x), int(shared.origin.y), int(shared.size.width), int(shared.size.height)};
}

}  // namespace SpriteOverlap

namespace {

// Picks the first enabled channel in the order red, green, blue, alpha; the default masks give 0
// and 1, so the alpha they share is not compared.
int channelOf(const ColorMask& m) { return m.r ? 0 : m.g ? 1 : m.b ? 2 : 3; }

/// Draws the node into the begun texture as if the texture's lower-left corner stood at `corner`.
void drawShifted(RenderTexture* texture, Node* node, const Vec2& corner) {
    const Vec2 kept = node->getPosition();
    // A node at (100, 50) with the corner at (90, 40) is drawn at (10, 10).
    node->setPosition(Vec2(kept.x - corner.x, kept.y - corner.y));
    texture->visitNode(node);  // the draw is queued with the node's transform of this moment
    node->setPosition(kept);
}

}  // namespace

bool isCollisionBetweenSpriteA(Node* a, Node* b, bool pixelTest, const SpriteOverlap::Masks& masks) {
    if (!a || !b) return false;
    const Rect shared = SpriteOverlap::sharedRect(a->getBoundingBox(), b->getBoundingBox());
    // Boxes that only touch have size 0 and count as apart; the negated form also rejects NaN.
    if (!(shared.size.width > 0.f) || !(shared.size.height > 0.f)) return false;
    if (!pixelTest) return true;
    const SpriteOverlap::PixelRect pixels = SpriteOverlap::pixelsOf(shared);
    // A shared strip 0.6 wide truncates to 0 pixels and counts as no overlap.
    if (pixels.empty()) return false;

    RefPtr<RenderTexture> scratch = RenderTexture::create(pixels.width, pixels.height);
    if (!scratch) return false;
    const Vec2 corner(float(pixels.x), float(pixels.y));
    scratch->begin();  // a new texture is transparent black
    scratch->setColorMask(masks.first);
    drawShifted(scratch.get(), a, corner);
    // The second node's mask leaves red unwritten, so with the default masks it cannot erase the
    // first node's trace.
    scratch->setColorMask(masks.second);
    drawShifted(scratch.get(), b, corner);
    scratch->setColorMask(ColorMask{});
    const std::vector<uint8_t> rgba = scratch->readPixels(0, 0, pixels.width, pixels.height);
    scratch->end();

    const int first = channelOf(masks.first), second = channelOf(masks.second);
    // Four bytes per pixel; an empty read back skips the loop and answers false.
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        if (rgba[i + size_t(first)] != 0 && rgba[i + size_t(second)] != 0) return true;
    return false;
}
