// Stock and candlestick charts: where items, wicks, bodies, close lines and pane shapes go, their identities,
// the callbacks that place labels and series lines, and the check of the stock data.
#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "charts/chart_fixture.h"
#include "charts/special/stock.h"
#include "data/access/accessor.h"
#include "graph/graph.h"
#include "support/recording_device.h"

namespace kx::test {
namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr uint16_t kItem = KX_OBJ_STOCK_ITEM, kHidden = KX_OBJ_NONE;

using Drawer = KxResult (*)(DrawEnv*, GraphPtr, DataAccessor*, int16_t, int16_t, int16_t, int16_t);
using Values = std::vector<double>;  // the values of one item, high first

// A stock chart of the given items (series by series) on a manual Y1 axis of 0 to 100 that fills the frame.
// `candles` makes it the candlestick type.
struct StockChart {
  Chart chart;
  StockChart(const std::vector<std::vector<Values>>& items, uint16_t format, bool candles = false,
             int16_t variant = KX_VARIANT_HILO_OPEN_CLOSE_STOCK)
      : chart(variant, flatten(items)) {
    if (candles) {
      EXPECT_EQ(SetGraphPresetType(chart.get(), 5, 21), 1);
    }
    EXPECT_EQ(chart.set(KX_ATTR_DATA_FORMAT, format), 1);
    chart.valueRange(0, 100);
    chart.set(KX_ATTR_Y2_DESCENDING, uint16_t{0});
    chart.hideLegend();
  }
  static std::vector<std::vector<double>> flatten(const std::vector<std::vector<Values>>& items) {
    std::vector<std::vector<double>> rows;
    for (const auto& series : items) {
      rows.emplace_back();
      for (const Values& item : series) rows.back().insert(rows.back().end(), item.begin(), item.end());
    }
    return rows;
  }
  Graph& g() { return *chart.get(); }
};

// One call of a drawer into the plot frame, on a device that records. Lines, polylines and polygons reach
// the device in virtual units, rectangles in device units, of which it has about one to a virtual unit.
struct Drawing {
  RecordingDevice device;
  KxResult result = E00_OK;
  int groups = 0;
  Drawing(StockChart& stock, Drawer draw) {
    const Rect units{0, 0, 32766, 32766};
    DESetDestRect(device.env(), &units);
    Graph& g = stock.g();
    DataAccessor acc{};
    EXPECT_EQ(AccBindPath(g.look.type.nGraphType, &g.look, &g.dataLook, &acc, &g.storage), E00_OK);
    FindLimits(&g, &acc);
    groups = AccGroupsCount(acc);
    result = draw(device.env(), &g, &acc, kFrame.left, kFrame.top, kFrame.right, kFrame.bottom);
    AccUnBindPath(&g.look, &g.dataLook, &acc, &g.storage);
  }
  std::vector<RecordedCall> of(const std::string& slot, uint16_t object) const {
    std::vector<RecordedCall> found;
    for (const RecordedCall& call : device.callsTo(slot))
      if (call.object == object) found.push_back(call);
    return found;
  }
  // An item's centre and a value on Y1 in virtual units, and the same in device units.
  int vx(int group, int offset = 0) const {
    return kFrame.left + (kFrame.right - kFrame.left) * (2 * group + 1) / (2 * groups) + offset;
  }
  static int vy(double value, int offset = 0) {
    return kFrame.bottom + static_cast<int>(value * 180) + offset;
  }
  Point at(int x, int y) const {
    Point p{x, y};
    vdPoint(device.env(), &p);
    return p;
  }
  int32_t dx(int group, int offset = 0) const { return at(vx(group, offset), 0).x; }
  int32_t dy(double value, int offset = 0) const { return at(0, vy(value, offset)).y; }
};

MATCHER_P2(Near, expected, slack, "") { return std::abs(arg - expected) <= slack; }

// A falling, a rising and a flat candle, and one without its low.
const std::vector<std::vector<Values>> kCandles = {
    {{80, 20, 70, 30}, {60, 10, 20, 50}, {50, 40, 45, 45}, {70, kNone, 60, 65}}};

TEST(Candlestick, WicksSpanLowToHighAndBodiesOpenToClose) {
  StockChart stock(kCandles, 3, true);
  stock.chart.set(KX_ATTR_STOCK_BAR_WIDTH, int16_t{81});
  const Drawing d(stock, JapaneseStockMkt);
  ASSERT_EQ(d.result, E00_OK);

  const std::vector<RecordedCall> bodies = d.of("drawRect", kItem);
  ASSERT_EQ(bodies.size(), 2u);
  for (const auto& [body, group, open, close] :
       {std::tuple{bodies[0], 0, 70.0, 30.0}, {bodies[1], 1, 20.0, 50.0}}) {
    EXPECT_EQ(body.group, group);
    EXPECT_EQ(body.series, 0);
    EXPECT_THAT(std::min(body.points[0].y, body.points[1].y), Near(d.dy(std::max(open, close)), 1));
    EXPECT_THAT(std::max(body.points[0].y, body.points[1].y), Near(d.dy(std::min(open, close)), 1));
    // An odd width of 81 gives a body of 82 units, 41 on each side.
    EXPECT_THAT(std::min(body.points[0].x, body.points[1].x), Near(d.dx(group, -41), 1));
    EXPECT_THAT(std::max(body.points[0].x, body.points[1].x), Near(d.dx(group, 41), 1));
  }
  // The falling body is filled, the rising one hollow.
  EXPECT_NE(bodies[0].area.color.colorIndex, KX_COLOR_INDEX_NONE);
  EXPECT_EQ(bodies[1].area.color.colorIndex, KX_COLOR_INDEX_NONE);

  // Open equal to close: a line across the body, tied to no item.
  const std::vector<RecordedCall> flat = d.of("drawLine", kItem);
  ASSERT_EQ(flat.size(), 1u);
  EXPECT_EQ(flat[0].series, -3);
  EXPECT_EQ(flat[0].points[0], (Point{d.vx(2, -41), d.vy(45)}));
  EXPECT_EQ(flat[0].points[1], (Point{d.vx(2, 41), d.vy(45)}));

  // Two wicks for each of the three candles: the upper stops at the body, the lower reaches 25 units in.
  const std::vector<RecordedCall> wicks = d.of("drawLine", kHidden);
  ASSERT_EQ(wicks.size(), 6u);
  const double ends[3][4] = {{80, 70, 20, 30}, {60, 50, 10, 20}, {50, 45, 40, 45}};
  for (int i = 0; i < 3; ++i) {
    const int x = d.vx(i);
    EXPECT_EQ(wicks[2 * i].points[0], (Point{x, d.vy(ends[i][0])}));
    EXPECT_EQ(wicks[2 * i].points[1], (Point{x, d.vy(ends[i][1])}));
    EXPECT_EQ(wicks[2 * i + 1].points[0], (Point{x, d.vy(ends[i][2])}));
    EXPECT_EQ(wicks[2 * i + 1].points[1], (Point{x, d.vy(ends[i][3], 25)}));
  }
}

// Items painted with scratch looks: the node of a hollow candle names the series' own fill and its border;
// that of a close marker the item's fill and, for its scratch outline, no line.
// The candlestick chart labels its days on the category axis as the stock chart does, at every count of days.
TEST(Candlestick, LabelsEveryDayLikeTheStockChart) {
  for (const int days : {8, 44}) {
    for (const bool candles : {false, true}) {
      StockChart stock({std::vector<Values>(size_t(days), Values{80, 20, 30, 70})}, 3, candles);
      for (int day = 0; day < days; ++day)
        SetGraphGroupsLabel(stock.chart.get(), int16_t(4 * day), std::to_string(day + 1).c_str());
      const Recorded drawing(stock.chart);
      ASSERT_EQ(drawing.result, E00_OK);
      std::set<std::string> texts;
      for (const RecordedCall& call : drawing.device.calls)
        if (call.object == KX_OBJ_CATEGORY_LABEL && !call.text.empty()) texts.insert(call.text);
      EXPECT_GE(texts.size(), size_t(days) / 4) << days << " days, candles " << candles;
      EXPECT_TRUE(texts.contains("1")) << days << " days, candles " << candles;
    }
  }
}

// A new graph gives its series no visible border. The candlestick chart of such a graph still shows every
// day on every device, small and large: its wicks from the high to the low, and the body of a rising day
// hollow, in the series' colour, as the stock chart's candles do; its close circles stand on their day's
// high-low line.
TEST(Candlestick, EveryDayShowsItsWicksAndBodyWithANewGraphsBorder) {
  // Rising, falling, unchanged and rising; the highs and the lows of each day, and a value in its body.
  const std::vector<std::vector<Values>> days = {
      {{80, 20, 30, 70}, {90, 10, 70, 30}, {60, 40, 50, 50}, {70, 30, 40, 60}}};
  const double highs[] = {80, 90, 60, 70}, lows[] = {20, 10, 40, 30}, inside[] = {50, 50, 50, 50};
  const bool hollow[] = {true, false, false, true};
  struct Size {
    int width, height;
  };
  struct Kind {
    const char* name;
    bool candles;
    int16_t style;
  };
  for (const Kind& chart : {Kind{"candlestick chart", true, 0}, Kind{"stock chart's candles", false, 2},
                            Kind{"stock chart's close circles", false, 5}}) {
    StockChart stock(days, 3, chart.candles);
    if (!chart.candles) stock.chart.set(KX_ATTR_STOCK_STYLE, chart.style);
    stock.chart.color(0, kBlue);
    stock.chart.set(KX_ATTR_STOCK_BAR_WIDTH, int16_t{3000});
    for (const Size size : {Size{320, 240}, Size{800, 600}}) {
      // The frame in pixels: the page's 32767 virtual units span the picture.
      const auto px = [&](int v, int extent, bool down) {
        return (down ? 16383 - v : v + 16383) * (extent - 1) / 32766.0;
      };
      const double left = px(kFrame.left, size.width, false), right = px(kFrame.right, size.width, false);
      const double top = px(kFrame.top, size.height, true), bottom = px(kFrame.bottom, size.height, true);
      const auto yOf = [&](double value) { return bottom - value / 100 * (bottom - top); };
      const double slot = (right - left) / 4;
      for (const PictureDevice device : kPictureDevices) {
        SCOPED_TRACE(testing::Message()
                     << chart.name << ", " << size.width << " x " << size.height << ", " << nameOf(device));
        const Image picture = devicePicture(stock.chart.get(), device, size.width, size.height);
        ASSERT_EQ(picture.width, size.width);
        const auto inked = [&](int x, int y) {
          const Argb p = picture.at(x, y);
          const int red = p >> 16 & 255, green = p >> 8 & 255, blue = p & 255;
          return p >> 24 != 0 && blue - std::max(red, green) > 100;
        };
        for (int day = 0; day < 4; ++day) {
          SCOPED_TRACE(testing::Message() << "day " << day);
          const double middle = left + slot * (day + 0.5);
          int highest = size.height, lowest = -1;
          for (int x = int(middle - slot / 3); x <= int(middle + slot / 3); ++x)
            for (int y = 0; y < size.height; ++y)
              if (inked(x, y)) {
                highest = std::min(highest, y);
                lowest = std::max(lowest, y);
              }
          EXPECT_NEAR(highest, yOf(highs[day]), 3) << "the upper wick";
          EXPECT_NEAR(lowest, yOf(lows[day]), 3) << "the lower wick";
          // Beside the wick, inside the body: the filled body is inked there, a hollow one is not.
          if (day != 2 && chart.style != 5) {
            EXPECT_EQ(inked(int(middle + slot / 10), int(yOf(inside[day]))), !hollow[day]) << "the body";
          }
        }
      }
    }
  }
}

TEST(StockCharts, NodesOfScratchLooksNameTheGraphsOwnOrNone) {
  for (const bool candles : {true, false}) {
    StockChart stock(
        candles ? kCandles : std::vector<std::vector<Values>>{{{80, 20, 30, 70}, {60, 10, 40, 50}}}, 3,
        candles);
    if (!candles) stock.chart.set(KX_ATTR_STOCK_STYLE, int16_t{6});
    kx_FreeDevice(ZR_DryRunTheGraph(stock.chart.get(), 1, 1, 1, kWidth, kHeight));
    DetNodeRef ref{};
    ASSERT_EQ(GetDetNode(stock.chart.get(), kItem, 0, 1, 0, &ref), 1);
    const DetNode* node = LockDetNodeRef(&ref);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->area, GetQDRColor(stock.chart.get(), 0, 1));
    EXPECT_EQ(node->line, candles ? GetQDRBorder(stock.chart.get(), 0, 1) : nullptr);
    UnlockDetNodeRef(&ref);
  }
}

// With the first of two series hidden, the other keeps its absolute id and its own looks, in the price pane,
// in the extra pane and in the candlestick chart.
TEST(StockCharts, HiddenSeriesLeavesTheOtherItsIdsAndLooks) {
  for (const Drawer draw : {StockMkt, JapaneseStockMkt}) {
    StockChart stock({{{80, 20, 70, 30, 10}}, {{60, 10, 50, 40, 20}}}, draw == StockMkt ? 16 : 3,
                     draw == JapaneseStockMkt);
    stock.chart.color(0, kRed);
    stock.chart.color(1, kBlue);
    stock.chart.set(KX_ATTR_STOCK_PANE2, StockPaneValue{1, 3, ""});
    stock.chart.set(KX_ATTR_SERIES_HIDDEN, SeriesWordValue{0, 1});
    const Drawing d(stock, draw);
    ASSERT_EQ(d.result, E00_OK);
    const std::vector<RecordedCall> items = d.of("drawRect", kItem);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].series, 1);
    EXPECT_EQ(items[0].area.color.blue, kBlue.blue);
    EXPECT_EQ(items[0].area.color.red, 0);
    if (draw == StockMkt) {
      const std::vector<RecordedCall> pane = d.of("drawRect", KX_OBJ_STOCK_PANE2);
      ASSERT_EQ(pane.size(), 1u);
      EXPECT_EQ(pane[0].series, 1);
    }
  }
}

// Every item is drawn by the stock style; one item lacks its high, another its close.
struct StyleCase {
  int16_t style;
  const char* slot;  // null: any
  uint16_t object;
  size_t count;
};
class StockStyles : public ::testing::TestWithParam<StyleCase> {};

TEST_P(StockStyles, DrawEachItemInTheStyle) {
  const StyleCase c = GetParam();
  StockChart stock({{{80, 20, 30, 70}, {kNone, 20, 30, 70}, {60, 10, 40, 50}, {90, 40, 50, 80}}}, 3);
  stock.chart.set(KX_ATTR_STOCK_STYLE, c.style);
  const Drawing d(stock, StockMkt);
  ASSERT_EQ(d.result, E00_OK);
  size_t count = 0;
  for (const RecordedCall& call : d.device.calls)
    count += call.object == c.object && (!c.slot || call.slot == c.slot) ? 1 : 0;
  EXPECT_EQ(count, c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, StockStyles,
    ::testing::Values(StyleCase{0, "drawRect", kItem, 3}, StyleCase{0, "drawRect", kHidden, 6},
                      StyleCase{1, "drawLine", kItem, 3}, StyleCase{1, "drawLine", KX_OBJ_STOCK_OPEN_TICK, 3},
                      StyleCase{1, "drawLine", KX_OBJ_STOCK_CLOSE_TICK, 3},
                      StyleCase{2, "drawRect", kItem, 3}, StyleCase{2, "drawLine", kHidden, 6},
                      // The missing high splits the close line into a run of one and a run of two.
                      StyleCase{3, "drawPolyline", kItem, 2}, StyleCase{4, "drawPolygon", kItem, 1},
                      StyleCase{4, "drawPolyline", kHidden, 1}, StyleCase{7, "drawPolygon", kItem, 1},
                      StyleCase{7, "drawLine", kHidden, 4}, StyleCase{5, "drawLine", kHidden, 3},
                      StyleCase{5, nullptr, kItem, 3}, StyleCase{6, nullptr, kItem, 3}));

TEST(StockChart, DefaultBarHasTickBoxesAtOpenAndClose) {
  StockChart stock({{{80, 20, 30, 70}}}, 3);
  const Drawing d(stock, StockMkt);
  ASSERT_EQ(d.result, E00_OK);
  const std::vector<RecordedCall> bar = d.of("drawRect", kItem), ticks = d.of("drawRect", kHidden);
  ASSERT_EQ(bar.size(), 1u);
  ASSERT_EQ(ticks.size(), 2u);
  EXPECT_THAT(std::min(bar[0].points[0].y, bar[0].points[1].y), Near(d.dy(80), 1));
  EXPECT_THAT(std::max(bar[0].points[0].y, bar[0].points[1].y), Near(d.dy(20), 1));
  // The open box stands left of the bar around the open, the close box right of it around the close.
  const int32_t barLeft = std::min(bar[0].points[0].x, bar[0].points[1].x);
  const int32_t barRight = std::max(bar[0].points[0].x, bar[0].points[1].x);
  EXPECT_THAT(std::max(ticks[0].points[0].x, ticks[0].points[1].x), Near(barLeft, 1));
  EXPECT_THAT(std::min(ticks[1].points[0].x, ticks[1].points[1].x), Near(barRight, 1));
  EXPECT_THAT((ticks[0].points[0].y + ticks[0].points[1].y) / 2.0, Near(d.dy(30), 1.5));
  EXPECT_THAT((ticks[1].points[0].y + ticks[1].points[1].y) / 2.0, Near(d.dy(70), 1.5));
}

TEST(StockChart, CandleStyleDrawsRisingBodiesWhite) {
  StockChart stock({{{80, 20, 30, 70}, {80, 20, 70, 30}}}, 3);
  stock.chart.set(KX_ATTR_STOCK_STYLE, int16_t{2});
  const Drawing d(stock, StockMkt);
  const std::vector<RecordedCall> bodies = d.of("drawRect", kItem);
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_EQ(bodies[0].area.color.colorIndex, 1);
  EXPECT_EQ(bodies[0].area.color.red, 65535);
  EXPECT_NE(bodies[1].area.color.red, 65535);
  // The white is for the call only.
  EXPECT_NE(GetQDRColor(stock.chart.get(), 0, 0)->color.red, 65535);
}

// Pane 2 plots value 4 in its own band; the settings that drawing changes come back.
struct PaneCase {
  uint16_t style;
  const char* slot;
  uint16_t object;
  size_t count;
};
class PaneStyles : public ::testing::TestWithParam<PaneCase> {};

TEST_P(PaneStyles, DrawThePaneBelowThePrices) {
  const PaneCase c = GetParam();
  StockChart stock(
      {{{80, 20, 30, 70, 10}, {80, 20, 30, 70, kNone}, {80, 20, 30, 70, 30}, {80, 20, 30, 70, 20}}}, 16);
  const StockPaneValue pane{1, c.style, "Volume"};
  stock.chart.set(KX_ATTR_STOCK_PANE2, pane);
  const AxisPanesValue panes{{{50, 100}, {0, 40}, {0, 0}, {0, 0}}, 0, 0, 0};
  stock.chart.set(KX_ATTR_Y_AXIS_PANES, panes);
  RangeValue range{1, {}, 0, 40};
  stock.chart.set(KX_ATTR_Y2_RANGE, range);
  const uint16_t dual = stock.g().look.type.bDualAxes;
  const Drawing d(stock, StockMkt);
  ASSERT_EQ(d.result, E00_OK);
  EXPECT_EQ(stock.g().look.type.bDualAxes, dual);

  const std::vector<RecordedCall> shapes = d.of(c.slot, c.object);
  EXPECT_EQ(shapes.size(), c.count);
  // Everything of the pane lies in its band, from the bottom to 40 percent up the frame.
  const int bandTop = kFrame.bottom + 18000 * 40 / 100;
  for (const RecordedCall& call : shapes)
    for (Point p : call.points) {
      if (call.slot == "drawRect") dvPoint(d.device.env(), &p);
      EXPECT_GE(p.y, kFrame.bottom - 2);
      EXPECT_LE(p.y, bandTop + 2);
    }
  // The pane comes before the prices.
  auto first = [&](uint16_t object) {
    for (size_t i = 0; i < d.device.calls.size(); ++i)
      if (d.device.calls[i].object == object) return i;
    return d.device.calls.size();
  };
  EXPECT_LT(first(KX_OBJ_STOCK_PANE2), first(kItem));
}

INSTANTIATE_TEST_SUITE_P(Styles, PaneStyles,
                         ::testing::Values(PaneCase{0, "drawLine", KX_OBJ_STOCK_PANE2, 3},
                                           PaneCase{1, "drawPolyline", KX_OBJ_STOCK_PANE2, 2},
                                           PaneCase{2, "drawPolygon", KX_OBJ_STOCK_PANE2, 1},
                                           PaneCase{3, "drawRect", KX_OBJ_STOCK_PANE2, 3},
                                           PaneCase{5, "drawPolygon", KX_OBJ_STOCK_PANE2, 1},
                                           PaneCase{5, "drawLine", kHidden, 4}));

// Values 4, 5 and 6 go to panes 2, 3 and 4, each in its own band with its own object and fill, pane by pane.
TEST(StockChart, ThreePanesEachPlotTheirValueInTheirBand) {
  StockChart stock({{{80, 20, 30, 70, 10, 20, 30}, {80, 20, 30, 70, 30, 10, 20}}}, 18);
  constexpr uint16_t kObjects[3] = {KX_OBJ_STOCK_PANE2, KX_OBJ_STOCK_PANE3, KX_OBJ_STOCK_PANE4};
  constexpr uint16_t kRanges[3] = {KX_ATTR_Y2_RANGE, KX_ATTR_Y3_RANGE, KX_ATTR_Y4_RANGE};
  constexpr uint16_t kPanes[3] = {KX_ATTR_STOCK_PANE2, KX_ATTR_STOCK_PANE3, KX_ATTR_STOCK_PANE4};
  const Rgb fills[3] = {kRed, kGreen, kBlue};
  // Bands in percent of the frame from its bottom: pane 2 at 0-20, pane 3 at 25-45, pane 4 at 50-65.
  const int bands[3][2] = {{0, 20}, {25, 45}, {50, 65}};
  for (int p = 0; p < 3; ++p) {
    stock.chart.set(kPanes[p], StockPaneValue{1, 3, ""});
    stock.chart.set(kRanges[p], RangeValue{1, {}, 0, 40});
    stock.chart.set(KX_ATTR_AREA_COLOR, fills[p], kObjects[p]);
  }
  stock.chart.set(KX_ATTR_Y_AXIS_PANES, AxisPanesValue{{{70, 100}, {0, 20}, {25, 45}, {50, 65}}, 0, 0, 0});
  stock.chart.set(KX_ATTR_Y4_DESCENDING, uint16_t{0});
  const Drawing d(stock, StockMkt);
  ASSERT_EQ(d.result, E00_OK);

  const double values[3][2] = {{10, 30}, {20, 10}, {30, 20}};
  std::vector<size_t> order;
  for (int p = 0; p < 3; ++p) {
    const std::vector<RecordedCall> bars = d.of("drawRect", kObjects[p]);
    ASSERT_EQ(bars.size(), 2u) << p;
    const int bottom = kFrame.bottom + 18000 * bands[p][0] / 100,
              top = kFrame.bottom + 18000 * bands[p][1] / 100;
    for (int g = 0; g < 2; ++g) {
      EXPECT_EQ(bars[g].area.color.red, fills[p].red) << p;
      EXPECT_EQ(bars[g].area.color.blue, fills[p].blue) << p;
      // The bar stands on the band's foot and reaches its value on an axis of 0 to 40 over the band.
      const int32_t lowEdge = std::max(bars[g].points[0].y, bars[g].points[1].y);
      const int32_t highEdge = std::min(bars[g].points[0].y, bars[g].points[1].y);
      EXPECT_THAT(lowEdge, Near(d.at(0, bottom).y, 1)) << p;
      EXPECT_THAT(highEdge, Near(d.at(0, bottom + (top - bottom) * values[p][g] / 40).y, 1)) << p;
    }
    for (size_t i = 0; i < d.device.calls.size(); ++i)
      if (d.device.calls[i].object == kObjects[p]) {
        order.push_back(i);
        break;
      }
  }
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}

TEST(StockChart, PaneBarsStandOnTheBaseOfTheirAxis) {
  StockChart stock({{{80, 20, 30, 70, 10}, {80, 20, 30, 70, -10}}}, 16);
  stock.chart.set(KX_ATTR_STOCK_PANE2, StockPaneValue{1, 3, ""});
  stock.chart.set(KX_ATTR_Y_AXIS_PANES, AxisPanesValue{{{50, 100}, {0, 40}, {0, 0}, {0, 0}}, 0, 0, 0});
  stock.chart.set(KX_ATTR_Y2_RANGE, RangeValue{1, {}, -20, 20});
  const Drawing d(stock, StockMkt);
  const std::vector<RecordedCall> bars = d.of("drawRect", KX_OBJ_STOCK_PANE2);
  ASSERT_EQ(bars.size(), 2u);
  // Zero lies in the middle of the band, 20 percent up the frame.
  const int32_t zero = d.at(0, kFrame.bottom + 18000 * 20 / 100).y;
  for (const RecordedCall& bar : bars)
    EXPECT_TRUE(std::abs(bar.points[0].y - zero) <= 1 || std::abs(bar.points[1].y - zero) <= 1);
}

TEST(StockCharts, DrawNothingWithoutSeriesOrGroups) {
  for (const Drawer draw : {StockMkt, JapaneseStockMkt}) {
    StockChart stock({{{80, 20, 30, 70}}}, 3, draw == JapaneseStockMkt);
    stock.chart.set(KX_ATTR_SERIES_HIDDEN, SeriesWordValue{0, 1});
    const Drawing d(stock, draw);
    EXPECT_EQ(d.result, E00_OK);
    EXPECT_TRUE(d.device.calls.empty());
  }
}

// A series on the second axis draws against the price pane where the stock chart has no space for it, and
// against Y2 in the candlestick chart.
TEST(StockCharts, SeriesOnTheSecondAxisIsDrawn) {
  for (const Drawer draw : {StockMkt, JapaneseStockMkt}) {
    StockChart stock({{{80, 20, 30, 70}}, {{60, 10, 50, 40}}}, 3, draw == JapaneseStockMkt,
                     KX_VARIANT_HILO_OPEN_CLOSE_DUAL_AXIS_STOCK);
    stock.chart.set(KX_ATTR_Y_AXIS_PANES, AxisPanesValue{{{0, 100}, {0, 100}, {0, 0}, {0, 0}}, 1, 0, 0});
    stock.chart.set(KX_ATTR_SERIES_AXIS, uint16_t{1}, KX_OBJ_STOCK_ITEM, 1);
    stock.chart.set(KX_ATTR_Y2_RANGE, RangeValue{1, {}, 0, 100});
    const Drawing d(stock, draw);
    ASSERT_EQ(d.result, E00_OK);
    const std::vector<RecordedCall> items = d.of("drawRect", kItem);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].series, 1);
    // The second item spans 10 to 60 on an axis of 0 to 100, whichever axis it stands on.
    const int32_t top = std::min(items[1].points[0].y, items[1].points[1].y);
    EXPECT_THAT(top, Near(d.dy(draw == StockMkt ? 60 : 50), 1));
  }
}

// On a logarithmic axis an item with a value of 0 or less is left out, and the others stand at the
// logarithms of their values.
TEST(StockCharts, LogarithmicAxisLeavesOutValuesNotAboveZero) {
  for (const Drawer draw : {StockMkt, JapaneseStockMkt}) {
    StockChart stock({{{100, 1, 10, 50}, {100, 0, 10, 50}}}, 3, draw == JapaneseStockMkt);
    stock.chart.set(KX_ATTR_Y1_LOGARITHMIC, uint16_t{1});
    stock.chart.valueRange(1, 100);
    const Drawing d(stock, draw);
    ASSERT_EQ(d.result, E00_OK);
    const std::vector<RecordedCall> items = d.of("drawRect", kItem);
    ASSERT_EQ(items.size(), 1u);
    // log10 of 10 is halfway up an axis of 1 to 100.
    const int32_t lowerEdge = std::max(items[0].points[0].y, items[0].points[1].y);
    EXPECT_THAT(lowerEdge, Near(d.at(0, draw == StockMkt ? kFrame.bottom : kFrame.bottom + 9000).y, 1));
  }
}

// The callbacks against the Y1 space of a drawn chart of two items.
struct Callbacks : ::testing::Test {
  StockChart stock{{{{80, 20, 30, 70}, {60, 10, 40, 50}}}, 3};
  DataAccessor acc{};
  AxisSpace space;
  void SetUp() override {
    const Drawing d(stock, StockMkt);  // scales the axes
    Graph& g = stock.g();
    AccBindPath(g.look.type.nGraphType, &g.look, &g.dataLook, &acc, &g.storage);
    OrdSpacingRecord spacing;
    SetOrdSpacing(d.device.env(), &g, &acc, &spacing, 1, 2, 24000, 0);
    space = stockSpace(g, kFrame, &g.look.axisY1, &g.dataLook.dataY1, 24000, spacing);
  }
  void TearDown() override { AccUnBindPath(&stock.g().look, &stock.g().dataLook, &acc, &stock.g().storage); }
  Box label(int16_t item, char* text = nullptr) {
    stock.chart.set(KX_ATTR_STOCK_LABEL_VALUE, item);
    Box box{};
    EXPECT_EQ(STOC_GetDTXTPos(&stock.g(), &acc, &space, 0, 0, 0, &box, text, 0, 0), 1);
    return box;
  }
};

TEST_F(Callbacks, LabelBoxesSitByTheirValue) {
  // Item 0 is centred at -6000; the bar is 80 wide and the ticks 80 long and 50 thick.
  char text[KX_TEXT_SIZE] = {};
  const Box high = label(0, text);
  EXPECT_THAT(text, ::testing::StartsWith("80"));
  EXPECT_EQ(high.left, -6040);
  EXPECT_EQ(high.right, -5960);
  EXPECT_EQ(high.top, -9000 + 80 * 180);
  EXPECT_EQ(high.bottom, -9000 + 20 * 180);
  const Box open = label(2);
  EXPECT_EQ(open.right, -6040);
  EXPECT_EQ(open.left, -6120);
  EXPECT_EQ(open.top, -9000 + 30 * 180 + 25);
  EXPECT_EQ(open.bottom, -9000 + 30 * 180 - 25);
  const Box close = label(3);
  EXPECT_EQ(close.left, -5960);
  EXPECT_EQ(close.right, -5880);
}

TEST_F(Callbacks, SeriesLinePositionIsLinearAndUnclamped) {
  int16_t x = 0, y = 0;
  stock.chart.set(KX_ATTR_STOCK_LINE_VALUE, int16_t{3});
  ASSERT_EQ(GetQDRPosStoc(&acc, &space, 0, 1, &x, &y), 1);
  EXPECT_EQ(x, 6000);
  EXPECT_EQ(y, -9000 + 50 * 180);
  // Off the axis the line leaves the pane as the mapping gives it: 70 on an axis of 0 to 50.
  stock.g().look.axisY1.fTo = 50;
  ASSERT_EQ(GetQDRPosStoc(&acc, &space, 0, 0, &x, &y), 1);
  EXPECT_EQ(y, -9000 + 70 * 18000 / 50);
  // Far off the scale it stays on its side of the pane, short of the missing mark.
  AxisRecord& axis = stock.g().look.axisY1;
  for (const bool above : {true, false}) {
    axis.fFrom = above ? 0 : 1e9, axis.fTo = axis.fFrom + 1e-6;
    ASSERT_EQ(GetQDRPosStoc(&acc, &space, 0, 0, &x, &y), 1);
    EXPECT_TRUE(above ? y > kFrame.top : y < kFrame.bottom) << y;
    EXPECT_GE(y, -32766);
  }
  axis.fFrom = 0, axis.fTo = 50;
  double vx = 0, vy = 0;
  ASSERT_EQ(STOC_GetQDRValue(&acc, &space, 0, 0, &vx, &vy), 1);
  EXPECT_EQ(vx, 1);
  EXPECT_EQ(vy, 70);
}

TEST_F(Callbacks, LogarithmicAxisAnswersNothingForZero) {
  stock.g().dataLook.dataY1.bLogScale = 1;
  stock.g().look.axisY1.fFrom = 0, stock.g().look.axisY1.fTo = 2;
  AccSetCurNode(acc, VisibleSeries(0), VisibleGroup(0));
  int16_t x = 0, y = 0;
  ASSERT_EQ(GetQDRPosStoc(&acc, &space, 0, 0, &x, &y), 1);  // the high, 80
  EXPECT_EQ(y, -9000 + static_cast<int>(std::log10(80.0) / 2 * 18000));
  SetGraphRowColData(stock.chart.get(), 0, 0, 0);  // a high of 0
  EXPECT_EQ(GetQDRPosStoc(&acc, &space, 0, 0, &x, &y), 0);
}

struct CheckCase {
  Values item;
  KxResult expected;
};
class DataCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(DataCheck, FindsTheFirstFault) {
  const CheckCase c = GetParam();
  StockChart stock({{{80, 20, 30, 70}, c.item}}, 3);
  EXPECT_EQ(CheckStockMktData(stock.chart.get()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Items, DataCheck,
                         ::testing::Values(CheckCase{{80, 20, 30, 70}, 0}, CheckCase{{20, 80, 30, 70}, 1},
                                           CheckCase{{80, 20, 10, 70}, 2}, CheckCase{{80, 20, 30, 90}, 3},
                                           CheckCase{{80, 20, 20 - 1e-15, 80 + 1e-15}, 0},
                                           CheckCase{{kNone, 80, 10, 90}, 0},
                                           CheckCase{{80, 20, 90, 10}, 2}));

}  // namespace
}  // namespace kx::test
