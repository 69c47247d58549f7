// The muffler wool colours (scene code 10201): the chosen muffler on a board, six coloured wool
// balls in a row and a bowl with two wool places. The player drags two balls into the bowl: the
// ball in place 1 gives the muffler's body colour, the one in place 2 the colour of a pattern
// drawn when the scene starts. With both places filled the next button leads to the knitting.
//
// Timeline from the start: touch on at once; 0.5 s the intro voice (2.45 s); 1.5 s back key on.
#pragma once
#include <array>
#include <vector>

#include "engine/base/Math.h"
#include "shell/kit/SceneKit.h"
#include "workshops/knitwear/KnitwearState.h"

class HintAnimation;
namespace engine {
class Sprite;
}

class PH13_MAFLAR_SELECTION : public SceneKit::Screen<PH13_MAFLAR_SELECTION> {
public:
    static constexpr int kBalls = 6;
    static constexpr uint8_t kPickable = 255, kInBowl = 150;
    static constexpr float kFlyHome = 0.5f, kDragLift = 100.f;

    static constexpr SceneKit::StartConfig kStart{
        .className = "PH13_MAFLAR_SELECTION", .sceneCode = 10201, .settingsGlobal = &setting_mufflar_create,
        .particleLayer = true, .particleZ = 100000, .hintLayer = true, .hintZ = 100000,
        .intro = {"SELECT A FAVORITE COLOR OF WOOL .mp3", 0.5f, 2.45f}, .touchDelay = 0.f};

    /// One wool ball: where it lies at home, its button's centre, the tint shown and the colour stored.
    struct BallRow {
        engine::Vec2 home, button;
        engine::Color3B shown, stored;
    };
    static const std::array<BallRow, kBalls>& ballRows();
    /// One wool place of the bowl: its drop rectangle, where the ball lies, the ring's point, the
    /// place's burst point, and its colour globals.
    struct PlaceRow {
        engine::Rect drop;
        engine::Vec2 lie, ring, burst;
        int* red;
        int* green;
        int* blue;
    };
    static const std::array<PlaceRow, 2>& placeRows();

    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    engine::Sprite* background = nullptr;
    std::array<engine::Sprite*, kBalls> woolBall{};
    std::array<engine::Sprite*, kBalls> ballButton{};
    engine::Sprite* mufflerPreview = nullptr;
    engine::Sprite* patternOverlay = nullptr;
    engine::Sprite* nextButton = nullptr;
    HintAnimation* placeTwoHint = nullptr;  ///< place 1's ring is the kit's hint layer
    int dragBall = 0;
    std::array<bool, 2> placeFilled{};
    std::array<int, 2> placeBall{};

private:
    void pickBall(int i);
    void dropInto(int place);
    void sendHome(int ball);
    void hideRings();
    void goNext();
    bool bothFilled() const { return placeFilled[0] && placeFilled[1]; }

    SceneKit::HitTable touchTable_;
};
