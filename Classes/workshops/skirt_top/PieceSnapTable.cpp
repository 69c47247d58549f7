/*
 * Answers where a piece of a top belongs by plain table lookup. Tops and pieces are counted from 1
 * outside and from 0 in the arrays, and target() is the one place that converts between the two.
 */
#include "workshops/skirt_top/PieceSnapTable.h"

using engine::Vec2;

const std::array<std::array<Vec2, PieceSnapTable::kPieces>, PieceSnapTable::kTops> PieceSnapTable::kTargets{{
    {{{389, 554}, {546, 527}, {457, 483}, {589, 587}, {563, 360}, {540, 419}, {448, 370}, {408, 329}}},
    {{{532, 419}, {441, 384}, {538, 343}, {420, 332}, {537, 531}, {566, 581}, {425, 522}, {400, 557}}},
    {{{458, 539}, {394, 577}, {583, 576}, {543, 488}, {464, 448}, {535, 388}, {435, 339}, {486, 330}}},
    {{{530, 337}, {525, 396}, {465, 331}, {436, 379}, {490, 465.5f}, {560, 571}, {427, 559}, {385, 540}}},
    {{{499, 527}, {592, 573}, {372, 567}, {482, 483}, {529, 375}, {435, 389}, {531, 327}, {433, 324}}},
    {{{391, 549}, {422, 579}, {492, 509}, {455, 409}, {526, 409}, {515, 329}, {418, 348}, {578, 584}}},
}};

const std::array<Vec2, PieceSnapTable::kPieces> PieceSnapTable::kTraySlot{{
    {252, 173}, {341, 181}, {412, 179}, {500, 181}, {575, 175}, {637, 177}, {706, 179}, {771, 182}}};

const std::array<float, PieceSnapTable::kPieces> PieceSnapTable::kTraySlide{2.7f, 2.6f, 2.5f, 2.4f, 2.3f, 2.2f, 2.1f, 2.0f};

Vec2 PieceSnapTable::target(int top, int piece) {
    // The range test comes before the subtraction, so 0 or 9 never reaches the arrays. Top 2,
    // piece 3 reads kTargets[1][2], which is (538, 343).
    if (top < 1 || top > kTops || piece < 1 || piece > kPieces) return {512.f, 384.f};
    return kTargets[top - 1][piece - 1];
}
