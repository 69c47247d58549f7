/*
 * Implements the clickable nodes a menu drives: the base item holds the handler and the hit test,
 * and the sprite and image variants add pictures for each state. State changes set a flag in the
 * base class and then recompute which picture is visible, so the pictures follow from the flags
 * and the three slots. The file-based variant loads sprites and hands them to the same setup.
 * Handlers are attached after an item has been built.
 */
#include "engine/scene/MenuItem.h"

#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"

namespace engine {

// --- MenuItem

MenuItem* MenuItem::create() { return create(nullptr, nullptr); }

MenuItem* MenuItem::create(Ref* target, SelMenuHandler selector) {
    return createWith<MenuItem>([&](MenuItem& item) {
        if (!item.init()) return false;
        item.setTarget(target, selector);
        return true;
    });
}

MenuItem* MenuItem::create(Callback callback) {
    MenuItem* item = create();
    item->setCallback(std::move(callback));
    return item;
}

bool MenuItem::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return Node::init();
}

void MenuItem::setTarget(Ref* target, SelMenuHandler selector) {
    target_ = target;
    selector_ = selector;
}

void MenuItem::setCallback(Callback callback) { callback_ = std::move(callback); }

void MenuItem::activate() {
    if (!enabled_) return;
    // The handler may remove the menu (and this item) from the scene: stay alive until it returns.
    retain();
    // A callback takes precedence over a target and selector when both are set. With neither,
    // activation does nothing.
    if (callback_) callback_(this);
    else if (target_ && selector_) (target_->*selector_)(this);
    release();
}

// Taken from position, anchor and content size, with scale and rotation left out. An item of 40 x
// 20 at (100, 50) with a centred anchor gives a rectangle from (80, 40), still 40 x 20.
Rect MenuItem::rect() const {
    Vec2 ap = getAnchorPointInPoints();
    return Rect(position_.x - ap.x, position_.y - ap.y, contentSize_.width, contentSize_.height);
}

bool MenuItem::containsWorldPoint(const Vec2& worldPoint) const {
    // An item at scale 0 (or inside a parent at scale 0) covers no area, so it takes no touch.
    const AffineTransform toWorld = nodeToWorldTransform();
    if (!toWorld.isInvertible()) return false;
    // Bringing the point into the item's own space lets a plain rectangle test cover scale,
    // rotation and parents. For an unrotated 40 x 20 item at world scale 2, a point 60 right of
    // and 30 above its lower-left corner becomes (30, 15), which is inside.
    Vec2 local = toWorld.inverse().apply(worldPoint);
    return Rect(0.f, 0.f, contentSize_.width, contentSize_.height).containsPoint(local);
}

// --- MenuItemSprite

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
    MenuItemSprite* item = createWith<MenuItemSprite>(
        [&](MenuItemSprite& made) { return made.init() && made.initWithImages(normal, selected, disabled); });
    return item;
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Ref* target, SelMenuHandler selector) {
    return create(normal, selected, nullptr, target, selector);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       SelMenuHandler selector) {
    MenuItemSprite* item = create(normal, selected, disabled);
    item->setTarget(target, selector);
    return item;
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    MenuItemSprite* item = create(normal, selected, disabled);
    item->setCallback(std::move(callback));
    return item;
}

bool MenuItemSprite::initWithImages(Node* normal, Node* selected, Node* disabled) {
    // Any of the three may be null, which leaves that slot empty. Each setter refreshes
    // visibility, so no further step is needed at the end.
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// The slot is passed by reference so that one routine can serve the three picture members. A null
// image empties the slot.
void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    // Without this return, setting the same picture again would remove it with cleanup, and could
    // free it, just before adding it back.
    if (slot == image) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        // Pictures sit at the item's lower-left corner, whatever their own anchor.
        image->setAnchorPoint(Vec2(0.f, 0.f));
        image->setPosition(Vec2(0.f, 0.f));
        addChild(image);
    }
    // A new picture may belong to a state the item isn't in, such as a selected picture set on an
    // unselected item, and must then be hidden.
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    // The size decides the touch area in containsWorldPoint, so it follows the normal picture even
    // while another one is showing. It is set even when replaceImage returns early, so passing the
    // same picture again picks up its changed size.
    setContentSize(image ? image->getContentSize() : Size());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(selectedImage_, image); }
void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(disabled_, image); }

void MenuItemSprite::selected() {
    // The base call sets the flag that updateImagesVisibility reads, so it has to come first; the
    // same holds in unselected and setEnabled.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

// Exactly one picture shows: disabled, selected or normal, each falling back to the normal one.
void MenuItemSprite::updateImagesVisibility() {
    Node* shown = normal_;
    // Disabled outranks selected: an item that is both shows the disabled picture, or the normal
    // one if there is none, never the selected one. The selected flag isn't cleared by disabling,
    // so enabling the item again can bring the selected picture back.
    if (!isEnabled() && disabled_) shown = disabled_;
    else if (isEnabled() && isSelected() && selectedImage_) shown = selectedImage_;
    for (Node* image : {normal_, selectedImage_, disabled_}) {
        if (image) image->setVisible(image == shown);
    }
}

void MenuItemSprite::setOpacity(uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    // Hidden pictures are included, so a later change of state doesn't reveal one with an old
    // opacity.
    for (Node* image : {normal_, selectedImage_, disabled_}) {
        if (image) image->setOpacity(opacity);
    }
}

void MenuItemSprite::setColor(const Color3B& color) {
    MenuItem::setColor(color);
    for (Node* image : {normal_, selectedImage_, disabled_}) {
        if (image) image->setColor(color);
    }
}

// --- MenuItemImage

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected) {
    return create(normal, selected, std::string());
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled) {
    MenuItemImage* item = createWith<MenuItemImage>(
        [&](MenuItemImage& made) { return made.init() && made.initWithFiles(normal, selected, disabled); });
    return item;
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Ref* target,
                                     SelMenuHandler selector) {
    return create(normal, selected, std::string(), target, selector);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Ref* target, SelMenuHandler selector) {
    MenuItemImage* item = create(normal, selected, disabled);
    item->setTarget(target, selector);
    return item;
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     Callback callback) {
    return create(normal, selected, std::string(), std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback callback) {
    MenuItemImage* item = create(normal, selected, disabled);
    item->setCallback(std::move(callback));
    return item;
}

bool MenuItemImage::initWithFiles(const std::string& normal, const std::string& selected,
                                  const std::string& disabled) {
    auto picture = [](const std::string& file) -> Node* {
        // An empty name gives a null picture, so that state falls back to the normal one.
        return file.empty() ? nullptr : Sprite::create(file);
    };
    return initWithImages(picture(normal), picture(selected), picture(disabled));
}

}  // namespace engine
