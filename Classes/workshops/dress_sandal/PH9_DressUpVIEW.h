// The dress workshop (scene code 9, design book 9): a dress form in a boutique with four pieces on
// it (a top, a skirt and two sleeves). Tapping a piece shows its next style; once all four have
// been tapped the colour and pattern chips slide in, and chips dragged onto the pieces tint them
// or lay a pattern over them (the top and the skirt together, each sleeve alone). When the body
// and both sleeves are decorated the next button opens the symbol step: one of six symbols sits
// on the dress, and the next button finishes it; the photo goes into the design book.
//
// Timeline from creation:
//   0.5 s  intro "TIME TO MAKE A BEAUTIFUL DRESS.mp3" (1.62 s, to 2.12 s)
//   1.0 s  touch on (while the intro still plays)            1.5 s  back key on
// Style step: each tap on a piece shows its next style (top and skirt 1..6 round again, a sleeve
//   1..6 then hidden); the tap that completes the four pieces, with the top or a sleeve above
//   style 0, slides the ten chip slots in (0.5 s). The lace trim over the skirt drags up and down
//   between y 265 and 335 at any time.
// Decoration step: the body and both sleeves decorated: the next button at (950, 725), opacity 254.
// Symbol step (that next tap): the chip slots leave (0.2 s), the symbol slots come in (0.5 s),
//   touch off 0.5 s; while a symbol sits on the dress the next button shows at opacity 250.
// Finish (the next tap at 250): "WOW THE DRESS IS SO PREETY .mp3" (2.48 s); 2.5 s later the photo
//   and design book 9 ("Photo_click9_%d.png"), which grows 1 s after the photo.
//
// The next button's opacity is the step marker: 255 not offered yet, 254 opens the symbol step,
// 253 symbol step without a symbol on the dress, 250 finishes the dress.
#pragma once
#include <array>
#include <memory>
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

/// The dress scene's overlays, set by its start and its photo finale.
extern SettingPannel* setting_p9;
extern Ph18_bookView* book9;

class PH9_DressUpVIEW : public SceneKit::Screen<PH9_DressUpVIEW> {
public:
    static const PhotoFinaleConfig kFinale;
    static const SceneKit::StartConfig kStart;
    static constexpr int kChips = 10, kSymbols = 6, kStyles = 6;
    /// Where every piece, its style pictures and its patterns stand.
    static constexpr engine::Vec2 kPieceAt{512.f, 374.f};
    /// A parked sprite waits here, far off the canvas.
    static constexpr engine::Vec2 kParked{100000.f, 1000000.f};
    /// Next-button markers (its opacity).
    static constexpr uint8_t kNextNotOffered = 255, kNextOpensSymbols = 254, kNextWaits = 253, kNextFinishes = 250;
    /// A tap probe at 255 follows the touch-downs; at 254 (the symbol step) it no longer does.
    static constexpr uint8_t kProbeFollows = 255, kProbeStopped = 254;

    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // Timer callbacks.
    void capture(float dt);

    /// The chip-slot check (the slots slide in once every piece has been tapped and the top or a
    /// sleeve stands above style 0, whatever the voice gate says), then the gated praise.
    void correctAppreciationVocal();

    /// Rebuild one piece's pattern overlay: pattern 1..5 over the piece's style (the top and the
    /// skirt take shape 6 at style 0).
    void maskTop(int pattern, int style);
    void maskBottom(int pattern, int style);
    void maskSleevL(int pattern, int style);
    void maskSleevR(int pattern, int style);
    /// Takes the body's two overlays away.
    void textureremove();

    // State.
    int topStyle = 0, bottomStyle = 0, leftSleeveStyle = 0, rightSleeveStyle = 0;
    int topTapped = 0, bottomTapped = 0, leftSleeveTapped = 0, rightSleeveTapped = 0;
    int bodyPattern = 0, leftSleevePattern = 0, rightSleevePattern = 0;
    bool bodyDecorated = false, leftSleeveDecorated = false, rightSleeveDecorated = false;
    int draggedChip = 0;    // 1..10, 0 none
    int draggedSymbol = 0;  // 1..6, 0 none
    bool chipDragging = false;
    bool cuttingDragging = false;
    bool panelsShown = false, symbolStep = false, nextShown = false;
    std::array<bool, kSymbols + 1> symbolOnDress{};  // by symbol number; at most one set
    bool symbolTaken = false, symbolPraised = false;
    bool designDone = false, touchFrozen = false;
    engine::Rect cuttingArea{300.f, 0.f, 450.f, 400.f};

    // Nodes (children of the layer; the chips are children of their slots).
    engine::Sprite* background = nullptr;
    std::array<engine::Sprite*, 6> decorations{};
    engine::Sprite *mannequin = nullptr, *thread = nullptr, *ropeShadow = nullptr;
    engine::Sprite *topPiece = nullptr, *bottomPiece = nullptr, *leftSleeve = nullptr, *rightSleeve = nullptr;
    engine::Sprite *bottomMark = nullptr, *leftSleeveMark = nullptr, *rightSleeveMark = nullptr, *topMark = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite *symbolProbe = nullptr, *tapProbe = nullptr;
    engine::Sprite* cuttingBg = nullptr;
    std::array<engine::Sprite*, kChips + 1> chipSlots{}, chips{}, dragChips{};          // 1..10
    std::array<engine::Sprite*, kSymbols + 1> symbolSlots{}, symbolChips{}, dressSymbols{};  // 1..6

    /// The chip drops: the chip probe that rides 60 units above the finger, and the pieces' patterns.
    DropStep* chipDrops() const { return chipDrops_.get(); }
    engine::Sprite* chipProbe() const { return chipDrops_ ? chipDrops_->probe() : nullptr; }
    /// The pattern overlay of a piece (null when it has none).
    engine::Sprite* overlayOf(const engine::Sprite* piece) const { return chipDrops_->patternOn(piece); }
    const SceneKit::DragTable& drags() const { return dragTable_; }

private:
    /// One sleeve's parts, so both sleeves share one routine.
    struct Sleeve {
        engine::Sprite*& sprite;
        engine::Sprite*& mark;
        int& style;
        int& tapped;
        int& pattern;
        bool& decorated;
        const char* picture;
        int overlayZ;
        engine::Vec2 particlePoint;
    };
    Sleeve leftSide();
    Sleeve rightSide();

    void buildContent();
    void buildTouchTables();

    // Touch-down.
    void openSymbolStep();
    void finishDress();
    void pickChip(int i);
    void pickSymbolFromSlot(int k);
    void pickSymbolFromDress(int k);
    // Touch-end.
    bool tapPieces();
    void tapSleeve(Sleeve sleeve);
    void tapBody(bool top);
    void releaseChip(int i);
    void dropChip(int i, engine::Sprite* piece);
    void colourSleeve(Sleeve sleeve, const engine::Color3B& tint);
    void patternSleeve(Sleeve sleeve, int pattern);
    void placeSymbol(int k);
    void missSymbol(int k);
    void markNextButton();

    void maskSleeve(Sleeve sleeve, int pattern, int style);
    void maskBody(engine::Sprite* piece, const char* shapes, int overlayZ, int pattern, int style);
    void toolDone(const engine::Vec2& point);

    SceneKit::HitTable beganTable_;
    SceneKit::DragTable dragTable_;
    std::unique_ptr<DropStep> chipDrops_;
};
