// Our own blend loops: the GL blend equation for any (src, dst) factor pair on premultiplied
// 8-bit colour, rounded to nearest as pixman's operators round, so that both agree to the byte.
#pragma once
#include <cstdint>

#include "engine/render/DrawList.h"

namespace engine {

/// dst[i] = blend(src[i], dst[i]) for a run of pixels; `covered` (may be null) marks the pixels
/// the primitive covers, the others are left alone.
using BlendRun = void (*)(const uint32_t* src, uint32_t* dst, const uint8_t* covered, int n);

/// The loop for a pair (one specialised loop per pair, so that each vectorises).
BlendRun blendRunFor(BlendFunc blend);

/// The equation on one pixel pair.
uint32_t blendPixelGL(uint32_t src, uint32_t dst, BlendFunc blend);

/// Whether a transparent source leaves the destination as it is under the pair (its destination
/// factor is one for such a source).
bool keepsUnderTransparent(BlendFunc blend);

/// `run` over the runs of pixels of `src` that are not transparent only (for a pair that keeps
/// the destination under a transparent source).
void blendOpaqueRuns(BlendRun run, const uint32_t* src, uint32_t* dst, int n);

}  // namespace engine
