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
// y values are whole design units (truncated toward zero). A menu inside a scroll view can be
// given the view as its window: a press outside the part of the strip on screen is not its own,
// so a button scrolled out of sight (under a next button beside the strip, say) never fires.
#pragma once
#include <cstdarg>
#include <vector>

#include "engine/base/Create.h"
#include "engine/scene/Menu.h"

namespace engine {
class ScrollView;
}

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

    /// Only presses inside the view's window (its view size from its lower-left corner) are
    /// taken; null: anywhere. The view must outlive the menu (the menu lies inside it).
    void setWindow(const engine::ScrollView* view) { window_ = view; }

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
    // Until the first move of the menu's life the latest move is taken to be the first press, so
    // the direction tests b and c fail rather than read an arbitrary value.
    int movedY_ = 0;
    bool movedYKnown_ = false;
    int endedY_ = 0;
    bool claimed_ = false;  // a press of ours is being tracked
    const engine::ScrollView* window_ = nullptr;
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
