// The stitch boards played stroke by stroke: a table of strokes on each sleeve's board over the
// three patterns' chains (right, wrong, undone, repeated, past the limits), completion only through
// judging within 0.2 s of the ninth right line, the end hole found from the needle's box, the
// buttons lit by holes 1, 5 and 6, and what the board refuses.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ShirtTestSupport.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "workshops/shirt_shoes/Phase05_ShirtView_DrawPattern.h"
#include "workshops/shirt_shoes/Phase05_StitchBoard.h"
#include "workshops/shirt_shoes/ShirtStitchTable.h"

using engine::Vec2;

namespace shirttest {
namespace {

// Negative, so these markers can't be mistaken for a hole number in Move::to.
constexpr int kUndo = -1, kReset = -2, kOffEveryHole = -3;

/// A hole a wrong line for the pattern leads to from `from`.
int wrongFrom(int from, int pattern) {
    // Returns the lowest-numbered hole that fits. drawnLine gives null where no line joins two
    // holes, so those are passed over. The verdicts are stored from index 0 while patterns count
    // from 1.
    for (int to = 1; to < ShirtStitch::kHoleCount; ++to)
        if (const ShirtStitch::LineRow* row = ShirtStitch::drawnLine(from, to))
            if (row->verdict[size_t(pattern - 1)] == ShirtStitch::Verdict::Wrong) return to;
    return -1;
}

/// One move of the table: a stroke to a hole (or an undo, a reset), then what the board shows.
struct Move {
    // A hole number, or one of the negative markers above.
    int to;
    // Totals expected on the board after the move, not changes made by it. A neutral line raises
    // lines but neither done nor wrong.
    int lines, done, wrong;
};
struct StrokeCase {
    std::string name;
    std::function<std::vector<Move>(int pattern)> moves;
    // True when the last move must complete the board. The test then times the completion instead
    // of checking that the board stays open.
    bool finishes;
};

std::vector<int> chain(int pattern) {
    return chainOf(pattern);
}
// Pattern 3's chain also has nine lines, but its neutral fourth one never counts, so its board
// finishes on eight.
int counted(int pattern) { return pattern == 3 ? 8 : 9; }

const std::vector<StrokeCase> kCases = {
    {"the chain in order",
     [](int p) {
         std::vector<Move> m;
         const std::vector<int> c = chain(p);
         int done = 0;
         for (size_t i = 0; i < c.size(); ++i) {
             // For pattern 3 the done column therefore runs 1, 2, 3, 3, 4 and on to 8, while lines
             // runs 1 to 9.
             if (!(p == 3 && i == 3)) ++done;  // pattern 3's 6 to 2 is neutral
             m.push_back({c[i], int(i) + 1, done, 0});
         }
         return m;
     },
     true},
    {"a wrong ninth line keeps the board open until it is undone",
     [](int p) {
         const std::vector<int> c = chain(p);
         std::vector<Move> m;
         int done = 0;
         // Stops one short of the chain: eight lines are down and the needle waits on c[7], from
         // where both the wrong ninth line and the right one start.
         for (size_t i = 0; i + 1 < c.size(); ++i) {
             if (!(p == 3 && i == 3)) ++done;
             m.push_back({c[i], int(i) + 1, done, 0});
         }
         // Nine lines are on the board here but done has not moved, so a board that finished on
         // line count alone would fail this case.
         m.push_back({wrongFrom(c[7], p), 9, done, 1});
         m.push_back({kUndo, 8, done, 0});
         m.push_back({c[8], 9, done + 1, 0});
         return m;
     },
     true},
    {"a counted line undone and drawn again counts again",
     [](int p) {
         const std::vector<int> c = chain(p);
         return std::vector<Move>{{c[0], 1, 1, 0}, {kUndo, 0, 0, 0}, {c[0], 1, 1, 0}, {c[1], 2, p == 3 ? 2 : 2, 0}};
     },
     false},
    {"a counted line drawn again while on the board is neutral",
     [](int p) {
         const std::vector<int> c = chain(p);
         // The third move goes backwards from c[1] to c[0], which is a wrong line. The fourth
         // repeats c[0] to c[1], already counted, so lines rises to 4 while done stays 2 and wrong
         // stays 1.
         return std::vector<Move>{{c[0], 1, 1, 0}, {c[1], 2, 2, 0}, {c[0], 3, 2, 1}, {c[1], 4, 2, 1}};
     },
     false},
    {"undo takes back the counted line above a wrong one, which stays",
     [](int p) {
         // Pattern 3 puts two right lines first, then 1 to 2 as the wrong one and 2 to 7 as the
         // counted one above it. The other patterns start wrong with 0 to 1 and count 1 to 5. In
         // both, undo lowers done by one and leaves wrong at 1.
         if (p == 3) return std::vector<Move>{{5, 1, 1, 0}, {1, 2, 2, 0}, {2, 3, 2, 1}, {7, 4, 3, 1}, {kUndo, 3, 2, 1}};
         return std::vector<Move>{{1, 1, 0, 1}, {5, 2, 1, 1}, {kUndo, 1, 0, 1}};
     },
     false},
    {"strokes that draw nothing: no neighbour, back into hole 0, off every hole",
     [](int p) {
         // The needle starts at hole 0, and 0 to 9 is no line. After the reset, c[0] draws again
         // as a first line, which shows that reset also took the needle back to hole 0.
         const std::vector<int> c = chain(p);
         return std::vector<Move>{{9, 0, 0, 0},       {c[0], 1, 1, 0},   {0, 1, 1, 0}, {kOffEveryHole, 1, 1, 0},
                                  {kReset, 0, 0, 0}, {c[0], 1, 1, 0}};
     },
     false},
};

struct BoardCase {
    int sleeve, pattern;
    StrokeCase stroke;
};
// GoogleTest finds this by its name and signature and uses it to describe a failing parameter in
// words.
void PrintTo(const BoardCase& c, std::ostream* out) {
    *out << "sleeve " << c.sleeve << ", pattern " << c.pattern << ": " << c.stroke.name;
}

// Two sleeves, three patterns and six stroke cases make 36 boards.
std::vector<BoardCase> allBoards() {
    std::vector<BoardCase> out;
    for (int sleeve : {1, 2})
        for (int pattern : {1, 2, 3})
            for (const StrokeCase& s : kCases) out.push_back({sleeve, pattern, s});
    return out;
}

// The fixture already comes from ShirtTest, so the parameter is added through the interface class,
// which brings no second test base.
class Strokes : public ShirtTest, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(Strokes, EachStrokeIsDrawnAndJudgedAndOnlyJudgingFinishesTheBoard) {
    const BoardCase& c = GetParam();
    openBoard(c.sleeve, c.pattern);
    Phase05_StitchBoard* b = board();
    const std::vector<Move> moves = c.stroke.moves(c.pattern);
    int step = 0;
    for (const Move& m : moves) {
        SCOPED_TRACE("move " + std::to_string(++step) + " to " + std::to_string(m.to));
        if (m.to == kUndo) tapUndo();
        else if (m.to == kReset) {
            tapReset();
        } else if (m.to == kOffEveryHole) {
            strokeToPoint({390.f, 560.f});  // between the columns
        } else {
            strokeTo(m.to);
        }
        // The drawn nodes and the line record are checked separately, since an undo or a refused
        // stroke has to leave both in step.
        EXPECT_EQ(int(b->lineNodes->getChildrenCount()), m.lines) << "lines drawn on the board";
        EXPECT_EQ(b->lines().lineCount(), m.lines);
        EXPECT_EQ(b->lines().doneCount(), m.done);
        EXPECT_EQ(b->lines().wrongCount(), m.wrong);
        const bool last = step == int(moves.size());
        // The 0.25 s wait is longer than the 0.2 s in which judging must act, so a board that
        // closes too early is caught after each move. It is skipped after a finishing move,
        // because the loop below has to time from that stroke.
        if (!(last && c.stroke.finishes)) {
            seconds(0.25);
            EXPECT_FALSE(b->boardDone());
        }
    }
    if (c.stroke.finishes) {
        int waited = 0;
        // At 60 frames a second the limit of 12 frames is 0.2 s. The cap of 30 ends the loop if
        // the board never finishes.
        while (!b->boardDone() && waited < 30) {
            frames(1);
            ++waited;
        }
        EXPECT_TRUE(b->boardDone());
        EXPECT_LE(waited, 12) << "within 0.2 s of the ninth right line";
        EXPECT_EQ(b->lines().doneCount(), counted(c.pattern) == 8 ? 8 : 9);
        EXPECT_TRUE(fileExists("Image_segmement.png"));
    } else {
        EXPECT_TRUE(board() == b) << "no early hand-over";
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, Strokes, ::testing::ValuesIn(allBoards()), [](const auto& info) {
    std::string name = "sleeve" + std::to_string(info.param.sleeve) + "_pattern" + std::to_string(info.param.pattern) + "_";
    // Test names may hold only letters, digits and underscores, so spaces and commas become
    // underscores. The cast matters because isalnum is undefined for negative char values.
    for (char ch : info.param.stroke.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

class FirstBoard : public ShirtTest {
protected:
    void SetUp() override {
        // The base set-up has to run before a board can be opened.
        ShirtTest::SetUp();
        openBoard(1, 1);
    }
};

TEST_F(FirstBoard, TheEndHoleIsTheFirstOfOneToNineThatTheNeedlesBoxMeets) {
    // Released between holes 1 and 2: the needle hangs down over hole 2's button and its top
    // still meets hole 1's; hole 1 is first, and 0 to 1 is a line (0 to 2 is none).
    stitch({6, 2, 8});
    look("shirt_board_mid_stitch");
    tapReset();
    const Vec2 between{328.f, 495.f};
    // Counted beforehand because the earlier stitches may have played this sound too.
    const size_t left = plays("thread move left.mp3");
    strokeToPoint(between);
    ASSERT_EQ(board()->lines().lineCount(), 1);
    EXPECT_EQ(board()->lines().line(0).row->end, 1);
    EXPECT_EQ(plays("thread move left.mp3"), left + 1) << "the left column's sound";
    EXPECT_EQ(board()->dummy->getPosition(), holeAt(1)) << "the needle stops on its hole";
}

TEST_F(FirstBoard, OnlyHolesOneFiveAndSixLightTheButtons) {
    for (int hole = 1; hole < ShirtStitch::kHoleCount; ++hole) {
        // Each round starts from hole 0 with grey buttons, so one hole's result can't carry over
        // to the next.
        tapReset();
        ASSERT_EQ(board()->undoButton->getOpacity(), Phase05_StitchBoard::kGreyed);
        strokeTo(hole);  // from hole 0
        const bool lit = hole == 1 || hole == 5 || hole == 6;
        EXPECT_EQ(board()->undoButton->getOpacity(), lit ? Phase05_StitchBoard::kLit : Phase05_StitchBoard::kGreyed) << hole;
        EXPECT_EQ(board()->resetButton->getOpacity(), lit ? Phase05_StitchBoard::kLit : Phase05_StitchBoard::kGreyed) << hole;
    }
}

TEST_F(FirstBoard, ABoardHoldsTwentyLinesAndRefusesTheNextWhileUndoStillWorks) {
    strokeTo(5);
    // Goes back and forth between holes 5 and 6. Repeated lines take up room as well: 19 more
    // strokes fill the board and leave the needle on hole 6.
    for (int i = 1; i < 20; ++i) strokeTo(i % 2 ? 6 : 5);
    ASSERT_EQ(board()->lines().lineCount(), 20);
    const int at = board()->lines().needleHole();
    strokeTo(at == 5 ? 6 : 5);
    EXPECT_EQ(board()->lines().lineCount(), 20) << "the twenty-first line is refused";
    EXPECT_EQ(board()->lineNodes->getChildrenCount(), 20u);
    EXPECT_EQ(board()->dummy->getPosition(), holeAt(at)) << "the needle goes back to its hole";
    tapUndo();
    EXPECT_EQ(board()->lines().lineCount(), 19);
    EXPECT_EQ(board()->lineNodes->getChildrenCount(), 19u);
    seconds(1.0);
    EXPECT_FALSE(board()->boardDone());
}

TEST_F(FirstBoard, WigglesOverTheCornerSquareMakeNoJointsAndNoHandOver) {
    EXPECT_EQ(plays("star joint.mp3"), 0u);
    // A stroke from the needle's hole (its first move leaves the visit's one joint there) that
    // goes round and round the layer's origin, the corner filler of the old joint path.
    std::vector<Vec2> wiggle{holeAt(0), holeAt(0) + Vec2(3, -3)};
    for (int i = 0; i < 12; ++i)
        for (Vec2 p : {Vec2(4, 4), Vec2(60, 90), Vec2(2, 10), Vec2(80, 40)}) wiggle.push_back(p);
    for (int i = 0; i < 3; ++i) stroke(wiggle);
    seconds(2.0);
    EXPECT_EQ(plays("star joint.mp3"), 1u);
    EXPECT_EQ(board()->startPos, 2);
    ASSERT_NE(firstSleeve(), nullptr) << "still the board, not the next step";
    EXPECT_FALSE(board()->boardDone());
    stitch(chainOf(1));  // the needle came back to hole 0: the chain from there
    seconds(0.3);
    EXPECT_TRUE(board()->boardDone()) << "and the board still finishes by judging";
}

TEST_F(FirstBoard, UndoOfTheOnlyLineGreysUndoAndBringsTheNeedleHome) {
    strokeTo(6);
    // Read before the undo, because the rule is that reset keeps whatever look it had while only
    // undo turns grey.
    const uint8_t reset = board()->resetButton->getOpacity();
    tapUndo();
    EXPECT_EQ(board()->undoButton->getOpacity(), Phase05_StitchBoard::kGreyed);
    EXPECT_EQ(board()->resetButton->getOpacity(), reset);
    EXPECT_EQ(board()->dummy->getPosition(), Phase05_StitchBoard::kNeedleHome);
    EXPECT_EQ(board()->holeButtons[0]->getOpacity(), Phase05_StitchBoard::kLit);
}

TEST_F(FirstBoard, UndoAndResetRestWhileNoWrongLineIsOnTheBoardAndPulseWhileOneIs) {
    seconds(0.5);
    EXPECT_FLOAT_EQ(board()->undoButton->getScaleX(), Phase05_StitchBoard::kRestScale);
    strokeTo(1);  // wrong for pattern 1
    // The largest scale over a full second is kept, since a single reading could fall in the low
    // part of a pulse.
    float largest = 0.f;
    for (int f = 0; f < 60; ++f) {
        frames(1);
        largest = std::max(largest, board()->undoButton->getScaleX());
    }
    EXPECT_GT(largest, 0.97f) << "pulsing";
    strokeTo(5);  // counted
    tapUndo();    // takes back 1 to 5; 0 to 1 stays wrong
    // Cleared so that the first pulse can't satisfy the second check.
    largest = 0.f;
    for (int f = 0; f < 60; ++f) {
        frames(1);
        largest = std::max(largest, board()->undoButton->getScaleX());
    }
    EXPECT_GT(largest, 0.97f) << "the wrong line is still there";
    tapUndo();
    seconds(0.5);
    EXPECT_FLOAT_EQ(board()->undoButton->getScaleX(), Phase05_StitchBoard::kRestScale);
    EXPECT_EQ(board()->undoButton->numberOfRunningActions(), 0u) << "one look action at a time, now done";
}

TEST_F(FirstBoard, AtCompletionTheBoardStopsAndItsPictureShowsSqueezedOneSecondLater) {
    Phase05_StitchBoard* b = board();  // it lives on under the iris
    stitch(chainOf(1));
    // The waits are chosen for a completion anywhere from 0 to 0.2 s after the last stroke. At
    // 1.45 s at most 1.45 s have passed since completion, so the 1.5 s hand-over is still to come;
    // at 1.85 s at least 1.65 s have passed, so it is over.
    seconds(0.25);
    ASSERT_TRUE(b->boardDone());
    EXPECT_FALSE(firstSleeve()->isTouchEnabled()) << "the first board turns touch off";
    EXPECT_TRUE(fileExists("Image_segmement.png"));
    EXPECT_FALSE(b->lineNodes->isVisible()) << "the lines went into the picture";
    seconds(1.0);
    ASSERT_NE(b->segmentPhoto, nullptr);
    EXPECT_FLOAT_EQ(b->segmentPhoto->getPositionX(), 492.f);
    seconds(0.2);
    look("shirt_first_sleeve_stitched");
    EXPECT_NE(firstSleeve(), nullptr) << "the hand-over comes 1.5 s after the completion";
    seconds(0.4);
    EXPECT_EQ(firstSleeve(), nullptr);
    EXPECT_FLOAT_EQ(b->segmentPhoto->getScaleX(), 0.8f);
    // The two columns move towards each other, hole 0 by 14 to the right and hole 5 by 20 to the
    // left, along with the picture's squeeze to 0.8.
    EXPECT_EQ(b->holeButtons[0]->getPosition(), holeAt(0) + Vec2(14, 0)) << "the columns closed up";
    EXPECT_EQ(b->holeButtons[5]->getPosition(), holeAt(5) + Vec2(-20, 0));
}

TEST_F(FirstBoard, NoStrokeUndoOrResetActsOnceTheBoardIsDone) {
    stitch(chainOf(1));
    seconds(0.25);
    ASSERT_TRUE(board()->boardDone());
    firstSleeve()->setTouchEnabled(true);  // even with touch on, the board ignores its input
    // Taken after the chain is stitched, so an undo or reset that still answered would show up as
    // an extra tap sound.
    const size_t taps = plays("tap button.mp3");
    strokeToPoint(holeAt(1));
    tapUndo();
    tapReset();
    EXPECT_EQ(board()->lines().lineCount(), 9);
    EXPECT_EQ(board()->lineNodes->getChildrenCount(), 9u);
    EXPECT_EQ(plays("tap button.mp3"), taps);
}

// Opens no board in its set-up, so the test can touch the step while the board is still on its
// way.
class BoardComing : public ShirtTest {};

TEST_F(BoardComing, BeforeTheBoardShowsNoTouchStartsAStrokeOrResets) {
    openStep("shirt-sleeve-1");
    seconds(1.1);
    stroke({holeAt(0), holeAt(0) + Vec2(20, -20), holeAt(6)});
    tapAt({753, 610});  // where reset will be
    frames(2);
    // The needle is null until the pattern arrives, so code that runs this early must not use it
    // unchecked.
    EXPECT_EQ(board()->dummy, nullptr) << "the cloth needle comes with the pattern";
    EXPECT_EQ(board()->resetButton->getOpacity(), 0);
    EXPECT_EQ(plays("tap button.mp3"), 0u);
}

}  // namespace
}  // namespace shirttest
