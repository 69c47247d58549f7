// The gift table: the toys' drop, the lid, the three card pages and the ways out, played by taps
// and drags at design coordinates.
#include <gtest/gtest.h>

#include "SideGameFixture.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "shell/kit/SettingPannel.h"
#include "side_games/SideGamesState.h"
#include "side_games/ph10_Gift_View.h"

using namespace engine;

namespace {

// Plays the gift table from the toys' drop through the closing of the lid to the paper, ribbon and
// tag pages, and then each way out. The stages are timed: touch is off for the first 4.5 seconds
// and again for about four once the lid closes, and Next shows only after a card is tapped, so the
// helpers wait out one stage before they act on the next. Points are written in layer coordinates
// and converted before they reach the host. A toy counts as fallen once it has left this starting
// point.
constexpr Vec2 kToyStart{512, 1000};

class GiftTest : public sidegames::SideGameTest<ph10_Gift_View> {
protected:
    /// The layer's point on the screen (the layer is narrowed to 0.8 across).
    Vec2 screen(Vec2 layerPoint) const { return scene->convertToWorldSpace(layerPoint); }
    // Counts from first to last inclusive; a toy still in mid-fall counts too, as only its start
    // is compared.
    int toysFallenIn(int first, int last) const {
        int n = 0;
        for (int k = first; k <= last; ++k) n += scene->toy(k)->getPosition() != kToyStart;
        return n;
    }
    /// Drags the lid from its place to the layer point `to` (the lid rides 20 above the finger).
    void dragLidTo(Vec2 to) { drag(onScreen(scene->lid()), screen(to)); }
    // The wait brings touch on. With the finger at (512, 300) the lid rides at (512, 320), which
    // overlaps the target and closes it.
    void closeLid() {
        seconds(4.5);
        dragLidTo({512, 300});
        lift(screen({512, 300}));
    }
    /// Through the closing and the paper cards' swing, until touch is on again.
    void toThePaperPage() {
        // Touch is still off 3.9 seconds after the closing and back on at 4.1, so a shorter wait
        // would lose the first card tap.
        closeLid();
        seconds(4.1);
    }
    // The card's position is in its parent's space, so the parent converts it: a card at (170,
    // 635) is tapped at (170, 595).
    void tapCard(int page, int k) {
        const Sprite* card = scene->card(page, k);
        tap(card->getParent()->convertToWorldSpace(card->getPosition() - Vec2(0, 40)));  // below its clip
    }
    void tapNext() { tapNode(scene->nextButton()); }
};

TEST_F(GiftTest, OneToyOfEachGroupOfSixFallsAtItsTime) {
    for (int seed : {1, 2, 3}) {
        // The first pass uses the fixture's game. Later ones destroy the old harness before
        // building the next, so that two never share the engine's singletons and the globals.
        if (seed > 1) {
            TearDown();
            game.reset();
            gametest::GameOptions o = options();
            o.seed = uint64_t(seed);
            game = std::make_unique<gametest::GameHarness>(o);
            game->boot();
            frames(1);
            SceneSwitch::pushScene(ph10_Gift_View::scene());
            frames(1);
            // The old pointer belonged to the destroyed game and must be fetched again.
            scene = find<ph10_Gift_View>();
        }
        // The checks bracket each drop: none at 1.45 seconds, the first group by 1.55, the second
        // by 2.05 and the third by 2.55.
        seconds(1.45);
        EXPECT_EQ(toysFallenIn(1, 18), 0) << seed;
        seconds(0.1);
        EXPECT_EQ(toysFallenIn(1, 6), 1) << seed;
        EXPECT_EQ(toysFallenIn(7, 18), 0) << seed;
        seconds(0.5);
        EXPECT_EQ(toysFallenIn(7, 12), 1) << seed;
        EXPECT_EQ(toysFallenIn(13, 18), 0) << seed;
        seconds(0.5);
        EXPECT_EQ(toysFallenIn(13, 18), 1) << seed;
        seconds(1.0);
        // By 3.55 seconds the three fallen toys have all landed on the same spot; the other
        // fifteen are skipped.
        for (int k = 1; k <= 18; ++k) {
            if (scene->toy(k)->getPosition() != kToyStart) {
                EXPECT_EQ(scene->toy(k)->getPosition(), Vec2(512, 280));
            }
        }
    }
}

TEST_F(GiftTest, TouchWaitsForTheToysAndTheLidGoesHomeWhenLetGoEarly) {
    dragLidTo({700, 200});
    EXPECT_EQ(scene->lidState, ph10_Gift_View::kLidHome) << "touch is off before 4.5 s";
    lift(screen({700, 200}));
    seconds(4.5);
    EXPECT_TRUE(scene->isTouchEnabled());
    dragLidTo({700, 200});
    EXPECT_EQ(scene->lidState, ph10_Gift_View::kLidDragged);
    // The finger's 200 plus the lid's ride of 20.
    EXPECT_EQ(scene->lid()->getPosition(), Vec2(700, 220));
    lift(screen({700, 200}));
    EXPECT_EQ(scene->lidState, ph10_Gift_View::kLidHome);
    seconds(0.25);
    EXPECT_EQ(scene->lid()->getPosition(), Vec2(755, 160));
    dragLidTo({650, 220});  // grabbed again as the first time
    EXPECT_EQ(scene->lidState, ph10_Gift_View::kLidDragged);
}

TEST_F(GiftTest, AnyOverlapWithTheTargetClosesTheLidAndTouchRestsFourSeconds) {
    seconds(4.5);
    // The lid's corner barely over the target's corner closes it.
    const Rect target = scene->lidTarget()->getBoundingBox();
    // Measured before the press, because the grab's bounce changes the lid's size for a while.
    const Size lid = scene->lid()->getBoundingBox().size;
    // Puts the lid's centre where its right and top edges pass the target's left and bottom edges
    // by 1. With a lid 200 wide and a target starting at x 400, the centre is at 301 and the right
    // edge at 401. The final 20 takes off the lid's ride above the finger.
    const Vec2 corner(target.getMinX() - lid.width / 2 + 1, target.getMinY() - lid.height / 2 + 1 - 20);
    game->host().down(onScreen(scene->lid()).x, onScreen(scene->lid()).y);
    seconds(0.5);  // the grab's bounce is over: the lid has its full size again
    slide(onScreen(scene->lid()), screen(corner));
    EXPECT_EQ(scene->lidState, ph10_Gift_View::kLidClosed);
    EXPECT_EQ(plays("box close.mp3"), 1u);
    EXPECT_FALSE(scene->isTouchEnabled());
    lift(screen(corner));
    seconds(0.7);
    EXPECT_EQ(scene->lid()->getPosition(), Vec2(512, 280));
    // Together with the 0.7 above this makes 3.9 seconds, just short of the end of the rest.
    seconds(3.2);
    EXPECT_FALSE(scene->isTouchEnabled());
    seconds(0.2);
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_EQ(scene->touchOnCount, ph10_Gift_View::kTouchOnsBeforeTags);
    seconds(0.2);
    EXPECT_EQ(plays("CHOOSE THE FAVORITE WRAPPING PAPER .mp3"), 1u);
    // Once closed the lid stays where it is.
    drag(screen({512, 280}), screen({800, 500}));
    EXPECT_EQ(scene->lid()->getPosition(), Vec2(512, 280));
    EXPECT_EQ(plays("box close.mp3"), 1u);
}

TEST_F(GiftTest, EachPageNeedsACardBeforeNextAndTheChoicesDressTheBox) {
    toThePaperPage();
    EXPECT_FALSE(scene->nextButton()->isVisible());
    tapCard(1, 3);
    EXPECT_TRUE(scene->nextButton()->isVisible());
    EXPECT_TRUE(scene->overlay(1)->isVisible());
    EXPECT_FLOAT_EQ(scene->lid()->getScaleX(), 0.8f);
    tapCard(1, 5);  // another card replaces the paper
    seconds(0.5);
    tapNext();
    EXPECT_EQ(scene->pageNo, ph10_Gift_View::kRibbonPage);
    EXPECT_FALSE(scene->nextButton()->isVisible());
    // Lets the ribbon cards swing in; their positions are final only after that.
    seconds(2.1);
    EXPECT_EQ(scene->card(2, 1)->getPosition(), Vec2(170, 635));
    EXPECT_EQ(plays("SELECT A NICE RIBBON .mp3"), 1u);
    tapNext();  // hidden: nothing happens
    EXPECT_EQ(scene->pageNo, ph10_Gift_View::kRibbonPage);
    tapCard(2, 2);
    EXPECT_TRUE(scene->overlay(2)->isVisible());
    tapNext();
    seconds(2.1);
    EXPECT_EQ(scene->pageNo, ph10_Gift_View::kTagPage);
    tapCard(3, 6);
    EXPECT_TRUE(scene->overlay(3)->isVisible());
    seconds(0.6);
    EXPECT_EQ(plays("WOW THE GIFT BOX IS READY .mp3"), 1u);
    EXPECT_TRUE(scene->overlay(1)->isVisible()) << "earlier pages' choices stay";
}

TEST_F(GiftTest, TheLastNextPopsWithoutTheBackKeyHandshake) {
    // A marker value: the back key would turn it into 1, so finding 2 at the end shows that Next
    // took another way out.
    check_main_level = 2;
    toThePaperPage();
    for (int page = 1; page <= 3; ++page) {
        tapCard(page, 1);
        seconds(0.3);
        tapNext();
        // Covers the swing to the next page and, on the third round, the time until the scene
        // pops.
        seconds(2.1);
    }
    frames(1);
    EXPECT_TRUE(popped());
    EXPECT_EQ(check_main_level, 2);
}

TEST_F(GiftTest, TheBackKeyLeavesFromOneAndAHalfSeconds) {
    // Pressed too early on purpose; the single showMore call at the end shows that this press did
    // not count.
    game->back();
    frames(1);
    EXPECT_FALSE(popped());
    seconds(1.5);
    game->back();
    frames(1);
    EXPECT_TRUE(popped());
    EXPECT_EQ(check_main_level, 1);
    EXPECT_EQ(hostCalls("showMore"), 1u);
}

TEST_F(GiftTest, TheOverlaysHomePopsAtOnceAndKeepsTheAdvertMark) {
    // Set beforehand, so that a way out that cleared it would show, even up to a second after the
    // pop.
    fullads = true;
    EXPECT_EQ(which_level, ph10_Gift_View::kSceneCode);
    ASSERT_NE(setting_gift, nullptr);
    tapNode(setting_gift->homeButton());
    frames(1);
    EXPECT_TRUE(popped());
    seconds(1.0);
    EXPECT_TRUE(fullads);
}

}  // namespace
