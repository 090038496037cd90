// The chart cases: the unit F, the five workloads in each format, and the cost ratios of the scaling charts.
#include <benchmark/benchmark.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>
#include <vector>

#include "floor.h"
#include "jobs.h"

namespace {

constexpr BenchFormat kFormats[] = {BENCH_PNG, BENCH_SVG, BENCH_CAIRO_PNG};

// What each scaling chart is drawn at: its small and its large count, in PNG and in SVG.
struct Ratio {
  const char* chart;
  int small, large;
};
constexpr Ratio kRatios[] = {
    {"bar-labels", 1000, 16000}, {"line-labels", 1000, 16000}, {"area-labels", 1000, 16000},
    {"curves", 1000, 16000},     {"trend-lines", 1000, 16000}, {"bevels", 1000, 16000},
    {"gantt", 1000, 16000},      {"series", 100, 1600},        {"slices", 100, 1600},
    {"highlights", 100, 1600},   {"annotations", 100, 1600},   {"legend", 2000, 16000},
    {"table", 1000, 8000},       {"data-range", 2100, 16000},
};
// The selection tools, timed alone on a graph drawn before, at 2,000 and 16,000 annotations or bars: a
// smaller count's work stays in the processor's caches, which made the step to the larger cost twice its
// share.
constexpr Ratio kTools[] = {{"align", 2000, 16000},
                            {"count-looks", 2000, 16000},
                            {"expand-series", 2000, 16000},
                            {"expand-look", 2000, 16000}};
// A line chart with data labels saved and loaded again, at 1,000 and 16,000 groups.
constexpr Ratio kDocuments = {"documents", 1000, 16000};

// How much faster than its count a chart's cost may grow: twice the count's own ratio, which a cost that
// grows in step with its count stays under whatever its share of fixed work, and a cost that grows with the
// square of its count passes by four times or more.
constexpr double kMostAboveCount = 2;
// How far above its floor a cairo chart may be.
constexpr double kMostAboveFloor = 1.3;

// The cairo line chart, whose growth is held as the other devices' is.
constexpr Ratio kCairoLines = {"line-labels", 1000, 16000};

// Each workload's floor, recorded before anything is timed; null where the replay drew another picture.
std::unique_ptr<CairoFloor> gFloors[std::size(kWorkloads)];

std::string floorCase(const char* chart) { return std::string("floor/") + chart + "/cairo-png"; }

void floorJob(benchmark::State& state, const CairoFloor* floor) {
  std::vector<unsigned char> png;
  for (auto _ : state)
    if (!floor->replay(png)) {
      state.SkipWithError("cairo failed");
      break;
    }
  state.counters["bytes"] = static_cast<double>(png.size());
}

// The bar chart exported to a file of a new name and over an existing file, whose new bytes are flushed to
// the disk before they replace it: the flush's cost.
constexpr const char* kFileChart = "bar";
std::string fileCase(bool replacing) { return std::string("file/bar/") + (replacing ? "replace" : "new"); }
std::string gFilePath;

void fileJob(benchmark::State& state, bool replacing) {
  uint32_t bytes = 0;
  const int chart = bench_chart_find(kFileChart);
  for (auto _ : state) {
    if (!replacing) {
      state.PauseTiming();
      std::remove(gFilePath.c_str());
      state.ResumeTiming();
    }
    if (bench_file_job(chart, gFilePath.c_str(), &bytes) != 0) {
      state.SkipWithError("the export failed");
      break;
    }
  }
  state.counters["bytes"] = bytes;
}

std::string toolCase(const char* tool, int count) {
  return std::string("tool/") + tool + "/" + std::to_string(count);
}

// The tool run on and on over one graph, which is built, drawn and selected in before the clock starts.
void toolJob(benchmark::State& state, int tool, int count) {
  BenchTool* ready = bench_tool_ready(tool, count);
  if (!ready) {
    state.SkipWithError("readying the graph failed");
    return;
  }
  for (auto _ : state)
    if (bench_tool_run(ready) != 0) {
      state.SkipWithError("the tool failed");
      break;
    }
  bench_tool_free(ready);
}

std::string documentCase(int count) { return "ratio/documents/" + std::to_string(count) + "/save-load"; }

std::string outputFolder(const Options& options) { return options.folder + "/bench"; }

// ---- The unit F: libpng at its default settings encoding the bar chart's RGB pixels to memory ----

struct Pixels {
  std::vector<png_byte> rgb;
  png_uint_32 width = 0, height = 0;
};

Pixels gBarPixels;

bool readPixels(const std::string& path, Pixels& pixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  pixels.width = image.width;
  pixels.height = image.height;
  pixels.rgb.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, pixels.rgb.data(), 0, nullptr)) return true;
  png_image_free(&image);
  return false;
}

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<png_byte>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void flushNothing(png_structp) {}

// Encodes as a host would who leaves every setting of libpng as it comes. Answers the size, 0 on failure.
size_t encodeDefault(const Pixels& pixels, std::vector<png_byte>& out) {
  out.clear();
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return 0;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return 0;
  }
  png_set_write_fn(png, &out, appendBytes, flushNothing);
  png_set_IHDR(png, info, pixels.width, pixels.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (png_uint_32 row = 0; row < pixels.height; ++row)
    png_write_row(png, pixels.rgb.data() + size_t{row} * pixels.width * 3);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out.size();
}

// F timed apart from Google Benchmark, for a run whose filter left its case out: the median of 21 encodings.
Median unitFApart() {
  std::vector<png_byte> out;
  std::vector<double> times;
  for (int i = 0; i < 21; ++i) {
    const auto start = std::chrono::steady_clock::now();
    encodeDefault(gBarPixels, out);
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::nth_element(times.begin(), times.begin() + 10, times.end());
  return {times[10], static_cast<double>(out.size())};
}

void unitF(benchmark::State& state) {
  std::vector<png_byte> out;
  out.reserve(gBarPixels.rgb.size());
  for (auto _ : state)
    if (encodeDefault(gBarPixels, out) == 0) state.SkipWithError("libpng failed");
  state.counters["bytes"] = static_cast<double>(out.size());
}

// ---- The charts ----

void job(benchmark::State& state, int chart, int count, BenchFormat format) {
  uint32_t bytes = 0;
  for (auto _ : state)
    if (bench_job(chart, count, format, nullptr, &bytes) != 0) {
      state.SkipWithError("the job failed");
      break;
    }
  state.counters["bytes"] = bytes;
}

// Each case runs its repetitions, of at least a tenth of a second each or of `iterations` jobs each.
benchmark::internal::Benchmark* repeated(benchmark::internal::Benchmark* run, int repetitions,
                                         int iterations = 0) {
  run->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(repetitions)->ReportAggregatesOnly(true);
  return iterations > 0 ? run->Iterations(iterations) : run->MinTime(0.1);
}

// A chart saved as a document into memory and loaded into a new graph, at `count` groups.
void document(benchmark::State& state, int chart, int count) {
  uint32_t bytes = 0;
  for (auto _ : state)
    if (bench_document_job(chart, count, &bytes) != 0) {
      state.SkipWithError("saving or loading failed");
      break;
    }
  state.counters["bytes"] = bytes;
}

}  // namespace

std::string unitCase() { return "F"; }
std::string jobCase(const char* chart, BenchFormat format) {
  return std::string("job/") + chart + "/" + bench_format_name(format);
}
std::string ratioCase(const char* chart, int count, BenchFormat format) {
  return std::string("ratio/") + chart + "/" + std::to_string(count) + "/" + bench_format_name(format);
}

bool registerChartCases(const Options& options) {
  std::filesystem::create_directories(outputFolder(options));
  // Each workload's outputs, written once before anything is timed.
  for (const char* name : kWorkloads)
    for (BenchFormat format : kFormats) {
      const std::string keep = outputFolder(options) + "/" + name + bench_format_suffix(format);
      uint32_t bytes = 0;
      if (bench_job(bench_chart_find(name), 0, format, keep.c_str(), &bytes) != 0) return false;
    }
  const std::string bar = outputFolder(options) + "/bar.png";
  if (!readPixels(bar, gBarPixels)) {
    std::fprintf(stderr, "%s could not be read back\n", bar.c_str());
    return false;
  }

  for (size_t i = 0; i < std::size(kWorkloads); ++i) {
    const char* name = kWorkloads[i];
    auto floor = std::make_unique<CairoFloor>();
    const std::string device = outputFolder(options) + "/" + name + bench_format_suffix(BENCH_CAIRO_PNG);
    if (floor->record(bench_chart_find(name), device))
      gFloors[i] = std::move(floor);
    else
      std::fprintf(stderr, "%s: the floor's replay is not the cairo device's picture; no floor\n", name);
  }

  repeated(benchmark::RegisterBenchmark(unitCase().c_str(), unitF), options.repetitions);
  for (size_t i = 0; i < std::size(kWorkloads); ++i)
    if (gFloors[i])
      repeated(benchmark::RegisterBenchmark(floorCase(kWorkloads[i]).c_str(), floorJob, gFloors[i].get()),
               options.repetitions);
  for (const char* name : kWorkloads)
    for (BenchFormat format : kFormats)
      repeated(
          benchmark::RegisterBenchmark(jobCase(name, format).c_str(), job, bench_chart_find(name), 0, format),
          options.repetitions);
  // The large counts run once a repetition: a cost that grows too fast would otherwise take minutes.
  const int ratioRepetitions = std::max(3, options.repetitions / 2);
  for (const Ratio& ratio : kRatios) {
    const int chart = bench_chart_find(ratio.chart);
    for (const BenchFormat format : {BENCH_PNG, BENCH_SVG})
      for (const int count : {ratio.small, ratio.large})
        repeated(benchmark::RegisterBenchmark(ratioCase(ratio.chart, count, format).c_str(), job, chart,
                                              count, format),
                 ratioRepetitions, count == ratio.large ? 1 : 0);
  }
  for (const int count : {kCairoLines.small, kCairoLines.large})
    repeated(benchmark::RegisterBenchmark(ratioCase(kCairoLines.chart, count, BENCH_CAIRO_PNG).c_str(), job,
                                          bench_chart_find(kCairoLines.chart), count, BENCH_CAIRO_PNG),
             ratioRepetitions, count == kCairoLines.large ? 1 : 0);
  for (const Ratio& tool : kTools)
    for (const int count : {tool.small, tool.large})
      repeated(benchmark::RegisterBenchmark(toolCase(tool.chart, count).c_str(), toolJob,
                                            bench_tool_find(tool.chart), count),
               ratioRepetitions);
  gFilePath = outputFolder(options) + "/file-export.png";
  for (const bool replacing : {false, true})
    repeated(benchmark::RegisterBenchmark(fileCase(replacing).c_str(), fileJob, replacing),
             options.repetitions);
  const int documents = bench_chart_find(kDocuments.chart);
  for (const int count : {kDocuments.small, kDocuments.large})
    repeated(benchmark::RegisterBenchmark(documentCase(count).c_str(), document, documents, count),
             ratioRepetitions, count == kDocuments.large ? 1 : 0);
  return true;
}

namespace {

FILE* openTable(const Options& options, const char* name) {
  const std::string path = options.folder + "/" + name;
  FILE* table = std::fopen(path.c_str(), "w");
  if (!table) std::fprintf(stderr, "%s cannot be written\n", path.c_str());
  return table;
}

const Median* find(const Medians& medians, const std::string& name) {
  const auto found = medians.find(name);
  return found == medians.end() ? nullptr : &found->second;
}

}  // namespace

int writeChartTables(const Options& options, Medians& medians) {
  int steep = 0;
  if (!find(medians, unitCase())) medians[unitCase()] = unitFApart();
  const Median* unit = find(medians, unitCase());
  const double f = unit ? unit->ms : 0;
  if (FILE* table = openTable(options, "bench.tsv")) {
    std::fprintf(table, "workload\tformat\tms\tf\tbytes\n");
    std::printf("\n%-8s %-9s %9s %7s %10s\n", "workload", "format", "ms", "F", "bytes");
    auto row = [&](const char* workload, const char* format, const Median& median) {
      const double inF = f > 0 ? median.ms / f : 0;
      std::fprintf(table, "%s\t%s\t%.3f\t%.3f\t%.0f\n", workload, format, median.ms, inF, median.bytes);
      std::printf("%-8s %-9s %9.3f %7.3f %10.0f\n", workload, format, median.ms, inF, median.bytes);
    };
    if (unit) row("F", "png", *unit);
    for (const char* name : kWorkloads)
      for (BenchFormat format : kFormats)
        if (const Median* median = find(medians, jobCase(name, format)))
          row(name, bench_format_name(format), *median);
    std::fclose(table);
  }
  if (FILE* table = openTable(options, "bench-ratios.tsv")) {
    std::fprintf(table, "chart\tcounts\tformat\tsmall\tlarge\tsmall_cpu_ms\tlarge_cpu_ms\tratio\tmost\n");
    std::printf("\n%-12s %-12s %-9s %6s %6s %10s %10s %7s %5s\n", "chart", "counts", "format", "small",
                "large", "small cpu", "large cpu", "ratio", "most");
    auto row = [&](const Ratio& ratio, const char* counts, const char* format, const std::string& smallCase,
                   const std::string& largeCase) {
      const Median* small = find(medians, smallCase);
      const Median* large = find(medians, largeCase);
      if (!small || !large) return;
      // Processor time, which a busy machine's other work takes no share of.
      const double times = small->cpuMs > 0 ? large->cpuMs / small->cpuMs : 0;
      const double most = kMostAboveCount * ratio.large / ratio.small;
      steep += times > most;
      std::fprintf(table, "%s\t%s\t%s\t%d\t%d\t%.3f\t%.3f\t%.2f\t%.0f\n", ratio.chart, counts, format,
                   ratio.small, ratio.large, small->cpuMs, large->cpuMs, times, most);
      std::printf("%-12s %-12s %-9s %6d %6d %10.3f %10.3f %7.2f %5.0f%s\n", ratio.chart, counts, format,
                  ratio.small, ratio.large, small->cpuMs, large->cpuMs, times, most,
                  times > most ? "  too steep" : "");
    };
    for (const Ratio& ratio : kRatios)
      for (const BenchFormat format : {BENCH_PNG, BENCH_SVG})
        row(ratio, bench_chart_counts(bench_chart_find(ratio.chart)), bench_format_name(format),
            ratioCase(ratio.chart, ratio.small, format), ratioCase(ratio.chart, ratio.large, format));
    row(kCairoLines, bench_chart_counts(bench_chart_find(kCairoLines.chart)),
        bench_format_name(BENCH_CAIRO_PNG), ratioCase(kCairoLines.chart, kCairoLines.small, BENCH_CAIRO_PNG),
        ratioCase(kCairoLines.chart, kCairoLines.large, BENCH_CAIRO_PNG));
    row(kDocuments, "groups", "save-load", documentCase(kDocuments.small), documentCase(kDocuments.large));
    for (const Ratio& tool : kTools)
      row(tool, bench_tool_counts(bench_tool_find(tool.chart)), "select", toolCase(tool.chart, tool.small),
          toolCase(tool.chart, tool.large));
    std::fclose(table);
  }
  if (FILE* table = openTable(options, "bench-files.tsv")) {
    // The same export into memory, to a new file and over an existing one, which is flushed first.
    std::fprintf(table, "export\tms\ttimes_new\n");
    std::printf("\n%-12s %10s %9s\n", "bar export", "ms", "times new");
    const Median* fresh = find(medians, fileCase(false));
    const auto row = [&](const char* name, const Median* median) {
      if (!median) return;
      const double times = fresh && fresh->ms > 0 ? median->ms / fresh->ms : 0;
      std::fprintf(table, "%s\t%.3f\t%.2f\n", name, median->ms, times);
      std::printf("%-12s %10.3f %9.2f\n", name, median->ms, times);
    };
    row("memory", find(medians, jobCase(kFileChart, BENCH_PNG)));
    row("new file", fresh);
    row("replacing", find(medians, fileCase(true)));
    std::fclose(table);
  }
  if (FILE* table = openTable(options, "bench-floor.tsv")) {
    std::fprintf(table, "workload\tcairo_ms\tfloor_ms\tf\ttimes\tmost\n");
    std::printf("\n%-8s %10s %10s %7s %7s %5s\n", "workload", "cairo ms", "floor ms", "floor F", "times",
                "most");
    for (const char* name : kWorkloads) {
      const Median* device = find(medians, jobCase(name, BENCH_CAIRO_PNG));
      const Median* floor = find(medians, floorCase(name));
      if (!device || !floor || floor->ms <= 0) continue;
      const double times = device->ms / floor->ms, inF = f > 0 ? floor->ms / f : 0;
      std::fprintf(table, "%s\t%.3f\t%.3f\t%.3f\t%.2f\t%.1f\n", name, device->ms, floor->ms, inF, times,
                   kMostAboveFloor);
      std::printf("%-8s %10.3f %10.3f %7.3f %7.2f %5.1f%s\n", name, device->ms, floor->ms, inF, times,
                  kMostAboveFloor, times > kMostAboveFloor ? "  too slow" : "");
    }
    std::fclose(table);
  }
  return steep;
}
