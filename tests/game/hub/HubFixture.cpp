/*
 * Starts each hub test directly in the shop with a chosen seed, and gives tests ways to find
 * customers, steer random draws and tell which scene is on top. Scene queries go by the director's
 * stack, where the shop alone counts as one scene and a workshop over it as two. Draws are steered
 * by reseeding the engine's shared generator, so priming must come right before the step that
 * consumes them.
 */
#include "HubFixture.h"

#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/SceneKit.h"
#include "tests/support/ExampleScripts.h"

using namespace engine;

namespace hubtest {

gametest::GameOptions HubFixture::options() const {
    gametest::GameOptions o;
    o.collector = false;
    o.seed = seed();
    o.firstScene = &levelscreen::scene;
    return o;
}

// The base set-up has to run first, as it provides the game that the frame advances. A failed
// assertion here keeps the test body from running.
void HubFixture::SetUp() {
    GameTest::SetUp();
    frames(1);
    ASSERT_NE(hub(), nullptr);
}

bool HubFixture::onHub() const { return hub() != nullptr && Director::getInstance()->getSceneCount() == 1; }

bool HubFixture::workshopOnTop() const {
    Director* director = Director::getInstance();
    // While a transition runs it is itself the running scene, so the workshop counts only once the
    // transition has ended.
    return director->getSceneCount() == 2 &&
           dynamic_cast<engine::TransitionScene*>(director->getRunningScene()) == nullptr;
}

Vec2 HubFixture::bubbleMiddle(const Node* bubble) {
    // Bubbles grow from their lower-left corner to 0.4 of the 256 x 240 picture.
    const Vec2 p = bubble->getPosition();
    return {p.x + 256 * 0.4f / 2, p.y + 240 * 0.4f / 2};
}

int HubFixture::customerOf(int kind) const {
    // Flags lie in rows of three per customer: customer 2 with kind 3 is index 5. The result 0
    // means nobody has that kind.
    for (int c = 1; c <= levelscreen::kCustomers; ++c)
        if (hub()->orderKindFlags[size_t(3 * (c - 1) + kind - 1)] == 1) return c;
    return 0;
}

bool HubFixture::primeDraws(int count, const std::function<bool(const std::vector<uint32_t>&)>& wanted,
                            uint64_t from) {
    std::vector<uint32_t> draws(static_cast<size_t>(count), 0u);
    for (uint64_t seed = from; seed < from + 1000000; ++seed) {
        engine::seedRandom(seed);
        for (uint32_t& d : draws) d = engine::arc4random();
        if (wanted(draws)) {
            // Testing the draws used them up; seeding again rewinds the generator so the game gets
            // the same numbers.
            engine::seedRandom(seed);
            return true;
        }
    }
    return false;
}

bool HubFixture::primeServedDraw(bool gift) {
    return primeDraws(2, [gift](const std::vector<uint32_t>& d) {
        // Both draws must agree: 20 and 30 suit a gift, 21 and 35 suit none, and 20 with 35 suits
        // neither.
        return ((d[0] % 10 == 0) == gift) && ((d[1] % 10 == 0) == gift);
    });
}

const LaunchTable::Row* HubFixture::pushedWorkshop() const {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    for (engine::Node* child : running ? running->getChildren() : std::vector<engine::Node*>{})
        if (auto* screen = dynamic_cast<GameScreen*>(child); screen && screen->startConfig().className)
            for (const LaunchTable::Row& row : LaunchTable::rows())
                if (std::string(row.sceneName) == screen->startConfig().className) return &row;
    return nullptr;
}

bool HubFixture::makeOrderAsScriptDoes(const std::string& script) {
    return gametest::playPartFromNow(*game, gametest::exampleScript(script), kPlay, kBookOk);
}

size_t HubFixture::logContaining(const std::string& fragment) const {
    size_t n = 0;
    for (const std::string& line : game->log())
        if (line.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace hubtest
