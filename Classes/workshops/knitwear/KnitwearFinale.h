// The photo finale of the two photographing scenes of the knitwear and jacket chains, as one
// row each: what the decoration stand (cap and muffler) and the jacket's last scene do
// differently around the kit's one capture routine (PhotoFinale).
//
//   static constexpr PhotoFinaleConfig kFinale = finaleConfig(kStandFinale, &book12);
//   next tap:  if (row.touchOffAtNextTap) setTouchEnabled(false); burst at row.nextTapBurstPoint;
//              scheduleOnce(capture, row.captureDelay);
//   capture:   setTouchEnabled(true); ... finale()->capture();
#pragma once
#include "engine/base/Math.h"
#include "shell/kit/PhotoFinale.h"

struct FinaleRow {
    int sceneCode;
    /// The point passed with the phase-done request at the next tap (the burst itself plays
    /// above the canvas).
    engine::Vec2 nextTapBurstPoint;
    /// Touch off at the next tap (the capture turns it on again); otherwise it stays on.
    bool touchOffAtNextTap;
    /// From the next tap to the photo.
    float captureDelay;
    /// The design book's z in the scene's layer.
    int bookZ;
    /// From the photo to the second phase-done burst.
    float particleDelay;
    /// The numbered copy's name pattern.
    const char* copyPattern;
    /// Played by the save-design touch (null: none).
    const char* saveDesignSound;
    /// Where the settings overlay is parked, off the canvas.
    float overlayParkY;
};

/// The decoration stand of the cap and the muffler.
inline constexpr FinaleRow kStandFinale{10104, {512.f, 384.f}, false, 1.0f, 100, 1.5f, "Photo_click12_%d.png",
                                        "tap button.mp3", 10000.f};
/// The jacket's last scene.
inline constexpr FinaleRow kJacketFinale{10302, {512.f, 384.f}, true, 2.0f, 250, 0.5f, "Photo_click2_%d.png",
                                         nullptr, 10000.f};

/// The kit's photo constants of a row, with the scene's design-book global.
constexpr PhotoFinaleConfig finaleConfig(const FinaleRow& row, Ph18_bookView** book) {
    return PhotoFinaleConfig{.bookGlobal = book,
                             .bookZ = row.bookZ,
                             .copyPattern = row.copyPattern,
                             .overlayParkY = row.overlayParkY,
                             .particleDelay = row.particleDelay,
                             .particlePoint = {512.f, 384.f},
                             .flashScale = 2.3f,
                             .saveDesignSound = row.saveDesignSound};
}
