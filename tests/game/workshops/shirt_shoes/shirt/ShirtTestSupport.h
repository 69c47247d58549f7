// The shirt chain played headless: the shop at the bottom of the stack and a step of the chain
// pushed over it (after its preset, as the scene directory starts it), a finger that goes down,
// moves and lifts at points of the scene's own layer (the narrowed layer put on the screen for the
// harness), and the moves a player makes: the parts tapped, the needle threaded at the right moment,
// the needle carried from the dish to a sleeve, strokes from hole to hole.
#pragma once
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "tests/support/WorkshopTest.h"

namespace engine {
class Sprite;
}
class GameScreen;
class Needle_Threading_Step;
class Phase05_StitchBoard;
class Phase05_ShirtView;
class Phase05_ShirtView_DrawPattern;
class Phase05_ShirtView_DrawPattern_Right;
class Phase05_StachuView;

namespace shirttest {

class ShirtTest : public gametest::WorkshopTest {
protected:
    /// Pushes the chain's step `row` ("shirt", "shirt-sleeve-1", ...) over the shop as the scene
    /// directory does (its preset first; `preset` false leaves the globals as they are), and runs
    /// one frame: the step's scene is on screen, at its start.
    void openStep(const char* row, bool preset = true);

    Phase05_ShirtView* parts() const;
    Phase05_ShirtView_DrawPattern* firstSleeve() const;
    Phase05_ShirtView_DrawPattern_Right* secondSleeve() const;
    Phase05_StachuView* mannequin() const;
    GameScreen* screen() const;
    /// The board of whichever sleeve scene runs (null: none).
    Phase05_StitchBoard* board() const;

    /// A point of the running scene's layer on the screen.
    engine::Vec2 onScreen(const engine::Vec2& layerPoint) const;
    void tapAt(const engine::Vec2& layerPoint) { game->tap(onScreen(layerPoint)); }
    void down(const engine::Vec2& layerPoint);
    void move(const engine::Vec2& layerPoint);
    void up(const engine::Vec2& layerPoint);
    /// Down at the first point, a move a frame through the others, up at the last (layer points).
    void stroke(const std::vector<engine::Vec2>& points);

    // The first step.
    /// Taps a part (0 body, 1 left sleeve, 2 right sleeve) at its mark and waits out the touch lock.
    void tapPart(int part);
    /// Each part tapped `times` times (left sleeve, right sleeve, body), then the next button.
    void chooseAndGoOn(int times = 1);

    // The threading (either scene).
    Needle_Threading_Step* threading() const;
    /// Runs frames until the thread reaches the eye (false after `limit` seconds).
    bool untilThreadInEye(double limit = 4.0);
    /// Runs frames until the thread is out of the eye.
    bool untilThreadOutOfEye(double limit = 4.0);
    /// A tap while the thread is in the eye.
    void threadTheNeedle();

    // The sleeve choice and the board.
    /// The needle carried from the dish onto the mark of the sleeve on the right of the screen
    /// (true, the mark at (675, 501)) or on the left (false).
    void dropNeedleOn(bool rightOfScreen);
    /// The same carried to a layer point (the needle rides 100 above it) and let go there.
    void carryNeedleTo(const engine::Vec2& finger);
    /// One stroke from the hole where the needle sits to hole `to` (a layer point when `to` is
    /// -1 and `at` is given), straight, a move a frame.
    void strokeTo(int to);
    void strokeToPoint(const engine::Vec2& at);
    /// Strokes along a chain of holes from the needle's hole.
    void stitch(const std::vector<int>& holes);
    /// A sleeve's board (1 first, 2 second) of pattern `patternNo` (0: whichever comes), opened
    /// over the shop and played up to the board shown with the needle on hole 0: the step's
    /// scene is opened again until its draw gives that pattern, then (second sleeve) the needle
    /// threaded and the dish waited for, and the needle dropped on the sleeve offered (first
    /// sleeve: the one on the right of the screen).
    void openBoard(int sleeve, int patternNo = 0);
    /// A hole's button's point; a wrong line's end hole from `from` for the board's pattern (-1:
    /// none).
    static engine::Vec2 holeAt(int hole);
    int wrongNeighbour(int from) const;
    /// Taps undo; releases over reset.
    void tapUndo();
    void tapReset();
    /// The first board played to its end: the needle dropped, the pattern stitched, the board's
    /// completion and the hand-over to the second sleeve waited out.
    void finishFirstSleeve(bool rightOfScreen = true);
    /// The second sleeve's threading, drop and stitching, and the hand-over to the mannequin.
    void finishSecondSleeve();

    /// The design book's OK once the book takes touches (4 s after the photo), and the pop to the
    /// shop: true when the shop is alone on the stack again.
    bool leaveTheBook();

    /// The running scene drawn into a picture saved as SEAMLARK_LOOK_DIR/name.png (nothing when
    /// that variable is not set).
    void look(const std::string& name);
    /// Whether the sprite shows the picture `file`.
    static bool shows(const engine::Sprite* sprite, const std::string& file);
};

/// The chain of end holes of a pattern's counted lines, from hole 0.
std::vector<int> chainOf(int patternNo);

/// A picture's pixel (straight RGBA) at a point of the canvas, y up.
struct Rgba {
    uint8_t r, g, b, a;
};
/// The running scene drawn into a 1024 x 768 picture; its pixel at `p` (canvas, y up).
Rgba screenPixel(const engine::Vec2& p);

}  // namespace shirttest
