#include "shell/kit/MenuTouchDown.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/ScrollView.h"

using engine::Director;
using engine::MenuItem;
using engine::Touch;

namespace {

std::vector<MenuItem*> collect(MenuItem* first, va_list rest) {
    std::vector<MenuItem*> items;
    for (MenuItem* i = first; i; i = va_arg(rest, MenuItem*)) items.push_back(i);
    return items;
}

int truncatedY(const Touch* touch) { return static_cast<int>(touch->getLocation().y); }

float windowHeight() { return Director::getInstance()->getWinSize().height; }

// Whether every clipping scroll view above `node` shows the window point: a strip's button that
// has scrolled out of its strip's window is not drawn there and takes no press there.
bool insideEveryStripWindow(const engine::Node* node, engine::Vec2 world) {
    for (const engine::Node* n = node->getParent(); n; n = n->getParent()) {
        const auto* strip = dynamic_cast<const engine::ScrollView*>(n);
        if (!strip || !strip->isClippingToBounds()) continue;
        const engine::AffineTransform toWorld = strip->nodeToWorldTransform();
        if (!toWorld.isInvertible()) return false;
        const engine::Size view = strip->getViewSize();
        if (!engine::Rect(0.f, 0.f, view.width, view.height).containsPoint(toWorld.inverse().apply(world))) return false;
    }
    return true;
}

}  // namespace

// --- MenuTouchDown

MenuTouchDown::MenuTouchDown() {
    // Priority 0 and no swallowing: the strip's scroll view gets the same touch.
    priority_ = 0;
    swallows_ = false;
}

template <class M>
M* MenuTouchDown::make(const std::vector<MenuItem*>& items) {
    return engine::createWith<M>([&](M& menu) { return menu.initWithItems(items); });
}

MenuTouchDown* MenuTouchDown::create() { return make<MenuTouchDown>({}); }

MenuTouchDown* MenuTouchDown::create(MenuItem* item, ...) {
    va_list args;
    va_start(args, item);
    MenuTouchDown* menu = createWithItems(item, args);
    va_end(args);
    return menu;
}

MenuTouchDown* MenuTouchDown::createWithItems(MenuItem* first, va_list rest) {
    return make<MenuTouchDown>(collect(first, rest));
}

MenuTouchDown* MenuTouchDown::createWithArray(const std::vector<MenuItem*>& items) {
    return make<MenuTouchDown>(items);
}

bool MenuTouchDown::onTouchBegan(Touch* touch) {
    // Every press offered to the menu is recorded, also one it does not claim.
    beganY_ = truncatedY(touch);
    if (claimed_) return false;  // one touch at a time
    if (!insideEveryStripWindow(this, touch->getLocation())) return false;
    claimed_ = Menu::onTouchBegan(touch);
    // The direction tests read this touch's own latest move: none yet is the press itself.
    if (claimed_) movedY_ = beganY_;
    return claimed_;
}

void MenuTouchDown::onTouchMoved(Touch* touch) {
    if (!claimed_) engine::log("MenuTouchDown: move while not tracking a touch");
    movedY_ = truncatedY(touch);
    Menu::onTouchMoved(touch);
}

void MenuTouchDown::onTouchEnded(Touch* touch) {
    if (!claimed_) engine::log("MenuTouchDown: release while not tracking a touch");
    endedY_ = truncatedY(touch);
    finishTouch(touch, releaseTestsHolding(touch->getLocation().y) > 0);
}

void MenuTouchDown::onTouchCancelled(Touch* touch) {
    if (!claimed_) engine::log("MenuTouchDown: cancel while not tracking a touch");
    finishTouch(touch, false);
}

void MenuTouchDown::onExit() {
    // Leaving the screen drops a tracked touch, here as in the stock menu.
    claimed_ = false;
    Menu::onExit();
}

int MenuTouchDown::releaseTestsHolding(float releaseY) const {
    const float h = windowHeight();
    int times = 0;
    if (releaseY > h * 200.f / 1024.f && releaseY < h * 800.f / 1024.f) ++times;
    if (movedY_ > beganY_ && endedY_ - beganY_ <= 4) ++times;
    if (movedY_ < beganY_ && beganY_ - endedY_ <= 4) ++times;
    return times;
}

void MenuTouchDown::finishTouch(Touch* touch, bool fire) {
    MenuItem* item = getSelectedItem();
    // The item may have left the menu since it was selected.
    if (item && std::find(children_.begin(), children_.end(), item) == children_.end()) item = nullptr;
    // The stock cancel shows the item unselected and returns the menu to waiting, firing nothing.
    Menu::onTouchCancelled(touch);
    claimed_ = false;
    // A strip hidden since the press (the photo finale hides the bars) takes no more picks.
    if (!item || !isEnabled() || !fire || !isVisibleUpTheTree()) return;
    // A callback may remove this menu (and its item) from the scene: keep both until we are done.
    retain();
    item->retain();
    item->activate();
    item->release();
    release();
}

// --- MenuTouchDown1

MenuTouchDown1* MenuTouchDown1::create() { return make<MenuTouchDown1>({}); }

MenuTouchDown1* MenuTouchDown1::create(MenuItem* item, ...) {
    va_list args;
    va_start(args, item);
    MenuTouchDown1* menu = createWithItems(item, args);
    va_end(args);
    return menu;
}

MenuTouchDown1* MenuTouchDown1::createWithItems(MenuItem* first, va_list rest) {
    return make<MenuTouchDown1>(collect(first, rest));
}

MenuTouchDown1* MenuTouchDown1::createWithArray(const std::vector<MenuItem*>& items) {
    return make<MenuTouchDown1>(items);
}

int MenuTouchDown1::releaseTestsHolding(float releaseY) const {
    const float h = windowHeight();
    return releaseY > h * 250.f / 1024.f && releaseY < h * 880.f / 1024.f ? 1 : 0;
}
