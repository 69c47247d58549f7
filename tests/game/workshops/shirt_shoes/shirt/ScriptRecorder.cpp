// Writes the headless scripts that play a shirt order from the launch to the design book and back
// to the shop: it boots the real game with a seed, plays it by reading the scenes (the title's
// play, the garment bubble ordering the shirt, the order book, the parts, the needle at the moment
// the thread reaches the eye, the needle onto a sleeve, each board's pattern stroke by stroke, the
// second sleeve, a tie-bow and a pocket, the photo, the book's save design and OK) and records
// every touch as a script line at its frame. The choices follow from the seed: the parts' variants,
// the sleeve stitched first, the tie-bow and the pocket. A snapshot line just before the photo lets
// a test compare the photo with what the screen showed.
//
//   build/tests/game/workshops/shirt_shoes/shirt/shirt_script_recorder 5 scripts/examples/shirt_order_seed5.txt
//
// A seed whose first day has no shirt order answers 1 and writes nothing.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/Sprite.h"
#include "hub/LaunchTable.h"
#include "hub/levelscreen.h"
#include "shell/kit/Ph18_bookView.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScriptRecorder.h"
#include "workshops/shirt_shoes/Needle_Threading_Step.h"
#include "workshops/shirt_shoes/Phase05_ShirtView.h"
#include "workshops/shirt_shoes/Phase05_ShirtView_DrawPattern.h"
#include "workshops/shirt_shoes/Phase05_ShirtView_DrawPattern_Right.h"
#include "workshops/shirt_shoes/Phase05_StachuView.h"
#include "workshops/shirt_shoes/Phase05_StitchBoard.h"
#include "workshops/shirt_shoes/ShirtSleeveChoice.h"
#include "workshops/shirt_shoes/ShirtState.h"
#include "workshops/shirt_shoes/ShirtStitchTable.h"

using namespace engine;
using gametest::running;

namespace {

/// The shared recorder, touching at points of the running scene's layer (recorded at the screen
/// points they land on); a stroke's up has a frame to itself before the next touch.
class Recorder : public gametest::ScriptRecorder {
public:
    explicit Recorder(gametest::GameHarness& game) : ScriptRecorder(game), game_(game) {}
    void tap(Vec2 layerPoint) { ScriptRecorder::tap(screen(layerPoint)); }
    void stroke(const std::vector<Vec2>& layerPoints) {
        std::vector<Vec2> points;
        for (const Vec2& p : layerPoints) points.push_back(screen(p));
        ScriptRecorder::stroke(points);
        game_.frames(1);
    }

    Vec2 screen(Vec2 layerPoint) const {
        const Node* layer = game_.host().contentNode();
        return layer ? layer->convertToWorldSpace(layerPoint) : layerPoint;
    }

private:
    gametest::GameHarness& game_;
};

std::vector<int> chainOf(int patternNo) {
    switch (patternNo) {
        case 1: return {6, 2, 8, 4, 9, 3, 7, 1, 5};
        case 2: return {6, 7, 3, 9, 4, 8, 2, 1, 5};
        default: return {5, 1, 6, 2, 7, 3, 8, 4, 9};
    }
}

Vec2 hole(int h) { return ShirtStitch::holePoints[size_t(h)].point; }

/// Up from the dish above the marks, across and down onto the mark (the needle rides 100 above
/// the finger).
void carryNeedle(Recorder& rec, bool rightOfScreen) {
    const Vec2 dish = ShirtSleeveChoice::kDishPlace;
    const Vec2 target = (rightOfScreen ? Vec2(675, 501) : Vec2(400, 501)) - ShirtSleeveChoice::kNeedleLift;
    std::vector<Vec2> points{dish};
    const Vec2 legs[] = {dish, {dish.x, 700}, {target.x, 700}, target};
    for (int i = 0; i + 1 < 4; ++i)
        for (const Vec2& p : gametest::stepsBetween(legs[i], legs[i + 1], 20.f)) points.push_back(p);
    rec.stroke(points);
}

bool stitchBoard(gametest::GameHarness& game, Recorder& rec, Phase05_StitchBoard* board) {
    if (!rec.until([&] { return board->stitchingOn(); }, 3.0)) return false;
    std::fprintf(stderr, "board pattern %d\n", board->patternNo());
    rec.wait(0.5);
    int at = 0;
    for (int to : chainOf(board->patternNo())) {
        std::vector<Vec2> points{hole(at)};
        for (const Vec2& p : gametest::stepsBetween(hole(at), hole(to), 8.f)) points.push_back(p);
        rec.stroke(points);
        at = to;
    }
    (void)game;
    return rec.until([&] { return board->boardDone(); }, 1.0);
}

bool threadTheNeedle(Recorder& rec, GameScreen* scene, Needle_Threading_Step* step) {
    if (!rec.until([&] { return scene->isTouchEnabled() && step->threadInEye; }, 6.0)) return false;
    rec.tap({512, 384});
    return true;
}

bool playShirt(gametest::GameHarness& game, Recorder& rec, uint64_t seed) {
    Phase05_ShirtView* parts = nullptr;
    if (!rec.until([&] { return (parts = running<Phase05_ShirtView>(game)) && parts->isTouchEnabled(); }, 6.0)) return false;
    const Vec2 marks[3] = {{528, 359}, {318, 382}, {762, 380}};
    const int taps[3] = {1 + int(seed % 4), 1 + int((seed / 2) % 4), 1 + int((seed / 3) % 4)};  // body, left, right
    for (int part : {1, 2, 0})
        for (int i = 0; i < taps[part]; ++i) {
            rec.tap(marks[part]);
            rec.wait(0.6);
        }
    rec.tap(parts->nextButton->getPosition());
    if (!threadTheNeedle(rec, parts, parts->threading)) return false;

    Phase05_ShirtView_DrawPattern* first = nullptr;
    if (!rec.until([&] { return (first = running<Phase05_ShirtView_DrawPattern>(game)) != nullptr; }, 5.0)) return false;
    rec.wait(1.1);
    carryNeedle(rec, seed % 2 == 0);
    if (!stitchBoard(game, rec, first->board())) return false;

    Phase05_ShirtView_DrawPattern_Right* second = nullptr;
    if (!rec.until([&] { return (second = running<Phase05_ShirtView_DrawPattern_Right>(game)) != nullptr; }, 5.0))
        return false;
    if (!threadTheNeedle(rec, second, second->threading)) return false;
    if (!rec.until([&] { return !second->threading->isThreading && second->isTouchEnabled(); }, 5.0)) return false;
    carryNeedle(rec, Is_Sleev_R);
    if (!stitchBoard(game, rec, second->board())) return false;

    Phase05_StachuView* m = nullptr;
    if (!rec.until([&] { return (m = running<Phase05_StachuView>(game)) != nullptr; }, 5.0)) return false;
    rec.wait(0.5);
    rec.tap(m->tieBowButtons[size_t(seed % 4)]->getPosition());
    rec.wait(0.3);
    rec.tap(m->pocketButtons[size_t((seed / 2) % 4)]->getPosition());
    rec.wait(0.5);
    rec.tap(m->nextButton->getPosition());
    rec.wait(1.95);
    rec.snapshot("shirt_before_photo.png");  // the last frame before the photo
    if (!rec.until([&] { return book5 != nullptr; }, 1.0)) return false;
    rec.wait(1.2);
    return gametest::saveDesignAndLeave(rec, rec.screen(book5->saveDesignButton->getPosition()),
                                        rec.screen(book5->okButton()->getPosition()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SEED SCRIPT\n", argv[0]);
        return 2;
    }
    const uint64_t seed = std::strtoull(argv[1], nullptr, 10);
    gametest::GameHarness game(gametest::scriptOptions(seed));
    game.boot();
    Recorder rec(game);
    if (!gametest::openShopOrder(rec, LaunchTable::Item::Shirt)) return 1;
    if (!playShirt(game, rec, seed)) {
        std::fprintf(stderr, "seed %llu: the shirt order did not play through\n", static_cast<unsigned long long>(seed));
        return 1;
    }
    const double end = rec.now();
    std::ofstream out(argv[2]);
    out << "# A shirt order from the shop's order book to the design book and back, seed " << seed << ":\n"
        << "#   seamlark-headless --assets build/assets --seed " << seed << " --script " << argv[2] << " --seconds "
        << int(end + 3) << "\n"
        << "# The title's play leads into the shop; the garment customer's bubble orders the shirt; the parts,\n"
        << "# the needle, both sleeves' boards (each stitched in its pattern's chain), a tie-bow and a pocket,\n"
        << "# the photo, the book's save design and OK follow. Written by shirt_script_recorder\n"
        << "# (tests/game/workshops/shirt_shoes/shirt) for this seed.\n"
        << rec.text();
    std::printf("%s: %.1f s\n", argv[2], end);
    return 0;
}
