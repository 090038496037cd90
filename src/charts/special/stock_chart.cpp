// The stock chart: a price pane and up to three extra panes, each in its band of the frame with a value axis
// of its own, over one category axis; every item drawn in one of eight ways.
#include <algorithm>
#include <array>
#include <new>

#include "axes/axis_labels.h"
#include "axes/numeric_scale.h"
#include "charts/category/category_series.h"
#include "charts/category/depth/depth_frame.h"
#include "charts/category/point_runs.h"
#include "charts/category/shared_passes.h"
#include "charts/series/series_passes.h"
#include "charts/special/stock.h"
#include "draw/draw.h"
#include "graph/device_binding.h"
#include "graph/item_looks.h"
#include "kxsdk/attributes.h"
#include "kxsdk/drawing.h"
#include "kxsdk/graph_types.h"
#include "kxsdk/legend.h"
#include "kxsdk/markers.h"
#include "kxsdk/objects.h"
#include "runtime/memory.h"
#include "runtime/numeric.h"
#include "runtime/scope.h"

namespace kx {
namespace {

// Draws the whole stock chart in a fixed order: spacing and scales, pane boxes, frame and axes,
// the extra panes, the price series, and last the labels, legend and user lines. One working state
// carries the boxes, axis spaces and item widths from the early steps to the later ones, so the
// steps cannot be swapped freely. For each series the accessor's cursor walks the groups, and the
// item's values are placed on the price pane. Most styles draw an item at once, while the close
// line and areas collect one point per group and draw when the series is complete.
constexpr uint16_t kCircleShape = 4;
constexpr int16_t kLargestCircle = 1000;  // virtual units of half the circle's side
constexpr int32_t kSmallestCircle = 3;    // device units

// Pointers to members let one pane index reach the matching axis, data record and flag of any
// graph.
struct PaneAxis {
  AxisId id;
  AxisRecord Look::*axis;
  AxisDataRecord DLObj::*data;
  uint16_t dualBit;
};
// Index p stands for pane p + 2 and plots value kFirstPaneValue + p: index 0 is Y2 with value 4,
// index 2 is Y4 with value 6.
constexpr PaneAxis kPaneAxes[kExtraPanes] = {{AxisId::y2, &Look::axisY2, &DLObj::dataY2, KX_DUAL_Y2},
                                             {AxisId::y3, &Look::axisY3, &DLObj::dataY3, KX_DUAL_Y3},
                                             {AxisId::y4, &Look::axisY4, &DLObj::dataY4, KX_DUAL_Y4}};

// One drawing's working state.
struct Stock {
  DrawEnv* env;
  Graph& g;
  DataAccessor& acc;
  Box frame;
  // Both are at least 1 once StockMkt is past its early return; setItemWidth divides by the number
  // of groups.
  int seriesCount, groups;
  OrdSpacingRecord spacing;
  // Virtual units, set by setItemWidth. The tick is the reach of an open or close tick to one
  // side.
  int16_t itemWidth = 0, tick = 0;
  Box priceBox{};
  AxisSpace price;
  std::array<ExtraPane, kExtraPanes> panes{};
  // Its entries point at the spaces inside this same object, so the object must not be copied or
  // moved once setUpPanes has run.
  AxisSpaces list;  // only its entries: the price pane first
  // False until StockMkt sets them after the axes are drawn; only the drawing of items reads them.
  bool drawOpen = false, drawClose = false;

  Look& look() const { return g.look; }
  StockStyle style() const { return g.look.stock.subType; }
  bool depth() const { return hasDepthLook(g); }
  AxisRecord& paneAxis(int p) const { return g.look.*kPaneAxes[p].axis; }
  AxisDataRecord& paneData(int p) const { return g.dataLook.*kPaneAxes[p].data; }
  bool paneShown(int p) const { return g.look.stock.panes[p].shown != 0; }
  int16_t ordLength() const { return saturate<int16_t>(int32_t{frame.right} - frame.left); }

  // The band of the frame that an axis's pane range gives.
  Box bandOf(const AxisRecord& axis) const {
    // Percentages count from the frame's bottom. A frame from -10000 to 10000 and a band of 30 to
    // 100 give a pane from -4000 to 10000. The product is formed in 32 bits, as 20000 * 100 would
    // not fit in 16.
    const int32_t h = int32_t{frame.top} - frame.bottom;
    return {frame.left, saturate<int16_t>(frame.bottom + h * axis.bandEnd / 100), frame.right,
            saturate<int16_t>(frame.bottom + h * axis.bandStart / 100)};
  }
};

// These styles join points across groups, so they need the point buffer and skip the drawing of
// single items.
bool isRunStyle(StockStyle style) {
  return style == StockStyle::closeLine || style == StockStyle::closeArea ||
         style == StockStyle::closeAreaWithDrops;
}

// A frame 20000 wide with 10 groups has slots of 2000. At a gap of 50 percent, tick bars get a
// tick of 500, and the other styles a width of 1000 with 500 left on either side.
void setItemWidth(Stock& s) {
  const double slot = double(s.ordLength()) / s.groups;
  const double factor = 1 - s.look().risers.groupGapPercent / 100.0;
  if (s.style() == StockStyle::tickBars) {
    s.itemWidth = 1;
    s.tick = truncate16(slot * factor / 2);
  } else {
    s.itemWidth = truncate16(slot * factor);
    s.tick = truncate16((slot - s.itemWidth) / 2);
  }
}

// Has to come before setUpPanes, which already draws the axes of panes 3 and 4 from these records.
// The axis of a hidden pane is not scaled at all.
Result scaleAxes(Stock& s) {
  Look& look = s.look();
  KX_TRY(InitOrdAxis(&look.axisOrd, static_cast<int16_t>(s.spacing.areaMode), static_cast<int16_t>(s.groups),
                     0));
  SetRawRange(&look.axisY1, &s.g.dataLook.dataY1, 0);
  KX_TRY(InitNumAxis(&look.axisY1, &s.g.dataLook.dataY1, 0, drawnScaling(s.g, 0).coarse, 0));
  for (int p = 0; p < kExtraPanes; ++p) {
    if (!s.paneShown(p)) continue;
    SetRawRange(&s.paneAxis(p), &s.paneData(p), 0);
    const Result r = InitNumAxis(&s.paneAxis(p), &s.paneData(p), 0, drawnScaling(s.g, 0).coarse, 0);
    // Only the second pane's scale is required.
    if (p == 0) KX_TRY(r);
  }
  return E00_OK;
}

Result drawPaneAxis(Stock& s, int p) {
  AxisRecord& axis = s.paneAxis(p);
  Box& box = s.panes[p].box;
  FontInst* font = axis.pFont;
  if (p == 2 && font) font->color.opacity = KX_OPAQUE_ALPHA;
  KX_TRY(DoNumAxis(&s.acc, s.env, &s.g, &axis, &s.paneData(p), &box, 0, 1));
  if (p == 1 && font) font->color.opacity = KX_OPAQUE_ALPHA;
  return DoAxisBodyLine(s.env, &s.g, &axis, &box, 1);
}

// Pane boxes and spaces, the axes of panes 3 and 4 and the dual-axis bits of the shown panes.
Result setUpPanes(Stock& s) {
  s.priceBox = s.bandOf(s.look().axisY1);
  for (int p = 0; p < kExtraPanes; ++p) {
    ExtraPane& pane = s.panes[p];
    pane.box = s.bandOf(s.paneAxis(p));
    pane.space = stockSpace(s.g, pane.box, &s.paneAxis(p), &s.paneData(p), s.ordLength(), s.spacing);
    // Done for hidden panes too, and only after the space has been built, since the space is what
    // is bound.
    BindDTXTPlace(&s.paneAxis(p), &s.look().axisOrd, &pane.space);
    pane.style = static_cast<uint16_t>(s.look().stock.panes[p].style);
    if (!s.paneShown(p)) continue;
    // The axis of the second pane waits for drawFrameAxes, where its scale is drawn together with
    // the price scale.
    if (p > 0) KX_TRY(drawPaneAxis(s, p));
    // Changes the graph's own look; StockMkt holds the earlier value and puts it back when it
    // returns.
    s.look().type.bDualAxes |= kPaneAxes[p].dualBit;
    // A pane that is shown but has no value in the layout keeps its axis and gets no series.
    pane.drawn = layoutHas(s.acc, static_cast<uint16_t>(kFirstPaneValue + p));
  }
  s.price = stockSpace(s.g, s.priceBox, &s.look().axisY1, &s.g.dataLook.dataY1, s.ordLength(), s.spacing);
  s.list.axes[0] = &s.price;
  return E00_OK;
}

Result drawFrameAxes(Stock& s) {
  Look& look = s.look();
  if (s.depth()) {
    // The cube frame draws the axes of all panes itself, so it needs their spaces behind the price
    // pane's. In the flat look only the first entry is set here.
    for (int p = 0; p < kExtraPanes; ++p) s.list.axes[p + 1] = &s.panes[p].space;
    return ImageFrameCube(&s.g, s.env, &s.acc, s.list.axes, 1);
  }
  // The price and the volume scales stand one above the other on the same side, where their bands meet.
  const SharedAxisLabels together;
  // The price and the Y2 scale must both be drawn while the object above is alive, so it stays in
  // scope to the end of the function.
  KX_TRY(DoNumAxis(&s.acc, s.env, &s.g, &look.axisY1, &s.g.dataLook.dataY1, &s.priceBox, 0, 1));
  KX_TRY(DoAxisBodyLine(s.env, &s.g, &look.axisY1, &s.priceBox, 1));
  if (stockDrawsScale(s.g, AxisId::y2)) {
    KX_TRY(DoNumAxis(&s.acc, s.env, &s.g, &look.axisY2, &s.g.dataLook.dataY2, &s.panes[0].box, 0, 1));
    KX_TRY(DoAxisBodyLine(s.env, &s.g, &look.axisY2, &s.panes[0].box, 1));
  }
  // The category axis takes the whole frame and not the price band, because all panes stand over
  // it.
  KX_TRY(DoOrdAxis(nullptr, s.env, &s.g, &s.acc, &look.axisOrd, &s.frame, 0, 0, 0));
  return DoAxisBodyLine(s.env, &s.g, &look.axisOrd, &s.frame, 0);
}

// The drawing of one item and its identity.
struct Item {
  // Holds references to the drawing's state and the series' space, so an item is good only inside
  // the loop pass that built it.
  Stock& s;
  const AxisSpace& space;
  // The first two are absolute numbers and identify the item in the drawing. The third is the
  // visible group number, which drawCandle expects instead.
  int16_t series, group, running;
  int16_t x;
  AreaInst* fill;
  // Can be null; the styles that change its colour test for that first.
  LineInst* line;
  PlacedItem values;

  uint16_t object(uint16_t id) const { return itemObjectId(s.g, id); }
  Result line16(LineInst* look, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t id) const {
    return DrawLine(s.env, look, x1, y1, x2, y2, object(id), series, group, &series, sizeof series);
  }
  Result marker(uint16_t shape, LineInst* outline, const Box& box) const {
    return DrawMarker(s.env, &s.g, nullptr, shape, fill, outline, &box, object(KX_OBJ_STOCK_ITEM), series,
                      group, &series, sizeof series);
  }
  static bool onScale(const std::optional<PanePosition>& v) { return v && v->onScale; }
};

// Takes the colour from the series' line, not from the item's own border. The high and low are
// read untested because drawPriceSeries passes on only items with both on the scale.
Result drawTickBars(const Item& it) {
  if (it.s.depth()) return E00_OK;
  Stock& s = it.s;
  LineInst* seriesLine = GetDataSerLine(&s.g, static_cast<int16_t>(s.seriesCount), it.series);
  const PlacedItem& v = it.values;
  KX_TRY(it.line16(seriesLine, it.x, v.high->y, it.x, v.low->y, KX_OBJ_STOCK_ITEM));
  if (Item::onScale(v.open))
    KX_TRY(it.line16(seriesLine, saturate<int16_t>(it.x - s.tick), v.open->y, it.x, v.open->y,
                     KX_OBJ_STOCK_OPEN_TICK));
  // The close tick stands wherever the scale put it.
  if (v.close) {
    // Without opens the close tick crosses the bar: x = 1000 and a tick of 500 give 500 to 1500,
    // otherwise 1000 to 1500. The switch is for the whole chart, so an item that merely lacks its
    // open keeps the one-sided tick.
    const int16_t from = s.drawOpen ? it.x : saturate<int16_t>(it.x - s.tick);
    KX_TRY(it.line16(seriesLine, from, v.close->y, saturate<int16_t>(it.x + s.tick), v.close->y,
                     KX_OBJ_STOCK_CLOSE_TICK));
  }
  return E00_OK;
}

// The range line is drawn first so that the circle covers it, and it remains when the close is
// missing or off the scale.
Result drawCloseCircle(const Item& it) {
  const PlacedItem& v = it.values;
  LineInst standIn{};
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): an item is drawn with its high and low on the scale.
  KX_TRY(it.line16(rangeLineOf(it.line, it.fill, standIn), it.x, v.high->y, it.x, v.low->y, KX_OBJ_NONE));
  if (!Item::onScale(v.close)) return E00_OK;
  // An item 1000 wide gets a half side of 500; from 2000 upward the limit of 1000 holds.
  const int16_t half = static_cast<int16_t>(std::min<int>(it.s.itemWidth / 2, kLargestCircle));
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): onScale holds a value.
  const Box box = deviceSquare(it.s.env, it.x, v.close->y, half, kSmallestCircle);
  // The item's own line is switched to no colour only now, after the range line has used it, and
  // gets its colour back when this goes out of scope. It stays empty when there is no line.
  std::optional<ScopedValue<uint16_t>> noOutline;
  if (it.line) noOutline.emplace(it.line->color.colorIndex, uint16_t{KX_COLOR_INDEX_NONE});
  return it.marker(kCircleShape, it.line, box);
}

Result drawCloseMarker(const Item& it) {
  const PlacedItem& v = it.values;
  // The high stands in only when there is no close at all, which includes closes switched off. A
  // close that is present but off the scale draws nothing.
  const std::optional<PanePosition>& at = v.close ? v.close : v.high;
  if (!Item::onScale(at)) return E00_OK;
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): onScale holds a value.
  const Box box = deviceSquare(it.s.env, it.x, at->y, static_cast<int16_t>(it.s.itemWidth / 2));
  // Drawn without outline, through a scratch look that is none of the graph's: the node records no line.
  LineInst noOutline = it.line ? *it.line : LineInst{};
  noOutline.color.colorIndex = KX_COLOR_INDEX_NONE;
  noOutline.color.effect = nullptr;
  return it.marker(GetQDRShape(&it.s.g, it.series, it.group), &noOutline, box);
}

// A filled bar from high to low with a box on the left for the open and one on the right for the
// close. Either tick is left out when its value is missing or off the scale.
Result drawTickBoxes(const Item& it) {
  Stock& s = it.s;
  const PlacedItem& v = it.values;
  const int16_t left = saturate<int16_t>(it.x - halfWidth(s.itemWidth));
  const int16_t right = saturate<int16_t>(left + s.itemWidth);
  const uint16_t object = it.object(KX_OBJ_STOCK_ITEM);
  KX_TRY(DrawRect(s.env, it.fill, it.line, left, v.high->y, right, v.low->y, object, it.series, it.group,
                  &it.series, sizeof it.series));
  const int16_t thickness = s.look().stock.tickThickness, t = halfWidth(thickness);
  // y + t and y + t - thickness keep the exact thickness for odd numbers, matching the label boxes
  // of STOC_GetDTXTPos.
  auto tickBox = [&](int16_t from, int16_t to, int16_t y) {
    return DrawRect(s.env, it.fill, it.line, from, saturate<int16_t>(y + t), to,
                    saturate<int16_t>(y + t - thickness), KX_OBJ_NONE, it.series, it.group, &it.series,
                    sizeof it.series);
  };
  if (Item::onScale(v.open)) KX_TRY(tickBox(saturate<int16_t>(left - s.tick), left, v.open->y));
  if (Item::onScale(v.close)) KX_TRY(tickBox(right, saturate<int16_t>(right + s.tick), v.close->y));
  return E00_OK;
}

Result drawItem(const Item& it) {
  switch (it.s.style()) {
    case StockStyle::tickBars: return drawTickBars(it);
    case StockStyle::candles: {
      // A candle needs both values, so switching off either of them for the chart leaves this
      // style without items.
      if (!it.s.drawOpen || !it.s.drawClose) return E00_OK;
      const int16_t left = saturate<int16_t>(it.x - halfWidth(it.s.itemWidth));
      const std::optional<Candle> candle =
          candleOf(it.values, it.x, left, saturate<int16_t>(left + it.s.itemWidth));
      if (!candle) return E00_OK;
      const CandleStyle style{.wicks = !it.s.depth(), .wicksFromBody = true, .flatLineOfItem = true};
      return drawCandle(it.s.env, it.s.g, *candle, style, it.fill, it.line, it.series, it.running);
    }
    case StockStyle::closeCircle: return drawCloseCircle(it);
    case StockStyle::closeMarkers: return drawCloseMarker(it);
    // The close line and areas never get here, because drawPriceSeries collects their points
    // instead.
    default: return drawTickBoxes(it);
  }
}

// The point of a close line or area: at the close, or at the high without one.
Point16 runPoint(const Item& it) {
  const PlacedItem& v = it.values;
  // An item needs its range on the scale even though only the close is plotted; otherwise its
  // point is missing and the run breaks there.
  if (!Item::onScale(v.high) || !Item::onScale(v.low)) return {it.x, kMissingCoord};
  if (!v.close) return {it.x, v.high->y};  // NOLINT(bugprone-unchecked-optional-access): on the scale
  // A close off the scale leaves a gap and is not pulled to the pane's edge.
  return {it.x, v.close->onScale ? v.close->y : kMissingCoord};
}

Result drawRuns(Stock& s, const AxisSpace& space, std::span<Point16> points, int16_t series) {
  const RunStyle style = s.style() == StockStyle::closeLine   ? RunStyle::line
                         : s.style() == StockStyle::closeArea ? RunStyle::area
                                                              : RunStyle::areaWithDrops;
  if (style == RunStyle::line) {
    LineInst* line = GetDataSerLine(&s.g, static_cast<int16_t>(s.seriesCount), series);
    // The buffer holds two entries more than there are groups, the room drawPointRuns asks for:
    // with 10 groups its size is 12 and the count passed is 10.
    return drawPointRuns(s.env, points, points.size() - 2, style, 0,
                         {nullptr, line, itemObjectId(s.g, KX_OBJ_STOCK_ITEM), series});
  }
  int16_t base = 0;
  GetBaseLoc(&space, &base);
  // The base location counts from the pane's bottom while the points already include it, so it is
  // added before the two are combined.
  base = saturate<int16_t>(int32_t{base} + s.priceBox.bottom);
  // An area is one shape for the whole series, so its fill and border are those of group 0.
  return drawPointRuns(s.env, points, points.size() - 2, style, base,
                       {GetQDRColor(&s.g, series, 0), GetQDRBorder(&s.g, series, 0),
                        itemObjectId(s.g, KX_OBJ_STOCK_ITEM), series});
}

Result drawPriceSeries(Stock& s, VisibleSeries vs, Vector<Point16>& points) {
  // A series that cannot be selected is left out without failing the chart.
  if (AccSetCurSeries(s.acc, vs) != E00_OK) return E00_OK;
  // Looked up by the accessor's current series, so it has to follow the selection above.
  const AxisSpace& space = *s.list.ofCurrentSeries(s.acc);
  const int16_t series = AccSeriesCon2Abs(s.acc, vs).id();
  const bool runs = isRunStyle(s.style());
  // The buffer is shared by all series. Resetting it keeps points of the previous series out of
  // this one and turns every group skipped below into a gap. For the other styles it is empty and
  // nothing happens.
  std::fill(points.begin(), points.end(), Point16{0, kMissingCoord});
  for (const VisibleGroup gi : upTo<VisibleGroup>(s.groups)) {
    if (AccSetCurNode(s.acc, vs, gi) != E00_OK) continue;
    const int16_t group = AccGroupsCon2Abs(s.acc, gi).id();
    int16_t x = 0;
    // Placement uses the visible numbers, while the looks and the recorded identity use the
    // absolute ones.
    NumWhereOrd(&s.spacing, vs.id(), gi.id(), &x);
    const Item it{s,
                  space,
                  series,
                  group,
                  gi.id(),
                  saturate<int16_t>(int32_t{x} + s.frame.left),
                  GetQDRColor(&s.g, series, group),
                  GetQDRBorder(&s.g, series, group),
                  placeStockItem(s.acc, space, s.drawOpen, s.drawClose)};
    if (runs) {
      points[static_cast<size_t>(gi.value())] = runPoint(it);
      continue;
    }
    // The drawing functions rely on this test and read the high and low without checking them
    // again.
    if (!Item::onScale(it.values.high) || !Item::onScale(it.values.low)) continue;
    KX_TRY(drawItem(it));
  }
  return runs ? drawRuns(s, space, points, series) : Result{E00_OK};
}

Result drawPricePane(Stock& s) {
  Vector<Point16> points;
  // Only the run styles pay for the buffer; one allocation serves all series.
  if (isRunStyle(s.style())) points.assign(static_cast<size_t>(s.groups) + 2, Point16{0, kMissingCoord});
  for (const VisibleSeries vs : upTo<VisibleSeries>(s.seriesCount)) KX_TRY(drawPriceSeries(s, vs, points));
  return E00_OK;
}

}  // namespace

// Gives the same answer before and after setUpPanes adds the dual-axis bits, because the Y2 bit is
// added only when the second pane is shown, which already answers true.
bool stockDrawsScale(const Graph& graph, AxisId axis) {
  if (axis == AxisId::y1) return true;
  const uint16_t dual = graph.look.type.bDualAxes;
  if (graph.look.type.nGraphType == KX_TYPE_CANDLESTICK) return axis == AxisId::y2 && dual != 0;
  for (int p = 0; p < kExtraPanes; ++p) {
    if (kPaneAxes[p].id != axis) continue;
    return graph.look.stock.panes[p].shown != 0 || (axis == AxisId::y2 && (dual & KX_DUAL_Y2) != 0);
  }
  return false;
}

}  // namespace kx

using namespace kx;

KxResult StockMkt(DrawEnv* env, GraphPtr graph, DataAccessor* accessor, int16_t left, int16_t top,
                  int16_t right, int16_t bottom) try {
  KX_BIND_DEVICE(env, graph, KX_LAYER_GRAPH);
  if (!env || !graph || !accessor) return E00_INVALID_NULL_ARG;
  Stock s{env,
          *graph,
          *accessor,
          {left, top, right, bottom},
          AccSeriesCount(*accessor),
          AccGroupsCount(*accessor),
          {}};
  // An empty chart is no error. Returning here also protects the division by the number of groups
  // in setItemWidth.
  if (s.seriesCount < 1 || s.groups < 1) return E00_OK;
  Look& look = s.look();
  // Puts the dual-axis bits back on every way out, early error returns included.
  const ScopedValue dual(look.type.bDualAxes);
  // Comes before setUpPanes, because each pane's space takes a copy of the spacing and would not
  // see a later change.
  SetOrdSpacing(env, graph, accessor, &s.spacing, 1, static_cast<int16_t>(s.groups), s.ordLength(), 0);
  setItemWidth(s);
  KX_TRY(scaleAxes(s));
  KX_TRY(setUpPanes(s));
  KX_TRY(drawFrameAxes(s));
  BindDTXTPlace(&look.axisY1, &look.axisOrd, &s.price);
  look.nHighlightCursor = 0;
  // A value is drawn only when the data layout carries it and the look asks for it.
  s.drawOpen = layoutHas(s.acc, kStockOpen) && look.stock.showOpen != 0;
  s.drawClose = layoutHas(s.acc, kStockClose) && look.stock.showClose != 0;

  const ItemLookScope looks(*graph);
  // Drawn first, so the price series lie on top where bands overlap. The call returns nothing, so
  // a drawing error in an extra pane does not stop the chart.
  drawExtraPanes(env, *graph, *accessor, s.panes, left);
  KX_TRY(drawPricePane(s));
  KX_TRY(DoOrdLabels(nullptr, env, graph, accessor, &look.axisOrd, &s.frame, 0, 0, 0));
  KX_TRY(DoColorLegend(env, graph, accessor, 1));
  KX_TRY(DoUserLines(graph, env, accessor, s.list.axes, 1));
  // Last, so the labels lie over everything else; the callback finds each label's box from the
  // same spaces the items were placed with.
  return DoDataLabels(graph, env, accessor, STOC_GetDTXTPos, s.list.axes, 2);
} catch (const std::bad_alloc&) {
  // A failed allocation, such as that of the point buffer, leaves as a code and not as an
  // exception.
  return E00_MEM_ERROR;
}
