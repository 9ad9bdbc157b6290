#pragma once

// Runs the registered benchmarks and prints one line per figure:
//   "NAME: ours/peer = R"    the ratio of two benchmarks' processor times per
//                            iteration (the machine may be shared, which
//                            inflates wall-clock times unevenly);
//   "NAME: ours/budget = R"  a counter of one benchmark (the largest of
//                            several) over a fixed budget.
// Every benchmark is repeated and the repetitions of all of them run
// interleaved, in random order or, for benchmarks registered once per
// repetition, in the order registered, so that a slow spell of the machine
// touches ours and the peer alike; each figure is taken from the medians.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Repetitions of each benchmark when the command line names none.
constexpr int kRepetitions = 15;

struct Comparison {
  const char* name;
  const char* ours;  // benchmark names, as "Function/arg"
  const char* peer;
};

struct BudgetFigure {
  std::string name;
  std::vector<std::string> benchmarks;
  std::string counter;
  double budget;  // in the counter's unit
};

class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // A single repetition is one sample; a benchmark run more than once
      // under one name (repetitions in a fixed order) gives several.
      const bool isMedian = run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : run.repetitions <= 1;
      if (!isMedian) continue;
      Samples& samples = samples_[run.run_name.str()];
      samples.cpuTimes.push_back(run.GetAdjustedCPUTime());
      for (const auto& [name, counter] : run.counters) samples.counters[name].push_back(counter.value);
    }
  }

  void PrintRatios(const std::vector<Comparison>& comparisons) const {
    for (const Comparison& c : comparisons) {
      const auto ours = samples_.find(c.ours);
      const auto peer = samples_.find(c.peer);
      if (ours == samples_.end() || peer == samples_.end()) continue;
      const double peerTime = Median(peer->second.cpuTimes);
      if (peerTime > 0) std::printf("%s: ours/peer = %.3f\n", c.name, Median(ours->second.cpuTimes) / peerTime);
    }
  }

  void PrintBudgets(const std::vector<BudgetFigure>& figures) const {
    for (const BudgetFigure& f : figures) {
      double largest = -1;
      for (const std::string& benchmark : f.benchmarks) {
        const auto run = samples_.find(benchmark);
        if (run == samples_.end()) continue;
        const auto counter = run->second.counters.find(f.counter);
        if (counter != run->second.counters.end()) largest = std::max(largest, Median(counter->second));
      }
      if (largest >= 0) std::printf("%s: ours/budget = %.4f\n", f.name.c_str(), largest / f.budget);
    }
  }

 private:
  struct Samples {
    std::vector<double> cpuTimes;
    std::map<std::string, std::vector<double>> counters;
  };

  static double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  }

  std::map<std::string, Samples> samples_;
};

// The command line with the repetitions and their interleaving added unless
// it sets them itself.
inline std::vector<char*> WithRepetitions(int argc, char** argv, int repetitions, bool interleaved) {
  static std::string count;
  count = "--benchmark_repetitions=" + std::to_string(repetitions);
  static std::string interleave;
  interleave = std::string("--benchmark_enable_random_interleaving=") + (interleaved ? "true" : "false");
  std::vector<char*> args(argv, argv + argc);
  const auto given = [&](const char* option) {
    for (int i = 1; i < argc; ++i) {
      if (std::strncmp(argv[i], option, std::strlen(option)) == 0) return true;
    }
    return false;
  };
  if (!given("--benchmark_repetitions")) args.push_back(count.data());
  if (!given("--benchmark_enable_random_interleaving")) args.push_back(interleave.data());
  args.push_back(nullptr);
  return args;
}

// `interleaved` false keeps the repetitions of each benchmark together, for
// figures that compare a benchmark with itself.
inline int RunComparisons(int argc, char** argv, const std::vector<Comparison>& comparisons,
                          const std::vector<BudgetFigure>& budgets = {}, int repetitions = kRepetitions,
                          bool interleaved = true) {
  std::vector<char*> args = WithRepetitions(argc, argv, repetitions, interleaved);
  int count = static_cast<int>(args.size()) - 1;
  benchmark::Initialize(&count, args.data());
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  reporter.PrintRatios(comparisons);
  reporter.PrintBudgets(budgets);
  return 0;
}

}  // namespace bench
