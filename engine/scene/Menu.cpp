/*
 * Turns one touch at a time into the selection and activation of a child item. onTouchBegan claims
 * the touch and records its id, moves reselect whatever item lies under it, and the end activates
 * the item still selected. Moves, ends and cancels with another id are ignored. The selection is a
 * plain pointer to a child, so the touch handlers check that the child is still in the menu before
 * using it.
 */
#include "engine/scene/Menu.h"

#include <algorithm>
#include <cstdarg>

#include "engine/base/Create.h"
#include "engine/scene/NodeRuntime.h"
#include "engine/input/Touch.h"

namespace engine {

Menu* Menu::create() { return create(std::vector<MenuItem*>{}); }

Menu* Menu::create(MenuItem* item, ...) {
    std::vector<MenuItem*> items;
    va_list args;
    va_start(args, item);
    // Reading stops at the first null, so a null first argument gives an empty menu and items
    // after a null are never seen.
    for (MenuItem* i = item; i; i = va_arg(args, MenuItem*)) items.push_back(i);
    va_end(args);
    return create(items);
}

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    return createWith<Menu>([&](Menu& menu) { return menu.initWithItems(items); });
}

bool Menu::init() { return initWithItems({}); }

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    Node::init();
    Size win = NodeRuntime::get().getWinSize();
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(win);
    setPosition(Vec2(win.width / 2, win.height / 2));
    int z = 0;
    for (MenuItem* item : items) {
        // Nulls are skipped without using up a z value: {a, null, b} puts a at 0 and b at 1.
        if (item) addChild(item, z++);
    }
    return true;
}

void Menu::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!running_) return;
    if (enabled) registerWithTouchDispatcher();
    else unregisterFromTouchDispatcher();
}

void Menu::setHandlerPriority(int priority) {
    priority_ = priority;
    // Asks the dispatcher itself instead of the menu's flags. When the menu isn't registered, the
    // new priority just waits for the next registration.
    if (NodeRuntime::get().touchDispatcher().isRegistered(this)) {
        unregisterFromTouchDispatcher();
        registerWithTouchDispatcher();
    }
}

void Menu::registerWithTouchDispatcher() {
    NodeRuntime::get().touchDispatcher().addTargetedDelegate(this, priority_, swallows_);
}

// Also right for subclasses that registered themselves in their own way.
void Menu::unregisterFromTouchDispatcher() { NodeRuntime::get().touchDispatcher().removeDelegate(this); }

void Menu::onEnter() {
    if (touchEnabled_) registerWithTouchDispatcher();
    Node::onEnter();
}

// A touch still held when the menu leaves ends here without activating anything. With tracking_
// cleared, later events for that touch are ignored.
void Menu::onExit() {
    if (tracking_ && selectedItem_) selectedItem_->unselected();
    tracking_ = false;
    selectedItem_ = nullptr;
    unregisterFromTouchDispatcher();
    Node::onExit();
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    // Starting at minus one padding leaves n - 1 gaps for n items. Heights 40 and 60 with padding
    // 5 total 105, so y starts at 52.5 and the centres land at 32.5 and -22.5. Positions are
    // centres because items are anchored at their middle.
    float height = -padding;
    for (Node* child : children_) height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2.f;
    for (Node* child : children_) {
        float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(Vec2(0.f, y - h / 2.f));
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    float width = -padding;
    for (Node* child : children_) width += child->getContentSize().width * child->getScaleX() + padding;
    // Widths 100 and 50 with padding 10 total 160: x starts at -80 and the centres land at -30 and
    // 55.
    float x = -width / 2.f;
    for (Node* child : children_) {
        float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(Vec2(x + w / 2.f, 0.f));
        x += w + padding;
    }
}

void Menu::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    for (Node* child : children_) child->setOpacity(opacity);
}

void Menu::setColor(const Color3B& color) {
    Node::setColor(color);
    for (Node* child : children_) child->setColor(color);
}

bool Menu::isVisibleUpTheTree() const {
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    Vec2 world = touch->getLocation();
    // Children that aren't menu items are passed over. Where items overlap, the one earlier in
    // children_ wins.
    for (Node* child : children_) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world)) return item;
    }
    return nullptr;
}

// The selected item may have been removed from the menu since (and freed): forget it quietly.
void Menu::dropRemovedSelection() {
    // Compares the pointer without reading through it, since the item may already be freed.
    if (selectedItem_ && std::find(children_.begin(), children_.end(), selectedItem_) == children_.end())
        selectedItem_ = nullptr;
}

void Menu::select(MenuItem* item) {
    dropRemovedSelection();
    // Moves within one item stop here, so selected() isn't called again for each move event.
    if (selectedItem_ == item) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (selectedItem_) selectedItem_->selected();
}

bool Menu::onTouchBegan(Touch* touch) {
    // A second finger is refused while the first is tracked. Returning false leaves the touch
    // unclaimed.
    if (tracking_ || !enabled_ || !touchEnabled_ || !running_ || !isVisibleUpTheTree()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    tracking_ = true;
    trackedTouchId_ = touch->getID();
    select(item);
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!tracking_ || touch->getID() != trackedTouchId_) return;
    // Off the items this selects null, but tracking goes on, so sliding back or onto another item
    // selects again.
    select(itemForTouch(touch));
}

void Menu::onTouchEnded(Touch* touch) {
    if (!tracking_ || touch->getID() != trackedTouchId_) return;
    tracking_ = false;
    dropRemovedSelection();
    // Copied first because select(nullptr) clears the member. The release does no hit test of its
    // own: the item chosen by the last began or moved event counts. Selection and tracking are
    // reset before the handler runs, so it finds the menu idle.
    MenuItem* item = selectedItem_;
    select(nullptr);
    // A menu disabled during the touch still unselects its item but doesn't activate it.
    if (!item || !enabled_) return;
    // The handler may remove this menu from the scene; it lives until the handler returns.
    retain();
    item->activate();
    release();
}

void Menu::onTouchCancelled(Touch* touch) {
    if (!tracking_ || touch->getID() != trackedTouchId_) return;
    tracking_ = false;
    select(nullptr);
}

}  // namespace engine
