// Bar, line and area charts, drawn through the public calls and measured in the exported pixels.
#include <gmock/gmock.h>

#include <cstdlib>

#include "charts/chart_fixture.h"
#include "support/recording_device.h"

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
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(bars[i].length, shares[i] * frameLength, 1.0) << "bar " << i;
  bool dark = false;
  for (int y = 0; y < frame.top && !dark; ++y)
    for (int x = 0; x < image.width && !dark; ++x) dark = (image.at(x, y) & 0xffffff) < 0x404040;
  EXPECT_TRUE(dark) << "the title band above the frame holds the title";
}

INSTANTIATE_TEST_SUITE_P(Orientations, BarFractionsTest, ::testing::Values(14, 21));

// The calls of one drawing of the graph on a device that records them, 800 by 600 units.
struct Recorded {
  RecordingDevice device;
  explicit Recorded(Chart& chart) {
    const Rect pixels{0, 0, kWidth, kHeight};
    DESetDestRect(device.env(), &pixels);
    result = DrawTheGraph(device.env(), chart.get(), 1, 1, 1);
  }
  std::vector<RecordedCall> of(const std::string& slot, uint16_t object) const {
    std::vector<RecordedCall> found;
    for (const RecordedCall& call : device.callsTo(slot))
      if (call.object == object) found.push_back(call);
    return found;
  }
  KxResult result = E00_OK;
};

double shoelace(const std::vector<Point>& p) {
  double twice = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Point& a = p[i];
    const Point& b = p[(i + 1) % p.size()];
    twice += double(a.x) * b.y - double(b.x) * a.y;
  }
  return std::abs(twice) / 2;
}

constexpr double kGap = NAN;
constexpr uint16_t kDataLine = 258, kAreaPolygon = 256;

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

// The bars of a drawing by series, each as its low and high end along the value direction, as a share of
// the frame's height (0 at its bottom). Rectangles reach the device in its own units, y downwards.
std::vector<std::pair<double, double>> barEnds(const Recorded& drawing) {
  std::vector<std::pair<double, double>> ends;
  const std::vector<RecordedCall> frames = drawing.of("drawRect", KX_OBJ_PLOT_FRAME);
  if (frames.empty()) return ends;
  const double top = std::min(frames[0].points[0].y, frames[0].points[1].y);
  const double bottom = std::max(frames[0].points[0].y, frames[0].points[1].y);
  for (const RecordedCall& call : drawing.of("drawRect", kBar)) {
    const double a = (bottom - call.points[0].y) / (bottom - top), b = (bottom - call.points[1].y) / (bottom - top);
    ends.emplace_back(std::min(a, b), std::max(a, b));
  }
  return ends;
}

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

}  // namespace
}  // namespace kx::test
