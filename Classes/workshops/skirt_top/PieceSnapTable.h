// The top jigsaw as numbers: where each of the eight pieces of each of the six tops lies when
// assembled (the centre of its placed picture), and the tray slots the pieces slide into.
#pragma once
#include <array>

#include "engine/base/Math.h"

class PieceSnapTable {
public:
    static constexpr int kTops = 6;
    static constexpr int kPieces = 8;

    /// Piece n (1..8) of top t (1..6); out-of-range numbers answer the canvas centre.
    static engine::Vec2 target(int top, int piece);

    /// The tray: where piece n rests, and how long its slide from kTrayStart takes.
    static constexpr engine::Vec2 kTrayStart{-200.f, 178.f};
    static const std::array<engine::Vec2, kPieces> kTraySlot;
    static const std::array<float, kPieces> kTraySlide;

private:
    static const std::array<std::array<engine::Vec2, kPieces>, kTops> kTargets;
};
