// The stitch board's judging, stroke by stroke over the three patterns' chains: lines that count,
// wrong lines, neutral ones, undone and drawn again, strokes that draw nothing, and a board that
// is full.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "workshops/shirt_shoes/ShirtStitchLines.h"
#include "workshops/shirt_shoes/ShirtStitchTable.h"

namespace {

using Stroke = ShirtStitchLines::Stroke;

/// One step of a board: a stroke from a hole to a hole ("undo" when `from` is -1), then what the
/// board holds.
struct Step {
    int from, to;
    // Totals after the step, not changes. A neutral line raises `lines` alone, so neutral lines
    // are `lines` minus `done` minus `wrong`: pattern 3's 6 to 2 leaves 4, 3, 0, which is one
    // neutral line.
    int lines, done, wrong;
    // A step that leaves this out still checks that the board is open.
    bool finished = false;
};
struct BoardCase {
    const char* name;
    int pattern;
    std::vector<Step> steps;
};
// gtest finds this by argument lookup, so it must stay in BoardCase's namespace; without it a
// failing case prints as raw bytes.
void PrintTo(const BoardCase& c, std::ostream* out) { *out << c.name; }

// Holes count from 0, so -1 can't be a real start; the step's `to` is then ignored.
constexpr int kUndo = -1;

// Steps in a case build on one another, so changing one shifts the totals of those after it. A
// stroke need not start where the last one ended: a fresh board accepts 1 to 5. Nor does the
// number of lines alone finish a board: pattern 3 closes at nine lines with eight done, but stays
// open at nine with six done.
const std::vector<BoardCase> kBoards = {
    {"pattern 1 in chain order", 1,
     {{0, 6, 1, 1, 0}, {6, 2, 2, 2, 0}, {2, 8, 3, 3, 0}, {8, 4, 4, 4, 0}, {4, 9, 5, 5, 0}, {9, 3, 6, 6, 0},
      {3, 7, 7, 7, 0}, {7, 1, 8, 8, 0}, {1, 5, 9, 9, 0, true}}},
    {"pattern 2 in chain order", 2,
     {{0, 6, 1, 1, 0}, {6, 7, 2, 2, 0}, {7, 3, 3, 3, 0}, {3, 9, 4, 4, 0}, {9, 4, 5, 5, 0}, {4, 8, 6, 6, 0},
      {8, 2, 7, 7, 0}, {2, 1, 8, 8, 0}, {1, 5, 9, 9, 0, true}}},
    {"pattern 3 with its neutral 6 to 2", 3,
     {{0, 5, 1, 1, 0}, {5, 1, 2, 2, 0}, {1, 6, 3, 3, 0}, {6, 2, 4, 3, 0}, {2, 7, 5, 4, 0}, {7, 3, 6, 5, 0},
      {3, 8, 7, 6, 0}, {8, 4, 8, 7, 0}, {4, 9, 9, 8, 0, true}}},
    {"pattern 2 counts 3 to 4 beside its chain", 2, {{0, 6, 1, 1, 0}, {6, 7, 2, 2, 0}, {7, 3, 3, 3, 0}, {3, 4, 4, 4, 0}}},
    {"strokes that draw nothing", 1,
     {{0, 0, 0, 0, 0}, {0, 9, 0, 0, 0}, {5, 0, 0, 0, 0}, {1, 5, 1, 1, 0}, {7, 2, 2, 1, 1}, {1, 3, 2, 1, 1},
      {2, 0, 2, 1, 1}, {4, 12, 2, 1, 1}}},
    {"a wrong ninth line keeps the board open until it is undone", 1,
     {{0, 6, 1, 1, 0}, {6, 2, 2, 2, 0}, {2, 8, 3, 3, 0}, {8, 4, 4, 4, 0}, {4, 9, 5, 5, 0}, {9, 3, 6, 6, 0},
      {3, 7, 7, 7, 0}, {7, 1, 8, 8, 0}, {1, 6, 9, 8, 1}, {kUndo, 0, 8, 8, 0}, {1, 5, 9, 9, 0, true}}},
    {"undo takes back the counted line, not the wrong one under it", 1,
     {{0, 5, 1, 0, 1}, {5, 6, 2, 0, 2}, {kUndo, 0, 1, 0, 1}, {0, 6, 2, 1, 1}, {kUndo, 0, 1, 0, 1}, {kUndo, 0, 0, 0, 0},
      {kUndo, 0, 0, 0, 0}}},
    {"a counted line undone and drawn again counts again", 1,
     {{0, 6, 1, 1, 0}, {kUndo, 0, 0, 0, 0}, {0, 6, 1, 1, 0}, {6, 2, 2, 2, 0}}},
    {"a counted line repeated while it is on the board is neutral", 1,
     {{0, 6, 1, 1, 0}, {6, 2, 2, 2, 0}, {2, 6, 3, 2, 1}, {6, 2, 4, 2, 1}, {kUndo, 0, 3, 2, 1}, {kUndo, 0, 2, 2, 0}}},
    {"nine lines with neutral ones do not finish pattern 3", 3,
     {{0, 5, 1, 1, 0}, {5, 1, 2, 2, 0}, {1, 6, 3, 3, 0}, {6, 2, 4, 3, 0}, {2, 7, 5, 4, 0}, {7, 3, 6, 5, 0},
      {3, 8, 7, 6, 0}, {8, 9, 8, 6, 0}, {9, 4, 9, 6, 0}, {4, 3, 10, 6, 0}}},
};

class StitchBoard : public ::testing::TestWithParam<BoardCase> {};

TEST_P(StitchBoard, JudgesEachStrokeForItsPattern) {
    const BoardCase& c = GetParam();
    ShirtStitchLines board(c.pattern);
    int i = 0;
    for (const Step& s : c.steps) {
        // The trace lasts to the end of the loop body, so a failure in any of the four checks
        // names its step, counted from 1.
        SCOPED_TRACE("step " + std::to_string(++i) + ": " + std::to_string(s.from) + " to " + std::to_string(s.to));
        if (s.from == kUndo) board.undo();
        else board.stroke(s.from, s.to);
        EXPECT_EQ(board.lineCount(), s.lines);
        EXPECT_EQ(board.doneCount(), s.done);
        EXPECT_EQ(board.wrongCount(), s.wrong);
        EXPECT_EQ(board.finished(), s.finished);
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, StitchBoard, ::testing::ValuesIn(kBoards), [](const auto& info) {
    std::string name;
    // gtest allows only letters, digits and underscores here and needs unique names, so two cases
    // that differ only in punctuation would clash. The cast matters because isalnum is undefined
    // for negative char values.
    for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

TEST(StitchBoardLimits, AFullBoardRefusesTheTwentyFirstLineAndUndoStillWorks) {
    ShirtStitchLines board(1);
    EXPECT_EQ(board.stroke(0, 5), Stroke::Drawn);
    // After 0 to 5, odd turns draw 5 to 6 and even turns 6 to 5. All of these are wrong for
    // pattern 1, repeats included, so the wrong count reaches the limit together with the line
    // count.
    for (int i = 1; i < ShirtStitchLines::kMaxLines; ++i)
        EXPECT_EQ(board.stroke(i % 2 ? 5 : 6, i % 2 ? 6 : 5), Stroke::Drawn) << i;
    EXPECT_EQ(board.lineCount(), ShirtStitchLines::kMaxLines);
    EXPECT_EQ(board.stroke(board.needleHole(), board.needleHole() == 5 ? 6 : 5), Stroke::Full);
    // 6 to 2 belongs to pattern 1's chain, so a full board refuses even a stroke that would count.
    EXPECT_EQ(board.stroke(6, 2), Stroke::Full);
    EXPECT_EQ(board.lineCount(), ShirtStitchLines::kMaxLines);
    EXPECT_EQ(board.wrongCount(), ShirtStitchLines::kMaxLines);
    EXPECT_TRUE(board.undo());
    EXPECT_EQ(board.lineCount(), ShirtStitchLines::kMaxLines - 1);
    // Asking the board for its hole picks the other of 5 and 6 whatever the undo left, so the test
    // does not depend on the limit being even or odd.
    EXPECT_EQ(board.stroke(board.needleHole(), board.needleHole() == 5 ? 6 : 5), Stroke::Drawn);
    board.reset();
    EXPECT_EQ(board.lineCount(), 0);
    EXPECT_EQ(board.wrongCount(), 0);
    EXPECT_EQ(board.needleHole(), 0);
    EXPECT_FALSE(board.undo());
}

TEST(StitchTable, ThirtyNineStrokesDrawALineAndNoneEndsOnHoleZero) {
    int drawn = 0;
    for (int a = 0; a < ShirtStitch::kHoleCount; ++a)
        for (int b = 0; b < ShirtStitch::kHoleCount; ++b)
            if (const ShirtStitch::LineRow* row = ShirtStitch::drawnLine(a, b)) {
                ++drawn;
                EXPECT_NE(b, 0);
                // Direction matters: a lookup that returned the row of the reversed stroke would
                // fail here.
                EXPECT_EQ(row->begin, a);
                EXPECT_EQ(row->end, b);
            }
    EXPECT_EQ(drawn, 39);
    EXPECT_EQ(ShirtStitch::drawnLine(1, 5)->row, 47) << "1 to 5 draws through its later row";
    EXPECT_EQ(ShirtStitch::drawnLine(7, 2)->row, 45);
    // The reverse, 0 to 5, does draw a line.
    EXPECT_EQ(ShirtStitch::drawnLine(5, 0), nullptr);
}

}  // namespace
