// What the benchmark's parts share: where the outputs go, how often each case runs, and the medians seen.
#pragma once

#include <map>
#include <string>

#include "charts.h"

struct Options {
  std::string folder = "build";  // bench.tsv and the other tables go here, the outputs into folder/bench
  int repetitions = 9;           // runs of each case; the tables give their median
  long charts = 10000;           // charts drawn by the process whose memory is read after 100 and after these
  bool processes = true;         // whether to run the thread, process and memory cases
};

// The median of one case's runs: milliseconds a whole job, of the clock and of the thread's processor time,
// and the output's size in bytes.
struct Median {
  double ms = 0;
  double cpuMs = 0;
  double bytes = 0;
};

// Every case's median by its name, filled as Google Benchmark reports them.
using Medians = std::map<std::string, Median>;

// The names of the cases.
std::string unitCase();
std::string jobCase(const char* chart, BenchFormat format);
std::string ratioCase(const char* chart, int count, BenchFormat format);

// The five charts of fixed size.
inline constexpr const char* kWorkloads[] = {"bar", "pie", "line", "scatter", "dense"};

// Writes each workload's outputs into the folder, measures F's pixels from the bar chart, and registers the
// unit, the workloads and the ratios. Answers false after printing what failed.
bool registerChartCases(const Options& options);

// Writes bench.tsv and the ratios' table from the medians, and prints them. Times F apart when the run left
// its case out. Answers how many charts grew further from their small count to their large than the table
// allows.
int writeChartTables(const Options& options, Medians& medians);

// Runs the thread, process and memory cases, writes their table and prints it, F taken from the medians.
void runProcessCases(const Options& options, const Medians& medians);
