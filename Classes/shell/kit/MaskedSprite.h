// A picture clipped to another picture's shape (`maskedSpriteWithSprite`), written once for every
// scene that colours or patterns a piece through its outline: the mask is copied into a render
// texture of its own size (ONE, ZERO; its picture sampled unsmoothed), then the texture is drawn
// over it with (DST_ALPHA, ZERO), so the texture survives only inside the mask's opaque shape and
// the mask's own pixels stay where the texture does not reach. The texture keeps its scale and
// is drawn as if it lay on the canvas with its unscaled lower-left corner at (-x, y), scaled about
// its centre, while the mask stands at its own position.
//
//   Sprite* overlay = MaskedSprite::maskedSpriteWithSprite(patternSprite, shapeSprite, 10, 10);
//   overlay->setPosition(532, 314); layer->addChild(overlay, 100);
#pragma once

namespace engine {
class Sprite;
}

class MaskedSprite {
public:
    /// A new sprite (autoreleased, attached to nothing) on a render texture of the mask's unscaled
    /// size, flipped vertically so that it shows upright, placed where the mask stood. Both input
    /// sprites are put back where they were; their blend pairs stay as the recipe set them. Null
    /// inputs or an empty mask answer null with one log line.
    static engine::Sprite* maskedSpriteWithSprite(engine::Sprite* texture, engine::Sprite* mask, float x, float y);
};
