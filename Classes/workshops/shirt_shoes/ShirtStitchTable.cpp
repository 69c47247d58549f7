/*
 * Holds the stitch board's fixed data and the lookups over it. A stroke is turned into a row by
 * drawnLine, indexOf turns that row into its place in the table, and the row's verdicts tell how
 * the line counts for each pattern. Nothing here changes at run time, so the calls may come in any
 * order.
 */
#include "workshops/shirt_shoes/ShirtStitchTable.h"

namespace ShirtStitch {

// The index is the hole number that the line rows use as begin and end, so the order must stay as
// it is.
const std::array<Hole, kHoleCount> holePoints{{
    {{328, 613}, {330, 613}, true},
    {{326, 520}, {330, 517}, true},
    {{328, 426}, {330, 425}, true},
    {{326, 332}, {330, 330}, true},
    {{326, 238}, {330, 233}, true},
    {{448, 613}, {450, 613}, false},
    {{448, 518}, {450, 517}, false},
    {{450, 427}, {450, 425}, false},
    {{451, 333}, {450, 330}, false},
    {{449, 239}, {450, 233}, false},
}};

namespace {
constexpr Verdict C = Verdict::Counts, W = Verdict::Wrong, N = Verdict::Neutral;
}

// row, begin, end, drawn, patterns 1 2 3
const std::array<LineRow, kLineRowCount> Stitch_Line_Table{{
    {6, 1, 5, false, {N, N, N}},  {7, 1, 6, true, {W, W, C}},   {8, 1, 2, true, {W, W, W}},
    {9, 1, 7, true, {W, W, W}},   {10, 6, 5, true, {W, W, W}},  {11, 6, 1, true, {W, W, W}},
    {12, 6, 7, true, {W, C, W}},  {13, 6, 2, true, {C, W, N}},  {14, 2, 1, true, {W, C, W}},
    {15, 2, 3, true, {W, W, W}},  {16, 2, 6, true, {W, W, W}},  {17, 2, 7, true, {W, W, C}},
    {18, 2, 8, true, {C, W, N}},  {19, 7, 6, true, {W, W, W}},  {20, 7, 8, true, {W, W, W}},
    {21, 7, 1, true, {C, W, N}},  {22, 7, 2, false, {N, N, N}}, {23, 7, 3, true, {W, C, C}},
    {24, 3, 2, true, {W, W, W}},  {25, 3, 4, true, {W, C, W}},  {26, 3, 7, true, {C, W, N}},
    {27, 3, 8, true, {W, W, C}},  {28, 3, 9, true, {W, C, W}},  {29, 8, 7, true, {W, W, W}},
    {30, 8, 9, true, {W, W, N}},  {31, 8, 2, true, {W, C, W}},  {32, 8, 3, true, {W, W, W}},
    {33, 8, 4, true, {C, W, C}},  {34, 4, 3, true, {W, W, N}},  {35, 4, 8, true, {W, C, W}},
    {36, 9, 8, true, {W, W, W}},  {37, 9, 3, true, {C, W, W}},  {38, 9, 4, true, {W, C, N}},
    {39, 0, 5, true, {W, W, C}},  {40, 0, 6, true, {C, C, W}},  {41, 0, 1, true, {W, W, N}},
    {42, 5, 6, true, {W, W, N}},  {43, 5, 0, false, {N, N, N}}, {44, 5, 1, true, {W, W, C}},
    {45, 7, 2, true, {W, W, W}},  {46, 4, 9, true, {C, W, C}},  {47, 1, 5, true, {C, C, W}},
}};

// A pair may have an undrawn row as well as a drawn one, and the scan passes over the undrawn: 7
// to 2 skips row 22 and returns row 45, while 5 to 0 has only row 43 and gives null.
const LineRow* drawnLine(int begin, int end) {
    for (const LineRow& row : Stitch_Line_Table)
        if (row.drawn && row.begin == begin && row.end == end) return &row;
    return nullptr;
}

// Pointer subtraction, so the argument must be the table's own element and not a copy; row 6 gives
// 0 and row 47 gives 41.
int indexOf(const LineRow& row) { return int(&row - Stitch_Line_Table.data()); }

const char* patternPicture(int patternNo) {
    switch (patternNo) {
        case 1: return "Img_Pattern_hint_1.png";
        case 2: return "Img_Pattern_hint_2.png";
        default: return "Img_Pattern_hint_4.png";
    }
}

}  // namespace ShirtStitch
