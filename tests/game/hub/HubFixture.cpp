#include "HubFixture.h"

#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace hubtest {

gametest::GameOptions HubFixture::options() const {
    gametest::GameOptions o;
    o.collector = false;
    o.seed = seed();
    o.firstScene = &levelscreen::scene;
    return o;
}

void HubFixture::SetUp() {
    GameTest::SetUp();
    frames(1);
    ASSERT_NE(hub(), nullptr);
}

bool HubFixture::onHub() const { return hub() != nullptr && Director::getInstance()->getSceneCount() == 1; }

Vec2 HubFixture::bubbleMiddle(const Node* bubble) {
    // Bubbles grow from their lower-left corner to 0.4 of the 256 x 240 picture.
    const Vec2 p = bubble->getPosition();
    return {p.x + 256 * 0.4f / 2, p.y + 240 * 0.4f / 2};
}

int HubFixture::customerOf(int kind) const {
    for (int c = 1; c <= levelscreen::kCustomers; ++c)
        if (hub()->orderKindFlags[size_t(3 * (c - 1) + kind - 1)] == 1) return c;
    return 0;
}

size_t HubFixture::logContaining(const std::string& fragment) const {
    size_t n = 0;
    for (const std::string& line : game->log())
        if (line.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace hubtest
