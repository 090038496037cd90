// Table charts through what a host sees: cells, stripes, rules, sizing and the stored sizes.
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <string>

#include "charts/chart_fixture.h"
#include "charts/table/table_chart.h"
#include "data/access/accessor.h"
#include "graph/graph.h"
#include "support/recording_device.h"

namespace kx::test {
namespace {

constexpr uint16_t kCell = KX_OBJ_TABLE_CELL;

std::vector<std::vector<double>> grid(int series, int groups) {
  std::vector<std::vector<double>> rows(size_t(series), std::vector<double>(size_t(groups), 0.0));
  for (int s = 0; s < series; ++s)
    for (int g = 0; g < groups; ++g) rows[s][g] = 10 * s + g;
  return rows;
}

struct Table {
  Chart chart;
  Table(int series, int groups) : chart(KX_VARIANT_TABLE, grid(series, groups)) {
    for (int16_t s = 0; s < series; ++s)
      SetGraphSeriesLabel(chart.get(), s, ("S" + std::to_string(s)).c_str());
    for (int16_t g = 0; g < groups; ++g)
      SetGraphGroupsLabel(chart.get(), g, ("G" + std::to_string(g)).c_str());
  }
  void stripes(int16_t direction, int16_t width, int16_t count, int16_t separators = 0) {
    EXPECT_EQ(chart.set(KX_ATTR_TABLE_STRIPES, TableStripes{direction, separators, width, count, 0}), 1);
  }
};

// Draws the table through its drawer, with an accessor bound for it.
KxResult drawTable(RecordingDevice& device, Graph& g, Box& frame) {
  DataAccessor acc{};
  AccBindPath(g.look.type.nGraphType, &g.look, &g.dataLook, &acc, &g.storage);
  const KxResult result = DrawTableChart(device.env(), &g, &acc, &frame);
  AccUnBindPath(&g.look, &g.dataLook, &acc, &g.storage);
  return result;
}

bool inside(const std::vector<Point>& inner, const std::vector<Point>& outer) {
  auto bounds = [](const std::vector<Point>& p) {
    Rect r{INT16_MAX, INT16_MAX, INT16_MIN, INT16_MIN};
    for (const Point& q : p) {
      r.left = std::min<int16_t>(r.left, q.x), r.right = std::max<int16_t>(r.right, q.x);
      r.top = std::min<int16_t>(r.top, q.y), r.bottom = std::max<int16_t>(r.bottom, q.y);
    }
    return r;
  };
  const Rect a = bounds(inner), b = bounds(outer);
  return a.left >= b.left && a.right <= b.right && a.top >= b.top && a.bottom <= b.bottom;
}

// Two series and three groups: a data cell for each value, the labels in the header row and column, each
// text inside the cell of its series and group.
TEST(TableChart, CellsHoldTheirTexts) {
  Table t(2, 3);
  Recorded drawing(t.chart);
  ASSERT_EQ(drawing.result, E00_OK);
  const auto cells = drawing.of("drawRect", kCell);
  ASSERT_EQ(cells.size(), 6u);
  std::map<std::pair<int, int>, std::vector<Point>> cellOf;
  std::set<int> lefts, tops;
  for (const RecordedCall& c : cells) {
    cellOf[{c.series, c.group}] = c.points;
    lefts.insert(std::min(c.points[0].x, c.points[1].x));
    tops.insert(std::min(c.points[0].y, c.points[1].y));
  }
  EXPECT_EQ(lefts.size(), 3u);
  EXPECT_EQ(tops.size(), 2u);
  // Labels are recorded in virtual units, rectangles on the device.
  auto onDevice = [&](RecordedCall& label) {
    for (Point& p : label.points) vdPoint(drawing.device.env(), &p);
  };
  auto texts = drawing.of("drawLabel", KX_OBJ_TABLE_CELL_TEXT);
  for (RecordedCall& text : texts) onDevice(text);
  ASSERT_EQ(texts.size(), 6u);
  for (const RecordedCall& text : texts) {
    EXPECT_EQ(text.text, std::to_string(10 * text.series + text.group));
    EXPECT_TRUE(inside(text.points, cellOf[{text.series, text.group}]))
        << text.text << " " << ::testing::PrintToString(text.points) << " in "
        << ::testing::PrintToString(cellOf[{text.series, text.group}]);
  }
  auto groups = drawing.of("drawLabel", KX_OBJ_TABLE_GROUP_LABEL);
  auto series = drawing.of("drawLabel", KX_OBJ_TABLE_SERIES_LABEL);
  for (RecordedCall& label : groups) onDevice(label);
  for (RecordedCall& label : series) onDevice(label);
  ASSERT_EQ(groups.size(), 3u);
  ASSERT_EQ(series.size(), 2u);
  for (const RecordedCall& g : groups) {
    EXPECT_EQ(g.text, "G" + std::to_string(g.group));
    EXPECT_LT(std::max(g.points[0].y, g.points[1].y), *tops.begin()) << "above the data";
  }
  for (const RecordedCall& s : series) {
    EXPECT_EQ(s.text, "S" + std::to_string(s.series));
    EXPECT_LT(std::max(s.points[0].x, s.points[1].x), *lefts.begin()) << "left of the data";
  }
}

// Stripes along rows, two rows wide, three looks: eight rows take looks 0, 0, 1, 1, 2, 2, 0, 0. A width of
// 0 counts as 1.
TEST(TableChart, RowStripesCycleTheirLooks) {
  const Rgb looks[3] = {kRed, kGreen, kBlue};
  struct Case {
    int16_t width;
    int expected[8];
  };
  for (const Case k : {Case{2, {0, 0, 1, 1, 2, 2, 0, 0}}, Case{0, {0, 1, 2, 0, 1, 2, 0, 1}}}) {
    Table t(8, 2);
    for (int16_t i = 0; i < 3; ++i) t.chart.color(i, looks[i]);
    t.stripes(1, k.width, 3);
    Recorded drawing(t.chart);
    ASSERT_EQ(drawing.result, E00_OK);
    const auto cells = drawing.of("drawRect", kCell);
    ASSERT_EQ(cells.size(), 16u);
    for (const RecordedCall& c : cells) {
      const Rgb want = looks[k.expected[c.series]];
      EXPECT_EQ(c.area.color.red, want.red) << "row " << c.series;
      EXPECT_EQ(c.area.color.green, want.green) << "row " << c.series;
      EXPECT_EQ(c.area.color.blue, want.blue) << "row " << c.series;
    }
  }
}

// More stripes than the graph has series look records: each stripe still has a font for its cells.
TEST(TableChart, EveryStripeHasAFont) {
  Table t(2, 5);
  t.stripes(2, 1, 5);
  ASSERT_LT(t.chart.get()->look.series.records.size(), 5u);
  Recorded drawing(t.chart);
  ASSERT_EQ(drawing.result, E00_OK);
  EXPECT_EQ(drawing.of("drawLabel", KX_OBJ_TABLE_CELL_TEXT).size(), 10u);
  EXPECT_GE(t.chart.get()->look.series.records.size(), 5u);
}

// A stripe count of 0 is stored back as 1 after a drawing.
TEST(TableChart, StripeCountRaisedToOne) {
  Table t(2, 2);
  ASSERT_EQ(t.chart.get()->tableLook.stripeCount, 0);
  Recorded drawing(t.chart);
  EXPECT_EQ(drawing.result, E00_OK);
  EXPECT_EQ(t.chart.get()->tableLook.stripeCount, 1);
  EXPECT_EQ(IsStripeLegal(t.chart.get(), 0), 1);
  EXPECT_EQ(IsStripeLegal(t.chart.get(), -1), 0);
  EXPECT_EQ(IsStripeLegal(t.chart.get(), 1), 0);
}

// Separators follow every second data row whatever the border switches.
TEST(TableChart, SeparatorsIgnoreTheSwitches) {
  Table t(6, 2);
  t.stripes(1, 1, 2, 2);
  TableBorders off{};
  SetTCBorders(t.chart.get(), &off);
  Recorded drawing(t.chart);
  ASSERT_EQ(drawing.result, E00_OK);
  EXPECT_EQ(drawing.of("drawLine", KX_OBJ_TABLE_ROW_RULE).size(), 2u);  // after rows 2 and 4 of 6
  EXPECT_TRUE(drawing.of("drawLine", KX_OBJ_TABLE_COLUMN_RULE).empty());
  EXPECT_TRUE(drawing.of("drawLine", KX_OBJ_NONE).empty());
  TableBorders back{};
  back.on[3] = 1;
  GetTCBorders(t.chart.get(), &back);
  EXPECT_EQ(back.on[3], 0);
}

// Every border switch draws its own segments: the twelve outer edges once each, the inner rules per row or
// column.
TEST(TableChart, BordersDrawTheirSegments) {
  Table t(3, 4);
  Recorded drawing(t.chart);
  ASSERT_EQ(drawing.result, E00_OK);
  EXPECT_EQ(drawing.of("drawLine", KX_OBJ_NONE).size(), 12u);
  EXPECT_EQ(drawing.of("drawLine", KX_OBJ_TABLE_ROW_RULE).size(), 2u * 2);     // 2 inner rows, 2 segments
  EXPECT_EQ(drawing.of("drawLine", KX_OBJ_TABLE_COLUMN_RULE).size(), 3u * 2);  // 3 inner columns
}

// Measured text too large for the page, with marker label cells that never autofit: the table gives up
// growing after one restart, fits the frame and still draws.
TEST(TableChart, FarTooLargeStillEnds) {
  Table t(40, 30);
  Graph& g = *t.chart.get();
  g.tableLook.seriesLabelMarkers = 1;
  g.tableLook.markerLabelFit.autofit = 0;
  EXPECT_EQ(t.chart.set(KX_ATTR_TABLE_CELL_AUTOFIT, int16_t{0}), 1);
  RecordingDevice device;
  device.measureTextInVirtualUnits(2000, 3000);
  Box frame = kFrame;
  EXPECT_EQ(drawTable(device, g, frame), E00_OK);
  EXPECT_EQ(g.tableLook.cellFit.autofit, 1);
  EXPECT_GT(device.callsTo("drawLabel").size(), 0u);
}

// Without a visible series or group nothing is drawn and the answer is 0.
TEST(TableChart, NoSeriesDrawsNothing) {
  Table t(2, 2);
  Graph& g = *t.chart.get();
  kx_FreeDevice(ZR_DryRunTheGraph(&g, 1, 1, 1, kWidth, kHeight));
  for (int16_t s = 0; s < 2; ++s) t.chart.set(KX_ATTR_SERIES_HIDDEN, SeriesWordValue{s, 1});
  RecordingDevice device;
  Box frame = kFrame;
  EXPECT_EQ(drawTable(device, g, frame), E00_OK);
  EXPECT_TRUE(device.calls.empty());
}

// The stored sizes that a drawing writes back, and the rows and columns that have none.
TEST(TableChartCellDimensions, ReadAndWriteStoredSizes) {
  Table t(2, 3);
  Recorded drawing(t.chart);
  ASSERT_EQ(drawing.result, E00_OK);
  GraphPtr g = t.chart.get();
  int16_t size = 0;
  EXPECT_EQ(GetTableChartCellDimensions(g, 0, 3, &size), E00_OK);
  EXPECT_EQ(SetTableChartCellDimensions(g, 0, 2, 1234), E00_OK);
  EXPECT_EQ(GetTableChartCellDimensions(g, 0, 2, &size), E00_OK);
  EXPECT_EQ(size, 1234);
  EXPECT_EQ(SetTableChartCellDimensions(g, 1, -1, 777), E00_OK);
  EXPECT_EQ(GetTableChartCellDimensions(g, 1, -1, &size), E00_OK);
  EXPECT_EQ(size, 777);
  const int records = int(g->look.series.records.size());
  const int columns = int(g->look.series.awSeriesSymbol.size());
  EXPECT_EQ(SetTableChartCellDimensions(g, int16_t(records + 1), -1, 5), E00_RANGE_ERROR);
  EXPECT_EQ(SetTableChartCellDimensions(g, -1, -1, 5), E00_RANGE_ERROR);
  EXPECT_EQ(GetTableChartCellDimensions(g, 0, int16_t(columns), &size), E00_RANGE_ERROR);
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

// Text measured taller than the frame moves the table's bottom down, and the caller's frame follows.
TEST(TableChart, MeasuredTextGrowsTheFrame) {
  Table t(4, 2);
  Graph& g = *t.chart.get();
  EXPECT_EQ(t.chart.set(KX_ATTR_TABLE_CELL_AUTOFIT, int16_t{0}), 1);
  RecordingDevice device;
  device.measureTextInVirtualUnits(200, 3000);
  Box frame = kFrame;
  EXPECT_EQ(drawTable(device, g, frame), E00_OK);
  EXPECT_EQ(g.tableLook.cellFit.autofit, 0) << "it could grow";
  // Five rows of 3000 units less their margins of 12 % above and below, under a frame margin of 2 %.
  const double rows = 5 * std::trunc(3000 / 0.76), outer = rows / 0.96;
  const double innerTop = kFrame.top - 0.02 * (kFrame.top - kFrame.bottom);
  EXPECT_NEAR(frame.bottom, innerTop - rows - 0.02 * outer, 3);
  EXPECT_NEAR(frame.top, innerTop + 0.02 * outer, 3);
  // Drawn again in the frame it wrote back, the table stays where it is.
  const Box first = frame;
  EXPECT_EQ(drawTable(device, g, frame), E00_OK);
  EXPECT_NEAR(frame.top, first.top, 1);
  EXPECT_NEAR(frame.bottom, first.bottom, 1);
}

// Anchored headers, as another chart places its table: the header row stands above y = anchorTopY and the
// header column left of x = anchorLeftX, and the data rows and columns share the header's size among them,
// so that they span the frame's height and width from the anchor on.
TEST(TableChart, AnchoredHeadersStandBeforeTheirAnchors) {
  Table t(2, 3);
  Graph& g = *t.chart.get();
  RecordingDevice device;
  const Rect pixels{0, 0, kWidth, kHeight};
  DESetDestRect(device.env(), &pixels);
  Vector<FontInst*> fonts;
  Vector<MarginRecord*> fits;
  TCVarParams p{};
  ASSERT_EQ(TableChartParams(g, p, fonts, fits), E00_OK);
  p.useFrameFit = 0;
  p.anchorTop = 1, p.anchorTopY = 7000;
  p.anchorLeft = 1, p.anchorLeftX = -10000;
  DataAccessor acc{};
  AccBindPath(g.look.type.nGraphType, &g.look, &g.dataLook, &acc, &g.storage);
  Box frame = kFrame;
  const Result result = DrawTCVarObjects(device.env(), &g, &acc, &frame, &p);
  AccUnBindPath(&g.look, &g.dataLook, &acc, &g.storage);
  ASSERT_EQ(result, E00_OK);
  EXPECT_EQ(p.frameChanged, 1);
  EXPECT_TRUE(device.callsTo("drawRect").size() > 0);
  for (const RecordedCall& c : device.callsTo("drawRect"))
    EXPECT_NE(c.object, KX_OBJ_PLOT_FRAME) << "no frame";

  // Device rectangles: y downwards.
  auto span = [](const RecordedCall& c) {
    return Rect{std::min(c.points[0].x, c.points[1].x), std::min(c.points[0].y, c.points[1].y),
                std::max(c.points[0].x, c.points[1].x), std::max(c.points[0].y, c.points[1].y)};
  };
  auto one = [&](uint16_t object) {
    std::vector<RecordedCall> found;
    for (const RecordedCall& c : device.callsTo("drawRect"))
      if (c.object == object) found.push_back(c);
    EXPECT_EQ(found.size(), 1u) << object;
    return found.empty() ? Rect{} : span(found[0]);
  };
  Point anchor{p.anchorLeftX, p.anchorTopY},
      far{kFrame.right - kFrame.left + p.anchorLeftX, p.anchorTopY - (kFrame.top - kFrame.bottom)};
  vdPoint(device.env(), &anchor);
  vdPoint(device.env(), &far);
  const Rect corner = one(KX_OBJ_TABLE_CORNER);
  EXPECT_NEAR(corner.right, anchor.x, 1);
  EXPECT_NEAR(corner.bottom, anchor.y, 1);
  EXPECT_LT(corner.left, anchor.x - 2);
  EXPECT_LT(corner.top, anchor.y - 2);
  Rect data{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (const RecordedCall& c : device.callsTo("drawRect")) {
    if (c.object != kCell) continue;
    const Rect r = span(c);
    data = {std::min(data.left, r.left), std::min(data.top, r.top), std::max(data.right, r.right),
            std::max(data.bottom, r.bottom)};
  }
  EXPECT_NEAR(data.left, anchor.x, 1);
  EXPECT_NEAR(data.top, anchor.y, 1);
  // Each of the three columns and two rows loses at most one unit to the truncated share.
  EXPECT_NEAR(data.right, far.x, 2);
  EXPECT_NEAR(data.bottom, far.y, 2);
}

// A group label's marker takes the looks of the entry of its column, with the group as its id.
TEST(TableChart, GroupLabelMarkersTakeTheirColumnsLooks) {
  const Rgb looks[3] = {kRed, kGreen, kBlue};
  Table t(3, 3);
  for (int16_t i = 0; i < 3; ++i) t.chart.color(i, looks[i]);
  t.chart.get()->tableLook.groupLabelMarkers = 1;
  Recorded drawing(t.chart);
  ASSERT_EQ(drawing.result, E00_OK);
  std::set<int> groups;
  for (const RecordedCall& c : drawing.device.calls) {
    if (c.object != KX_OBJ_TABLE_MARKER || !c.hasArea) continue;
    ASSERT_EQ(c.series, -3);
    ASSERT_GE(c.group, 0);
    ASSERT_LT(c.group, 3);
    groups.insert(c.group);
    EXPECT_EQ(c.area.color.red, looks[c.group].red);
    EXPECT_EQ(c.area.color.blue, looks[c.group].blue);
  }
  EXPECT_EQ(groups.size(), 3u);
}

}  // namespace
}  // namespace kx::test
