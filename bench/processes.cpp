// The cases that need whole processes: eight threads against eight processes, the time and peak memory of
// a process that writes one chart, and whether a process grows as it draws thousands of charts.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "jobs.h"

extern char** environ;

namespace {

constexpr int kWorkers = 8;

double nowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The chart program stands beside this one.
std::string chartProgram() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "kxsdk_bench_chart").string();
}

// Starts the program with its output going to `output`, a descriptor that the child takes as its stdout.
pid_t spawn(const std::vector<std::string>& args, int output) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return failed ? -1 : pid;
}

bool finished(pid_t pid) {
  int status = 0;
  if (pid <= 0 || waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A whole process: its wall time, start-up included, and the lines it printed.
struct Process {
  double ms = 0;
  std::string output;

  // The number after `key` in the output ("peak", or "rss" with the count of charts), or -1.
  long figure(const std::string& key) const {
    const size_t at = output.find(key + " ");
    return at == std::string::npos ? -1 : std::atol(output.c_str() + at + key.size() + 1);
  }
};

bool runOnce(const std::vector<std::string>& args, Process& process) {
  int pipe[2];
  if (pipe2(pipe, O_CLOEXEC) != 0) return false;
  const double start = nowMs();
  const pid_t pid = spawn(args, pipe[1]);
  close(pipe[1]);
  char buffer[512];
  for (ssize_t n; (n = read(pipe[0], buffer, sizeof buffer)) > 0;) process.output.append(buffer, size_t(n));
  close(pipe[0]);
  const bool ok = finished(pid);
  process.ms = nowMs() - start;
  return ok;
}

// Eight processes, then eight threads of this process, each drawing `count` charts: the threads' throughput
// as a share of the processes'. Runs alternate so that both meet the same load of the machine.
double threadShare(const char* chart, long count, int rounds) {
  const int index = bench_chart_find(chart);
  std::vector<double> shares;
  for (int round = 0; round < rounds; ++round) {
    double start = nowMs();
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    std::vector<pid_t> pids;
    for (int i = 0; i < kWorkers; ++i)
      pids.push_back(spawn({chartProgram(), chart, "png", std::to_string(count)}, nowhere));
    close(nowhere);
    bool ok = true;
    for (pid_t pid : pids) ok = finished(pid) && ok;
    const double processesMs = nowMs() - start;

    start = nowMs();
    std::vector<std::thread> threads;
    std::vector<char> threadOk(kWorkers, 1);
    for (int i = 0; i < kWorkers; ++i)
      threads.emplace_back([&, i] {
        uint32_t bytes = 0;
        for (long n = 0; n < count && threadOk[i]; ++n)
          threadOk[i] = bench_job(index, 0, BENCH_PNG, nullptr, &bytes) == 0;
      });
    for (std::thread& thread : threads) thread.join();
    const double threadsMs = nowMs() - start;
    if (!ok || std::count(threadOk.begin(), threadOk.end(), 0) > 0) return 0;
    shares.push_back(processesMs / threadsMs);
  }
  return median(shares);
}

}  // namespace

void runProcessCases(const Options& options, const Medians& medians) {
  const auto unit = medians.find(unitCase());
  const double f = unit == medians.end() ? 0 : unit->second.ms;
  FILE* table = std::fopen((options.folder + "/bench-process.tsv").c_str(), "w");
  if (!table) {
    std::fprintf(stderr, "%s/bench-process.tsv cannot be written\n", options.folder.c_str());
    return;
  }
  // A row with the figure it must meet: at most `bound`, or at least it when `atLeast`; a bound below 0 is
  // none.
  std::fprintf(table, "case\tvalue\tunit\tbound\n");
  std::printf("\n%-40s %10s %-6s %8s\n", "case", "value", "unit", "bound");
  auto row = [&](const std::string& name, double value, const char* unitName, double bound, bool atLeast) {
    const bool none = bound < 0;
    const bool missed = !none && (atLeast ? value < bound : value > bound);
    char shown[32] = "-";
    if (!none) std::snprintf(shown, sizeof shown, "%s%.3g", atLeast ? ">=" : "<=", bound);
    std::fprintf(table, "%s\t%.3f\t%s\t%s\n", name.c_str(), value, unitName, shown);
    std::printf("%-40s %10.3f %-6s %8s%s\n", name.c_str(), value, unitName, shown, missed ? "  missed" : "");
    std::fflush(stdout);
  };

  // One process writing one bar PNG, and one drawing the dense chart.
  const std::string keep = options.folder + "/bench/process-bar.png";
  std::vector<double> times, peaks, densePeaks;
  for (int i = 0; i < options.repetitions; ++i) {
    Process process;
    if (!runOnce({chartProgram(), "-o", keep, "bar", "png", "1"}, process)) {
      std::fprintf(stderr, "the bar chart's process failed\n");
      break;
    }
    times.push_back(process.ms);
    peaks.push_back(process.figure("peak") / 1024.0);
  }
  for (int i = 0; i < 3; ++i) {
    Process process;
    if (!runOnce({chartProgram(), "dense", "png", "1"}, process)) {
      std::fprintf(stderr, "the dense chart's process failed\n");
      break;
    }
    densePeaks.push_back(process.figure("peak") / 1024.0);
  }
  if (!times.empty()) {
    row("process, one bar PNG: time", median(times), "ms", f > 0 ? 2 * f : -1, false);
    if (f > 0) row("process, one bar PNG: time in F", median(times) / f, "F", 2, false);
    row("process, one bar PNG: peak resident", median(peaks), "MiB", 20, false);
  }
  if (!densePeaks.empty()) row("process, one dense PNG: peak resident", median(densePeaks), "MiB", 32, false);

  // Throughput: at least three quarters of eight processes'.
  row("8 threads / 8 processes, bar PNG", threadShare("bar", 200, 3), "share", 0.75, true);
  row("8 threads / 8 processes, line PNG", threadShare("line", 40, 3), "share", 0.75, true);

  // The resident memory after 100 charts and after many more, in one process.
  Process many;
  const std::string charts = std::to_string(options.charts);
  if (runOnce({chartProgram(), "-r", "100", "bar", "png", charts}, many)) {
    const double early = many.figure("rss 100") / 1024.0, late = many.figure("rss " + charts) / 1024.0;
    row("resident after 100 bar PNGs", early, "MiB", -1, false);
    row("resident after " + charts + " bar PNGs", late, "MiB", early, false);
  } else {
    std::fprintf(stderr, "the process of %ld charts failed\n", options.charts);
  }
  std::fclose(table);
}
