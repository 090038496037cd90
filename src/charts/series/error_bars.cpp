// Error bars: at each item, a line from the item to each end of its range, with caps, or for data-driven
// bars a line from the low to the high value with an optional median mark. Y bars run along the value
// axis and X bars (scatter and bubble charts) along the X axis; the two share one body, which draws them in
// either orientation, mapping each end value onto the axis along which the bar runs.
#include <algorithm>
#include <cmath>
#include <optional>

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

// The page coordinate of a value along the bar's axis: the value axis for Y bars and the X axis for X bars,
// measured from the plot's left edge when the bar runs along x and from its bottom otherwise. A logarithmic
// axis takes log10 of the value, where a value of 0 or less goes to the axis minimum; a value that the
// callback leaves unplaced goes to the far end.
int16_t ErrorBarValueToCoord(const AxisSpace& space, double value, const BarAxis& bar) {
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

// The line of a series' bars and the ids they are drawn with.
struct BarLook {
  LineInst* line;
  int16_t series;
  int16_t group;
};

// The length of a cap of `capWidth` percent of 2000 virtual units.
int16_t capLength(uint16_t capWidth) {
  return static_cast<int16_t>(std::min<int>(capWidth, kWidestCap) * kCapUnits / 100);
}

// Half a cap across a vertical bar: half its length on the device, at least one device unit.
int16_t deviceCapHalf(DrawEnv* env, uint16_t capWidth) {
  return std::max<int16_t>(static_cast<int16_t>(vdScaleWidth(env, capLength(capWidth)) / 2), 1);
}

// Half a cap across a bar that runs along x or along y.
int16_t capHalf(DrawEnv* env, bool alongX, uint16_t capWidth) {
  return alongX ? static_cast<int16_t>(capLength(capWidth) / 2) : deviceCapHalf(env, capWidth);
}

// The cap at an end: across a horizontal bar `half` virtual units each way, across a vertical one `half`
// device units each way, reaching one device unit further right at the upper end.
Result drawCap(DrawEnv* env, const BarLook& look, bool alongX, Point2D end, int16_t half, int16_t group,
               bool upper) {
  if (alongX)
    return DrawLine(env, look.line, end.x, clampCoord(end.y - half), end.x, clampCoord(end.y + half),
                    KX_OBJ_ERROR_BAR, look.series, group, nullptr, 0);
  Point device{end.x, end.y};
  vdPoint(env, &device);
  Point from{device.x - half, device.y}, to{device.x + half + (upper ? 1 : 0), device.y};
  dvPoint(env, &from);
  dvPoint(env, &to);
  return DrawLine(env, look.line, clampCoord(from.x), clampCoord(from.y), clampCoord(to.x), clampCoord(to.y),
                  KX_OBJ_NONE, look.series, group, nullptr, 0);
}

Point2D along(bool alongX, Point2D anchor, int32_t at) {
  return alongX ? Point2D{clampCoord(at), anchor.y} : Point2D{anchor.x, clampCoord(at)};
}

// One half of a bar from the item `reach` units along the bar, and its cap; nothing when it has no length.
// The lower half of a vertical bar takes its own group id.
Result drawHalf(DrawEnv* env, const BarLook& look, bool alongX, Point2D anchor, int32_t reach, int16_t half,
                bool upper) {
  if (reach == 0) return E00_OK;
  const int16_t group = !upper && !alongX ? static_cast<int16_t>(look.group + kLowerGroupOffset) : look.group;
  const Point2D tip = along(alongX, anchor, (alongX ? anchor.x : anchor.y) + reach);
  KX_TRY(DrawLine(env, look.line, anchor.x, anchor.y, tip.x, tip.y, KX_OBJ_ERROR_BAR, look.series, group,
                  nullptr, 0));
  return drawCap(env, look, alongX, tip, half, group, upper);
}

// A bar along x from the item, `right` units to its right and `left` to its left.
Result DrawErrorBarHorz(DrawEnv* env, const BarLook& look, Point2D item, int32_t right, int32_t left,
                        uint16_t capWidth) {
  const int16_t half = capHalf(env, true, capWidth);
  KX_TRY(drawHalf(env, look, true, item, right, half, true));
  return drawHalf(env, look, true, item, -left, half, false);
}

// A bar along y from the item, `upper` units above it and `lower` below.
Result DrawErrorBarVert(DrawEnv* env, const BarLook& look, Point2D item, int32_t upper, int32_t lower,
                        uint16_t capWidth) {
  const int16_t half = capHalf(env, false, capWidth);
  KX_TRY(drawHalf(env, look, false, item, upper, half, true));
  return drawHalf(env, look, false, item, -lower, half, false);
}

// The median mark of a data-driven bar: a square of the bar's colour, without a border.
Result drawMedian(DrawEnv* env, Graph* graph, const BarLook& look, Point2D centre, uint16_t capWidth) {
  const int16_t m = std::max<int16_t>(static_cast<int16_t>(deviceCapHalf(env, capWidth) / 2), 2);
  Point device{centre.x, centre.y};
  vdPoint(env, &device);
  Point corner1{device.x - m, device.y - m}, corner2{device.x + m, device.y + m};
  dvPoint(env, &corner1);
  dvPoint(env, &corner2);
  const Box box{clampCoord(std::min(corner1.x, corner2.x)), clampCoord(std::max(corner1.y, corner2.y)),
                clampCoord(std::max(corner1.x, corner2.x)), clampCoord(std::min(corner1.y, corner2.y))};
  AreaInst fill = areaSlot(*graph, AreaSlot::leftValueTitle3D);
  fill.color = look.line->color;
  const ScopedValue noBorder(look.line->color.colorIndex, uint16_t{KX_COLOR_INDEX_NONE});
  return DrawMarker(env, graph, nullptr, kSquareShape, &fill, look.line, &box, KX_OBJ_NONE, look.series,
                    look.group, nullptr, 0);
}

// A data-driven bar from its lower to its upper end, caps at both, and the median when it is shown.
Result drawRange(DrawEnv* env, Graph* graph, const BarLook& look, bool alongX, Point2D item, int16_t upperEnd,
                 int16_t lowerEnd, uint16_t capWidth, std::optional<int16_t> median) {
  const Point2D a = along(alongX, item, lowerEnd), b = along(alongX, item, upperEnd);
  const int16_t half = capHalf(env, alongX, capWidth);
  KX_TRY(DrawLine(env, look.line, a.x, a.y, b.x, b.y, KX_OBJ_ERROR_BAR, look.series, look.group, nullptr, 0));
  KX_TRY(drawCap(env, look, alongX, b, half, look.group, true));
  KX_TRY(drawCap(env, look, alongX, a, half, look.group, false));
  if (!median) return E00_OK;
  return drawMedian(env, graph, look, along(alongX, item, *median), capWidth);
}

// A data-driven bar along y between two positions; the item's own y is not used.
Result DrawErrorBarVertRange(DrawEnv* env, Graph* graph, const BarLook& look, Point2D item, int16_t upperEnd,
                             int16_t lowerEnd, uint16_t capWidth, std::optional<int16_t> median) {
  return drawRange(env, graph, look, false, item, upperEnd, lowerEnd, capWidth, median);
}

// Its twin along x, for the value axis of a horizontal chart; the item's own x is not used.
Result DrawErrorBarHorzRange(DrawEnv* env, Graph* graph, const BarLook& look, Point2D item, int16_t upperEnd,
                             int16_t lowerEnd, uint16_t capWidth, std::optional<int16_t> median) {
  return drawRange(env, graph, look, true, item, upperEnd, lowerEnd, capWidth, median);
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

// One series' Y or X bars: at each item that has a position, the bar of its kind.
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
  const auto toCoord = [&](double value) { return ErrorBarValueToCoord(*space, value, bar); };
  for (const VisibleGroup g : upTo<VisibleGroup>(AccGroupsCount(acc))) {
    Point2D anchor{};
    if (!position(accessor, space, slot, static_cast<uint16_t>(g.value()), &anchor.x, &anchor.y)) continue;
    AccSetCurNode(acc, series, g);
    const ErrorBarSettings item = readErrorBarSettings(acc, bar.xBars);
    const uint16_t cap = bar.xBars && item.capWidth == 0 ? kXCapDefault : item.capWidth;
    const BarLook look{&line, series.id(), g.id()};
    int16_t& own = bar.alongX ? anchor.x : anchor.y;
    if (fromData) {
      double low = 0, high = 0, mid = 0;
      if (!itemValue(acc, kLowValue, low) || !itemValue(acc, kHighValue, high)) continue;
      int16_t lowAt = toCoord(low), highAt = toCoord(high);
      if (side == ErrorBarSide::plusOnly) lowAt = own;
      if (side == ErrorBarSide::minusOnly) highAt = own;
      std::optional<int16_t> midAt;
      if (median && itemValue(acc, kMedianValue, mid)) midAt = toCoord(mid);
      KX_TRY((bar.alongX ? DrawErrorBarHorzRange : DrawErrorBarVertRange)(env, graph, look, anchor, highAt,
                                                                          lowAt, cap, midAt));
      continue;
    }
    double v = 0;
    AccQDItemAsReal(acc, &v, bar.valueK);
    const ErrorBarSpan span = errorBarSpan(settings, v, stats);
    if (!span.reaches) continue;
    // The deviation kinds stand on the series mean.
    if (kind == ErrorBarKind::sampleDeviation || kind == ErrorBarKind::populationDeviation)
      own = toCoord(stats.mean);
    const int32_t upper = side == ErrorBarSide::minusOnly ? 0 : toCoord(span.high) - own;
    const int32_t lower = side == ErrorBarSide::plusOnly ? 0 : own - toCoord(span.low);
    KX_TRY((bar.alongX ? DrawErrorBarHorz : DrawErrorBarVert)(env, look, anchor, upper, lower, cap));
  }
  return E00_OK;
}

// One series' Y bars, along the value axis.
Result DoSeriesYErrorBars(Graph* graph, DrawEnv* env, DataAccessor* accessor, ItemPosProc position,
                          AxisSpace* space, VisibleSeries series, uint16_t slot, uint32_t direction,
                          int16_t chartKind) {
  return seriesBars(graph, env, accessor, position, space, series, slot,
                    barAxis(false, direction, chartKind));
}

// One series' X bars, along the X axis of a scatter or bubble chart.
Result DoSeriesXErrorBars(Graph* graph, DrawEnv* env, DataAccessor* accessor, ItemPosProc position,
                          AxisSpace* space, VisibleSeries series, uint16_t slot, uint32_t direction,
                          int16_t chartKind) {
  return seriesBars(graph, env, accessor, position, space, series, slot, barAxis(true, direction, chartKind));
}

}  // namespace

KxResult DoErrorBars(Graph* graph, DrawEnv* env, DataAccessor* accessor, ItemPosProc position,
                     AxisSpace* const axes[4], uint32_t orientation, int16_t chartKind, SeriesCut* cut) {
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
    if (cut) cut->follow(*space);
    if (y)
      KX_TRY(DoSeriesYErrorBars(graph, env, accessor, position, space, s, itemSlot, orientation, chartKind));
    if (x) {
      AccSetCurSeries(*accessor, s);
      KX_TRY(DoSeriesXErrorBars(graph, env, accessor, position, space, s, itemSlot, orientation, chartKind));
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
