// Threading the needle on the shirt's first scene: the eye test of the bobbing thread hand, the
// hit (the thread through the eye, the chain's hand-over 1.5 s later) and the miss with its
// timeline (the hand's frames at 1.1 s, the voice and the hand down at 1.5 s, the bob again at
// 3.0 s, touch back at 3.6 s).
#include <gtest/gtest.h>

#include "ShirtTestSupport.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/TransitionRoundFade.h"
#include "shell/platform/Globals.h"
#include "workshops/shirt_shoes/Needle_Threading_Step.h"
#include "workshops/shirt_shoes/Phase05_ShirtView.h"
#include "workshops/shirt_shoes/Phase05_ShirtView_DrawPattern.h"

using engine::Vec2;

namespace shirttest {
namespace {

constexpr const char* kMissVoice = "thread not inside .mp3";

// Times in these tests run from the end of SetUp, once the parts are chosen and the threading has
// begun.
class FirstThreading : public ShirtTest {
protected:
    void SetUp() override {
        ShirtTest::SetUp();
        openStep("shirt");
        chooseAndGoOn();
    }
    // Looked up through parts() on every call, so it works only while the first scene can be
    // found; a test that goes on into the iris must keep the pointer beforehand.
    Needle_Threading_Step* step() const { return parts()->threading; }
    engine::Sprite* hand() const { return step()->threadHand; }
};

TEST_F(FirstThreading, TheHandsComeUpAndTapsInTheFirstHalfSecondAndSecondAreIgnored) {
    EXPECT_EQ(plays("tap button.mp3"), 4u) << "three parts and the next button";
    seconds(0.75);
    EXPECT_EQ(step()->leftHandBack->getPosition(), Vec2(161, 79));
    EXPECT_EQ(step()->leftHandFront->getPosition(), Vec2(161, 79));
    EXPECT_EQ(plays("PASS THE THREAD THREW THE NEEDLE.mp3"), 1u);
    seconds(0.6);
    tapAt({512, 384});  // 1.35 s: touch is still off
    // Long enough to expose a tap that was taken: a miss would speak and a hit would sound its
    // thread 1.5 s later, so both counts at zero prove it was ignored.
    seconds(2.0);
    EXPECT_EQ(plays(kMissVoice), 0u);
    EXPECT_EQ(plays("thread move left.mp3"), 0u);
}

TEST_F(FirstThreading, TheThreadIsInTheEyeOnlyWhileTheHandsBoxMeetsTheEyeSquare) {
    seconds(1.6);
    int in = 0, out = 0;
    for (int f = 0; f < 240; ++f) {
        frames(1);
        const engine::Rect box = hand()->getBoundingBox();
        // Worked out apart from the step's own flag. Only the left and top edges decide: a box
        // with its left at 725 meets the eye with its top at 450, but not at 447.
        const bool meets = box.getMinX() <= 730.f && box.getMaxY() >= 448.f;
        EXPECT_EQ(step()->threadInEye, meets) << "frame " << f << ", hand at y " << hand()->getPositionY();
        (meets ? in : out) += 1;
    }
    // The two counts guard the loop against a flag and a box that never change, which would agree
    // on every frame.
    EXPECT_GT(in, 20) << "the thread reaches the eye in every bob";
    EXPECT_GT(out, in) << "but only near the top of it";
}

TEST_F(FirstThreading, AHitThreadsBetweenTheLayersAndTheChainTakesOverOneAndAHalfSecondsLater) {
    seconds(1.6);
    threadTheNeedle();
    Needle_Threading_Step* threaded = step();  // the scene lives on under the iris
    EXPECT_EQ(hand()->getZOrder(), Needle_Threading_Step::kThreadZ);
    EXPECT_FALSE(parts()->isTouchEnabled()) << "touch off for good";
    // 1.45 s and then 0.1 s bracket the hand-over at 1.5 s, so one that comes early or late fails.
    seconds(1.45);
    EXPECT_NE(parts(), nullptr);
    EXPECT_EQ(plays("thread move left.mp3"), 0u);
    seconds(0.1);
    EXPECT_EQ(plays("thread move left.mp3"), 1u);
    auto* iris = dynamic_cast<TransitionRoundFade*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(iris, nullptr) << "the round iris";
    EXPECT_FLOAT_EQ(iris->getDuration(), 1.5f);
    EXPECT_EQ(iris->getColor(), engine::Color3B(100, 100, 100));
    EXPECT_LT(threaded->leftHandBack->getPositionY(), 79.f) << "Stop_Move took the hands down";
    // The iris starts at 1.5 s and lasts 1.5 s, so by 3.15 s the sleeve scene runs alone.
    // `threaded` must not be used from here on.
    seconds(1.6);
    ASSERT_NE(firstSleeve(), nullptr);
    EXPECT_EQ(which_level, 2001);
    // The chain replaces its scenes; pushing the sleeve scene would make three.
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 2u) << "the shop stays under the chain";
}

TEST_F(FirstThreading, AMissPlaysItsTimelineAndGivesTouchBackAfterThreeSixSeconds) {
    seconds(1.6);
    // The tap is judged by where the thread is, so it must wait until the thread has left the eye
    // or it would count as a hit.
    ASSERT_TRUE(untilThreadOutOfEye());
    tapAt({512, 384});
    EXPECT_EQ(hand()->getZOrder(), Needle_Threading_Step::kMissedZ) << "in front of the needle hand";
    // The waits add up from the tap: 1.05 and 1.15 s stand either side of the change of frame,
    // 1.45 and 1.55 s either side of the voice.
    seconds(1.05);
    EXPECT_TRUE(shows(hand(), "Phase05_right_1.png"));
    seconds(0.1);
    EXPECT_TRUE(shows(hand(), "Phase05_right_2.png")) << "the hand's frames from 1.1 s";
    seconds(0.3);
    EXPECT_EQ(plays(kMissVoice), 0u);
    seconds(0.1);
    EXPECT_EQ(plays(kMissVoice), 1u) << "the voice at 1.5 s";
    // Read just after the hand has turned back, hence a bound of 660 rather than exactly 635.
    const float tried = hand()->getPositionX();
    EXPECT_LT(tried, 660.f) << "the try went past the eye, to x 635";
    seconds(0.2);
    EXPECT_GT(hand()->getPositionX(), tried + 40.f) << "Move_Hand_Down brings it back from 1.5 s";
    seconds(0.9);  // 2.6 s
    EXPECT_EQ(hand()->getPosition(), Vec2(893, 90));
    seconds(0.35);  // 2.95 s
    EXPECT_FLOAT_EQ(hand()->getPositionY(), 90.f) << "held at y 90 until the bob";
    seconds(0.2);  // 3.15 s
    EXPECT_GT(hand()->getPositionY(), 90.f) << "bobbing again from 3.0 s";
    seconds(0.35);  // 3.5 s
    tapAt({512, 384});
    // A tap that was taken would bring a second voice after 1.5 s, so the count must be read after
    // this wait.
    seconds(1.6);
    EXPECT_EQ(plays(kMissVoice), 1u) << "touch still off at 3.5 s";
    ASSERT_TRUE(untilThreadOutOfEye());
    tapAt({512, 384});
    seconds(1.6);
    EXPECT_EQ(plays(kMissVoice), 2u) << "a second miss once touch is back";
    EXPECT_EQ(hand()->getZOrder(), Needle_Threading_Step::kMissedZ);
    // With the 1.6 s above this makes 3.7 s since the second miss, just past the 3.6 s at which
    // touch returns.
    seconds(2.1);
    threadTheNeedle();
    EXPECT_EQ(hand()->getZOrder(), Needle_Threading_Step::kThreadZ) << "a hit puts it back between the layers";
}

TEST_F(FirstThreading, TheBackKeyPopsToTheShopAlsoBetweenTheHitAndTheHandOver) {
    seconds(1.6);
    threadTheNeedle();
    // The hand-over is still 0.7 s away when the back key comes.
    seconds(0.8);
    game->back();
    frames(2);
    EXPECT_TRUE(onShop());
    EXPECT_GE(check_main_level, 1);
    // Outlasts those 0.7 s and the iris after them, so a hand-over that survived the pop would
    // have left the shop by now.
    seconds(3.0);
    EXPECT_TRUE(onShop()) << "the pending hand-over went with the scene";
}

// Has no SetUp of its own, because choosing the parts would use up the opening time this test
// measures.
class OpenFirstScene : public ShirtTest {};

TEST_F(OpenFirstScene, TheBackKeyDoesNothingInTheFirstOneAndAHalfSeconds) {
    openStep("shirt");
    seconds(1.3);
    game->back();
    frames(2);
    EXPECT_NE(parts(), nullptr);
    // Brings the total just past 1.6 s, so the same key now works.
    seconds(0.3);
    game->back();
    frames(2);
    EXPECT_TRUE(onShop());
}

}  // namespace
}  // namespace shirttest
