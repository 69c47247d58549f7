// What every benchmark program of the game shares: each row timed in wall time beside the CPU
// time of the whole process (every thread: the band pool's workers too, so that work handed to
// them is not free), and a closing table of min / median of both over the repetitions
// (--benchmark_repetitions=N), so that rows of one run read side by side. Every row is registered
// with ->UseRealTime()->MeasureProcessCPUTime().
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace framebench {

/// min / median of a row's repetitions.
struct Spread {
    bool ok = false;
    double min = 0, median = 0;
    static Spread of(std::vector<double> v) {
        Spread s;
        if (v.empty()) return s;
        std::sort(v.begin(), v.end());
        s.ok = true;
        s.min = v.front();
        s.median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
        return s;
    }
    std::string text() const {
        if (!ok) return "-";
        char b[48];
        std::snprintf(b, sizeof b, "%.3f / %.3f", min, median);
        return b;
    }
};

/// The console output, then the table of every row: wall and process CPU, min / median.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                const std::string name = run.benchmark_name();
                if (!wall_.count(name)) order_.push_back(name);
                wall_[name].push_back(run.GetAdjustedRealTime());
                cpu_[name].push_back(run.GetAdjustedCPUTime());
                units_[name] = benchmark::GetTimeUnitString(run.time_unit);
            }
        ConsoleReporter::ReportRuns(runs);
    }
    void printSummary() const {
        if (order_.empty()) return;
        size_t width = 10;
        for (const std::string& name : order_) width = std::max(width, name.size());
        std::printf("\nmin / median over the repetitions; cpu counts every thread of the process\n");
        std::printf("%-*s %4s  %-21s %-21s\n", int(width), "row", "unit", "wall", "process cpu");
        for (const std::string& name : order_)
            std::printf("%-*s %4s  %-21s %-21s\n", int(width), name.c_str(), units_.at(name).c_str(),
                        Spread::of(wall_.at(name)).text().c_str(), Spread::of(cpu_.at(name)).text().c_str());
    }

private:
    std::vector<std::string> order_;
    std::map<std::string, std::vector<double>> wall_, cpu_;
    std::map<std::string, std::string> units_;
};

/// A benchmark program's main: runs the rows, prints the table, then `beforeExit` (the
/// program's games torn down while the engine's own services still stand).
inline int runBenchmarks(int argc, char** argv, const std::function<void()>& beforeExit = {}) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary();
    benchmark::Shutdown();
    if (beforeExit) beforeExit();
    return 0;
}

}  // namespace framebench
