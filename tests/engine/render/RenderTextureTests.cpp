// Render textures as the game uses them: covers erased through an alpha-only mask, the pixel
// overlap test with red+alpha and green+alpha masks, nesting, read-back orientation, the masking
// recipe, and visit drawing a node relative to its parent only.
#include "RenderTestSupport.h"
#include "engine/render/Image.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace rendertest;

namespace {

/// RGBA bytes of one read-back pixel as 0xAARRGGBB.
uint32_t readOne(RenderTexture* rt, int x, int y) {
    auto px = rt->readPixels(x, y, 1, 1);
    return argb(px[3], px[0], px[1], px[2]);
}

/// A sprite of one colour, its lower-left corner at (x, y).
Sprite* block(int w, int h, uint32_t pixel, float x, float y) {
    Sprite* s = Sprite::createWithTexture(solidTexture(w, h, pixel));
    s->setAnchorPoint(Vec2(0, 0));
    s->setPosition(Vec2(x, y));
    return s;
}

/// A brush picture: opaque in its middle, transparent around it.
Texture2D* dotTexture() {
    std::vector<uint32_t> px(8 * 8, 0u);
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x) px[size_t(y) * 8 + x] = argb(255, 255, 255, 255);
    px[0] = argb(128, 128, 128, 128);
    return Texture2D::createWithARGB(px.data(), 8, 8);
}

using RenderTextureTest = RenderTest;

TEST_F(RenderTextureTest, CutStampClearsAlphaOverTheWholeBrushSquareAndKeepsColour) {
    RenderTexture* rt = RenderTexture::create(32, 32);
    Sprite* brush = Sprite::createWithTexture(dotTexture());
    brush->setBlendFunc({BlendFactor::Zero, BlendFactor::OneMinusDstAlpha});
    brush->setAnchorPoint(Vec2(0, 0));
    brush->setPosition(Vec2(4, 4));
    rt->beginWithClear(0.2f, 0.4f, 0.6f, 1.f);
    setColorMask(false, false, false, true);
    brush->visit();
    setColorMask(true, true, true, true);
    rt->end();
    EXPECT_EQ(readOne(rt, 4, 4), argb(0, 51, 102, 153));      // the brush's transparent corner too
    EXPECT_EQ(readOne(rt, 8, 8), argb(0, 51, 102, 153));
    EXPECT_EQ(readOne(rt, 3, 4), argb(255, 51, 102, 153));    // just outside
    EXPECT_EQ(readOne(rt, 12, 12), argb(255, 51, 102, 153));
}

TEST_F(RenderTextureTest, DrawNodeShapesBlendWithTheNodesOwnPair) {
    // A square of half-transparent green over opaque red, under three pairs.
    struct Case {
        const char* name;
        BlendFunc blend;
        uint32_t inside;
    };
    const Case cases[] = {
        {"the default pair: over", BlendFunc::premultiplied(), argb(255, 127, 128, 0)},
        {"an eraser: (zero, one minus source alpha)", {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha},
         argb(127, 127, 0, 0)},
        {"additive: (one, one)", {BlendFactor::One, BlendFactor::One}, argb(255, 255, 128, 0)},
        {"the source alone: (one, zero)", BlendFunc::disable(), argb(128, 0, 128, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderTexture* rt = RenderTexture::create(32, 32);
        DrawNode* shapes = DrawNode::create();
        const Vec2 square[] = {{8, 8}, {24, 8}, {24, 24}, {8, 24}};
        shapes->drawPolygon(square, 4, Color4F(0.f, 1.f, 0.f, 0.5f), 0.f, Color4F(0.f, 0.f, 0.f, 0.f));
        shapes->setBlendFunc(c.blend);
        rt->beginWithClear(1.f, 0.f, 0.f, 1.f);
        shapes->visit();
        rt->end();
        EXPECT_EQ(readOne(rt, 16, 16), c.inside);
        EXPECT_EQ(readOne(rt, 4, 4), argb(255, 255, 0, 0));  // outside the square: untouched
    }
}

TEST_F(RenderTextureTest, HintStampLowersAlphaByTheDotsOwnAlpha) {
    RenderTexture* rt = RenderTexture::create(32, 32);
    Sprite* brush = Sprite::createWithTexture(dotTexture());
    brush->getTexture()->setAliasTexParameters();
    brush->setBlendFunc({BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha});
    brush->setAnchorPoint(Vec2(0, 0));
    brush->setPosition(Vec2(4, 4));
    rt->beginWithClear(0, 0, 0, 1);
    setColorMask(false, false, false, true);
    brush->visit();
    setColorMask(true, true, true, true);
    rt->end();
    EXPECT_EQ(readOne(rt, 8, 8), argb(0, 0, 0, 0));            // under the opaque dot
    EXPECT_EQ(readOne(rt, 5, 5), argb(255, 0, 0, 0));          // under its transparent rim
    EXPECT_EQ(readOne(rt, 4, 11), argb(127, 0, 0, 0));         // the half-transparent texel (top left)
}

/// The game's pixel overlap test, as its scenes write it.
bool overlapInTexture(RenderTexture* rt, Sprite* a, Sprite* b) {
    Rect ra = a->getBoundingBox(), rb = b->getBoundingBox();
    float left = std::max(ra.getMinX(), rb.getMinX()), bottom = std::max(ra.getMinY(), rb.getMinY());
    float w = std::min(ra.getMaxX(), rb.getMaxX()) - left, h = std::min(ra.getMaxY(), rb.getMaxY()) - bottom;
    if (w <= 0 || h <= 0) return false;
    rt->beginWithClear(0, 0, 0, 0);
    setColorMask(true, false, false, true);
    a->visit();
    setColorMask(false, true, false, true);
    b->visit();
    setColorMask(true, true, true, true);
    auto px = rt->readPixels(int(left), int(bottom), int(w), int(h));
    rt->end();
    for (size_t i = 0; i < px.size(); i += 4)
        if (px[i] != 0 && px[i + 1] != 0) return true;
    return false;
}

TEST_F(RenderTextureTest, OverlapTestFindsOverlapOnlyWhereBothAreOpaque) {
    RenderTexture* rt = RenderTexture::create(64, 48);
    Sprite* a = block(10, 10, argb(255, 255, 255, 255), 5, 5);
    Sprite* b = block(10, 10, argb(255, 255, 255, 255), 12, 12);
    EXPECT_TRUE(overlapInTexture(rt, a, b));

    // Boxes that overlap where b's picture is transparent: no pixel has both red and green.
    std::vector<uint32_t> half(10 * 10, 0u);
    for (int y = 0; y < 10; ++y)
        for (int x = 6; x < 10; ++x) half[size_t(y) * 10 + x] = argb(255, 255, 255, 255);
    Sprite* c = Sprite::createWithTexture(Texture2D::createWithARGB(half.data(), 10, 10));
    c->setAnchorPoint(Vec2(0, 0));
    c->setPosition(Vec2(12, 12));  // its opaque right part starts at x 18, past a's right edge 15
    EXPECT_FALSE(overlapInTexture(rt, a, c));

    Sprite* far = block(10, 10, argb(255, 255, 255, 255), 40, 30);
    EXPECT_FALSE(overlapInTexture(rt, a, far));

    b->setVisible(false);  // a hidden sprite draws nothing and never overlaps
    EXPECT_FALSE(overlapInTexture(rt, a, b));
}

TEST_F(RenderTextureTest, NestedBeginRestoresTheOuterTarget) {
    RenderTexture* outer = RenderTexture::create(16, 16);
    RenderTexture* inner = RenderTexture::create(16, 16);
    Sprite* first = block(2, 2, argb(255, 255, 0, 0), 0, 0);
    Sprite* second = block(2, 2, argb(255, 0, 255, 0), 4, 0);
    Sprite* third = block(2, 2, argb(255, 0, 0, 255), 8, 0);
    outer->begin();
    setColorMask(false, false, false, true);  // the inner begin starts with the full mask
    setColorMask(true, true, true, true);
    first->visit();
    inner->beginWithClear(0, 0, 0, 0);
    second->visit();
    inner->end();
    third->visit();
    outer->end();
    EXPECT_EQ(readOne(outer, 0, 0), argb(255, 255, 0, 0));
    EXPECT_EQ(readOne(outer, 4, 0), 0u);
    EXPECT_EQ(readOne(outer, 8, 0), argb(255, 0, 0, 255));
    EXPECT_EQ(readOne(inner, 4, 0), argb(255, 0, 255, 0));
    EXPECT_EQ(readOne(inner, 0, 0), 0u);
    EXPECT_EQ(readOne(inner, 8, 0), 0u);
    EXPECT_EQ(RenderTexture::current(), nullptr);
}

// A cover drawn into another texture and then changed before that texture flushes: the draw
// shows the cover as it was when it was visited, whichever way the cover changes.
TEST_F(RenderTextureTest, ACoverChangedAfterItWasVisitedShowsWhatWasVisited) {
    for (int change = 0; change < 3; ++change) {
        RenderTexture* target = RenderTexture::create(16, 16);
        RenderTexture* cover = RenderTexture::create(16, 16);
        cover->clear(1, 0, 0, 1);  // red
        cover->getSprite()->setBlendFunc({BlendFactor::One, BlendFactor::Zero});
        cover->setPosition(8.f, 8.f);
        target->begin();
        cover->visit();
        if (change == 0) cover->clear(0, 0, 1, 1);                                   // cleared blue
        if (change == 1) cover->visitNode(block(16, 16, argb(255, 0, 255, 0), 0, 0));  // drawn over
        if (change == 2) {
            cover->beginWithClear(0, 0, 0, 0);  // cleared inside its own begin
            cover->end();
        }
        target->end();
        EXPECT_EQ(readOne(target, 3, 3), argb(255, 255, 0, 0)) << change;
    }
}

TEST_F(RenderTextureTest, VisitAppliesOnlyTheNodesOwnTransform) {
    RenderTexture* rt = RenderTexture::create(32, 32);
    Node* parent = Node::create();
    parent->setPosition(Vec2(100, 100));
    parent->setScale(3.f);
    Sprite* child = block(2, 2, argb(255, 255, 255, 255), 6, 6);
    parent->addChild(child);
    rt->beginWithClear(0, 0, 0, 0);
    child->visit();
    rt->end();
    EXPECT_EQ(readOne(rt, 6, 6), argb(255, 255, 255, 255));
    EXPECT_EQ(readOne(rt, 8, 8), 0u);
}

TEST_F(RenderTextureTest, ReadBackIsBottomUpAndImagesAndTheSpriteAreUpright) {
    RenderTexture* rt = RenderTexture::create(16, 8);
    rt->beginWithClear(0, 0, 0, 0);
    block(4, 2, argb(255, 255, 0, 0), 0, 0)->visit();  // the lower-left corner
    rt->end();
    EXPECT_EQ(readOne(rt, 0, 0), argb(255, 255, 0, 0));
    EXPECT_EQ(readOne(rt, 0, 7), 0u);
    EXPECT_EQ(readOne(rt, -1, 0), 0u);  // outside reads as zero

    Image* image = rt->newImage();
    EXPECT_EQ(image->pixelAt(0, 7), argb(255, 255, 0, 0));  // upright: the bottom row last
    EXPECT_EQ(image->pixelAt(0, 0), 0u);
    image->release();

    // On screen, the render texture's own sprite shows it upright, centred on the node.
    SoftwareRenderer screen(16, 8, 1);
    rt->setPosition(Vec2(8, 4));
    DrawList list;
    RenderContext ctx{&list, AffineTransform::identity()};
    rt->visit(ctx, AffineTransform::identity());
    screen.drawFrame(list, Size(16, 8));
    EXPECT_EQ(screen.pixels()[7 * 16 + 0], argb(255, 255, 0, 0));  // bottom-left of a top-down screen
    EXPECT_EQ(screen.pixels()[0], argb(255, 0, 0, 0));
}

TEST_F(RenderTextureTest, MaskingRecipeKeepsThePatternInsideTheShape) {
    // The shape: opaque left half, transparent right half; the pattern: a half-transparent blue.
    std::vector<uint32_t> shapePx(8 * 4, 0u);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) shapePx[size_t(y) * 8 + x] = argb(255, 255, 255, 255);
    Sprite* mask = Sprite::createWithTexture(Texture2D::createWithARGB(shapePx.data(), 8, 4));
    Sprite* pattern = Sprite::createWithTexture(solidTexture(8, 4, argb(128, 0, 0, 128)));
    mask->setPosition(Vec2(4, 2));
    pattern->setPosition(Vec2(4, 2));
    RenderTexture* rt = RenderTexture::create(8, 4);
    mask->setBlendFunc({BlendFactor::One, BlendFactor::Zero});
    mask->getTexture()->setAliasTexParameters();
    pattern->setBlendFunc({BlendFactor::DstAlpha, BlendFactor::Zero});
    rt->begin();
    mask->visit();
    pattern->visit();
    rt->end();
    Sprite* result = Sprite::createWithTexture(rt->getTexture());
    result->setFlipY(true);

    SoftwareRenderer screen(8, 4, 1);
    result->setPosition(Vec2(4, 2));
    DrawList list;
    RenderContext ctx{&list, AffineTransform::identity()};
    result->visit(ctx, AffineTransform::identity());
    screen.drawFrame(list, Size(8, 4));
    EXPECT_EQ(screen.pixels()[1 * 8 + 1], argb(255, 0, 0, 128));  // pattern over opaque black
    EXPECT_EQ(screen.pixels()[1 * 8 + 6], argb(255, 0, 0, 0));    // nothing outside the shape
    EXPECT_EQ(readOne(rt, 1, 1), argb(128, 0, 0, 128));
    EXPECT_EQ(readOne(rt, 6, 1), 0u);
}

TEST_F(RenderTextureTest, TintMultipliesThePictureInARenderTexture) {
    RenderTexture* rt = RenderTexture::create(4, 4);
    Sprite* s = block(4, 4, argb(255, 200, 100, 50), 0, 0);
    s->setColor(Color3B(128, 255, 0));
    s->setOpacity(255);
    rt->beginWithClear(0, 0, 0, 0);
    s->visit();
    rt->end();
    EXPECT_EQ(readOne(rt, 2, 2), glTint(argb(255, 200, 100, 50), Color4B(128, 255, 0, 255)));
}

TEST_F(RenderTextureTest, ColourLayerFillsItsSizeWithItsPremultipliedColour) {
    RenderTexture* rt = RenderTexture::create(8, 8);
    LayerColor* layer = LayerColor::create(Color4B(255, 0, 0, 128), 4, 2);
    layer->setPosition(Vec2(2, 2));
    rt->beginWithClear(0, 0, 0, 0);
    layer->visit();
    layer->setOpacity(0);  // faded out: draws nothing
    layer->setPosition(Vec2(0, 0));
    layer->visit();
    rt->end();
    EXPECT_EQ(readOne(rt, 2, 2), argb(128, 128, 0, 0));
    EXPECT_EQ(readOne(rt, 5, 3), argb(128, 128, 0, 0));
    EXPECT_EQ(readOne(rt, 6, 3), 0u);
    EXPECT_EQ(readOne(rt, 1, 1), 0u);
}

TEST_F(RenderTextureTest, SavedFileIsAnUprightPngWithAlpha) {
    TempDir dir;
    RenderTexture* rt = RenderTexture::create(6, 4);
    rt->beginWithClear(0, 0, 0, 0);
    block(2, 1, argb(128, 128, 0, 0), 0, 0)->visit();
    rt->end();
    ASSERT_TRUE(rt->saveToFile(dir.file("Image_Save.png")));
    Image* loaded = Image::createWithFile(dir.file("Image_Save.png"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getWidth(), 6);
    EXPECT_EQ(loaded->pixelAt(0, 3), argb(128, 128, 0, 0));
    EXPECT_EQ(loaded->pixelAt(0, 0), 0u);
}

TEST_F(RenderTextureTest, TallSavedFileMatchesTheUprightImageRowForRow) {
    // Tall enough that the writer deflates several bands of rows, each read from the texture's
    // bottom-first rows.
    TempDir dir;
    RenderTexture* rt = RenderTexture::create(9, 300);
    rt->beginWithClear(0, 0, 0, 0);
    for (int i = 0; i < 30; ++i) block(1 + i % 5, 1 + i % 3, argb(255, uint32_t(i * 8), 40, 200), i % 7, i * 10)->visit();
    rt->end();
    ASSERT_TRUE(rt->saveToFile(dir.file("tall.png")));
    Image* loaded = Image::createWithFile(dir.file("tall.png"));
    ASSERT_NE(loaded, nullptr);
    Image* upright = rt->getImage();
    ASSERT_EQ(loaded->getHeight(), 300);
    size_t differing = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 9; ++x) differing += loaded->pixelAt(x, y) != upright->pixelAt(x, y);
    EXPECT_EQ(differing, 0u);
    EXPECT_EQ(upright->pixelAt(0, 299), argb(255, 0, 40, 200));  // the first block, at the bottom left
}

}  // namespace
