// The stitch board both sleeves are stitched on: a panel with the body's and the sleeve's cloth
// strips, ten button holes in two columns (ShirtStitchTable.h), a pattern drawn at random from
// three and shown on a card, and undo and reset. The player stitches the pattern as a chain of
// strokes: each starts on the hole where the cloth needle sits and ends on another hole; a stroke
// between neighbouring holes draws a white line, judged for the pattern (ShirtStitchLines.h).
//
// Timeline: the board is built hidden; the sleeve choice's drop brings it in 0.2 s later
// (Show_Random_Pattern: 0.3 s "DO IT ACCORDING TO THE PATTERN.mp3", the board fades in 0.2-0.4 s,
// the cloth needle shows at 0.3 s). Check_Wrong_line every 0.1 s: undo and reset rest at 0.9 while
// no wrong line is on the board and pulse while one is. Check_Pattern_Done every 0.2 s: nine lines,
// more than seven counted, none wrong: the lines are saved as "Image_segmement.png", a tool-done
// burst, the step is finished (the chain takes over 1.5 s later) and the board takes no more
// input; 1.0 s later the holes and strips close up and the saved picture shows, squeezed to 0.8.
//
// Buttons keep their state in their opacity: 0 not shown yet, 100 shown with the pattern, 255
// lit, 150 greyed. A stroke ending on hole 1, 5 or 6, or (the first time, or in the second sleeve
// every time) released over hole 0, lights both.
//
// The board is a node of its scene's layer (its timers end with the scene); its pictures are the
// layer's own children. The second sleeve's board differs where secondSleeveBoard() says.
#pragma once
#include <array>
#include <memory>

#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "shell/kit/DragTable.h"
#include "shell/kit/HitTable.h"
#include "workshops/shirt_shoes/ShirtStitchLines.h"

namespace engine {
class DrawNode;
class Sprite;
}  // namespace engine

class GameScreen;

struct StitchBoardDef {
    /// The global whose variant picks the sleeve's cloth strip.
    int* sleeveVariant = nullptr;
    /// Undo and reset: their scale and z.
    engine::Vec2 buttonScale{1.f, 1.f};
    int buttonZ = 50;
    /// The scene's dimmer fades in with the board.
    bool dimmerFadesIn = true;
    /// The cloth needle exists from the board's start (hidden) rather than from the pattern's.
    bool needleAtStart = false;
    engine::Vec2 needleStart{330.f, 612.f};
    int needleZ = 50;
    /// Undo acts whatever its opacity (only a tap sound when nothing is left to undo).
    bool undoWhenGreyed = false;
    /// Reset acts on every release over it from the scene's start, whatever its opacity.
    bool resetAlways = false;
    /// A stroke's begin hole is marked (its button at 254) until the stroke draws nothing.
    bool marksBeginHole = true;
    /// Every release over hole 0 plays and lights the buttons (not only the first).
    bool holeZeroEveryTime = false;
    /// Touch goes off at completion.
    bool touchOffWhenDone = true;
};
/// The first sleeve's board (the defaults above, the strip by Shirt_Left_Val).
StitchBoardDef defaultStitchBoardDef();
/// The second sleeve's: the strip by Shirt_Right_Val, buttons at (0.8, 1) and z 0, the needle
/// made at once at (328, 610) z 10, undo at any opacity, reset from the start, no marks, every
/// return to hole 0, touch kept on at completion.
StitchBoardDef secondSleeveBoard();

class Phase05_StitchBoard : public engine::Node {
public:
    static constexpr uint8_t kShown = 100, kLit = 255, kGreyed = 150, kMarked = 254;
    static constexpr engine::Vec2 kNeedleHome{330.f, 612.f};
    static constexpr engine::Vec2 kBurstPoint{376.f, 483.f};
    static constexpr const char* kSegmentFile = "Image_segmement.png";
    static constexpr float kRestScale = 0.9f;
    static constexpr float kJointSquare = 15.f;

    /// Makes the board (hidden) on `screen`; `dimmer` is the scene's (faded in with the board when
    /// the definition says so). The pattern is drawn here: arc4random() % 3 + 1.
    static Phase05_StitchBoard* create(GameScreen* screen, const StitchBoardDef& def, engine::Sprite* dimmer);
    bool init(GameScreen* screen, const StitchBoardDef& def, engine::Sprite* dimmer);

    /// The pattern shows 0.2 s from now.
    void showSoon();
    /// The stroke drag, for the scene's drag table.
    SceneKit::DragRow strokeRow();
    /// The touch-began target of the undo (tested before anything else) and the release target
    /// of the reset.
    SceneKit::HitTarget undoTarget();
    SceneKit::HitTarget resetTarget();

    // Timer callbacks.
    void Show_Random_Pattern(float dt);
    void Check_Pattern_Done(float dt);
    void Check_Wrong_line(float dt);
    void get_sprite_photo(float dt);

    int patternNo() const { return lines_->patternNo(); }
    const ShirtStitchLines& lines() const { return *lines_; }
    bool boardDone() const { return boardDone_; }
    bool stitchingOn() const { return stitchingOn_; }
    /// Whether the stitched picture was saved and read back (it shows as segmentPhoto); else the
    /// lines themselves stay on the board.
    bool segmentSaved() const { return segmentSaved_; }

    engine::Sprite* boardPanel = nullptr;  // children of the screen
    engine::Sprite* clothPieceSleeve = nullptr;
    engine::Sprite* clothPieceBody = nullptr;
    engine::Sprite* patternHintShape = nullptr;
    engine::Sprite* patternHint = nullptr;
    engine::Sprite* resetButton = nullptr;
    engine::Sprite* undoButton = nullptr;
    std::array<engine::Sprite*, ShirtStitch::kHoleCount> holeButtons{};
    engine::Sprite* dummy = nullptr;  // the cloth needle
    /// The lines on the board, one draw node each, in one node centred on the canvas (so the
    /// lines can be drawn and squeezed as the stitched picture is).
    engine::Node* lineNodes = nullptr;
    engine::DrawNode* dragLine = nullptr;
    engine::DrawNode* jointNode = nullptr;
    engine::Sprite* segmentPhoto = nullptr;
    int beginHole = 100;
    int startPos = 1;
    bool jointLatch = false;
    bool firstReturnPending = true;
    bool lineDrawn = false;

private:
    engine::Node* pickNeedle(const engine::Vec2& point);
    void followFinger(const engine::Vec2& finger);
    /// The release of a stroke over hole `hole` (0 to 9), or over none (-1).
    void strokeEnded(int hole);
    bool needleMeets(int hole) const;
    void lightButtons();
    void undo();
    void reset();
    void addLineNode(const ShirtStitch::LineRow& row);
    void placeNeedle(const engine::Vec2& at);
    void complete();
    void lookOfButtons(bool pulse);

    GameScreen* screen_ = nullptr;  // the parent
    StitchBoardDef def_;
    engine::Sprite* dimmer_ = nullptr;
    std::unique_ptr<ShirtStitchLines> lines_;
    bool stitchingOn_ = false;
    bool boardDone_ = false;
    bool segmentSaved_ = false;
    int buttonLook_ = -1;  // 0 resting, 1 pulsing
};
