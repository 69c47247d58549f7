// The blade trail: how pushes fill in and trim the trail, how drawn frames age it, and the strip
// it draws.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/director/Director.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "shell/slicing/Blade.h"
#include "shell/kit/KitHelpers.h"

using namespace engine;

namespace {

// Drives a blade by hand, without touches or a frame loop: push() adds points and drawFrame()
// draws once. Drawing also changes the trail, since dimming and auto-dim take points away there,
// so the order of pushes and draws decides the expected counts. The path runs from the newest
// point at index 0 to the oldest. One test needs a running scene and uses the Director; the
// geometry test calls free functions and needs no blade.
class BladeTrail : public ::testing::Test {
protected:
    void SetUp() override {
        blade = Blade::bladeWithMaximumPoint(8);
        ASSERT_TRUE(blade);
        blade->setTexture(texture.get());
    }

    // Path entries are stored as text, so they are parsed back before comparing.
    Vec2 point(size_t i) const { return pointFromText(blade->getPath()[i]); }

    /// One drawn frame; answers the number of strip vertices drawn (0 for none).
    size_t drawFrame() {
        DrawList list;
        RenderContext ctx{&list, AffineTransform::identity()};
        blade->draw(ctx, AffineTransform::identity());
        if (list.empty()) return 0;
        // std::get throws if the first command is not a triangle list, which also fails the test.
        const auto& strip = std::get<TrianglesCommand>(list.commands()[0]);
        EXPECT_TRUE(strip.strip);
        EXPECT_EQ(strip.blend, BlendFunc::premultiplied());
        return strip.vertices.size();
    }

    RefPtr<Texture2D> texture{Texture2D::createSolid(8, 8, Color4B(255, 255, 255, 255))};
    RefPtr<Blade> blade;
};

TEST_F(BladeTrail, TheFirstPushOnlyRecordsAndTheRibbonDrawsFromTheThirdPoint) {
    blade->push(Vec2(100, 100));
    EXPECT_EQ(blade->getPath().size(), 1u);
    EXPECT_EQ(blade->getVertices()[0], Vec2());  // nothing rebuilt
    EXPECT_EQ(drawFrame(), 0u);

    blade->push(Vec2(105, 100));
    EXPECT_EQ(drawFrame(), 0u);
    blade->push(Vec2(110, 100));
    // A trail of n points gives 2n - 2 vertices: one at each tip and a pair at each point between,
    // so 3 points give 4.
    EXPECT_EQ(drawFrame(), 2u * 3u - 2u);
}

TEST_F(BladeTrail, AJumpIsFilledInWithEvenlySpacedPointsEndingAtTheTouch) {
    blade->push(Vec2(0, 0));
    blade->push(Vec2(35, 0));
    ASSERT_EQ(blade->getPath().size(), 5u);
    // The jump of 35 is split into four steps of 8.75: 35, 26.25, 17.5, 8.75 and the old point at
    // 0.
    for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(point(i).x, 35.f - 8.75f * float(i));
}

TEST_F(BladeTrail, ATrailAtItsLimitDropsItsOldestPointsFirst) {
    // Steps of 5 are short enough to add no points between. The pushes run from 0 to 55, and the
    // limit of 8 keeps 55 down to 20.
    for (int i = 0; i < 12; ++i) blade->push(Vec2(float(i) * 5.f, 0));
    ASSERT_EQ(blade->getPath().size(), 8u);
    EXPECT_FLOAT_EQ(point(0).x, 55.f);
    EXPECT_FLOAT_EQ(point(7).x, 20.f);

    // The ribbon is widest at the newest point and ends in the oldest.
    const auto& v = blade->getVertices();
    EXPECT_EQ(v[0], Vec2(55, 0));
    // Travel is along x, so the ribbon's width shows in y: the first pair lies 5 to either side.
    EXPECT_NEAR(std::fabs(v[1].y - v[2].y), 2.f * 5.f, 1e-4f);
    EXPECT_EQ(v[2 * 8 - 3], Vec2(20, 0));
}

TEST_F(BladeTrail, DimmingIgnoresPushesAndEmptiesTheTrailOnePointPerFrame) {
    for (int i = 0; i < 5; ++i) blade->push(Vec2(float(i) * 5.f, 0));
    blade->dim(true);
    blade->push(Vec2(100, 100));
    EXPECT_EQ(blade->getPath().size(), 5u);

    // The point is taken before the strip is built: 5 points become 4 and draw 6 vertices, then 3
    // and draw 4.
    EXPECT_EQ(drawFrame(), 2u * 4u - 2u);
    EXPECT_EQ(drawFrame(), 2u * 3u - 2u);
    EXPECT_EQ(drawFrame(), 0u);  // two left: the trail empties
    EXPECT_TRUE(blade->getPath().empty());
    EXPECT_FALSE(blade->isDimming());
}

TEST_F(BladeTrail, AutoDimAgesOnlyFramesWithoutAPush) {
    blade->setAutoDim(true);
    for (int i = 0; i < 4; ++i) blade->push(Vec2(float(i) * 5.f, 0));
    // The flag covers the whole frame: four pushes spare the trail from one ageing, not from four.
    drawFrame();  // pushed since the last frame: kept
    EXPECT_EQ(blade->getPath().size(), 4u);
    drawFrame();  // no push: one point less
    EXPECT_EQ(blade->getPath().size(), 3u);
    blade->push(Vec2(20, 0));
    drawFrame();
    EXPECT_EQ(blade->getPath().size(), 4u);
}

TEST_F(BladeTrail, AFinishedBladeLeavesItsParentOnceEmptied) {
    Director::reset();
    Scene* scene = Scene::create();
    scene->addChild(blade.get());
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->mainLoop();

    for (int i = 0; i < 3; ++i) blade->push(Vec2(float(i) * 5.f, 0));
    blade->finish();
    blade->reset();
    drawFrame();  // empties the trail; leaving waits for the frame to end
    EXPECT_EQ(blade->getParent(), scene);
    Director::getInstance()->mainLoop();
    // The fixture's RefPtr still holds the blade, so it can be asked for its parent after leaving
    // the scene.
    EXPECT_EQ(blade->getParent(), nullptr);
    Director::reset();
}

TEST(BladeGeometry, AnglesAndRibbonCornersFollowTheDirectionOfTravel) {
    const float pi = 3.14159265f;
    struct Row {
        Vec2 v;
        float angle;
    };
    // The range is not that of atan2: straight left gives -pi, while down-left gives 5pi/4 rather
    // than -3pi/4. A zero vector gives 0.
    for (const Row& row : {Row{{0, 0}, 0.f}, Row{{0, 2}, pi / 2}, Row{{0, -2}, -pi / 2}, Row{{-3, 0}, -pi},
                           Row{{1, 1}, pi / 4}, Row{{-1, 1}, 3 * pi / 4}, Row{{-1, -1}, 5 * pi / 4}})
        EXPECT_NEAR(fangle(row.v), row.angle, 1e-5f) << row.v.x << ", " << row.v.y;

    Vec2 left, right;
    // The corners sit at b = (10, 20), 3 to each side across the direction of travel: x = 7 and x
    // = 13, with y unchanged.
    f1(Vec2(10, 10), Vec2(10, 20), 3.f, left, right);  // travelling up: corners either side of b
    EXPECT_NEAR(left.x, 7.f, 1e-4f);
    EXPECT_NEAR(left.y, 20.f, 1e-4f);
    EXPECT_NEAR(right.x, 13.f, 1e-4f);
    EXPECT_NEAR(right.y, 20.f, 1e-4f);
}

}  // namespace
