// What the knitwear scenes share, written once with each scene's own numbers as parameters: the
// knitting table's decoration and bowl, the two hands with their needles, the rings over the
// halves, the hands' idle rocking, the strike of a stitch and the shake of a tap that knits
// nothing (cap and muffler knitting); the squash of a tapped card or button (style cards,
// sticker buttons, wool-ball buttons).
#pragma once
#include <array>
#include <functional>

#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "shell/kit/SceneKit.h"
#include "workshops/knitwear/KnitRules.h"

namespace engine {
class Node;
class ParticleSystem;
class Sprite;
}

class KnitTable {
public:
    KnitTable() = delete;

    /// The background and the fixed decoration of the knitting table, up to the bowl's back
    /// (the board behind the garment included); answers the background.
    static engine::Sprite* placeDecoration(engine::Node* layer);
    /// The bowl's front, over the wool balls (z 3).
    static engine::Sprite* placeBowlFront(engine::Node* layer);

    /// The two hands (right at z rightZ, left mirrored at z 11), each holding its needle (a
    /// child, drawn under the finger piece). Answers the needles.
    struct Hands {
        engine::Sprite* right;
        engine::Sprite* left;
        engine::Sprite* rightNeedle;
        engine::Sprite* leftNeedle;
    };
    static Hands placeHands(engine::Node* layer, const char* rightNeedle, const char* leftNeedle, int rightZ);

    /// A hidden ring over a half that pulses for ever (z 1000).
    static engine::Sprite* placeRing(engine::Node* layer, KnitSide side);

    /// The stitch sparkles over the two halves, stopped until a stitch restarts them (z 10000).
    static std::array<engine::ParticleSystem*, 2> placeSparkles(engine::Node* layer, const engine::Vec2 (&points)[2]);

    /// Stops both hands where they are, upright again, and has the scene's idle rocking
    /// (`idle`, a timer of `scene`) start again `idleAfter` seconds later.
    static void calmHands(engine::Node* scene, engine::SelSchedule idle, engine::Sprite* rightHand,
                          engine::Sprite* leftHand, float idleAfter);

    /// The hands rock for ever: the right one to 3 degrees and back, the left one to -3 (1 s).
    static void idle(engine::Sprite* rightHand, engine::Sprite* leftHand);
    /// A tap on `side` that knits nothing: the striking hand (the right one for the left half)
    /// reaches out and back, the other rocks once (0.4 s).
    static void shake(KnitSide side, engine::Sprite* rightHand, engine::Sprite* leftHand);

    /// A stitch's timings: the striking hand reaches out (`reach`), pauses, pushes the needle
    /// through (`pushOut`, per side, and `pushBack`) `pushes` times and comes back (`reach`);
    /// the other hand waits `otherWait`, lowers and turns in `lower`, waits `otherPause`, rocks
    /// `rocks` times (`rock` a step) and comes up again at once.
    struct StrikeRow {
        float reach;
        float pause;
        float pushOut[2];  ///< left stitch, right stitch
        float pushBack;
        int pushes;
        float otherWait;
        float lower;
        float otherPause;
        float rock;
        int rocks;
    };
    static void strike(KnitSide side, engine::Sprite* rightHand, engine::Sprite* leftHand, const StrikeRow& row);

    /// The striking hand of a side: the right hand knits the left half and the left one the right.
    static engine::Sprite* striker(KnitSide side, engine::Sprite* rightHand, engine::Sprite* leftHand) {
        return side == KnitSide::Left ? rightHand : leftHand;
    }

    /// The knitting scenes' touch targets: the left half (up to the middle), then the right one.
    static SceneKit::HitTable halves(std::function<void(KnitSide)> tap);

    /// Five scalings of 0.15 s: to `narrow`, `flat`, `narrow`, `flat` and `rest` (absolute scales).
    static void squash(engine::Sprite* sprite, engine::Vec2 narrow, engine::Vec2 flat, engine::Vec2 rest);

    static constexpr int kStrikerZ = 50;
    static constexpr const char* kThreadSound[2] = {"thread move left.mp3", "thread move right.mp3"};
};
