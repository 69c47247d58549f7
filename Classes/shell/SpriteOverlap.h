// Whether two sprites (or any two nodes that draw) really overlap, pixel for pixel: the shared
// routine behind every irregular hit test (the hub's decorations and customers, the knitwear
// stickers, ...). Both nodes' bounding boxes are compared first; only when they meet are the two
// drawn into the caller's render texture, each through its own colour mask (by default the first
// through red and alpha, the second through green and alpha), and only the rectangle the two
// boxes share, clipped to the texture, is read back: a pixel where both channels are set is an
// overlap.
//
//   if (isCollisionBetweenSpriteA(overlapTexture, probeSprite, decoration, true)) hop(decoration);
//
// The bounding boxes are taken in each node's parent space and the nodes are drawn with their own
// transform relative to their parent (the render texture's space is design units from its lower
// left corner), so both nodes should share one parent placed at the origin, as a scene's layer is.
#pragma once
#include "engine/base/Math.h"
#include "engine/render/DrawList.h"

namespace engine {
class Node;
class RenderTexture;
}

namespace SpriteOverlap {

struct Masks {
    engine::ColorMask first{true, false, false, true};   ///< red and alpha
    engine::ColorMask second{false, true, false, true};  ///< green and alpha
};

/// The rectangle two boxes share: left and bottom the larger edges, width and height the smaller
/// far edges minus them (not above 0 when the boxes do not meet).
engine::Rect sharedRect(const engine::Rect& a, const engine::Rect& b);

/// The pixel rectangle of `shared` that lies inside a width x height texture: origin and far edge
/// truncated to whole pixels toward the texture; empty when nothing of it is inside.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};
PixelRect pixelsInside(const engine::Rect& shared, int textureWidth, int textureHeight);

}  // namespace SpriteOverlap

/// False when the boxes do not meet; true when they do and `pixelTest` is off; otherwise whether
/// some pixel of the shared rectangle is drawn by both. A null node or surface answers false.
bool isCollisionBetweenSpriteA(engine::RenderTexture* surface, engine::Node* a, engine::Node* b, bool pixelTest,
                               const SpriteOverlap::Masks& masks = {});
