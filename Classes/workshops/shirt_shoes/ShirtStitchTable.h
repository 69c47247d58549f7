// The stitch board's data: its ten holes (two columns of five, the cloth needle starting on hole
// 0 at the top of the left column) and the table of the lines a stroke may draw between them, each
// judged for the three patterns. Both sleeves' boards read the same table.
//
//   hole 0 (328, 613)   hole 5 (448, 613)
//   hole 1 (326, 520)   hole 6 (448, 518)
//   hole 2 (328, 426)   hole 7 (450, 427)
//   hole 3 (326, 332)   hole 8 (451, 333)
//   hole 4 (326, 238)   hole 9 (449, 239)
//
// Lines are directed (6 to 2 is not 2 to 6). The lines that count make one chain through all ten
// holes from hole 0 for each pattern: pattern 1 0-6-2-8-4-9-3-7-1-5, pattern 2 0-6-7-3-9-4-8-2-1-5
// (3 to 4 counts as well), pattern 3 0-5-1-6-2-7-3-8-4-9 (6 to 2 is neutral there, the other eight
// count). No line ends on hole 0.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/base/Math.h"

namespace ShirtStitch {

constexpr int kHoleCount = 10;
constexpr int kPatternCount = 3;
constexpr size_t kLineRowCount = 42;

struct Hole {
    engine::Vec2 point;      ///< where its button sits and where the needle stops on it
    engine::Vec2 testPoint;  ///< a stroke starts here when the needle lies within 10 units of it
    bool leftColumn;
};
/// `holePoints`: holes 0 to 9.
extern const std::array<Hole, kHoleCount> holePoints;

/// How a line counts for a pattern.
enum class Verdict : uint8_t { Counts, Wrong, Neutral };

/// One row of the line table: a stroke from `begin` to `end` that draws a line (or, for the few
/// rows that never draw, a pair that draws nothing).
struct LineRow {
    int row;  ///< the row's number in the table (6 to 47)
    int begin, end;
    bool drawn;
    std::array<Verdict, kPatternCount> verdict;  ///< patterns 1, 2, 3
};
/// `Stitch_Line_Table`: the 42 line rows, in row order.
extern const std::array<LineRow, kLineRowCount> Stitch_Line_Table;

/// The row that draws the line from `begin` to `end`, or null when that stroke draws nothing (the
/// holes are not neighbours, the line would end on hole 0, or a hole is out of range).
const LineRow* drawnLine(int begin, int end);
/// The index in Stitch_Line_Table of a row returned by drawnLine.
int indexOf(const LineRow& row);

/// The pattern's picture on its card: "Img_Pattern_hint_1.png", "_2", and "_4" for pattern 3.
const char* patternPicture(int patternNo);

}  // namespace ShirtStitch
