// The photo finale and the start, as the game runs them.
//
// BM_PhotoFrame/disk: the skirt's photo finale as its timer runs it (the flash, the texture cache
// emptied, the scene drawn into the 1024 x 768 picture and read back, the store's flush, the
// photo's write queued, the design book made), one capture a repetition: the frame's time on the
// game thread, its CPU ("thread_ms") and the CPU of every thread of the process meanwhile
// ("process_ms"). disk 0: a quiet disk; 1: a busy one (a thread writing and syncing 8 MiB files
// in the same folder all along).
// BM_WholeFinale/disk: from the capture to the book showing the photo as read back from
// "Image_Save.png" (the encode, the durable write and the read-back on the file-write worker
// included), wall time and the CPU of every thread.
// BM_StartWithManyNumberKeys: the launch on a 64 KB store with "SpineResetData" 6000 and 5,000
// number keys (the clean-up loop's 5,001 passes and their flushes, the start-up entries) to the
// end of the first frame.
// Each is repeated; the min and the median of the repetitions are the figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileWriteQueue.h"
#include "hub/levelscreen.h"
#include "shell/kit/PhotoFinale.h"
#include "shell/kit/Ph18_bookView.h"
#include "shell/kit/SceneSwitch.h"
#include "tests/support/GameHarness.h"
#include "workshops/skirt_top/Ph3_frockView.h"

using namespace engine;

namespace {

double seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
double wallNow() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

/// A disk kept busy: a thread writes 8 MiB files into `folder` and syncs each, until stopped.
class BusyDisk {
public:
    explicit BusyDisk(std::string folder) : folder_(std::move(folder)) {
        thread_ = std::thread([this] {
            const std::vector<char> block(8 << 20, 'x');
            const std::string path = folder_ + "busy-disk.bin";
            while (!stop_) {
                const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
                if (fd < 0) return;
                if (::write(fd, block.data(), block.size()) < 0) stop_ = true;
                ::fsync(fd);
                ::close(fd);
            }
            ::unlink(path.c_str());
        });
    }
    ~BusyDisk() {
        stop_ = true;
        thread_.join();
    }

private:
    std::string folder_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

struct Game {
    Game() {
        gametest::GameOptions o;
        o.collector = false;
        o.firstScene = &levelscreen::scene;
        harness = std::make_unique<gametest::GameHarness>(o);
        harness->boot();
        harness->frames(2);
        SceneSwitch::pushScene(Ph3_frockView::scene());
        harness->seconds(3.0);
        skirt = harness->content<Ph3_frockView>();
    }
    std::unique_ptr<gametest::GameHarness> harness;
    Ph3_frockView* skirt = nullptr;
};

Game& game() {
    static Game g;
    return g;
}

// One finale on the skirt: `capture` as its timer runs it; `whole` also waits for the photo to
// be in the book. Answers the wall seconds; the CPU seconds of the game thread and of the process
// go to the counters.
double oneFinale(Game& g, bool whole, double& threadCpu, double& processCpu) {
    PhotoFinale finale(Ph3_frockView::kFinale);
    finale.attach(g.skirt, nullptr, nullptr);
    FileWriteQueue* writes = FileWriteQueue::getInstance();
    const double wall0 = wallNow(), thread0 = seconds(CLOCK_THREAD_CPUTIME_ID), process0 = seconds(CLOCK_PROCESS_CPUTIME_ID);
    finale.capture();
    if (whole) {
        writes->waitUntilWritten();
        writes->dispatchCompleted();
    }
    const double wall = wallNow() - wall0;
    threadCpu = seconds(CLOCK_THREAD_CPUTIME_ID) - thread0;
    processCpu = seconds(CLOCK_PROCESS_CPUTIME_ID) - process0;
    writes->waitUntilWritten();
    writes->dispatchCompleted();
    if (finale.book()) finale.book()->removeFromParent();
    if (finale.flashSprite()) finale.flashSprite()->removeFromParent();
    AutoreleasePool::instance().drain();
    return wall;
}

void finaleBench(benchmark::State& state, bool whole) {
    Game& g = game();
    std::unique_ptr<BusyDisk> busy;
    if (state.range(0) == 1) busy = std::make_unique<BusyDisk>(g.harness->folder());
    if (busy) std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the writer under way
    double threadCpu = 0, processCpu = 0, threadSum = 0, processSum = 0;
    for (auto _ : state) {
        state.SetIterationTime(oneFinale(g, whole, threadCpu, processCpu));
        threadSum += threadCpu;
        processSum += processCpu;
    }
    const double n = double(state.iterations());
    state.counters["thread_ms"] = threadSum / n * 1e3;
    state.counters["process_ms"] = processSum / n * 1e3;
    state.SetLabel(busy ? "busy disk" : "quiet disk");
}

void BM_PhotoFrame(benchmark::State& state) { finaleBench(state, false); }
void BM_WholeFinale(benchmark::State& state) { finaleBench(state, true); }

void BM_StartWithManyNumberKeys(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        gametest::GameOptions o;
        o.collector = false;
        auto harness = std::make_unique<gametest::GameHarness>(o);
        KeyValueStore& store = harness->store();
        store.setIntegerForKey("SpineResetData", 6000);
        for (int key = 1000; key < 6000; ++key) store.setStringForKey(std::to_string(key), "clip_" + std::to_string(key));
        store.flush();
        state.ResumeTiming();
        harness->boot();
        harness->frames(1);
        state.PauseTiming();
        harness.reset();
        state.ResumeTiming();
    }
}

template <class Bench>
void withMinAndMedian(Bench* b) {
    b->Repetitions(20)->Iterations(1)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // The start first: it makes and drops its own game; the finales share one afterwards.
    withMinAndMedian(benchmark::RegisterBenchmark("BM_StartWithManyNumberKeys", BM_StartWithManyNumberKeys));
    withMinAndMedian(benchmark::RegisterBenchmark("BM_PhotoFrame", BM_PhotoFrame)->DenseRange(0, 1)->UseManualTime());
    withMinAndMedian(benchmark::RegisterBenchmark("BM_WholeFinale", BM_WholeFinale)->DenseRange(0, 1)->UseManualTime());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
