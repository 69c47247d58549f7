/*
 * Puts the shoe chain's scenes over the shop and hands a test the live view once the game runs it.
 * The bench enters through the chain's head row; the polish and the lacing are built straight from
 * their own rows, with the chosen pair written to globals first. The finger made in set-up does
 * the waiting and tapping, so set-up must run before an opener is called. An opener answers null
 * when its view does not come up in time.
 */
#include "ShoesTestSupport.h"

#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "hub/levelscreen.h"
#include "shell/kit/SceneSwitch.h"
#include "shell/kit/TransitionRoundFade.h"
#include "workshops/shirt_shoes/Phase07_ShoesView.h"
#include "workshops/shirt_shoes/Phase07_Shoes_PolishView.h"
#include "workshops/shirt_shoes/Phase07_SprayView.h"
#include "workshops/shirt_shoes/ShoesChain.h"
#include "workshops/shirt_shoes/ShoesState.h"

using namespace engine;

namespace shoestest {

void ShoesTest::SetUp() {
    // The base set-up goes first, because the finger is built on the game dereferenced on the next
    // line.
    WorkshopTest::SetUp();
    finger = std::make_unique<Finger>(*game);
    frames(1);
}

Phase07_ShoesView* ShoesTest::openBench() {
    SceneSwitch::pushScene(kShoesChain.enter(kShoesChain.head()));
    Phase07_ShoesView* bench = nullptr;
    // The condition stores what it finds on each try, so bench is still null if the 3 s run out.
    finger->until([&] { return (bench = running<Phase07_ShoesView>(*game)) != nullptr; }, 3.0);
    return bench;
}

namespace {

template <class T>
T* openStep(gametest::GameHarness& game, Finger& finger, int row, int sole, int upper) {
    // Both globals are set before the scene is made, so a view that reads them while it is being
    // built already sees this pair.
    sole_color = sole;
    b_color = upper;
    SceneSwitch::pushScene(SceneKit::makeStepScene(kShoesChain.rows()[size_t(row)], &kShoesChain));
    T* step = nullptr;
    finger.until([&] { return (step = running<T>(game)) != nullptr; }, 1.0);
    return step;
}

}  // namespace

Phase07_Shoes_PolishView* ShoesTest::openPolish(int sole, int upper) {
    return openStep<Phase07_Shoes_PolishView>(*game, *finger, 1, sole, upper);
}

Phase07_SprayView* ShoesTest::openLaces(int sole, int upper) {
    return openStep<Phase07_SprayView>(*game, *finger, 2, sole, upper);
}

Phase07_ShoesView* ShoesTest::benchAtNailing(int sole, int upper) {
    Phase07_ShoesView* bench = openBench();
    if (!bench) return nullptr;
    // Choices count from 1 and the icon arrays from 0: sole 3 is index 2, upper 6 is index 5. A
    // choice of 0 would wrap to a huge index.
    const size_t s = size_t(sole - 1), u = size_t(upper - 1);
    // Waits for the icon to rest exactly in its slot; a tap aimed while it still slides would go
    // to a place it has left.
    finger->until([&] { return bench->soleIcons[s]->getPosition() == bench->slotPoints[s]; }, 2.0);
    finger->tap(middleOnScreen(bench->soleIcons[s]));
    finger->wait(0.5);
    finger->tap(middleOnScreen(bench->nextSole));
    finger->until([&] { return bench->upperIcons[u]->getPosition() == bench->slotPoints[u]; }, 3.0);
    finger->tap(middleOnScreen(bench->upperIcons[u]));
    finger->wait(0.5);
    finger->tap(middleOnScreen(bench->nextUpper));
    finger->until([&] { return bench->hammersStarted; }, 6.0);
    // Started hammers may still be fading in, so the first one must also be fully opaque before a
    // strike.
    finger->until([&] { return bench->hammers[0]->getOpacity() == 255; }, 1.0);
    return bench;
}

TransitionRoundFade* ShoesTest::iris() const {
    return dynamic_cast<TransitionRoundFade*>(Director::getInstance()->getRunningScene());
}

bool ShoesTest::sounding(const std::string& clip) const { return game->audio().isAudible(clip, game->gameTime()); }

}  // namespace shoestest
