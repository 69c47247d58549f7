// The measuring booth: the customer's views and the arrows, the dish, the tape laid and
// stretched by drags at design coordinates, the counter, the result rows and the ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "SideGameFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "shell/platform/Globals.h"
#include "side_games/Phase15_MeasureVIew.h"

using namespace engine;
using Booth = Phase15_MeasureVIew;

namespace {

struct Marks {
    Vec2 start, end;
};
const Marks kMarks[] = {{{335, 430}, {675, 430}}, {{412, 430}, {620, 430}}, {{412, 430}, {620, 430}},
                        {{380, 625}, {640, 625}}, {{512, 190}, {512, 675}}};

// Every test runs on several seeds: other customers, other measures, other first views.
class MeasureTest : public sidegames::SideGameTest<Booth>, public ::testing::WithParamInterface<uint64_t> {
protected:
    gametest::GameOptions options() const override {
        gametest::GameOptions o = SideGameTest::options();
        o.seed = GetParam();
        return o;
    }
    Vec2 screen(Vec2 layerPoint) const { return scene->convertToWorldSpace(layerPoint); }
    void tapArrow(int tag) {
        const Menu* menu = scene->arrowMenu(tag);
        tapNode(menu->getChildren().front());
    }
    /// Turns the customer (one right arrow a turn) until the view suits the measure, then waits
    /// for the dish.
    void bringTheDish() {
        for (int turns = 0; turns < 4 && !Booth::viewSuits(scene->measureKind, scene->customerView); ++turns) {
            tapArrow(Booth::kRightTag);
            seconds(0.9);
        }
        ASSERT_TRUE(Booth::viewSuits(scene->measureKind, scene->customerView));
        seconds(2.6);
    }
    void move(Vec2 layerPoint) {
        const Vec2 p = screen(layerPoint);
        game->host().move(p.x, p.y);
        frames(1);
    }
    void down(Vec2 layerPoint) {
        const Vec2 p = screen(layerPoint);
        game->host().down(p.x, p.y);
        frames(1);
    }
    void up(Vec2 layerPoint) {
        const Vec2 p = screen(layerPoint);
        game->host().up(p.x, p.y);
        frames(1);
    }
    /// Lays the case on the start mark (the case rides 100 above the finger).
    void layTheCase() {
        const Marks& m = kMarks[scene->measureKind - 1];
        const Rect box = scene->measureCase()->getBoundingBox();
        const Vec2 grip(box.getMidX(), box.getMidY());
        down(grip);
        const Vec2 finger = m.start - Vec2(0, 100);
        for (int i = 1; i <= 10; ++i) move(grip + (finger - grip) * (float(i) / 10.f));
        seconds(0.6);  // the turn over the snap zone
        move(finger);
        up(finger);
        seconds(0.6);
    }
    /// Takes the tape's end just past the case and stretches it towards `to` (a fraction of the
    /// way to the end mark, the tape's tip running 540/510 of the finger's distance).
    void stretch(float fraction) {
        const Marks& m = kMarks[scene->measureKind - 1];
        const Vec2 along = (m.end - m.start) / (m.end - m.start).length();
        const Vec2 grab = m.start + along * 110.f;
        down(grab);
        const Vec2 to = m.start + (m.end - m.start) * (fraction * 510.f / 540.f);
        for (int i = 1; i <= 12; ++i) move(grab + (to - grab) * (float(i) / 12.f));
        move(to + Vec2(0.5f, 0.5f));
    }
    void measureOnce() {
        bringTheDish();
        layTheCase();
        stretch(1.0f);
        const Marks& m = kMarks[scene->measureKind - 1];
        up(m.end);
    }
};

TEST_P(MeasureTest, AVisitDrawsThreeDistinctKindsAndTheCounterRestsAt37) {
    EXPECT_EQ(scene->countValue, 37);
    EXPECT_EQ(Booth::countFor(0.25f), 37);
    EXPECT_EQ(Booth::countFor(0.671f), 100);
    std::set<int> kinds;
    for (int m = 0; m < 3; ++m) {
        kinds.insert(scene->measureKind);
        measureOnce();
        EXPECT_EQ(scene->resultRows, m + 1) << "the measure of kind " << scene->measureKind << " finished";
        seconds(1.6);
    }
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_TRUE(scene->resultPanel()->isVisible());
    EXPECT_EQ(plays("GREAT JOB ALL DONE .mp3"), 1u);
}

TEST_P(MeasureTest, TheDishComesOnlyForAViewThatSuitsTheMeasure) {
    const int kind = scene->measureKind;
    const bool frontSuits = Booth::viewSuits(kind, 1);
    seconds(2.6);
    EXPECT_EQ(scene->dish()->getPositionX() < 1000.f, frontSuits);
    if (frontSuits) {
        EXPECT_FALSE(scene->arrowMenu(Booth::kRightTag)->isTouchEnabled()) << "the arrows wait while the dish is in";
        EXPECT_EQ(scene->arrowMenu(Booth::kRightTag)->getOpacity(), 150);
    }
    for (int view = 1; view <= 4; ++view)
        EXPECT_EQ(Booth::viewSuits(kind, view), kind == 2 ? view == 3 : kind == 5 ? view % 2 == 0 : view == 1);
}

TEST_P(MeasureTest, ATurnTakesTheArrowsOffForHalfASecondBehindTheCurtain) {
    if (Booth::viewSuits(scene->measureKind, 1)) GTEST_SKIP() << "this seed's first measure needs no turn";
    tapArrow(Booth::kRightTag);
    EXPECT_EQ(scene->customerView, 2);
    EXPECT_FALSE(scene->arrowMenu(Booth::kLeftTag)->isEnabled());
    tapArrow(Booth::kRightTag);  // ignored while the curtain moves
    EXPECT_EQ(scene->customerView, 2);
    seconds(0.45);
    EXPECT_FLOAT_EQ(scene->curtain()->getPositionY(), 454.f);
    EXPECT_TRUE(scene->figure(2)->isVisible());
    EXPECT_GT(scene->figure(2)->getScaleX(), 0.f);
    seconds(0.1);
    if (!Booth::viewSuits(scene->measureKind, 2)) {
        EXPECT_TRUE(scene->arrowMenu(Booth::kLeftTag)->isEnabled());
        tapArrow(Booth::kLeftTag);  // back to the front
        seconds(0.6);
        EXPECT_EQ(scene->customerView, 1);
        tapArrow(Booth::kLeftTag);
        seconds(0.6);
        EXPECT_EQ(scene->customerView, 4);
        EXPECT_LT(scene->figure(4)->getScaleX(), 0.f) << "view 4 is view 2 mirrored";
    }
}

TEST_P(MeasureTest, FinishingNeedsTheCaseOnTheStartAndTheTipOnTheEnd) {
    bringTheDish();
    layTheCase();
    stretch(0.8f);  // the tip stops short of the end mark
    EXPECT_EQ(scene->resultRows, 0);
    EXPECT_EQ(scene->countValue, Booth::countFor(scene->tapeStrip()->getScaleY()));
    EXPECT_GT(scene->countValue, 37);
    up(kMarks[scene->measureKind - 1].start);
    seconds(0.4);
    EXPECT_EQ(scene->countValue, 37) << "the tape runs back into its case";
    stretch(1.0f);
    EXPECT_EQ(scene->resultRows, 1);
    const int kind = scene->measureKind;
    EXPECT_TRUE(scene->valueLabel(kind)->isVisible());
    EXPECT_EQ(scene->valueLabel(kind)->getString(), scene->countLabel()->getString());
    EXPECT_EQ(scene->idleAnimOn, 1) << "the measure's end brings the idle animations back, whatever the kind";
    EXPECT_FALSE(scene->arrowMenu(Booth::kRightTag)->isTouchEnabled()) << "the arrows wait for the next measure";
    up(kMarks[kind - 1].end);
    seconds(1.3);
    EXPECT_EQ(scene->measureKind, kind);
    seconds(0.25);
    EXPECT_NE(scene->measureKind, kind) << "the next measure comes 1.5 s after the last";
}

TEST_P(MeasureTest, OkPopsAndReportsTheFittingRoomDone) {
    EXPECT_EQ(sizeComplete, 1);
    Issizeviewopen = true;
    for (int m = 0; m < 3; ++m) {
        measureOnce();
        seconds(1.6);
    }
    ASSERT_TRUE(scene->resultPanel()->isVisible());
    sizeComplete = 0;
    tapNode(scene->okItem());
    frames(1);
    EXPECT_TRUE(popped());
    EXPECT_FALSE(Issizeviewopen);
    EXPECT_EQ(sizeComplete, 1);
    EXPECT_TRUE(issizeviewchecker);
    EXPECT_EQ(check_main_level, 0);
}

TEST_P(MeasureTest, TheBackKeyLeavesTheFittingRoomOpen) {
    Issizeviewopen = true;
    seconds(1.5);
    game->back();
    frames(1);
    EXPECT_TRUE(popped());
    EXPECT_TRUE(Issizeviewopen);
    EXPECT_FALSE(issizeviewchecker);
    EXPECT_EQ(check_main_level, 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MeasureTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

}  // namespace
