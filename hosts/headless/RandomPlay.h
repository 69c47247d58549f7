// Random play: a seeded stream of player input for a booted harness, to find crashes, sanitizer
// reports, engine errors and stuck states deep inside scenes.
//
// The driver alternates short waits (at least a frame) with inputs: taps, drags, presses held and
// released, stray releases, the back key, the host's pause and resume, and idle stretches. A share of the touches
// (`nodeBias`) is aimed at what a player would touch: a point inside the box of a visible
// interactive node of the running scene (an enabled menu item, or a sprite that is visible up
// the tree, not transparent, not at scale 0 and not filling the canvas), menu items weighted
// above sprites; the rest land anywhere on the canvas. Drags start on a node and end on another
// node or anywhere. When the scene shows hints (`hints`: a hand's slide, a ring, a marker that
// pulses), a share of the inputs (`hintBias`) follows one of them instead, as a player reading the
// hint would: a tap or a hold on a ring or marker, a drag along the hand's slide. That is what
// carries a run through a workshop's steps to its photo and design book. The same seed gives the
// same run (the game's random source is seeded with it too, by the harness).
//
// A run fails when
//   - the engine logs an error (engine::logError: a failure path of the engine; see Log.h), or
//   - the game is stuck: no progress for `stuckSeconds` of host time, not counting the driver's
//     own pauses. Progress is a scene change, an accepted touch (a touch that a handler claimed
//     or was handed; TouchDispatcher::acceptedTouches) or a back key that a layer of the running
//     scene takes. Half-way through such a stretch the driver presses the back key, as a player
//     would who finds nothing else to do. An empty scene stack (nothing on screen and nothing
//     to come) is stuck at once.
// Crashes and sanitizer reports end the process; CrashReport prints the recent events then. Every
// input and scene change is noted in CrashReport's ring, and a failed result carries the same
// lines.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {
class Node;
}

namespace headless {

class Harness;

/// The shortest stretch without progress that counts as stuck.
constexpr double kMinStuckSeconds = 1.0;

/// A hint the scene shows, on the canvas: a tap (anywhere in `area`) or a drag (from a point in
/// `area` to `to`).
struct PlayHint {
    bool drag = false;
    engine::Rect area;
    engine::Vec2 to;
    std::string what;
};

struct RandomPlayOptions {
    uint64_t seed = 1;
    /// Host seconds of play (frames / 60).
    double seconds = 60.0;
    /// At least kMinStuckSeconds (a shorter stretch is taken as that: the back key tried at
    /// half of it must come at least a frame after the last progress).
    double stuckSeconds = 60.0;
    /// The share of touches aimed at visible interactive nodes.
    double nodeBias = 0.7;
    /// The hints the running scene shows now (none when unset).
    std::function<std::vector<PlayHint>()> hints;
    /// The share of taps, holds and drags that follow a hint when there is one.
    double hintBias = 0.5;
    /// Where a touch leaves the running scene (a workshop's home control), on the canvas.
    std::function<std::vector<engine::Rect>()> exits;
    /// The share of the times a touch in an exit area or the back key comes up that it is made;
    /// the other times the driver taps somewhere else (1: as often as anything else). Below 1, a
    /// run stays longer on a scene, as a player who wants to finish it.
    double exitShare = 1.0;
    /// Told of every scene change with the new content's class (the program's --stay pushes a
    /// workshop again when the game comes back to the hub under it).
    std::function<void(const std::string& content)> onSceneChange;
};

struct RandomPlayResult {
    enum class Outcome { Clean, EngineError, Stuck };
    Outcome outcome = Outcome::Clean;
    /// What failed, in one line ("" when clean).
    std::string reason;
    /// The recent inputs and scene changes, oldest first.
    std::vector<std::string> lastEvents;
    double seconds = 0.0;     // host seconds played
    uint64_t inputs = 0;      // inputs sent (a tap or a drag is one)
    uint64_t aimed = 0;       // of them, aimed at a node
    uint64_t hinted = 0;      // of them, following a hint
    uint64_t accepted = 0;    // touches accepted by a handler
    uint64_t sceneChanges = 0;
    /// Host seconds spent on each content class (the running scene's first layer).
    std::map<std::string, double> sceneSeconds;
    bool ok() const { return outcome == Outcome::Clean; }
    /// "1800.0 s, 2412 inputs (1530 aimed at nodes, 210 following hints), 1023 touches accepted,
    /// 14 scene changes".
    std::string summary() const;
};

/// The driver's own random numbers (splitmix64): the same on every machine and library.
class PlayRandom {
public:
    explicit PlayRandom(uint64_t seed) : state_(seed) {}
    uint64_t next();
    /// Uniform in [0, 1).
    double unit();
    /// Uniform in [lo, hi].
    double between(double lo, double hi) { return lo + (hi - lo) * unit(); }
    /// Uniform whole number in [0, n); 0 when n is 0.
    uint64_t below(uint64_t n) { return n ? next() % n : 0; }

private:
    uint64_t state_;
};

class RandomPlay {
public:
    RandomPlay(Harness& harness, RandomPlayOptions options);
    /// Plays from the harness's current frame for the options' seconds (or until a failure).
    RandomPlayResult run();

    /// A node a player could aim at, with its box on the canvas.
    struct Target {
        engine::Node* node;
        engine::Rect box;
        bool menuItem;
    };
    /// The running scene's visible interactive nodes, in drawing order.
    std::vector<Target> targets() const;

private:
    struct Aim {
        engine::Vec2 point;
        std::string what;  // the node's class, or "" for anywhere
    };
    Aim aim();
    Aim aimOnce();
    Aim anywhere();
    /// One of the scene's hints of that kind, now and then (hintBias); none otherwise.
    std::optional<PlayHint> followHint(bool drag);
    Aim inside(const engine::Rect& area, const std::string& what);
    /// Whether a touch at `p` would leave the scene, and is not to be made this time.
    bool holdsBack(const engine::Vec2& p);
    void note(const std::string& what);
    /// Runs n frames, watching for failures; false once the run has failed or is over.
    bool frames(uint64_t n);
    bool check();
    bool backKeyTaken() const;
    bool over() const;
    void fail(RandomPlayResult::Outcome outcome, std::string reason);

    void tap();
    void drag();
    void hold();
    void strayRelease();
    void backKey();
    /// The back key as a chosen input (exitShare of the times; else a tap).
    void chosenBackKey();
    void pauseAndResume();

    Harness& harness_;
    RandomPlayOptions options_;
    PlayRandom random_;
    RandomPlayResult result_;
    uint64_t endFrame_ = 0;
    uint64_t lastProgressFrame_ = 0;
    uint64_t lastAccepted_ = 0;
    uint64_t errorsAtStart_ = 0;
    std::string currentScene_;
    uint64_t currentSince_ = 0;
    bool triedBack_ = false;  // the back key was tried in this stretch without progress
    bool failed_ = false;
    void enterScene(const std::string& name);
};

}  // namespace headless
