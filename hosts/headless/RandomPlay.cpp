/*
 * Plays the game at random through the harness and reports how far it got. Each round of run()
 * lets a short gap pass, draws an input by weight, aims it at a hint, a node or any point, and
 * sends it as finger, back-key or pause calls. Game time moves through frames(), which steps the
 * harness one frame at a time and calls check() after each. check() compares the harness's and
 * director's counters with the values it kept last time, and ends the run on an engine error or a
 * long quiet stretch. All choices draw from one seeded generator, so adding or dropping a draw
 * shifts every later choice. run() measures errors from the count taken at boot, so it expects a
 * booted harness.
 */
#include "hosts/headless/RandomPlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "hosts/headless/CrashReport.h"
#include "hosts/headless/Harness.h"

namespace headless {
namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;

// Must agree with the harness's clock, because every duration here is turned into a count of
// harness frames.
constexpr double kFramesPerSecond = 60.0;
// In the design units that the harness's finger calls take; boxes are clipped to this area and
// free points are drawn from it.
constexpr float kCanvasW = 1024.f, kCanvasH = 768.f;
// A sprite covering this share of the canvas is a background, not something to aim at.
constexpr float kBackgroundShare = 0.8f;
// Menu items are what a player mostly taps.
constexpr int kMenuItemWeight = 4;

// Rounds to the nearest frame: 0.05 s is 3 frames, 0.005 s is none. Zero and negative times give
// 0, so a negative value never reaches the unsigned cast.
uint64_t framesOf(double seconds) { return seconds <= 0.0 ? 0 : uint64_t(std::llround(seconds * kFramesPerSecond)); }

// Visible, opaque and not at scale 0 up the tree (a menu's opacity reaches its items).
bool shownUpTheTree(const Node* node) {
    for (const Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
        if (n->getScaleX() == 0.f || n->getScaleY() == 0.f) return false;
    }
    // Opacity is tested on the node itself and, for a menu item, on its direct parent; unlike
    // visibility and scale, it is not followed further up.
    if (node->getOpacity() == 0) return false;
    if (dynamic_cast<const engine::MenuItem*>(node) && node->getParent() && node->getParent()->getOpacity() == 0)
        return false;
    return true;
}

// A box from x = -50 to 30 becomes x = 0, width 30. One that lies outside, or merely touches an
// edge, gives an empty Rect, which targets() drops.
Rect onCanvas(const Rect& r) {
    const float x0 = std::max(0.f, r.getMinX()), y0 = std::max(0.f, r.getMinY());
    const float x1 = std::min(kCanvasW, r.getMaxX()), y1 = std::min(kCanvasH, r.getMaxY());
    if (x1 <= x0 || y1 <= y0) return Rect();
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// Cuts the text at 95 characters, so callers append node descriptions, whose length is open, to
// the result instead of formatting them here.
template <class... Numbers>
std::string printed(const char* fmt, Numbers... numbers) {
    char text[96];
    std::snprintf(text, sizeof text, fmt, numbers...);
    return text;
}

}  // namespace

// SplitMix64: the state advances by a fixed odd step, wrapping modulo 2^64, and the output is a
// scrambled copy of it. Any seed works, zero included, and the same seed repeats the same
// sequence.
uint64_t PlayRandom::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits, as many as a double holds exactly, scaled into [0, 1). Since 1 is never
// reached, a test such as `unit() >= share` never holds for a share of 1 and always holds for a
// share of 0.
double PlayRandom::unit() { return double(next() >> 11) * 0x1.0p-53; }

std::string RandomPlayResult::summary() const {
    char text[256];
    std::snprintf(text, sizeof text,
                  "%.1f s, %llu inputs (%llu aimed at nodes, %llu following hints), %llu touches accepted, "
                  "%llu scene changes",
                  seconds, static_cast<unsigned long long>(inputs), static_cast<unsigned long long>(aimed),
                  static_cast<unsigned long long>(hinted),
                  static_cast<unsigned long long>(accepted), static_cast<unsigned long long>(sceneChanges));
    return text;
}

RandomPlay::RandomPlay(Harness& harness, RandomPlayOptions options)
    : harness_(harness), options_(std::move(options)), random_(options_.seed) {
    // With zero, both waits in check() would be zero frames long and the run would end as stuck at
    // its first look.
    options_.stuckSeconds = std::max(options_.stuckSeconds, kMinStuckSeconds);
}

// Collects enabled menu items and the sprites that are not menu items; a disabled item is left out
// even if it is a sprite too. The node pointers are meant for use at once, before another frame
// can change the scene, which is why an Aim carries the description and not the node.
std::vector<RandomPlay::Target> RandomPlay::targets() const {
    std::vector<Target> out;
    const float canvasArea = kCanvasW * kCanvasH;
    for (Node* node : harness_.findAll([](Node* n) {
             auto* item = dynamic_cast<engine::MenuItem*>(n);
             return (item && item->isEnabled()) || (!item && dynamic_cast<engine::Sprite*>(n));
         })) {
        if (!shownUpTheTree(node)) continue;
        const engine::Size size = node->getContentSize();
        // Clipped before the size tests, so a node is judged by the part a finger could reach.
        const Rect box = onCanvas(node->nodeToWorldTransform().applyToRect(Rect(0, 0, size.width, size.height)));
        const bool item = dynamic_cast<engine::MenuItem*>(node) != nullptr;
        if (box.size.width <= 0.f || box.size.height <= 0.f) continue;
        // The limit is 0.8 * 1024 * 768, about 629,146 square units: a sprite showing 1024 x 600
        // stays a target, one showing 1024 x 620 does not. Menu items are exempt, however large.
        if (!item && box.size.width * box.size.height >= kBackgroundShare * canvasArea) continue;
        out.push_back({node, box, item});
    }
    return out;
}

// Books the time since the last call under the scene being left, then starts the new one. Visits
// to scenes of the same name add up: entered at frame 120 and left at 300 adds 3 s. An empty name
// closes the last scene without opening another.
void RandomPlay::enterScene(const std::string& name) {
    const uint64_t now = harness_.frame();
    if (!currentScene_.empty() && now > currentSince_)
        result_.sceneSeconds[currentScene_] += double(now - currentSince_) / kFramesPerSecond;
    currentScene_ = name;
    currentSince_ = now;
}

RandomPlay::Aim RandomPlay::anywhere() {
    return {Vec2(float(random_.between(0, kCanvasW)), float(random_.between(0, kCanvasH))), ""};
}

// True means the point lies in an exit and should be drawn again. With exitShare 0.2, about one in
// five such points is let through. The exits are asked for on each call, since they can differ
// from screen to screen.
bool RandomPlay::holdsBack(const Vec2& p) {
    if (options_.exitShare >= 1.0 || !options_.exits) return false;
    const std::vector<Rect> exits = options_.exits();
    const bool exit = std::any_of(exits.begin(), exits.end(), [&](const Rect& r) { return r.containsPoint(p); });
    return exit && random_.unit() >= options_.exitShare;
}

RandomPlay::Aim RandomPlay::aim() {
    // A touch that would leave is made only now and then; else it goes somewhere else.
    constexpr int kTries = 8;
    Aim at = aimOnce();
    // At most 16 points are drawn: eight by aimOnce(), then eight from the whole canvas in case
    // the targets are mostly exits. The sixteenth is taken untested, so the loop ends even when
    // exits cover everything.
    for (int tries = 1; tries < 2 * kTries && holdsBack(at.point); ++tries) at = tries < kTries ? aimOnce() : anywhere();
    return at;
}

RandomPlay::Aim RandomPlay::aimOnce() {
    if (random_.unit() >= options_.nodeBias) return anywhere();
    const std::vector<Target> found = targets();
    uint64_t total = 0;
    for (const Target& t : found) total += t.menuItem ? kMenuItemWeight : 1;
    // Nothing to aim at, and no range for below() to draw from.
    if (total == 0) return anywhere();
    // A weighted pick: each target takes up as many numbers as its weight. For a sprite, a menu
    // item and a sprite the total is 6; a pick of 3 passes the first sprite, leaving 2, which
    // falls within the item's 4.
    uint64_t pick = random_.below(total);
    for (const Target& t : found) {
        const uint64_t w = t.menuItem ? kMenuItemWeight : 1;
        if (pick >= w) {
            pick -= w;
            continue;
        }
        const Vec2 p(float(random_.between(t.box.getMinX(), t.box.getMaxX())),
                     float(random_.between(t.box.getMinY(), t.box.getMaxY())));
        ++result_.aimed;
        return {p, t.node->describe()};
    }
    return anywhere();
}

RandomPlay::Aim RandomPlay::inside(const Rect& area, const std::string& what) {
    return {Vec2(float(random_.between(area.getMinX(), area.getMaxX())),
                 float(random_.between(area.getMinY(), area.getMaxY()))),
            what};
}

// Returns a hint of the wanted kind, or nothing, in which case the caller aims for itself. Hints
// of the other kind are removed before the draw, so those left are equally likely.
std::optional<PlayHint> RandomPlay::followHint(bool drag) {
    if (!options_.hints || random_.unit() >= options_.hintBias) return std::nullopt;
    std::vector<PlayHint> found = options_.hints();
    std::erase_if(found, [drag](const PlayHint& h) { return h.drag != drag; });
    if (found.empty()) return std::nullopt;
    ++result_.hinted;
    return found[random_.below(found.size())];
}

// Scene lines stay out of the trace here because the harness records scene changes there itself.
// The crash notes get every line with frame and time in front, as in "90 1.500 tap ...".
void RandomPlay::note(const std::string& what) {
    // In the trace too ("input tap 512.0 90.3 ..."), so that a run's trace shows what was done.
    if (what.rfind("scene ", 0) != 0) engine::trace("input", what);
    char head[48];
    std::snprintf(head, sizeof head, "%llu %.3f ", static_cast<unsigned long long>(harness_.frame()),
                  harness_.time());
    crash::note(head + what);
}

void RandomPlay::fail(RandomPlayResult::Outcome outcome, std::string reason) {
    // The first failure stands: check() can run again inside backKey(), and a later cause must not
    // replace the outcome and reason already set.
    if (failed_) return;
    failed_ = true;
    result_.outcome = outcome;
    result_.reason = std::move(reason);
    note("failed: " + result_.reason);
}

bool RandomPlay::over() const { return failed_ || harness_.frame() >= endFrame_; }

// After every frame and every input: scene changes and accepted touches are progress; an engine
// error or a long stretch without progress ends the run.
bool RandomPlay::check() {
    if (failed_) return false;
    const uint64_t now = harness_.frame();
    // The differences below are unsigned; a progress frame later than now would wrap to a huge
    // stretch and read as stuck.
    lastProgressFrame_ = std::min(lastProgressFrame_, now);
    if (harness_.sceneChanges() != result_.sceneChanges) {
        result_.sceneChanges = harness_.sceneChanges();
        lastProgressFrame_ = now;
        Node* content = harness_.contentNode();
        const std::string name = content ? content->describe() : "none";
        enterScene(name);
        note("scene " + name);
        if (options_.onSceneChange) options_.onSceneChange(name);
    }
    const uint64_t accepted = engine::Director::getInstance()->getTouchDispatcher()->acceptedTouches();
    if (accepted != lastAccepted_) {
        // A counter that has gone down adds nothing and becomes the new baseline.
        if (accepted > lastAccepted_) result_.accepted += accepted - lastAccepted_;
        lastAccepted_ = accepted;
        lastProgressFrame_ = now;
    }
    // Progress in this frame allows the back key to be tried again in the next quiet stretch.
    if (lastProgressFrame_ == now) triedBack_ = false;
    if (engine::errorCount() != errorsAtStart_) {
        fail(RandomPlayResult::Outcome::EngineError, "engine error: " + engine::lastError());
        return false;
    }
    // An empty scene stack with nothing to come shows nothing, for ever.
    engine::Director* director = engine::Director::getInstance();
    // The frame count spares a director that has not yet run its first frame.
    if (director->getSceneCount() == 0 && !director->getNextScene() && director->getTotalFrames() > 0) {
        fail(RandomPlayResult::Outcome::Stuck, "stuck: the scene stack is empty, nothing is on screen");
        return false;
    }
    // Half the stretch without progress: a player would try the back key.
    if (!triedBack_ && now - lastProgressFrame_ >= framesOf(options_.stuckSeconds / 2)) {
        // Set before backKey(), which calls check() again; otherwise the two would call each other
        // without end.
        triedBack_ = true;
        ++result_.inputs;
        backKey();
        // The nested check() may have ended the run.
        return !failed_;
    }
    // With stuckSeconds at 60, the back key goes out after 1800 quiet frames and the run fails
    // after 3600.
    if (now - lastProgressFrame_ >= framesOf(options_.stuckSeconds)) {
        char text[160];
        std::snprintf(text, sizeof text, "stuck: no scene change and no touch accepted for %.0f s (on %s)",
                      options_.stuckSeconds,
                      harness_.contentNode() ? harness_.contentNode()->describe().c_str() : "no scene");
        fail(RandomPlayResult::Outcome::Stuck, text);
        return false;
    }
    return true;
}

// Returns false when the run's time is up as well as on failure, so callers can stop on either.
bool RandomPlay::frames(uint64_t n) {
    for (uint64_t i = 0; i < n; ++i) {
        if (over()) return false;
        harness_.advanceFrames(1);
        if (!check()) return false;
    }
    return !over();
}

void RandomPlay::tap() {
    const std::optional<PlayHint> hint = followHint(false);
    const Aim at = hint ? inside(hint->area, "hint " + hint->what) : aim();
    note(printed("tap %.1f %.1f", double(at.point.x), double(at.point.y)) + (at.what.empty() ? "" : " " + at.what));
    harness_.down(at.point.x, at.point.y);
    if (!check()) return;
    // The finger stays down for 1 to 6 frames. The result is not used, so it is lifted even when
    // time runs out meanwhile.
    frames(1 + random_.below(6));
    harness_.up(at.point.x, at.point.y);
    check();
}

void RandomPlay::drag() {
    const std::optional<PlayHint> hint = followHint(true);
    const Aim from = hint ? inside(hint->area, "hint " + hint->what) : aim();
    // Mostly onto something (a target, a basket), sometimes anywhere, sometimes a short nudge; a
    // hint's drag to where the hint goes (within a finger's width).
    Aim to;
    const double kind = random_.unit();
    if (hint) {
        to = {Vec2(std::clamp(hint->to.x + float(random_.between(-8, 8)), 0.f, kCanvasW),
                   std::clamp(hint->to.y + float(random_.between(-8, 8)), 0.f, kCanvasH)),
              ""};
    } else if (kind < 0.5) {
        to = aim();
    } else if (kind < 0.8) {
        to = anywhere();
    } else {
        to = {Vec2(std::clamp(from.point.x + float(random_.between(-60, 60)), 0.f, kCanvasW),
                   std::clamp(from.point.y + float(random_.between(-60, 60)), 0.f, kCanvasH)),
              ""};
    }
    // 3 to 120 frames; at least one, because steps is the divisor below.
    const uint64_t steps = std::max<uint64_t>(1, framesOf(random_.between(0.05, 2.0)));
    note(printed("drag %.1f %.1f -> %.1f %.1f in %.2f s", double(from.point.x), double(from.point.y),
                 double(to.point.x), double(to.point.y), double(steps) / kFramesPerSecond) +
         (from.what.empty() ? "" : " " + from.what));
    harness_.down(from.point.x, from.point.y);
    if (!check()) return;
    for (uint64_t i = 1; i <= steps; ++i) {
        if (!frames(1)) return;
        const float t = float(i) / float(steps);
        // One move a frame, the last with t = 1 and so on the target: from x = 100 to 200 in 4
        // steps the moves go to 125, 150, 175 and 200. The release then happens where the finger
        // already is.
        harness_.move(from.point.x + (to.point.x - from.point.x) * t, from.point.y + (to.point.y - from.point.y) * t);
        if (!check()) return;
    }
    harness_.up(to.point.x, to.point.y);
    check();
}

void RandomPlay::hold() {
    const std::optional<PlayHint> hint = followHint(false);
    const Aim at = hint ? inside(hint->area, "hint " + hint->what) : aim();
    const uint64_t held = framesOf(random_.between(0.3, 3.0));
    note(printed("hold %.1f %.1f for %.2f s", double(at.point.x), double(at.point.y), double(held) / kFramesPerSecond) +
         (at.what.empty() ? "" : " " + at.what));
    harness_.down(at.point.x, at.point.y);
    if (!check() || !frames(held)) return;
    harness_.up(at.point.x, at.point.y);
    check();
}

// A release with no press before it, since the other inputs have lifted the finger by the time the
// next one starts.
void RandomPlay::strayRelease() {
    const Aim at = anywhere();
    note(printed("release %.1f %.1f", double(at.point.x), double(at.point.y)));
    harness_.up(at.point.x, at.point.y);
    check();
}

// Whether the back key reaches a layer now (as the director hands it: a layer of the running
// scene whose back key is on, no transition running, input not suspended).
bool RandomPlay::backKeyTaken() const {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (!scene || dynamic_cast<engine::TransitionScene*>(scene) || !director->getTouchDispatcher()->isDispatchEnabled())
        return false;
    return harness_.find([](Node* n) {
        auto* layer = dynamic_cast<engine::Layer*>(n);
        return layer && layer->isKeypadEnabled() && layer->isRunning();
    }) != nullptr;
}

// The back key counts as an exit, so exitShare limits it too, and a tap takes the turn instead.
// The attempt made by check() calls backKey() directly and is not held back.
void RandomPlay::chosenBackKey() {
    if (options_.exitShare < 1.0 && random_.unit() >= options_.exitShare) {
        tap();
        return;
    }
    backKey();
}

void RandomPlay::backKey() {
    // Asked before the key is sent, because the press itself may change the scene or its layers.
    const bool taken = backKeyTaken();
    note(taken ? "back" : "back (nobody takes it)");
    harness_.back();
    // A taken key restarts the quiet stretch even if no scene changes and no touch is accepted.
    if (taken) lastProgressFrame_ = harness_.frame();
    check();
}

void RandomPlay::pauseAndResume() {
    const uint64_t away = framesOf(random_.between(0.1, 5.0));
    note(printed("pause for %.2f s", double(away) / kFramesPerSecond));
    harness_.pause();
    // Marks where the pause began, so that its length can be added to the progress frame. Progress
    // at 1000, a pause from 1100 to 1400: the mark moves to 1300 and the quiet stretch is still
    // 100 frames.
    const uint64_t pausedAt = harness_.frame();
    frames(away);
    // The driver's own pause is no time without progress (unless progress came during it).
    if (lastProgressFrame_ < pausedAt) lastProgressFrame_ += harness_.frame() - pausedAt;
    note("resume");
    harness_.resume();
    check();
}

RandomPlayResult RandomPlay::run() {
    // The results start afresh but the generator does not: a second run() on the same object
    // continues the random sequence.
    result_ = {};
    failed_ = false;
    endFrame_ = harness_.frame() + framesOf(options_.seconds);
    lastProgressFrame_ = harness_.frame();
    triedBack_ = false;
    lastAccepted_ = engine::Director::getInstance()->getTouchDispatcher()->acceptedTouches();
    // Errors of the launch count too: a missing picture of the first scene is an error of the run.
    errorsAtStart_ = harness_.errorsBeforeBoot();
    // Holds the harness's total while playing, as check() compares the two; the start value is
    // subtracted at the end.
    result_.sceneChanges = harness_.sceneChanges();
    // Cleared first, so that enterScene() books no time to a scene left over from an earlier run.
    currentScene_.clear();
    enterScene(harness_.contentNode() ? harness_.contentNode()->describe() : "none");
    const uint64_t startFrame = harness_.frame();
    const uint64_t changesAtStart = result_.sceneChanges;

    // Weights of the inputs, out of 100.
    struct Choice {
        int weight;
        void (RandomPlay::*act)();
    };
    static constexpr Choice kChoices[] = {
        // The back key leaves most scenes, so it is rare enough to let a scene be played.
        {50, &RandomPlay::tap},      {25, &RandomPlay::drag},     {8, &RandomPlay::hold},
        {3, &RandomPlay::strayRelease}, {3, &RandomPlay::chosenBackKey}, {3, &RandomPlay::pauseAndResume},
        {8, nullptr},  // an idle stretch: timers and animations run on
    };
    // Summed from the table, so a weight can change without the others having to make up 100.
    int total = 0;
    for (const Choice& c : kChoices) total += c.weight;

    while (check() && !over()) {
        // A short gap between inputs, now and then a longer one; at least a frame, as a player's
        // two actions never come at the same instant.
        const uint64_t gap = 1 + (random_.unit() < 0.9 ? random_.below(12) : framesOf(random_.between(0.3, 3.0)));
        if (!frames(gap)) break;
        int pick = int(random_.below(uint64_t(total)));
        // Walks the table, taking off each weight passed: a pick of 80 loses 50 and 25, and the 5
        // left falls within hold's 8.
        const Choice* choice = kChoices;
        while (pick >= choice->weight) pick -= (choice++)->weight;
        if (!choice->act) {
            const uint64_t idle = framesOf(random_.between(0.5, 4.0));
            note(printed("idle %.2f s", double(idle) / kFramesPerSecond));
            // The result can be ignored: the loop condition looks at the state again. Idling is
            // not counted as an input.
            frames(idle);
            continue;
        }
        ++result_.inputs;
        (this->*choice->act)();
    }
    enterScene({});  // the last scene's time
    result_.sceneChanges -= changesAtStart;
    result_.seconds = double(harness_.frame() - startFrame) / kFramesPerSecond;
    result_.lastEvents = crash::recent();
    return result_;
}

}  // namespace headless
