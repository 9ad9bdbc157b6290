#pragma once

// Runs the registered benchmarks and prints "NAME: ours/peer = R" for each
// comparison, R being the ratio of the two CPU times per iteration (the
// machine may be shared, which inflates wall-clock times unevenly). A
// benchmark run with repetitions counts by its median.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct Comparison {
  const char* name;
  const char* ours;
  const char* peer;
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // A benchmark is named by its function and arguments ("BM_Read/1000"),
    // whatever it was run with; the aggregates follow the repetitions, so a
    // median replaces them.
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) {
        name += '/';
        name += run.run_name.args;
      }
      times_[name] = run.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios(const std::vector<Comparison>& comparisons) const {
    for (const Comparison& c : comparisons) {
      const auto ours = times_.find(c.ours);
      const auto peer = times_.find(c.peer);
      if (ours != times_.end() && peer != times_.end() && peer->second > 0) {
        std::printf("%s: ours/peer = %.2f\n", c.name, ours->second / peer->second);
      }
    }
  }

 private:
  std::map<std::string, double> times_;
};

inline int RunComparisons(int argc, char** argv, const std::vector<Comparison>& comparisons) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  reporter.PrintRatios(comparisons);
  return 0;
}

}  // namespace bench
