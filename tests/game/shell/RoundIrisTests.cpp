// The round iris: its timing, the swap, the finish, the touch lock, one picture per transition.
#include "ShellFixture.h"

#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/SceneSwitch.h"
#include "shell/kit/TransitionRoundFade.h"
#include "tests/support/CountingLayer.h"

namespace shelltest {
namespace {

using testkit::CountingLayer;

engine::Scene* sceneWith(CountingLayer*& layer) {
    engine::Scene* scene = engine::Scene::create();
    layer = CountingLayer::create();
    scene->addChild(layer);
    return scene;
}

class RoundIrisTest : public ShellTest {
protected:
    void SetUp() override {
        start();
        outgoing = sceneWith(outLayer);
        keepOutgoing = outgoing;  // its layer is read after the transition replaced it
        SceneSwitch::replaceScene(outgoing);
        game->frames(1);
    }
    engine::Node* iris() const { return running()->getChildByTag(TransitionRoundFade::kIrisTag); }

    engine::Scene* outgoing = nullptr;
    engine::RefPtr<engine::Scene> keepOutgoing;
    CountingLayer* outLayer = nullptr;
};

TEST_F(RoundIrisTest, ShrinksSwapsAtHalfTimeGrowsBackAndInstallsTheSceneAfterTheFinish) {
    CountingLayer* inLayer = nullptr;
    engine::Scene* incoming = sceneWith(inLayer);
    SceneSwitch::replaceScene(TransitionRoundFade::create(1.5f, incoming, {255, 0, 0}));
    game->frames(1);
    const uint64_t entered = director()->getTotalFrames();  // the iris's first step: time 0
    ASSERT_NE(iris(), nullptr);
    EXPECT_FLOAT_EQ(iris()->getScale(), 17.f);
    EXPECT_EQ(iris()->getZOrder(), 2);
    EXPECT_EQ(iris()->getPosition(), engine::Vec2(512.f, 384.f));
    EXPECT_FALSE(incoming->isVisible());

    // A touch during the transition reaches neither scene.
    game->tap(512.f, 384.f);
    game->frames(45 - 2);  // to the frame before 0.75 s
    EXPECT_GT(iris()->getScale(), 1.f);
    EXPECT_FALSE(incoming->isVisible());
    EXPECT_TRUE(outgoing->isVisible());
    game->frames(1);  // 0.75 s: the picture at its own size and the swap
    EXPECT_EQ(director()->getTotalFrames() - entered, 45u);
    EXPECT_NEAR(iris()->getScale(), 1.f, 1e-4);
    EXPECT_TRUE(incoming->isVisible());
    EXPECT_FALSE(outgoing->isVisible());

    game->frames(45);  // 1.5 s: the finish; the scene is installed on the next frame
    EXPECT_NEAR(iris()->getScale(), 17.f, 1e-4);
    EXPECT_NE(running(), incoming);
    game->frames(1);
    EXPECT_EQ(running(), incoming);
    EXPECT_EQ(outLayer->began + inLayer->began, 0);
    game->tap(512.f, 384.f);
    EXPECT_EQ(inLayer->began, 1) << "touches flow again once the scene is installed";
}

TEST_F(RoundIrisTest, EachTransitionMakesAndRemovesItsOwnPicture) {
    for (int round = 0; round < 2; ++round) {
        CountingLayer* layer = nullptr;
        engine::Scene* incoming = sceneWith(layer);
        SceneSwitch::replaceScene(TransitionRoundFade::create(1.0f, incoming, {100, 100, 100}));
        game->frames(1);
        ASSERT_NE(iris(), nullptr);
        game->seconds(1.1);
        ASSERT_EQ(running(), incoming);
        EXPECT_EQ(game->host().findByTag(TransitionRoundFade::kIrisTag), nullptr);
    }
}

TEST_F(RoundIrisTest, TheColourIsKeptButChangesNothingDrawn) {
    auto* red = TransitionRoundFade::create(1.0f, engine::Scene::create(), {255, 0, 0});
    auto* black = TransitionRoundFade::create(1.0f, engine::Scene::create());
    EXPECT_EQ(red->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(black->getColor(), engine::Color3B::black());
    SceneSwitch::replaceScene(red);
    game->frames(1);
    auto* picture = dynamic_cast<engine::Sprite*>(iris());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getColor(), engine::Color3B::white());
}

}  // namespace
}  // namespace shelltest
