// The shirt chain's costs.
//
// BM_ShirtFrame/bands/step: the heaviest frame of each step, visited into a draw list and rasterized
// onto the 1024 x 768 canvas at 1 and 8 bands: 0 the threading on the first scene (the table, the
// dimmer, the faded parts and both hands of 1180 x 790 and the thread hand), 1 the first sleeve's
// board mid-stitch (the dimmer, the board and its strips, eight lines, the cloth needle carried),
// 2 the second sleeve's threading over the dark table with the joined sleeve, 3 the mannequin with
// the tie-bow, the pocket and the phase-done confetti falling.
// BM_ShirtDragEvent/kind: one move event as the scene takes it, timed by the process CPU clock
// (every thread counted): 0 the needle carried from the dish over both sleeves' marks (each move
// runs the pixel overlap test of the needle against the marks it meets), 1 a stroke on the board
// (the needle, the joint test and the drag line redrawn).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/FrameBench.h"
#include "bench/support/WorkshopGame.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "hub/levelscreen.h"
#include "shell/kit/SceneSwitch.h"
#include "tests/support/GameHarness.h"
#include "workshops/shirt_shoes/Needle_Threading_Step.h"
#include "workshops/shirt_shoes/Phase05_ShirtView.h"
#include "workshops/shirt_shoes/Phase05_ShirtView_DrawPattern.h"
#include "workshops/shirt_shoes/Phase05_ShirtView_DrawPattern_Right.h"
#include "workshops/shirt_shoes/Phase05_StachuView.h"
#include "workshops/shirt_shoes/Phase05_StitchBoard.h"
#include "workshops/shirt_shoes/ShirtChain.h"
#include "workshops/shirt_shoes/ShirtSleeveChoice.h"
#include "workshops/shirt_shoes/ShirtState.h"
#include "workshops/shirt_shoes/ShirtStitchTable.h"

using namespace engine;

namespace {

struct Game : framebench::WorkshopGame {
    /// The chain's step of that row over the shop (its preset first).
    void open(int row) {
        const SceneKit::StepRow& step = kShirtChain.rows()[size_t(row)];
        if (step.preset) step.preset();
        reopen(step.scene);
    }
    Vec2 screen(Vec2 layerPoint) const { return harness->host().contentNode()->convertToWorldSpace(layerPoint); }
    void down(Vec2 p) {
        const Vec2 s = screen(p);
        harness->host().down(s.x, s.y);
    }
    void move(Vec2 p) {
        const Vec2 s = screen(p);
        harness->host().move(s.x, s.y);
    }
    void up(Vec2 p) {
        const Vec2 s = screen(p);
        harness->host().up(s.x, s.y);
    }
    void stroke(Vec2 from, Vec2 to) {
        down(from);
        for (const Vec2& p : gametest::stepsBetween(from, to, 8.f)) {
            harness->frames(1);
            move(p);
        }
        harness->frames(1);
        up(to);
        harness->frames(1);
    }
};

Game& game() {
    static Game g;
    return g;
}

Vec2 hole(int h) { return ShirtStitch::holePoints[size_t(h)].point; }

/// Puts the game where the step's heaviest frame is.
void stage(int step) {
    Game& g = game();
    gametest::GameHarness& h = *g.harness;
    switch (step) {
        case 0: {
            g.open(0);
            for (Vec2 mark : {Vec2(318, 382), Vec2(762, 380), Vec2(528, 359)}) {
                h.tap(g.screen(mark));
                h.seconds(0.6);
            }
            h.tap(g.screen(h.content<Phase05_ShirtView>()->nextButton->getPosition()));
            h.seconds(1.6);  // the hands up, the thread bobbing
            break;
        }
        case 1: {
            g.open(1);
            h.seconds(1.1);
            std::vector<Vec2> path{ShirtSleeveChoice::kDishPlace, {943, 700}, {675, 700}, {675, 401}};
            g.down(path[0]);
            for (size_t i = 1; i < path.size(); ++i)
                for (const Vec2& p : gametest::stepsBetween(path[i - 1], path[i], 20.f)) {
                    h.frames(1);
                    g.move(p);
                }
            h.frames(1);
            g.up(path.back());
            h.seconds(0.8);
            Phase05_StitchBoard* board = h.content<Phase05_ShirtView_DrawPattern>()->board();
            const int patterns[3][8] = {{6, 2, 8, 4, 9, 3, 7, 1}, {6, 7, 3, 9, 4, 8, 2, 1}, {5, 1, 6, 2, 7, 3, 8, 4}};
            int at = 0;
            for (int to : patterns[board->patternNo() - 1]) {
                g.stroke(hole(at), hole(to));
                at = to;
            }
            g.down(hole(at));  // the needle in the finger, halfway to the next hole
            h.frames(1);
            g.move((hole(at) + hole(at == 1 ? 5 : 9)) * 0.5f);
            h.frames(1);
            break;
        }
        case 2:
            g.open(2);
            h.seconds(1.6);  // the hands up over the dark table
            break;
        case 3: {
            g.open(3);
            h.seconds(0.5);
            auto* m = h.content<Phase05_StachuView>();
            h.tap(g.screen(m->tieBowButtons[1]->getPosition()));
            h.frames(1);
            h.tap(g.screen(m->pocketButtons[2]->getPosition()));
            h.seconds(0.3);
            h.tap(g.screen(m->nextButton->getPosition()));
            h.seconds(1.5);  // the confetti falling over the shirt, just before the photo
            break;
        }
    }
}

const char* const kSteps[] = {"the first threading", "the first board mid-stitch", "the second threading",
                              "the mannequin under confetti"};

void BM_ShirtFrame(benchmark::State& state) {
    static int staged = -1;
    const int step = int(state.range(1));
    if (staged != step) {
        stage(step);
        staged = step;
    }
    state.SetLabel(kSteps[step]);
    framebench::timeFrames(state, int(state.range(0)), framebench::runningSceneList);
}

/// One move event handed to the running layer, timed by the process CPU clock.
void timeMoves(benchmark::State& state, Layer* layer, const std::vector<Vec2>& path) {
    Touch touch;
    std::vector<Touch*> touches{&touch};
    size_t i = 0;
    for (auto _ : state) {
        const Vec2 p = game().screen(path[i++ % path.size()]);
        touch.setTouchInfo(1, p, p);
        const double t0 = framebench::processCpuSeconds();
        layer->onTouchesMoved(touches);
        const double t1 = framebench::processCpuSeconds();
        state.SetIterationTime(t1 - t0);
    }
}

void BM_ShirtDragEvent(benchmark::State& state) {
    Game& g = game();
    gametest::GameHarness& h = *g.harness;
    if (state.range(0) == 0) {
        g.open(1);
        h.seconds(1.1);
        g.down(ShirtSleeveChoice::kDishPlace);  // the needle in the finger
        h.frames(1);
        auto* scene = h.content<Phase05_ShirtView_DrawPattern>();
        // Up from the dish and over to just beside both marks: there the needle's box meets both
        // marks' boxes, so each move runs the pixel overlap test against each, and its pixels meet
        // neither, so it is never dropped and goes on being carried.
        for (const Vec2& p : gametest::stepsBetween(ShirtSleeveChoice::kDishPlace, {943, 700}, 20.f)) {
            h.frames(1);
            g.move(p);
        }
        for (const Vec2& p : gametest::stepsBetween({943, 700}, {536, 700}, 20.f)) {
            h.frames(1);
            g.move(p);
        }
        std::vector<Vec2> path;
        for (int i = 0; i < 16; ++i) path.push_back({534.f + float(i % 4), 521.f + float(i / 4)});
        ShirtSleeveChoice& choice = scene->stitching->choice();
        state.SetLabel("the needle beside the sleeves' marks");
        timeMoves(state, scene, path);
        if (!choice.needleInHand) state.SkipWithError("the needle was dropped");
        g.up({536, 700});
    } else {
        stage(1);
        auto* scene = h.content<Phase05_ShirtView_DrawPattern>();
        std::vector<Vec2> path;
        for (const Vec2& p : gametest::stepsBetween({330, 600}, {450, 250}, 3.f)) path.push_back(p);
        for (const Vec2& p : gametest::stepsBetween({450, 250}, {330, 600}, 3.f)) path.push_back(p);
        state.SetLabel("a stroke on the board");
        timeMoves(state, scene, path);
    }
}

}  // namespace

BENCHMARK(BM_ShirtFrame)
    ->ArgsProduct({{1, 8}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_ShirtDragEvent)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseManualTime();

BENCHMARK_MAIN();
