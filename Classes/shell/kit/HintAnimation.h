// The hint layer of the workshops: a hand that slides or blinks ("Indication_Hand.png") and a
// ring that pulses ("Indication2.png"). A hint sprite is either parked (far off the canvas and
// transparent) or running its hint; starting a hint again restarts it from the beginning.
#pragma once
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Layer.h"
#include "shell/kit/Screen.h"

namespace engine {
class Scene;
class Sprite;
}

class HintAnimation : public SceneKit::Screen<HintAnimation, engine::Layer> {
public:
    static constexpr const char* kHandFile = "Indication_Hand.png";
    static constexpr const char* kRingFile = "Indication2.png";

    bool init() override;

    /// After `delay` the ring shows at `point` and pulses between 0.3 and 0.8 until hidden.
    void RoundHint(const engine::Vec2& point, float delay);
    void HideRoundHint();
    /// After `delay` the hand slides from (fromX + 50, fromY) to (toX + 50, toY) in
    /// `moveSeconds`, `repeats` times, then rests visible at its start.
    void OneWayHintAnimation(float delay, float fromX, float fromY, float toX, float toY, int repeats,
                             int moveSeconds);
    void HideHint();
    /// The hand goes there and back, `repeats` times (no scene calls it).
    void TwoWayHintAnimation(float delay, float fromX, float fromY, float toX, float toY, int repeats,
                             int moveSeconds);
    /// The hand blinks at the point for ever (no scene calls them).
    void BlinkHint(const engine::Vec2& point);
    void BlinkHint(const engine::Vec2& point, float delay);

    engine::Sprite* handSprite() const { return handSprite_; }
    engine::Sprite* ringSprite() const { return ringSprite_; }

    /// What the hand shows now, in the layer's coordinates: a move from `from` to `to` (its
    /// fingertip's way, the picture's offset left out), or a place (`from` only).
    struct HandHint {
        enum class Kind { None, Slide, Swing, Blink };
        Kind kind = Kind::None;
        engine::Vec2 from, to;
    };
    const HandHint& handHint() const { return handHint_; }
    const engine::Vec2& touchPoint() const { return touchPoint_; }

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;


private:
    void park(engine::Sprite* sprite);
    void startBlinking(const engine::Vec2& point);

    engine::Vec2 touchPoint_;
    engine::Sprite* handSprite_ = nullptr;  // children of the layer
    engine::Sprite* ringSprite_ = nullptr;
    HandHint handHint_;
};
