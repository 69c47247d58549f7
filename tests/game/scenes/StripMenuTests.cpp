// The strip menus: how many times a release fires the item, and that the strip under the menu
// still gets the touch.
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "hosts/headless/Harness.h"
#include "shell/MenuTouchDown.h"
#include "tests/support/CountingLayer.h"

using namespace engine;

namespace {

/// The layer under a strip menu, as a scroll view would sit there: it counts the presses it sees.
using StripUnderneath = testkit::CountingLayer;

template <class MenuClass>
class StripMenuFixture {
public:
    StripMenuFixture() {
        harness.boot();
        harness.advanceFrames(1);
        strip = StripUnderneath::create();
        harness.runningScene()->addChild(strip);
        // One item over the whole canvas, so every press lands on it.
        MenuItem* item = MenuItem::create([this](Ref*) { ++fired; });
        item->setContentSize(Size(1024.f, 768.f));
        menu = MenuClass::create(item, nullptr);
        harness.runningScene()->addChild(menu, 1);
        harness.advanceFrames(1);
    }

    int release(float pressY, const std::vector<float>& moves, float releaseY) {
        fired = 0;
        harness.down(500.f, pressY);
        for (float y : moves) harness.move(500.f, y);
        harness.up(500.f, releaseY);
        return fired;
    }

    headless::Harness harness;
    StripUnderneath* strip = nullptr;
    MenuClass* menu = nullptr;
    int fired = 0;
};

struct ReleaseCase {
    float press;
    std::vector<float> moves;
    float release;
    int fires;
};
void PrintTo(const ReleaseCase& c, std::ostream* os) {
    *os << "press " << c.press << " release " << c.release << " fires " << c.fires;
}

class StripMenuRelease : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(StripMenuRelease, FiresOnceForEachTestThatHolds) {
    StripMenuFixture<MenuTouchDown> f;
    const ReleaseCase& c = GetParam();
    EXPECT_EQ(f.release(c.press, c.moves, c.release), c.fires);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StripMenuRelease,
    ::testing::Values(ReleaseCase{300, {302}, 303, 2},   // band, and up within 4
                      ReleaseCase{300, {250}, 240, 1},   // band only: 60 below a downward move
                      ReleaseCase{300, {400}, 700, 0},   // above the band, 400 above an upward move
                      ReleaseCase{300, {298}, 296, 2},   // band, and down by exactly 4
                      ReleaseCase{300, {302}, 295, 2},   // band, and below an upward move
                      ReleaseCase{300, {400}, 600, 0},   // the band's top edge is outside it
                      ReleaseCase{300, {200}, 150, 0},   // and so is its bottom edge
                      ReleaseCase{100, {101}, 100, 1},   // below the band, direction test only
                      ReleaseCase{300, {350, 305}, 303, 2},  // the latest move counts, not the first
                      ReleaseCase{300.2f, {301.5f}, 304.9f, 2}));  // whole units: 304 - 300 <= 4

TEST(StripMenu, DirectionTestsFailUntilTheFirstMoveAndThenKeepTheLatestMove) {
    StripMenuFixture<MenuTouchDown> f;
    // No move yet in the menu's life: only the band test can hold.
    EXPECT_EQ(f.release(300, {}, 302), 1);
    EXPECT_EQ(f.release(300, {302}, 303), 2);
    // The next press does not forget that move: released 1 above the press, test b holds again.
    EXPECT_EQ(f.release(300, {}, 301), 2);
}

TEST(StripMenu, CancelledTouchFiresNothingAndTheStripStillGetsEveryPress) {
    StripMenuFixture<MenuTouchDown> f;
    f.fired = 0;
    f.harness.down(500, 300);
    Director::getInstance()->touchDesign(TouchDispatcher::Phase::Cancelled, 1, Vec2(500, 300));
    EXPECT_EQ(f.fired, 0);
    EXPECT_EQ(f.release(300, {302}, 303), 2);
    EXPECT_EQ(f.strip->began, 2);
}

TEST(StripMenu, SingleTestVariantFiresAtMostOnce) {
    StripMenuFixture<MenuTouchDown1> f;
    EXPECT_EQ(f.release(620, {622}, 620), 1);
    EXPECT_EQ(f.release(660, {662}, 660), 0);
    EXPECT_EQ(f.release(187, {189}, 187), 0);
}

}  // namespace
