// The belt workshop's frames and drag events.
//
// BM_BeltFrame/bands/moment: the running scene visited into a draw list and rasterized at 1024 x 768
// on 1 and 8 bands, at each panel's heaviest moment: 0 the iris of the hub's push (the shop and
// the belt both drawn under it), 1 the material shelf with a swatch running through the machine,
// 2 the punching (the belt running with its hundred marks and hundred holes, the press, the roll
// turning), 3 the buckle bench with a buckle's burst, 4 the keychain board under the phase's
// confetti, 5 the design book over the photo.
// BM_MaterialDragEvent, BM_BuckleDragEvent: one move event of a held material (above the roll) or
// buckle (above the strap) as the scene handles it (the piece carried, the drop tested), timed by
// the CPU of the whole process (every thread) per event.
#include <benchmark/benchmark.h>


#include <memory>
#include <vector>

#include "bench/support/FrameBench.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "hub/LaunchTable.h"
#include "hub/levelscreen.h"
#include "shell/kit/SceneSwitch.h"
#include "tests/support/GameHarness.h"
#include "workshops/belt_necklace/BeltState.h"
#include "workshops/belt_necklace/Ph6_beltView.h"
#include "tests/support/StepEntry.h"

using namespace engine;
using Panel = Ph6_beltView::Panel;

namespace {

std::unique_ptr<gametest::GameHarness>& harness() {
    static std::unique_ptr<gametest::GameHarness> h;
    return h;
}

/// A fresh game on the shop.
void freshShop() {
    gametest::GameOptions o;
    o.collector = false;
    o.firstScene = &levelscreen::scene;
    harness().reset();
    harness() = std::make_unique<gametest::GameHarness>(o);
    harness()->boot();
    harness()->frames(1);
}

/// A fresh game on the shop with the belt pushed over it, started on `panel`.
Ph6_beltView* openBelt(Panel panel, int material = 2, int buckle = 3) {
    freshShop();
    belt_start_panel = int(panel);
    belt_start_material = material;
    belt_start_buckle = buckle;
    SceneSwitch::pushScene(gametest::enterStep(&Ph6_beltView::scene));
    harness()->frames(1);
    return harness()->content<Ph6_beltView>();
}

void down(Ph6_beltView* belt, Vec2 p) {
    Touch touch;
    touch.setTouchInfo(1, p, p);
    std::vector<Touch*> touches{&touch};
    belt->onTouchesBegan(touches);
}

/// The keychain panel with a keychain picked and the next button pressed, `after` seconds on.
void afterTheFinalNext(double after) {
    Ph6_beltView* belt = openBelt(Panel::Keychain);
    gametest::GameHarness* g = harness().get();
    g->seconds(2.7);
    g->tap(931.f, 195.f);
    g->seconds(0.5);
    g->tapNode(belt->nextButton);
    g->seconds(after);
}

/// Sets up moment `m` (see the file's head); the running scene is then drawn.
void prepare(int moment) {
    switch (moment) {
        case 0:
            freshShop();
            SceneSwitch::pushScene(LaunchTable::launch(LaunchTable::rowOf(LaunchTable::Item::Belt)));
            harness()->seconds(0.7);
            break;
        case 1:
            openBelt(Panel::Machine);
            harness()->seconds(3.1);
            harness()->drag(328.f, 664.f, 512.f, 230.f, 0.3);
            harness()->seconds(0.5);
            break;
        case 2: {
            Ph6_beltView* belt = openBelt(Panel::Punching);
            harness()->seconds(5.6);
            harness()->tapNode(belt->switchButton);
            harness()->seconds(2.5);
            break;
        }
        case 3: {
            Ph6_beltView* belt = openBelt(Panel::Buckle);
            harness()->seconds(1.1);
            const Vec2 from = belt->buckles[2]->getPosition();
            harness()->drag(from.x, from.y, 520.f, 250.f, 0.3);
            harness()->seconds(0.4);
            break;
        }
        case 4: afterTheFinalNext(0.6); break;
        default: afterTheFinalNext(3.2); break;
    }
}

void BM_BeltFrame(benchmark::State& state) {
    static int prepared = -1;
    const int moment = int(state.range(1));
    if (prepared != moment) {
        prepare(moment);
        prepared = moment;
    }
    static const char* const kLabels[] = {"iris into the belt", "material through the machine", "belt running",
                                          "buckle burst", "keychain confetti", "design book"};
    state.SetLabel(kLabels[moment]);
    framebench::timeFrames(state, int(state.range(0)), framebench::runningSceneList);
}

/// Moves a held piece back and forth above its target, one event an iteration, timed by the
/// process's CPU.
void timeMoves(benchmark::State& state, Ph6_beltView* belt, Vec2 around) {
    int step = 0;
    for (auto _ : state) {
        const Vec2 finger{around.x + float(step++ % 40) * 2.f - 40.f, around.y};
        Touch touch;
        touch.setTouchInfo(1, finger, finger);
        std::vector<Touch*> touches{&touch};
        const double before = framebench::processCpuSeconds();
        belt->onTouchesMoved(touches);
        state.SetIterationTime(framebench::processCpuSeconds() - before);
    }
}

void BM_MaterialDragEvent(benchmark::State& state) {
    Ph6_beltView* belt = openBelt(Panel::Machine);
    harness()->seconds(3.1);
    down(belt, belt->materialButtons[1]->getPosition());
    timeMoves(state, belt, {512.f, 480.f});  // the swatch rides at 580, above the roll
}

void BM_BuckleDragEvent(benchmark::State& state) {
    Ph6_beltView* belt = openBelt(Panel::Buckle);
    harness()->seconds(1.1);
    down(belt, belt->buckles[1]->getPosition());
    timeMoves(state, belt, {520.f, 420.f});  // the buckle rides at 520, above the strap's end
}

}  // namespace

BENCHMARK(BM_BeltFrame)
    ->ArgsProduct({{1, 8}, {0, 1, 2, 3, 4, 5}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_MaterialDragEvent)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_BuckleDragEvent)->Unit(benchmark::kMicrosecond)->UseManualTime();

// The game goes before the process's own statics do.
int main(int argc, char** argv) {
    return framebench::runBenchmarks(argc, argv, [] { harness().reset(); });
}
