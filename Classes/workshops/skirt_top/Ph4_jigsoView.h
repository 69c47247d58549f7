// The top workshop (scene code 4): a top chosen from six cards, assembled from eight jigsaw pieces,
// then tinted or patterned through its shape and dressed with an accessory.
//
// Timeline from creation:
//   0.0 s  the cards fly in (bounce-out, 1.1 to 1.5 s); touch and back key off
//   1.0 s  intro "TIME TO MAKE A TOP.mp3" (1.51 s); touch on     1.5 s  back key on
//   2.0 s  voiceCut: "SELECT YOUR FAVORITE TOP .mp3" while no jigsaw is laid out (the intro alone
//          is cut short, nothing else the layer runs)
// From the release of a card tap: touch off 3.0 s; the outline and tray slide in (1.0 s), the
//   pieces bounce into the tray (2.0 to 2.7 s).
// From the eighth snap: iris shuts 0-1.0 s and opens 1.0-1.5 s; 0.5 s jigsoComplete; 1.0 s
//   colorTheTshirt builds the colouring panel; touch on 3.0 s after it; the bars slide in.
// Both bars used: the next button shows at each touch end. Next: 2.0 s later the photo (book 4,
//   "Photo_click4_%d.png").
#pragma once
#include <memory>
#include <array>
#include <vector>

#include "engine/base/Math.h"
#include "shell/kit/PhotoFinale.h"
#include "shell/kit/DropStep.h"
#include "shell/kit/SceneKit.h"
#include "shell/kit/DecorationBar.h"

namespace engine {
class Ref;
class Sprite;
}
class Ph18_bookView;

/// The top scene's overlays, set by its start and its photo finale.
extern SettingPannel* setting_jigs;
extern ParticleSetup* particle4;
extern Ph18_bookView* book4;

class Ph4_jigsoView : public SceneKit::Screen<Ph4_jigsoView> {
public:
    static const PhotoFinaleConfig kFinale;
    static const SceneKit::StartConfig kStart;
    static constexpr int kTops = 6;
    static constexpr int kPieces = 8;
    /// The top's base tint under a pattern.
    static constexpr engine::Color3B kPatternBase{235, 222, 222};
    static constexpr engine::Vec2 kTopOnTable{532.f, 314.f};

    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // Timer callbacks.
    void voiceCut(float dt);
    void refuseLater(float dt);
    void jigsoComplete(float dt);
    void colorTheTshirt(float dt);
    void capture(float dt);

    // The bars' callbacks.
    void Scroll_Left_Mth(engine::Ref* item);
    void Scroll_Right_Mth(engine::Ref* item);
    /// Pattern 1..4 over top 1..6, clipped to the top's shape.
    void maskTshirt(int pattern, int top);

    // State.
    int tappedTop = -1;
    int dragPiece = -1;
    int placedThisDrag = 0;
    int chosenTop = -1;
    int pzlno = -1;
    int colourChosen = -1;
    int accessoryChosen = -1;
    std::array<int, kPieces> pieceDone{};
    int colouringOn = 0;
    int patternLaid = 0;
    int topNumber = 0;
    unsigned int instructionEffectId = 0;
    engine::Vec2 pieceHome;

    // Nodes (children of the layer).
    engine::Sprite* background = nullptr;
    std::array<engine::Sprite*, kTops> topCard{};
    engine::Sprite* trayPanel = nullptr;
    engine::Sprite* pzlOutline = nullptr;
    std::array<engine::Sprite*, kPieces> pzlBtn{}, pzlMove{}, pzlPlaced{};
    engine::Sprite* panelIris = nullptr;
    engine::Sprite* topOnTable = nullptr;
    engine::Sprite* mannequin = nullptr;
    std::array<engine::Sprite*, 6> photoFrame{};
    engine::Sprite* accessorySprite = nullptr;
    engine::Sprite* patternOverlay = nullptr;  // laid by the drop step
    std::unique_ptr<DropStep> drops_;
    engine::Sprite* nextButton = nullptr;
    DecorationBar leftBar, rightBar;

private:
    void buildContent();
    void buildTouchTables();

    void chooseTop(int card);
    void pickPiece(int piece);
    void tapNext();
    void dragPieceTo();
    void layOut();
    void dropPiece();
    void playInstruction(const char* clip);
    void removeOverlay();

    SceneKit::HitTable beganTable_;
};
