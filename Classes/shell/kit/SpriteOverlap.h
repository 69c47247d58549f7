// Whether two sprites (or any two nodes that draw) really overlap, pixel for pixel: the shared
// routine behind every irregular hit test (the hub's decorations and customers, the knitwear
// stickers, ...). Both nodes' bounding boxes are compared first; only when they meet are the two
// drawn into a render texture, each through its own colour mask (by default the first through
// red and alpha, the second through green and alpha), and the rectangle the two boxes share is
// read back: a pixel where both channels are set is an overlap.
//
//   if (isCollisionBetweenSpriteA(probeSprite, decoration, true)) hop(decoration);
//
// Cheap: the render texture is a scratch one just the size of the shared rectangle (a few pixels
// for a touch probe), made for the test and dropped after it; both nodes are drawn shifted by the
// rectangle's corner (their positions are put back before the routine returns), so nothing
// outside it is cleared, drawn or read.
//
// The bounding boxes are taken in each node's parent space and the nodes are drawn with their own
// transform relative to their parent, so both nodes should share one parent (or parents placed
// alike), as a scene layer's children do.
#pragma once
#include "engine/base/Math.h"
#include "engine/render/DrawList.h"

namespace engine {
class Node;
}

namespace SpriteOverlap {

struct Masks {
    engine::ColorMask first{true, false, false, true};   ///< red and alpha
    engine::ColorMask second{false, true, false, true};  ///< green and alpha
};

/// The rectangle two boxes share: left and bottom the larger edges, width and height the smaller
/// far edges minus them (not above 0 when the boxes do not meet).
engine::Rect sharedRect(const engine::Rect& a, const engine::Rect& b);

/// The whole pixels read back for a shared rectangle: origin and size truncated.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};
PixelRect pixelsOf(const engine::Rect& shared);

}  // namespace SpriteOverlap

/// False when the boxes do not meet; true when they do and `pixelTest` is off; otherwise whether
/// some pixel of the shared rectangle is drawn by both. A null node answers false.
bool isCollisionBetweenSpriteA(engine::Node* a, engine::Node* b, bool pixelTest,
                               const SpriteOverlap::Masks& masks = {});
