// The cutting brush stamped along the finger's path into a render texture (`drawTexture`), written
// once for every workshop that cuts or paints by stamping: the brush sprite is placed one spacing
// apart along a stretch, optionally turned to a random whole degree (lrand48 % 360), and drawn
// into the texture under a colour mask, all inside one begin and end of drawing. The brush keeps
// its own blend pair: the skirt's (ZERO, ONE_MINUS_DST_ALPHA) through an alpha-only mask turns
// every covered alpha a into a * (1 - a), so an opaque copy becomes clear and the colours stay.
//
//   BrushStamp::drawTexture(cut_texture, cutBrush, lastBrushPoint, brushPoint, {});
//   lastBrushPoint = brushPoint;
#pragma once
#include "engine/base/Math.h"
#include "engine/render/DrawList.h"

namespace engine {
class RenderTexture;
class Sprite;
}

struct BrushStampConfig {
    /// Distance between two stamps, in design units.
    float spacing = 1.f;
    /// Turn the brush to lrand48() % 360 degrees before each stamp.
    bool randomTurn = true;
    /// The channels each stamp writes (the skirt writes alpha only).
    engine::ColorMask mask{false, false, false, true};
};

class BrushStamp {
public:
    /// Stamps `brush` at from + (to - from) * i * spacing / d for i = 0 .. n - 1, n = d / spacing
    /// truncated, d = |to - from|, when d > spacing; a stretch of one spacing or less stamps
    /// nothing. In every case the brush ends at `to`. Answers the number of stamps. A null
    /// texture or brush stamps nothing (one log line).
    static int drawTexture(engine::RenderTexture* texture, engine::Sprite* brush, const engine::Vec2& from,
                           const engine::Vec2& to, const BrushStampConfig& config);
};
