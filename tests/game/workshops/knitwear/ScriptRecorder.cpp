// Writes the headless scripts that play a cap or a muffler order from the launch to the design
// book and back to the shop: it boots the real game with a seed, plays it by reading the scenes
// (the title's play, the order bubble, the chooser, the chain's steps, the sticker, the photo,
// the book's save-design and OK), and records every touch as a script line at its frame.
//
//   build/tests/game/workshops/knitwear/knitwear_script_recorder cap 3 scripts/examples/knitwear_cap_seed3.txt
//
// A seed whose first day has no order of that item answers 1 and writes nothing.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/Sprite.h"
#include "hub/LaunchTable.h"
#include "hub/levelscreen.h"
#include "shell/platform/Globals.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScriptRecorder.h"
#include "workshops/knitwear/PH12_CAPSET.h"
#include "workshops/knitwear/PH12_CAPVIEW.h"
#include "workshops/knitwear/PH12_CAP_CREATEVIEW.h"
#include "workshops/knitwear/PH12_CAP_SELECTION.h"
#include "workshops/knitwear/PH13_MAFF_CREATE.h"
#include "workshops/knitwear/PH13_MAFLAR_SELECTION.h"

using namespace engine;

namespace {

using Recorder = gametest::ScriptRecorder;
using gametest::middleOnScreen;
using gametest::running;

bool playCapChain(gametest::GameHarness& game, Recorder& rec, int fabric, int style) {
    PH12_CAPVIEW* chooser = nullptr;
    if (!rec.until([&] { return (chooser = running<PH12_CAPVIEW>(game)) && chooser->isTouchEnabled(); }, 6.0)) return false;
    rec.tap(middleOnScreen(chooser->cards[fabric - 1]));
    PH12_CAP_SELECTION* styles = nullptr;
    if (!rec.until([&] { return (styles = running<PH12_CAP_SELECTION>(game)) && styles->isTouchEnabled(); }, 6.0)) return false;
    rec.tap(middleOnScreen(styles->styleCards[style - 1]));
    rec.wait(0.5);
    rec.tap(middleOnScreen(styles->nextButton));
    PH12_CAP_CREATEVIEW* knit = nullptr;
    if (!rec.until([&] { return (knit = running<PH12_CAP_CREATEVIEW>(game)) && knit->isTouchEnabled(); }, 6.0)) return false;
    for (int stitch = 0; stitch < 24; ++stitch) {
        if (!rec.until([&] { return knit->isTouchEnabled(); }, 3.0)) return false;
        rec.tap(knit->frontReady(KnitSide::Left) ? Vec2(256, 384) : Vec2(768, 384));
    }
    return true;
}

bool playMufflerChain(gametest::GameHarness& game, Recorder& rec, int style, int ballOne, int ballTwo) {
    PH12_CAPVIEW* chooser = nullptr;
    if (!rec.until([&] { return (chooser = running<PH12_CAPVIEW>(game)) && chooser->isTouchEnabled(); }, 6.0)) return false;
    rec.tap(middleOnScreen(chooser->cards[style - 1]));
    PH13_MAFLAR_SELECTION* wool = nullptr;
    if (!rec.until([&] { return (wool = running<PH13_MAFLAR_SELECTION>(game)) && wool->isTouchEnabled(); }, 6.0)) return false;
    rec.wait(0.5);
    int place = 0;
    for (int ball : {ballOne, ballTwo}) {
        const Vec2 target = PH13_MAFLAR_SELECTION::placeRows()[place++].drop.origin - Vec2(0.f, 100.f);
        rec.drag(PH13_MAFLAR_SELECTION::ballRows()[ball - 1].button, target);
        rec.wait(0.6);
    }
    rec.tap(middleOnScreen(wool->nextButton));
    PH13_MAFF_CREATE* knit = nullptr;
    if (!rec.until([&] { return (knit = running<PH13_MAFF_CREATE>(game)) && knit->isTouchEnabled(); }, 8.0)) return false;
    for (int i = 0; i < 60 * 90; ++i) {
        if (!running<PH13_MAFF_CREATE>(game) || knit->stitchCount >= 25) return true;
        if (knit->isTouchEnabled()) {
            for (KnitSide side : {KnitSide::Left, KnitSide::Right})
                for (int s = 0; s < PH13_MAFF_CREATE::kSlots; ++s) {
                    Sprite* band = knit->band(side, s);
                    if (band && KnitRules::inHitWindow(knit->bandReady(side, s), band->getPositionY()) && knit->isTouchEnabled()) {
                        rec.tap(side == KnitSide::Left ? Vec2(256, 300) : Vec2(768, 300));
                        s = PH13_MAFF_CREATE::kSlots;
                    }
                }
        }
        game.frames(1);
    }
    return false;
}

bool decorateAndPhotograph(gametest::GameHarness& game, Recorder& rec, int sticker) {
    PH12_CAPSET* stand = nullptr;
    if (!rec.until([&] { return (stand = running<PH12_CAPSET>(game)) && stand->isTouchEnabled(); }, 10.0)) return false;
    // The middle of a cap; a third of the way down a muffler's box, across the loop round the neck.
    const Rect box = stand->garmentBase->getBoundingBox();
    const Vec2 item(box.getMidX(), isMaflarView ? box.getMaxY() - box.size.height * 0.35f : box.getMidY());
    rec.drag(PH12_CAPSET::stickerRows()[sticker - 1].button, Vec2(item.x, item.y - PH12_CAPSET::kDragLift));
    rec.wait(2.5);  // the sticker's sparkles are gone before next: the photo shows what the player saw
    if (!stand->stickerPlaced[sticker - 1]) {
        std::fprintf(stderr, "sticker %d not placed at (%.0f, %.0f)\n", sticker, item.x, item.y);
        return false;
    }
    rec.tap(Vec2(960, 725));
    rec.wait(2.2);  // the photo 1.0 s after the next tap, the book a second later
    return gametest::saveDesignAndLeave(rec, Vec2(724, 343), Vec2(352, 186));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s cap|muffler SEED SCRIPT\n", argv[0]);
        return 2;
    }
    const std::string item = argv[1];
    const uint64_t seed = std::strtoull(argv[2], nullptr, 10);
    const LaunchTable::Item wanted = item == "cap" ? LaunchTable::Item::Cap : LaunchTable::Item::Muffler;
    gametest::GameHarness game(gametest::scriptOptions(seed));
    game.boot();
    Recorder rec(game);
    if (!gametest::openShopOrder(rec, wanted)) return 1;
    const int pick = 1 + int(seed % 6);
    const bool played = wanted == LaunchTable::Item::Cap
                            ? playCapChain(game, rec, pick, 1 + int(seed % 4))
                            : playMufflerChain(game, rec, pick, 1 + int(seed % 3), 4 + int(seed % 3));
    if (!played || !decorateAndPhotograph(game, rec, 1 + int(seed % 8))) {
        std::fprintf(stderr, "seed %llu: the %s order did not play through\n", static_cast<unsigned long long>(seed),
                     item.c_str());
        return 1;
    }
    const double end = double(game.frame()) / 60.0;
    std::ofstream out(argv[3]);
    out << "# A " << item << " order from the shop's order book to the design book and back, seed " << seed << ":\n"
        << "#   seamlark-headless --assets build/assets --seed " << seed << " --script " << argv[3] << " --seconds "
        << int(end + 3) << "\n"
        << "# The title's play leads into the shop; the accessory customer's bubble orders the " << item << ";\n"
        << "# the chooser, the chain's steps, one sticker on the stand, the photo, the book's save design and\n"
        << "# OK follow. Written by knitwear_script_recorder (tests/game/workshops/knitwear) for this seed.\n"
        << rec.text();
    std::printf("%s: %.1f s\n", argv[3], end);
    return 0;
}
