// The benchmark: whole chart jobs in the unit F, how their cost grows, threads against processes, and
// memory. Writes bench.tsv and its companion tables into the folder given with --folder (default "build").
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "jobs.h"

namespace {

// Keeps the median of each case beside the usual console report.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  explicit MedianReporter(Medians& medians) : medians_(medians) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) {
        failed_.insert(run.run_name.function_name);
        continue;
      }
      // A case run once has no aggregates: its one run is its median.
      if (run.run_type == Run::RT_Aggregate ? run.aggregate_name != "median" : run.repetitions > 1) continue;
      Median& median = medians_[run.run_name.function_name];
      const double toMs = benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                          benchmark::GetTimeUnitMultiplier(run.time_unit);
      median.ms = run.GetAdjustedRealTime() * toMs;
      median.cpuMs = run.GetAdjustedCPUTime() * toMs;
      const auto bytes = run.counters.find("bytes");
      if (bytes != run.counters.end()) median.bytes = bytes->second.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The cases of which a run failed, whose ratios could not be taken.
  size_t failedCases() const { return failed_.size(); }

 private:
  Medians& medians_;
  std::set<std::string> failed_;
};

// Takes this program's own flags out of argv and leaves Google Benchmark's.
Options takeOptions(int& argc, char** argv) {
  Options options;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](const char* name) -> const char* {
      const std::string prefix = std::string(name) + "=";
      return arg.rfind(prefix, 0) == 0 ? argv[i] + prefix.size() : nullptr;
    };
    if (const char* folder = value("--folder"))
      options.folder = folder;
    else if (const char* repetitions = value("--repetitions"))
      options.repetitions = std::max(1, std::atoi(repetitions));
    else if (const char* charts = value("--charts"))
      options.charts = std::max(100L, std::atol(charts));
    else if (arg == "--no-processes")
      options.processes = false;
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  Options options = takeOptions(argc, argv);
  // The repetitions of all cases run in a shuffled order, so that F and the charts meet the same load of a
  // busy machine; a flag on the command line comes later and wins.
  std::vector<char*> args(argv, argv + argc);
  std::string interleaved = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleaved.data());
  args.push_back(nullptr);
  argc = static_cast<int>(args.size()) - 1;
  argv = args.data();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  if (bench_start()) return 1;
  if (!registerChartCases(options)) return 1;

  Medians medians;
  MedianReporter reporter(medians);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  // A cost that grows faster than its count, or a case that failed, fails the run after every table is
  // written.
  const int steep = writeChartTables(options, medians);
  if (options.processes) runProcessCases(options, medians);
  bench_finish();
  if (steep > 0) std::fprintf(stderr, "%d of the ratios too steep\n", steep);
  if (reporter.failedCases() > 0) std::fprintf(stderr, "%zu of the cases failed\n", reporter.failedCases());
  return steep > 0 || reporter.failedCases() > 0 ? 1 : 0;
}
