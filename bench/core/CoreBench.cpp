// The headless frame loop without drawing: a scene of 500 nodes, each with running actions (a
// repeating sequence of moves and a rotation) and timers (every frame and every 0.5 s), the way
// the busiest game scenes keep their sprites moving. Reports frames per second of the virtual
// clock; the budget is 200x real time at 60 fps, i.e. at least 12000 frames a second.
#include <benchmark/benchmark.h>

#include "bench/support/BenchMain.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

class BusyNode : public Node {
public:
    static BusyNode* create() {
        auto* n = new BusyNode();
        n->init();
        n->autorelease();
        return n;
    }
    void everyFrame(float dt) { travelled_ += dt; }
    void halfSecond(float) { setZOrder(getZOrder() == 0 ? 1 : 0); }

private:
    float travelled_ = 0.f;
};

void buildScene(int nodeCount) {
    Director::reset();
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < nodeCount; ++i) {
        BusyNode* n = BusyNode::create();
        n->setContentSize({40, 40});
        n->setPosition({static_cast<float>(i % 32) * 32.f, static_cast<float>(i / 32) * 48.f});
        layer->addChild(n, i % 3);
        auto* there = MoveBy::create(0.5f + static_cast<float>(i % 7) * 0.1f, {30.f, 10.f});
        n->runAction(RepeatForever::create(Sequence::create(there, there->reverse(), nullptr)));
        n->runAction(RepeatForever::create(RotateBy::create(2.f, 360.f)));
        n->schedule(schedule_selector(BusyNode::everyFrame));
        n->schedule(schedule_selector(BusyNode::halfSecond), 0.5f);
    }
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->mainLoop();
}

void BM_HeadlessFrames(benchmark::State& state) {
    buildScene(static_cast<int>(state.range(0)));
    Director* d = Director::getInstance();
    for (auto _ : state) d->mainLoop();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["x_realtime"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
    Director::reset();
}
BENCHMARK(BM_HeadlessFrames)->Arg(500)->Unit(benchmark::kMicrosecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) { return framebench::runBenchmarks(argc, argv); }
