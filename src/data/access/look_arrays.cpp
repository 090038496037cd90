// Growing the per-series and per-group arrays to what the data needs, and cutting them back for a save.
#include "data/access/look_arrays.h"
#include "graph/drawing_guard.h"

#include <algorithm>
#include <atomic>
#include <new>

#include "graph/presets.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr int kMostKeptRecords = 9999;
constexpr uint16_t kDefaultShape = kDefaultSeriesShape;
constexpr uint16_t kDefaultSymbol = kDefaultSeriesSymbol;

std::atomic<uint16_t> gSaveMinimum{16}, gSaveMaximum{9999};

// Grows `array` to `count` entries made by `make(i, old count)`. Without memory for the whole array nothing
// changes; an entry that cannot be made ends the growth with the complete entries kept.
template <class T, class Make>
Result grow(VarArray<T>& array, int count, Make make) {
  const int old = GetVarArrayCount(array);
  if (old >= count) return E00_OK;
  try {
    array.reserve(static_cast<size_t>(count));
  } catch (const std::bad_alloc&) {
    return E00_MEM_ERROR;
  }
  try {
    for (int i = old; i < count; ++i) array.push_back(make(i, old));
  } catch (const std::bad_alloc&) {
    return E00_MEM_ERROR;
  }
  return E00_OK;
}

template <class T>
Result trim(VarArray<T>& array, int count) {
  if (GetVarArrayCount(array) > count) array.erase(array.begin() + std::max(count, 0), array.end());
  return E00_OK;
}

bool is3DLook(const Look& look) { return look.type.engineClass == KX_ENGINE_3D; }
// A 3D riser that takes the look of the record at its group index needs a record for every group.
bool risersByGroup3D(const Look& look) {
  return is3DLook(look) && look.view3D.wRiserKindMode == RiserKindMode::byGroup;
}

}  // namespace

bool colorsGoByGroup(const Look& look, const DLObj& dataLook, int seriesCount) {
  return GetColorByMode(look, dataLook, seriesCount) == static_cast<uint16_t>(ColorBy::group);
}

// Each new colour is a fresh look with its own random colour, then a copy of an existing one if any.
Result BindColors(Graph& graph, int count) {
  VarArray<AreaPtr>& colors = graph.look.series.apSeriesArea;
  return grow(colors, count, [&](int i, int old) {
    AreaPtr area = newArea(graph.colours);
    if (old > 0 && colors[static_cast<size_t>(i % old)])
      copyLook(*area, *colors[static_cast<size_t>(i % old)]);
    return area;
  });
}

Result BindBorders(Graph& graph, int count) {
  return grow(graph.look.series.lines, count, [](int, int) { return newLine(); });
}

Result BindShapes(Graph& graph, int count) {
  return grow(graph.look.series.awSeriesShape, count, [](int, int) { return kDefaultShape; });
}

Result BindMarkerSymbols(Graph& graph, int count) {
  return grow(graph.look.series.awSeriesSymbol, count, [](int, int) { return kDefaultSymbol; });
}

// A new record has the defaults, with its line, font and border copied from an existing record, or fresh
// ones when there is none.
Result BindSerDepLook(Look& look, int count) {
  VarArray<LookSerDepLook>& records = look.series.records;
  return grow(records, count, [&](int i, int old) {
    LookSerDepLook record;
    const LookSerDepLook* model = old > 0 ? &records[static_cast<size_t>(i % old)] : nullptr;
    record.trendLine = model && model->trendLine ? cloneLook(*model->trendLine) : newLine();
    record.font = model && model->font ? cloneLook(*model->font) : newFont();
    if (model) record.border = model->border;
    return record;
  });
}

Result BindDLObjSerDepLook(const Look& look, DLObj& dataLook, const DataAccessor& acc) {
  int count = acc.absoluteSeries;
  if (colorsGoByGroup(look, dataLook, count) || risersByGroup3D(look))
    count = std::max(count, int{acc.visibleGroups});
  return grow(dataLook.series, count,
              [&](int, int) { return dataLook.series.empty() ? DataSerDepLook{} : dataLook.series[0]; });
}

Result BindGroupFlags(DLObj& dataLook, const DataAccessor& acc) {
  return grow(dataLook.groupHidden, acc.visibleGroups, [](int, int) { return uint16_t{0}; });
}

Result BindMDLabelFonts(Graph& graph) {
  const int levels = graph.storage.info.levelCount;
  if (levels < 1) return E00_OK;
  return grow(graph.levelAxis.fonts, std::min(levels, LevelAxisLook::kMaxFonts),
              [&](int, int) { return cloneLook(graph.look.fonts.fntCategoryLabel.plain()); });
}

Result PerformBind(Graph& graph, const DataAccessor& acc, uint32_t seriesCount) {
  const int visible = acc.visibleSeries, groups = acc.visibleGroups;
  const int64_t n = std::max<int64_t>(seriesCount, acc.absoluteSeries);
  if (n > kMostDrawnLines) return E00_RANGE_ERROR;
  const int count = static_cast<int>(n);
  const Look& look = graph.look;
  const int colors = is3DLook(look) ? std::max({count, groups, int{look.colorBy.nColorLevels}})
                     : colorsGoByGroup(look, graph.dataLook, visible) ? groups
                                                                      : count;
  KX_TRY(BindColors(graph, colors));
  KX_TRY(BindBorders(graph, 2 * count));
  KX_TRY(BindShapes(graph, count));
  static_cast<void>(BindMDLabelFonts(graph));
  return BindMarkerSymbols(graph, groups + 1);
}

Result TrimBorders(Look& look, int count) { return trim(look.series.lines, count); }
Result TrimSerDepLook(Look& look, int count) { return trim(look.series.records, count); }
Result TrimDLObjSerDepLook(DLObj& dataLook, int count) { return trim(dataLook.series, count); }
Result TrimMarkerSymbols(Look& look, int count) { return trim(look.series.awSeriesSymbol, count); }
Result TrimRiserShapes(Look& look, int count) {
  return trim(look.series.awSeriesShape, look.risers.bOneMarkerShape ? 1 : count);
}

Result TrimVARARRAYS(Graph& graph) {
  int16_t series = 0, groups = 0;
  GetSGCount(&graph, 1, &series, &groups);
  Look& look = graph.look;
  const uint16_t type = look.type.nGraphType;
  const bool byGroup = colorsGoByGroup(look, graph.dataLook, series);
  int n = type == KX_TYPE_SPECTRAL_MAP ? look.colorBy.nColorLevels
          : type == KX_TYPE_PIE_BAR    ? std::max(series + groups, 1)
          : byGroup                    ? std::max<int>(groups, 1)
                                       : std::max<int>(series, 1);
  n = std::max<int>(gSaveMinimum, std::min<int>(n, gSaveMaximum));
  KX_TRY(CreateRisers(&graph, wrap<uint16_t>(n)));
  KX_TRY(TrimSerDepLook(look, n));
  const int records = byGroup || risersByGroup3D(look) ? std::max(series, groups) : n;
  KX_TRY(TrimDLObjSerDepLook(graph.dataLook, std::min(records, kMostKeptRecords)));
  KX_TRY(TrimBorders(look, n + 1));
  KX_TRY(TrimRiserShapes(look, n));
  if (type != KX_TYPE_TABLE) KX_TRY(TrimMarkerSymbols(look, 1));
  KX_TRY(trim(graph.dataLook.groupHidden, groups));
  // A table keeps the colours of all its series too, not those of its stripes alone: its series markers
  // take them, and a table not drawn yet has no stripe count.
  return trim(look.series.apSeriesArea, n);
}

int GetSeriesMemoryObjectCount(const Graph& graph) { return GetVarArrayCount(graph.look.series.records); }

bool IsMemoryArrayIndexValid(const Graph& graph, int index) {
  return index >= 0 && index < GetSeriesMemoryObjectCount(graph);
}

void GetSaveSeriesMinMax(uint16_t* minimum, uint16_t* maximum) {
  if (minimum) *minimum = gSaveMinimum;
  if (maximum) *maximum = gSaveMaximum;
}

void SetSaveSeriesMinMax(int16_t minimum, int16_t maximum) {
  gSaveMinimum = static_cast<uint16_t>(std::max<int>(minimum, 1));
  gSaveMaximum = static_cast<uint16_t>(std::max<int>(maximum, 1));
}

}  // namespace kx

using namespace kx;

KxResult CreateRisers(GraphPtr graph, uint16_t count) try {
  if (!graph) return E00_INVALID_NULL_ARG;
  if (refusedWhileDrawn(graph)) return kBusyGraph;
  const ScopedValue keepFormat(graph->dataLook.wDataFormat, uint16_t{0});
  const bool cumulative = Is2DPareto(graph->look.type.nGraphType) && graph->look.type.bDualAxes != 0;
  const int m = count + (cumulative ? 1 : 0);
  Storage pretend = graph->storage;
  pretend.info.seriesCount = pretend.info.groupCount = static_cast<int16_t>(std::min(m, int{KX_SHEET_MAX}));
  pretend.info.sendFlag = 0;
  Owned<DataAccessor> acc = makeOwned<DataAccessor>();
  const ScopeExit unbind([&] { AccUnBindPath(&graph->look, &graph->dataLook, acc.get(), &pretend); });
  // Arrays sized over a binding that ran out of memory would be too short for the series asked for.
  if (AccBindPath(KX_TYPE_3D_BARS, &graph->look, &graph->dataLook, acc.get(), &pretend) == E00_MEM_ERROR)
    return E00_MEM_ERROR;
  return PerformBind(*graph, *acc, static_cast<uint32_t>(m));
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
