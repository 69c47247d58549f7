// An off-screen picture that nodes are drawn into, shown on the canvas through its own sprite.
//
// Between begin() and end() a node's no-argument visit() draws the node into the innermost begun
// render texture with the node's own transform relative to its parent (its ancestors are not
// applied), so `rt->begin(); sprite->visit(); rt->end();` copies the sprite as it stands in its
// parent. One design unit is one pixel. Like a GL framebuffer the texture holds its picture bottom
// row first: its sprite is flipped vertically so that it shows upright, and a sprite made on the
// texture directly must be flipped too. Render textures always draw, headless or not.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class Image;
class Sprite;
class Texture2D;

class RenderTexture : public Node {
public:
    /// A fully transparent texture of width x height pixels (design units, truncated).
    static RenderTexture* create(int width, int height);
    bool initWithWidthAndHeight(int width, int height);
    ~RenderTexture() override;

    /// Makes this the target of visit() until end(); nests (end() restores the outer target).
    /// The colour mask starts with every channel on.
    void begin();
    /// begin() and then clear to the colour (0..1 each, straight alpha).
    void beginWithClear(float r, float g, float b, float a);
    void end();
    /// Fills the whole texture with the colour (0..1 each), whether begun or not.
    void clear(float r, float g, float b, float a);
    /// Draws `node` into this texture with its own transform relative to its parent, whether
    /// begun or not (what `node->visit()` does while this texture is begun).
    void visitNode(Node* node);
    /// Sets the channels the following draws may write (glColorMask); only while begun.
    void setColorMask(const ColorMask& mask);
    bool isBegun() const { return begun_ > 0; }

    /// The innermost begun render texture of this thread, or null.
    static RenderTexture* current();
    /// How many bands render textures draw with (0, the start: a few bands per thread of the
    /// shared pool); lists that reach few pixels draw on the calling thread whatever it is.
    static void setBands(int bands);

    /// The sprite showing the texture: a child of this node, centred on it, flipped vertically so
    /// that the picture shows upright. Give it a blend pair to change how it is composed.
    Sprite* getSprite() const { return sprite_; }
    Texture2D* getTexture() const { return texture_; }
    int getPixelsWide() const;
    int getPixelsHigh() const;

    /// RGBA8 bytes of a rectangle (origin at the lower left, rows bottom first, as glReadPixels
    /// gives them), the stored premultiplied values; pixels outside the texture read as 0.
    std::vector<uint8_t> readPixels(int x, int y, int width, int height);
    void readPixels(int x, int y, int width, int height, uint8_t* rgbaOut);
    /// The picture the right way up; the caller owns the one reference (release it).
    Image* newImage();
    /// The same, autoreleased.
    Image* getImage();
    /// Saves the upright picture as a PNG with alpha: an absolute path, or a name in the writable
    /// folder. The file is written atomically.
    bool saveToFile(const std::string& pathOrName);

    std::string describe() const override;

    /// Executes the draws queued since begin (end, read-back and nesting do this themselves).
    /// Before this texture's own pixels change (a flush of its draws, a clear), every other begun
    /// texture executes what it has queued, so a draw that read this texture's picture earlier
    /// shows the picture as it was then.
    void flush();

private:
    RenderTexture() = default;
    /// Executes this texture's own queue alone.
    void flushOwn();
    /// Executes the queues of the other begun textures.
    void flushOthers();
    friend struct Construct;
    void queue(Node* node);

    Texture2D* texture_ = nullptr;   // retained
    Sprite* sprite_ = nullptr;       // a child
    DrawList pending_;               // drawn at the next flush
    std::vector<RefPtr<Texture2D>> pendingTextures_;  // kept alive until then
    ColorMask mask_;
    ColorMask pendingStartMask_;     // the mask in force where pending_ starts
    int begun_ = 0;
};

/// glColorMask for the innermost begun render texture: the following draws write only the
/// channels that are on, until it is changed or the texture is ended. Without a begun render
/// texture it does nothing.
void setColorMask(bool red, bool green, bool blue, bool alpha);

}  // namespace engine
