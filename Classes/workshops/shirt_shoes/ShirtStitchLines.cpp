/*
 * Keeps the board's lines as a stack, with counts that match what is on it: stroke() judges a line
 * and adds it, undo() reverses the top one by its stored verdict.
 */
#include "workshops/shirt_shoes/ShirtStitchLines.h"

using ShirtStitch::Verdict;

ShirtStitchLines::ShirtStitchLines(int patternNo) : pattern_(patternNo >= 1 && patternNo <= 3 ? patternNo : 3) {
    reset();
}

ShirtStitchLines::Stroke ShirtStitchLines::stroke(int begin, int end) {
    const ShirtStitch::LineRow* row = ShirtStitch::drawnLine(begin, end);
    if (!row) return Stroke::NoLine;
    // Tested after the lookup, so a pair without a line answers NoLine even on a full board.
    if (count_ >= kMaxLines) return Stroke::Full;
    const size_t mark = size_t(ShirtStitch::indexOf(*row));
    Judged judged = Judged::Neutral;
    switch (row->verdict[size_t(pattern_ - 1)]) {
        case Verdict::Counts:
            // A counted line drawn twice gives Counted, then Neutral, with done_ at 1. Undo takes
            // the repeat first, leaving done_ at 1, then the original, which frees the mark.
            if (marks_.test(mark)) {
                marks_.reset(mark);
                ++done_;
                judged = Judged::Counted;
            }
            break;
        case Verdict::Wrong:
            ++wrong_;
            judged = Judged::Wrong;
            break;
        case Verdict::Neutral: break;
    }
    lines_[size_t(count_++)] = {row, judged};
    return Stroke::Drawn;
}

bool ShirtStitchLines::undo() {
    if (count_ == 0) return false;
    const Line& last = lines_[size_t(--count_)];
    switch (last.judged) {
        case Judged::Counted:
            --done_;
            marks_.set(size_t(ShirtStitch::indexOf(*last.row)));
            break;
        case Judged::Wrong: --wrong_; break;
        case Judged::Neutral: break;
    }
    return true;
}

void ShirtStitchLines::reset() {
    count_ = wrong_ = done_ = 0;
    marks_.reset();
    for (const ShirtStitch::LineRow& row : ShirtStitch::Stitch_Line_Table)
        if (row.drawn && row.verdict[size_t(pattern_ - 1)] == Verdict::Counts) marks_.set(size_t(ShirtStitch::indexOf(row)));
}
