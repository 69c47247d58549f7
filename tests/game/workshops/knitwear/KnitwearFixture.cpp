#include "KnitwearFixture.h"

#include <cstdlib>

#include "engine/director/TransitionScene.h"
#include "engine/render/Image.h"
#include "shell/kit/PhotoCapture.h"
#include "shell/platform/Globals.h"
#include "shell/kit/SceneSwitch.h"
#include "shell/kit/StepChain.h"
#include "workshops/jacket/JacketChain.h"
#include "workshops/knitwear/KnitwearChains.h"
#include "tests/support/StepEntry.h"

namespace knittest {

engine::Scene* shopStandIn() { return engine::Scene::create(); }

gametest::GameOptions KnitwearTest::options() const {
    gametest::GameOptions o;
    o.collector = false;
    o.firstScene = &shopStandIn;
    return o;
}

// All three flags are written on each call, so nothing remains of an earlier item and Item::None
// clears them all.
void KnitwearTest::setItem(Item item) {
    isCapView = item == Item::Cap;
    isMaflarView = item == Item::Muffler;
    isjecket = item == Item::Jacket;
}

void KnitwearTest::enter(engine::Scene* (*factory)()) {
    frames(1);
    // A step is made the way its chain makes it: the order's chain for the garment chooser, which
    // several chains share, the one chain that has it for any other step (see StepEntry.h).
    const SceneKit::StepChain* chain = isCapView ? &kCapChain : isMaflarView ? &kMufflerChain : isjecket ? &kJacketChain : nullptr;
    SceneSwitch::pushScene(gametest::enterStep(factory, chain));
    frames(1);
}

// Both conditions are needed: a depth of 1 alone would also accept a transition that is still
// running.
bool KnitwearTest::backInShop() const { return depth() == 1 && !inTransition(); }

bool KnitwearTest::inTransition() {
    return dynamic_cast<engine::TransitionScene*>(engine::Director::getInstance()->getRunningScene()) != nullptr;
}

engine::Vec2 KnitwearTest::onScreen(const engine::Node* layer, engine::Vec2 layerPoint) {
    return layer->convertToWorldSpace(layerPoint);
}

void KnitwearTest::press(engine::Vec2 p) {
    game->host().down(p.x, p.y);
    game->host().up(p.x, p.y);
}

// The box is in the parent's space, hence the parent's conversion. A failed assertion leaves only
// this helper, and the calling test goes on.
void KnitwearTest::pressNode(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    const engine::Rect box = node->getBoundingBox();
    const engine::Node* parent = node->getParent();
    const engine::Vec2 mid(box.getMidX(), box.getMidY());
    press(parent ? parent->convertToWorldSpace(mid) : mid);
}

void KnitwearTest::snapshot(const std::string& name) {
    const char* dir = std::getenv("SEAMLARK_SNAPSHOT_DIR");
    if (!dir || !*dir) return;
    engine::RefPtr<engine::Image> picture = PhotoCapture::take({engine::Director::getInstance()->getRunningScene()});
    if (picture) picture->saveToFile(std::string(dir) + "/" + name);
}

bool KnitwearTest::sounding(const std::string& clip) const {
    // Finished plays are listed too, so end times decide; one ending exactly now no longer counts
    // as sounding.
    for (const engine::PlayInterval* p : game->audio().effectsOf(clip))
        if (p->end() > game->gameTime()) return true;
    return false;
}

}  // namespace knittest
