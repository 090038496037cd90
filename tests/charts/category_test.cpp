// Bar, line and area charts, drawn through the public calls and measured in the exported pixels.
#include <gmock/gmock.h>

#include <cstdlib>

#include "charts/chart_fixture.h"
#include "support/recording_device.h"
#include "support/svg_document.h"

namespace kx::test {
namespace {

const auto* const library = ::testing::AddGlobalTestEnvironment(new Library);

constexpr Rgb kFrameFill{65535, 65535, 0};

// Writes the image where KX_CHART_PICTURES names a folder, for a person to look at.
void keep(const Image& image, const char* name) {
  const char* folder = std::getenv("KX_CHART_PICTURES");
  if (!folder) return;
  Bytes samples;
  for (const Argb p : image.pixels) {
    samples.push_back(static_cast<uint8_t>(p >> 16));
    samples.push_back(static_cast<uint8_t>(p >> 8));
    samples.push_back(static_cast<uint8_t>(p));
  }
  const Bytes png = encodePng(image.width, image.height, samples, {.colorType = 2});
  if (FILE* f = std::fopen((std::string(folder) + "/" + name + ".png").c_str(), "wb")) {
    std::fwrite(png.data(), 1, png.size(), f);
    std::fclose(f);
  }
}

// Bars of 10, 20 and 40 on a fixed scale 0..50, each as long as its share of the frame; horizontal charts
// put the first group on top.
class BarFractionsTest : public ::testing::TestWithParam<int16_t> {};

TEST_P(BarFractionsTest, BarsTakeTheirShareOfTheFrame) {
  const bool vertical = GetParam() == 14;
  Chart chart(GetParam(), {{10, 20, 40}});
  chart.set(KX_ATTR_AREA_COLOR, kFrameFill, KX_OBJ_PLOT_FRAME);
  chart.valueRange(0, 50);
  chart.hideLegend();
  chart.set(KX_ATTR_GROUP_GAP, int16_t{30});
  chart.color(0, kRed);
  SetGraphTitle(chart.get(), "Sales");
  const Image image = chart.png();
  keep(image, vertical ? "bars" : "hbars");
  const PixelBox frame = pixelsOf(image, kFrameFill.argb());
  const int frameLength = vertical ? frame.height() : frame.width();
  const std::vector<PixelBar> bars = barsOf(image, kRed.argb(), vertical);
  ASSERT_EQ(bars.size(), 3u);
  const double shares[] = {0.2, 0.4, 0.8};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(bars[i].length, shares[i] * frameLength, 1.0) << "bar " << i;
  // The title stands a few pixels high, its strokes inked from their outlines as cairo inks them, none of
  // them covering a whole pixel: more than half of one is ink.
  bool dark = false;
  for (int y = 0; y < frame.top && !dark; ++y)
    for (int x = 0; x < image.width && !dark; ++x) dark = (image.at(x, y) & 0xffffff) < 0x808080;
  EXPECT_TRUE(dark) << "the title band above the frame holds the title";
}

INSTANTIATE_TEST_SUITE_P(Orientations, BarFractionsTest, ::testing::Values(14, 21));

constexpr double kGap = NAN;
constexpr uint16_t kDataLine = 258, kDataMarker = 259, kAreaPolygon = 256;

TEST(LineChart, MissingPointSplitsTheLineInTwo) {
  Chart chart(28, {{1, 2, kGap, 4, 5}});
  chart.hideLegend();
  chart.seriesLine(0, kBlue);
  EXPECT_EQ(chart.set(KX_ATTR_SERIES_DISPLAY_MODE, SeriesWordValue{0, 2}), 1);  // the line alone
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  const std::vector<RecordedCall> lines = drawing.of("drawPolyline", kDataLine);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].points.size(), 2u);
  EXPECT_EQ(lines[1].points.size(), 2u);
  EXPECT_LT(lines[0].points[1].x, lines[1].points[0].x);
  EXPECT_EQ(lines[0].series, 0);
}

TEST(LineChart, EveryPresentPointHasAMarker) {
  Chart chart(28, {{1, 2, kGap, 4, 5}});
  chart.hideLegend();
  chart.seriesLine(0, kBlue);
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  EXPECT_EQ(drawing.of("drawPolyline", kDataLine).size(), 2u);
  std::vector<int16_t> groups;
  for (const RecordedCall& call : drawing.device.calls)
    if (call.object == kDataMarker && (groups.empty() || groups.back() != call.group))
      groups.push_back(call.group);
  EXPECT_EQ(groups, (std::vector<int16_t>{0, 1, 3, 4}));
}

// Five groups on a fixed scale 0..5: each run of present groups is a trapezoid between its two points.
TEST(AreaChart, MissingPointSplitsTheAreaIntoTrapezoids) {
  Chart chart(0, {{1, 2, kGap, 4, 5}});
  chart.hideLegend();
  chart.valueRange(0, 5);
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  // Polygons reach the device in virtual units, as the frame was set.
  const double frameArea = double(kFrame.right - kFrame.left) * (kFrame.top - kFrame.bottom);
  const std::vector<RecordedCall> polygons = drawing.of("drawPolygon", kAreaPolygon);
  ASSERT_EQ(polygons.size(), 2u);
  // A group is a fifth of the frame wide; the values are fifths of its height.
  EXPECT_NEAR(shoelace(polygons[0].points) / frameArea, 0.2 * (1 + 2) / 2 / 5, 0.002);
  EXPECT_NEAR(shoelace(polygons[1].points) / frameArea, 0.2 * (4 + 5) / 2 / 5, 0.002);
}

constexpr uint16_t kBar = 286;

// On a fixed scale -5..10 the stack 3, -2, 4 has its negative part below 0 and the rest above.
TEST(StackedBars, NegativeValuesStackDownwardFromZero) {
  Chart chart(15, {{3}, {-2}, {4}});
  chart.hideLegend();
  chart.valueRange(-5, 10);
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  const auto ends = barEnds(drawing);
  ASSERT_EQ(ends.size(), 3u);
  auto share = [](double v) { return (v + 5) / 15; };
  const double expected[3][2] = {{0, 3}, {-2, 0}, {3, 7}};
  for (int s = 0; s < 3; ++s) {
    EXPECT_NEAR(ends[s].first, share(expected[s][0]), 0.004) << "series " << s;
    EXPECT_NEAR(ends[s].second, share(expected[s][1]), 0.004) << "series " << s;
  }
}

// Bars and an area series of one stacked chart form stacks of their own.
TEST(StackedBars, AreaSeriesStackApart) {
  Chart chart(15, {{1, 1}, {2, 2}, {5, 5}});
  chart.hideLegend();
  chart.valueRange(0, 10);
  chart.set(KX_ATTR_SERIES_RISER_KIND, uint16_t{2}, KX_OBJ_DATA_ITEM, 2);
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  const auto ends = barEnds(drawing);
  ASSERT_EQ(ends.size(), 4u);
  EXPECT_NEAR(ends[2].second, 0.3, 0.004) << "series 1 stacks on series 0";
  const std::vector<RecordedCall> areas = drawing.of("drawPolygon", 256);
  ASSERT_EQ(areas.size(), 1u);
  int32_t top = INT32_MIN;
  for (const Point& p : areas[0].points) top = std::max(top, p.y);
  EXPECT_EQ(top, kFrame.bottom + (kFrame.top - kFrame.bottom) / 2)
      << "the area starts from 0, not on the bars";
}

// An area colour set on one bar changes the fill that the bar resolves: the series' own, unless the bar has
// a highlight (attribute 44), whose own area then takes the colour, is saved with the graph and goes with it.
TEST(BarChart, AreaColourOfOneBarGoesToItsHighlight) {
  const auto styled = [] {
    auto chart = std::make_unique<Chart>(14, std::vector<std::vector<double>>{{2, 4, 3}, {3, 2, 1}});
    chart->hideLegend();
    chart->valueRange(0, 5);
    chart->color(0, kRed);
    chart->color(1, kGreen);
    return chart;
  };
  const auto countBars = [](const Image& image, Rgb c) { return barsOf(image, c.argb(), true).size(); };

  const auto plain = styled();
  EXPECT_EQ(plain->set(KX_ATTR_AREA_COLOR, kBlue, KX_OBJ_BAR, 0, 1), 1);
  EXPECT_EQ(GetHighLightCount(plain->get()), 0);
  const Image whole = plain->png();
  EXPECT_EQ(countBars(whole, kBlue), 3u) << "without a highlight the series' fill takes the colour";
  EXPECT_EQ(countBars(whole, kRed), 0u);

  const auto chart = styled();
  ASSERT_EQ(chart->set(KX_ATTR_ITEM_HIGHLIGHT, uint16_t{1}, KX_OBJ_BAR, 0, 1), 1);
  uint16_t has = 0;
  EXPECT_EQ(GetGraphAttr(chart->get(), 1, KX_OBJ_BAR, 0, 1, KX_ATTR_ITEM_HIGHLIGHT, &has), 1);
  EXPECT_EQ(has, 1);
  EXPECT_EQ(chart->set(KX_ATTR_AREA_COLOR, kBlue, KX_OBJ_BAR, 0, 1), 1);
  const Image one = chart->png();
  const auto blue = barsOf(one, kBlue.argb(), true), red = barsOf(one, kRed.argb(), true);
  ASSERT_EQ(blue.size(), 1u);
  ASSERT_EQ(red.size(), 2u);
  EXPECT_LT(red[0].middle(), blue[0].middle());
  EXPECT_LT(blue[0].middle(), red[1].middle());
  EXPECT_EQ(countBars(one, kGreen), 3u);

  ScratchFolder folder;
  const std::string path = folder.path("one-bar.tif");
  ASSERT_EQ(Save_TIFFGraph(chart->get(), KX_LOAD_WHOLE, 1, 0, path.c_str()), E00_OK);
  ASSERT_EQ(Load_TIFFGraph(chart->get(), KX_LOAD_WHOLE, path.c_str()), E00_OK);
  EXPECT_EQ(chart->png().pixels, one.pixels) << "the highlight comes back with its colour";

  EXPECT_EQ(chart->set(KX_ATTR_ITEM_HIGHLIGHT, uint16_t{0}, KX_OBJ_BAR, 0, 1), 1);
  const Image none = chart->png();
  EXPECT_EQ(countBars(none, kBlue), 0u);
  EXPECT_EQ(countBars(none, kRed), 3u);
}

TEST(StackedBars, PercentStackEndsOnTheFrameTop) {
  Chart chart(20, {{1}, {3}});
  chart.hideLegend();
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  const auto ends = barEnds(drawing);
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_NEAR(ends[0].first, 0, 0.004);
  EXPECT_NEAR(ends[0].second, 0.25, 0.004);
  EXPECT_NEAR(ends[1].first, 0.25, 0.004);
  EXPECT_NEAR(ends[1].second, 1, 0.004);
}

// A host's range beyond -100 %..100 % is held to it, and the axis is divided afresh over what is left: each
// label once, none past the frame.
TEST(StackedBars, PercentScaleBeyondTheWholeIsHeldToIt) {
  struct Case {
    uint16_t mode;
    double first, second;
    std::vector<std::string> labels;
  };
  const std::vector<std::string> tenths = {"0%",  "10%", "20%", "30%", "40%", "50%",
                                           "60%", "70%", "80%", "90%", "100%"};
  const Case cases[] = {
      {1, 0, 1.2, tenths},
      {3, 0, 1.2, tenths},
      {1, -0.5, 1.5, {"(50)%", "0%", "50%", "100%"}},
      {1, 2, 3, tenths},  // Nothing within: 0 to the whole.
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.first << ".." << c.second);
    Chart chart(KX_VARIANT_VERTICAL_BAR_PERCENT, {{3, 1}, {1, 2}});
    chart.hideLegend();
    RangeValue range{};
    range.mode = c.mode;
    range.first = c.first;
    range.second = c.second;
    ASSERT_EQ(chart.set(KX_ATTR_Y1_RANGE, range), 1);
    const Recorded drawing(chart);
    ASSERT_EQ(drawing.result, E00_OK);
    std::vector<std::string> texts;
    for (const RecordedCall& call : drawing.of("drawLabel", KX_OBJ_Y1_LABEL)) {
      texts.push_back(call.text);
      ASSERT_FALSE(call.points.empty());
      EXPECT_LE(call.points[0].y, kFrame.top + 100) << call.text;
    }
    EXPECT_EQ(texts, c.labels);
  }
}

// In a stacked area a missing value keeps the level of the series below: no gap, one polygon each.
TEST(AreaChart, StackedMissingValueKeepsTheLevel) {
  Chart chart(1, {{1, 2, 3}, {1, kGap, 1}});
  chart.hideLegend();
  chart.valueRange(0, 5);
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  const std::vector<RecordedCall> polygons = drawing.of("drawPolygon", kAreaPolygon);
  ASSERT_EQ(polygons.size(), 2u);
  ASSERT_EQ(polygons[1].points.size(), 6u);
  // The top edge of series 1 passes group 1 at series 0's value.
  int32_t topAtMiddle = INT32_MIN;
  const int32_t middleX = polygons[0].points[1].x;
  for (const Point& p : polygons[1].points)
    if (p.x == middleX) topAtMiddle = std::max(topAtMiddle, p.y);
  EXPECT_EQ(topAtMiddle, polygons[0].points[1].y);
}

// Spread from edge to edge, the last of 16,000 groups stands on the frame's right edge.
TEST(AreaChart, EdgeToEdgeSpacingReachesTheFrameEnd) {
  std::vector<double> values(16000);
  for (size_t i = 0; i < values.size(); ++i) values[i] = double(i % 7 + 1);
  Chart chart(0, {values});
  chart.hideLegend();
  chart.set(KX_ATTR_CATEGORY_SPACING, int16_t{1});
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  // So many items are drawn without detection nodes.
  const std::vector<RecordedCall> polygons = drawing.of("drawPolygon", KX_OBJ_NONE);
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0].points.size(), 32000u);
  int left = INT32_MAX, right = INT32_MIN;
  for (const Point& p : polygons[0].points) left = std::min(left, p.x), right = std::max(right, p.x);
  EXPECT_EQ(left, kFrame.left);
  EXPECT_NEAR(right, kFrame.right, 2);
}

// Every device exports a new graph that has data and nothing else.
TEST(NewGraph, ExportsOnEveryDevice) {
  for (const bool lipstick : {false, true}) {  // the new graph's own bars, and a lipstick graph of one series
    SCOPED_TRACE(lipstick);
    GraphPtr graph = AllocGraphPtr();
    GraphDataInfo info{};
    info.seriesCount = lipstick ? 1 : 2;
    info.groupCount = 3;
    info.sendFlag = 1;
    info.nPages = 1;
    SetGraphDataInfo(graph, &info);
    for (int16_t s = 0; s < info.seriesCount; ++s)
      for (int16_t g = 0; g < 3; ++g) SetGraphRowColData(graph, s, g, 1 + s + g);
    if (lipstick) {
      EXPECT_EQ(SetGraphPresetType(graph, KX_PRESET_SPECIAL, KX_ENTRY_LIPSTICK), 1);
    }
    ScratchFile png;
    EXPECT_EQ(ExportPNG_24_AA(graph, png.path(), 400, 300, 0, nullptr, 1), E00_OK);
    EXPECT_GT(decodeImage(png.contents()).width, 0);
    for (const uint32_t kind : {uint32_t{KX_DEVICE_CAIRO}, uint32_t{KX_DEVICE_SVG}}) {
      DrawEnv* device = kx_AllocDevice(kind);
      kx_SetSize(device, 400, 300);
      kx_SetOutputFormat(device, kind == KX_DEVICE_SVG ? KX_OUTPUT_SVG : KX_OUTPUT_PNG);
      ScratchFile file;
      if (kind == KX_DEVICE_CAIRO) {
        EXPECT_EQ(kx_DrawBegin(device), E00_OK);
      }
      EXPECT_EQ(kx_ExportToFile(graph, device, file.path()), E00_OK) << "device " << kind;
      if (kind == KX_DEVICE_CAIRO) {
        EXPECT_EQ(kx_DrawEnd(device), E00_OK);
      }
      EXPECT_FALSE(file.contents().empty());
      kx_FreeDevice(device);
    }
    FreeGraphPtr(graph);
  }
}

// Three series in four groups with a gap of 20 %: each bar is a fifteenth of the frame wide, and the middle
// bar of a group and the group's label stand at the middle of the group's quarter.
TEST(BarChart, SideBySideBarsShareTheirGroupsSlot) {
  Chart chart(14, {{1, 2, 3, 4}, {2, 3, 4, 5}, {3, 4, 5, 6}});
  chart.set(KX_ATTR_GROUP_GAP, int16_t{20});
  chart.set(KX_ATTR_AREA_COLOR, kFrameFill, KX_OBJ_PLOT_FRAME);
  const char* names[] = {"North", "East", "South", "West"};
  for (int16_t g = 0; g < 4; ++g) SetGraphGroupsLabel(chart.get(), g, names[g]);
  for (int16_t s = 0; s < 3; ++s) SetGraphSeriesLabel(chart.get(), s, names[s]);
  DrawEnv* device = kx_AllocDevice(KX_DEVICE_SVG);
  kx_SetSize(device, kWidth, kHeight);
  kx_SetOutputFormat(device, KX_OUTPUT_SVG);
  void* buffer = nullptr;
  uint32_t size = 0;
  ASSERT_EQ(kx_ExportToMemory(chart.get(), device, &buffer, &size), E00_OK);
  const SvgDocument svg(std::string_view(static_cast<const char*>(buffer), size));
  kx_FreeMemory(device, buffer);
  kx_FreeDevice(device);
  ASSERT_TRUE(svg.wellFormed()) << svg.error();
  const std::vector<SvgElement> frames = svg.shapes({.object = KX_OBJ_PLOT_FRAME});
  ASSERT_FALSE(frames.empty());
  const double frameLeft = frames[0].number("x"), frameWidth = frames[0].number("width");
  ASSERT_GT(frameWidth, 0);
  for (int16_t g = 0; g < 4; ++g) {
    for (int16_t s = 0; s < 3; ++s) {
      const std::vector<SvgElement> bars = svg.shapes({.object = kBar, .series = s, .group = g});
      ASSERT_EQ(bars.size(), 1u) << s << "/" << g;
      EXPECT_NEAR(bars[0].number("width"), frameWidth / 15, 1.0) << s << "/" << g;
      if (s == 1) {
        EXPECT_NEAR(bars[0].number("x") + bars[0].number("width") / 2, frameLeft + frameWidth * (g + 0.5) / 4,
                    1.0);
      }
    }
  }
  // Hit tests after a dry run of the same size find a bar, a legend text and a Y1 label.
  DrawEnv* detect = ZR_DryRunTheGraph(chart.get(), 1, 1, 1, kWidth, kHeight);
  ASSERT_NE(detect, nullptr);
  auto hit = [&](const SvgElement& e, bool text) {
    const double em = e.number("font-size");  // a new legend's text is tiny
    Point at = text ? Point{int32_t(e.number("x") + em / 4), int32_t(e.number("y") - em / 3)}
                    : Point{int32_t(e.number("x") + e.number("width") / 2),
                            int32_t(e.number("y") + e.number("height") / 2)};
    dvPoint(detect, &at);  // the SVG's pixels, as virtual units
    DetNodeRef ref{};
    if (FindDetNode(detect, chart.get(), &at, &ref) != 1) return -1;
    const int object = GetDetNodeObjectID(LockDetNodeRef(&ref));
    UnlockDetNodeRef(&ref);
    return object;
  };
  const std::vector<SvgElement> legendTexts = svg.texts({.object = KX_OBJ_LEGEND_TEXT});
  const std::vector<SvgElement> y1Labels = svg.texts({.object = KX_OBJ_Y1_LABEL});
  ASSERT_FALSE(legendTexts.empty());
  ASSERT_FALSE(y1Labels.empty());
  EXPECT_EQ(hit(svg.shapes({.object = kBar, .series = 2, .group = 3})[0], false), kBar);
  EXPECT_EQ(hit(legendTexts[0], true), KX_OBJ_LEGEND_TEXT);
  EXPECT_EQ(hit(y1Labels[1], true), KX_OBJ_Y1_LABEL);
  // Each group's label is centred on its group, in virtual units.
  for (int16_t g = 0; g < 4; ++g) {
    DetNodeRef ref{};
    ASSERT_EQ(GetDetNode(chart.get(), KX_OBJ_CATEGORY_LABEL, -3, g, 0, &ref), 1) << g;
    const DetNode* node = LockDetNodeRef(&ref);
    ASSERT_NE(node, nullptr);
    const double middle = (node->bounds.left + node->bounds.right) / 2.0;
    EXPECT_NEAR(middle, kFrame.left + (kFrame.right - kFrame.left) * (g + 0.5) / 4, 60) << g;
    UnlockDetNodeRef(&ref);
  }
  kx_FreeDevice(detect);
}

// A split plot's legend, laid out beside the plot or below it, on every device: in one column an upright
// stacked chart's lists the series from the last to the first, so that the hanging band's come first; in
// rows, below the plot, it lists them from the first, the upper band's first, as the guide tells a host; on
// its side and side by side it lists them from the first. Each series' key is found by its colour off the
// plot.
TEST(SplitPlots, LegendListsStackedSeriesBackwardsInOneColumnOnly) {
  constexpr Rgb kColours[6] = {{0xFFFF, 0, 0},      {0, 0xFFFF, 0},      {0, 0, 0xFFFF},
                               {0xFFFF, 0, 0xFFFF}, {0, 0xFFFF, 0xFFFF}, {0x8080, 0x4040, 0}};
  const std::vector<int> backwards{5, 4, 3, 2, 1, 0}, forwards{0, 1, 2, 3, 4, 5};
  struct Case {
    int16_t variant;
    uint16_t side;  // 0 beside the plot, 2 below it
    const std::vector<int>& order;
  };
  const Case cases[] = {{KX_VARIANT_VERTICAL_BAR_BIPOLAR_STACKED, 0, backwards},
                        {KX_VARIANT_VERTICAL_BAR_BIPOLAR_STACKED, 2, forwards},
                        {KX_VARIANT_HORIZONTAL_BAR_BIPOLAR_STACKED, 0, forwards},
                        {KX_VARIANT_VERTICAL_BAR_BIPOLAR_SIDE_BY_SIDE, 0, forwards}};
  const char* names[6] = {"In A", "In B", "In C", "Out A", "Out B", "Out C"};
  for (const Case& c : cases)
    for (const auto& [width, height] : {std::pair{320, 240}, std::pair{800, 600}})
      for (const PictureDevice device : kPictureDevices) {
        SCOPED_TRACE(::testing::Message() << "variant " << c.variant << ", side " << c.side << ", " << width
                                          << " x " << height << ", " << nameOf(device));
        Chart chart(c.variant,
                    {{40, 50, 45}, {20, 25, 22}, {8, 10, 9}, {35, 38, 40}, {18, 20, 17}, {6, 7, 5}});
        for (int16_t s = 0; s < 6; ++s) {
          chart.color(s, kColours[s]);
          SetGraphSeriesLabel(chart.get(), s, names[s]);
        }
        chart.set(KX_ATTR_AREA_COLOR, kFrameFill, KX_OBJ_PLOT_FRAME);
        EXPECT_EQ(chart.set(KX_ATTR_Y_SPLIT_POSITION, int16_t{50}), 1);
        // The page at 96 pixels an inch, in hundredths of a millimetre.
        SetGraphDocSize(chart.get(), std::round(width * 2540 / 96.0), std::round(height * 2540 / 96.0));
        ASSERT_EQ(ZR_PlaceDefaultElements(chart.get(), 0x807F7F, c.side, uint16_t(width), uint16_t(height)),
                  E00_OK);
        const Image image = devicePicture(chart.get(), device, width, height, false, true);
        const PixelBox plot = pixelsOf(image, kFrameFill.argb());
        ASSERT_GT(plot.count, 0);
        // The middle of each series' key: its colour's pixels beyond the plot.
        struct Key {
          double x, y;
          int series;
        };
        std::vector<Key> keys;
        for (int s = 0; s < 6; ++s) {
          double x = 0, y = 0;
          int count = 0;
          for (int py = 0; py < image.height; ++py)
            for (int px = 0; px < image.width; ++px) {
              const bool onPlot = px >= plot.left && px <= plot.right && py >= plot.top && py <= plot.bottom;
              if (!onPlot && image.at(px, py) == kColours[s].argb()) {
                x += px;
                y += py;
                ++count;
              }
            }
          ASSERT_GT(count, 0) << "no key of series " << s;
          keys.push_back({x / count, y / count, s});
        }
        // In reading order: row by row from the top, each row from the left.
        std::sort(keys.begin(), keys.end(),
                  [](const Key& a, const Key& b) { return std::abs(a.y - b.y) > 2 ? a.y < b.y : a.x < b.x; });
        std::vector<int> order(keys.size());
        std::transform(keys.begin(), keys.end(), order.begin(), [](const Key& k) { return k.series; });
        EXPECT_EQ(order, c.order);
      }
}

// A stacked chart with series 0 and group 1 hidden shows what one built without them shows, in the same
// colours; its hit tests give the absolute ids.
TEST(HiddenData, DrawsAsTheDataWithoutIt) {
  const Rgb colors[] = {kRed, kGreen, kBlue};
  const char* series[] = {"Rent", "Food", "Fuel"};
  const char* groups[] = {"May", "June", "July"};
  auto label = [&](Chart& chart, std::initializer_list<int> shownSeries,
                   std::initializer_list<int> shownGroups) {
    int16_t i = 0;
    for (const int s : shownSeries) {
      SetGraphSeriesLabel(chart.get(), i, series[s]);
      chart.color(i++, colors[s]);
    }
    i = 0;
    for (const int g : shownGroups) SetGraphGroupsLabel(chart.get(), i++, groups[g]);
    chart.set(KX_ATTR_SERIES_LABELS_ON_CHART, uint16_t{3});
    chart.set(KX_ATTR_GROUP_GAP, int16_t{30});
  };
  Chart full(15, {{1, 2, 3}, {4, 5, 6}, {2, 3, 1}});
  label(full, {0, 1, 2}, {0, 1, 2});
  EXPECT_EQ(full.set(KX_ATTR_SERIES_HIDDEN, SeriesWordValue{0, 1}), 1);
  EXPECT_EQ(full.set(KX_ATTR_GROUP_HIDDEN, SeriesWordValue{1, 1}), 1);
  Chart reduced(15, {{4, 6}, {2, 1}});
  label(reduced, {1, 2}, {0, 2});
  const Image a = full.png(), b = reduced.png();
  keep(a, "hidden");
  keep(b, "reduced");
  EXPECT_EQ(largestDifference(a, b), 0);
  EXPECT_GT(pixelsOf(a, kGreen.argb()).count, 0);
  EXPECT_EQ(pixelsOf(a, kRed.argb()).count, 0);

  DrawEnv* detect = ZR_DryRunTheGraph(full.get(), 1, 1, 1, kWidth, kHeight);
  ASSERT_NE(detect, nullptr);
  // The rightmost blue is the top of the second shown group's stack: series 2 in group 2.
  const std::vector<PixelBar> blue = barsOf(a, kBlue.argb(), true);
  ASSERT_FALSE(blue.empty());
  Point at{int32_t(blue.back().middle()), 0};
  while (at.y < a.height && a.at(at.x, at.y) != kBlue.argb()) ++at.y;
  at.y += 3;
  dvPoint(detect, &at);
  DetNodeRef ref{};
  ASSERT_EQ(FindDetNode(detect, full.get(), &at, &ref), 1);
  const DetNode* node = LockDetNodeRef(&ref);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->objectID, kBar);
  EXPECT_EQ(node->seriesID, 2);
  EXPECT_EQ(node->groupID, 2);
  UnlockDetNodeRef(&ref);
  kx_FreeDevice(detect);
}

// Expanding a selection from one drawn bar of three series in four groups: its series' bars, then its
// group's bars, each with the bar itself.
TEST(CategoryCharts, ARealBarSelectsItsSeriesOrItsGroup) {
  Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {{1, 2, 3, 4}, {2, 3, 4, 5}, {3, 4, 5, 6}});
  DrawEnv* detect = ZR_DryRunTheGraph(chart.get(), 1, 1, 1, kWidth, kHeight);
  ASSERT_NE(detect, nullptr);
  DetNodeRef bar{};
  ASSERT_EQ(GetDetNode(chart.get(), KX_OBJ_BAR, 1, 2, 0, &bar), 1);
  struct Case {
    uint16_t mode;
    uint16_t items;
  };
  for (const Case c : {Case{KX_RELATE_SERIES, 4}, Case{KX_RELATE_GROUP, 3}}) {
    SelList* list = Select_AllocList();
    ASSERT_NE(list, nullptr);
    Select_AddRelatedItems(chart.get(), list, &bar, c.mode, 1, KX_OBJ_BAR);
    EXPECT_EQ(Select_GetListInfo(list, KX_COUNT_ITEMS), c.items) << c.mode;
    for (SelItem* item = Select_GetFirstItem(list, 0); item; item = Select_GetNextItem(item, 0)) {
      EXPECT_EQ(item->objectID, KX_OBJ_BAR);
      EXPECT_TRUE(c.mode == KX_RELATE_SERIES ? item->seriesID == 1 : item->groupID == 2);
    }
    Select_FreeList(list);
  }
  kx_FreeDevice(detect);
}

// A value axis given more steps than its labels have room for shows those that cover no other, the same
// ones on every device whatever its own measure of the texts; with room for them all, every label shows.
TEST(LineChart, CrowdedValueLabelsGiveWayAlikeOnEveryDevice) {
  Chart chart(KX_VARIANT_VERTICAL_LINE_ABSOLUTE, {{10, 90, 40, 60}});
  chart.valueRange(0, 100);
  const auto labelsWithSteps = [&](int16_t steps, uint16_t width = 320, uint16_t height = 240) {
    DivisionsValue divisions{};
    EXPECT_EQ(GetGraphAttr(chart.get(), 1, 1, -3, -3, KX_ATTR_Y1_DIVISIONS, &divisions), 1);
    divisions.majorGiven = 1;
    divisions.majorCount = steps;
    EXPECT_EQ(chart.set(KX_ATTR_Y1_DIVISIONS, divisions), 1);
    return labelsOnEveryDevice(chart, width, height);
  };
  EXPECT_EQ(labelsWithSteps(5), labelsWithSteps(5, 1600, 1200));
  const std::set<std::pair<int, int>> crowded = labelsWithSteps(50);
  EXPECT_LT(crowded.size(), 26u);
  EXPECT_GE(crowded.size(), 5u);
}

}  // namespace
}  // namespace kx::test
