// The loop over the cells of a 3D chart: each cell's value, the order in which the cells are painted, the
// kind of riser each takes, and their data text.
#include <algorithm>
#include <cmath>

#include "charts3d/risers.h"
#include "charts3d/scene_stages.h"
#include "graph/presets.h"
#include "kxsdk/chart_drawers.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/objects.h"
#include "kxsdk/view3d.h"
#include "runtime/scope.h"

namespace kx {
namespace {

struct RiserKindRow {
  RiserBuilder builder;  // none: the cell fails
  uint16_t variant;      // the shape type or the form
  uint16_t shape;        // the solid whose brightness table shades the kind's faces
  bool stackable;        // stacked when the data has two pages or more
  bool dataText;
};

// A kind built as one solid of a shape, and a kind of joined pieces shaded as the shape.
constexpr RiserKindRow solid(RiserBuilder builder, uint16_t shape, bool stackable, bool dataText) {
  return {builder, shape, shape, stackable, dataText};
}
constexpr RiserKindRow joined(RiserBuilder builder, uint16_t form, bool dataText,
                              uint16_t shape = kBoxShape) {
  return {builder, form, shape, false, dataText};
}

// Indexed by graph type. Rows left empty have no builder and are shaded as boxes.
constexpr auto kRiserKinds = [] {
  std::array<RiserKindRow, KX_TYPE_3D_CONTOUR + 1> rows{};
  for (RiserKindRow& row : rows) row.shape = kBoxShape;
  rows[KX_TYPE_3D_BARS] = solid(Draw3DColumnRiser, kBoxShape, true, true);
  rows[KX_TYPE_3D_COLUMN_AREA] = joined(Draw3DColSegment, kAreaForm, true);
  rows[KX_TYPE_3D_COLUMN_LINE] = joined(Draw3DColSegment, kLineForm, true);
  rows[KX_TYPE_3D_COLUMN_STEP] = joined(Draw3DColStep, 0, false);
  rows[KX_TYPE_3D_CUBE] = solid(Draw3DFloatingRiser, kBoxShape, false, true);
  rows[KX_TYPE_3D_CUT_CORNER] = solid(Draw3DColumnRiser, kCutCornerShape, true, true);
  rows[KX_TYPE_3D_DIAMOND] = solid(Draw3DFloatingRiser, kCuboctahedronShape, false, true);
  rows[KX_TYPE_3D_HONEYCOMB] = joined(Draw3DHoneycombCell, 0, false, kFlatQuadShape);
  rows[KX_TYPE_3D_MODEL] = joined(Draw3DSurfacePatch, kModelForm, false, kFlatQuadShape);
  rows[KX_TYPE_3D_OCTAGON] = solid(Draw3DColumnRiser, kOctagonShape, true, true);
  rows[KX_TYPE_3D_PYRAMID] = solid(Draw3DColumnRiser, kPyramidShape, false, true);
  rows[KX_TYPE_3D_ROW_AREA] = joined(Draw3DRowSegment, kAreaForm, true);
  rows[KX_TYPE_3D_ROW_LINE] = joined(Draw3DRowSegment, kLineForm, true);
  rows[KX_TYPE_3D_ROW_STEP] = joined(Draw3DRowStep, 0, false);
  rows[KX_TYPE_3D_SQUARE] = solid(Draw3DFloatingRiser, kFlatQuadShape, false, true);
  rows[KX_TYPE_3D_SURFACE] = joined(Draw3DSurfacePatch, kSurfaceForm, false, kFlatQuadShape);
  rows[KX_TYPE_3D_FACETED_FLOAT] = solid(Draw3DFloatingRiser, kRevolvedFloatShape, false, false);
  rows[KX_TYPE_3D_FACETED_RISER] = solid(Draw3DColumnRiser, kRevolvedBarShape, false, false);
  rows[KX_TYPE_3D_XY_COLUMN_LINE] = joined(Draw3DXYColSegment, 0, false);
  rows[KX_TYPE_3D_XY_ROW_LINE] = joined(Draw3DXYRowSegment, 0, false);
  rows[KX_TYPE_3D_XYZ_SURFACE] = joined(Draw3DSurfacePatch, kSurfaceForm, false);
  rows[KX_TYPE_3D_CONTOUR] =
      joined([](DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t series, int16_t group,
                uint16_t) -> Result { return ContourRiser(&env, &graph, &acc, uint16_t(series), group); },
             0, false, kFlatQuadShape);
  return rows;
}();

const RiserKindRow* riserKindRow(uint16_t kind) {
  return kind < kRiserKinds.size() && kRiserKinds[kind].builder ? &kRiserKinds[kind] : nullptr;
}

Result drawCell(DrawEnv& env, Graph& graph, DataAccessor& acc, uint16_t kind, int16_t series, int16_t group) {
  const RiserKindRow* row = riserKindRow(kind);
  if (!row) return kNoRiserBuilder;
  RiserBuilder builder = row->builder;
  if (row->stackable && graph.storage.info.nPages > 1) builder = Draw3DStackedRiser;
  return builder(env, graph, acc, series, group, row->variant);
}

// The value that decides whether and in which pass a cell is drawn: the height, which is the second value
// of an item that carries its own x.
Result matrixValue(Graph& graph, DataAccessor& acc, uint16_t kind, int16_t s, int16_t g, double& v) {
  if (kind == KX_TYPE_3D_XY_COLUMN_LINE) return GetCellValueAt(graph, acc, v, s, g, 1);
  return GetCellValue(&graph, &acc, &v, s, g);
}

// Page colours go by the object's colour index in a stacked chart.
void colourStacksByPage(Graph& graph) {
  if (IsStacked3DGraph(&graph)) graph.look.colorBy.wColorByMode = ColorBy::page;
}

// The series whose first cell the fixed order takes first.
bool fixedOrderBySeries(const Graph& graph, int seriesCount) {
  const uint16_t type = graph.look.type.nGraphType;
  if (GetColorByMode(graph.look, graph.dataLook, seriesCount) == uint16_t(ColorBy::group)) return false;
  if (graph.look.view3D.wRiserKindMode == RiserKindMode::byGroup) return false;
  return type != KX_TYPE_3D_COLUMN_AREA && type != KX_TYPE_3D_COLUMN_LINE && type != KX_TYPE_3D_COLUMN_STEP &&
         type != KX_TYPE_3D_XY_COLUMN_LINE;
}

// The middle of the floor points of a surface patch's corners (s, g), (s, g - 1), (s - 1, g) and
// (s - 1, g - 1); `at` stays as it is when none of them has a place.
void patchCentre(Graph& graph, DataAccessor& acc, int s, int g, Point3D& at) {
  int64_t x = 0, z = 0;
  int count = 0;
  for (const int ds : {0, 1})
    for (const int dg : {0, 1}) {
      Point3D p{};
      if (!Get3DItemFloorPoint(graph, acc, int16_t(s - ds), int16_t(g - dg), p)) continue;
      x += p.x;
      z += p.z;
      ++count;
    }
  if (count) at = {saturate<int32_t>(x / count), 0, saturate<int32_t>(z / count)};
}

}  // namespace

bool Is3DSeriesInRange(const DataAccessor& acc, int16_t series) {
  return series >= 0 && series < AccSeriesCount(acc);
}

bool Is3DGroupInRange(const DataAccessor& acc, int16_t group) {
  return group >= 0 && group < AccGroupsCount(acc);
}

Result GetCellValueAt(Graph& graph, DataAccessor& acc, double& value, int16_t series, int16_t group,
                      uint16_t k) {
  if (!Is3DSeriesInRange(acc, series) || !Is3DGroupInRange(acc, group)) return E00_RANGE_ERROR;
  KX_TRY(AccSetCurNode(acc, VisibleSeries(series), VisibleGroup(group)));
  double v = 0;
  KX_TRY(AccQDItemAsReal(acc, &v, k));
  const AxisDataRecord& data = graph.dataLook.dataY1;
  if (data.bLogScale) v = std::log10(v);
  // The logarithm of 0 or less is no position on the axis.
  if (std::isnan(v)) return E00_RANGE_ERROR;
  if (data.wOffScaleMode == OffScaleMode::beyondUnclipped) {
    if (std::isinf(v)) return E00_RANGE_ERROR;
    value = v;
    return E00_OK;
  }
  const AxisRecord& axis = graph.look.axisY1;
  const bool dropped = data.wOffScaleMode == OffScaleMode::dropped;
  if (axis.fScaleMin > v) {
    if (dropped) return E00_RANGE_ERROR;
    v = axis.fScaleMin;
  } else if (v > axis.fScaleMax) {
    if (dropped) return E00_RANGE_ERROR;
    v = axis.fScaleMax;
  }
  value = v;
  return E00_OK;
}

uint16_t Get3DRiserKind(const Graph& graph, const DataAccessor* acc, int16_t series, int16_t group) {
  const uint16_t type = graph.look.type.nGraphType;
  // A mode outside the three, or a line without a record, takes the graph's type.
  int line = -1;
  switch (graph.look.view3D.wRiserKindMode) {
    case RiserKindMode::bySeries:
      line = acc ? toAbsolute(*acc, VisibleSeries(series)).value() : series;
      break;
    case RiserKindMode::byGroup: line = acc ? toAbsolute(*acc, VisibleGroup(group)).value() : group; break;
    default: return type;
  }
  const DataSerDepLook* record = graph.dataLook.series.find(line);
  return record ? record->wRiserKind : type;
}

uint16_t Get3DItemShape(const Graph& graph, const DataAccessor* acc, int16_t series, int16_t group) {
  const uint16_t kind = Get3DRiserKind(graph, acc, series, group);
  return kind < kRiserKinds.size() ? kRiserKinds[kind].shape : uint16_t{kBoxShape};
}

RiserOrderEntry RiserOrder::operator[](uint32_t i) const {
  const auto entry = [](int s, int g) { return RiserOrderEntry{uint16_t(s), uint16_t(g), 0}; };
  switch (walk_) {
    case Walk::seriesMajor: return entry(int(i) / m_, m_ - 1 - int(i) % m_);
    case Walk::seriesMajorUp: return entry(int(i) / m_, int(i) % m_);
    case Walk::groupMajor: return entry(int(i) % n_, m_ - 1 - int(i) / n_);
    case Walk::sorted: break;
  }
  return sorted_[i];
}

Result Order3DRisers(Graph& graph, DataAccessor& acc, RiserOrder& out) {
  out.n_ = std::max(AccSeriesCount(acc), 0);
  out.m_ = std::max(AccGroupsCount(acc), 0);
  out.sorted_.clear();
  // The patches of an XYZ surface stand where their items do, in whatever order the items run: no fixed
  // walk of the grid paints them far to near.
  const bool placed = graph.look.type.nGraphType == KX_TYPE_3D_XYZ_SURFACE;
  if (graph.look.view3D.bStandardView && !placed) {
    using Walk = RiserOrder::Walk;
    if (!fixedOrderBySeries(graph, out.n_))
      out.walk_ = Walk::groupMajor;
    else
      out.walk_ =
          graph.look.type.nGraphType == KX_TYPE_3D_XY_ROW_LINE ? Walk::seriesMajorUp : Walk::seriesMajor;
    return E00_OK;
  }
  out.walk_ = RiserOrder::Walk::sorted;
  try {
    out.sorted_.reserve(out.count());
  } catch (const std::bad_alloc&) {
    return E00_MEM_ERROR;
  }
  const double divisor = Get3DDistanceDivisor(graph);
  const Point3D cell = graph.work.pCube ? graph.work.pCube->cellSize : Point3D{};
  for (int s = 0; s < out.n_; ++s) {
    for (int g = 0; g < out.m_; ++g) {
      Point3D at{s * cell.x + cell.x / 2, 0, g * cell.z + cell.z / 2};
      if (placed) patchCentre(graph, acc, s, g, at);
      const uint32_t key = saturate<uint32_t>(Get3DEyeDistance(graph, at) / divisor);
      out.sorted_.push_back({uint16_t(s), uint16_t(g), key});
    }
  }
  // Stable, so that cells at one distance keep the same order from drawing to drawing.
  std::stable_sort(
      out.sorted_.begin(), out.sorted_.end(),
      [](const RiserOrderEntry& a, const RiserOrderEntry& b) { return Compare3DDistanceKeys(a, b) < 0; });
  return E00_OK;
}

Result Draw3DRiserDataText(DrawEnv& env, Graph& graph, DataAccessor& acc, int16_t series, int16_t group,
                           uint16_t shape) {
  double v = 0;
  if (GetCellValue(&graph, &acc, &v, series, group) != E00_OK) return E00_OK;
  Object3D* box = Build3DColumnBox(graph, acc, series, group, shape, v);
  if (!box) return E00_MEM_ERROR;
  const double label = graph.dataLook.dataY1.bLogScale ? std::pow(10.0, v) : v;
  return Draw3DRiserLabel(env, graph, acc, box, label);
}

Result Draw3DRiserMatrix(DrawEnv& env, Graph& graph, DataAccessor& acc) {
  RiserOrder order;
  KX_TRY(Order3DRisers(graph, acc, order));
  const ScopedValue keepColorBy(graph.look.colorBy.wColorByMode);
  const ScopeExit askForAll([&] { graph.anodeMaster.wUpdateMask3D = 0xFFFF; });

  Result answer = E00_OK;
  // Every riser that hangs below the zero level is painted before every riser that stands on it.
  for (const bool negative : {true, false}) {
    for (uint32_t i = 0; i < order.count(); ++i) {
      const RiserOrderEntry e = order[i];
      const int16_t s = int16_t(e.series), g = int16_t(e.group);
      const uint16_t kind = Get3DRiserKind(graph, &acc, s, g);
      double v = 0;
      if (matrixValue(graph, acc, kind, s, g, v) != E00_OK) continue;
      if ((v < 0.0) != negative) continue;
      colourStacksByPage(graph);
      const Result drawn = drawCell(env, graph, acc, kind, s, g);
      if (drawn == E00_OK) continue;
      keepFirstFailure(answer, drawn);
      break;
    }
  }

  const uint16_t show = graph.look.dataLabels.wDataTextShow;
  if (show == 0) return answer;
  for (uint32_t i = 0; i < order.count(); ++i) {
    const RiserOrderEntry e = order[i];
    const int16_t s = int16_t(e.series), g = int16_t(e.group);
    if ((show & kDataTextPerSeries) &&
        dataRecordOf(acc, toAbsolute(acc, VisibleSeries(s))).bSeriesDataText < 1)
      continue;
    const uint16_t kind = Get3DRiserKind(graph, &acc, s, g);
    const RiserKindRow* row = riserKindRow(kind);
    colourStacksByPage(graph);
    double v = 0;
    if (matrixValue(graph, acc, kind, s, g, v) != E00_OK) continue;
    if (row && row->dataText) Draw3DRiserDataText(env, graph, acc, s, g, kBoxShape);
  }
  return answer;
}

}  // namespace kx

using namespace kx;

KxResult GetCellValue(GraphPtr graph, DataAccessor* accessor, double* value, int16_t series, int16_t group) {
  if (!graph || !accessor || !value) return E00_INVALID_NULL_ARG;
  // The items of an XYZ surface are (z, x, y): their height is the third value.
  const uint16_t k = graph->look.type.nGraphType == KX_TYPE_3D_XYZ_SURFACE ? 2 : 0;
  return GetCellValueAt(*graph, *accessor, *value, series, group, k);
}
