// The night between two days: it clears the day's globals, plays for 12.5 s and hands over to a
// fresh shop; its back key works from 1.5 s and leaves at once.
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "hub/levelscreen.h"
#include "hub/ph14_Moon_View.h"
#include "shell/platform/Globals.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

// Boots with the night itself as the first scene, on globals that a played day has dirtied. The
// options leave the collector at its default, because the first test reads the analytics hit from
// it.
class Night : public gametest::GameTest {
protected:
    gametest::GameOptions options() const override {
        gametest::GameOptions o;
        o.firstScene = &ph14_Moon_View::scene;
        return o;
    }
    // Each value differs from the one the first test expects, so a night that skipped a reset
    // would fail there.
    void prepareStore() override {
        // What a day leaves behind.
        book_char = 2;
        iscome_dressupview = 1;
        iscapvisible = isdressvisible = true;
        CAP_var = 3;
        Dress_var = 7;
        Issizeviewopen = true;
    }
    ph14_Moon_View* night() const { return content<ph14_Moon_View>(); }
};

TEST_F(Night, ClearsTheDaysGlobalsAndSendsItsHit) {
    frames(1);
    ASSERT_NE(night(), nullptr);
    EXPECT_EQ(book_char, 0);
    EXPECT_EQ(iscome_dressupview, 0);
    EXPECT_FALSE(iscapvisible || isdressvisible);
    EXPECT_EQ(CAP_var, 0);
    EXPECT_EQ(Dress_var, 0);
    EXPECT_FALSE(Issizeviewopen);
    // This has to be fatal: front() below needs at least one hit.
    ASSERT_TRUE(game->awaitHits(1));
    EXPECT_NE(game->collector()->hits().front().query.find("ZQ_ph14_Moon_View"), std::string::npos);
}

TEST_F(Night, LeftAloneItHandsOverToAFreshShopAfterTwelveAndAHalfSeconds) {
    frames(1);
    ph14_Moon_View* first = night();
    // With the frame above this stops at about 12.42 s, just short of the 12.5 s hand-over; the
    // next 0.2 s crosses it, and 1.1 s more outlasts the iris.
    seconds(12.4);
    EXPECT_EQ(night(), first);
    seconds(0.2);
    EXPECT_EQ(night(), nullptr);  // the iris of 1.0 s
    seconds(1.1);
    EXPECT_NE(content<levelscreen>(), nullptr);
    // A count of 1 shows that the night was replaced, not left beneath the shop.
    EXPECT_EQ(Director::getInstance()->getSceneCount(), 1u);
}

TEST_F(Night, TheBackKeyDoesNothingBeforeOneAndAHalfSecondsThenLeavesAtOnce) {
    frames(1);
    // The first key comes at about 1.42 s and must be ignored, the second at about 1.63 s, past
    // the limit of 1.5 s.
    seconds(1.4);
    game->back();
    frames(1);
    ASSERT_NE(night(), nullptr);
    seconds(0.2);
    // Counted right before the key, so that only calls from here on enter the difference.
    const size_t shown = hostCalls("showMore");
    game->back();
    frames(1);
    EXPECT_NE(content<levelscreen>(), nullptr);  // no transition
    EXPECT_EQ(hostCalls("showMore"), shown + 2);  // the back key's and the fresh shop's
    // The clip playing then was stopped.
    for (const auto& clip : {"moon out up.mp3"})
        EXPECT_FALSE(game->audio().isAudible(clip, now()));
}

TEST_F(Night, TheMoonRisesAndSetsAndTheDayFadesIn) {
    frames(1);
    ph14_Moon_View* n = night();
    seconds(2.6);
    EXPECT_EQ(n->moonSkeleton->getPosition(), Vec2(512, 500));
    EXPECT_EQ(n->nightBackground->getOpacity(), 255);
    seconds(6.0);  // 8.6 s
    EXPECT_EQ(n->moonSkeleton->getPosition(), Vec2(512, 100));
    EXPECT_EQ(n->sunSkeleton->getPosition(), Vec2(512, 400));
    EXPECT_EQ(n->nightBackground->getOpacity(), 0);
    EXPECT_EQ(plays("moon out up.mp3"), 1u);
    EXPECT_EQ(plays("moon come down.mp3"), 1u);
    EXPECT_EQ(plays("sun out up.mp3"), 1u);
    // Either greeting may play, but only one of them and only once, hence the sum.
    EXPECT_EQ(plays("GOOD NIGHT .mp3") + plays("IT'S A NCIE COOL NIGHT.mp3"), 1u);
}

TEST_F(Night, TouchesChangeNothing) {
    frames(1);
    ph14_Moon_View* n = night();
    seconds(2.0);
    game->tap(512, 384);
    // The touches are recorded even though the scene ignores them: touchPoint ends where the drag
    // does.
    game->drag(100, 100, 900, 600, 0.5);
    EXPECT_EQ(night(), n);
    EXPECT_EQ(n->touchPoint, Vec2(900, 600));
}

}  // namespace
