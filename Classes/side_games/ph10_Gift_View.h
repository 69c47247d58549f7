// The gift table: three toys drop into an open gift box, the player drags the lid onto it, then
// dresses the closed box with a wrapping paper, a ribbon and a tag picked from cards hanging on a
// thread; the next button on the tag page pops back to the shop. Nothing of the wrapping outlives
// the scene. The hub pushes it without a transition.
//
// Timeline from creation:
//   0.1 s  "LET'S MAKE A GIFT BOX"
//   1.5 s  back key on; toy r1 % 6 + 1 falls (lands at 2.5 s)
//   2.0 s  toy r2 % 6 + 7 falls;  2.5 s  toy r3 % 6 + 13 falls
//   4.5 s  tool burst at the box; the lid pulses; touch on (set_touch_on, count 1)
//   4.6 s  "CLOSE THE LID"
//   lid closed at C: touch off; the lid settles on the box by C + 0.6 s (burst then)
//   C + 0.8 s  the thread and the paper cards come down (page_Enter)
//   C + 4.0 s  touch on (the lid's timer and the six cards' swings: count 8)
//   C + 4.1 s  "CHOOSE THE FAVORITE WRAPPING PAPER"
//   then per page: a card tap shows next; next slides the page away (ribbon, then tag);
//   the first tag gives "WOW THE GIFT BOX IS READY" 0.5 s later; next on the tag page pops.
#pragma once
#include <array>
#include <vector>

#include "shell/kit/SceneKit.h"

namespace engine {
class Menu;
class MenuItemImage;
class Sprite;
}

class ph10_Gift_View : public SceneKit::Screen<ph10_Gift_View> {
public:
    static constexpr int kSceneCode = 10;
    static constexpr int kCards = 6;
    static constexpr int kToys = 18;
    static constexpr int kNextTag = 101;
    static constexpr int kLidHome = 0, kLidDragged = 1, kLidClosed = 2;
    static constexpr int kPaperPage = 1, kRibbonPage = 2, kTagPage = 3;
    static constexpr int kNextWaits = 1, kNextShown = 2;
    /// The count of set_touch_on runs once the lid has closed and the paper cards have swung in.
    static constexpr int kTouchOnsBeforeTags = 8;
    static constexpr const char* kTapSound = "tap button.mp3";

    bool init() override;

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // Timer and action callbacks.
    /// Plays the instruction of voiceStep (stopping the one before) and clears the step.
    void audioSound(float dt);
    /// Touch on; the first two runs advance the instructions.
    void set_touch_on(float dt);
    /// The thread and the paper cards come down.
    void page_Enter(float dt);
    /// The next button (tag 101).
    void btn_Touch(engine::Ref* item);

    // State, as the tests read it.
    int lidState = kLidHome;
    int pageNo = kPaperPage;
    int cardOffsetX = 30;
    int nextPending = kNextWaits;
    int touchOnCount = 0;
    int voiceStep = 1;
    unsigned int stepVoiceId = 0;

    engine::Sprite* lid() const { return lid_; }
    engine::Sprite* lidTarget() const { return lidTarget_; }
    engine::Sprite* toy(int k) const { return toys_[k - 1]; }
    engine::Sprite* card(int page, int k) const { return cards_[page - 1][k - 1]; }
    engine::Sprite* overlay(int page) const { return overlays_[page - 1]; }
    engine::MenuItemImage* nextButton() const { return nextButton_; }
    engine::Sprite* decoration(int i) const { return decorations_[i]; }

private:
    void buildContent();
    void buildCards();
    void buildTouchTable();
    void dropToys();
    void grabLid();
    void dragLid();
    void closeLid();
    void releaseLid();
    void chooseCard(int page, int k);
    void showNext();
    void slidePage(int leaving, int coming);
    void jump(engine::Sprite* decoration);
    void startLidPulse(float delay, float depth);

    engine::Sprite* background_ = nullptr;  // children of the layer
    engine::Sprite* lid_ = nullptr;
    engine::Sprite* lidTarget_ = nullptr;
    engine::Sprite* thread_ = nullptr;
    std::array<engine::Sprite*, 8> decorations_{};  // the tap order: rolls, bow, coin, jar, balls, cutter
    std::array<engine::Sprite*, kToys> toys_{};
    std::array<std::array<engine::Sprite*, kCards>, 3> cards_{};
    std::array<engine::Sprite*, 3> overlays_{};
    engine::MenuItemImage* nextButton_ = nullptr;
    engine::Menu* nextMenu_ = nullptr;
    SceneKit::HitTable touchTable_;
};
