// A texture and the rectangle of it that a sprite shows: one frame of a frame animation.
#pragma once
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    /// Autoreleased; the frame holds its texture.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    /// The whole picture of a file, through the texture cache.
    static SpriteFrame* create(const std::string& fileOrPath);
    /// A rectangle of a file's picture, through the texture cache.
    static SpriteFrame* create(const std::string& fileOrPath, const Rect& rect);

    Texture2D* getTexture() const { return texture_.get(); }
    /// In texels, origin at the picture's top left.
    const Rect& getRect() const { return rect_; }

private:
    SpriteFrame() = default;
    friend struct Construct;
    bool initWithTexture(Texture2D* texture, const Rect& rect) {
        texture_ = texture;
        rect_ = rect;
        return true;
    }
    RefPtr<Texture2D> texture_;
    Rect rect_;
};

}  // namespace engine
