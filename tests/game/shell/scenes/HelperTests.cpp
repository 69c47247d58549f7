// The particle layer's one pending burst, the hint layer's ring and hand, and the jelly press.
#include <algorithm>

#include "SceneTestSupport.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/Effects.h"
#include "shell/kit/HintAnimation.h"
#include "shell/kit/HintTargets.h"
#include "shell/kit/SettingPannel.h"
#include "engine/actions/Actions.h"
#include "shell/kit/ParticleSetup.h"

using namespace engine;

namespace {

class HelperTest : public scenetest::WorkshopFixture {
protected:
    ParticleSetup* particles() const { return workshop()->particles(); }
    // Searches the children afresh at each call and returns them in child order, so an index can
    // mean another burst after a frame has passed. The pointers are plain ones and keep no burst
    // alive.
    std::vector<ParticleSystem*> bursts() const {
        std::vector<ParticleSystem*> found;
        for (Node* child : particles()->getChildren())
            if (auto* p = dynamic_cast<ParticleSystem*>(child)) found.push_back(p);
        return found;
    }
    HintAnimation* addHints() {
        HintAnimation* hints = HintAnimation::create();
        workshop()->addChild(hints, 200);
        return hints;
    }
};

TEST_F(HelperTest, ARequestWhileOneIsPendingTakesItsKindAndPointButKeepsItsTime) {
    particles()->ResetParticle(true, Vec2(100, 100), 2.0f);
    seconds(0.5);
    particles()->ResetParticle(false, Vec2(600, 300), 0.1f);
    // At 60 frames a second the half second above was 30 frames, so this ends on frame 119, one
    // short of the first request's 2.0 s. Had the second request's 0.1 s counted, the burst would
    // have come around frame 36.
    frames(119 - 30);
    EXPECT_TRUE(bursts().empty());
    frames(1);  // 2.0 s after the first request
    ASSERT_EQ(bursts().size(), 1u);
    EXPECT_EQ(bursts()[0]->getPosition(), Vec2(600, 300));
    // The z order tells the kinds apart: this one belongs to a request made with false, so the
    // second request replaced the first one's true.
    EXPECT_EQ(bursts()[0]->getZOrder(), ParticleSetup::kToolDoneZ);
    seconds(1.0);
    EXPECT_EQ(bursts().size(), 1u);
    EXPECT_EQ(plays("particle 1.mp3"), 1u);
}

TEST_F(HelperTest, BurstsComeOnTheNextTickAndThePhaseBurstAlwaysAboveTheCanvas) {
    particles()->ResetParticle(false, Vec2(200, 250), 0.f);
    frames(1);
    ASSERT_EQ(bursts().size(), 1u);
    EXPECT_EQ(bursts()[0]->getPosition(), Vec2(200, 250));
    EXPECT_TRUE(bursts()[0]->isActive());
    particles()->ResetParticle(true, Vec2(200, 250), 0.f);
    frames(1);
    ASSERT_EQ(bursts().size(), 2u);
    // Made second but found first: the children are ordered by z, not by age.
    ParticleSystem* phase = bursts()[0];  // drawn below the tool burst
    EXPECT_EQ(phase->getZOrder(), ParticleSetup::kPhaseDoneZ);
    // The requested (200, 250) is not used for this kind. y 868 is 100 above the top of the 768
    // high canvas.
    EXPECT_EQ(phase->getPosition(), Vec2(384, 868));
}

TEST_F(HelperTest, ARingHiddenDuringItsDelayIsNeverSeen) {
    HintAnimation* hints = addHints();
    hints->RoundHint(Vec2(400, 400), 1.0f);
    for (int i = 0; i < 30; ++i) {
        frames(1);
        ASSERT_EQ(hints->ringSprite()->getOpacity(), 0) << "frame " << i;
    }
    hints->HideRoundHint();
    // Runs to 2.0 s after the request, well past the 1.0 s at which the ring was due, so hiding
    // has to cancel the pending show as well. Checking every frame catches a flash of a single
    // one.
    for (int i = 0; i < 90; ++i) {
        frames(1);
        ASSERT_EQ(hints->ringSprite()->getOpacity(), 0) << "frame " << i;
    }
}

TEST_F(HelperTest, TheHandSlidesTheGivenTimesAndRestsAtItsStart) {
    HintAnimation* hints = addHints();
    Sprite* hand = hints->handSprite();
    // Starts after 4.0 s and makes two slides of 1 s. The sprite stands at x 462, 50 to the right
    // of the given 412.
    hints->OneWayHintAnimation(4.0f, 412, 599, 600, 400, 2, 1);
    seconds(3.9);
    EXPECT_EQ(hand->getOpacity(), 0);
    seconds(0.15);
    EXPECT_EQ(hand->getOpacity(), 255);
    EXPECT_TRUE(hand->isVisible());
    seconds(1.0);  // the first slide is over: the hand vanishes and comes back 0.2 s later
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), Vec2(462, 599));
    seconds(0.25);
    EXPECT_TRUE(hand->isVisible());
    // About 5.8 s in: the second slide began near 5.2 s and is under way, right and down towards
    // (600, 400).
    seconds(0.5);
    EXPECT_GT(hand->getPositionX(), 462.f);
    EXPECT_LT(hand->getPositionY(), 599.f);
    // Now about 7.8 s, long after the second slide ended near 6.2 s. A third would have moved the
    // hand or hidden it; it rests, visible, at its start.
    seconds(2.0);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), Vec2(462, 599));
    hints->HideHint();
    EXPECT_EQ(hand->getOpacity(), 0);
}

// What a player following the hints would touch: the ring, the hand's slide (from its fingertip's
// start to its end, on the canvas), a marker that pulses; never the overlay's home control, which
// pulses too but leaves (it is a way out instead), nor a hint not shown yet.
TEST_F(HelperTest, HintTargetsAreTheRingTheHandsSlideAndThePulsingMarkersButNotTheWayOut) {
    HintAnimation* hints = addHints();
    hints->setPosition(Vec2(10, 20));  // the layer's coordinates are not the canvas's
    hints->RoundHint(Vec2(300, 300), 1.0f);
    hints->OneWayHintAnimation(0.5f, 412, 599, 600, 400, 2, 1);
    Sprite* marker = Sprite::create("setting_next.png");
    marker->setPosition(Vec2(800, 150));
    workshop()->addChild(marker);
    marker->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.3f, 0.9f), ScaleTo::create(0.3f, 1.0f), nullptr)));
    workshop()->overlay()->AfterComletePhase();  // the home control pulses for ever

    auto kinds = [&] {
        std::vector<std::string> out;
        for (const SceneKit::HintTarget& t : SceneKit::hintTargets(engine::Director::getInstance()->getRunningScene())) out.push_back(t.what);
        return out;
    };
    frames(1);
    EXPECT_EQ(kinds(), std::vector<std::string>{"Sprite(\"setting_next.png\")"}) << "ring and hand still to come";
    seconds(1.1);
    const std::vector<SceneKit::HintTarget> found = SceneKit::hintTargets(engine::Director::getInstance()->getRunningScene());
    ASSERT_EQ(found.size(), 3u);
    // An unknown name yields a default-made target instead of dereferencing end(), so a missing
    // hint shows up as failed checks rather than a crash.
    auto named = [&](const std::string& what) {
        const auto it = std::find_if(found.begin(), found.end(), [&](const SceneKit::HintTarget& t) { return t.what == what; });
        return it == found.end() ? SceneKit::HintTarget{} : *it;
    };
    const SceneKit::HintTarget hand = named("hand"), ring = named("ring"), next = named("Sprite(\"setting_next.png\")");
    EXPECT_EQ(hand.kind, SceneKit::HintTarget::Kind::Drag);
    // The given points moved by the layer's (10, 20): 412 + 10 and 599 + 20. The hand is by now
    // some 0.6 s into its slide, yet the area must still hold the start, not where the hand
    // happens to be.
    EXPECT_TRUE(hand.area.containsPoint(Vec2(422, 619)));
    EXPECT_EQ(hand.to, Vec2(610, 420));
    EXPECT_EQ(ring.kind, SceneKit::HintTarget::Kind::Tap);
    EXPECT_TRUE(ring.area.containsPoint(Vec2(310, 320)));
    EXPECT_EQ(next.kind, SceneKit::HintTarget::Kind::Tap);
    EXPECT_TRUE(next.area.containsPoint(Vec2(800, 150)));

    const std::vector<Rect> exits = SceneKit::exitAreas(engine::Director::getInstance()->getRunningScene());
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_TRUE(exits[0].containsPoint(workshop()->overlay()->homeButton()->getPosition()));
    hints->HideHint();
    hints->HideRoundHint();
    // Only the pulsing marker is left, since hiding takes the ring and the hand off the list at
    // once, without a frame in between.
    EXPECT_EQ(SceneKit::hintTargets(engine::Director::getInstance()->getRunningScene()).size(), 1u);
}

TEST_F(HelperTest, JellyPressEndsAtFullSizeWhateverTheScaleBefore) {
    Sprite* sprite = Sprite::create("setting_next.png");
    // One axis above 1 and one below, so an animation that returned to the scale it found would
    // miss full size on both.
    sprite->setScale(3.f, 0.5f);
    workshop()->addChild(sprite);
    Effects::BouncingJelly_Square(sprite, 0.1f, 0.f);
    seconds(0.2);
    EXPECT_NE(sprite->getScaleX(), 1.f);
    seconds(0.15);
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 1.f);
}

}  // namespace
