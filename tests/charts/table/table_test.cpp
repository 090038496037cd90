// Table charts through what a host sees: cells, stripes, rules, sizing and the stored sizes, and the steps of
// the drawer that hosts call on their own.
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "charts/chart_fixture.h"
#include "charts/table/table_chart.h"
#include "data/access/accessor.h"
#include "data/access/look_arrays.h"
#include "draw/nominal_text.h"
#include "graph/graph.h"
#include "kxsdk/chart_drawers.h"
#include "support/device_pictures.h"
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

// Gives every font of the table's cells a height of `size` virtual units. A cell is measured by the nominal
// measure that every device shares, whatever the device's own measure of its text.
void fontsOfSize(Graph& g, int16_t size) {
  for (FontInst* font :
       {&g.look.fonts.xLabelFont, &g.look.fonts.fntCategoryLabel, &g.look.fonts.fntGroupTitle})
    font->size = size;
  EXPECT_EQ(BindSerDepLook(g.look, 1), E00_OK);
  for (LookSerDepLook& record : g.look.series.records)
    if (record.font) record.font->size = size;
}

// The height in virtual units of a line of a table's text in a font `size` units high, by the nominal
// measure.
int16_t lineHeightAt(const DrawEnv* env, int16_t size) {
  FontInst font{};
  font.size = size;
  return dvScaleHeight(env, saturate<int16_t>(nominalTextExtent(env, font, "S0").height));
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
// The ink of dark opaque texts, row of texts by row: the left and right pixel of each text, texts being
// parted by a gap wider than half their height.
std::vector<std::vector<std::pair<int, int>>> textInkByRow(const Image& image) {
  const auto inkedColumns = [&](int y) {
    std::vector<bool> inked(size_t(image.width));
    for (int x = 0; x < image.width; ++x) {
      const Argb p = image.at(x, y);
      inked[size_t(x)] = (p >> 24) > 128 && std::max({p >> 16 & 255, p >> 8 & 255, p & 255}) < 128;
    }
    return inked;
  };
  std::vector<std::vector<std::pair<int, int>>> rows;
  for (int y = 0; y < image.height;) {
    std::vector<bool> band = inkedColumns(y);
    if (std::find(band.begin(), band.end(), true) == band.end()) {
      ++y;
      continue;
    }
    int height = 0;
    for (; y < image.height; ++y, ++height) {
      const std::vector<bool> line = inkedColumns(y);
      if (std::find(line.begin(), line.end(), true) == line.end()) break;
      for (size_t x = 0; x < band.size(); ++x) band[x] = band[x] || line[x];
    }
    std::vector<std::pair<int, int>>& texts = rows.emplace_back();
    for (int x = 0; x < image.width; ++x) {
      if (!band[size_t(x)]) continue;
      if (texts.empty() || x - texts.back().second > height / 2)
        texts.emplace_back(x, x);
      else
        texts.back().second = x;
    }
  }
  return rows;
}

// Values of unlike widths one above the other, centred in their cells by their font on every device: the
// texts of a column share their middle, which stands where the other devices put it. The labels are empty
// and the cells white, so that the values are the only dark ink.
TEST(TableChart, ValueTextsAreCentredOnEveryDevice) {
  Table t(2, 2);
  const double values[2][2] = {{42.5, 8.1}, {4, 39.4}};
  for (int16_t s = 0; s < 2; ++s) {
    SetGraphSeriesLabel(t.chart.get(), s, "");
    for (int16_t g = 0; g < 2; ++g) {
      SetGraphGroupsLabel(t.chart.get(), g, "");
      SetGraphRowColData(t.chart.get(), s, g, values[s][g]);
    }
  }
  for (int16_t stripe = 0; stripe < 2; ++stripe) t.chart.color(stripe, {65535, 65535, 65535});
  std::vector<std::vector<std::vector<std::pair<int, int>>>> inks;
  for (const PictureDevice d : kPictureDevices) {
    SCOPED_TRACE(nameOf(d));
    const auto rows = textInkByRow(devicePicture(t.chart.get(), d, kWidth, kHeight));
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[0].size(), 2u);
    ASSERT_EQ(rows[1].size(), 2u);
    for (size_t column = 0; column < 2; ++column) {
      const auto [upper, lower] = std::pair{rows[0][column], rows[1][column]};
      EXPECT_NEAR(upper.first + upper.second, lower.first + lower.second, 3) << "column " << column;
    }
    inks.push_back(rows);
  }
  // The middles within four pixels of the SVG's: the devices size and place the letters a little apart.
  const auto middle = [](const std::pair<int, int>& run) { return (run.first + run.second) / 2.0; };
  for (size_t d = 0; d + 1 < inks.size(); ++d)
    for (size_t row = 0; row < 2; ++row)
      for (size_t column = 0; column < 2; ++column)
        EXPECT_NEAR(middle(inks[d][row][column]), middle(inks.back()[row][column]), 4)
            << nameOf(kPictureDevices[d]) << " row " << row << " column " << column;
}

// A drawing leaves the graph as the next drawing needs it: where the column headers of a wide table only
// fit below the least readable size, the first export cut them as the second does, on every device, and a
// document saved after the drawing reloads into the same picture. The fonts' point sizes followed their
// fitted sizes only after the first drawing, which drew the headers smaller and whole.
TEST(TableChart, TheFirstExportIsTheSecondAndTheLoadedCopysOnEveryDevice) {
  constexpr int kSeries = 5, kGroups = 12, kW = 641, kH = 481;
  Table t(kSeries, kGroups);
  for (int16_t s = 0; s < kSeries; ++s)
    SetGraphSeriesLabel(t.chart.get(), s, ("Region " + std::to_string(s) + ", north-western depots").c_str());
  for (int16_t g = 0; g < kGroups; ++g)
    SetGraphGroupsLabel(t.chart.get(), g, ("2024-01-" + std::to_string(10 + g)).c_str());
  layOut(t.chart, kW, kH);
  expectTheFirstExportIsTheSecondAndTheLoadedCopys(t.chart.get(), kW, kH);
}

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
// growing after one restart, fits the frame and still draws its cells. The series labels, too high for
// their rows even at the least readable size, are left out.
TEST(TableChart, FarTooLargeStillEnds) {
  Table t(40, 30);
  Graph& g = *t.chart.get();
  g.tableLook.seriesLabelMarkers = 1;
  g.tableLook.markerLabelFit.autofit = 0;
  EXPECT_EQ(t.chart.set(KX_ATTR_TABLE_CELL_AUTOFIT, int16_t{0}), 1);
  // The series labels, in their marker label cells, far too high for forty rows within the virtual square.
  g.look.fonts.fntCategoryLabel.size = 3000;
  RecordingDevice device;
  device.measureTextInVirtualUnits(20, 30);
  Box frame = kFrame;
  EXPECT_EQ(drawTable(device, g, frame), E00_OK);
  EXPECT_EQ(g.tableLook.cellFit.autofit, 1);
  EXPECT_EQ(std::vector<int>({frame.left, frame.top, frame.right, frame.bottom}),
            std::vector<int>({kFrame.left, kFrame.top, kFrame.right, kFrame.bottom}));
  EXPECT_GE(device.callsTo("drawRect").size(), 40u * 30);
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

// The columns share the frame's width by their texts' estimated lengths, widened by the cells' margins, in
// full: a header of 40 characters estimated in a title font 2000 units high is 40 x 666 / 0.76 = 35052
// units long, past the 16-bit range, and kept in 16 bits it weighed -30484, so that its column got next to
// nothing of the width. Against the two-character texts of the other columns (2 x 666 / 0.76 = 1752) it
// takes twenty times their share.
TEST(TableChart, ALongHeadersColumnTakesItsShareOfTheWidth) {
  Table t(2, 3);
  SetGraphGroupsLabel(t.chart.get(), 0, "Emergency admissions per 1,000 residents");
  t.chart.get()->look.fonts.titleFont.size = 2000;
  Recorded drawing(t.chart);
  ASSERT_EQ(drawing.result, E00_OK);
  std::map<int, int> widths;
  for (const RecordedCall& c : drawing.of("drawRect", kCell))
    widths[c.group] = std::abs(c.points[1].x - c.points[0].x);
  ASSERT_EQ(widths.size(), 3u);
  EXPECT_NEAR(double(widths[0]) / widths[1], 20.0, 1.0);
  EXPECT_NEAR(widths[1], widths[2], 1);
}

// Text measured taller than the frame moves the table's bottom down, and the caller's frame follows. The
// texts are measured by the nominal measure: the device's own measure, of texts far smaller, moves nothing.
TEST(TableChart, MeasuredTextGrowsTheFrame) {
  Table t(4, 2);
  Graph& g = *t.chart.get();
  EXPECT_EQ(t.chart.set(KX_ATTR_TABLE_CELL_AUTOFIT, int16_t{0}), 1);
  fontsOfSize(g, 2600);
  RecordingDevice device;
  device.measureTextInVirtualUnits(20, 30);
  Box frame = kFrame;
  EXPECT_EQ(drawTable(device, g, frame), E00_OK);
  EXPECT_EQ(g.tableLook.cellFit.autofit, 0) << "it could grow";
  // Five rows of a line's height less their margins of 12 % above and below, under a frame margin of 2 %.
  const int16_t line = lineHeightAt(device.env(), 2600);
  EXPECT_GT(line, 2600);
  const double rows = 5 * std::trunc(line / 0.76), outer = rows / 0.96;
  const double innerTop = kFrame.top - 0.02 * (kFrame.top - kFrame.bottom);
  EXPECT_NEAR(frame.bottom, innerTop - rows - 0.02 * outer, 3);
  EXPECT_NEAR(frame.top, innerTop + 0.02 * outer, 3);
  // Drawn again in the frame it wrote back, the table stays where it is.
  const Box first = frame;
  EXPECT_EQ(drawTable(device, g, frame), E00_OK);
  EXPECT_NEAR(frame.top, first.top, 1);
  EXPECT_NEAR(frame.bottom, first.bottom, 1);
}

// Through the graph layer, the frame that the table grew to becomes the graph's frame box, and a second
// drawing keeps it.
TEST(TableChart, TheGraphsFrameBoxReceivesTheGrownFrame) {
  Table t(4, 2);
  EXPECT_EQ(t.chart.set(KX_ATTR_TABLE_CELL_AUTOFIT, int16_t{0}), 1);
  fontsOfSize(*t.chart.get(), 3000);
  const auto drawnFrame = [&] {
    RecordingDevice device;
    device.measureTextInVirtualUnits(20, 30);
    EXPECT_EQ(DrawTheGraph(device.env(), t.chart.get(), 1, 1, 1), E00_OK);
    Box stored{};
    EXPECT_EQ(GetGraphAttr(t.chart.get(), 1, KX_OBJ_NONE, -3, -3, KX_ATTR_PLOT_FRAME_BOX, &stored), 1);
    return stored;
  };
  const Box before = t.chart.get()->look.boxPlotFrame;
  const Box grown = drawnFrame();
  EXPECT_LT(grown.bottom, before.bottom - 1000) << "the texts need more height than the frame has";
  // The frame that the drawer answers for the same table in the same frame.
  Table same(4, 2);
  EXPECT_EQ(same.chart.set(KX_ATTR_TABLE_CELL_AUTOFIT, int16_t{0}), 1);
  fontsOfSize(*same.chart.get(), 3000);
  RecordingDevice device;
  device.measureTextInVirtualUnits(20, 30);
  Box answered = before;
  ASSERT_EQ(drawTable(device, *same.chart.get(), answered), E00_OK);
  EXPECT_EQ(std::vector<int>({grown.left, grown.top, grown.right, grown.bottom}),
            std::vector<int>({answered.left, answered.top, answered.right, answered.bottom}));
  const Box again = drawnFrame();
  EXPECT_NEAR(again.top, grown.top, 1);
  EXPECT_NEAR(again.bottom, grown.bottom, 1);
}

// Anchored headers, as another chart places its table: the header row stands above y = anchorTopY and the
// header column left of x = anchorLeftX, and the data rows and columns share the header's size among them,
// so that they span the frame's height and width from the anchor on.
TEST(TableChart, AnchoredHeadersStandBeforeTheirAnchors) {
  Table t(2, 3);
  // The corner is drawn where it shows: a new graph leaves it without a fill. Its look is the table box's.
  EXPECT_EQ(t.chart.set(KX_ATTR_AREA_COLOR, Rgb{0x2E2E, 0x4A4A, 0x6E6E}, KX_OBJ_TABLE_BOX), 1);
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

namespace kx::test {
namespace {

TEST(AllocUniSpace, SharesByWeightAboveMinimums) {
  struct Case {
    double length;
    std::vector<double> weights, minimums, sizes, weightsAfter;
    int16_t shortfall;
  };
  const Case cases[] = {
      {1000, {1, 1, 2}, {0, 0, 0}, {250, 250, 500}, {1, 1, 2}, 0},
      // The first entry's share of 250 is below its minimum: it keeps 400 and leaves the pass.
      {1000, {1, 1, 2}, {400, 0, 0}, {400, 200, 400}, {0, 1, 2}, 0},
      {100, {0, 0}, {80, 70}, {80, 70}, {0, 0}, 50},
      {100, {0, 0}, {30, 20}, {30, 20}, {0, 0}, -50},
      {100, {0, 0}, {60, 40}, {60, 40}, {0, 0}, 0},
      // A weight below 1 takes its minimum out of the length shared: 0.5 and 2 of 90.
      {100, {0.5, 2}, {10, 0}, {18, 72}, {0.5, 2}, 0},
  };
  for (const Case& k : cases) {
    std::vector<double> weights = k.weights, sizes(k.weights.size(), -1);
    EXPECT_EQ(AllocUniSpace(k.length, int16_t(sizes.size()), weights.data(), k.minimums.data(), sizes.data()),
              k.shortfall)
        << k.length;
    EXPECT_EQ(sizes, k.sizes) << k.length;
    EXPECT_EQ(weights, k.weightsAfter) << k.length;
  }
  // No entries, or a missing array: the whole length is left over and nothing is written.
  double weight = 1, minimum = 0, size = -1;
  EXPECT_EQ(AllocUniSpace(100, 0, &weight, &minimum, &size), -100);
  EXPECT_EQ(AllocUniSpace(100, 1, nullptr, &minimum, &size), -100);
  EXPECT_EQ(AllocUniSpace(100, 1, &weight, &minimum, nullptr), -100);
  EXPECT_EQ(size, -1);
  EXPECT_EQ(AllocUniSpace(1e9, 0, &weight, &minimum, &size), INT16_MIN) << "held to 16 bits";
}

TEST(CalcOff, RoundsTheSumsHalfAwayFromZero) {
  const double sizes[] = {1.5, 1.0, 0.4, -3.2, -1.5};
  struct Case {
    int16_t index, start, end;
  };
  // Running sums 1.5, 2.5, 2.9, -0.3, -1.8.
  for (const Case k : {Case{0, 0, 2}, Case{1, 2, 3}, Case{2, 3, 3}, Case{3, 3, 0}, Case{4, 0, -2}}) {
    int16_t start = 99, end = 99;
    CalcOff(k.index, &start, &end, sizes);
    EXPECT_EQ(start, k.start) << k.index;
    EXPECT_EQ(end, k.end) << k.index;
  }
  const double halves[] = {-2.5};
  int16_t start = 99, end = 99;
  CalcOff(0, &start, &end, halves);
  EXPECT_EQ(end, -3);
  const double large[] = {30000, 30000};
  CalcOff(1, &start, &end, large);
  EXPECT_EQ(start, 30000);
  EXPECT_EQ(end, INT16_MAX);
  start = end = 99;
  CalcOff(-1, &start, &end, sizes);
  CalcOff(0, nullptr, &end, sizes);
  CalcOff(0, &start, &end, nullptr);
  EXPECT_EQ(start, 99);
  EXPECT_EQ(end, 99);
}

TEST(ForceUniform, RaisesAllButTheFirstToTheirLargest) {
  std::vector<double> sizes{50, 1, 7, 3};
  ForceUniform(4, sizes.data());
  EXPECT_EQ(sizes, (std::vector<double>{50, 7, 7, 7})) << "entry 0 is not counted";
  sizes = {9, -2, -4};
  ForceUniform(3, sizes.data());
  EXPECT_EQ(sizes, (std::vector<double>{9, 0, 0})) << "the largest starts from 0";
  sizes = {4, 1};
  ForceUniform(1, sizes.data());
  ForceUniform(-3, sizes.data());
  ForceUniform(2, nullptr);
  EXPECT_EQ(sizes, (std::vector<double>{4, 1}));
}

// A table graph with labelled series and groups, its accessor bound and its drawer's block filled.
struct TableGraph {
  Table table;
  Chart& chart = table.chart;
  DataAccessor acc{};
  TCVarParams p{};
  Vector<FontInst*> fonts;
  Vector<MarginRecord*> fits;
  TableGraph(int series, int groups) : table(series, groups) {
    Graph& g = *chart.get();
    AccBindPath(g.look.type.nGraphType, &g.look, &g.dataLook, &acc, &g.storage);
    EXPECT_EQ(TableChartParams(g, p, fonts, fits), E00_OK);
  }
  ~TableGraph() {
    Graph& g = *chart.get();
    AccUnBindPath(&g.look, &g.dataLook, &acc, &g.storage);
  }
  GraphPtr graph() const { return chart.get(); }
  void stripes(int16_t direction, int16_t width, int16_t count, int16_t headers = 0) {
    EXPECT_EQ(chart.set(KX_ATTR_TABLE_STRIPES, TableStripes{direction, 0, width, count, headers}), 1);
    EXPECT_EQ(TableChartParams(*chart.get(), p, fonts, fits), E00_OK);
  }
};

// Each switch of the host's record is the border that the table of segments gives it, both ways and through
// the attribute alike.
TEST(TableBorders, RecordWordsMoveBothWays) {
  TableGraph t(3, 4);
  RecordingDevice device;
  Box frame = kFrame;
  struct Case {
    int word;
    uint16_t object;
    size_t lines;
  };
  // Word 14: the inner row boundaries over the data (2 of them); word 12: the inner column boundaries in
  // the header row (3); word 9: below the group labels, one outer edge.
  for (const Case k :
       {Case{14, KX_OBJ_TABLE_ROW_RULE, 2}, Case{12, KX_OBJ_TABLE_COLUMN_RULE, 3}, Case{9, KX_OBJ_NONE, 1}}) {
    TableBorders record{};
    record.on[k.word] = 1;
    MoveTCBorders(t.graph(), &record, 0);
    device.calls.clear();
    ASSERT_EQ(DrawTCVarObjects(device.env(), t.graph(), &t.acc, &frame, &t.p), E00_OK);
    size_t lines = 0;
    for (const RecordedCall& c : device.callsTo("drawLine")) {
      EXPECT_EQ(c.object, k.object) << "word " << k.word;
      lines += c.object == k.object;
    }
    EXPECT_EQ(lines, k.lines) << "word " << k.word;
    TableBorders back{}, viaAttribute{};
    for (uint16_t& w : back.on) w = 7;
    MoveTCBorders(t.graph(), &back, 1);
    for (int w = 0; w < 16; ++w) EXPECT_EQ(back.on[w], w == k.word ? 1 : 0) << "word " << w;
    EXPECT_EQ(GetGraphAttr(t.graph(), 1, 1, -3, -3, KX_ATTR_TABLE_BORDERS, &viaAttribute), 1);
    for (int w = 0; w < 16; ++w) EXPECT_EQ(viaAttribute.on[w], back.on[w]) << "word " << w;
  }
  TableBorders untouched{};
  untouched.on[0] = 5;
  MoveTCBorders(nullptr, &untouched, 1);
  MoveTCBorders(t.graph(), nullptr, 0);
  EXPECT_EQ(untouched.on[0], 5);

  int16_t look = 3;
  uint16_t word = 8;
  MoveBOOLEAN16ean(&look, &word, 0);
  EXPECT_EQ(look, 8);
  look = 4;
  MoveBOOLEAN16ean(&look, &word, 2);
  EXPECT_EQ(word, 4);
  MoveBOOLEAN16ean(nullptr, &word, 1);
  MoveBOOLEAN16ean(&look, nullptr, 0);
  EXPECT_EQ(look, 4);
  EXPECT_EQ(word, 4);
}

TEST(TableStripes, NumberOfEachDataCell) {
  TableGraph t(8, 8);
  GraphPtr g = t.graph();
  t.stripes(1, 2, 3);
  const int16_t along[] = {0, 0, 1, 1, 2, 2, 0, 0};
  for (int16_t r = 0; r < 8; ++r) {
    EXPECT_EQ(GetStripeNumber(g, r, 5), along[r]) << "row " << r;
    EXPECT_EQ(GetStripeNumber(g, 5, r), 2) << "column " << r << " does not count";
  }
  t.stripes(2, 3, 2);
  for (int16_t c = 0; c < 8; ++c) EXPECT_EQ(GetStripeNumber(g, 0, c), (c / 3) % 2) << "column " << c;
  t.stripes(0, 3, 2);
  EXPECT_EQ(GetStripeNumber(g, 7, 7), 0) << "no stripes";
  EXPECT_EQ(GetStripeNumber(g, -1, 0), -1);
  EXPECT_EQ(GetStripeNumber(g, 0, -1), -1);
  EXPECT_EQ(GetStripeNumber(nullptr, 0, 0), -1);
}

TEST(TableMarkers, OnlyLabelCellsOfASwitchedHeader) {
  TableGraph t(2, 2);
  GraphPtr g = t.graph();
  struct Cell {
    int16_t row, column;
    uint16_t seriesOn, groupOn;
  };
  g->tableLook.seriesLabelMarkers = 1;
  for (const Cell k : {Cell{1, 0, 1, 0}, Cell{2, 0, 1, 0}, Cell{0, 1, 0, 1}, Cell{0, 2, 0, 1},
                       Cell{0, 0, 0, 0}, Cell{1, 1, 0, 0}}) {
    g->tableLook.seriesLabelMarkers = 1, g->tableLook.groupLabelMarkers = 0;
    EXPECT_EQ(IsMarkerCell(g, k.row, k.column), k.seriesOn) << k.row << "," << k.column;
    g->tableLook.seriesLabelMarkers = 0, g->tableLook.groupLabelMarkers = 1;
    EXPECT_EQ(IsMarkerCell(g, k.row, k.column), k.groupOn) << k.row << "," << k.column;
  }
  EXPECT_EQ(IsMarkerCell(nullptr, 1, 0), 0);
}

TEST(TableCells, TextAndPartOfEachKindOfCell) {
  TableGraph t(2, 3);
  const uint16_t ids[KX_TABLE_PART_COUNT] = {1, 2, 3, 4, 50, 60, 70, 80, 9, 10, 11};
  const uint32_t lcid = GetGraphLCID(t.graph());
  struct Case {
    int16_t row, column;
    const char* text;
    uint16_t id;
  };
  for (const Case k : {Case{0, 1, "G0", 60}, Case{0, 3, "G2", 60}, Case{2, 0, "S1", 70}, Case{2, 3, "12", 50},
                       Case{1, 1, "0", 50}}) {
    char text[KX_TEXT_SIZE] = "x";
    uint16_t id = 0;
    int16_t left = 5, right = 6;
    EXPECT_EQ(GetTableCellData(&t.acc, ids, k.row, k.column, text, &left, &right, &id, lcid), 1);
    EXPECT_STREQ(text, k.text);
    EXPECT_EQ(id, k.id);
    EXPECT_EQ(left, 5);
    EXPECT_EQ(right, 6);
  }
  char text[KX_TEXT_SIZE] = "x";
  uint16_t id = 0;
  GetTableCellData(&t.acc, ids, 0, 0, text, nullptr, nullptr, &id, lcid);
  EXPECT_EQ(id, 80) << "the corner";
  for (const auto& [row, column] : {std::pair<int16_t, int16_t>{3, 0}, {0, 4}, {-1, 1}, {1, -1}}) {
    char outside[KX_TEXT_SIZE] = "x";
    uint16_t none = 0;
    EXPECT_EQ(GetTableCellData(&t.acc, ids, row, column, outside, nullptr, nullptr, &none, lcid), 0);
    EXPECT_STREQ(outside, "x");
    EXPECT_EQ(none, 0);
  }
  EXPECT_EQ(GetTableCellData(nullptr, ids, 1, 1, text, nullptr, nullptr, &id, lcid), 0);
  EXPECT_EQ(GetTableCellData(&t.acc, nullptr, 1, 1, text, nullptr, nullptr, &id, lcid), 0);
}

TEST(TableCells, FontAndMarginsOfEachKindOfCell) {
  TableGraph t(4, 3);
  GraphPtr g = t.graph();
  t.stripes(1, 1, 2, 1);
  FontInst* font = nullptr;
  MarginRecord* fit = nullptr;
  EXPECT_EQ(GetTableCellFont(g, &t.p, 0, 0, &font, &fit), -1);
  EXPECT_EQ(font, t.p.cornerFont);
  EXPECT_EQ(fit, t.p.cornerFit);
  EXPECT_EQ(GetTableCellFont(g, &t.p, 0, 2, &font, &fit), -1) << "group labels keep their font";
  EXPECT_EQ(font, t.p.groupLabelFont);
  // Striped headers along the rows: the series labels take their row's stripe.
  EXPECT_EQ(GetTableCellFont(g, &t.p, 2, 0, &font, &fit), 1);
  EXPECT_EQ(font, t.p.stripeFonts[1]);
  EXPECT_EQ(fit, t.p.seriesLabelFit);
  EXPECT_EQ(GetTableCellFont(g, &t.p, 3, 2, &font, &fit), 0);
  EXPECT_EQ(font, t.p.stripeFonts[0]);
  EXPECT_EQ(fit, t.p.stripeFits[0]);
  g->tableLook.seriesLabelMarkers = 1;
  GetTableCellFont(g, &t.p, 1, 0, &font, &fit);
  EXPECT_EQ(fit, t.p.markerLabelFitPtr);
  font = nullptr;
  EXPECT_EQ(GetTableCellFont(g, &t.p, -1, 0, &font, &fit), -1);
  EXPECT_EQ(GetTableCellFont(g, nullptr, 1, 1, &font, &fit), -1);
  TCVarParams missing = t.p;
  missing.stripeFonts = nullptr;
  EXPECT_EQ(GetTableCellFont(g, &missing, 1, 1, &font, &fit), -1);
  EXPECT_EQ(font, nullptr);
}

// Measured cells ask for their text's size by the nominal measure, which every device shares, widened by
// their margins; autofit cells estimate it instead.
TEST(TableCells, SizeDataMeasuresOrEstimates) {
  TableGraph t(2, 3);
  GraphPtr g = t.graph();
  RecordingDevice device;
  device.measureTextInVirtualUnits(100, 300);
  int16_t mw = -1, mh = -1, ew = -1, eh = -1;
  g->tableLook.cellFit.autofit = 0;
  ASSERT_EQ(GetSizeData(device.env(), g, &t.acc, &t.p, 0, 1, &mw, &mh, &ew, &eh), E00_OK);
  const NominalExtent nominal = nominalTextExtent(device.env(), *t.p.groupLabelFont, "G0");
  int16_t w = dvScaleWidth(device.env(), saturate<int16_t>(nominal.width)),
          h = dvScaleHeight(device.env(), saturate<int16_t>(nominal.height));
  UnConstrainSizes(&w, &h, t.p.groupLabelFit, 1);
  EXPECT_GT(w, 0);
  EXPECT_EQ(mw, w);
  EXPECT_EQ(mh, h);
  EXPECT_EQ(ew, 0);
  EXPECT_EQ(eh, 0);
  g->tableLook.cellFit.autofit = 1;
  ASSERT_EQ(GetSizeData(device.env(), g, &t.acc, &t.p, 2, 3, &mw, &mh, &ew, &eh), E00_OK);
  EXPECT_EQ(mw, 0);
  EXPECT_EQ(mh, 0);
  EXPECT_GT(ew, 0);
  EXPECT_GT(eh, 0);
  mw = mh = ew = eh = -1;
  EXPECT_EQ(GetSizeData(device.env(), g, &t.acc, &t.p, 3, 0, &mw, &mh, &ew, &eh), E00_RANGE_ERROR);
  EXPECT_EQ(GetSizeData(device.env(), g, &t.acc, &t.p, 0, -1, &mw, &mh, &ew, &eh), E00_RANGE_ERROR);
  EXPECT_EQ(GetSizeData(device.env(), g, &t.acc, nullptr, 0, 0, &mw, &mh, &ew, &eh), E00_INVALID_NULL_ARG);
  TCVarParams missing = t.p;
  missing.cornerFont = nullptr;
  EXPECT_EQ(GetSizeData(device.env(), g, &t.acc, &missing, 0, 0, &mw, &mh, &ew, &eh), E00_INVALID_NULL_ARG);
  EXPECT_EQ(mw, -1);
  EXPECT_EQ(eh, -1);
}

// Text measured taller than the box moves its bottom down; the rows fill the box exactly.
TEST(TableSizing, FrameSpaceGrowsTheBoxAndFillsIt) {
  TableGraph t(4, 2);
  GraphPtr g = t.graph();
  g->tableLook.cellFit.autofit = 0;
  fontsOfSize(*g, 3000);
  RecordingDevice device;
  device.measureTextInVirtualUnits(20, 30);
  Box box = kFrame;
  int16_t changed = 0;
  double *rows = nullptr, *columns = nullptr;
  ASSERT_EQ(AllocFrameSpace(device.env(), g, &t.acc, &t.p, &box, &changed, &rows, &columns), E00_OK);
  EXPECT_EQ(changed, 1);
  EXPECT_LT(box.bottom, kFrame.bottom);
  EXPECT_EQ(box.top, kFrame.top);
  int16_t start = 0, end = 0;
  CalcOff(4, &start, &end, rows);
  EXPECT_NEAR(end, box.top - box.bottom, 1);
  CalcOff(2, &start, &end, columns);
  EXPECT_NEAR(end, box.right - box.left, 1);
  _xFreePtr(rows, nullptr, 0);
  _xFreePtr(columns, nullptr, 0);
  rows = nullptr;
  EXPECT_EQ(AllocFrameSpace(device.env(), g, &t.acc, &t.p, nullptr, &changed, &rows, &columns),
            E00_INVALID_NULL_ARG);
  EXPECT_EQ(rows, nullptr);
}

// Columns sized by their texts, all data columns as wide as the widest, or in proportion to the stored
// sizes, which a sizing by the texts writes back; rows in proportion to theirs.
TEST(TableSizing, ByTextUniformOrStored) {
  TableGraph t(2, 3);
  GraphPtr g = t.graph();
  SetGraphGroupsLabel(g, 1, "A much longer group label");
  RecordingDevice device;
  const double width = double(kFrame.right) - kFrame.left, height = double(kFrame.top) - kFrame.bottom;
  std::vector<double> rows, cols;
  const auto size = [&] {
    Box box = kFrame;
    int16_t changed = 0;
    double *r = nullptr, *c = nullptr;
    ASSERT_EQ(AllocFrameSpace(device.env(), g, &t.acc, &t.p, &box, &changed, &r, &c), E00_OK);
    rows.assign(r, r + 3), cols.assign(c, c + 4);
    _xFreePtr(r, nullptr, 0);
    _xFreePtr(c, nullptr, 0);
  };
  size();
  EXPECT_GT(cols[2], 2 * cols[1]) << "the long label widens its column";
  EXPECT_NEAR(cols[1], cols[3], 1);
  int16_t stored1 = 0, stored2 = 0;
  ASSERT_EQ(GetTableChartCellDimensions(g, 0, 1, &stored1), E00_OK);
  ASSERT_EQ(GetTableChartCellDimensions(g, 0, 2, &stored2), E00_OK);
  EXPECT_GT(stored2, 2 * stored1) << "the weights are stored";

  ASSERT_EQ(t.chart.set(KX_ATTR_TABLE_COLUMN_SIZING, int16_t{1}), 1);
  const double header = cols[0];
  size();
  EXPECT_NEAR(cols[1], cols[2], 1);
  EXPECT_NEAR(cols[3], cols[2], 1);
  EXPECT_LT(cols[0], header) << "the header column keeps its own weight, in a smaller share";

  const int16_t columnSizes[] = {1000, 1000, 3000, 2000}, rowSizes[] = {1000, 3000, 1000};
  for (int16_t c = 0; c < 4; ++c) ASSERT_EQ(SetTableChartCellDimensions(g, 0, c, columnSizes[c]), E00_OK);
  for (int16_t r = 0; r < 3; ++r) ASSERT_EQ(SetTableChartCellDimensions(g, r, -1, rowSizes[r]), E00_OK);
  ASSERT_EQ(t.chart.set(KX_ATTR_TABLE_COLUMN_SIZING, int16_t{2}), 1);
  ASSERT_EQ(t.chart.set(KX_ATTR_TABLE_ROW_SIZING, int16_t{2}), 1);
  size();
  for (int c = 0; c < 4; ++c) EXPECT_NEAR(cols[c], width * columnSizes[c] / 7000, 1) << "column " << c;
  for (int r = 0; r < 3; ++r) EXPECT_NEAR(rows[r], height * rowSizes[r] / 5000, 1) << "row " << r;
  int16_t kept = 0;
  ASSERT_EQ(GetTableChartCellDimensions(g, 0, 2, &kept), E00_OK);
  EXPECT_EQ(kept, 3000) << "sizes taken from the store are not written back";
}

// Autofit cells of one stripe share one font, at the smallest best fit among them: wider columns let it grow.
TEST(TableSizing, AutoFontsTakeTheSmallestFit) {
  TableGraph t(2, 2);
  GraphPtr g = t.graph();
  RecordingDevice device;
  device.measureTextInVirtualUnits(100, 200);
  const double rows[] = {1000, 1000, 1000};
  const double narrow[] = {1000, 300, 3000}, wide[] = {1000, 3000, 3000};
  ASSERT_EQ(SetAutoTableFonts(device.env(), g, &t.acc, &t.p, rows, narrow), E00_OK);
  const int16_t small = t.p.stripeFonts[0]->size;
  ASSERT_EQ(SetAutoTableFonts(device.env(), g, &t.acc, &t.p, rows, wide), E00_OK);
  const int16_t large = t.p.stripeFonts[0]->size;
  EXPECT_GT(small, 0);
  EXPECT_LT(small, large);
  EXPECT_LT(large, 10000);
  EXPECT_EQ(SetAutoTableFonts(device.env(), g, &t.acc, &t.p, rows, nullptr), E00_INVALID_NULL_ARG);
  EXPECT_EQ(t.p.stripeFonts[0]->size, large);
}

TEST(TableDrawing, LineControlDrawsOnlyWhenOn) {
  RecordingDevice device;
  const LineInst line = thinLine();
  EXPECT_EQ(DrawLineControl(device.env(), &line, 0, 0, 100, 100, 360, nullptr, 0, 0), E00_OK);
  EXPECT_TRUE(device.callsTo("drawLine").empty());
  EXPECT_EQ(DrawLineControl(device.env(), &line, 0, 0, 100, 100, 360, nullptr, 0, 1), E00_OK);
  const auto lines = device.callsTo("drawLine");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].object, 360);
  EXPECT_EQ(lines[0].series, -3);
  EXPECT_EQ(lines[0].group, -3);
}

// A host's own ids reach every part; a block with a missing pointer draws nothing.
TEST(TableDrawing, VarObjectsDrawWithTheBlocksIds) {
  TableGraph t(2, 3);
  for (int i = 0; i < KX_TABLE_PART_COUNT; ++i) t.p.ids[i] = uint16_t(318 + i);
  t.p.useFrameFit = 0;
  RecordingDevice device;
  // A page, on which the cells have room for their texts.
  device.measureTextInVirtualUnits(100, 300);
  Box frame = kFrame;
  ASSERT_EQ(DrawTCVarObjects(device.env(), t.graph(), &t.acc, &frame, &t.p), E00_OK);
  EXPECT_EQ(frame.top, kFrame.top) << "the caller's frame stays";
  size_t cells = 0, texts = 0;
  for (const RecordedCall& c : device.calls) {
    cells += c.slot == "drawRect" && c.object == 318 + KX_TABLE_PART_CELL_BACK;
    texts += c.slot == "drawLabel" && c.object == 318 + KX_TABLE_PART_DATA_TEXT;
    EXPECT_NE(c.object, KX_OBJ_TABLE_CELL);
  }
  EXPECT_EQ(cells, 6u);
  EXPECT_EQ(texts, 6u);
  TCVarParams missing = t.p;
  missing.stripeFits = nullptr;
  device.calls.clear();
  EXPECT_EQ(DrawTCVarObjects(device.env(), t.graph(), &t.acc, &frame, &missing), E00_INVALID_NULL_ARG);
  EXPECT_TRUE(device.calls.empty());
}

}  // namespace
}  // namespace kx::test
