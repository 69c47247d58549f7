/*
 * Draws nodes into an off-screen texture through a queue. visitNode() records draw commands in
 * pending_, and flushOwn() later runs them on a shared rasterizer that writes the texture's
 * pixels. The begun textures of a thread form a stack, tlTargets, whose last entry receives the
 * no-argument visits and the free setColorMask(). Whatever reads or overwrites the pixels flushes
 * first, so queued draws land in the order they were made. The other begun textures are flushed
 * before this one's pixels change, because their queues may still refer to its present picture.
 */
#include "engine/scene/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/render/Image.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/ThreadPool.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {
/// The begun render textures of this thread, innermost last.
thread_local std::vector<RenderTexture*> tlTargets;

// One rasterizer serves all render textures. It is built on first use, so the shared thread pool
// is not touched until something is drawn or setBands() is called.
Rasterizer& offscreenRasterizer() {
    static Rasterizer rasterizer(Rasterizer::defaultBands(ThreadPool::shared()));
    return rasterizer;
}

// Clamps before scaling, so values outside 0..1 cannot wrap round in the byte; 0.5 gives 127.5,
// which rounds to 128.
uint8_t unitToByte(float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
}  // namespace

void setColorMask(bool red, bool green, bool blue, bool alpha) {
    if (RenderTexture* target = RenderTexture::current()) target->setColorMask(ColorMask{red, green, blue, alpha});
}

RenderTexture* RenderTexture::current() { return tlTargets.empty() ? nullptr : tlTargets.back(); }

void RenderTexture::setBands(int bands) {
    // Zero and negative counts both mean the default worked out from the pool.
    offscreenRasterizer().setBands(bands > 0 ? bands : Rasterizer::defaultBands(ThreadPool::shared()));
}

RenderTexture* RenderTexture::create(int width, int height) {
    return createWith<RenderTexture>([&](RenderTexture& rt) { return rt.initWithWidthAndHeight(width, height); });
}

bool RenderTexture::initWithWidthAndHeight(int width, int height) {
    if (!Node::init()) return false;
    // Each side is raised on its own, so 0x50 becomes 1x50 and init still succeeds.
    if (width < 1 || height < 1) {
        logError("RenderTexture: size %dx%d is empty; using 1x1", width, height);
        width = std::max(width, 1);
        height = std::max(height, 1);
    }
    texture_ = Texture2D::createBlank(width, height);
    // Held by this node as well as by the sprite; the destructor gives this reference back.
    texture_->retain();
    sprite_ = Sprite::createWithTexture(texture_);
    sprite_->setFlipY(true);  // rows are stored bottom first, as in a GL framebuffer
    sprite_->setPosition(Vec2(width * 0.5f, height * 0.5f));
    addChild(sprite_);
    setContentSize(Size(float(width), float(height)));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

// Removes every entry for this texture, since nested begins can have put it on the stack more than
// once.
RenderTexture::~RenderTexture() {
    // A render texture destroyed while begun must not stay the target.
    tlTargets.erase(std::remove(tlTargets.begin(), tlTargets.end(), this), tlTargets.end());
    if (texture_) texture_->release();
}

int RenderTexture::getPixelsWide() const { return texture_->getPixelsWide(); }
int RenderTexture::getPixelsHigh() const { return texture_->getPixelsHigh(); }

void RenderTexture::begin() {
    // The outer texture's queue runs before the target changes, so its earlier draws are finished
    // by the time the inner ones start. Beginning the same texture again skips this and keeps
    // adding to the one queue.
    if (RenderTexture* outer = current(); outer && outer != this) outer->flush();
    tlTargets.push_back(this);
    ++begun_;
    // Goes through the setter rather than assigning mask_, so that draws still queued from an
    // earlier begin keep the mask they were made under.
    setColorMask(ColorMask{});
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::end() {
    // Runs before the stack is searched, so the queued draws are executed even when the call turns
    // out to have no matching begin().
    flush();
    auto it = std::find(tlTargets.rbegin(), tlTargets.rend(), this);
    if (it == tlTargets.rend()) {
        return fail("RenderTexture: end() without begin()");
    }
    // Removes the innermost entry for this texture, which need not be the top of the stack. A
    // reverse iterator's base() is one element further on, hence the std::next: with A, B, A on
    // the stack, ending A erases index 2 and leaves A, B.
    tlTargets.erase(std::next(it).base());
    --begun_;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    flush();
    // flush() leaves the others alone when this queue is empty, but the fill changes the pixels
    // either way, so they are flushed here explicitly.
    flushOthers();
    uint32_t argb = premultiplyRGBA(unitToByte(r), unitToByte(g), unitToByte(b), unitToByte(a));
    // Writes all four channels of every pixel; the colour mask is not consulted.
    fillPixels(texture_->pixels(), getPixelsWide(), getPixelsHigh(), texture_->strideBytes(), argb);
}

void RenderTexture::visitNode(Node* node) {
    if (!node) return;
    RenderContext ctx{&pending_, AffineTransform::identity()};
    // Only commands added by this visit are scanned below; earlier ones already had their textures
    // recorded.
    size_t first = pending_.size();
    node->visit(ctx, AffineTransform::identity());
    // The queued draws point at textures; a sprite removed before the flush must not take its
    // texture with it.
    for (size_t i = first; i < pending_.size(); ++i) {
        const Texture2D* texture = nullptr;
        if (auto* quad = std::get_if<QuadCommand>(&pending_.commands()[i])) texture = quad->texture;
        if (auto* tris = std::get_if<TrianglesCommand>(&pending_.commands()[i])) texture = tris->texture;
        // Only a run of the same texture is collapsed: draws using A, A, B, A store A, B, A. The
        // repeated reference costs little and goes away at the flush.
        if (texture && (pendingTextures_.empty() || pendingTextures_.back().get() != texture))
            pendingTextures_.emplace_back(const_cast<Texture2D*>(texture));
    }
    // With no end() to come, a texture that is not begun has to draw at once.
    if (!isBegun()) flush();
}

void RenderTexture::setColorMask(const ColorMask& mask) {
    mask_ = mask;
    // With nothing queued the mask simply becomes the starting one, so pending_ stays empty and
    // flush() has nothing to do. Otherwise the change is queued, so that it affects only the draws
    // after it.
    if (pending_.empty())
        pendingStartMask_ = mask;
    else
        pending_.add(ColorMaskCommand{mask});
}

void RenderTexture::flush() {
    // An empty queue leaves the pixels as they are, so the other textures can go on collecting
    // draws.
    if (!pending_.empty()) flushOthers();
    flushOwn();
}

void RenderTexture::flushOthers() {
    for (RenderTexture* other : tlTargets)
        if (other != this) other->flushOwn();
}

void RenderTexture::flushOwn() {
    if (!pending_.empty()) {
        PixelTarget target = PixelTarget::bottomUp(texture_->pixels(), getPixelsWide(), getPixelsHigh());
        offscreenRasterizer().execute(pending_, target, pendingStartMask_);
        pending_.clear();
        pendingTextures_.clear();
    }
    // Clearing the list also dropped any mask commands in it, so the next batch has to start from
    // the latest mask.
    pendingStartMask_ = mask_;
}

void RenderTexture::readPixels(int x, int y, int width, int height, uint8_t* out) {
    flush();
    if (width <= 0 || height <= 0) return;
    // Zeroed first, so the pixels skipped below as outside the texture read as transparent black.
    // With x = -1 and width 3 on a texture 2 wide, column 0 stays zero and columns 1 and 2 get
    // pixels 0 and 1.
    std::memset(out, 0, size_t(width) * height * 4);
    int w = getPixelsWide(), h = getPixelsHigh();
    for (int row = 0; row < height; ++row) {
        int ty = y + row;
        if (ty < 0 || ty >= h) continue;
        for (int col = 0; col < width; ++col) {
            int tx = x + col;
            if (tx < 0 || tx >= w) continue;
            // Pixels are packed as ARGB with alpha in the top byte: 0x80402010 comes out as the
            // bytes 40 20 10 80.
            uint32_t p = texture_->pixelAt(tx, ty);
            uint8_t* o = out + (size_t(row) * width + col) * 4;
            o[0] = uint8_t(p >> 16);
            o[1] = uint8_t(p >> 8);
            o[2] = uint8_t(p);
            o[3] = uint8_t(p >> 24);
        }
    }
}

std::vector<uint8_t> RenderTexture::readPixels(int x, int y, int width, int height) {
    std::vector<uint8_t> out(size_t(std::max(width, 0)) * std::max(height, 0) * 4);
    if (!out.empty()) readPixels(x, y, width, height, out.data());
    return out;
}

Image* RenderTexture::newImage() {
    flush();
    auto* image = new Image();
    // The rows bottom first as stored, read top row first: upright in one copy.
    const int w = getPixelsWide(), h = getPixelsHigh();
    const Texture2D& texture = *texture_;
    // Starts at the last stored row, the top of the picture, and steps backwards by a negative
    // stride in bytes. For 4x3 the rows begin at pixels 8, 4 and 0. This counts on rows being
    // exactly w pixels apart.
    image->initWithPremultipliedARGB(texture.pixels() + size_t(h - 1) * w, w, h, -w * 4);
    return image;
}

Image* RenderTexture::getImage() {
    Image* image = newImage();
    image->autorelease();
    return image;
}

bool RenderTexture::saveToFile(const std::string& pathOrName) {
    flush();
    // Encoded straight from the stored rows, bottom row last: no upright copy first.
    const int w = getPixelsWide(), h = getPixelsHigh();
    const Texture2D& texture = *texture_;
    // Same backward walk as in newImage(), but this stride is counted in pixels, not bytes.
    bool ok = Image::savePixelsToFile(Image::PixelRows{texture.pixels() + size_t(h - 1) * w, -ptrdiff_t(w), w, h},
                                      pathOrName);
    if (ok) trace("file", "saved " + pathOrName);
    return ok;
}

std::string RenderTexture::describe() const {
    // The longest text, with two 11-character integers, needs 39 bytes including the terminator.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "RenderTexture(%dx%d)", getPixelsWide(), getPixelsHigh());
    return buffer;
}

}  // namespace engine
