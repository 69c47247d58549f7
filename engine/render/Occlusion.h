// What later pictures hide. A pixel that a later upright quad overwrites with a value of its own,
// whatever lay below (its source opaque there under (ONE or SRC_ALPHA, ONE_MINUS_SRC_ALPHA), or
// any source under a pair whose destination factor is ZERO and that reads nothing of the
// destination, every channel written), shows nothing an earlier quad drew on it: the earlier quad
// draws only the rest of its region, and the frame keeps its bytes. The workshops draw their
// cutting covers, almost fully opaque render textures, over the whole table; what lies below
// them is hardly ever seen.
//
// Worked out per band, in blocks of rows on absolute rows: for each large upright quad that hides
// what lies below it and has an earlier quad under it, the runs of pixels it hides in every row
// of a block (from the texels its pixels read, all four of a bilinear pixel opaque), then for
// each quad the runs every later such quad hides together. A run is kept only when it is wide
// enough to be worth splitting a draw for, cut in to whole steps of columns so that blocks
// alike share one rectangle, and a block keeps its few widest runs: what is left out is drawn
// as before. Nothing else (triangles, shapes) is held back.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/PixmanTransform.h"
#include "engine/render/Rasterizer.h"

namespace engine {

class Occlusion {
public:
    /// Rows a block spans (blocks start at multiples of this).
    static constexpr int kBlockRows = 16;
    /// Hidden runs start and end at multiples of this many columns.
    static constexpr int kColumnStep = 16;
    /// Hidden runs narrower than this are not kept.
    static constexpr int kNarrowestRun = 64;
    /// The runs a block keeps (the widest).
    static constexpr int kRunsPerBlock = 4;
    /// Quads smaller than this many pixels do not count as hiding anything.
    static constexpr int64_t kLeastHidingPixels = 128 * 128;
    /// At most this many quads of a band count as hiding (the largest).
    static constexpr size_t kMostHiders = 8;

    /// The occlusion within `band` (rows of `target`) of the commands of `list`, `initialMask` in
    /// force until its first ColorMaskCommand.
    Occlusion(const DrawList& list, const PixelTarget& target, const IRect& band, const ColorMask& initialMask);

    /// Whether later commands may hide some of command `index`.
    bool mayHide(size_t index) const { return !hiders_.empty() && index < hiders_.back().index; }
    /// The parts of `region` (inside the band) that command `index` must still draw: rectangles
    /// that hold every pixel of it no later command hides, none when all is hidden.
    void visibleParts(size_t index, const IRect& region, std::vector<IRect>& out) const;

    struct Run {
        int x0, x1;
    };
    struct Runs {  // a block's hidden runs, left to right, apart
        int count = 0;
        Run run[kRunsPerBlock];
    };

private:
    struct Hider {
        size_t index;       // the command
        std::vector<Runs> hidden;  // per block: what it and every later hider hide together
    };
    int firstBlock_ = 0, blocks_ = 0;
    IRect band_;
    std::vector<Hider> hiders_;  // in list order
};

/// The clip a PushClipCommand sets inside `outer` (the clip in force, or the whole target).
IRect pushedClip(const PushClipCommand& c, const PixelTarget& target, const IRect& outer);

}  // namespace engine
