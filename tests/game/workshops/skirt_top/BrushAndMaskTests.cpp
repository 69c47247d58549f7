// The shell's brush stamping and pattern masking, read back pixel by pixel on the real assets.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/BrushStamp.h"
#include "shell/kit/MaskedSprite.h"
#include "tests/support/GameHarness.h"

using engine::BlendFactor;
using engine::RenderTexture;
using engine::Sprite;
using engine::Vec2;

namespace {

// GoogleTest builds a new fixture for every test, so each one boots its own game and shares no
// textures or sprites with the others.
class BrushAndMask : public ::testing::Test {
protected:
    void SetUp() override { game.boot(); }
    gametest::GameHarness game;
};

struct Pixel {
    uint8_t r, g, b, a;
};

Pixel at(const std::vector<uint8_t>& rgba, int width, int x, int y) {
    // Four bytes a pixel, row after row: in a picture 240 wide, (20, 60) starts at byte (60 * 240
    // + 20) * 4 = 57680.
    const size_t i = (static_cast<size_t>(y) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

Sprite* cutBrush() {
    Sprite* brush = Sprite::create("hint-indication.png");
    brush->setScale(0.4f);
    // The brush adds nothing and what lies below is multiplied by one minus its own alpha: an
    // opaque pixel gets 1 * (1 - 1) = 0. A later stamp over the same place leaves it at 0, so
    // overlapping stamps do no harm.
    brush->setBlendFunc({BlendFactor::Zero, BlendFactor::OneMinusDstAlpha});
    return brush;
}

// One stamp a unit along the stretch, from its start; the brush ends at its end; along the path
// the opaque copy turns clear and keeps its colour, away from it nothing changes.
TEST_F(BrushAndMask, StampsClearOnlyAlphaAlongTheStretch) {
    RenderTexture* texture = RenderTexture::create(240, 120);
    // Read back as bytes, this colour is 51, 102, 153 (0.2, 0.4 and 0.6 of 255), the values
    // expected along the path below.
    texture->clear(0.2f, 0.4f, 0.6f, 1.f);
    Sprite* brush = cutBrush();
    // The stretch is 160.5 units long and only whole units count, hence 160 stamps; the brush
    // still ends at the exact 180.5.
    EXPECT_EQ(BrushStamp::drawTexture(texture, brush, {20.f, 60.f}, {180.5f, 60.f}, {}), 160);
    EXPECT_EQ(brush->getPosition(), Vec2(180.5f, 60.f));
    const std::vector<uint8_t> px = texture->readPixels(0, 0, 240, 120);
    for (int x = 20; x < 180; x += 7) {
        const Pixel p = at(px, 240, x, 60);
        EXPECT_EQ(p.a, 0) << x;
        EXPECT_EQ(p.r, 51) << x;
        EXPECT_EQ(p.g, 102) << x;
        EXPECT_EQ(p.b, 153) << x;
    }
    // Row 5 lies 55 units from the path, out of the brush's reach, so it must still be fully
    // opaque.
    for (int x = 0; x < 240; x += 11) {
        const Pixel p = at(px, 240, x, 5);
        EXPECT_EQ(p.a, 255) << x;
        EXPECT_EQ(p.r, 51);
    }
    EXPECT_EQ(at(px, 240, 230, 60).a, 255) << "beyond the end";
}

// The three stretches are 0, exactly 1 and about 0.92 units long (0.6 across, 0.7 up). The middle
// one fixes the limit: a length of 1 itself gives no stamp.
TEST_F(BrushAndMask, AStretchOfOneUnitOrLessStampsNothingButMovesTheBrush) {
    RenderTexture* texture = RenderTexture::create(64, 64);
    texture->clear(1.f, 1.f, 1.f, 1.f);
    Sprite* brush = cutBrush();
    struct Case {
        Vec2 from, to;
    } cases[] = {{{30, 30}, {30, 30}}, {{30, 30}, {31, 30}}, {{30, 30}, {30.6f, 30.7f}}};
    for (const Case& c : cases) {
        EXPECT_EQ(BrushStamp::drawTexture(texture, brush, c.from, c.to, {}), 0);
        EXPECT_EQ(brush->getPosition(), c.to);
    }
    const std::vector<uint8_t> px = texture->readPixels(0, 0, 64, 64);
    // Starts at byte 3 and steps by 4 to visit the alphas alone; ASSERT stops at the first bad one
    // instead of reporting up to 4096.
    for (size_t i = 3; i < px.size(); i += 4) ASSERT_EQ(px[i], 255);
    // Without a texture the answer is 0 as well, although this stretch is long enough for stamps.
    EXPECT_EQ(BrushStamp::drawTexture(nullptr, brush, {0, 0}, {10, 0}, {}), 0);
}

// The top's pattern through its mask: clear outside the top's alpha, the pattern (as it lies on
// the canvas at 1.3 from (-10, 10)) inside, and both inputs back where they were.
TEST_F(BrushAndMask, APatternMaskedByTheTopKeepsOnlyTheTopsShape) {
    Sprite* pattern = Sprite::create("clr_ptn_11.png");
    pattern->setScale(1.3f);
    Sprite* shape = Sprite::create("p4_tbl_tshirt_1.png");
    shape->setPosition(532.f, 314.f);
    Sprite* overlay = MaskedSprite::maskedSpriteWithSprite(pattern, shape, 10.f, 10.f);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(shape->getPosition(), Vec2(532.f, 314.f));
    EXPECT_EQ(overlay->getPosition(), Vec2(532.f, 314.f));
    EXPECT_TRUE(overlay->isFlipY());
    const int w = static_cast<int>(shape->getContentSize().width), h = static_cast<int>(shape->getContentSize().height);
    ASSERT_EQ(overlay->getContentSize().width, static_cast<float>(w));

    // The mask's own alpha and the pattern as it lies on the canvas.
    RenderTexture* maskAlone = RenderTexture::create(w, h);
    // A second sprite of the same picture, so that the shape handed to the masking keeps its place
    // and blending.
    Sprite* plainShape = Sprite::create("p4_tbl_tshirt_1.png");
    plainShape->setPosition(w / 2.f, h / 2.f);
    // One and Zero copy the picture's pixels, alpha included, instead of blending them with what
    // the texture held.
    plainShape->setBlendFunc({BlendFactor::One, BlendFactor::Zero});
    maskAlone->begin();
    plainShape->visit();
    maskAlone->end();
    RenderTexture* canvas = RenderTexture::create(1024, 768);
    Sprite* lying = Sprite::create("clr_ptn_11.png");
    lying->setScale(1.3f);
    // The content size leaves the scale out, so (-10, 10) is the corner of the unscaled picture.
    // Scaled by 1.3 about its middle, the pattern reaches another 0.15 of its size past that
    // corner.
    lying->setPosition(-10.f + lying->getContentSize().width / 2, 10.f + lying->getContentSize().height / 2);
    canvas->begin();
    lying->visit();
    canvas->end();

    RenderTexture* result = RenderTexture::create(w, h);
    // Moved to the middle of the small texture only after its place on the canvas was checked
    // above; now its pixels line up with those of maskAlone.
    overlay->setPosition(w / 2.f, h / 2.f);
    overlay->setBlendFunc({BlendFactor::One, BlendFactor::Zero});
    result->begin();
    overlay->visit();
    result->end();

    const std::vector<uint8_t> got = result->readPixels(0, 0, w, h);
    const std::vector<uint8_t> mask = maskAlone->readPixels(0, 0, w, h);
    // The shape's middle is at (532, 314), so reading from half its size to the left and below
    // gives the cloth that lay under it, pixel for pixel with the mask.
    const std::vector<uint8_t> cloth = canvas->readPixels(532 - w / 2, 314 - h / 2, w, h);
    int inside = 0, outside = 0;
    for (int y = 0; y < h; y += 3)
        for (int x = 0; x < w; x += 3) {
            const Pixel m = at(mask, w, x, y), g = at(got, w, x, y), c = at(cloth, w, x, y);
            // Only fully clear and fully opaque mask pixels are judged; one in between would be
            // skipped. Colours may differ by 1 because the overlay went through one more drawing
            // than the plain cloth.
            if (m.a == 0) {
                ++outside;
                ASSERT_EQ(g.a, 0) << x << "," << y;
            } else if (m.a == 255) {
                ++inside;
                ASSERT_EQ(g.a, 255) << x << "," << y;
                ASSERT_NEAR(g.r, c.r, 1) << x << "," << y;
                ASSERT_NEAR(g.g, c.g, 1);
                ASSERT_NEAR(g.b, c.b, 1);
            }
        }
    // An empty or a solid mask would leave one of the branches above untried, so both counts must
    // be substantial.
    EXPECT_GT(inside, 1000);
    EXPECT_GT(outside, 1000);
    EXPECT_EQ(MaskedSprite::maskedSpriteWithSprite(nullptr, shape, 0, 0), nullptr);
}

// The top's picture is its own mask: every pixel fully opaque or fully clear.
TEST_F(BrushAndMask, EveryTablesTopIsOpaqueExactlyInsideItsOutline) {
    for (int t = 1; t <= 6; ++t) {
        const std::string file = "p4_tbl_tshirt_" + std::to_string(t) + ".png";
        Sprite* top = Sprite::create(file);
        const int w = static_cast<int>(top->getContentSize().width), h = static_cast<int>(top->getContentSize().height);
        RenderTexture* rt = RenderTexture::create(w, h);
        top->setPosition(w / 2.f, h / 2.f);
        // Copied without blending, so the alphas read back are the file's own.
        top->setBlendFunc({BlendFactor::One, BlendFactor::Zero});
        rt->begin();
        top->visit();
        rt->end();
        const std::vector<uint8_t> px = rt->readPixels(0, 0, w, h);
        size_t partial = 0, opaque = 0;
        for (size_t i = 3; i < px.size(); i += 4) {
            if (px[i] != 0 && px[i] != 255) ++partial;
            if (px[i] == 255) ++opaque;
        }
        EXPECT_EQ(partial, 0u) << file;
        // A wholly clear picture would also have no partial pixels; asking for more than a third
        // opaque rules that out.
        EXPECT_GT(opaque, static_cast<size_t>(w * h / 3)) << file;
    }
}

}  // namespace
