// The sandal workshop (scene code 11, design book 11): a heeled sandal on a workbench between two
// columns of four buttons. The player picks a sole and a strap, drags colours and patterns onto
// them, pins a brooch on, and the pair of sandals is shown for the photo.
//
// Timeline from creation:
//   0.1 s  touch on           0.2 s  the columns slide in (1 s; in place at 1.2 s)
//   0.5 s  intro "LET'S MAKE A BEAUTIFUL PAIR OF SANDLES.mp3" (2.5 s), then "SELECT YOUR
//          FAVORITE HEALS .mp3" (2 s, to 5 s)                 1.5 s  back key on
// Choice step: the left column offers four soles, the right four straps; a tap puts one on the
//   bench. Both picked: the next button fades in (0.2 s, then 0.5 s).
// Next: the panel iris (to 1 in 0.5 s, to 17 in 1 s); 0.4 s Color_View: four colours (left) and
//   four patterns (right); 0.5 s "SELECT YOUR FAVORITE COLOR .mp3" (2 s).
// Colour step: a colour dragged (a probe 100 units above the finger) onto the sole or the strap
//   tints it, and the pair's; a pattern swatch dragged onto one lays that pattern over it 0.2 s
//   later. A part coloured and a part patterned: the next button pops up and pulses.
// Next: the iris; the next frame Brouch_View: the columns leave, three brooches slide in on each
//   side (1 s); 0.5 s "PUT SOME CUTE STICKRS ON IT .mp3" (2 s).
// Brooch step: a tap pins a brooch on the sandal; the next button pops up and pulses.
// The last next: the iris; 0.3 s phase-done burst; 1.2 s "I LOVE THE BEAUTIFUL SANDLES .mp3";
//   1.5 s the pair view; 1.8 s its patterns; 2.0 s the photo (design book 11, "Photo_click11_%d.png"),
//   the book grows 1 s after the photo; 2.5 s the second burst.
//
// All 52 pattern sprites (the body's, every strap's and sole's, the pair's) are made at the start,
// so a pattern drop only shows and hides sprites.
#pragma once
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "shell/kit/DragTable.h"
#include "shell/kit/DropStep.h"
#include "shell/kit/PhotoFinale.h"
#include "shell/kit/SceneKit.h"

namespace engine {
class Sprite;
}
class Ph18_bookView;

/// The sandal scene's overlays, set by its start and its photo finale.
extern SettingPannel* setting_sandle;
extern Ph18_bookView* book11;

class Phase11_SandleView : public SceneKit::Screen<Phase11_SandleView> {
public:
    static const PhotoFinaleConfig kFinale;
    static const SceneKit::StartConfig kStart;
    static constexpr int kStyles = 4, kPatterns = 4, kColours = 4, kBrooches = 3;
    /// Nothing chosen yet (the eight choice numbers and the held pattern start at it).
    static constexpr int kNone = 100;

    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // Timer callbacks.
    void Color_View(float dt);
    void Brouch_View(float dt);
    void Show_Pair_Sandle(float dt);
    void Show_Tool_Done_Partical(float dt);
    void Change_Pattern(float dt);
    void Change_Pattern_Down(float dt);
    void capture(float dt);

    /// Offers the colour step's next button when a part is coloured and a part patterned, then the
    /// gated praise.
    void correctAppreciationVocal();

    // The places of the columns.
    static constexpr std::array<engine::Vec2, 4> leftSlots{{{75, 600}, {75, 490}, {75, 380}, {75, 270}}};
    static constexpr std::array<engine::Vec2, 4> rightSlots{{{955, 600}, {955, 490}, {955, 380}, {955, 270}}};
    static constexpr std::array<engine::Vec2, 3> broochSlotsLeft{{{5, 600}, {5, 450}, {5, 300}}};
    static constexpr std::array<engine::Vec2, 3> broochSlotsRight{{{1040, 600}, {1040, 450}, {1040, 300}}};

    // State.
    int heldColour = 0;  // 1..4, anything else none
    bool soleChosen = false, strapChosen = false;
    bool soleChoiceOpen = true, strapChoiceOpen = true;
    bool colourButtonsOpen = false, patternButtonsOpen = false, colourDragOpen = false;
    bool patternHeld = false;
    bool strapPatterned = false, solePatterned = false, strapColoured = false, soleColoured = false;
    bool broochStepOpen = false, broochChosen = false;
    bool pairStrapPattern = false, pairSolePattern = false;
    int heldPattern = kNone;
    int pickedIndex = kNone, pickedPattern = kNone, solePattern = kNone, strapPattern = kNone;
    int strapStyle = kNone, strapPatternChoice = kNone, soleStyle = kNone, solePatternChoice = kNone;
    bool designFinished = false;

    // Nodes (children of the layer).
    engine::Sprite* background = nullptr;
    std::array<engine::Sprite*, 4> leftButtons{}, rightButtons{}, leftItems{}, rightItems{};
    engine::Sprite *sandalBody = nullptr, *bigSole = nullptr, *bigStrap = nullptr;
    engine::Sprite* nextButton = nullptr;
    std::array<std::array<engine::Sprite*, 4>, 4> strapPatterns{}, solePatterns{};  // [style][pattern]
    std::array<engine::Sprite*, 4> bodyPatterns{};
    std::array<engine::Sprite*, 4> pairLeftStrapPatterns{}, pairRightStrapPatterns{}, pairLeftSolePatterns{},
        pairRightSolePatterns{};
    std::array<engine::Sprite*, 3> broochButtonsLeft{}, broochButtonsRight{}, broochItemsLeft{}, broochItemsRight{};
    engine::Sprite* sandalBrooch = nullptr;
    engine::Sprite *pairBackdrop = nullptr, *pairLeftStrap = nullptr, *pairLeftSole = nullptr, *pairRightStrap = nullptr,
                   *pairRightSole = nullptr, *pairLeftBrooch = nullptr, *pairRightBrooch = nullptr;
    engine::Sprite* panelIris = nullptr;

    /// The colour probe, 100 units above the finger while a colour is carried.
    engine::Sprite* probeSprite() const { return drops_ ? drops_->probe() : nullptr; }
    const SceneKit::DragTable& drags() const { return dragTable_; }

private:
    struct PatternSet;
    std::array<engine::Sprite*, 4> makeSet(const PatternSet& set, int style);

    void buildContent();
    void buildTouchTables();

    // Touch-down.
    void pickSole(int s);
    void pickStrap(int s);
    void nextAfterChoice();
    void holdColour(int c);
    void holdPattern(int k);
    void pickBrooch(int b, bool left);
    void nextAfterBrooch();
    void nextAfterColour();
    // Touch-end.
    void colourSole(int c);
    void colourStrap(int c);
    void patternSole(int k);
    void patternStrap(int k);

    /// The tap sound, the button's press and its grey plate; the other plates of its column (and
    /// of `alsoPlain`) plain.
    void pressMark(engine::Sprite* button, std::span<engine::Sprite* const> column,
                   std::span<engine::Sprite* const> alsoPlain = {});
    void panelIrisRun();
    /// Offers the next button once in a step: it pops up and pulses.
    void offerNext(int step);
    void toolDone(const engine::Vec2& point, float delay);

    SceneKit::HitTable beganTable_;
    SceneKit::DragTable dragTable_;
    std::unique_ptr<DropStep> drops_;
    int nextOfferedIn_ = 0;  // the step the next button was last offered in (0 none)
};
