#pragma once
// A console reporter that, after the usual report, prints the ratios of benchmark pairs from
// the medians over their repetitions (or over their runs without repetitions), one line each:
// "Name / FloorName = 1.23 (goal: at most 1.50)".

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

namespace bench {

/// Which of a run's times a ratio compares.
enum class Clock { Real, Cpu };

/// One printed ratio: the benchmark `numerator` against the benchmark `denominator`, or
/// against `budgetSeconds` when no denominator is named.
struct Ratio {
    std::string label;
    std::string numerator;
    std::string denominator;
    double budgetSeconds = 0;
    Clock clock = Clock::Real;
    /// The ratio it must not exceed; 0 prints the ratio alone.
    double goal = 0;
};

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    explicit RatioReporter(std::vector<Ratio> ratios) : mRatios(std::move(ratios)) {}
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

  private:
    double median(const std::string& name, Clock clock);

    std::vector<Ratio> mRatios;
    std::map<std::string, std::vector<double>> mTimes[2];
    std::map<std::string, double> mMedians[2];
};

/// Runs the benchmarks named on the command line with the reporter; the `main` of each
/// benchmark executable.
int runWithRatios(int argc, char** argv, std::vector<Ratio> ratios);

} // namespace bench
