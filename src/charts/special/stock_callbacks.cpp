// What the stock drawers hand the shared passes: where an item stands for series lines, where its data label
// goes, its value pair for trend lines; and the host's check of the stock data.
#include <algorithm>
#include <cmath>
#include <new>

#include "charts/series/series_passes.h"
#include "charts/special/stock.h"
#include "kxsdk/format.h"
#include "kxsdk/objects.h"
#include "runtime/memory.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

// Turns the stock item under the accessor's cursor into a point, a value pair or a label box, and
// separately scans the price data for order. The three item functions work alike: they take a
// value number from the look's settings, move the cursor to the item and read from there. The
// cursor is therefore shared state that each of them leaves moved. They answer 1 with their
// outputs set, or 0 when the item has nothing usable, while the data check answers a code.
constexpr uint16_t kDataTextObject = KX_OBJ_DATA_LABEL;
// An absolute slack, not a relative one: from 64 upward neighbouring doubles lie more than 1e-14
// apart, so any difference counts there.
constexpr double kOrderTolerance = 1e-14;
constexpr int32_t kCoordLimit = 32766;  // short of the missing mark

// The value that an item's series line or label takes: 0 to 3.
uint16_t settingItem(StockItem item) { return static_cast<uint16_t>(item); }
// Keeps a setting beyond the four prices from being read as a value of an extra pane, whose
// numbers start at 4.
bool isPriceValue(uint16_t k) { return k <= kStockClose; }

// Must succeed before any stockValue call, which reads the current item. With the middle mark only
// the group moves, so the series is whichever one the caller left selected.
bool selectStockItem(DataAccessor& accessor, uint16_t series, uint16_t group) {
  // Series lines of other riser kinds ask for the middle of the group: the current series then.
  if (series == kMiddleOfGroup) return AccSetCurGroups(accessor, VisibleGroup(group)) == E00_OK;
  return AccSetCurNode(accessor, VisibleSeries(series), VisibleGroup(group)) == E00_OK;
}

// The middle mark is no series number, so it is placed as series 0. The spacing counts from the
// left edge of the plot box, which is added in 32 bits before narrowing.
int16_t categoryX(const AxisSpace& space, uint16_t series, uint16_t group) {
  int16_t x = 0;
  NumWhereOrd(&space.spacing, static_cast<int16_t>(series == kMiddleOfGroup ? 0 : series),
              static_cast<int16_t>(group), &x);
  return saturate<int16_t>(int32_t{x} + space.plotBox.left);
}

// Clamping comes before the cast because a plain cast would wrap: 40000 becomes 32766 here instead
// of -25536.
int16_t coord(int32_t v) { return static_cast<int16_t>(std::clamp(v, -kCoordLimit, kCoordLimit)); }

// Needs a non-null valueData on the space and a text buffer of KX_TEXT_SIZE characters.
void formatValue(Graph& graph, DataAccessor& accessor, const AxisSpace& space, double value, char* text,
                 uint16_t k) {
  AxisDataRecord& data = *space.valueData;
  FormatLabelValue(&graph, value, text, KX_TEXT_SIZE, data.nDataTextFormat, data.nDataTextFormat,
                   &data.fmtDataText, kDataTextObject, accessor.series.id(), accessor.group.id(), k,
                   const_cast<GraphDataInfo*>(&hostOf(accessor)), nullptr);
}

// While labels are recorded, the host's format callback sees every price value of the item.
void recordOtherValues(Graph& graph, DataAccessor& accessor, const AxisSpace& space, uint16_t labelItem,
                       char* text) {
  if (graph.host.callbackMode != CallbackStorageMode::record || !graph.host.savedInfo.formatValue) return;
  char scratch[KX_TEXT_SIZE] = {};
  for (uint16_t k = kStockHigh; k <= kStockClose; ++k) {
    if (k == labelItem) continue;
    // The caller's buffer is only borrowed here. STOC_GetDTXTPos formats the label's own value
    // into it afterwards, so this pass has to come first.
    if (const std::optional<double> value = stockValue(accessor, k))
      formatValue(graph, accessor, space, *value, text ? text : scratch, k);
  }
}

}  // namespace
}  // namespace kx

using namespace kx;

// x and y are written only just before the answer 1; on 0 they keep what the caller had in them.
int16_t GetQDRPosStoc(DataAccessor* accessor, AxisSpace* space, uint16_t series, uint16_t group, int16_t* x,
                      int16_t* y) {
  if (!accessor || !space || !x || !y || !accessor->look || !space->valueAxis) return 0;
  DataAccessor& acc = *accessor;
  const uint16_t k = settingItem(acc.look->stock.positionItem);
  if (!isPriceValue(k) || !selectStockItem(acc, series, group)) return 0;
  const std::optional<double> raw = stockValue(acc, k);
  double value = 0;
  if (!raw || !axisValueOf(space->valueData, *raw, value)) return 0;
  // Linear between the axis's start and end values, without a range test.
  const AxisRecord& axis = *space->valueAxis;
  // With a pane from -10000 to 10000 and an axis from 0 to 50, the value 20 lands at 8000 - 10000
  // = -2000, and 60 lands at 14000, above the pane.
  const double height = double(int32_t{space->plotBox.top} - space->plotBox.bottom);
  *y = coord(int32_t{placeUnclamped(value, axis.fFrom, axis.fTo, height)} + space->plotBox.bottom);
  *x = categoryX(*space, series, group);
  return 1;
}

// Gives the raw value, not its logarithm. The outputs are zeroed first, so a missing value answers
// 0 with y at 0 but x already at the group's number counted from 1.
int16_t STOC_GetQDRValue(DataAccessor* accessor, AxisSpace* space, uint16_t series, uint16_t group, double* x,
                         double* y) {
  if (!x || !y) return 0;
  *x = *y = 0;
  if (!accessor || !space || !accessor->look) return 0;
  const uint16_t k = settingItem(accessor->look->stock.positionItem);
  if (!isPriceValue(k) || !selectStockItem(*accessor, series, group)) return 0;
  *x = group + 1.0;
  const std::optional<double> value = stockValue(*accessor, k);
  if (!value) return 0;
  *y = *value;
  return 1;
}

// The text is formatted before the position is tested, so an answer of 0 can still leave text
// behind. The box is written only together with the answer 1.
int16_t STOC_GetDTXTPos(GraphPtr graph, DataAccessor* accessor, AxisSpace* space, int16_t series,
                        uint16_t group, uint16_t, Box* box, char* text, uint16_t, uint16_t) {
  if (!graph || !accessor || !space || !box || !space->valueData) return 0;
  DataAccessor& acc = *accessor;
  const StockLook& stock = graph->look.stock;
  const uint16_t labelItem = settingItem(stock.labelItem);
  if (!isPriceValue(labelItem) || !selectStockItem(acc, static_cast<uint16_t>(series), group)) return 0;
  recordOtherValues(*graph, acc, *space, labelItem, text);

  const std::optional<double> value = stockValue(acc, labelItem);
  if (!value) return 0;
  const int32_t x = categoryX(*space, static_cast<uint16_t>(series), group);
  // Deriving right from left keeps the full width when it is odd: x = 1000 and a width of 101 give
  // 949 and 1050.
  const int32_t left = x - halfWidth(stock.barWidth), right = left + stock.barWidth;
  if (text) formatValue(*graph, acc, *space, *value, text, labelItem);
  const std::optional<PanePosition> at = placeOnPane(*space, *value);
  if (!at || !at->onScale) return 0;

  const int32_t y = at->y;
  // The same rounding for the tick: a thickness of 25 gives t = 13, so the box runs from y + 13
  // down to y - 12.
  const int32_t t = halfWidth(stock.tickThickness);
  // The high and the low label the span between them.
  auto other = [&](uint16_t k) { return placeStockValue(acc, *space, k); };
  switch (labelItem) {
    case kStockHigh: {
      const std::optional<PanePosition> low = other(kStockLow);
      // A high label needs the low on the scale as well, since the low is the other end of its
      // box.
      if (!low || !low->onScale) return 0;
      *box = {coord(left), coord(y), coord(right), low->y};
      return 1;
    }
    case kStockLow: {
      const std::optional<PanePosition> high = other(kStockHigh);
      if (!high || !high->onScale) return 0;
      *box = {coord(left), high->y, coord(right), coord(y)};
      return 1;
    }
    // The open's box lies to the left of the bar and the close's to the right, each one tick
    // length wide.
    case kStockOpen:
      *box = {coord(left - stock.tickLength), coord(y + t), coord(left), coord(y + t - stock.tickThickness)};
      return 1;
    // Only the close arrives here, as larger numbers were turned away above.
    default:
      *box = {coord(right), coord(y + t), coord(right + stock.tickLength),
              coord(y + t - stock.tickThickness)};
      return 1;
  }
}

// Stops at the first item out of order: 1 for a low above the high, 2 for an open and 3 for a
// close outside the two. Errors of the binding come back through the same return value.
KxResult CheckStockMktData(GraphPtr graph) try {
  if (!graph) return E00_INVALID_NULL_ARG;
  Graph& g = *graph;
  const Owned<DataAccessor> owned = makeOwned<DataAccessor>();
  DataAccessor& acc = *owned;
  // Set up before the binding, so a binding that fails halfway is undone too, and declared after
  // the accessor, so it runs before that is freed.
  const ScopeExit release([&] { AccUnBindPath(&g.look, &g.dataLook, &acc, &g.storage); });
  KX_TRY(AccBindPath(g.look.type.nGraphType, &g.look, &g.dataLook, &acc, &g.storage));
  const bool withOpen = layoutHas(acc, kStockOpen), withClose = layoutHas(acc, kStockClose);
  // A missing value is never outside. With a low of 10 and a high of 12, an open of 12 passes and
  // 12.5 does not.
  auto outside = [](std::optional<double> v, double low, double high) {
    return v && (*v - low < -kOrderTolerance || *v - high > kOrderTolerance);
  };
  for (const VisibleSeries s : upTo<VisibleSeries>(AccSeriesCount(acc))) {
    for (const VisibleGroup gi : upTo<VisibleGroup>(AccGroupsCount(acc))) {
      if (AccSetCurNode(acc, s, gi) != E00_OK) continue;
      const std::optional<double> high = stockValue(acc, kStockHigh), low = stockValue(acc, kStockLow);
      // Without both ends there is no range to test against, so the item passes whatever its open
      // and close are.
      if (!high || !low) continue;
      if (*low - *high > kOrderTolerance) return 1;
      if (withOpen && outside(stockValue(acc, kStockOpen), *low, *high)) return 2;
      if (withClose && outside(stockValue(acc, kStockClose), *low, *high)) return 3;
    }
  }
  return E00_OK;
} catch (const std::bad_alloc&) {
  return E00_MEM_ERROR;
}
