/*
 * Starts the belt scene on a chosen panel and turns piece numbers and node positions into finger
 * input for the tests. The scene's start values are globals, so open() sets them before it pushes
 * the scene, and the helpers that reach through belt() need open() first. press() stores the time
 * that waitRunning() counts from.
 */
#include "BeltTestSupport.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/MenuItem.h"
#include "hub/levelscreen.h"
#include "shell/kit/SceneSwitch.h"
#include "tests/support/StepEntry.h"

namespace belttest {

using engine::Vec2;

gametest::GameOptions BeltTest::options() const {
    gametest::GameOptions o;
    o.firstScene = &levelscreen::scene;
    return o;
}

void BeltTest::open(Panel panel, int material, int buckle) {
    frames(1);
    belt_start_panel = int(panel);
    belt_start_material = material;
    belt_start_buckle = buckle;
    SceneSwitch::pushScene(gametest::enterStep(&Ph6_beltView::scene));
    frames(1);
    ASSERT_NE(belt(), nullptr);
}

void BeltTest::drag(Vec2 from, Vec2 to, double seconds) { game->drag(from.x, from.y, to.x, to.y, seconds); }

void BeltTest::dropMaterial(int i) {
    const Vec2 from = onScreen(belt()->materialButtons[size_t(i)]->getPosition());
    drag(from, {512.f, 230.f});
}

void BeltTest::dropBuckle(int i) {
    const Vec2 from = onScreen(belt()->buckles[size_t(i)]->getPosition());
    drag(from, {520.f, 250.f});
}

void BeltTest::toPunching(int material) {
    ASSERT_TRUE(waitForTouch());
    dropMaterial(material);
    ASSERT_TRUE(waitForTouch());
    tapNode(belt()->nextButton);
}

// Counts the limit in frames at 60 a second, so 0.2 s is at most 12 frames; with touch already on
// it runs none.
bool BeltTest::waitForTouch(double limit) {
    for (int i = 0; i < int(limit * 60) && !belt()->isTouchEnabled(); ++i) frames(1);
    return belt()->isTouchEnabled();
}

void BeltTest::press() {
    lastPress = now();
    tapNode(belt()->switchButton);
}

// The target is absolute, so time already spent since the press is taken off: pressed at 10.0,
// waitRunning(2) at 10.5 waits until 13.5, that is 3 s.
void BeltTest::waitRunning(double t) { seconds(beltStart() + t - now()); }

// Compares texture pointers, which works because the cache hands back the one texture it holds for
// a file. A null sprite shows nothing.
bool BeltTest::shows(const engine::Sprite* sprite, const std::string& file) {
    return sprite && sprite->getTexture() == engine::TextureCache::getInstance()->addImage(file);
}

int BeltTest::greenLights() const {
    int n = 0;
    for (const engine::Sprite* light : belt()->lights) n += shows(light, "pnl1_lightBottom_green.png") ? 1 : 0;
    return n;
}

// The bounding box is in the parent's coordinates, so the parent converts its middle, not the
// item. The tag indexes the array directly, with no minus one.
Vec2 BeltTest::keychainButton(int n) const {
    const engine::MenuItemImage* item = belt()->keychainList.button[size_t(n)];
    const engine::Rect box = item->getBoundingBox();
    return item->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()});
}

Vec2 BeltTest::onScreen(Vec2 layerPoint) const { return belt()->convertToWorldSpace(layerPoint); }

}  // namespace belttest
