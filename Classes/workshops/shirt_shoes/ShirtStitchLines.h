// The lines on one stitch board and how each was judged for the board's pattern.
//
// A line that counts for the pattern adds to the done count the first time it is on the board
// (its mark is taken); drawn again while it is still there it is neutral. A wrong line adds to the
// wrong count. Every line keeps its own verdict, so undo takes back exactly the last line: its
// count, its wrong mark or nothing, and gives a counted line its mark back. The board holds at most
// kMaxLines lines; a stroke past that draws nothing.
//
// The board is done with nine lines on it, more than seven of them counted and none wrong.
#pragma once
#include <array>
#include <bitset>

#include "workshops/shirt_shoes/ShirtStitchTable.h"

class ShirtStitchLines {
public:
    static constexpr int kMaxLines = 20;
    static constexpr int kLinesToFinish = 9;
    static constexpr int kCountedToFinish = 8;

    /// What a line counted for when it was drawn.
    enum class Judged : uint8_t { Counted, Wrong, Neutral };
    struct Line {
        const ShirtStitch::LineRow* row;
        Judged judged;
    };
    /// The answer to a stroke from one hole to another.
    enum class Stroke : uint8_t { Drawn, NoLine, Full };

    /// `patternNo` 1 to 3 (out of range: 3).
    explicit ShirtStitchLines(int patternNo);

    /// The stroke from `begin` to `end`: a line drawn and judged, no line for that pair, or a
    /// board already holding kMaxLines lines.
    Stroke stroke(int begin, int end);
    /// Takes back the last line; false when there is none.
    bool undo();
    /// Clears the board.
    void reset();

    int patternNo() const { return pattern_; }
    int lineCount() const { return count_; }
    /// `wrongCount`: wrong lines on the board.
    int wrongCount() const { return wrong_; }
    /// `patternDoneCount` (patterns 1 and 2) or `patternDoneCount3` (pattern 3): counted lines.
    int doneCount() const { return done_; }
    bool finished() const {
        return count_ == kLinesToFinish && done_ >= kCountedToFinish && wrong_ <= 0;
    }
    /// Line `i` (0 is the first drawn); only `i` < lineCount() is a line.
    const Line& line(int i) const { return lines_[size_t(i)]; }
    /// The hole the cloth needle stops on: the end of the last line, else hole 0.
    int needleHole() const { return count_ > 0 ? lines_[size_t(count_ - 1)].row->end : 0; }

private:
    int pattern_;
    std::array<Line, kMaxLines> lines_{};
    int count_ = 0, wrong_ = 0, done_ = 0;
    /// `lineMarks`: one per table row, set while a line that counts for the pattern may still count.
    std::bitset<ShirtStitch::kLineRowCount> marks_;
};
