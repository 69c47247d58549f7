/*
 * Walks a stretch in equal steps and draws the brush into the texture at each one, then parks the
 * brush at the end point.
 */
#include "shell/kit/BrushStamp.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

int BrushStamp::drawTexture(engine::RenderTexture* texture, engine::Sprite* brush, const engine::Vec2& from,
                            const engine::Vec2& to, const BrushStampConfig& config) {
    if (!texture || !brush) {
        engine::log("BrushStamp: no texture or brush to stamp");
        return 0;
    }
    // A zero or negative spacing falls back to 1, which keeps the division below valid.
    const float spacing = config.spacing > 0.f ? config.spacing : 1.f;
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    int stamps = 0;
    if (d > spacing) {
        // From x 0 to 10 with spacing 4, n is 2: stamps land at 0 and 4, and the end point itself
        // is not stamped.
        const int n = static_cast<int>(d / spacing);
        texture->begin();
        for (int i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) * spacing / d;
            brush->setPosition(from.x + dx * t, from.y + dy * t);
            if (config.randomTurn) brush->setRotation(static_cast<float>(engine::lrand48() % 360));
            texture->setColorMask(config.mask);
            brush->visit();
            // Restored after each stamp so that the mask does not leak into later drawing.
            texture->setColorMask(engine::ColorMask{});
            ++stamps;
        }
        texture->end();
    }
    brush->setPosition(to);
    return stamps;
}
