// The counter girl's dress-up: the girl stands in the middle, a panel on the left holds four
// category buttons (cap, goggles, object, dress) and one scrolling list of items at a time, and a
// random-outfit button sits at the top right. A pick shows on the girl at once and is written to
// the outfit globals, which the shop's counter girl wears. Once an item of each of the four
// categories has been put on in a visit, the settings overlay opens its other controls. She is
// alive meanwhile: she breathes, blinks, smiles, follows the finger with her eyes and turns sad
// after 30 s without a touch.
//
// Timeline from creation:
//   0      touch on; button taps locked for one frame (starttouch next frame)
//   0.5 s  "TIME TO DRESS UP" (1.85 s); the cap items slide in (1.0 s)
//   1.5 s  back key on
//   2.0 s  praise possible (voiceCut); first breath (every 2 s)
//   4.0 s  first random expression (every 4 s while no touch is down and she is not sad)
//   30 s   sad face, unless a touch began (every touch end restarts the 30 s)
#pragma once
#include <array>
#include <vector>

#include "engine/base/Math.h"
#include "shell/kit/SceneKit.h"
#include "shell/kit/SettingPannel.h"

namespace engine {
class LayerColor;
class Menu;
class MenuItem;
class MenuItemImage;
class ScrollView;
class Sprite;
}

class PH16_Counter_DressUP : public SceneKit::Screen<PH16_Counter_DressUP>, public ShareHook {
public:
    static constexpr int kSceneCode = 16;
    static constexpr int kCategories = 4;   // cap, goggles, object, dress
    static constexpr int kRandomTag = 10000;
    static constexpr int kFirstCategoryTag = 11;
    enum Category { Cap = 0, Goggles = 1, Object = 2, Dress = 3 };
    /// Items per category: six, and ten dresses.
    static int itemCount(int category) { return category == Dress ? 10 : 6; }

    bool init() override;

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // The share hook of the settings overlay.
    void prepareForShare() override;
    void restoreAfterShare() override;

    // Timers.
    /// Lets the next tap through (touchLock 0).
    void touchUnlock(float dt);
    void BreathExpression(float dt);
    void RandomExpression(float dt);
    void Sad_Expression(float dt);
    void Normal_Expression(float dt);

    // The face routines.
    void Eyeblink();
    void Eyeblink_Custom();
    void HappyNormal();
    void Happy_Expression_Left();
    void Happy_Expression_Down();
    void Happy_Expression_Right();
    void DoEyeRotation();
    void StopEyeRotation();

    // The lists and the picking.
    void Menu_Action(engine::Ref* item);
    void CAPMETHOD(engine::Ref* item);
    void GOGALEMETHOD(engine::Ref* item);
    void OBJECTMETHOD(engine::Ref* item);
    void DRESSMETHOD(engine::Ref* item);
    void RANDOMEDRESS();
    void particle();
    void hideALLscroll();
    void tinteffectremove();

    // State, as the tests read it.
    int touchLock = 1;
    bool isSad = false;
    std::array<bool, kCategories> listShown{};
    std::array<bool, kCategories> categoryDone{};
    float quickBlinkDelay = 0.03f;

    engine::Sprite* mouth() const { return mouth_; }
    engine::Sprite* eyeball(int i) const { return eyeballs_[i]; }
    engine::Sprite* ear(int i) const { return ears_[i]; }
    engine::Sprite* worn(int category) const { return worn_[category]; }
    engine::Sprite* tick(int category, int n) const { return ticks_[category][n - 1]; }
    engine::MenuItemImage* categoryButton(int category) const { return categoryButtons_[category]; }
    engine::MenuItemImage* item(int category, int n) const { return items_[category][n - 1]; }
    engine::MenuItemImage* randomButton() const { return randomButton_; }
    engine::ScrollView* list(int category) const { return lists_[category]; }
    engine::LayerColor* figureBox() const { return figureBox_; }
    engine::Sprite* mainPanel() const { return mainPanel_; }

private:
    void buildCategoryButtons();
    void buildFigure();
    void createALLscroll();
    void showFirstList();
    void restoreOutfit();
    void pick(int category, engine::Ref* item);
    void slideIn(int category);
    void jellyPress(engine::Node* node);
    void blink(float frameSeconds, float browBackSeconds);
    void happyGlance(float earSeconds, const engine::Vec2& look);
    void wear(int category, int n);
    void completionTest();

    engine::Sprite* background_ = nullptr;  // children of the layer
    engine::Sprite* mainPanel_ = nullptr;
    engine::Menu* categoryMenu_ = nullptr;
    std::array<engine::MenuItemImage*, kCategories> categoryButtons_{};
    engine::MenuItemImage* randomButton_ = nullptr;
    std::array<engine::ScrollView*, kCategories> lists_{};
    std::array<std::array<engine::MenuItemImage*, 10>, kCategories> items_{};
    std::array<std::array<engine::Sprite*, 10>, kCategories> ticks_{};
    engine::LayerColor* figureBox_ = nullptr;
    engine::Sprite* mouth_ = nullptr;
    std::array<engine::Sprite*, 2> eyes_{};       // L, R
    std::array<engine::Sprite*, 2> eyeballs_{};
    std::array<engine::Sprite*, 2> eyebrows_{};
    std::array<engine::Sprite*, 2> ears_{};
    std::array<engine::Sprite*, kCategories> worn_{};
    /// figureBox, earL, earR, eyeL, eyeR, eyeballL, eyeballR, eyebrowL, eyebrowR.
    std::array<engine::Node*, 9> restNodes_{};
    std::array<engine::Vec2, 9> restPositions_{};
};
