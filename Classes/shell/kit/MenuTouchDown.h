// The menu that wraps one button of a scrolling decoration strip.
//
// Unlike the engine's stock menu it takes single touches at priority 0 without swallowing them,
// so the scroll view under it still scrolls when the finger drags across a button, and it decides
// only at the release whether to fire its item, which it does once when any of these holds:
//   a. the release lies strictly inside the middle band of the window height (200/1024 to 800/1024);
//   b. the latest move lay above the press and the release lies at most 4 units above it (or
//      anywhere below it);
//   c. the latest move lay below the press and the release lies at most 4 units below it (or
//      anywhere above it).
// A release fires the item at most once, however many tests hold (a pick is one pick). All three
// y values are whole design units (truncated toward zero); the latest move is the touch's own
// (a touch that has not moved yet counts its press), so a plain tap fires only in the band.
// A button takes a press only where the windows of the scroll views above it show it (one that
// has scrolled out of its strip is not there to press), and a menu hidden, or under a hidden
// parent, by the release fires nothing.
#pragma once
#include <cstdarg>
#include <vector>

#include "engine/base/Create.h"
#include "engine/scene/Menu.h"

class MenuTouchDown : public engine::Menu {
public:
    /// Items up to a terminating nullptr.
    static MenuTouchDown* create(engine::MenuItem* item, ...);
    static MenuTouchDown* create();
    static MenuTouchDown* createWithItems(engine::MenuItem* first, va_list rest);
    static MenuTouchDown* createWithArray(const std::vector<engine::MenuItem*>& items);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void onExit() override;

    int beganY() const { return beganY_; }
    int movedY() const { return movedY_; }
    int endedY() const { return endedY_; }

protected:
    MenuTouchDown();
    friend struct engine::Construct;
    /// How many of the release tests hold for a release at `releaseY` (design units, unrounded).
    virtual int releaseTestsHolding(float releaseY) const;
    /// Fires the selected item (if any) once when `fire`, and returns the menu to waiting.
    void finishTouch(engine::Touch* touch, bool fire);

    template <class M>
    static M* make(const std::vector<engine::MenuItem*>& items);

    int beganY_ = 0;
    int movedY_ = 0;  // the claimed touch's latest move; its press until it moves
    int endedY_ = 0;
    bool claimed_ = false;  // a press of ours is being tracked
};

/// The single-test variant: fires once when the release lies strictly inside 250/1024 to
/// 880/1024 of the window height. No scene creates it.
class MenuTouchDown1 : public MenuTouchDown {
public:
    static MenuTouchDown1* create(engine::MenuItem* item, ...);
    static MenuTouchDown1* create();
    static MenuTouchDown1* createWithItems(engine::MenuItem* first, va_list rest);
    static MenuTouchDown1* createWithArray(const std::vector<engine::MenuItem*>& items);

protected:
    MenuTouchDown1() = default;
    friend struct engine::Construct;
    int releaseTestsHolding(float releaseY) const override;

    friend class MenuTouchDown;
};
