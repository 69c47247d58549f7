// Ironing by zones, the style load that opens the cutting and the switch to the sewing machine,
// checked on the scene as the finger leaves it.
#include "TrousersTestSupport.h"

#include <cmath>
#include <cstdio>

#include "engine/actions/PointArray.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Picture.h"
#include "shell/platform/Globals.h"
#include "shell/kit/SceneSwitch.h"
#include "workshops/trousers/paths/TrousersCutPaths.h"

namespace trouserstest {
namespace {

using engine::Vec2;

using gametest::showsPicture;

// One point inside each ironing zone, in the order of the zones' own table, so entry k goes with
// iron_zone_done[k]. The order matters: the tests below take index 6 as zone 7 and count on a move
// to each entry in turn adding exactly one zone.
constexpr Vec2 kZoneCentre[10] = {{388, 623}, {544, 622}, {723, 607}, {372, 439}, {553, 448},
                                  {727, 427}, {373, 667}, {370, 299}, {542, 686}, {735, 281}};

class Ironing : public TrousersTest {
protected:
    // The scene ignores touches for its first two seconds, so the wait here lets each test grab
    // the iron straight away.
    void SetUp() override {
        TrousersTest::SetUp();
        openMaking(1);
        seconds(2.0);
    }
};

TEST_F(Ironing, TouchesInTheFirstTwoSecondsDoNothing) {
    // Opening the scene again starts a fresh wait, because SetUp has already sat through the first
    // one. The 1.5 s below stays inside it.
    openMaking(2);
    TrousersFinger finger(*game);
    seconds(1.5);
    finger.down(making()->iron->getPosition());
    finger.move(kZoneCentre[0]);
    finger.up(kZoneCentre[0]);
    EXPECT_EQ(making()->cut_stage, 0);
    EXPECT_EQ(making()->ironed_zones, 0);
}

TEST_F(Ironing, OneZoneAMoveTheFirstUncountedInTableOrder) {
    TrousersFinger finger(*game);
    finger.down(making()->iron->getPosition());
    EXPECT_EQ(making()->cut_stage, 1);
    // Zone 7 lies just above zone 1: over both, a move counts zone 1 only.
    const Vec2 between{380, 645};
    finger.move(between);
    EXPECT_EQ(making()->ironed_zones, 1);
    EXPECT_EQ(making()->iron_zone_done[0], 1);
    EXPECT_EQ(making()->iron_zone_done[6], 0);
    // The next move over the same spot counts zone 7, the next nothing more.
    finger.move(between + Vec2(1, 0));
    EXPECT_EQ(making()->ironed_zones, 2);
    EXPECT_EQ(making()->iron_zone_done[6], 1);
    // Both zones under this spot are already marked done, so a third move finds nothing new and
    // the count stays at 2.
    finger.move(between + Vec2(2, 0));
    EXPECT_EQ(making()->ironed_zones, 2);
    // The iron and its probe follow the finger.
    EXPECT_EQ(making()->iron->getPosition(), between + Vec2(2, 0));
    EXPECT_EQ(making()->iron->getZOrder(), 1000);
}

TEST_F(Ironing, AReleaseSendsTheIronHomeAndKeepsTheCount) {
    TrousersFinger finger(*game);
    finger.down(making()->iron->getPosition());
    // One move to each of zones 1 to 6, which gives the count of 6 asserted next and leaves four
    // zones for the second grab.
    for (int k = 0; k < 6; ++k) finger.move(kZoneCentre[k == 0 ? 0 : k]);
    ASSERT_EQ(making()->ironed_zones, 6);
    finger.up(kZoneCentre[5]);
    EXPECT_EQ(making()->cut_stage, 0);
    // Touch is off while the iron travels home and comes back on within the 0.6 s waited below, so
    // the iron cannot be grabbed on its way.
    EXPECT_FALSE(making()->isTouchEnabled());
    seconds(0.6);
    EXPECT_TRUE(making()->isTouchEnabled());
    EXPECT_EQ(making()->iron->getPosition(), Vec2(900, 435));
    EXPECT_EQ(making()->ironed_zones, 6);
    EXPECT_EQ(plays("iron.mp3"), 1u);
    // The next grab needs the four others.
    finger.down(making()->iron->getPosition());
    // Zones 7 to 9 bring the kept count to nine and the stage is still 1. Only the tenth zone
    // moves it to 2, which shows that the six from the first drag were not lost.
    for (int k = 6; k < 9; ++k) finger.move(kZoneCentre[k]);
    EXPECT_EQ(making()->cut_stage, 1);
    finger.move(kZoneCentre[9]);
    EXPECT_EQ(making()->cut_stage, 2);
    EXPECT_EQ(plays("iron.mp3"), 2u) << "a new drag starts the iron's sound at once";
}

// The press lands well away from the iron's resting place at (900, 435). The drag then crosses
// zone 1 without counting it, so zones count only while the iron is held.
TEST_F(Ironing, ADragBesideTheIronDoesNotMoveIt) {
    TrousersFinger finger(*game);
    finger.down({600, 300});
    finger.move(kZoneCentre[0]);
    EXPECT_EQ(making()->cut_stage, 0);
    EXPECT_EQ(making()->ironed_zones, 0);
    EXPECT_EQ(making()->iron->getPosition(), Vec2(900, 435));
}

TEST_F(Ironing, TheTenthZoneLoadsThePathAndOpensTheCutting) {
    TrousersFinger finger(*game);
    finger.down(making()->iron->getPosition());
    for (int k = 0; k < 9; ++k) finger.move(kZoneCentre[k]);
    EXPECT_EQ(making()->cutting->mypointarray->count(), 0);
    finger.move(kZoneCentre[9]);
    EXPECT_EQ(making()->cut_stage, 2);
    // SetUp opened style 1, whose recorded path has 232 points. The array was empty one move
    // earlier, so the tenth zone alone triggers the load.
    EXPECT_EQ(making()->cutting->mypointarray->count(), 232);
    EXPECT_TRUE(making()->isTouchEnabled()) << "the load turns touch on again at once";
    EXPECT_TRUE(showsPicture(making()->cloth, "phase_1_panel_2_cloth.png"));
    EXPECT_EQ(making()->cloth->getZOrder(), 4);
    // The rest of that drag and its release do nothing.
    finger.move({700, 500});
    finger.up({700, 500});
    EXPECT_EQ(making()->cutting->cut_active, 0);
    seconds(1.0);
    EXPECT_EQ(plays("TIME TO CUT THE FABRIC .mp3"), 1u);
    seconds(0.6);
    // An x of 1250 is past the right edge of the 1024 wide canvas, so the iron is out of the way
    // of the cutting.
    EXPECT_EQ(making()->iron->getPosition(), Vec2(1250, 435));
}

// --- the style load ----------------------------------------------------------------------

class StyleLoad : public TrousersTest, public ::testing::WithParamInterface<int> {};

TEST_P(StyleLoad, LeavesThePathMarkersBrushAndPicturesOfTheStyle) {
    const int style = GetParam();
    openMaking(style);
    TrousersFinger finger(*game);
    finger.iron();
    phase_1_paint_making* s = making();
    const CutPathKit::PathTable& t = *TrousersCutPaths::style(style);
    ASSERT_EQ(s->cutting->mypointarray->count(), t.count);
    for (int i = 0; i < t.count; ++i) ASSERT_EQ(s->cutting->mypointarray->getControlPointAtIndex(i), t.points[i]) << i;
    // Each entry is the index just past its segment's last point, so segment k ends at
    // countPoint[k] - 1. The fourth therefore equals the whole count, and the fifth is one more:
    // 232 and 233 for style 1.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(s->cutting->count_point[k], t.countPoint[k]);
    EXPECT_EQ(s->cutting->count_point[4], t.count);
    EXPECT_EQ(s->cutting->count_point[5], t.count + 1);
    EXPECT_EQ(s->cutting->Start_Point_No, 0);
    EXPECT_EQ(s->cutting->myindex, 0);
    EXPECT_EQ(s->cutting->segment_no, 1);
    EXPECT_EQ(s->cutting->img_no, 1);
    EXPECT_EQ(s->cutting->hint_brush->getPosition(), t.hintStart);
    // marker 0 on point 0 and shown; the others of segment 1 placed but hidden; the rest parked
    const CutPathKit::SegmentTable& seg1 = t.segments[0];
    EXPECT_EQ(s->cutting->cut_markers[0]->getPosition(), t.points[0]);
    EXPECT_TRUE(s->cutting->cut_markers[0]->isVisible());
    EXPECT_EQ(s->cutting->cut_markers[seg1.markers[seg1.markerCount - 1].pool]->getPosition(), t.points[t.countPoint[1] - 1]);
    for (int m = 1; m < seg1.markerCount; ++m) {
        EXPECT_EQ(s->cutting->cut_markers[seg1.markers[m].pool]->getPosition(), seg1.markers[m].position);
        EXPECT_FALSE(s->cutting->cut_markers[seg1.markers[m].pool]->isVisible());
    }
    // Hiding a marker is not enough to disable it, since a hidden but placed marker still starts
    // the hint when touched. Markers outside segment 1 are therefore also parked far off the
    // canvas. The loop relies on segment 1 using the first markerCount entries of the pool.
    for (int m = seg1.markerCount; m < CuttingStep::kMarkers; ++m) {
        EXPECT_EQ(s->cutting->cut_markers[m]->getPosition(), Vec2(10000, 10000)) << m;
        EXPECT_FALSE(s->cutting->cut_markers[m]->isVisible()) << m;
    }
    EXPECT_EQ(seg1.markerCount, style == 3 ? 4 : 5);
    // the five sprites' pictures: the cloth stays smooth for every style
    static const char* kWords[] = {"", "first", "second", "third", "forth", "fifth", "six"};
    char name[96];
    EXPECT_TRUE(showsPicture(s->cloth, "phase_1_panel_2_cloth.png"));
    std::snprintf(name, sizeof name, "phase_1_paint_%d_cut_main_1.png", style);
    EXPECT_TRUE(showsPicture(s->cut_cloth, name)) << name;
    // Styles count from 1, so entry 0 of the words is only a filler. The spellings belong to the
    // picture names and must stay as they are: style 4 asks for
    // phase_1_cut_white_cut_forth_image_1.png.
    std::snprintf(name, sizeof name, "phase_1_cut_white_cut_%s_image_1.png", kWords[style]);
    EXPECT_TRUE(showsPicture(s->white_cut_image, name)) << name;
    std::snprintf(name, sizeof name, "phase_1_cut_white_full_%s_image_1.png", kWords[style]);
    EXPECT_TRUE(showsPicture(s->white_full_image, name)) << name;
    std::snprintf(name, sizeof name, "phase_1_paint_cut_%d_1.png", style);
    EXPECT_TRUE(showsPicture(s->cloth_dummy, name)) << name;
    EXPECT_EQ(s->white_full_image->getZOrder(), 4);
    // The load only prepares the hint; a touch on a marker starts it.
    EXPECT_FALSE(s->cutting->isScheduled(schedule_selector(CuttingStep::MovePencil)));
}

TEST_P(StyleLoad, AfterTheLastCutTheMachineOpensOnTime) {
    const int style = GetParam();
    openMaking(style);
    TrousersFinger finger(*game);
    finger.iron();
    for (int k = 1; k <= 3; ++k) finger.cutSegment(k);
    // The last segment, watched frame by frame from the moment it is cut.
    phase_1_paint_making* s = making();
    const CutPathKit::PathTable& t = *TrousersCutPaths::style(style);
    finger.down(t.segments[3].markers[0].position);
    Vec2 at = t.segments[3].markers[0].position;
    // Both loops watch segment_no because finishing the last segment resets it to 1. The finger
    // thus stops on the very move that ends the path, and the times below are measured from there.
    for (int i = t.countPoint[3]; i < t.count && s->cutting->segment_no == 4; ++i) {
        const Vec2 d = t.points[i] - at;
        // Splits the way to the next point into moves of at most 2 units: a distance of 5 gives 3
        // moves of about 1.67. Two equal points give no steps, so the division below is never
        // reached with zero.
        const int steps = static_cast<int>(std::ceil(std::hypot(d.x, d.y) / 2.f));
        for (int j = 1; j <= steps && s->cutting->segment_no == 4; ++j) finger.move(at + d * (float(j) / steps));
        at = t.points[i];
    }
    ASSERT_EQ(check_cloth_main_paint, 7);
    const double cut = now();
    EXPECT_FALSE(s->isTouchEnabled());
    EXPECT_EQ(s->cutting->Start_Point_No, 0);
    EXPECT_EQ(s->cutting->segment_no, 1);
    seconds(1.9);
    EXPECT_EQ(s->machine_ready, 0);
    // At 60 frames a second this is about 0.13 s, which carries the clock from 1.9 s to just past
    // 2.0 s.
    frames(8);   // 2.0 s and a frame or two: the switch and touch on, then off again for 1 s
    EXPECT_EQ(s->machine_ready, 1);
    EXPECT_FALSE(s->isTouchEnabled());
    EXPECT_TRUE(s->sewing->progress_bar->isVisible());
    // Each wait is worked out from the moment of the cut rather than from the previous check, so
    // rounding to whole frames does not add up.
    seconds(2.5 - (now() - cut));
    frames(1);
    EXPECT_FLOAT_EQ(s->sewing->layer_machine->getScaleX(), 1.f);
    seconds(3.05 - (now() - cut));
    EXPECT_TRUE(s->isTouchEnabled());
    // The switch comes 2 s after the cut and the hand hint 3 s after that, so the checks at 4.9 s
    // and 5.1 s close in on the 5 s mark from both sides.
    seconds(4.9 - (now() - cut));
    EXPECT_FALSE(s->hand_hint->isVisible());
    seconds(5.1 - (now() - cut));
    EXPECT_TRUE(s->hand_hint->isVisible()) << "the hand hint shows 3 s after the switch";
    EXPECT_EQ(plays("TIME TO STITCH THE BOTTOMS .mp3"), 1u);
}

INSTANTIATE_TEST_SUITE_P(EveryStyle, StyleLoad, ::testing::Range(1, 7));

TEST_F(Ironing, ALoadWithNoStyleOnlyRunsTheCommonSteps) {
    // The two values lie on either side of the styles 1 to 6 and of 7, which marks a finished
    // path.
    for (int value : {0, 8}) {
        check_cloth_main_paint = value;
        // Touch is turned off first so that finding it on afterwards proves the load did it.
        making()->setTouchEnabled(false);
        making()->set_array_point();
        EXPECT_TRUE(making()->isTouchEnabled());
        EXPECT_EQ(making()->cutting->mypointarray->count(), 0);
        EXPECT_EQ(making()->cloth->getZOrder(), 4);
        for (auto* marker : making()->cutting->cut_markers) EXPECT_FALSE(marker->isVisible());
        EXPECT_EQ(making()->machine_ready, 0);
    }
}

}  // namespace
}  // namespace trouserstest

namespace trouserstest {
namespace {

// A fabric colour outside 0 to 255 is held to the range rather than wrapped.
TEST_F(TrousersTest, AFabricColourOutOfRangeTintsWithinIt) {
    frames(1);
    check_paint = check_cloth_main_paint = 1;
    // Red lies above the range, green below it and blue inside it. Wrapping to eight bits would
    // give 44 and 236 for the first two instead of 255 and 0.
    R = 300.f, G = -20.f, B = 128.f;
    SceneSwitch::pushScene(phase_1_paint_making::scene());
    frames(1);
    ASSERT_NE(making(), nullptr);
    EXPECT_EQ(making()->cloth->getColor(), (engine::Color3B{255, 0, 128}));
}

}  // namespace
}  // namespace trouserstest

namespace trouserstest {
namespace {

// A plain function, so that its address can be stored in jacketFinishingScene.
engine::Scene* emptyScene() { return engine::Scene::create(); }

// Nothing in the game calls redirect_main; without the jacket's finishing scene it only logs,
// with it the making scene is replaced through the 3 s iris.
TEST_F(TrousersTest, RedirectMainGoesToTheJacketsFinishingSceneWhenThereIsOne) {
    openMaking(1);
    phase_1_paint_making::jacketFinishingScene = nullptr;
    making()->redirect_main();
    frames(2);
    EXPECT_NE(making(), nullptr);
    EXPECT_EQ(game->logCount("phase_1_paint_making: no jacket finishing scene to go to"), 1u);
    phase_1_paint_making::jacketFinishingScene = &emptyScene;
    making()->redirect_main();
    // Slightly longer than the 3 s iris, so the replacement has finished when the making scene is
    // looked for.
    seconds(3.2);
    EXPECT_EQ(making(), nullptr);
    // The pointer is static and outlives this test; left set, it would send a later redirect_main
    // to the empty scene.
    phase_1_paint_making::jacketFinishingScene = nullptr;
}

}  // namespace
}  // namespace trouserstest
