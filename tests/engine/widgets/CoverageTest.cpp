// What draw nodes and progress timers cover, read back from small renders.
#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using widgets_test::Canvas;
using widgets_test::WidgetTest;

namespace {

// Pixels are read back as 0xAARRGGBB, with alpha in the top byte.
constexpr uint32_t kRed = 0xffff0000u, kGreen = 0xff00ff00u, kBlue = 0xff0000ffu;
// The same three colours as floats for the drawing calls; the two sets have to stay in step.
const Color4F kRedF{1, 0, 0, 1}, kGreenF{0, 1, 0, 1}, kBlueF{0, 0, 1, 1};

using DrawNodeTest = WidgetTest;

// Canvas rows count upwards, so a larger y is higher. Each probe is chosen by its distance to a
// shape: (8, 14) is about 6 from the dot's centre, whose radius is 4, and row 28 is more than 4
// above the segment's line.
TEST_F(DrawNodeTest, DotsSegmentsAndPolygonsCoverTheirShapes) {
    DrawNode* node = DrawNode::create();
    node->drawDot(Vec2(8, 8), 4, kRedF);
    node->drawSegment(Vec2(4, 24), Vec2(28, 24), 2, kGreenF);
    const Vec2 square[] = {{18, 2}, {30, 2}, {30, 14}, {18, 14}};
    node->drawPolygon(square, 4, kBlueF, 1, kRedF);
    Canvas canvas(32, 32);
    canvas.draw(node);

    EXPECT_EQ(canvas.at(8, 8), kRed) << "dot centre";
    EXPECT_EQ(canvas.alphaAt(8, 14), 0) << "beyond the dot's radius";
    EXPECT_EQ(canvas.at(16, 23), kGreen) << "on the segment";
    EXPECT_GT(canvas.alphaAt(29, 23), 128) << "round end past the end point";
    EXPECT_EQ(canvas.alphaAt(16, 28), 0) << "above the segment";
    EXPECT_EQ(canvas.at(24, 8), kBlue) << "polygon inside";
    // The mask keeps alpha and red only, so some of the fill's blue may blend into the border
    // pixel.
    EXPECT_EQ(canvas.at(24, 2) & 0xffff0000u, kRed & 0xffff0000u) << "polygon border";
    EXPECT_EQ(canvas.alphaAt(24, 17), 0) << "outside the polygon";
}

TEST_F(DrawNodeTest, OpacityScalesAndClearEmpties) {
    DrawNode* node = DrawNode::create();
    node->drawDot(Vec2(8, 8), 6, kRedF);
    node->setOpacity(128);
    Canvas faded(16, 16);
    faded.draw(node);
    EXPECT_NEAR(faded.alphaAt(8, 8), 128, 1);

    node->clear();
    // Visits the node with a list of its own, because a blank canvas could not tell "no draw
    // command" from "a command that paints nothing".
    DrawList list;
    RenderContext ctx{&list, AffineTransform::identity()};
    node->visit(ctx, AffineTransform::identity());
    EXPECT_TRUE(list.empty()) << "an empty draw node draws nothing";
}

class ProgressTimerTest : public WidgetTest {
protected:
    // The anchor at the lower-left corner puts the picture's corner on pixel (0, 0), so probe
    // coordinates are also picture coordinates.
    ProgressTimer* timerOver(int w, int h) {
        ProgressTimer* timer = ProgressTimer::create(Sprite::createWithTexture(solid(w, h, {255, 0, 0, 255})));
        timer->setAnchorPoint(Vec2(0, 0));
        return timer;
    }
};

// A pixel to look at. Cases list covered pixels as {x, y} and add false for those that must stay
// empty.
struct Probe {
    int x, y;
    bool covered = true;
};

struct CoverageCase {
    const char* name;
    ProgressTimer::Type type;
    Vec2 midpoint, rate;
    float percentage;
    std::vector<Probe> probes;
};

TEST_F(ProgressTimerTest, CoversThePartThePercentageSays) {
    // On a picture 32 wide, half a bar from the left covers columns 0 to 15, so 15 is in and 16 is
    // out. A quarter upwards covers rows 0 to 7. From the middle, half covers 16 columns, 8 to 23.
    // The radial cases start at the top and go clockwise: upper right, lower right, lower left,
    // and the upper left quarter last.
    const CoverageCase cases[] = {
        {"bar from the left, half", ProgressTimer::Type::Bar, {0, 0}, {1, 0}, 50,
         {{2, 16}, {15, 30}, {16, 16, false}, {30, 2, false}}},
        {"bar from the left, none", ProgressTimer::Type::Bar, {0, 0}, {1, 0}, 0, {{2, 16, false}}},
        {"bar from the left, full", ProgressTimer::Type::Bar, {0, 0}, {1, 0}, 100, {{0, 0}, {31, 31}}},
        {"bar upwards, a quarter", ProgressTimer::Type::Bar, {0, 0}, {0, 1}, 25,
         {{16, 1}, {30, 7}, {16, 8, false}, {2, 30, false}}},
        {"bar from the middle, half", ProgressTimer::Type::Bar, {0.5f, 0.5f}, {1, 0}, 50,
         {{16, 16}, {9, 2}, {22, 30}, {6, 16, false}, {26, 16, false}}},
        {"radial, a quarter", ProgressTimer::Type::Radial, {0.5f, 0.5f}, {1, 1}, 25,
         {{24, 24}, {8, 24, false}, {8, 8, false}, {24, 8, false}}},
        {"radial, half", ProgressTimer::Type::Radial, {0.5f, 0.5f}, {1, 1}, 50,
         {{24, 24}, {24, 8}, {8, 8, false}, {8, 24, false}}},
        {"radial, three quarters", ProgressTimer::Type::Radial, {0.5f, 0.5f}, {1, 1}, 75,
         {{24, 24}, {24, 8}, {8, 8}, {8, 24, false}}},
    };
    for (const CoverageCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressTimer* timer = timerOver(32, 32);
        timer->setType(c.type);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percentage);
        Canvas canvas(32, 32);
        canvas.draw(timer);
        for (const Probe& p : c.probes) {
            SCOPED_TRACE("at " + std::to_string(p.x) + "," + std::to_string(p.y));
            // An exact match: a pixel is either full red or untouched, so a soft edge on a probed
            // pixel would fail.
            EXPECT_EQ(canvas.at(p.x, p.y), p.covered ? kRed : 0u);
        }
    }
}

TEST_F(ProgressTimerTest, TintAndOpacityAreTheSprites) {
    ProgressTimer* timer = timerOver(8, 8);
    timer->setType(ProgressTimer::Type::Bar);
    timer->setPercentage(100);
    timer->setOpacity(128);
    EXPECT_EQ(timer->getOpacity(), 128);
    EXPECT_EQ(timer->getSprite()->getOpacity(), 128);
    Canvas canvas(8, 8);
    canvas.draw(timer);
    // Alpha is 128, which is 0x80, and red is multiplied by it: 255 * 128 / 255 is 0x80 as well.
    EXPECT_EQ(canvas.at(4, 4), 0x80800000u) << "premultiplied red at half opacity";
    EXPECT_EQ(timer->getContentSize(), Size(8, 8));
}

TEST_F(ProgressTimerTest, PercentageIsClamped) {
    ProgressTimer* timer = timerOver(8, 8);
    timer->setPercentage(140);
    EXPECT_EQ(timer->getPercentage(), 100.f);
    // The low end matters as much as the high one: -3 becomes 0.
    timer->setPercentage(-3);
    EXPECT_EQ(timer->getPercentage(), 0.f);
}

}  // namespace
