// The shoe lacing (scene code 71), the last step of the shoe chain: the polished shoe of the order
// (sole_color, b_color) is laced twice, once for each shoe of the pair. For each, a lace colour is
// picked from the column of four, then four spots on the shoe are tapped in their order to tie the
// bow (one touch may take several due steps where the spots overlap). The first lace colour goes to
// the pair's left shoe, the second to its right one; the finished pair is photographed by itself.
//
// Timeline from creation: touch on at once; 0.2 s the colour column slides in (1.0 s); 0.5 s "MAKE
//   THE BOW OF THE LESS.mp3" (2.0 s); 1.5 s back key on.
// First bow done: 0.5 s the first shoe fades out (0.4 s) and the second fades in (0.4 s); 0.2 s the
//   column slides back (1.0 s); 1.0 s the bow call again.
// Second bow done (T): the screen dims (150 in 0.1 s, 0.5 s held, gone in 1.0 s); T + 0.1 the
//   working shoe gives way to the pair (Show_Pair_Shoes; the pair fades in from T + 0.6); T + 1.1
//   Share; T + 1.4 the photo (capture: book 7, "Photo_click7_%d.png"), the book at full size 1.0 s
//   later; T + 2.3 Show_Partical; phase-done bursts at T + 1.9 and T + 2.8.
#pragma once
#include <array>
#include <vector>

#include "engine/base/Math.h"
#include "shell/kit/PhotoFinale.h"
#include "shell/kit/SceneKit.h"

namespace engine {
class Sprite;
}

class Phase07_SprayView : public SceneKit::Screen<Phase07_SprayView> {
public:
    static const PhotoFinaleConfig kFinale;
    static const SceneKit::StartConfig kStart;
    static constexpr int kColours = 4;
    static constexpr int kBowSteps = 4;
    static constexpr int kLacePieces = 5;
    /// The lace colours, tinting the laces and the bow.
    static const std::array<engine::Color3B, kColours> kLaceTints;

    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // Timer callbacks of the finale.
    void Show_Pair_Shoes(float dt);
    void Share(float dt);
    void capture(float dt);
    void Show_Partical(float dt);

    // State.
    int laceStage = 1;      ///< 1 the first shoe in hand, 2 the second, 0 both bows done
    int bowStep = 0;        ///< the tap area due next, 0 to 3; 4 once the bow is tied
    bool colourChosen = false;
    bool tintRightPair = false;

    // Nodes (children of the layer unless said).
    engine::Sprite* backgroundSprite = nullptr;
    engine::Sprite* dimSprite = nullptr;
    std::array<engine::Sprite*, 8> decorSprites{};
    engine::Sprite* secondShoe = nullptr;
    engine::Sprite* secondSole = nullptr;
    engine::Sprite* secondHoles = nullptr;  // a child of secondShoe
    engine::Sprite* shineSprite = nullptr;
    std::array<engine::Sprite*, kColours> colourButtons{}, colourIcons{};
    engine::Sprite* firstShoe = nullptr;
    engine::Sprite* firstSole = nullptr;
    engine::Sprite* firstHoles = nullptr;   // a child of firstShoe
    std::array<engine::Sprite*, kLacePieces> lacePieces{};
    engine::Sprite* laceRight = nullptr;
    engine::Sprite* laceLeft = nullptr;
    std::array<engine::Sprite*, kBowSteps> tapAreas{};
    engine::Sprite* bowSprite = nullptr;
    /// The finished pair, left and right: the shoe, its sole, its eyelets, five laces and the bow.
    struct PairShoe {
        engine::Sprite* shoe = nullptr;
        engine::Sprite* sole = nullptr;
        engine::Sprite* holes = nullptr;
        std::array<engine::Sprite*, kLacePieces> laces{};
        engine::Sprite* bow = nullptr;
    };
    PairShoe pairL, pairR;

private:
    void buildContent();
    void buildPairShoe(PairShoe& pair, int side);
    void buildTouchTable();

    void pickColour(int k);
    void takeBowStep(int step);
    void firstBowDone();
    void secondBowDone();
    void bringColumn(float delay);

    SceneKit::HitTable beganTable_;
};
