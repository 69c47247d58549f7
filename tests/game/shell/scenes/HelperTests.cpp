// The particle layer's one pending burst, the hint layer's ring and hand, and the jelly press.
#include "SceneTestSupport.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/Effects.h"
#include "shell/kit/HintAnimation.h"
#include "shell/kit/ParticleSetup.h"

using namespace engine;

namespace {

class HelperTest : public scenetest::WorkshopFixture {
protected:
    ParticleSetup* particles() const { return workshop()->particles(); }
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
    frames(119 - 30);
    EXPECT_TRUE(bursts().empty());
    frames(1);  // 2.0 s after the first request
    ASSERT_EQ(bursts().size(), 1u);
    EXPECT_EQ(bursts()[0]->getPosition(), Vec2(600, 300));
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
    ParticleSystem* phase = bursts()[0];  // drawn below the tool burst
    EXPECT_EQ(phase->getZOrder(), ParticleSetup::kPhaseDoneZ);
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
    for (int i = 0; i < 90; ++i) {
        frames(1);
        ASSERT_EQ(hints->ringSprite()->getOpacity(), 0) << "frame " << i;
    }
}

TEST_F(HelperTest, TheHandSlidesTheGivenTimesAndRestsAtItsStart) {
    HintAnimation* hints = addHints();
    Sprite* hand = hints->handSprite();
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
    seconds(0.5);
    EXPECT_GT(hand->getPositionX(), 462.f);
    EXPECT_LT(hand->getPositionY(), 599.f);
    seconds(2.0);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), Vec2(462, 599));
    hints->HideHint();
    EXPECT_EQ(hand->getOpacity(), 0);
}

TEST_F(HelperTest, JellyPressEndsAtFullSizeWhateverTheScaleBefore) {
    Sprite* sprite = Sprite::create("setting_next.png");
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
