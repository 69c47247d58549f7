/*
 * Steps animation and progress actions by hand and checks the picture or percentage after each
 * step. The fixture gives every frame its own texture, so the shown frame can be told by comparing
 * texture pointers, without rendering. The run() helper starts an action, records the shown index
 * per step and stops the action once it is done. The numbers throughout rest on one rule: the
 * first step counts as time zero, so an action of n frames' length takes n + 1 steps. One test
 * goes through the Director's main loop instead.
 */
#include <vector>

#include "WidgetTestSupport.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/ProgressTo.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/director/Director.h"

using namespace engine;
using widgets_test::WidgetTest;

namespace {

constexpr float kFrame = 1.f / 60.f;

// Three frames of distinct colours and a sprite that starts on a fourth picture.
class AnimateTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The red values are 0, 80 and 160. Both vectors are filled in the same order, so index i
        // names the same picture in each.
        for (uint8_t i = 0; i < 3; ++i) {
            Texture2D* t = solid(8, 8, {uint8_t(80 * i), 0, 0, 255});
            textures.emplace_back(t);
            frames.push_back(SpriteFrame::createWithTexture(t, Rect(0, 0, 8, 8)));
            keepFrames.emplace_back(frames.back());
        }
        original = solid(8, 8, {0, 0, 255, 255});
        sprite = Sprite::createWithTexture(original.get());
    }

    /// The index of the frame the sprite shows (-1 for the original picture).
    int shown() const {
        // Compares pointers, not pixels, so each frame needs a texture object of its own.
        for (size_t i = 0; i < textures.size(); ++i)
            if (sprite->getTexture() == textures[i].get()) return int(i);
        return -1;
    }

    /// Starts `action` on the sprite and answers the frame shown after each 1/60 s step.
    std::vector<int> run(Animate* action, int steps) {
        // Holds the action for the whole run, as create() hands out an object that the caller does
        // not own.
        RefPtr<Animate> hold(action);
        action->startWithTarget(sprite);
        std::vector<int> seen;
        for (int i = 0; i < steps && !action->isDone(); ++i) {
            action->step(kFrame);
            // Recorded before stop(), so a change that stop() makes to the sprite is not in the
            // result, only in a later call of shown().
            seen.push_back(shown());
        }
        if (action->isDone()) action->stop();
        return seen;
    }

    std::vector<RefPtr<Texture2D>> textures;
    std::vector<SpriteFrame*> frames;
    std::vector<RefPtr<SpriteFrame>> keepFrames;  // past the frame's autorelease drain
    RefPtr<Texture2D> original;
    RefPtr<Sprite> sprite;
};

TEST_F(AnimateTest, EachFrameShowsForItsDelay) {
    // At 0.1 s a frame: frame i from 6i frames after the start; done once 0.3 s have passed.
    std::vector<int> expected;
    // Step i is i/60 s after the start, so 0.3 s is reached at i = 18, the 19th step. There 18 / 6
    // would be 3, and min keeps it at the last frame, 2.
    for (int i = 0; i < 19; ++i) expected.push_back(std::min(2, i / 6));
    Animate* animate = Animate::create(Animation::createWithSpriteFrames(frames, 0.1f));
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f);
    EXPECT_EQ(run(animate, 100), expected);
    EXPECT_EQ(shown(), 2) << "the last frame stays";
}

TEST_F(AnimateTest, ADelayOfZeroShowsTheLastFrameAtOnce) {
    Animate* animate = Animate::create(Animation::createWithSpriteFrames(frames, 0.f));
    // A single entry: the action is done after its first step.
    EXPECT_EQ(run(animate, 100), std::vector<int>{2});
}

TEST_F(AnimateTest, RestoresTheOriginalFrameWhenAsked) {
    Animation* animation = Animation::createWithSpriteFrames(frames, 0.1f);
    animation->setRestoreOriginalFrame(true);
    run(Animate::create(animation), 100);
    // Back on the original picture, which none of the three frames uses.
    EXPECT_EQ(shown(), -1);
    EXPECT_EQ(sprite->getContentSize(), Size(8, 8));
}

TEST_F(AnimateTest, LoopsAndPictureFilesAndReverse) {
    writePng("rope1.png", 8, 8, {255, 255, 255, 255});
    writePng("rope2.png", 8, 8, {0, 0, 0, 255});
    Animation* fromFiles = Animation::create();
    fromFiles->addSpriteFrameWithFileName("rope1.png");
    fromFiles->addSpriteFrameWithFileName("rope2.png");
    fromFiles->setDelayPerUnit(0.5f);
    fromFiles->setLoops(3);
    EXPECT_EQ(fromFiles->getFrameCount(), 2u);
    // Two frames of 0.5 s, three times over: 3 s.
    EXPECT_FLOAT_EQ(fromFiles->getDuration(), 3.f);

    Animation* looped = Animation::createWithSpriteFrames(frames, 0.1f, 2);
    std::vector<int> seen = run(Animate::create(looped), 100);
    // Two loops of 0.3 s make 36 steps, plus the first one at time zero.
    ASSERT_EQ(seen.size(), 37u);
    EXPECT_EQ(seen[18], 0) << "the second loop starts again at the first frame";
    EXPECT_EQ(seen.back(), 2);

    std::vector<int> backwards = run(Animate::create(Animation::createWithSpriteFrames(frames, 0.1f))->reverse(), 100);
    EXPECT_EQ(backwards.front(), 2);
    EXPECT_EQ(backwards.back(), 0);
}

TEST_F(AnimateTest, RunsForEverUnderRepeatForever) {
    Scene* scene = startScene();
    scene->addChild(sprite);
    sprite->runAction(RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, 0.1f))));
    std::vector<int> seen;
    for (int i = 0; i < 40; ++i) {
        Director::getInstance()->mainLoop();
        seen.push_back(shown());
    }
    // Round after round: 0.3 s a round, each frame for 0.1 s.
    EXPECT_EQ(seen[0], 0);
    EXPECT_EQ(seen[6], 1);
    EXPECT_EQ(seen[12], 2);
    // 18 steps are 0.3 s, so the new round begins on the very step where the old one ends, with no
    // step lost between them.
    EXPECT_EQ(seen[18], 0);
    EXPECT_EQ(seen[24], 1);
    EXPECT_EQ(seen[36], 0);
}

using ProgressActionTest = WidgetTest;

TEST_F(ProgressActionTest, FromToAndToIncludingZeroSeconds) {
    ProgressTimer* timer = ProgressTimer::create(Sprite::createWithTexture(solid(4, 4, {255, 255, 255, 255})));
    RefPtr<ProgressFromTo> instant(ProgressFromTo::create(0.f, 0.f, 80.f));
    instant->startWithTarget(timer);
    // Zero seconds must not lead to a division by zero: one step goes straight to the end value.
    instant->step(kFrame);
    EXPECT_TRUE(instant->isDone());
    EXPECT_FLOAT_EQ(timer->getPercentage(), 80.f);

    RefPtr<ProgressTo> to(ProgressTo::create(1.f, 20.f));
    to->startWithTarget(timer);  // starts from the 80 the timer shows now
    // The first step passes no time, so the percentage has not moved yet.
    to->step(kFrame);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 80.f);
    for (int i = 0; i < 30; ++i) to->step(kFrame);
    // Half of the second has passed: 80 + (20 - 80) * 0.5 = 50. The tolerance allows for rounding
    // in the summed steps.
    EXPECT_NEAR(timer->getPercentage(), 50.f, 0.01f);
    for (int i = 0; i < 30; ++i) to->step(kFrame);
    EXPECT_TRUE(to->isDone());
    EXPECT_FLOAT_EQ(timer->getPercentage(), 20.f);
}

}  // namespace
