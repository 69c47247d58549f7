// What the player sees, as pixels: the running scene drawn into a picture the size of the
// design canvas, or a saved picture (the photo) read back, both read at design points (origin
// at the lower left, y up, as the game places its nodes).
//
//   gametest::Picture shot = gametest::Picture::ofScreen();
//   EXPECT_PRED3(gametest::near, shot.at({512, 300}), Color3B(9, 90, 120), 12);
//   shot.keep("skirt_laces.png");   // saved under SEAMLARK_SNAPSHOT_DIR when that is set
#pragma once
#include <cstdint>
#include <ostream>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace engine {
class Sprite;
}

namespace gametest {

class Picture {
public:
    /// No picture (not valid()).
    Picture() = default;
    /// The running scene drawn now (1024 x 768, one pixel a design unit).
    static Picture ofScreen();
    /// A PNG read back; not valid() when it cannot be read.
    static Picture fromFile(const std::string& path);

    bool valid() const { return image_ && !image_->empty(); }
    int width() const { return valid() ? image_->getWidth() : 0; }
    int height() const { return valid() ? image_->getHeight() : 0; }
    /// The colour at a design point, straight (not premultiplied); a point outside the picture
    /// or a transparent pixel reads black.
    engine::Color3B at(engine::Vec2 p) const;
    /// How many pixels of the design rectangle `area` differ from the other picture's by more
    /// than `tolerance` in some channel (pixels outside either picture count as differing).
    int differencesIn(const Picture& other, const engine::Rect& area, int tolerance = 0) const;
    /// With SEAMLARK_SNAPSHOT_DIR set, saves the picture there as `name`, so a developer can
    /// look at what a test saw; otherwise does nothing.
    void keep(const std::string& name) const;
    engine::Image* image() const { return image_.get(); }

private:
    explicit Picture(engine::RefPtr<engine::Image> image) : image_(std::move(image)) {}
    engine::RefPtr<engine::Image> image_;
};

/// Whether the sprite shows the picture `file`: its texture is the cached one, or holds the same
/// pixels (a photo empties the texture cache, so the picture a sprite keeps may be an earlier
/// decode of the same file).
bool showsPicture(const engine::Sprite* sprite, const std::string& file);

/// Whether each channel of `a` lies within `tolerance` of the one of `b`.
bool near(engine::Color3B a, engine::Color3B b, int tolerance);

/// The packed pixel (0xAARRGGBB, as an engine::Image holds it) at a design point of the image,
/// y up from its lower left.
uint32_t pixelAt(const engine::Image& image, engine::Vec2 p);
/// The largest difference of one colour channel between two packed pixels (alpha left out).
int channelDistance(uint32_t a, uint32_t b);
/// Whether each colour channel of two packed pixels lies within `tolerance` (alpha left out).
inline bool nearPixel(uint32_t a, uint32_t b, int tolerance) { return channelDistance(a, b) <= tolerance; }

}  // namespace gametest

namespace engine {
/// Colours in test messages as (r, g, b).
inline void PrintTo(const Color3B& c, std::ostream* os) { *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")"; }
}  // namespace engine
