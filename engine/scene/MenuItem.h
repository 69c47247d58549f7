// Menu items: nodes a Menu hit-tests and activates on release. An item calls either a target's
// member function or a std::function with itself as the argument.
#pragma once
#include <functional>

#include "engine/scene/Node.h"

namespace engine {

class Sprite;

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create();
    static MenuItem* create(Ref* target, SelMenuHandler selector);
    static MenuItem* create(Callback callback);
    bool init() override;

    void setTarget(Ref* target, SelMenuHandler selector);
    void setCallback(Callback callback);

    /// Calls the handler when the item is enabled.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    /// The item's area in its parent's space (the content rectangle about the anchor).
    Rect rect() const;
    /// Whether a world point falls on the item, edges included; an item at scale 0 (or under a
    /// parent at scale 0) covers no point.
    bool containsWorldPoint(const Vec2& worldPoint) const;


protected:
    MenuItem() = default;
    friend struct Construct;

private:
    Ref* target_ = nullptr;  // not retained: the target owns the menu that owns the item
    SelMenuHandler selector_ = nullptr;
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

/// An item shown by up to three sprites: normal, selected (falls back to normal) and disabled
/// (falls back to normal). The sprites are children of the item; its size is the normal one's.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Ref* target, SelMenuHandler selector);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                  SelMenuHandler selector);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback);
    bool initWithImages(Node* normal, Node* selected, Node* disabled);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    /// Reaches the pictures, so a menu's opacity shows on its items.
    void setOpacity(uint8_t opacity) override;
    void setColor(const Color3B& color) override;


protected:
    MenuItemSprite() = default;
    friend struct Construct;

private:
    void replaceImage(Node*& slot, Node* image);
    void updateImagesVisibility();

    Node* normal_ = nullptr;  // children of the item
    Node* selectedImage_ = nullptr;
    Node* disabled_ = nullptr;
};

/// The same from picture files (through the texture cache).
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Ref* target,
                                 SelMenuHandler selector);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, Ref* target, SelMenuHandler selector);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 Callback callback);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, Callback callback);


protected:
    MenuItemImage() = default;
    friend struct Construct;
    bool initWithFiles(const std::string& normal, const std::string& selected, const std::string& disabled);
};

}  // namespace engine
