// How a draw list's rows are shared out as bands: a frame that clears splits the whole target; a
// list drawn over what the target holds splits only the rows its commands can reach, and stays
// on the calling thread when those cover too few pixels to be worth handing to the pool (a brush
// stamp, a dot of a hint), however many commands it has. Each pixel sees the same operations on
// any plan, so every plan draws the same bytes.
#pragma once
#include <cstdint>

#include "engine/render/DrawList.h"
#include "engine/render/Rasterizer.h"

namespace engine {

struct BandPlan {
    int y0 = 0, y1 = 0;  // the rows the bands share, y1 excluded
    int bands = 1;
    int bandStart(int i) const { return y0 + int(int64_t(y1 - y0) * i / bands); }
    int bandEnd(int i) const { return bandStart(i + 1); }
};

/// Commands whose boxes add up to fewer pixels than this run on the calling thread.
constexpr int64_t kPixelsWorthBands = 64 * 1024;
/// Bands are at least this many rows high.
constexpr int kRowsPerBandAtLeast = 8;

/// The plan for `list` on `target` with at most `bands` bands; `clears` when the whole target
/// is cleared first.
BandPlan planBands(const DrawList& list, const PixelTarget& target, int bands, bool clears);

}  // namespace engine
