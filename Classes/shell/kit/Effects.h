// Jelly-style press effects: short scale tweens run on a sprite. Each takes the sprite, a step
// time `d` and a third float (a delay, or for the smart jellies the squash time). The scale
// targets are multiplied by the window factors (width / 1024, height / 768, or their mean for
// the round shapes), which are 1.0 on the design canvas. The game uses BouncingJelly_Square.
#pragma once

namespace engine {
class Sprite;
}

class Effects {
public:
    Effects() = delete;

    /// Wait `delay`; scale to (1.2, 0.9), to (0.85, 1.0), to (1.0, 1.0), `d` seconds each.
    static void BouncingJelly_Square(engine::Sprite* sprite, float d, float delay);
    /// The same, the last step to the mean window factor.
    static void BouncingJelly_Circle(engine::Sprite* sprite, float d, float delay);
    /// Squash to (1.0, 0.4) in `squash` seconds, then back to 1.0 in `d` with a back-out ease.
    static void SmartJelly_Square(engine::Sprite* sprite, float d, float squash);
    static void SmartJelly_Circle(engine::Sprite* sprite, float d, float squash);
    /// Five steps of `d`: 1.2; (1.0, 1.2); (1.2, 1.0); (1.0, 1.2); 1.0 (no window factors).
    static void SimpleJelly(engine::Sprite* sprite, float d, float unused);
    static void ShakingJelly_Square(engine::Sprite* sprite, float d, float unused);
    static void ShakingJelly_Circle(engine::Sprite* sprite, float d, float unused);
    /// For ever: wait, then two hops in place with a rock and a squash.
    static void Jumping_Circle(engine::Sprite* sprite, float d, float delay);
    /// For ever: wait, swell to 1.05 and back.
    static void Indication_Square(engine::Sprite* sprite, float d, float delay);
    static void Indication_Circle(engine::Sprite* sprite, float d, float delay);
    /// Shows the sprite after `delay`.
    static void Visible_Effect(engine::Sprite* sprite, float d, float delay);
};
