// What a host does with a chart from start to end, through public calls only: make it, fill it, lay it out,
// export it on each device, hit-test it, save it and load it again. Every step records the bytes it made, or
// stops the run with the first failure that a call answered.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "document/document_bytes.h"
#include "document/host_documents.h"
#include "kxsdk/kxsdk.h"

namespace kx::test {

// The size that every step lays out and exports at: small, to keep the runs quick.
inline constexpr uint16_t kJobWidth = 240, kJobHeight = 180;

// One variant of each family of charts.
inline constexpr int16_t kEveryFamily[] = {
    KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE,
    KX_VARIANT_VERTICAL_LINE_ABSOLUTE,
    KX_VARIANT_VERTICAL_AREA_STACKED,
    KX_VARIANT_PIE,
    KX_VARIANT_MULTIPLE_PIES,
    KX_VARIANT_PIE_BAR,
    KX_VARIANT_FUNNEL,
    KX_VARIANT_XY_SCATTER,
    KX_VARIANT_POLAR,
    KX_VARIANT_RADAR_LINE,
    KX_VARIANT_BUBBLE,
    KX_VARIANT_GANTT,
    KX_VARIANT_HILO_OPEN_CLOSE_STOCK,
    KX_VARIANT_SPECTRAL,
    KX_VARIANT_VERTICAL_HISTOGRAM,
    KX_VARIANT_TABLE,
    KX_VARIANT_GAUGE,
    KX_VARIANT_PARETO,
    KX_VARIANT_BOX_PLOT,
    KX_VARIANT_3D_RISER_BARS,
    KX_VARIANT_3D_SURFACE,
    KX_VARIANT_3D_XYZ_SCATTER,
};

// The exports of one job: the bitmap device writes PNG, the cairo device PNG and the vector device SVG.
struct JobExport {
  uint32_t kind, format;
};
inline constexpr JobExport kJobExports[] = {
    {KX_DEVICE_BITMAP, KX_OUTPUT_PNG},
    {KX_DEVICE_CAIRO, KX_OUTPUT_PNG},
    {KX_DEVICE_SVG, KX_OUTPUT_SVG},
};

// What a run gave: the bytes of each step that succeeded, and the first failure with the step that met it.
struct JobOutcome {
  std::vector<std::string> outputs;
  KxResult failure = E00_OK;
  std::string failedStep;

  bool failed() const { return failure != E00_OK; }
  // Records the failure of a step, unless one came before it; answers whether the run may go on.
  bool check(bool done, KxResult code, const char* step) {
    if (done || failed()) return !failed() && done;
    failure = code ? code : KxResult(-1);
    failedStep = step;
    return false;
  }
};

class GraphOwner {
 public:
  explicit GraphOwner(GraphPtr graph) : graph_(graph) {}
  ~GraphOwner() { FreeGraphPtr(graph_); }
  GraphOwner(const GraphOwner&) = delete;
  GraphOwner& operator=(const GraphOwner&) = delete;
  GraphPtr get() const { return graph_; }

 private:
  GraphPtr graph_;
};

class RamFileOwner {
 public:
  RamFileOwner() : file_(AllocRamFile(0)) {}
  ~RamFileOwner() { FreeRamFile(file_); }
  RamFileOwner(const RamFileOwner&) = delete;
  RamFileOwner& operator=(const RamFileOwner&) = delete;
  RamFile* get() const { return file_; }
  const char* name() const { return GetRamFileName(file_); }
  std::string contents() const {
    const uint32_t size = RFseek(file_, 0, KX_SEEK_END);
    return {static_cast<const char*>(GetRamFileBuffer(file_)), size};
  }

 private:
  RamFile* file_;
};

// A graph that takes pushed data: null when it cannot be made.
inline GraphPtr receivingGraph(int16_t series, int16_t groups, JobOutcome& outcome) {
  GraphPtr graph = AllocGraphPtr();
  if (!outcome.check(graph != nullptr, E00_MEM_ERROR, "AllocGraphPtr")) return graph;
  SetGraphDocSize(graph, 21167, 15875);
  // It answers whether the host's callbacks are all set: a failure to push shows in the setters that follow.
  host::takeData(graph, series, groups);
  return graph;
}

inline constexpr int16_t kSeries = 6, kGroups = 4;

// Whether a job gives each series a colour of its own or leaves the colours that a new graph has.
enum class SeriesColors { set, left };

// Six series of four groups, enough for the charts that read values in pairs or more, with labels, a title
// and, unless left, a colour of its own for each series.
inline void fill(GraphPtr graph, int16_t variant, JobOutcome& outcome,
                 SeriesColors colors = SeriesColors::set) {
  for (int16_t s = 0; s < kSeries; ++s) {
    for (int16_t g = 0; g < kGroups; ++g)
      if (!outcome.check(SetGraphRowColData(graph, s, g, 3 + std::fmod(7.5 * s + 4.25 * g, 11)) == 1,
                         E00_MEM_ERROR, "SetGraphRowColData"))
        return;
    const std::string label = "Series " + std::to_string(s);
    if (!outcome.check(SetGraphSeriesLabel(graph, s, label.c_str()) == 1, E00_MEM_ERROR,
                       "SetGraphSeriesLabel"))
      return;
  }
  for (int16_t g = 0; g < kGroups; ++g) {
    const std::string label = "Q" + std::to_string(g + 1) + " 2.5";
    if (!outcome.check(SetGraphGroupsLabel(graph, g, label.c_str()) == 1, E00_MEM_ERROR,
                       "SetGraphGroupsLabel"))
      return;
  }
  if (!outcome.check(SetGraphTitle(graph, "Quarterly 1,234.5") == 1, E00_MEM_ERROR, "SetGraphTitle")) return;
  const KxResult risers = CreateRisers(graph, kSeries);
  if (!outcome.check(risers == E00_OK, risers, "CreateRisers")) return;
  if (!outcome.check(ChangeGraphType(graph, variant) == 1, E00_MEM_ERROR, "ChangeGraphType")) return;
  if (colors == SeriesColors::left) return;
  for (int16_t s = 0; s < kSeries; ++s) {
    SeriesColorValue color{s, uint16_t(9000 * s), uint16_t(65535 - 9000 * s), uint16_t(30000 + 5000 * s)};
    if (!outcome.check(SetGraphAttr(graph, 1, KX_OBJ_NONE, KX_ALL, KX_ALL, KX_ATTR_SERIES_COLOR, &color) == 1,
                       E00_MEM_ERROR, "SetGraphAttr"))
      return;
  }
}

inline void exportOn(GraphPtr graph, const JobExport& e, JobOutcome& outcome) {
  DrawEnv* device = kx_AllocDevice(e.kind);
  if (!outcome.check(device != nullptr, E00_MEM_ERROR, "kx_AllocDevice")) return;
  KxResult result = kx_SetSize(device, kJobWidth, kJobHeight);
  if (!result) result = kx_SetOutputFormat(device, e.format);
  if (!result) result = kx_SetBackgroundTransparency(device, 0);
  const bool cairo = e.kind == KX_DEVICE_CAIRO;
  if (!result && cairo) result = kx_DrawBegin(device);
  void* buffer = nullptr;
  uint32_t size = 0;
  if (!result) result = kx_ExportToMemory(graph, device, &buffer, &size);
  if (outcome.check(result == E00_OK && buffer, result, "kx_ExportToMemory"))
    outcome.outputs.emplace_back(static_cast<const char*>(buffer), size);
  if (buffer) kx_FreeMemory(device, buffer);
  if (cairo) {
    const KxResult end = kx_DrawEnd(device);
    outcome.check(end == E00_OK, end, "kx_DrawEnd");
  }
  kx_FreeDevice(device);
}

// The object, layer and position in its list of the topmost node under each point of a grid over the page,
// after a dry run on a bitmap device: unlike the off-screen run, it answers whether the lists are whole.
inline void hitTest(GraphPtr graph, JobOutcome& outcome) {
  DrawEnv* device = kx_AllocDevice(KX_DEVICE_BITMAP);
  if (!outcome.check(device != nullptr, E00_MEM_ERROR, "kx_AllocDevice")) return;
  KxResult result = kx_SetSize(device, kJobWidth, kJobHeight);
  if (!result) result = kx_DrawBegin(device);
  if (!result) result = DryRunTheGraph(device, graph, 1, 1, 1);
  if (outcome.check(result == E00_OK, result, "DryRunTheGraph")) {
    std::string found;
    for (int16_t y = -15000; y <= 15000; y += 2500)
      for (int16_t x = -15000; x <= 15000; x += 2500) {
        const Point point{x, y};
        DetNodeRef ref{};
        const int16_t hit = FindDetNode(device, graph, &point, &ref);
        found += std::to_string(hit) + ":" + std::to_string(ref.layer) + ":" +
                 std::to_string(GetDetNodeObjectID(LockDetNodeRef(&ref))) + ":" + std::to_string(ref.offset) +
                 " ";
      }
    outcome.outputs.push_back(found);
  }
  kx_DrawEnd(device);
  kx_FreeDevice(device);
}

// The document of the graph, with the page ids of the shared data store, which depend on what else the
// process holds, zeroed.
inline std::string save(GraphPtr graph, JobOutcome& outcome) {
  RamFileOwner file;
  if (!outcome.check(file.get() != nullptr, E00_MEM_ERROR, "AllocRamFile")) return {};
  IOStream stream;
  if (!outcome.check(IOopen(&stream, file.name(), 0, KX_IO_WRITE) == 0, E00_FILE_OPEN_ERROR, "IOopen"))
    return {};
  const KxResult result = Save_TIFFGraphPathTrim(&stream, graph, KX_LOAD_WHOLE, 1, 0, 0);
  IOclose(&stream);
  if (!outcome.check(result == E00_OK, result, "Save_TIFFGraphPathTrim")) return {};
  std::string bytes = file.contents();
  outcome.outputs.push_back(doc::withoutPageIds(bytes));
  return bytes;
}

inline void load(GraphPtr graph, const std::string& bytes, JobOutcome& outcome) {
  RamFileOwner file;
  if (!outcome.check(file.get() != nullptr, E00_MEM_ERROR, "AllocRamFile")) return;
  IOStream stream;
  if (!outcome.check(IOopen(&stream, file.name(), 0, KX_IO_WRITE) == 0, E00_FILE_OPEN_ERROR, "IOopen"))
    return;
  const bool written = IOwrite(&stream, bytes.data(), int32_t(bytes.size())) == int32_t(bytes.size());
  IOclose(&stream);
  if (!outcome.check(written, E00_FILE_WRITE_ERROR, "IOwrite")) return;
  if (!outcome.check(IOopen(&stream, file.name(), 0, KX_IO_READ) == 0, E00_FILE_OPEN_ERROR, "IOopen")) return;
  const KxResult result = Load_TIFFGraphPath(&stream, graph, KX_LOAD_WHOLE);
  IOclose(&stream);
  outcome.check(result == E00_OK, result, "Load_TIFFGraphPath");
}

// The whole job for one variant: everything made is freed on every way out.
inline JobOutcome runJob(int16_t variant, SeriesColors colors = SeriesColors::set) {
  JobOutcome outcome;
  const GraphOwner graph(receivingGraph(kSeries, kGroups, outcome));
  if (outcome.failed()) return outcome;
  fill(graph.get(), variant, outcome, colors);
  if (outcome.failed()) return outcome;
  const KxResult placed = ZR_PlaceDefaultElements(graph.get(), 0x847F7F, 0, kJobWidth, kJobHeight);
  if (!outcome.check(placed == E00_OK, placed, "ZR_PlaceDefaultElements")) return outcome;
  for (const JobExport& e : kJobExports) {
    exportOn(graph.get(), e, outcome);
    if (outcome.failed()) return outcome;
  }
  hitTest(graph.get(), outcome);
  if (outcome.failed()) return outcome;
  const std::string document = save(graph.get(), outcome);
  if (outcome.failed()) return outcome;
  // The loaded copy draws and saves as the graph it came from.
  const GraphOwner copy(receivingGraph(0, 0, outcome));
  if (outcome.failed()) return outcome;
  load(copy.get(), document, outcome);
  if (outcome.failed()) return outcome;
  exportOn(copy.get(), kJobExports[2], outcome);
  if (outcome.failed()) return outcome;
  save(copy.get(), outcome);
  return outcome;
}

}  // namespace kx::test
