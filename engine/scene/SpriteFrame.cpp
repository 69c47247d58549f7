/*
 * Builds frames from a texture or a picture file; both file versions take the texture from the
 * shared cache and finish in createWithTexture.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/base/Create.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWith<SpriteFrame>([&](SpriteFrame& frame) { return frame.initWithTexture(texture, rect); });
}

SpriteFrame* SpriteFrame::create(const std::string& fileOrPath) {
    Texture2D* texture = TextureCache::getInstance()->addImage(fileOrPath);
    // The size is read at once, so this relies on addImage returning a texture.
    return createWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
}

SpriteFrame* SpriteFrame::create(const std::string& fileOrPath, const Rect& rect) {
    return createWithTexture(TextureCache::getInstance()->addImage(fileOrPath), rect);
}

}  // namespace engine
