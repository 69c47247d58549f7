// The side games' tests: the game booted on a plain first scene, with the side game pushed over
// it the way the shop pushes it (the shop itself is tested on its own).
#pragma once
#include "engine/director/Director.h"
#include "shell/kit/SceneSwitch.h"
#include "shell/screens/StandInTitleScene.h"
#include "tests/support/GameTest.h"

namespace sidegames {

template <class Scene>
class SideGameTest : public gametest::GameTest {
protected:
    gametest::GameOptions options() const override {
        gametest::GameOptions o;
        o.collector = false;
        o.firstScene = &StandInTitleScene::scene;
        return o;
    }
    void SetUp() override {
        GameTest::SetUp();
        frames(1);
        SceneSwitch::pushScene(Scene::scene());
        frames(1);
        scene = find<Scene>();
        ASSERT_NE(scene, nullptr);
    }
    /// Whether the side game has been popped (only the first scene is left).
    bool popped() const { return engine::Director::getInstance()->getSceneCount() == 1 && !find<Scene>(); }
    /// A node's centre on the screen (its parents' transforms included).
    engine::Vec2 onScreen(const engine::Node* node) const {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    /// A drag of the finger along straight steps, a move event a frame.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 20) {
        game->host().down(from.x, from.y);
        slide(from, to, steps);
    }
    /// The finger already down moves from `from` to `to`, a move event a frame.
    void slide(engine::Vec2 from, engine::Vec2 to, int steps = 20) {
        for (int i = 1; i <= steps; ++i) {
            const float t = float(i) / float(steps);
            game->host().move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
            frames(1);
        }
    }
    void lift(engine::Vec2 at) { game->host().up(at.x, at.y); }

    Scene* scene = nullptr;
};

}  // namespace sidegames
