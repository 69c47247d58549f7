/*
 * Plays the shoes order with a simulated finger: the bench, the polishing, the lacing, then the
 * book saved and closed. The steps run in that order, since each begins by waiting for the view or
 * book that the one before it leads to. Progress is read from the fields of the running view and
 * nothing is kept here between calls. A wait that runs out returns false, so the caller stops at
 * the step that stalled.
 */
#include "ShoesPlay.h"

#include <cstdio>
#include <cstdlib>

#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "hub/LaunchTable.h"
#include "hub/levelscreen.h"
#include "shell/kit/Ph18_bookView.h"
#include "shell/kit/PhotoCapture.h"
#include "tests/support/Picture.h"
#include "workshops/shirt_shoes/Phase07_ShoesView.h"
#include "workshops/shirt_shoes/Phase07_Shoes_PolishView.h"
#include "workshops/shirt_shoes/Phase07_SprayView.h"
#include "workshops/shirt_shoes/ShoesState.h"

using namespace engine;

namespace shoestest {

Vec2 onScreen(const Node* layer, Vec2 layerPoint) { return layer->convertToWorldSpace(layerPoint); }

// Does nothing unless the variable names a directory, so ordinary runs write no pictures.
void keepStep(const std::string& name) {
    const char* dir = std::getenv("SEAMLARK_SNAPSHOT_DIR");
    if (dir && *dir) gametest::Picture::ofScreen().keep(name);
}

// --- the bench ------------------------------------------------------------------------------

namespace {

// The small tolerance keeps float rounding at the end of a move from holding up a wait.
bool settled(const Node* node, Vec2 at) { return node->getPosition().distance(at) < 0.01f; }

}  // namespace

// Sole and upper count from 1, so 1 picks index 0; 0 must not be passed, as it would wrap to a
// huge index.
bool playBench(Finger& finger, int sole, int upper) {
    Phase07_ShoesView* bench = nullptr;
    // The assignment comes first in the condition, so a null bench ends the test before it is
    // used, and past this wait the pointer is set.
    if (!finger.until([&] { return (bench = running<Phase07_ShoesView>(finger.game())) && bench->isTouchEnabled(); }, 6.0))
        return false;
    const size_t s = size_t(sole - 1), u = size_t(upper - 1);
    if (!finger.until([&] { return settled(bench->soleIcons[s], bench->slotPoints[s]); }, 2.0)) return false;
    finger.tap(middleOnScreen(bench->soleIcons[s]));
    if (!finger.until([&] { return bench->nextSole->getScaleY() >= 0.79f; }, 1.0)) return false;
    keepStep("shoes_bench_sole.png");
    finger.tap(middleOnScreen(bench->nextSole));
    if (!finger.until([&] { return settled(bench->upperIcons[u], bench->slotPoints[u]); }, 3.0)) return false;
    finger.tap(middleOnScreen(bench->upperIcons[u]));
    if (!finger.until([&] { return bench->nextUpper->getScaleY() >= 0.79f; }, 1.0)) return false;
    keepStep("shoes_bench_upper.png");
    finger.tap(middleOnScreen(bench->nextUpper));
    // The limit ends a run whose strikes land without finishing the work; a strike that does not
    // land ends it at once.
    for (int strike = 0; strike < 40; ++strike) {
        if (bench->hammer1Done && !bench->hammer2Active && !bench->hammer3Active) return true;
        if (!strikeToHit(finger, *bench)) return false;
        if (strike == 0) keepStep("shoes_bench_nailing.png");
    }
    return false;
}

// Strikes once with the lowest-numbered current hammer, timed so that the blow lands. False means
// no hammer is current, the chance never came within 8 s, or the blow changed nothing.
bool strikeToHit(Finger& finger, Phase07_ShoesView& bench) {
    int n = 0;
    for (int h = 1; h <= Phase07_ShoesView::kHammers && !n; ++h)
        if (bench.isCurrentHammer(h)) n = h;
    if (!n) return false;
    Sprite* hammer = bench.hammers[size_t(n - 1)];
    const Sprite* target = n == 2 ? bench.nailTarget2 : n == 3 ? bench.nailTarget3 : nullptr;
    // A hit comes two frames after the down (the release, then the judging): the swing then stands
    // a little further on its restarted way out, so the strike is made well inside the hit window.
    const auto willHit = [&] {
        // The first hammer has no target sprite here; its own x position decides.
        if (!target) return hammer->getPositionX() < 480.f;
        const Rect h = hammer->getBoundingBox(), t = target->getBoundingBox();
        // The boxes must overlap by a margin, 12 across and 6 up: for a target from x 500 to 560
        // the hammer's left edge must be at 548 or less and its right edge at 512 or more.
        return h.getMinX() <= t.getMaxX() - 12.f && h.getMaxX() >= t.getMinX() + 12.f && h.getMinY() <= t.getMaxY() - 6.f &&
               h.getMaxY() >= t.getMinY() + 6.f;
    };
    if (!finger.until([&] {
            return bench.hammersStarted && bench.strikeReady && bench.isTouchEnabled() && hammer->getOpacity() == 255 &&
                   willHit();
        },
                      8.0))
        return false;
    const int hitsBefore = bench.hitCount;
    finger.tap(middleOnScreen(hammer));
    finger.wait(2.0 / 60.0);
    // The second test accepts a blow that moves the work on to another hammer, whatever the count
    // reads by then.
    return bench.hitCount != hitsBefore || !bench.isCurrentHammer(n);
}

// --- the polishing --------------------------------------------------------------------------

Vec2 leftRubPoint(const Phase07_Shoes_PolishView& polish) { return onScreen(&polish, Vec2(300, 300)); }
Vec2 rightRubPoint(const Phase07_Shoes_PolishView& polish) { return onScreen(&polish, Vec2(700, 300)); }
// x 475 lies between the left zone, which ends at 450, and the right, which starts at 500: the
// touch rubs neither side but still ends a finished stage.
Vec2 noRubPoint(const Phase07_Shoes_PolishView& polish) { return onScreen(&polish, Vec2(475, 150)); }

// True means the spraying was played, not that the stage ended; callers wait on the view's state
// for that.
bool sprayOver(Finger& finger, Phase07_Shoes_PolishView& polish, const Node* target, int ticks) {
    if (!finger.until([&] { return polish.isTouchEnabled() && settled(polish.sprayCan, Phase07_Shoes_PolishView::kCanHome); }, 8.0))
        return false;
    const Rect box = target->getBoundingBox();
    // The can rides 100 above the finger: the finger under the target's middle puts the can on it.
    const Vec2 under(box.getMidX(), box.getMidY() - Phase07_Shoes_PolishView::kCanAboveFinger);
    finger.down(middleOnScreen(polish.sprayCan));
    Vec2 last = onScreen(&polish, under);
    // Touch goes off with the tick that completes the stage, which ends the loop early.
    for (int i = 0; i < ticks && polish.isTouchEnabled(); ++i) {
        // Swinging 4 to either side gives every pass a real move, and ticks are counted by move
        // events.
        last = onScreen(&polish, under + Vec2(i % 2 ? 4.f : -4.f, 0.f));
        finger.move(last);
        if (i == ticks / 2) keepStep(ticks > 100 ? "shoes_polish_spray_2.png" : "shoes_polish_spray_1.png");
        finger.wait(1.0 / 60.0);
    }
    finger.up(last);
    return true;
}

// Rubs each side once a round until both are done, then taps to end the stage. A side already done
// is skipped: starting from one left rub and no right, the left gets four more and the right five.
// The flag only picks the picture's name.
bool rubFive(Finger& finger, Phase07_Shoes_PolishView& polish, bool lockedStage) {
    for (int round = 0; round < 20; ++round) {
        if (polish.leftDone && polish.rightDone) {
            finger.tap(noRubPoint(polish));  // the stage ends on the next touch
            return true;
        }
        if (!finger.until([&] { return polish.isTouchEnabled(); }, 4.0)) return false;
        if (!polish.leftDone) finger.tap(leftRubPoint(polish));
        if (round == 1) keepStep(lockedStage ? "shoes_polish_rub_1.png" : "shoes_polish_rub_2.png");
        // In the first stage the left rub locks touch for half a second, and a right tap made then
        // would be lost.
        if (!finger.until([&] { return polish.isTouchEnabled(); }, 1.0)) return false;
        if (!polish.rightDone) finger.tap(rightRubPoint(polish));
        finger.wait(0.55);  // both counted
    }
    return false;
}

bool playPolish(Finger& finger) {
    Phase07_Shoes_PolishView* polish = nullptr;
    if (!finger.until([&] { return (polish = running<Phase07_Shoes_PolishView>(finger.game())) != nullptr; }, 6.0)) return false;
    keepStep("shoes_polish_start.png");
    if (!sprayOver(finger, *polish, polish->shineSprite, Phase07_Shoes_PolishView::kFirstSprayTicks)) return false;
    if (!finger.until([&] { return polish->isTouchEnabled(); }, 4.0) || !rubFive(finger, *polish, true)) return false;
    if (!sprayOver(finger, *polish, polish->secondShoe, Phase07_Shoes_PolishView::kSecondSprayTicks)) return false;
    // Touch returns before the second stage starts taking rubs, so both are awaited.
    if (!finger.until([&] { return polish->isSecondRubReady && polish->isTouchEnabled(); }, 4.0)) return false;
    return rubFive(finger, *polish, false) && polish->stepFinished();
}

// --- the lacing -----------------------------------------------------------------------------

bool laceOne(Finger& finger, Phase07_SprayView& laces, int colour) {
    const size_t c = size_t(colour - 1);
    static constexpr Vec2 kHome[Phase07_SprayView::kColours] = {{955, 632}, {955, 514}, {955, 383}, {955, 259}};
    if (!finger.until([&] { return settled(laces.colourIcons[c], kHome[c]) && laces.isTouchEnabled(); }, 4.0)) return false;
    finger.tap(middleOnScreen(laces.colourIcons[c]));
    for (int step = 0; step < Phase07_SprayView::kBowSteps; ++step) {
        finger.wait(0.3);
        finger.tap(middleOnScreen(laces.tapAreas[size_t(step)]));
    }
    // Finishing the first shoe may already have moved the stage on from 1, so either sign will do.
    // On the second shoe the stage is not 1 anyway, and the caller's check for 0 decides.
    return laces.bowStep == Phase07_SprayView::kBowSteps || laces.laceStage != 1;
}

bool playLaces(Finger& finger, LaceChoice colours) {
    Phase07_SprayView* laces = nullptr;
    if (!finger.until([&] { return (laces = running<Phase07_SprayView>(finger.game())) != nullptr; }, 8.0)) return false;
    // The stage runs from 1 to 2 after the first shoe and to 0 after the second.
    if (!laceOne(finger, *laces, colours.first) || laces->laceStage != 2) return false;
    keepStep("shoes_laces_second.png");
    if (!laceOne(finger, *laces, colours.second) || laces->laceStage != 0) return false;
    finger.wait(1.3);
    keepStep("shoes_laces_pair.png");
    return finger.until([&] { return laces->finale()->captureState() == 1; }, 2.0);
}

bool saveAndClose(Finger& finger) {
    // The book may not exist yet, hence the null test; full scale means it has finished opening.
    if (!finger.until([&] { return book7 && book7->getScale() == 1.f; }, 3.0)) return false;
    finger.wait(1.0);  // the photo settles into its place on the page
    keepStep("shoes_book.png");
    finger.tap(middleOnScreen(book7->saveDesignButton));
    // OK is tapped only when the book takes touches after the save.
    if (!finger.until([&] { return book7->isTouchEnabled(); }, 5.0)) return false;
    return gametest::closeBookToShop(finger, middleOnScreen(book7->okButton()));
}

}  // namespace shoestest
