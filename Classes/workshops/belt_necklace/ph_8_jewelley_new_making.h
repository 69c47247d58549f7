// The necklace chain's first step: twelve pendants hang on ropes below a rail, six to a page; a
// swipe across a rope cuts it at the finger's height and its pendant falls; a bowl sweeps along
// the counter, and each pendant that falls into it lights the next of nine gems. The ninth catch
// hands the caught pendants (collected_diamonds, slots 1 to 9) to the chain scene.
//
// Timeline from creation:
//   0.0 s  "LET'S MAKE SOME NICE JEWELLERY.mp3" (2.13 s), 0.2 s, "COLLECT THE PENDANTS IN THE
//          BOWL.mp3" (2.0 s); page 1's rope pictures swing in (4.0 s); the bowl to x 512 (0.1 s)
//   1.5 s  back key on
//   4.0 s  the real ropes, hooks and pendants of both pages shown
//   4.15 s "321 go.mp3"; the countdown 3, 2, 1, go (1 s each); the hand hint armed
//   7.15 s touch and the page buttons on; the swipe strip plays
//   7.25 s the bowl sweeps between x 120 and 900, 2.5 s each way, for good
//   8.15 s the countdown goes; the settings overlay shows; the hand hint slides (1 s, for good)
// From a cut: touch and page buttons off; 1.0 s "jewelry put in bowl.mp3" (the fall ends);
//   1.5 s the refusal unless caught, the rope grows back, the hand hint armed again; 1.6 s touch on.
// From the ninth catch: touch off; 1.0 s later the chain's hand-over (round iris, 1.5 s).
// A page change: touch and buttons off 4.0 s while the rope pictures swing across.
#pragma once
#include <array>
#include <vector>

#include "engine/base/Math.h"
#include "shell/kit/SceneKit.h"

namespace engine {
class Menu;
class MenuItem;
class MotionStreak;
class Ref;
class Sprite;
}

class ph_8_jewelley_new_making : public SceneKit::Screen<ph_8_jewelley_new_making> {
public:
    static const SceneKit::StartConfig kStart;
    static constexpr int kRopes = 12;
    static constexpr int kCatches = 9;
    static constexpr int kNextTag = 101, kPreviousTag = 102;

    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // Timer callbacks.
    /// Touch on, both page buttons enabled.
    void set_touch(float dt);
    /// The countdown's start: "321 go.mp3", the overlay shown 4.0 s later, the hand hint.
    void snd321(float dt);
    /// The hand hint: 4.0 s later it slides across the ropes' middle, again and again.
    void hand_hint_fun(float dt);
    /// The catch test, every frame from the start; a catch stops it, set_new_object restarts it.
    void check_update_main(float dt);
    /// 1.5 s after a cut: the cut rope grows back with its pendant; the catch test runs again.
    void set_new_object(float dt);
    /// 1.0 s after a cut: "jewelry put in bowl.mp3".
    void put_Sound(float dt);
    /// 1.5 s after a cut that no catch answered: the refusal.
    void refuseMiss(float dt);
    /// 4.0 s after the start and each page change: every real rope, hook and pendant shown.
    void show_main_object(float dt);
    /// 4.0 s after a next or a previous press: the real sprites placed for page 2 or page 1.
    void check_last_main_next(float dt);
    void check_last_main_pre(float dt);

    /// The page buttons' callback: next (tag 101) or previous (102).
    void next_pre(engine::Ref* item);

    /// The column of rope or picture i (0 to 11) within its page.
    static float column(int i) { return 150.f * float(i % 6 + 1); }
    /// Whether a rope of vertical scale `scale` cut at distance `d` from its top changes its
    /// pieces, and to what vertical scales (upper, lower); the gaps 0, 30, 60, 90, 120 change none.
    struct CutRow {
        int from, to;     // distances, both included
        float needs;      // the upper rope's least vertical scale
        float upper, lower;
    };
    static const CutRow* cutRow(int d, float scale);

    // State.
    engine::Vec2 fingerPoint;
    int fingerDown = 0;
    int cutRopeTag = 0;
    engine::Vec2 savedUpperPos, savedLowerPos;
    int catchCount = 1;
    int pageTurn = 1;

    // Nodes (children of the layer).
    engine::Sprite* countdownSprite = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* swipeHint = nullptr;
    engine::Sprite* rail = nullptr;
    engine::Sprite* bowl = nullptr;
    engine::Sprite* bowlShadow = nullptr;
    engine::Sprite* catchZone = nullptr;
    engine::Sprite* bowlFront = nullptr;
    std::array<engine::Sprite*, kRopes> ropeHook{}, upperRope{}, lowerRope{}, pendant{};
    std::array<engine::Sprite*, kRopes> slideRope{}, slidePendant{};
    engine::MenuItem* nextButton = nullptr;
    engine::MenuItem* previousButton = nullptr;
    engine::Menu* pageMenu = nullptr;
    engine::Sprite* achievementBoard = nullptr;
    std::array<engine::Sprite*, kCatches> achievementGem{};
    engine::Sprite* cutter = nullptr;
    engine::Sprite* streakDot = nullptr;
    engine::MotionStreak* fingerStreak = nullptr;

private:
    void CreateACuttingLayer();
    void set_main_object();
    void move_action_objects();
    void startCountdown();
    void sweepBowl();
    void cutAt(const engine::Vec2& point);
    void catchPendant(int rope);
    void enablePageButtons(bool enabled);
    /// A rope picture's swing: tilted at once, 2.5 s to `target`, five 0.3 s turns, hidden.
    void swing(engine::Sprite* picture, float tilt, const engine::Vec2& target);
    void nextPage();
    void previousPage();
};
