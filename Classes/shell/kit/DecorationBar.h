// The scrolling decoration bar of a last panel (the skirt's laces, the top's patterns and
// accessories, the belt's keychains), built once for all: a vertical scroll view (view 132 x 450,
// content 50 x 1125) at z 22 with its backing picture at z 0, ten buttons "p4_button.png" tagged
// 1 to 10, each alone in a strip menu (MenuTouchDown: it fires at most once a release) at
// (70, 50 + 112 (i - 1)) with its icon at (55, 55), z 990. Bar, backing and buttons wait off the
// canvas (the buttons 1300 units below their places) until slideIn brings them in.
#pragma once
#include <array>
#include <functional>

#include "engine/base/Math.h"

namespace engine {
class Layer;
class MenuItemImage;
class Ref;
class ScrollView;
class Sprite;
}
class MenuTouchDown;

struct DecorationBarConfig {
    /// The icons' name pattern, "%d" filled with the button's tag.
    const char* iconPattern;
    /// Where the backing picture and the bar wait, and where they slide to.
    engine::Vec2 panelStart, panelPlace, barStart, barPlace;
    /// The scene's callback, given the activated button.
    std::function<void(engine::Ref* item)> pressed;
};

class DecorationBar {
public:
    static constexpr int kButtons = 10;
    static constexpr const char* kPanelFile = "scrall_panel.png";
    static constexpr const char* kButtonFile = "p4_button.png";
    static constexpr int kBarZ = 22;
    static constexpr float kButtonPark = -1300.f;

    /// Builds the bar on the scene's layer (the backing sprite first, then the scroll view).
    void build(engine::Layer* scene, const DecorationBarConfig& config);
    /// After 1.0 s the backing and the bar move in 0.1 s to their places; each button, its
    /// actions stopped, rises after 1.5 s in 1.0 s to its slot.
    void slideIn();
    /// Hides the backing and the bar (the photo finale).
    void hide();
    /// The press effect on button `tag` (1..10): to 0.95 in 0.1 s and back in 0.1 s.
    void press(int tag);

    engine::Sprite* panel = nullptr;
    engine::ScrollView* bar = nullptr;
    std::array<engine::MenuItemImage*, kButtons + 1> button{};  // entries 1..10
    std::array<engine::Sprite*, kButtons + 1> icon{};
    MenuTouchDown* lastMenu = nullptr;

private:
    DecorationBarConfig config_{};
};
