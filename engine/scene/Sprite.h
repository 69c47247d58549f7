// A textured rectangle node: a picture (or part of one) with tint, opacity, flips and its own
// blend pair. Its content size is the size of its texture rectangle.
#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;

class Sprite : public Node {
public:
    /// A sprite with no texture (draws nothing until given one).
    static Sprite* create();
    /// A picture through the texture cache: an absolute path or a name in the asset folder. A
    /// missing picture gives the magenta placeholder (and one log line), never null.
    static Sprite* create(const std::string& fileOrPath);
    static Sprite* create(const std::string& fileOrPath, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    bool init() override;
    bool initWithFile(const std::string& fileOrPath);
    bool initWithFile(const std::string& fileOrPath, const Rect& rect);
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect);
    bool initWithSpriteFrame(SpriteFrame* frame);

    /// Switches the picture and keeps the sprite's size: the texture rectangle and the content
    /// size stay as they were (a sprite that had no texture yet takes the whole new picture).
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    /// The part of the texture shown, in texels from the picture's top left; also the content size.
    virtual void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return textureRect_; }
    /// Switches texture and rectangle together (frame animations).
    virtual void setDisplayFrame(SpriteFrame* frame);
    bool isFrameDisplayed(SpriteFrame* frame) const;
    /// The frame currently shown (autoreleased).
    SpriteFrame* displayFrame() const;

    /// Mirrors the sprite's own quad only; children are not flipped.
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    /// GL-style blend pair; the default is (ONE, ONE_MINUS_SRC_ALPHA) for premultiplied pictures.
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(RenderContext& ctx, const AffineTransform& toCanvas) override;
    std::string describe() const override;

protected:
    Sprite() = default;
    friend struct Construct;

    RefPtr<Texture2D> texture_;
    Rect textureRect_;
    BlendFunc blend_ = BlendFunc::premultiplied();
    bool flipX_ = false, flipY_ = false;
    std::string fileName_;           // for describe()
};

}  // namespace engine
