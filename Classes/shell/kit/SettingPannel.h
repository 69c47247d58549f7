// The settings overlay that every workshop and side-game scene creates once and adds above its
// content. During play it shows one control, home, which leaves the scene back to the hub. Two
// more, sound (toggles the background music) and share (a screenshot of the running scene handed
// to the host's share sheet), wait outside the canvas at scale 0 until the fan is opened, which in
// play only the counter dress-up does (AfterComletePhase).
//
// Its touch delegate does not swallow: the scene under it receives the same touches and gates
// itself. It has no back-key handler.
#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Layer.h"
#include "shell/kit/HitTable.h"
#include "shell/kit/Screen.h"

namespace engine {
class Menu;
class MenuItemImage;
class Sprite;
}

/// What a scene whose share needs more does around the screenshot: it rearranges itself for a
/// full-width picture before it and undoes that after it (either may be empty).
struct ShareSteps {
    std::function<void()> before;
    std::function<void()> after;
};

class SettingPannel : public SceneKit::Screen<SettingPannel, engine::Layer> {
public:
    static constexpr int kToggleTag = 10;
    static constexpr int kControlZ = 9;
    static constexpr int kToggleZ = 10;
    static constexpr uint8_t kShareReady = 255;
    static constexpr uint8_t kShareBusy = 254;
    /// The gift scene's code: home pops it at once.
    static constexpr int kGiftSceneCode = 10;
    static constexpr const char* kClickSound = "Other button.mp3";

    /// The steps the share takes around its screenshot for this scene (none by default).
    void setShareSteps(ShareSteps steps) { shareSteps_ = std::move(steps); }

    bool init() override;

    /// Hides the four controls while a drag or a pause runs (positions and touch unchanged).
    void tabtool();
    /// Shows them again.
    void viewPannel();
    /// Fans home, sound and share out; called again it only restarts home's pulse.
    void AfterComletePhase();
    /// The toggle's callback (it acts for the item of tag 10 only).
    void Menu_Action(engine::Ref* sender);
    /// Opens or folds the fan.
    void OpenSettingPannel();

    // One-shot timers.
    void back_scene_replace_level(float dt);
    void set_opacity_main(float dt);
    void WaitForMultiTouch(float dt);

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    engine::Sprite* homeButton() const { return homeButton_; }
    engine::Sprite* soundButton() const { return soundButton_; }
    engine::Sprite* shareButton() const { return shareButton_; }
    engine::MenuItemImage* toggleItem() const { return toggleItem_; }
    bool isOpen() const { return isOpen_; }
    bool isBusy() const { return isBusy_; }
    bool isHidden() const { return isHidden_; }
    const engine::Vec2& touchPoint() const { return touchPoint_; }


private:
    void buildTouchTable();
    void setControlsVisible(bool visible);
    void applyMusicSetting();
    void goHome();
    void toggleSound();
    void share();
    /// Moves the three controls to their fanned places (x scale `scaleX`).
    void fanOut(float scaleX);
    void startHomePulse();
    void pressPulse(engine::Sprite* control);

    engine::Vec2 touchPoint_;
    SceneKit::HitTable touchTable_;
    engine::Sprite* homeButton_ = nullptr;   // children of the overlay
    engine::Sprite* soundButton_ = nullptr;
    engine::Sprite* shareButton_ = nullptr;
    engine::MenuItemImage* toggleItem_ = nullptr;
    engine::Menu* toggleMenu_ = nullptr;
    bool isOpen_ = false;
    bool isBusy_ = false;
    bool isHidden_ = false;
    ShareSteps shareSteps_;
};
