// The belt scene played on the real game booted headless, pushed over the shop as the order
// book's play button pushes it (or started on a later panel as the scene directory's rows do),
// with a finger that drags its pieces and presses its switch as a player would.
#pragma once
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Sprite.h"
#include "tests/support/GameTest.h"
#include "workshops/belt_necklace/Ph6_beltView.h"

namespace belttest {

using Panel = Ph6_beltView::Panel;

class BeltTest : public gametest::GameTest {
protected:
    gametest::GameOptions options() const override;

    /// Pushes the belt over the shop, started on `panel` with what the panels before it chose,
    /// and runs the frame it enters in; seconds(t) afterwards brings its timers of t seconds due.
    void open(Panel panel = Panel::Machine, int material = 0, int buckle = 0);
    Ph6_beltView* belt() const { return content<Ph6_beltView>(); }

    /// Drags from one point to another in `seconds`, a move a frame, and lets go there.
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.5);
    /// Drags material button i (0 to 5) down until it rides over the roll, and lets go.
    void dropMaterial(int i);
    /// Drags buckle i (0 to 5) onto the strap's end, and lets go.
    void dropBuckle(int i);
    /// From the start: waits for touch, drops the material, presses next; the countdown runs.
    void toPunching(int material);
    /// Waits until touch is on (at most `limit` seconds); false when it never came.
    bool waitForTouch(double limit = 10.0);
    /// Taps the machine switch and notes the time.
    void press();
    /// The game time of the latest press, and when the belt starts running after it.
    double lastPress = 0.0;
    double beltStart() const { return lastPress + 1.5; }
    /// Waits until `t` seconds after the latest belt start.
    void waitRunning(double t);

    /// Whether the sprite shows that picture.
    static bool shows(const engine::Sprite* sprite, const std::string& file);
    /// How many score lights are green.
    int greenLights() const;
    /// The keychain button of tag n (1 to 10) on screen.
    engine::Vec2 keychainButton(int n) const;
    /// A point of the layer as the screen shows it.
    engine::Vec2 onScreen(engine::Vec2 layerPoint) const;
};

}  // namespace belttest
