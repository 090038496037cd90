// What the two stock drawers share: the values of a stock item, how they are placed on a pane, the candle
// that both draw, the runs of close lines and areas, and the extra panes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "axes/axis_space.h"
#include "charts/special/special_frame.h"
#include "data/access/accessor.h"
#include "graph/axis_identity.h"
#include "graph/graph.h"
#include "kxsdk/chart_drawers.h"
#include "runtime/result.h"

namespace kx {

// The value numbers of a stock item; the extra panes 2, 3 and 4 plot values 4, 5 and 6.
enum StockValue : uint16_t { kStockHigh = 0, kStockLow = 1, kStockOpen = 2, kStockClose = 3 };
inline constexpr uint16_t kFirstPaneValue = 4;
inline constexpr int kExtraPanes = 3;
// The lower wick reaches this far into the body, in virtual units.
inline constexpr int16_t kWickOverlap = 25;

// Whether the stock or the candlestick chart of the graph draws the scale of the value axis in the flat
// look: Y1 always; the stock chart the axis of each extra pane that is shown, and Y2, the second pane's, also
// while the graph has a second value axis; the candlestick chart Y2 while the graph has a second value axis.
// The layout keeps room beside the frame for these scales alone.
bool stockDrawsScale(const Graph& graph, AxisId axis);

// 1 when the data layout carries value k at all.
bool layoutHas(const DataAccessor& accessor, uint16_t k);
// Value k of the current item, or none when it is missing.
std::optional<double> stockValue(DataAccessor& accessor, uint16_t k);

// A value placed on a pane: the value in axis units (an exponent on a logarithmic axis), its coordinate
// (pane bottom added) and whether it lies on the scale.
struct PanePosition {
  double value = 0;
  int16_t y = 0;
  bool onScale = false;
};
// Places a value along the space's value axis, its decimal logarithm on a logarithmic axis. None for a value
// that a logarithmic axis cannot hold (0 or less), which counts as missing.
std::optional<PanePosition> placeOnPane(const AxisSpace& space, double value);
// The same for value k of the current item; none when it is missing.
std::optional<PanePosition> placeStockValue(DataAccessor& accessor, const AxisSpace& space, uint16_t k);

// The price values of the current item, each placed when present: open and close only when asked for.
struct PlacedItem {
  std::optional<PanePosition> high, low, open, close;
};
PlacedItem placeStockItem(DataAccessor& accessor, const AxisSpace& space, bool withOpen, bool withClose);

// Half a width to the nearest integer, halves away from zero.
int16_t halfWidth(int16_t width);

// The axis space of one pane: its box and value axis, the category axis and a copy of the spacing.
AxisSpace stockSpace(Graph& graph, const Box& box, AxisRecord* axis, AxisDataRecord* data, int16_t frameWidth,
                     const OrdSpacingRecord& spacing);

// A box around the virtual point (x, y) that is square on the device, `half` virtual units high at least
// `minimum` device units, converted back to virtual units.
Box deviceSquare(DrawEnv* env, int16_t x, int16_t y, int16_t half, int32_t minimum = 0);

// One candle: its wicks and its body between open and close. Coordinates are virtual units.
struct Candle {
  int16_t x = 0, left = 0, right = 0;
  int16_t high = 0, low = 0, open = 0, close = 0;
  bool openEqualsClose = false;  // exact comparison of the values, after the logarithm
};
// What distinguishes the two drawers' candles.
struct CandleStyle {
  bool wicks = true;            // the depth look of the stock chart leaves them out
  bool wicksFromBody = false;   // a wick starts no further in than the body's edge
  bool hollowRising = false;    // rising bodies are outlines only; otherwise white
  bool flatLineOfItem = false;  // the line drawn when open equals close carries the item's ids
};
// The item's line, or a stand-in in the colour of its fill, held in `standIn`, when that line shows nothing
// and the fill does: the line of a day's range and of a candle's rim.
LineInst* rangeLineOf(LineInst* line, const AreaInst* fill, LineInst& standIn);
// The candle of an item whose four values are present and on the scale, else none.
std::optional<Candle> candleOf(const PlacedItem& item, int16_t x, int16_t left, int16_t right);
// Draws the candle of (absolute series, running group) with the item's fill and line.
Result drawCandle(DrawEnv* env, Graph& graph, const Candle& candle, const CandleStyle& style, AreaInst* fill,
                  LineInst* line, int16_t series, int16_t group);

// Close lines and areas, of the price pane and of the extra panes.
enum class RunStyle : uint8_t { line, area, areaWithDrops };
struct RunLooks {
  AreaInst* fill = nullptr;
  LineInst* line = nullptr;
  uint16_t object = 0;  // of the lines, or of the areas (whose outline is not recorded)
  int16_t series = 0;
  bool blackDrops = false;  // drop lines are drawn black as well as thin
};
// Draws the runs of `points` (missing points have kMissingCoord) in the style. An area closes each run of two
// points or more down to `base`; `points` has room for two more points behind the last, which are put back.
Result drawPointRuns(DrawEnv* env, std::span<Point16> points, size_t count, RunStyle style, int16_t base,
                     const RunLooks& looks);

// The extra panes of the stock chart, drawn for every series before the price pane.
struct ExtraPane {
  bool drawn = false;
  uint16_t style = 0;
  Box box{};
  AxisSpace space;
};
void drawExtraPanes(DrawEnv* env, Graph& graph, DataAccessor& accessor, std::span<ExtraPane> panes,
                    int16_t frameLeft);

// Draws one series' points of one pane in a pane style; `words` is twice the number of points. Answers 0:
// the codes of the drawing calls are dropped.
KxResult DrawStockPane(DrawEnv* env, Graph& graph, uint16_t style, AxisSpace& space, const Box& box,
                       uint16_t words, std::span<Point16> points, uint16_t object, int16_t series);

}  // namespace kx
