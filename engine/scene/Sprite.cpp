/*
 * Shows a rectangle of a texture as a node. The factories lead through the init variants to
 * initWithTexture(texture, rect), which sets the texture, the rectangle and, through
 * setTextureRect(), the content size. draw() then turns that state into one QuadCommand on the
 * context's list and paints nothing itself. A sprite without a texture is valid and simply draws
 * nothing.
 */
#include "engine/scene/Sprite.h"

#include <cstdio>

#include "engine/base/Create.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

namespace {
// A null texture gives an empty rectangle, so a sprite without a picture gets size zero.
Rect wholeTexture(const Texture2D* texture) {
    return texture ? Rect(Vec2(), texture->getContentSize()) : Rect();
}
}  // namespace

Sprite* Sprite::create() { return createWith<Sprite>([](Sprite& s) { return s.init(); }); }

Sprite* Sprite::create(const std::string& fileOrPath) {
    return createWith<Sprite>([&](Sprite& s) { return s.initWithFile(fileOrPath); });
}

Sprite* Sprite::create(const std::string& fileOrPath, const Rect& rect) {
    return createWith<Sprite>([&](Sprite& s) { return s.initWithFile(fileOrPath, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createWith<Sprite>([&](Sprite& s) { return s.initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWith<Sprite>([&](Sprite& s) { return s.initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWith<Sprite>([&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}

bool Sprite::init() { return initWithTexture(nullptr, Rect()); }

bool Sprite::initWithFile(const std::string& fileOrPath) {
    // Stored before loading, so describe() names the file even if no texture came of it.
    fileName_ = fileOrPath;
    Texture2D* texture = TextureCache::getInstance()->addImage(fileOrPath);
    return initWithTexture(texture, wholeTexture(texture));
}

bool Sprite::initWithFile(const std::string& fileOrPath, const Rect& rect) {
    fileName_ = fileOrPath;
    return initWithTexture(TextureCache::getInstance()->addImage(fileOrPath), rect);
}

bool Sprite::initWithTexture(Texture2D* texture) { return initWithTexture(texture, wholeTexture(texture)); }

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!Node::init()) return false;
    anchorPoint_ = Vec2(0.5f, 0.5f);
    texture_ = texture;
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    // A null frame still yields a usable, empty sprite rather than a failure.
    return frame ? initWithTexture(frame->getTexture(), frame->getRect()) : init();
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture == texture_.get()) return;
    // Worked out before texture_ is replaced, as it asks about the old state. A size left by an
    // earlier rectangle counts as a picture even with no texture. A 64x64 sprite given a 128x128
    // texture keeps both its size and its 64x64 texture rectangle.
    bool hadPicture = texture_ || textureRect_.size.width > 0.f || textureRect_.size.height > 0.f;
    texture_ = texture;
    // Retexturing keeps the sprite's size: picture families share one size, and the game relies
    // on a retextured sprite keeping its hit box. Only a sprite that never had one takes the new.
    if (!hadPicture) setTextureRect(wholeTexture(texture));
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    // Overwrites any size set by hand, so a custom content size has to be set after the rectangle.
    setContentSize(rect.size);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Unlike setTexture(), a frame brings its own rectangle and so changes the sprite's size.
    texture_ = frame->getTexture();
    setTextureRect(frame->getRect());
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // Matches by texture and rectangle, so a different frame object with the same contents counts
    // as displayed.
    return frame && frame->getTexture() == texture_.get() && frame->getRect() == textureRect_;
}

// Builds a frame from the current state instead of returning the one last set; compare with
// isFrameDisplayed(), not by pointer.
SpriteFrame* Sprite::displayFrame() const { return SpriteFrame::createWithTexture(texture_.get(), textureRect_); }

void Sprite::draw(RenderContext& ctx, const AffineTransform& toCanvas) {
    if (!texture_ || !ctx.list || contentSize_.width == 0.f || contentSize_.height == 0.f) return;
    QuadCommand quad;
    // The command holds a plain pointer, so the texture must stay alive until the list is
    // executed; RenderTexture::visitNode() keeps its own references for this reason.
    quad.texture = texture_.get();
    quad.texRect = textureRect_;
    quad.size = contentSize_;
    quad.toCanvas = toCanvas;
    quad.color = Color4B(color_.r, color_.g, color_.b, opacity_);
    quad.blend = blend_;
    quad.flipX = flipX_;
    quad.flipY = flipY_;
    ctx.list->add(std::move(quad));
}

std::string Sprite::describe() const {
    char buffer[256];
    // A file name is printed in quotes, a texture's description without them. The temporary string
    // from texture_->describe() lives until the whole call ends, so its c_str() is valid here.
    // Text beyond 255 characters is cut off.
    std::snprintf(buffer, sizeof buffer, "Sprite(%s%s%s)", fileName_.empty() ? "" : "\"",
                  fileName_.empty() ? (texture_ ? texture_->describe().c_str() : "no texture") : fileName_.c_str(),
                  fileName_.empty() ? "" : "\"");
    return buffer;
}

}  // namespace engine
