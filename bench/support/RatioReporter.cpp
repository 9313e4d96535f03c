/*
 * Gathers each benchmark's seconds per iteration while the usual console report is printed, then
 * divides the medians once the runs are over. ReportRuns fills one set of tables per clock, and
 * Finalize reads them through median(), which prefers a median computed by the library to one
 * taken from the single runs.
 */
#include "bench/support/RatioReporter.hpp"

#include <algorithm>
#include <cstdio>

namespace bench {

namespace {

// The adjusted time is per iteration in the run's own unit, so benchmarks reported in different
// units become comparable: 250 ms / 1000 gives 0.25 s.
double seconds(const benchmark::BenchmarkReporter::Run& run, Clock clock) {
    const double time = clock == Clock::Real ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
    return time / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

} // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        for (Clock clock : {Clock::Real, Clock::Cpu}) {
            const int k = static_cast<int>(clock);
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0) {
                mTimes[k][run.run_name.function_name].push_back(seconds(run, clock));
            }
            // with --benchmark_report_aggregates_only only the aggregates come here
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                mMedians[k][run.run_name.function_name] = seconds(run, clock);
            }
        }
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    for (const Ratio& ratio : mRatios) {
        const double top = median("BM_" + ratio.numerator, ratio.clock);
        const double bottom = ratio.denominator.empty()
                                  ? ratio.budgetSeconds
                                  : median("BM_" + ratio.denominator, ratio.clock);
        // median() gives 0 for a benchmark that was filtered out or failed, so this also prevents
        // a division by zero.
        if (top <= 0 || bottom <= 0) {
            std::printf("%s: not measured\n", ratio.label.c_str());
            continue;
        }
        const char* clock = ratio.clock == Clock::Real ? "real" : "CPU";
        if (ratio.goal > 0) {
            std::printf("%s = %.3f (%s time; goal: at most %.2f)\n", ratio.label.c_str(),
                        top / bottom, clock, ratio.goal);
        } else {
            std::printf("%s = %.3f (%s time)\n", ratio.label.c_str(), top / bottom, clock);
        }
    }
    std::fflush(stdout);
}

double RatioReporter::median(const std::string& name, Clock clock) {
    const int k = static_cast<int>(clock);
    if (mMedians[k].count(name)) {
        return mMedians[k][name];
    }
    std::vector<double>& times = mTimes[k][name];
    if (times.empty()) {
        return 0;
    }
    std::sort(times.begin(), times.end());
    // An even count takes the upper of the two middle times: of 1, 2, 3 and 4 it is index 2, so 3.
    return times[times.size() / 2];
}

int runWithRatios(int argc, char** argv, std::vector<Ratio> ratios) {
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the flags it knows, so a leftover argument ends the program
    // before a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
