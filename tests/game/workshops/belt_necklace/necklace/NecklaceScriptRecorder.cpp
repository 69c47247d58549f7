// Writes the headless scripts that play a necklace order from the launch to the design book and
// back to the shop: it boots the real game with a seed and plays it by reading the scenes (the
// title's play, the accessory bubble, the order book; in the catching scene a swipe across the
// rope whose pendant will fall into the bowl, and, with `pages`, a turn to the second page after
// the fourth catch; on the chain each pendant dragged from the tray into the chain's curve; the
// next button, the book's save design and OK), recording every touch as a script line at its
// frame.
//
//   build/tests/game/workshops/belt_necklace/necklace/necklace_script_recorder 2 one-page scripts/examples/necklace_order_seed2.txt
//
// A seed whose first day has no necklace order answers 1 and writes nothing.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/director/Director.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "hub/LaunchTable.h"
#include "hub/levelscreen.h"
#include "shell/kit/Ph18_bookView.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScriptRecorder.h"
#include "workshops/belt_necklace/NecklaceState.h"
#include "workshops/belt_necklace/ph_8_jewelley_new_making.h"
#include "workshops/belt_necklace/phase_8_jewelley_making.h"

using namespace engine;
using gametest::running;
using Catching = ph_8_jewelley_new_making;
using Chain = phase_8_jewelley_making;

namespace {

Vec2 onScreen(const Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }

/// Swipes the ropes until nine pendants are caught; with `pages`, turns to page 2 after four.
bool playCatching(gametest::GameHarness& game, gametest::ScriptRecorder& rec, bool pages) {
    Catching* scene = nullptr;
    if (!rec.until([&] { return (scene = running<Catching>(game)) && scene->isTouchEnabled(); }, 12.0)) return false;
    bool turned = false;
    float lastX = scene->catchZone->getPositionX();
    for (int f = 0; f < 60 * 240 && scene->catchCount <= Catching::kCatches; ++f) {
        game.frames(1);
        if (running<Catching>(game) != scene) return false;
        // Where the bowl will be when a pendant cut now has fallen to it (0.45 s), at its speed.
        const float x = scene->catchZone->getPositionX();
        const float then = x + (x - lastX) * 60.f * 0.45f;
        lastX = x;
        if (!scene->isTouchEnabled()) continue;
        if (pages && !turned && scene->catchCount == 5) {
            turned = true;
            rec.tap(onScreen(scene->nextButton));
            continue;
        }
        for (int i = 0; i < Catching::kRopes; ++i) {
            Sprite* rope = scene->upperRope[size_t(i)];
            const float ropeX = rope->getPositionX();
            if (ropeX < 0.f || ropeX > 1024.f || std::fabs(ropeX - then) > 40.f || rope->getScaleY() < 1.f) continue;
            rec.stroke({{ropeX - 60.f, 560.f}, {ropeX, 560.f}});
            break;
        }
    }
    return scene->catchCount > Catching::kCatches;
}

/// Each pendant from the tray into the chain's curve, held still a moment before it is let go.
bool playChain(gametest::GameHarness& game, gametest::ScriptRecorder& rec, double& photoAt) {
    Chain* scene = nullptr;
    if (!rec.until([&] { return (scene = running<Chain>(game)) && scene->isTouchEnabled(); }, 8.0)) return false;
    rec.wait(0.5);
    const Vec2 inside[] = {{538.f, 420.f}, {500.f, 430.f}, {576.f, 430.f}};
    for (int slot = 1; slot <= Chain::kPendants; ++slot) {
        if (!rec.until([&] { return scene->isTouchEnabled(); }, 2.0)) return false;
        const Vec2 from = onScreen(scene->trayIcons[size_t(slot - 1)]);
        const Vec2 to = scene->convertToWorldSpace(inside[slot % 3]);
        std::vector<Vec2> points;
        for (int i = 0; i <= 20; ++i) points.push_back(from + (to - from) * (float(i) / 20.f));
        for (int i = 0; i < 12; ++i) points.push_back(to);
        rec.stroke(points);
        rec.wait(0.6);
        if (!scene->pendantBody(slot)) {
            std::fprintf(stderr, "pendant %d did not stay\n", slot);
            return false;
        }
    }
    if (!rec.until([&] { return scene->nextButton->getScaleX() > 0.f && scene->isTouchEnabled(); }, 2.0)) return false;
    rec.wait(1.0);
    rec.tap(onScreen(scene->nextButton));
    photoAt = rec.now() + 2.0;
    rec.note("The photo is taken at " + std::to_string(photoAt) + " s.");
    rec.wait(2.2);
    Ph18_bookView* book = book8;
    if (!book || !book->saveDesignButton) return false;
    // The save design takes touches from the photo on, where the button will show (the book
    // grows to full size a second later).
    rec.tap(scene->convertToWorldSpace(book->saveDesignButton->getPosition()));
    if (!game.hasFile("Photo_click8_1.png")) return false;
    rec.wait(4.0);                             // the book takes touches 4 s after the photo
    return gametest::closeBookToShop(rec);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SEED one-page|two-pages SCRIPT\n", argv[0]);
        return 2;
    }
    const uint64_t seed = std::strtoull(argv[1], nullptr, 10);
    const bool pages = std::string(argv[2]) == "two-pages";
    gametest::GameHarness game(gametest::scriptOptions(seed));
    game.boot();
    gametest::ScriptRecorder rec(game, 1);  // the scripts hold tenths
    if (!gametest::openShopOrder(rec, LaunchTable::Item::Necklace)) return 1;
    double photoAt = 0.0;
    if (!playCatching(game, rec, pages) || !playChain(game, rec, photoAt)) {
        std::fprintf(stderr, "seed %llu: the necklace order did not play through\n", static_cast<unsigned long long>(seed));
        return 1;
    }
    const double end = rec.now();
    std::string caught;
    for (int slot = 1; slot <= 9; ++slot) caught += (slot > 1 ? ", " : "") + std::to_string(collected_diamonds[size_t(slot)]);
    std::ofstream out(argv[3]);
    out << "# A necklace order from the shop's order book to the design book and back, seed " << seed << ":\n"
        << "#   seamlark-headless --assets build/assets --seed " << seed << " --script " << argv[3] << " --seconds "
        << int(end + 3) << "\n"
        << "# The title's play leads into the shop; the accessory customer's bubble orders the necklace;\n"
        << "# nine pendants are cut into the bowl (" << (pages ? "four on page 1, then page 2" : "all on page 1")
        << "; caught: " << caught << "),\n"
        << "# hung on the chain one by one, photographed; the book's save design and OK follow.\n"
        << "# Written by necklace_script_recorder (tests/game/workshops/belt_necklace/necklace) for this seed.\n"
        << rec.text();
    std::printf("%s: %.1f s, caught %s\n", argv[3], end, caught.c_str());
    return 0;
}
