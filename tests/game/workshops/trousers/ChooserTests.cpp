// The fabric and the style choosers at the head of the chain.
#include "TrousersTestSupport.h"

#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "hub/levelscreen.h"
#include "shell/platform/Globals.h"
#include "shell/kit/SceneSwitch.h"
#include "workshops/trousers/phase_1_paint_color_select.h"
#include "workshops/trousers/phase_1_paint_selection.h"
#include "tests/support/StepEntry.h"

namespace trouserstest {
namespace {

class Choosers : public TrousersTest {
protected:
    // The base fixture goes first, then one frame runs before the fabric chooser is pushed and one
    // after it, so that find() has a running scene to search. A fatal failure here skips the test
    // body, which is why the tests use fabric() without a null check.
    void SetUp() override {
        TrousersTest::SetUp();
        frames(1);
        SceneSwitch::pushScene(gametest::enterStep(&phase_1_paint_color_select::scene));
        frames(1);
        ASSERT_NE(fabric(), nullptr);
    }
    phase_1_paint_color_select* fabric() const { return find<phase_1_paint_color_select>(); }
    phase_1_paint_selection* style() const { return find<phase_1_paint_selection>(); }
};

TEST_F(Choosers, FabricThenStyleSetTheChainsGlobalsAndOpenTheMakingScene) {
    EXPECT_EQ(which_level, 100);
    seconds(0.9);
    tapNode(fabric()->pages[3]);
    EXPECT_EQ(check_paint, 0) << "touch is off for the first second";
    seconds(1.0);   // the pages are at rest
    tapNode(fabric()->pages[3]);
    EXPECT_EQ(check_paint, 3);
    EXPECT_FALSE(fabric()->isTouchEnabled());
    seconds(0.5 + 1.5 + 0.1);   // navigation, then the round iris
    ASSERT_NE(style(), nullptr);
    EXPECT_EQ(which_level, 101);
    EXPECT_EQ(R, 93.f);
    EXPECT_EQ(G, 14.f);
    EXPECT_EQ(B, 25.f);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(style()->page_items[i]->getColor(), (engine::Color3B{93, 14, 25}));
    seconds(2.0);
    tapNode(style()->pages[5]);
    EXPECT_EQ(check_paint, 5);
    EXPECT_EQ(check_cloth_main_paint, 5);
    // 0.95 s stops just short of the 1.0 s wait, so the making scene must not exist yet. The next
    // 3.1 s bring the total to 4.05 s, just past the wait and the iris together.
    seconds(0.95);
    EXPECT_EQ(making(), nullptr);
    seconds(3.1);   // 1.0 s, then the 3 s iris
    ASSERT_NE(making(), nullptr);
    EXPECT_EQ(which_level, 102);
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 2u) << "the shop stays underneath";
}

// The style chooser opened without a fabric keeps the shapes' own colours and R, G, B.
TEST_F(Choosers, WithoutAFabricTheShapesKeepTheirColours) {
    check_paint = 0;
    // Three different values, so that a write to R, G or B, or a mix-up between them, shows in the
    // checks below.
    R = 1.f, G = 2.f, B = 3.f;
    SceneSwitch::pushScene(gametest::enterStep(&phase_1_paint_selection::scene));
    frames(1);
    ASSERT_NE(style(), nullptr);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(style()->page_items[i]->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(R, 1.f);
    EXPECT_EQ(G, 2.f);
    EXPECT_EQ(B, 3.f);
}

TEST_F(Choosers, ATapBesideThePagesDoesNothing) {
    // Waits out the first second without touch, so an unchanged check_paint is due to where the
    // tap lands.
    seconds(2.0);
    tap({512, 120});
    EXPECT_EQ(check_paint, 0);
    EXPECT_TRUE(fabric()->isTouchEnabled());
}

TEST_F(Choosers, TheBackKeyBetweenTheTapAndTheNavigationPopsToTheShop) {
    seconds(2.0);
    tapNode(fabric()->pages[2]);
    // 0.2 s is still inside the 0.5 s before navigation. The 2.0 s after the back key cover the
    // rest of that delay and the 1.5 s iris, so a navigation still pending would have run before
    // the checks.
    seconds(0.2);
    game->back();
    EXPECT_EQ(check_main_level, 1);
    seconds(2.0);
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
    EXPECT_NE(content<levelscreen>(), nullptr);
}

TEST_F(Choosers, ThePagesComeToRestOnTheirGrid) {
    seconds(1.9);
    // Slot 0 is filler, because the pages are counted from 1.
    const engine::Vec2 places[7] = {{}, {225, 663}, {547, 663}, {827, 663}, {229, 400}, {547, 400}, {827, 400}};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(fabric()->pages[i]->getPosition(), places[i]);
        EXPECT_FLOAT_EQ(fabric()->pages[i]->getRotation(), 0.f);
    }
}

}  // namespace
}  // namespace trouserstest
