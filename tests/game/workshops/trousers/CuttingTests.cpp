// Cutting along the recorded paths: the hint walk and its markers on the real path data, the
// in-order matching of the finger, the covers' pixels, the lift, the off-cuts and the end of the
// last segment.
#include "TrousersTestSupport.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "engine/actions/PointArray.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Picture.h"
#include "shell/kit/CutPathKit.h"
#include "shell/platform/Globals.h"
#include "workshops/trousers/paths/TrousersCutPaths.h"

namespace trouserstest {
namespace {

using engine::Vec2;

using gametest::showsPicture;

uint8_t alphaAt(engine::RenderTexture* cover, Vec2 p) {
    return cover->readPixels(static_cast<int>(p.x), static_cast<int>(p.y), 1, 1)[3];
}

const std::set<int> kNeverShown[7][5] = {{}, {{}, {1, 3, 4}}, {}, {}, {{}, {1}}, {}, {}};

class Cutting : public TrousersTest, public ::testing::WithParamInterface<int> {
protected:
    void start(int style) {
        openMaking(style);
        finger = std::make_unique<TrousersFinger>(*game);
        finger->iron();
        table = TrousersCutPaths::style(style);
    }
    int first(int k) const { return k == 1 ? 0 : table->countPoint[k - 1]; }
    int last(int k) const { return table->countPoint[k] - 1; }
    std::unique_ptr<TrousersFinger> finger;
    const CutPathKit::PathTable* table = nullptr;
};

// The hint walks one recorded point a frame and stops within 10 units of the segment's last
// point, having shown the markers the tables give; then the finger cuts the segment.
TEST_P(Cutting, TheHintWalksThePathAndRevealsItsMarkers) {
    const int style = GetParam();
    start(style);
    phase_1_paint_making* s = making();
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(::testing::Message() << "segment " << k);
        const CutPathKit::SegmentTable& seg = table->segments[k - 1];
        finger->down(seg.markers[0].position);
        ASSERT_EQ(s->cutting->cut_active, 1);
        const Vec2 end = table->points[last(k)];
        Vec2 before = s->cutting->hint_brush->getPosition();
        int frames = 0;
        while (s->cutting->isScheduled(schedule_selector(CuttingStep::MovePencil))) {
            const int index = s->cutting->myindex;
            before = s->cutting->hint_brush->getPosition();
            game->frames(1);
            ++frames;
            if (s->cutting->isScheduled(schedule_selector(CuttingStep::MovePencil))) {
                ASSERT_EQ(s->cutting->myindex, index + 1) << "one recorded point a frame";
                ASSERT_EQ(s->cutting->hint_brush->getPosition(), CutPathKit::pointAt(s->cutting->mypointarray, index));
            }
            ASSERT_LT(frames, 400) << "the hint never stops";
        }
        EXPECT_TRUE(CutPathKit::within(before, end, 10.f)) << "it stops within 10 units of the last point";
        std::set<int> shown, expected;
        for (int m = 1; m < seg.markerCount; ++m) {
            if (s->cutting->cut_markers[seg.markers[m].pool]->isVisible()) shown.insert(seg.markers[m].pool);
            if (!kNeverShown[style][k].count(seg.markers[m].pool)) expected.insert(seg.markers[m].pool);
        }
        EXPECT_EQ(shown, expected);
        // the finger cuts the segment from the marker along its points
        Vec2 at = seg.markers[0].position;
        for (int i = first(k); i <= last(k) && s->cutting->segment_no == k; ++i) {
            finger->slide(at, table->points[i]);
            at = table->points[i];
        }
        ASSERT_NE(s->cutting->segment_no, k) << "the segment was not cut";
        game->seconds(0.3);
        finger->up(at);
    }
}

TEST_P(Cutting, TheCoversClearAlongTheStrokeOnly) {
    start(GetParam());
    phase_1_paint_making* s = making();
    const int half = last(1) / 2;
    const Vec2 far{100.f, 100.f};
    EXPECT_EQ(alphaAt(s->cutting->cut_texture, table->points[half / 2]), 255);
    finger->down(table->segments[0].markers[0].position);
    game->seconds(3.0);   // the hint has passed: the hint cover is clear along the path
    EXPECT_LT(alphaAt(s->cutting->hint_texture, table->points[half / 2]), 255);
    EXPECT_EQ(alphaAt(s->cutting->hint_texture, far), 255);
    Vec2 at = table->points[0];
    for (int i = 1; i <= half; ++i) {
        finger->slide(at, table->points[i]);
        at = table->points[i];
    }
    for (int i = 2; i < half - 2; i += 5) EXPECT_EQ(alphaAt(s->cutting->cut_texture, table->points[i]), 0) << "point " << i;
    EXPECT_EQ(alphaAt(s->cutting->cut_texture, far), 255);
    EXPECT_EQ(alphaAt(s->cutting->cut_texture, table->points[last(1) - 2]), 255) << "not yet cut";
    EXPECT_EQ(alphaAt(s->cutting->cut_texture, table->points[table->countPoint[2] + 5]), 255);
    EXPECT_GE(s->cutting->check_point, half - 2);
    // Back along the points, away from the next one: nothing more is erased, nothing ends.
    const std::vector<uint8_t> before = s->cutting->cut_texture->readPixels(0, 0, 1024, 768);
    const int check = s->cutting->check_point;
    for (int i = half - 1; i >= half / 2; --i) {
        finger->slide(at, table->points[i]);
        at = table->points[i];
    }
    EXPECT_EQ(s->cutting->cut_texture->readPixels(0, 0, 1024, 768), before);
    EXPECT_GE(s->cutting->check_point, check);
    EXPECT_EQ(s->cutting->segment_no, 1);
}

TEST_P(Cutting, ADragOffThePointsErasesNothing) {
    start(GetParam());
    phase_1_paint_making* s = making();
    finger->down(table->segments[0].markers[0].position);
    const std::vector<uint8_t> before = s->cutting->cut_texture->readPixels(0, 0, 1024, 768);
    // straight up, away from the first points, then along above the cloth's top edge
    const Vec2 up{table->points[0].x, 745.f};
    finger->slide(table->points[0], up);
    finger->slide(up, {450.f, 745.f});
    EXPECT_EQ(s->cutting->cut_texture->readPixels(0, 0, 1024, 768), before);
    EXPECT_EQ(s->cutting->segment_no, 1);
}

TEST_P(Cutting, ALiftMidSegmentRestartsIt) {
    const int style = GetParam();
    start(style);
    phase_1_paint_making* s = making();
    finger->cutSegment(1);
    ASSERT_EQ(s->cutting->segment_no, 2);
    const CutPathKit::SegmentTable& seg = table->segments[1];
    finger->down(seg.markers[0].position);
    Vec2 at = seg.markers[0].position;
    const int mid = (first(2) + last(2)) / 2;
    for (int i = first(2); i <= mid; ++i) {
        finger->slide(at, table->points[i]);
        at = table->points[i];
    }
    const Vec2 cutPoint = table->points[(first(2) + mid) / 2 + 2];
    ASSERT_EQ(alphaAt(s->cutting->cut_texture, cutPoint), 0);
    finger->up(at);
    EXPECT_EQ(s->cutting->cut_active, 0);
    EXPECT_EQ(alphaAt(s->cutting->cut_texture, cutPoint), 255) << "the segment's cut marks vanish";
    EXPECT_EQ(s->cutting->myindex, table->restarts[1].index);
    EXPECT_EQ(s->cutting->hint_brush->getPosition(), table->restarts[1].place);
    EXPECT_EQ(s->cutting->Start_Point_No, table->countPoint[1] + 1);
    for (int m = 0; m < CuttingStep::kMarkers; ++m)
        EXPECT_EQ(s->cutting->cut_markers[m]->isVisible(), m == seg.markers[0].pool) << m;
    // The next touch on the marker draws the first hint stroke from the restart place.
    finger->down(seg.markers[0].position);
    EXPECT_EQ(s->cutting->hint_brush->getPosition(), table->points[table->restarts[1].index]);
}

TEST_P(Cutting, ASegmentsEndDropsItsOffCutAndShowsTheCut) {
    const int style = GetParam();
    start(style);
    phase_1_paint_making* s = making();
    char name[64];
    for (int k = 1; k <= 3; ++k) {
        finger->cutSegment(k, 0.0);
        EXPECT_EQ(s->cutting->segment_no, k + 1);
        EXPECT_EQ(s->cutting->Start_Point_No, table->countPoint[k] + 1);
        game->seconds(0.25);
        std::snprintf(name, sizeof name, "phase_1_paint_%d_cut_main_%d.png", style, k + 1);
        EXPECT_TRUE(showsPicture(s->cloth, name)) << name;
        EXPECT_TRUE(s->cloth_dummy->isVisible());
        game->seconds(1.0);
        EXPECT_FALSE(s->cloth_dummy->isVisible());
        EXPECT_EQ(s->cloth_dummy->getPosition(), Vec2(522, 470));
        std::snprintf(name, sizeof name, "phase_1_paint_cut_%d_%d.png", style, k + 1);
        EXPECT_TRUE(showsPicture(s->cloth_dummy, name)) << name;
    }
}

// A finger that runs past the path's last point in one move still ends the last segment.
TEST_P(Cutting, AnOvershootAtTheEndStillEndsThePath) {
    start(GetParam());
    phase_1_paint_making* s = making();
    for (int k = 1; k <= 3; ++k) finger->cutSegment(k);
    finger->down(table->segments[3].markers[0].position);
    Vec2 at = table->segments[3].markers[0].position;
    const int n = table->count;
    // along the segment until the cut has met all but the last few points
    for (int i = first(4); i < n && s->cutting->check_point < n - 3; ++i) {
        const Vec2 d = table->points[i] - at;
        const int steps = static_cast<int>(std::ceil(std::hypot(d.x, d.y) / 2.f));
        for (int j = 1; j <= steps && s->cutting->check_point < n - 3; ++j) finger->move(at + d * (float(j) / steps));
        at = at + d;
    }
    ASSERT_EQ(s->cutting->segment_no, 4);
    ASSERT_LT(s->cutting->check_point, n - 1);
    const Vec2 d = table->points[n - 1] - table->points[n - 4];
    const Vec2 dir = d / std::hypot(d.x, d.y);
    // one fast move to just past the end, then on away from it: the finger never comes nearer
    // the last point again, yet the cut meets it
    finger->move(table->points[n - 1] + dir * 10.f);
    for (int j = 1; j <= 12 && s->cutting->segment_no == 4; ++j) finger->move(table->points[n - 1] + dir * (10.f + 2.f * j));
    EXPECT_EQ(check_cloth_main_paint, 7) << "the path is done";
    EXPECT_EQ(s->cutting->segment_no, 1);
}

// A hidden but placed marker of the segment starts the hint like the shown one; a second touch
// while the stroke is live starts nothing more.
TEST_P(Cutting, AHiddenPlacedMarkerStartsTheHint) {
    start(GetParam());
    phase_1_paint_making* s = making();
    const CutPathKit::SegmentTable& seg = table->segments[0];
    const auto& hidden = seg.markers[2];
    game->seconds(0.6);   // the iron has left the canvas
    ASSERT_FALSE(s->cutting->cut_markers[hidden.pool]->isVisible());
    finger->down(hidden.position);
    EXPECT_EQ(s->cutting->cut_active, 1);
    EXPECT_TRUE(s->cutting->isScheduled(schedule_selector(CuttingStep::MovePencil)));
    EXPECT_TRUE(s->cutting->isScheduled(schedule_selector(CuttingStep::set_hint_cut)));
}

TEST_P(Cutting, ATouchBesideTheMarkersStartsNothing) {
    start(GetParam());
    phase_1_paint_making* s = making();
    finger->down({512.f, 100.f});
    finger->slide({512.f, 100.f}, table->points[5]);
    EXPECT_EQ(s->cutting->cut_active, 0);
    EXPECT_FALSE(s->cutting->isScheduled(schedule_selector(CuttingStep::MovePencil)));
    EXPECT_EQ(alphaAt(s->cutting->cut_texture, table->points[5]), 255);
}

// A lift within 0.2 s of a segment's end restarts the new segment at once; it is then cut as
// usual.
TEST_P(Cutting, ALiftRightAfterASegmentsEndRestartsTheNextOne) {
    start(GetParam());
    phase_1_paint_making* s = making();
    finger->cutSegment(1, 0.05);
    ASSERT_EQ(s->cutting->segment_no, 2);
    EXPECT_EQ(s->cutting->myindex, table->restarts[1].index);
    EXPECT_EQ(s->cutting->hint_brush->getPosition(), table->restarts[1].place);
    EXPECT_TRUE(s->cutting->cut_markers[table->segments[1].markers[0].pool]->isVisible());
    // (the off-cut's redraw 0.2 s after the end clears the stroke flag: the next touch waits)
    game->seconds(0.3);
    finger->cutSegment(2, 0.3);
    EXPECT_EQ(s->cutting->segment_no, 3) << "segment 2 is cut after the restart";
}

INSTANTIATE_TEST_SUITE_P(EveryStyle, Cutting, ::testing::Range(1, 7));

TEST(CutPathKitTest, PointsReadPastTheEndAnswerTheLastPoint) {
    engine::RefPtr<engine::PointArray> points(engine::PointArray::create(4));
    points->addControlPoint({1, 2});
    points->addControlPoint({3, 4});
    EXPECT_EQ(CutPathKit::pointAt(points.get(), 2), Vec2(3, 4));
    EXPECT_EQ(CutPathKit::pointAt(points.get(), 200), Vec2(3, 4));
    EXPECT_EQ(CutPathKit::pointAt(points.get(), -1), Vec2(1, 2));
    // the matching loop never tests an index at or past the count
    int start = 0, check = 5;
    std::vector<int> met;
    CutPathKit::matchPass(points.get(), 2, start, check, engine::Rect(0, 0, 10, 10), [&](int i) { met.push_back(i); });
    EXPECT_EQ(met, (std::vector<int>{0, 1}));
    points.reset();
    engine::AutoreleasePool::instance().drain();  // no frame runs here to empty the pool
}

}  // namespace
}  // namespace trouserstest
