/*
 * Checks a motion streak and a scroll view by driving them from outside and reading their state
 * back. The streak cases call update with chosen time steps, then look at the stored points or at
 * the triangles a visit records. The scroll cases send touches through the director to a view in a
 * running scene and step whole frames for whatever moves over time. The scroll fixture is itself
 * the view's delegate, so a case can check the number of scroll reports beside the offset reached.
 */
#include <vector>

#include "WidgetTestSupport.h"
#include "engine/director/Director.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/ScrollView.h"

using namespace engine;
using widgets_test::WidgetTest;

namespace {

// --- motion streak

class MotionStreakTest : public WidgetTest {
protected:
    // Fade time 0.5, least spacing 5 and width 4: the ages, distances and vertex positions
    // expected below follow from these three.
    MotionStreak* streak() {
        return MotionStreak::create(0.5f, 5.f, 4.f, {255, 255, 25}, solid(4, 4, {255, 255, 255, 255}));
    }
};

TEST_F(MotionStreakTest, KeepsPointsAtLeastMinSegApart) {
    MotionStreak* s = streak();
    s->setPosition(10, 10);
    s->update(0.1f);
    ASSERT_EQ(s->getPoints().size(), 1u);
    s->setPosition(13, 10);  // 3 < 5: too close
    s->update(0.1f);
    EXPECT_EQ(s->getPoints().size(), 1u);
    s->setPosition(15, 10);  // exactly 5 away
    s->update(0.1f);
    ASSERT_EQ(s->getPoints().size(), 2u);
    EXPECT_EQ(s->getPoints().back().pos, Vec2(15, 10));
}

TEST_F(MotionStreakTest, PointsAgeOutAfterTheFadeTime) {
    MotionStreak* s = streak();
    for (int i = 0; i < 4; ++i) {
        s->setPosition(10.f * i, 0);
        s->update(0.2f);  // the point made at step i has aged 0.2 * (k - i) by step k
    }
    // Ages now 0.6 (dropped), 0.4, 0.2, 0.
    ASSERT_EQ(s->getPoints().size(), 3u);
    EXPECT_EQ(s->getPoints().front().pos, Vec2(10, 0));
    EXPECT_FLOAT_EQ(s->getPoints().front().age, 0.4f);
    // Ages 0.4, 0.2 and 0 become 0.6, 0.4 and 0.2, and the first is past 0.5.
    s->update(0.2f);  // standing still: no new point, one more ages out
    EXPECT_EQ(s->getPoints().size(), 2u);
    // Both remaining points pass 0.5 here, at 0.8 and 0.6. Old points go before the distance test,
    // so the list is empty by then and a point of age 0 is added though the node has not moved.
    s->update(0.4f);
    EXPECT_EQ(s->getPoints().size(), 1u) << "the point at the current position is made afresh";
    EXPECT_EQ(s->getPoints().front().age, 0.f);
}

TEST_F(MotionStreakTest, DrawsARibbonInItsParentsSpaceThatFadesWithAge) {
    MotionStreak* s = streak();
    s->setPosition(0, 0);
    s->update(0.f);
    s->setPosition(20, 0);
    // The first point is now 0.25 old out of 0.5, which leaves alpha 255 * 0.5 = 127.5, rounded to
    // 128; the point just made keeps 255.
    s->update(0.25f);
    DrawList list;
    RenderContext ctx{&list, AffineTransform::identity()};
    s->visit(ctx, AffineTransform::identity());
    ASSERT_EQ(list.size(), 1u);
    const auto& tri = std::get<TrianglesCommand>(list.commands()[0]);
    EXPECT_TRUE(tri.strip);
    // Two points give two vertices each, half the width (2 units) to either side of the line y =
    // 0.
    ASSERT_EQ(tri.vertices.size(), 4u);
    // Not moved by the node's own position: the points already are where the node was.
    EXPECT_EQ(tri.vertices[0].pos, Vec2(0, 2));
    EXPECT_EQ(tri.vertices[1].pos, Vec2(0, -2));
    EXPECT_EQ(tri.vertices[2].pos, Vec2(20, 2));
    EXPECT_EQ(tri.vertices[0].color.a, 128) << "half its fade time old";
    EXPECT_EQ(tri.vertices[2].color.a, 255);
    EXPECT_LE(tri.vertices[0].color.b, tri.vertices[0].color.a) << "premultiplied";
}

// --- scroll view: a 100 x 100 view over a 100 x 400 column at the lower-left corner

class ScrollViewTest : public WidgetTest, public ScrollViewDelegate {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Scene* scene = startScene();
        view = ScrollView::create(Size(100, 100));
        view->setContentSize(Size(100, 400));
        view->setDirection(ScrollView::Direction::Vertical);
        view->setDelegate(this);
        scene->addChild(view);
    }
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }

    // Plays one finger along the path, which must hold at least one point. No frame runs between
    // the events, so an offset read afterwards shows what the touches alone did. With release
    // false the finger stays down and the case can go on moving it.
    void drag(std::vector<Vec2> path, bool release = true) {
        Director* d = Director::getInstance();
        d->touchDesign(TouchDispatcher::Phase::Began, 1, path.front());
        for (size_t i = 1; i < path.size(); ++i) d->touchDesign(TouchDispatcher::Phase::Moved, 1, path[i]);
        if (release) d->touchDesign(TouchDispatcher::Phase::Ended, 1, path.back());
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) Director::getInstance()->mainLoop();
    }

    ScrollView* view = nullptr;
    int scrolls = 0;
};

TEST_F(ScrollViewTest, OffsetRangeAndClamping) {
    EXPECT_EQ(view->getContentSize(), Size(100, 400));
    EXPECT_EQ(view->getViewSize(), Size(100, 100));
    // The view's height less the content's, 100 - 400, is the lowest offset; 0 is the highest.
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, -300));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0)) << "the bottom of the column shows first";

    struct Case { bool bounce; Vec2 asked, expected; };
    const Case cases[] = {
        {false, {0, -120}, {0, -120}},
        {false, {0, -500}, {0, -300}},
        {false, {0, 40}, {0, 0}},
        {true, {0, -500}, {0, -500}},  // a bouncing view takes it as asked
    };
    for (const Case& c : cases) {
        view->setBounceable(c.bounce);
        view->setContentOffset(c.asked);
        EXPECT_EQ(view->getContentOffset(), c.expected);
    }
    // Each of the four calls reports once, the clamped ones included.
    EXPECT_EQ(scrolls, 4);
}

TEST_F(ScrollViewTest, AnimatedOffsetArrivesAfterItsDuration) {
    view->setContentOffset(Vec2(0, -200), true);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    frames(1);
    EXPECT_GT(view->getContentOffset().y, -200.f);
    EXPECT_LT(view->getContentOffset().y, 0.f);
    frames(20);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -200));
}

TEST_F(ScrollViewTest, DragMovesTheColumnAndABounceSpringsBack) {
    // The moves are 4, 6 and 30 units down. The last two scroll, 6 + 30 = 36, and the first 4 are
    // not made up later.
    drag({{50, 50}, {50, 46}, {50, 40}, {50, 10}}, false);
    // The first 4 units stay a tap; from the move that passes the threshold on, the column follows.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -36));
    // A move of 140 up from y = 10 takes the offset from -36 to 104, beyond the highest resting
    // offset of 0.
    Director::getInstance()->touchDesign(TouchDispatcher::Phase::Moved, 1, Vec2(50, 150));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 104)) << "pulled past the end while bouncing";
    Director::getInstance()->touchDesign(TouchDispatcher::Phase::Ended, 1, Vec2(50, 150));
    EXPECT_TRUE(view->isTouchMoved());
    frames(120);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    // Three moves have scrolled the column, so a count above three means the way back reports too.
    EXPECT_GT(scrolls, 3);
}

TEST_F(ScrollViewTest, WithoutBounceADragStopsAtTheEnds) {
    view->setBounceable(false);
    drag({{50, 50}, {50, 60}, {50, 90}});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    // This asks for 10 + 80 + 400 = 490 units down and gets 300. The finger ends far below the
    // view, and the drag still counts because it began inside.
    drag({{50, 90}, {50, 80}, {50, 0}, {50, -400}});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -300));
    frames(120);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -300));
}

TEST_F(ScrollViewTest, TapsAndTouchesOutsideDoNotScroll) {
    drag({{50, 50}, {50, 55}});  // under the drag threshold
    drag({{150, 50}, {150, 10}});  // outside the view
    frames(30);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    EXPECT_EQ(scrolls, 0);
    // Parked at scale 0 elsewhere, the view covers no point: not even the corner an
    // untransformed view would cover.
    view->setPosition(Vec2(300, 300));
    view->setScale(0);
    drag({{50, 90}, {50, 10}});
    frames(30);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    EXPECT_EQ(scrolls, 0);
}

TEST_F(ScrollViewTest, ChildrenGoIntoTheContainerAndDrawClipped) {
    Node* child = Node::create();
    view->addChild(child);
    EXPECT_EQ(child->getParent(), view->getContainer());

    view->setPosition(10, 20);
    DrawList list;
    RenderContext ctx{&list, AffineTransform::identity()};
    view->visit(ctx, AffineTransform::identity());
    ASSERT_GE(list.size(), 2u);
    ASSERT_TRUE(std::holds_alternative<PushClipCommand>(list.commands().front()));
    EXPECT_EQ(std::get<PushClipCommand>(list.commands().front()).canvasRect, Rect(10, 20, 100, 100));
    EXPECT_TRUE(std::holds_alternative<PopClipCommand>(list.commands().back()));

    // ctx still points at this list, so the second visit would otherwise add to the first one's
    // commands.
    list.clear();
    view->setClippingToBounds(false);
    view->visit(ctx, AffineTransform::identity());
    EXPECT_TRUE(list.empty());
}

}  // namespace
