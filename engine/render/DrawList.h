// The draw list: what visiting the scene graph produces and what the rasterizer executes.
// Plain data in canvas space (design units, origin lower left, y up); no drawing happens here.
#pragma once
#include <cstdint>
#include <variant>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Texture2D;

/// GL-style blend factors; values are the GL constants so a (src, dst) pair reads as in GL.
enum class BlendFactor : uint16_t {
    Zero = 0,
    One = 1,
    SrcColor = 0x0300,
    OneMinusSrcColor = 0x0301,
    SrcAlpha = 0x0302,
    OneMinusSrcAlpha = 0x0303,
    DstAlpha = 0x0304,
    OneMinusDstAlpha = 0x0305,
    DstColor = 0x0306,
    OneMinusDstColor = 0x0307,
};

struct BlendFunc {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
    constexpr bool operator==(const BlendFunc&) const = default;
    /// The default for premultiplied textures.
    static constexpr BlendFunc premultiplied() { return {BlendFactor::One, BlendFactor::OneMinusSrcAlpha}; }
    static constexpr BlendFunc alphaNonPremultiplied() { return {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha}; }
    static constexpr BlendFunc additive() { return {BlendFactor::SrcAlpha, BlendFactor::One}; }
    static constexpr BlendFunc disable() { return {BlendFactor::One, BlendFactor::Zero}; }
};

/// Which channels a draw may write (the GL colour mask).
struct ColorMask {
    bool r = true, g = true, b = true, a = true;
    constexpr bool operator==(const ColorMask&) const = default;
    constexpr bool all() const { return r && g && b && a; }
};

/// A textured rectangle: the quad (0,0)-(size) of the node's own space, mapped by `toCanvas`.
struct QuadCommand {
    const Texture2D* texture = nullptr;  // null draws a solid colour
    Rect texRect;                        // in texture pixels, origin at the image's top left
    Size size;                           // the quad's size in the node's own units
    AffineTransform toCanvas;
    Color4B color{255, 255, 255, 255};   // tint in rgb, opacity in a (not premultiplied)
    BlendFunc blend;
    bool flipX = false, flipY = false;
};

struct Vertex {
    Vec2 pos;                   // node space
    Vec2 uv;                    // 0..1 across the texture, v = 0 at the image's top
    Color4B color{255, 255, 255, 255};  // multiplies the texel channel by channel, as given
                                        // (so premultiplied for the premultiplied blend)
};

/// Textured (or plain coloured) triangles: a list of separate triangles or one strip.
struct TrianglesCommand {
    const Texture2D* texture = nullptr;
    std::vector<Vertex> vertices;
    bool strip = false;
    AffineTransform toCanvas;
    BlendFunc blend;
};

/// Vector shapes of a draw node, stroked and filled with antialiasing.
struct ShapePrimitive {
    enum class Kind : uint8_t { Segment, Dot, Polygon } kind = Kind::Polygon;
    std::vector<Vec2> points;   // Segment: 2 points; Dot: 1; Polygon: the outline
    float radius = 0.f;         // Segment and Dot
    Color4F fill{0, 0, 0, 0};
    float borderWidth = 0.f;
    Color4F border{0, 0, 0, 0};
};

struct ShapeCommand {
    std::vector<ShapePrimitive> shapes;
    AffineTransform toCanvas;
    uint8_t opacity = 255;
    BlendFunc blend;
};

/// Clips the following commands to a canvas rectangle until the matching pop (nests).
struct PushClipCommand { Rect canvasRect; };
struct PopClipCommand {};
/// Sets the channel mask for the following commands.
struct ColorMaskCommand { ColorMask mask; };

using DrawCommand = std::variant<QuadCommand, TrianglesCommand, ShapeCommand, PushClipCommand,
                                 PopClipCommand, ColorMaskCommand>;

class DrawList {
public:
    template <class C>
    void add(C&& command) { commands_.emplace_back(std::forward<C>(command)); }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    void clear() { commands_.clear(); }
    bool empty() const { return commands_.empty(); }
    size_t size() const { return commands_.size(); }

private:
    std::vector<DrawCommand> commands_;
};

}  // namespace engine
