#pragma once
// Console output plus, at the end, every figure as a ratio to its floor measured in the same run.
// A benchmark named "X_Floor" (same arguments) is the floor of the one named "X"; one named
// "X_Filtered" is X with every texture filtered, as all were drawn before nearest sampling. The figure
// compared is the counter "value" when a benchmark sets one (memory), else the times (the median
// when the run repeats): wall and main-thread CPU.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) {
        failed_ = true;
        continue;
      }
      const bool median = run.run_type == Run::RT_Aggregate;
      if (median && run.aggregate_name != "median") continue;
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
      Figure& f = figures_[name];
      if (f.median && !median) continue;
      f.median = median;
      const auto value = run.counters.find("value");
      f.hasValue = value != run.counters.end();
      f.value = f.hasValue ? double(value->second) : 0.0;
      f.wall = run.GetAdjustedRealTime();
      f.cpu = run.GetAdjustedCPUTime();
      f.manual = run.run_name.time_type == "manual_time";
    }
  }

  // True when a benchmark stopped with an error (the program then fails).
  bool failed() const { return failed_; }

  void Finalize() override {
    ConsoleReporter::Finalize();
    printRatios("_Floor", "ratios to the floor (same run)");
    printRatios("_Filtered", "ratios to the same with every texture filtered (same run)");
    std::fflush(stdout);
  }

private:
  void printRatios(const std::string& suffix, const char* title) const {
    bool any = false;
    for (const auto& [floorName, floor] : figures_) {
      const auto at = floorName.find(suffix);
      if (at == std::string::npos) continue;
      if (!any) std::printf("\n%s:\n", title);
      any = true;
      std::string name = floorName;
      name.erase(at, suffix.size());
      const auto it = figures_.find(name);
      if (it == figures_.end()) continue;
      const Figure& f = it->second;
      if (f.hasValue && floor.hasValue) {
        std::printf("  %-40s %.3f\n", name.c_str(), f.value / floor.value);
      } else if (f.manual) {  // timed by the benchmark itself: the CPU time is the parent's, not the figure's
        std::printf("  %-40s wall %.3f\n", name.c_str(), f.wall / floor.wall);
      } else {
        std::printf("  %-40s wall %.3f  cpu %.3f\n", name.c_str(), f.wall / floor.wall, f.cpu / floor.cpu);
      }
    }
  }

  struct Figure {
    bool median = false;
    bool hasValue = false;
    double value = 0.0;
    double wall = 0.0;
    double cpu = 0.0;
    bool manual = false;
  };
  std::map<std::string, Figure> figures_;
  bool failed_ = false;
};

}  // namespace bench

// The main of a benchmark program: runs what the command line selects and prints the ratios;
// fails when a benchmark stopped with an error. BW_BENCHMARK_MAIN_WITH(setup) runs setup() first.
#define BW_BENCHMARK_MAIN_WITH(setup)                                 \
  int main(int argc, char** argv) {                                   \
    setup();                                                          \
    benchmark::Initialize(&argc, argv);                               \
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1; \
    bench::RatioReporter reporter;                                    \
    benchmark::RunSpecifiedBenchmarks(&reporter);                     \
    benchmark::Shutdown();                                            \
    return reporter.failed() ? 1 : 0;                                 \
  }
#define BW_BENCHMARK_MAIN() BW_BENCHMARK_MAIN_WITH([] {})
