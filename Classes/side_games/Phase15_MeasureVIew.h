// The measuring booth behind the shop's fitting room: a customer, drawn at random, stands in a
// curtained booth; each visit asks for three different measures of five kinds. For each, the
// player turns the customer with the two arrows (a curtain drops while the figure turns) until
// the view suits the measure; a dish brings the tape measure, the player lays its case on the
// start point and stretches the tape to the end point while a counter shows centimetres. After
// the third measure the result panel and OK come up; OK pops back to the shop and reports the
// fitting room done.
//
// Timeline from creation:
//   0      the first measure drawn and spoken; the customer in front view (the dish comes at once
//          when the front view suits); touch on
//   1.5 s  back key on
//   every 2 s  the customer's idle animations (while the tape is not handled)
//   a turn at T: arrows off; T + 0.1 s curtain down; T + 0.4 s the new view (dish if it suits);
//          T + 0.5 s arrows on, curtain up
//   dish in at D: D + 1.0 s the dish, case and counter glide in, there by D + 2.5 s (tape ready)
//   a measure finished at F: its row in the result panel; F + 1.5 s the tools leave and the next
//          measure is drawn; F + 1.55 s its view is tested; after the third, the result panel
#pragma once
#include <array>
#include <vector>

#include "engine/base/Math.h"
#include "shell/kit/SceneKit.h"

namespace engine {
class Label;
class Menu;
class MenuItemImage;
class SkeletonAnimation;
class Sprite;
}

class Phase15_MeasureVIew : public SceneKit::Screen<Phase15_MeasureVIew> {
public:
    static constexpr int kSceneCode = 15;
    static constexpr int kKinds = 5;
    static constexpr int kMeasuresPerVisit = 3;
    static constexpr int kRightTag = 101, kLeftTag = 102, kOkTag = 103;
    /// The counter's reading for the tape's vertical scale.
    static int countFor(float tapeScaleY) { return static_cast<int>(tapeScaleY * 150.f); }
    /// Whether the view (1 front, 2 side, 3 back, 4 other side) brings the dish for the kind.
    static bool viewSuits(int kind, int view);

    bool init() override;

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // Timers, actions and menu callbacks.
    void Left_Right_Action(engine::Ref* item);
    void Close_Curtain(float dt);
    void Open_Curtain(float dt);
    void Char_Rotation(float dt);
    void rand_animation(float dt);
    void idel_animation(float dt);
    void hand_up_animation(float dt);
    void Generate_Random_Tool(float dt);
    void Dish_In();
    void Dish_Out(float dt);
    void touch_OnOff();
    void rotate_Tap_And_Tool(float dt);
    void measure_TapSound(float dt);
    void Change_Count_Label(float dt);
    int getRandom();

    // State, as the tests read it.
    int customerNo = 1;
    int customerView = 1;
    int measureKind = 1;
    int measuresDone = 1;
    std::vector<int> drawnKinds;
    int idleAnimOn = 1;
    int tapePicked = 0, tapeHeld = 0, tapeGate = 1, tapeSoundReady = 1;
    bool tapeStretching = false, turnLock = false;
    int countValue = 37;
    int resultRows = 0;

    engine::SkeletonAnimation* figure(int view) const;
    engine::Menu* arrowMenu(int tag) const { return tag == kRightTag ? rightArrowMenu_ : leftArrowMenu_; }
    engine::Sprite* measureCase() const { return measureCase_; }
    engine::Sprite* tapeStrip() const { return tapeStrip_; }
    engine::Sprite* tapeTip() const { return tapeTip_; }
    engine::Sprite* startMark() const { return startMark_; }
    engine::Sprite* endMark() const { return endMark_; }
    engine::Sprite* dish() const { return dish_; }
    engine::Sprite* curtain() const { return curtainDrop_; }
    engine::Sprite* resultPanel() const { return resultPanel_; }
    engine::Label* countLabel() const { return countLabel_; }
    engine::Label* valueLabel(int kind) const { return valueLabels_[kind - 1]; }
    engine::Label* nameLabel(int kind) const { return nameLabels_[kind - 1]; }
    engine::MenuItemImage* okItem() const { return okItem_; }

private:
    void buildContent();
    void buildTape();
    void create_label();
    void Character_Rand_Disp();
    void setArrowsTaking(bool taking);
    void pickCase();
    void takeTapeEnd();
    void turnCase();
    void finishMeasure();
    void endVisit();
    void check_label_popup();
    void for_position_of_label();
    void pulseHint(int kind);
    void glideIn(engine::Sprite* sprite, const engine::Vec2& to, engine::Vec2 pulse);
    void armsDown();
    engine::Rect tipSquare() const;

    engine::Sprite* background_ = nullptr;  // children of the layer
    engine::Sprite* curtainDrop_ = nullptr;
    engine::Sprite* curtainFrame_ = nullptr;
    engine::Menu* rightArrowMenu_ = nullptr;
    engine::Menu* leftArrowMenu_ = nullptr;
    engine::Sprite* instructionPanel_ = nullptr;
    engine::Sprite* instructionPicture_ = nullptr;
    engine::SkeletonAnimation* frontFigure_ = nullptr;
    engine::SkeletonAnimation* sideFigure_ = nullptr;
    engine::SkeletonAnimation* backFigure_ = nullptr;
    float sideScale_ = 0.7f;
    engine::Sprite* measureCase_ = nullptr;
    engine::Sprite* tapeStrip_ = nullptr;
    engine::Sprite* tapeTip_ = nullptr;
    engine::Sprite* dish_ = nullptr;
    engine::Sprite* countPanel_ = nullptr;
    engine::Label* countNameLabel_ = nullptr;
    engine::Sprite* countTick_ = nullptr;
    engine::Label* countLabel_ = nullptr;
    std::array<engine::Sprite*, kKinds> hints_{};
    engine::Sprite* endMark_ = nullptr;
    engine::Sprite* startMark_ = nullptr;
    engine::Sprite* snapZone_ = nullptr;
    engine::Sprite* resultPanel_ = nullptr;
    engine::Sprite* dimmer_ = nullptr;
    engine::Menu* okMenu_ = nullptr;
    engine::MenuItemImage* okItem_ = nullptr;
    std::array<engine::Label*, kKinds> nameLabels_{};
    std::array<engine::Label*, kKinds> valueLabels_{};
    /// The arrows stay off from a finished measure until the next measure's view is tested.
    bool arrowsWaitForNextMeasure_ = false;
    SceneKit::HitTable touchTable_;
};
