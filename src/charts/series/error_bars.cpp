// Error bars: at each item, a line from the item to each end of its range, with caps, or for data-driven
// bars a line from the low to the high value with an optional median mark. Y bars run along the value
// axis and X bars (scatter and bubble charts) along the X axis; one routine draws both, in either
// orientation, mapping each end value onto the axis along which the bar runs.
#include <algorithm>
#include <cmath>

#include "charts/category/category_series.h"
#include "charts/series/series_passes.h"
#include "data/limits/error_bars.h"
#include "kxsdk/drawing.h"
#include "kxsdk/geometry.h"
#include "kxsdk/markers.h"
#include "kxsdk/objects.h"
#include "kxsdk/series_passes.h"
#include "runtime/scope.h"

namespace kx {
namespace {

constexpr int16_t kLowerGroupOffset = 1000;
constexpr int kCapUnits = 2000;   // a cap width of 100 percent
constexpr int kWidestCap = 1600;  // percent: a cap of 32,000 units, the most a coordinate holds
constexpr uint16_t kXCapDefault = 50;
constexpr uint16_t kSquareShape = 4;
constexpr uint16_t kLowValue = 2, kHighValue = 3, kMedianValue = 4;

}  // namespace

// The item layouts of data-driven bars: value, low and high, and those with the median.
inline constexpr uint16_t kItemsWithLowHigh = 5, kItemsWithMedian = 29;

namespace {

// Which bars of a series, and how they lie.
struct BarAxis {
  bool xBars;       // X bars: along the X axis record; Y bars: along the value axis record
  bool alongX;      // the bar runs horizontally on the page
  uint16_t valueK;  // the item value that the bar stands on
};

BarAxis barAxis(bool xBars, uint32_t direction, int16_t chartKind) {
  const bool vertical = direction == 1;
  const bool xy = chartKind == 1 || chartKind == 2;
  // Y bars stand on value 1 of a scatter or bubble item, X bars on value 0, whatever the orientation.
  const uint16_t k = xy ? (xBars ? 0 : 1) : 0;
  return {xBars, xBars ? vertical : !vertical, k};
}

// The page coordinate of a value along the bar's axis: log10 on a logarithmic axis, where a value of 0 or
// less goes to the axis minimum; a value that the callback leaves unplaced goes to the far end.
int16_t endCoordinate(const AxisSpace& space, const BarAxis& bar, double value) {
  const AxisRecord* axis = bar.xBars ? space.ordAxis : space.valueAxis;
  const AxisDataRecord* data = bar.xBars ? space.ordData : space.valueData;
  const int16_t length = bar.xBars ? space.ordLength : space.valueLength;
  const int32_t origin = bar.alongX ? space.plotBox.left : space.plotBox.bottom;
  if (!axis) return clampCoord(origin);
  double t = value;
  if (data && data->bLogScale) t = value > 0 ? std::log10(value) : std::min(axis->fFrom, axis->fTo);
  int16_t position = length;
  if (std::isfinite(t)) {
    if (axis->pfnPos)
      axis->pfnPos(t, axis->fFrom, axis->fTo, length, &position);
    else
      NumWhere(t, axis->fFrom, axis->fTo, length, &position);
  }
  return clampCoord(origin + position);
}

struct BarLooks {
  LineInst* line;
  int16_t series;
  int16_t group;
  int16_t capHalf;     // virtual units across a horizontal bar; device units across a vertical one
  int16_t deviceHalf;  // half the cap width in device units, at least 1, in either orientation
};

Point2D at(const BarAxis& bar, Point2D anchor, int16_t along) {
  return bar.alongX ? Point2D{along, anchor.y} : Point2D{anchor.x, along};
}

// The cap at an end: across a horizontal bar in virtual units, across a vertical one in device units,
// reaching one device unit further right at the upper end.
Result drawCap(DrawEnv* env, const BarAxis& bar, const BarLooks& looks, Point2D end, int16_t group,
               bool upper) {
  if (bar.alongX)
    return DrawLine(env, looks.line, end.x, clampCoord(end.y - looks.capHalf), end.x,
                    clampCoord(end.y + looks.capHalf), KX_OBJ_ERROR_BAR, looks.series, group, nullptr, 0);
  Point device{end.x, end.y};
  vdPoint(env, &device);
  Point from{device.x - looks.capHalf, device.y}, to{device.x + looks.capHalf + (upper ? 1 : 0), device.y};
  dvPoint(env, &from);
  dvPoint(env, &to);
  return DrawLine(env, looks.line, clampCoord(from.x), clampCoord(from.y), clampCoord(to.x), clampCoord(to.y),
                  KX_OBJ_NONE, looks.series, group, nullptr, 0);
}

// One half of a bar from the item to an end, and its cap; nothing when the end is the item's own point.
Result drawHalf(DrawEnv* env, const BarAxis& bar, const BarLooks& looks, Point2D anchor, int16_t end,
                bool upper) {
  const int16_t from = bar.alongX ? anchor.x : anchor.y;
  if (end == from) return E00_OK;
  const int16_t group =
      !upper && !bar.alongX ? static_cast<int16_t>(looks.group + kLowerGroupOffset) : looks.group;
  const Point2D tip = at(bar, anchor, end);
  KX_TRY(DrawLine(env, looks.line, anchor.x, anchor.y, tip.x, tip.y, KX_OBJ_ERROR_BAR, looks.series, group,
                  nullptr, 0));
  return drawCap(env, bar, looks, tip, group, upper);
}

// The median mark of a data-driven bar: a square of the bar's colour, without a border.
Result drawMedian(DrawEnv* env, Graph* graph, const BarLooks& looks, Point2D centre) {
  const int16_t m = std::max<int16_t>(static_cast<int16_t>(looks.deviceHalf / 2), 2);
  Point device{centre.x, centre.y};
  vdPoint(env, &device);
  Point corner1{device.x - m, device.y - m}, corner2{device.x + m, device.y + m};
  dvPoint(env, &corner1);
  dvPoint(env, &corner2);
  const Box box{clampCoord(std::min(corner1.x, corner2.x)), clampCoord(std::max(corner1.y, corner2.y)),
                clampCoord(std::max(corner1.x, corner2.x)), clampCoord(std::min(corner1.y, corner2.y))};
  AreaInst fill = areaSlot(*graph, AreaSlot::leftValueTitle3D);
  fill.color = looks.line->color;
  const ScopedValue noBorder(looks.line->color.colorIndex, uint16_t{KX_COLOR_INDEX_NONE});
  return DrawMarker(env, graph, nullptr, kSquareShape, &fill, looks.line, &box, KX_OBJ_NONE, looks.series,
                    looks.group, nullptr, 0);
}

// A data-driven bar from its lower to its upper end, caps at both.
Result drawRange(DrawEnv* env, Graph* graph, const BarAxis& bar, const BarLooks& looks, Point2D anchor,
                 int16_t low, int16_t high, const int16_t* median) {
  const Point2D a = at(bar, anchor, low), b = at(bar, anchor, high);
  KX_TRY(
      DrawLine(env, looks.line, a.x, a.y, b.x, b.y, KX_OBJ_ERROR_BAR, looks.series, looks.group, nullptr, 0));
  KX_TRY(drawCap(env, bar, looks, b, looks.group, true));
  KX_TRY(drawCap(env, bar, looks, a, looks.group, false));
  if (!median) return E00_OK;
  return drawMedian(env, graph, looks, at(bar, anchor, *median));
}

bool available(const DataAccessor& accessor, uint16_t k) {
  uint16_t flag = 0;
  AccQDItemAsAvailable(accessor, &flag, k);
  return flag != 0;
}

// A value of the current item, when the layout has it and the cell holds one.
bool itemValue(DataAccessor& accessor, uint16_t k, double& value) {
  return available(accessor, k) && AccQDItemAsReal(accessor, &value, k) == E00_OK;
}

Result seriesBars(Graph* graph, DrawEnv* env, DataAccessor* accessor, ItemPosProc position, AxisSpace* space,
                  VisibleSeries series, uint16_t slot, const BarAxis& bar) {
  DataAccessor& acc = *accessor;
  const ErrorBarSettings settings = readErrorBarSettings(acc, bar.xBars);
  const auto kind = static_cast<ErrorBarKind>(settings.kind);
  const bool fromData = !bar.xBars && kind == ErrorBarKind::fromData;
  const bool scatterLike = bar.valueK != 0 || bar.xBars;
  if (fromData && scatterLike) return E00_OK;  // values 2 to 4 of scatter and bubble items mean other things
  SeriesStatistics stats;
  if (usesStatistics(settings.kind)) {
    stats = seriesStatistics(acc, series, bar.valueK, kind == ErrorBarKind::populationDeviation);
    if (!stats.hasDeviation) return E00_OK;
  }
  const bool median = fromData && ErrorBarMedianValueIsVisible(graph);
  const auto side = static_cast<ErrorBarSide>(settings.side);
  LineInst& line = lineSlot(*graph, LineSlot::errorBar);
  for (const VisibleGroup g : upTo<VisibleGroup>(AccGroupsCount(acc))) {
    Point2D anchor{};
    if (!position(accessor, space, slot, static_cast<uint16_t>(g.value()), &anchor.x, &anchor.y)) continue;
    AccSetCurNode(acc, series, g);
    const ErrorBarSettings item = readErrorBarSettings(acc, bar.xBars);
    const uint16_t cap = bar.xBars && item.capWidth == 0 ? kXCapDefault : item.capWidth;
    const int16_t c = static_cast<int16_t>(std::min<int>(cap, kWidestCap) * kCapUnits / 100);
    const int16_t deviceHalf = std::max<int16_t>(static_cast<int16_t>(vdScaleWidth(env, c) / 2), 1);
    const int16_t half = bar.alongX ? static_cast<int16_t>(c / 2) : deviceHalf;
    const BarLooks looks{&line, series.id(), g.id(), half, deviceHalf};
    int16_t& own = bar.alongX ? anchor.x : anchor.y;
    if (fromData) {
      double low = 0, high = 0, mid = 0;
      if (!itemValue(acc, kLowValue, low) || !itemValue(acc, kHighValue, high)) continue;
      int16_t lowAt = endCoordinate(*space, bar, low), highAt = endCoordinate(*space, bar, high);
      if (side == ErrorBarSide::plusOnly) lowAt = own;
      if (side == ErrorBarSide::minusOnly) highAt = own;
      int16_t midAt = 0;
      const bool showMedian = median && itemValue(acc, kMedianValue, mid);
      if (showMedian) midAt = endCoordinate(*space, bar, mid);
      KX_TRY(drawRange(env, graph, bar, looks, anchor, lowAt, highAt, showMedian ? &midAt : nullptr));
      continue;
    }
    double v = 0;
    AccQDItemAsReal(acc, &v, bar.valueK);
    const ErrorBarSpan span = errorBarSpan(settings, v, stats);
    if (!span.reaches) continue;
    // The deviation kinds stand on the series mean.
    if (kind == ErrorBarKind::sampleDeviation || kind == ErrorBarKind::populationDeviation)
      own = endCoordinate(*space, bar, stats.mean);
    if (side != ErrorBarSide::minusOnly)
      KX_TRY(drawHalf(env, bar, looks, anchor, endCoordinate(*space, bar, span.high), true));
    if (side != ErrorBarSide::plusOnly)
      KX_TRY(drawHalf(env, bar, looks, anchor, endCoordinate(*space, bar, span.low), false));
  }
  return E00_OK;
}

}  // namespace

KxResult DoErrorBars(Graph* graph, DrawEnv* env, DataAccessor* accessor, ItemPosProc position,
                     AxisSpace* const axes[4], uint32_t orientation, int16_t chartKind) {
  if (!graph || !env || !accessor || !position) return E00_INVALID_NULL_ARG;
  const ErrorBarSwitches& on = graph->look.errorBars;
  const bool xy = chartKind == 1 || chartKind == 2;
  if (!on.showY && !(xy && on.showX)) return E00_OK;
  uint16_t slot = 0;
  for (const VisibleSeries s : upTo<VisibleSeries>(AccSeriesCount(*accessor))) {
    AccSetCurSeries(*accessor, s);
    const AbsoluteSeries abs = AccSeriesCon2Abs(*accessor, s);
    const bool ownRiser = riserKindOf(*accessor, abs) == 0;
    // Category items stand in the riser slot that the series lines give them.
    const uint16_t itemSlot = xy ? static_cast<uint16_t>(s.value()) : ownRiser ? slot : kMiddleOfGroup;
    if (ownRiser) ++slot;
    uint16_t showY = 0, showX = 0;
    AccSeriesItemAsInt(*accessor, &showY, kItemShowsYErrorBars);
    AccSeriesItemAsInt(*accessor, &showX, kItemShowsXErrorBars);
    const bool y = on.showY && showY, x = xy && on.showX && showX;
    if (!y && !x) continue;
    AxisSpace* space = spaceOfSeries(*accessor, axes);
    if (!space) continue;
    if (y)
      KX_TRY(seriesBars(graph, env, accessor, position, space, s, itemSlot,
                        barAxis(false, orientation, chartKind)));
    if (x) {
      AccSetCurSeries(*accessor, s);
      KX_TRY(seriesBars(graph, env, accessor, position, space, s, itemSlot,
                        barAxis(true, orientation, chartKind)));
    }
  }
  return E00_OK;
}

}  // namespace kx

using kx::Graph;

int16_t ErrorBarMedianValueIsVisible(GraphPtr graph) {
  return graph && graph->look.errorBars.showY && graph->dataLook.wDataFormat == kx::kItemsWithMedian ? 1 : 0;
}

int16_t GetDataDrivenErrorBarsOnYAxisVisibility(GraphPtr graph) {
  return graph ? static_cast<int16_t>(graph->look.errorBars.showY) : int16_t{0};
}

KxResult ShowDataDrivenErrorBarsOnYAxis(GraphPtr graph, uint16_t on, uint16_t withMedian) {
  if (!graph) return E00_INVALID_NULL_ARG;
  graph->look.errorBars.showY = on;
  graph->dataLook.wDataFormat = on ? (withMedian ? kx::kItemsWithMedian : kx::kItemsWithLowHigh) : 0;
  for (kx::LookSerDepLook& record : graph->look.series.records) {
    if (!on) {
      record.showYErrorBars = 0;
      continue;
    }
    record.showYErrorBars = 1;
    record.yErrorBar.kind = kx::ErrorBarKind::fromData;
    record.border.color.shadeState = 0;
    record.border.color.colorIndex = 0;
  }
  return E00_OK;
}
