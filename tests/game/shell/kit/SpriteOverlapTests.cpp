// The pixel overlap test of the kit: boxes first, then only pixels both nodes draw count.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/SpriteOverlap.h"

using namespace engine;

namespace {

// A 20 x 20 picture drawn only in its left half (x < 10), transparent elsewhere.
Texture2D* halfPicture() {
    // The pixels start fully transparent and only columns 0 to 9 are filled. The rows are all
    // alike, so the tests do not depend on which row counts as the top.
    std::vector<uint32_t> px(20 * 20, 0u);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x) px[size_t(y * 20 + x)] = 0xffff8040u;
    return Texture2D::createWithARGB(px.data(), 20, 20);
}

Texture2D* solidPicture(int size) {
    std::vector<uint32_t> px(size_t(size * size), 0xff20a0ffu);
    return Texture2D::createWithARGB(px.data(), size, size);
}

struct OverlapCase {
    const char* name;
    Vec2 probeAt;   // a 4 x 4 solid probe's centre; the half picture's centre stands at (100, 100)
    float probeScale;
    bool pixelTest;
    bool expected;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// struct. Failures then show the case name instead of raw bytes.
void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

class SpriteOverlapCases : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(SpriteOverlapCases, AnswersByBoxThenByDrawnPixels) {
    const OverlapCase& c = GetParam();
    RefPtr<Node> parent = Node::create();
    RefPtr<Texture2D> half = halfPicture();
    RefPtr<Texture2D> solid = solidPicture(4);
    Sprite* picture = Sprite::createWithTexture(half.get());
    picture->setPosition(Vec2(100, 100));
    // Both sprites hang on the same parent, so their positions are in one space and can be
    // compared directly.
    parent->addChild(picture);
    Sprite* probe = Sprite::createWithTexture(solid.get());
    probe->setPosition(c.probeAt);
    probe->setScale(c.probeScale);
    parent->addChild(probe);
    // The probe comes first and the half picture second; with the flag off, the boxes alone
    // decide.
    EXPECT_EQ(isCollisionBetweenSpriteA(probe, picture, c.pixelTest), c.expected);
    // The routine puts both nodes back where they were.
    EXPECT_EQ(probe->getPosition(), c.probeAt);
    EXPECT_EQ(picture->getPosition(), Vec2(100, 100));
}

// The picture spans x 90 to 110 and is drawn from 90 to 100. A probe at 95 spans 93 to 97 and hits
// drawn pixels, at 105 it spans 103 to 107 and meets only transparent ones, and at 100 it spans 98
// to 102, where the drawn part is enough. At 130 the boxes are apart, and scale 0 leaves the probe
// no area. The case names become test names, so they must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteOverlapCases,
    ::testing::Values(OverlapCase{"on_the_drawn_half", {95, 100}, 1.f, true, true},
                      OverlapCase{"on_the_transparent_half", {105, 100}, 1.f, true, false},
                      OverlapCase{"transparent_half_by_box_only", {105, 100}, 1.f, false, true},
                      OverlapCase{"boxes_apart", {130, 100}, 1.f, true, false},
                      OverlapCase{"boxes_apart_by_box_only", {130, 100}, 1.f, false, false},
                      OverlapCase{"straddling_the_edge", {100, 100}, 1.f, true, true},
                      OverlapCase{"hidden_at_scale_0", {95, 100}, 0.f, true, false}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return std::string(info.param.name); });

TEST(SpriteOverlap, SharedRectTakesTheInnerEdges) {
    // The shared part runs from the larger left and bottom, (4, 6), to the smaller right and top,
    // (10, 10), which leaves a size of 6 by 4.
    const Rect r = SpriteOverlap::sharedRect(Rect(0, 0, 10, 10), Rect(4, 6, 10, 10));
    EXPECT_EQ(r, Rect(4, 6, 6, 4));
    // Rectangles that are apart give a width of zero or less, so the size must be checked before
    // the result is used as an area.
    EXPECT_LE(SpriteOverlap::sharedRect(Rect(0, 0, 10, 10), Rect(20, 0, 5, 5)).size.width, 0.f);
}

TEST(SpriteOverlap, ANullNodeNeverOverlaps) {
    RefPtr<Texture2D> solid = solidPicture(4);
    Sprite* probe = Sprite::createWithTexture(solid.get());
    // Null is tried on both sides, once with the pixel test and once with boxes only.
    EXPECT_FALSE(isCollisionBetweenSpriteA(probe, nullptr, true));
    EXPECT_FALSE(isCollisionBetweenSpriteA(nullptr, probe, false));
}

}  // namespace
