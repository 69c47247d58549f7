// A menu: a full-screen node holding menu items, which takes single touches ahead of the layers.
//
// It registers as a targeted delegate (priority -128, swallowing) while it is on screen. A touch
// is claimed when the menu and all its ancestors are visible, the menu is enabled and its touch
// is on, and the touch begins on a visible, enabled item; moving off the item unselects it,
// releasing on it activates it. The menu's position is its lower-left corner (at the canvas
// centre unless moved), so items placed at (0, 0) sit in the middle of the screen. Its opacity
// and colour reach its items.
#pragma once
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Node.h"

namespace engine {

class Menu : public Node, public TouchDelegate {
public:
    static constexpr int kDefaultTouchPriority = -128;

    static Menu* create();
    /// Items up to a terminating nullptr: Menu::create(a, b, nullptr).
    static Menu* create(MenuItem* item, ...);
    static Menu* create(const std::vector<MenuItem*>& items);
    static Menu* createWithArray(const std::vector<MenuItem*>& items) { return create(items); }
    static Menu* createWithItem(MenuItem* item) { return create(std::vector<MenuItem*>{item}); }
    bool init() override;
    bool initWithItems(const std::vector<MenuItem*>& items);

    /// Whether items react at all (a disabled menu claims nothing).
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// The menu's own touch switch, separate from the enabled flag.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    /// Re-registers at the new priority when on screen.
    void setHandlerPriority(int priority);
    int getHandlerPriority() const { return priority_; }

    /// Stacks the items top to bottom (or left to right) about the menu's origin.
    void alignItemsVertically() { alignItemsVerticallyWithPadding(5.f); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5.f); }
    void alignItemsHorizontallyWithPadding(float padding);

    void setOpacity(uint8_t opacity) override;
    void setColor(const Color3B& color) override;

    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    /// The first visible, enabled item under the touch, or null.
    MenuItem* itemForTouch(Touch* touch) const;
    MenuItem* getSelectedItem() const { return selectedItem_; }

protected:
    Menu() = default;
    friend struct Construct;
    /// How the menu joins touch dispatch (on enter, while its touch is on); subclasses pick another
    /// priority or not swallowing through priority_ and swallows_, or register in their own way.
    /// The menu leaves dispatch on exit and when destroyed.
    virtual void registerWithTouchDispatcher();
    void unregisterFromTouchDispatcher();
    /// The menu and every ancestor are visible.
    bool isVisibleUpTheTree() const;

    int priority_ = kDefaultTouchPriority;
    bool swallows_ = true;

private:
    void select(MenuItem* item);
    void dropRemovedSelection();

    bool enabled_ = true;
    bool touchEnabled_ = true;
    bool tracking_ = false;
    int trackedTouchId_ = -1;
    MenuItem* selectedItem_ = nullptr;  // a child; not retained
};

}  // namespace engine
