// The skirt and the top under a seeded random player: taps and drags, most of them on something
// the player can see, pauses and resumes, for a minute and a half of game time; then the back key.
// Nothing crashes, the scene stays itself until the player leaves, and the back key leaves.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "SkirtPlay.h"
#include "TopPlay.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/SettingPannel.h"

using engine::Vec2;

namespace skirttop {
namespace {

/// The middles of the visible, sized sprites on screen (the things a player would touch).
std::vector<Vec2> targets() {
    std::vector<Vec2> out;
    std::vector<engine::Node*> stack{engine::Director::getInstance()->getRunningScene()};
    while (!stack.empty()) {
        engine::Node* node = stack.back();
        stack.pop_back();
        if (!node || !node->isVisible() || dynamic_cast<SettingPannel*>(node)) continue;
        if (dynamic_cast<engine::Sprite*>(node) && node->getScaleX() != 0.f && node->getOpacity() > 0) {
            const engine::Size s = node->getContentSize();
            const Vec2 p = node->convertToWorldSpace({s.width / 2, s.height / 2});
            if (p.x >= 0 && p.x <= 1024 && p.y >= 0 && p.y <= 768) out.push_back(p);
        }
        for (engine::Node* child : node->getChildren()) stack.push_back(child);
    }
    return out;
}

/// Plays while `here` holds (the workshop may be left early through its settings overlay's home
/// control or its design book); answers whether it was still there at the end.
bool playAtRandom(gametest::GameHarness& game, uint32_t seed, double seconds, const std::function<bool()>& here) {
    std::mt19937 rng(seed);
    // The settings overlay's home control (top left) would end the play at once: kept clear.
    auto clear = [](const Vec2& p) { return p.x > 140.f || p.y < 640.f; };
    auto pick = [&]() -> Vec2 {
        const std::vector<Vec2> seen = targets();
        for (int tries = 0; tries < 8; ++tries) {
            const Vec2 p = !seen.empty() && rng() % 4 != 0 ? seen[rng() % seen.size()]
                                                           : Vec2{float(rng() % 1024), float(rng() % 768)};
            if (clear(p)) return p;
        }
        return {512.f, 384.f};
    };
    const int frames = int(seconds * 60);
    for (int f = 0; f < frames;) {
        if (!here()) return false;
        const int action = int(rng() % 10);
        if (action < 5) {
            game.tap(pick());
            game.frames(1 + int(rng() % 20));
            f += 21;
        } else if (action < 9) {
            const Vec2 a = pick(), b = pick();
            game.drag(a.x, a.y, b.x, b.y, 0.1 + (rng() % 100) / 100.0);
            game.frames(2);
            f += 70;
        } else {
            game.pause();
            game.frames(5);
            game.resume();
            game.frames(5);
            f += 10;
        }
    }
    return here();
}


class RandomSkirt : public SkirtTest, public ::testing::WithParamInterface<uint32_t> {};
class RandomTop : public TopTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(RandomSkirt, SurvivesARandomPlayerAndLeavesByTheBackKey) {
    if (playAtRandom(*game, GetParam(), 90.0, [this] { return skirt() != nullptr; })) {
        game->back();
        frames(3);
    }
    seconds(2.0);
    EXPECT_TRUE(onShop());
}

TEST_P(RandomTop, SurvivesARandomPlayerAndLeavesByTheBackKey) {
    if (playAtRandom(*game, GetParam(), 90.0, [this] { return top() != nullptr; })) {
        game->back();
        frames(3);
    }
    seconds(2.0);
    EXPECT_TRUE(onShop());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSkirt, ::testing::Values(1u, 2u, 3u));
INSTANTIATE_TEST_SUITE_P(Seeds, RandomTop, ::testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace skirttop
