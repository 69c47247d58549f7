// The strip menus: whether a release fires the item (once at most, however many of its tests
// hold), and that the strip under the menu still gets the touch.
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "hosts/headless/Harness.h"
#include "shell/kit/MenuTouchDown.h"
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

TEST_P(StripMenuRelease, FiresOnceWhenAnyTestHolds) {
    StripMenuFixture<MenuTouchDown> f;
    const ReleaseCase& c = GetParam();
    EXPECT_EQ(f.release(c.press, c.moves, c.release), c.fires);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StripMenuRelease,
    ::testing::Values(ReleaseCase{300, {302}, 303, 1},   // band, and up within 4: still one pick
                      ReleaseCase{300, {250}, 240, 1},   // band only: 60 below a downward move
                      ReleaseCase{300, {400}, 700, 0},   // above the band, 400 above an upward move
                      ReleaseCase{300, {298}, 296, 1},   // band, and down by exactly 4
                      ReleaseCase{300, {400}, 600, 0},   // the band's top edge is outside it
                      ReleaseCase{300, {200}, 150, 0},   // and so is its bottom edge
                      ReleaseCase{100, {101}, 100, 1},   // below the band, direction test only
                      ReleaseCase{100, {101}, 106, 0},   // below the band, 6 above an upward move
                      ReleaseCase{100, {99}, 95, 0},     // below the band, 5 below a downward move
                      ReleaseCase{100, {130, 99}, 96, 1},   // the latest move counts, not the first
                      ReleaseCase{100.2f, {101.5f}, 104.9f, 1}));  // whole units: 104 - 100 <= 4

TEST(StripMenu, TheDirectionTestsReadOnlyTheTouchsOwnMoves) {
    StripMenuFixture<MenuTouchDown> f;
    // Below the band only the direction tests can hold: a touch that has not moved fails both.
    EXPECT_EQ(f.release(100, {}, 101), 0);
    EXPECT_EQ(f.release(100, {102}, 103), 1);
    // The next press forgets that move: a plain tap beside it fires nothing either.
    EXPECT_EQ(f.release(100, {}, 101), 0);
    EXPECT_EQ(f.release(700, {650}, 700), 1) << "a move of its own still counts";
    EXPECT_EQ(f.release(700, {}, 700), 0) << "a plain tap above the band, after a move below it";
}

// Two buttons of a scrolling strip: a menu each inside a scroll view whose window (x 861 to
// 993, y 300 to 500) shows the first; the second stands above the window, in the middle band.
struct StripWindowFixture {
    StripWindowFixture() {
        harness.boot();
        harness.advanceFrames(1);
        strip = ScrollView::create(Size(132.f, 200.f));
        strip->setDirection(ScrollView::Direction::Vertical);
        strip->setContentSize(Size(50.f, 500.f));
        strip->setPosition(861.f, 300.f);
        harness.runningScene()->addChild(strip);
        for (int i = 0; i < 2; ++i) {
            MenuItem* item = MenuItem::create([this, i](Ref*) { ++fired[i]; });
            item->setContentSize(Size(100.f, 100.f));
            MenuTouchDown* menu = MenuTouchDown::create(item, nullptr);
            menu->setPosition(70.f, i == 0 ? 100.f : 260.f);
            strip->addChild(menu);
        }
        harness.advanceFrames(1);
    }
    headless::Harness harness;
    ScrollView* strip = nullptr;
    int fired[2] = {0, 0};
};

TEST(StripMenu, AButtonTakesAPressOnlyInsideItsStripsWindow) {
    StripWindowFixture f;
    f.harness.tap(931, 560);  // on the second button, above the window
    EXPECT_EQ(f.fired[1], 0);
    f.harness.tap(931, 420);  // on the first, inside the window
    EXPECT_EQ(f.fired[0], 1);
    // Scrolled down, the second button comes into the window and takes the press there.
    f.strip->setContentOffset(Vec2(0.f, -160.f));
    f.harness.advanceFrames(1);
    f.harness.tap(931, 420);
    EXPECT_EQ(f.fired[1], 1);
    EXPECT_EQ(f.fired[0], 1);
}

TEST(StripMenu, AStripHiddenBeforeTheReleaseFiresNothing) {
    StripWindowFixture f;
    f.harness.down(931, 420);
    f.strip->setVisible(false);
    f.harness.up(931, 420);
    EXPECT_EQ(f.fired[0], 0);
    f.strip->setVisible(true);
    f.harness.tap(931, 420);
    EXPECT_EQ(f.fired[0], 1);
}

TEST(StripMenu, CancelledTouchFiresNothingAndTheStripStillGetsEveryPress) {
    StripMenuFixture<MenuTouchDown> f;
    f.fired = 0;
    f.harness.down(500, 300);
    Director::getInstance()->touchDesign(TouchDispatcher::Phase::Cancelled, 1, Vec2(500, 300));
    EXPECT_EQ(f.fired, 0);
    EXPECT_EQ(f.release(300, {302}, 303), 1);
    EXPECT_EQ(f.strip->began, 2);
}

TEST(StripMenu, SingleTestVariantFiresAtMostOnce) {
    StripMenuFixture<MenuTouchDown1> f;
    EXPECT_EQ(f.release(620, {622}, 620), 1);
    EXPECT_EQ(f.release(660, {662}, 660), 0);
    EXPECT_EQ(f.release(187, {189}, 187), 0);
}

}  // namespace
