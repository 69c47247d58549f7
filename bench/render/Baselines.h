// The two baselines our rasterizer is measured against, each drawing the same picture as ours:
//
// - pixman by itself: every quad as the pixman composites that give the GL pair (the same
//   sampling transform, filter, repeat and pixel region as ours, so the pixels agree), a pair
//   pixman has no single operator for as two operators, textured triangles through pixman's own
//   triangle rasterizer with an affine source; all images, transforms and regions made before
//   the timed loop.
// - SDL2's software renderer: textures given straight alpha (SDL's blend is straight alpha),
//   quads as SDL_RenderCopyExF, triangles as SDL_RenderGeometry.
//
// checkSame() compares a baseline's picture with ours before anything is timed.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Rasterizer.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace benchbase {

/// What compositing the list with pixman needs, made once per band.
class PixmanPlan {
public:
    /// `target` gives the canvas-to-pixel map and the size; `bands` copies of each source image
    /// (pixman images must not be shared between threads).
    PixmanPlan(const engine::DrawList& list, const engine::PixelTarget& target, int bands);
    ~PixmanPlan();
    PixmanPlan(const PixmanPlan&) = delete;
    PixmanPlan& operator=(const PixmanPlan&) = delete;

    /// Composites band `band` of `bands` into the target's pixels (over what they hold).
    void runBand(int band, uint32_t* pixels) const;
    /// Commands pixman could not draw (none of the lists here has any).
    int skipped() const { return skipped_; }
    /// Whether the first command is an opaque picture covering the whole target, so that
    /// clearing first would be wasted (ours skips that clear, and so may the baseline).
    bool firstCoversOpaquely() const { return firstCovers_; }

    struct Step;

private:
    int width_, height_, bands_;
    std::vector<std::vector<Step>> perBand_;
    int skipped_ = 0;
    bool firstCovers_ = false;
};

/// The list through SDL2's software renderer into a surface (one thread).
class SdlPlan {
public:
    SdlPlan(const engine::DrawList& list, int width, int height, engine::Size designSize);
    ~SdlPlan();
    SdlPlan(const SdlPlan&) = delete;
    SdlPlan& operator=(const SdlPlan&) = delete;
    /// Clears to opaque black and draws the list.
    void draw();
    const uint32_t* pixels() const;
    int skipped() const { return skipped_; }

    struct Item;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<Item> items_;
    int skipped_ = 0;
};

/// How far two pictures differ.
struct Difference {
    double meanPerChannel = 0;  // mean absolute difference per channel, 0..255
    int maxPerChannel = 0;
    double differingPixels = 0;  // fraction of pixels with any channel different
    std::string describe() const;
};
Difference compare(const uint32_t* a, const uint32_t* b, size_t count);

}  // namespace benchbase
