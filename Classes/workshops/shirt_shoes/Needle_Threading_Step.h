// Threading the needle, the step both needle scenes of the shirt play: a hand holding the needle
// rises on the left, a hand holding the thread on the right bobs up and down without end, and the
// player taps while the thread reaches the needle's eye.
//
// Timeline of the step (from its start, then from each tap):
//   start: the hands wait 0.2 s and rise in 0.5 s; at 0.2 s the bob starts (1 s up to y 160, 1 s
//          down to y 60, for ever). The eye test runs every frame from the start.
//   hit:   the thread goes between the needle hand's two layers and through the eye (0.2 s pause,
//          1 s left, 0.2 s, 1 s back); 1.5 s "thread move left.mp3" and Stop_Move: the hands go
//          down in 1 s. Touch off (the first sleeve for good; the second back at 3.6 s).
//   miss:  the thread goes in front of both layers and misses (0.2 s, 1 s, 1.5 s, 1 s back);
//          1.1 s the hand's frames; 1.5 s "thread not inside .mp3" and the hand down; 3.0 s the bob
//          again; 3.6 s touch back.
//
// The step is a node of its scene's layer (its timers and actions pause and end with the scene);
// the hands are the layer's own children, since the thread passes between the needle hand's
// layers. The first sleeve's scene starts it from its next button; the second sleeve's scene at
// once (secondSleeveThreading()).
#pragma once
#include <functional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class GameScreen;

/// What differs between the two needle scenes.
struct NeedleThreadingDef {
    /// Played as the step starts (the next button's tap), and the instruction voice after 0.5 s
    /// (null: none; the second sleeve's intro voice says it).
    const char* startSound = "tap button.mp3";
    const char* instruction = "PASS THE THREAD THREW THE NEEDLE.mp3";
    /// Touch is off this long from the start (0: the scene's own timer turns it on).
    float touchOffAtStart = 1.5f;
    /// The thread hand also starts rising with the needle hand (cut by the bob at 0.2 s).
    bool threadHandRises = false;
    /// z of the needle hand's back layer (its front layer is at 20, the thread at 11 between).
    int backLayerZ = 10;
    /// After a hit: touch back this long after the tap (none: off for good), and the eye test
    /// stops (the thread stays "in").
    float touchAfterHit = -1.f;
    bool eyeFrozenAfterHit = false;
    /// A threading tap hides the settings overlay's controls until its release (or, as the tap
    /// turns touch off and its release never reaches the scene, until touch is back).
    bool hideOverlayWhileHeld = false;
};
/// The first sleeve's step (the defaults above).
NeedleThreadingDef defaultNeedleThreadingDef();
/// The second sleeve's: it starts with its scene, in its scene's voice, and hands over to the
/// sleeve choice on the same layer.
NeedleThreadingDef secondSleeveThreading();

class Needle_Threading_Step : public engine::Node {
public:
    static constexpr float kBobTop = 160.f, kBobBottom = 60.f, kBobX = 893.f;
    static constexpr engine::Vec2 kNeedleHandUp{161.f, 79.f}, kNeedleHandDown{161.f, -500.f};
    static constexpr engine::Vec2 kThreadHandStart{893.f, -500.f};
    /// The needle's eye: lower-left corner and size; the thread hand's box meeting it is "in".
    static constexpr engine::Rect kEye{725.f, 448.f, 5.f, 5.f};
    static constexpr int kThreadZ = 11, kFrontLayerZ = 20, kMissedZ = 100;
    static constexpr float kThreadedDelay = 1.5f;  // the hit to Stop_Move
    static constexpr float kMissTouchBack = 3.6f;

    /// Makes the hands on `screen` (below the canvas) and adds the step to it.
    static Needle_Threading_Step* create(GameScreen* screen, const NeedleThreadingDef& def);
    bool init(GameScreen* screen, const NeedleThreadingDef& def);

    /// Called at the hit (the thread is through) and in Stop_Move, 1.5 s later.
    std::function<void()> onThreaded, onStopMove;

    /// The hands come up and the bob begins; the step takes taps from now on.
    void start();
    /// A touch began: while the step runs it is the threading tap (a hit or a miss) and the touch
    /// does nothing else. Answers whether it was taken.
    bool touchBegan();
    /// A touch ended: the overlay's controls show again after a threading tap that hid them.
    void touchEnded();

    // Timer callbacks.
    void IsinterSect(float dt);
    void Move_Hand(float dt);
    void Move_Hand_Down(float dt);
    void Hand_Animation(float dt);
    void Change_Texture(float dt);
    void Stop_Move(float dt);

    bool isThreading = false;
    bool threadInEye = false;
    bool threadAccepted = false;
    engine::Sprite* leftHandBack = nullptr;  // children of the screen
    engine::Sprite* leftHandFront = nullptr;
    engine::Sprite* threadHand = nullptr;

private:
    void hit();
    void miss();

    GameScreen* screen_ = nullptr;  // the parent
    NeedleThreadingDef def_;
    bool tapHeld_ = false;
};
