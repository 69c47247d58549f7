/*
 * Cuts a picture to a mask's shape by drawing both into a texture of the mask's size and answering
 * a new sprite of it at the mask's place, or null for missing or empty input.
 */
#include "shell/kit/MaskedSprite.h"

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

engine::Sprite* MaskedSprite::maskedSpriteWithSprite(engine::Sprite* texture, engine::Sprite* mask, float x, float y) {
    if (!texture || !mask) {
        engine::log("maskedSpriteWithSprite: no texture or mask");
        return nullptr;
    }
    const engine::Size t = texture->getContentSize();
    const engine::Size m = mask->getContentSize();
    const int width = static_cast<int>(m.width), height = static_cast<int>(m.height);
    if (width <= 0 || height <= 0) {
        engine::log("maskedSpriteWithSprite: the mask has no size");
        return nullptr;
    }
    const engine::Vec2 texturePlace = texture->getPosition();
    const engine::Vec2 maskPlace = mask->getPosition();

    // Puts the mask's place plus x over the target's centre. Positive x shifts the picture left,
    // positive y shifts it up.
    texture->setPosition(t.width / 2 + m.width / 2 - maskPlace.x - x, t.height / 2 + m.height / 2 - maskPlace.y + y);
    mask->setPosition(m.width / 2, m.height / 2);

    engine::RenderTexture* target = engine::RenderTexture::create(width, height);
    mask->setBlendFunc({engine::BlendFactor::One, engine::BlendFactor::Zero});
    if (engine::Texture2D* picture = mask->getTexture()) picture->setAliasTexParameters();
    // The mask, drawn first, leaves its alpha in the target; the picture is then multiplied by it,
    // so an alpha of 0.5 halves the picture.
    texture->setBlendFunc({engine::BlendFactor::DstAlpha, engine::BlendFactor::Zero});

    target->begin();
    mask->visit();
    texture->visit();
    target->end();

    engine::Sprite* result = engine::Sprite::createWithTexture(target->getTexture());
    // The rendered texture is upside down, so the sprite is flipped back.
    result->setFlipY(true);

    texture->setPosition(texturePlace);
    mask->setPosition(maskPlace);
    result->setPosition(maskPlace);
    return result;
}
