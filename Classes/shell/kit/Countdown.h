// The 3-2-1-go countdown of the timing steps, written once: the picture "pnl_screen_3.png" waits
// at scale 0, shows at `showAt` and steps through "3", "2", "1" and "GO!" a second each (the last
// stays), and goes (scale 0) at `hideAt`. The "321 go.mp3" clip and what the countdown starts are
// the step's own.
//
//   countdownSprite = SceneKit::runCountdown(this, {.z = 100000, .showAt = 4.15f, .hideAt = 8.15f});
#pragma once
#include "engine/base/Math.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace SceneKit {

inline constexpr const char* kCountdownFrames[] = {"pnl_screen_3.png", "pnl_screen_2.png", "pnl_screen_1.png",
                                                   "countToStart0.png"};
inline constexpr float kCountdownFrameSeconds = 1.0f;

struct CountdownRow {
    engine::Vec2 position{512.f, 384.f};
    int z = 0;
    /// Seconds from now: the "3" shows and the frames start; the picture goes.
    float showAt = 0.f;
    float hideAt = 4.f;
};

/// Adds the countdown picture to `parent` (through the design factors, as a SpriteRow) and runs
/// it; answers the sprite.
engine::Sprite* runCountdown(engine::Node* parent, const CountdownRow& row);

}  // namespace SceneKit
