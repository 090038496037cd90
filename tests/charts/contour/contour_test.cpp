// Contour charts through what a host sees: the bands that the 2D chart and the 3D contour type draw.
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "charts/chart_fixture.h"
#include "data/access/accessor.h"
#include "graph/graph.h"
#include "support/device_pictures.h"
#include "support/recording_device.h"

namespace kx::test {
namespace {

constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

// A 2D contour chart drawn the host's way: preset, accessor, limits, then the chart itself.
struct Contour2D {
  Chart chart;
  RecordingDevice device;
  KxResult result = E00_OK;

  explicit Contour2D(const std::vector<std::vector<double>>& rows, bool levelLines = false, bool ramp = false)
      : chart(KX_VARIANT_VERTICAL_BAR_ABSOLUTE, rows) {
    Graph& g = *chart.get();
    SetGraphPresetType(&g, 5, 7);
    EXPECT_EQ(g.look.type.nGraphType, KX_TYPE_CONTOUR);
    if (ramp) {
      chart.set(KX_ATTR_COLOR_COUNT, int16_t{10});
      chart.set(KX_ATTR_COLOR_RAMP_START, kRed);
      chart.set(KX_ATTR_COLOR_RAMP_END, kBlue);
      chart.set(KX_ATTR_COLOR_RAMP_APPLY, uint16_t{0});
    }
    if (levelLines) {
      const int16_t on[2] = {1, 1};
      chart.set(KX_ATTR_RISER3D_GRID, on);
      chart.set(KX_ATTR_LINE_COLOR, kRed, KX_OBJ_RISER3D_Y_GRID);
    }
    const Rect pixels{0, 0, kWidth, kHeight};
    DESetDestRect(device.env(), &pixels);
    DataAccessor acc{};
    AccBindPath(g.look.type.nGraphType, &g.look, &g.dataLook, &acc, &g.storage);
    FindLimits(&g, &acc);
    result = Contour2DChart(device.env(), &g, &acc, kFrame.left, kFrame.top, kFrame.right, kFrame.bottom);
    AccUnBindPath(&g.look, &g.dataLook, &acc, &g.storage);
  }
  // The band polygons, which are never recorded for hit tests.
  std::vector<RecordedCall> bands() const { return calls("drawPolygon"); }
  std::vector<RecordedCall> levelLines() const { return calls("drawPolyline"); }
  std::vector<RecordedCall> calls(const std::string& slot) const {
    std::vector<RecordedCall> found;
    for (const RecordedCall& c : device.callsTo(slot))
      if (c.object == KX_OBJ_NONE && c.series == -3 && c.group == -3) found.push_back(c);
    return found;
  }
};

size_t vertexCount(const std::vector<RecordedCall>& calls) {
  size_t n = 0;
  for (const RecordedCall& c : calls) n += c.points.size();
  return n;
}

// Values equal to the group index put each band in its own column of cells: ten strips of one width, in ten
// colours, that tile the frame.
TEST(Contour2DChart, GroupIndexValuesDrawTenEqualStrips) {
  std::vector<std::vector<double>> rows(3, std::vector<double>(11));
  for (auto& row : rows)
    for (int g = 0; g < 11; ++g) row[g] = g;
  Contour2D c(rows, false, true);
  ASSERT_EQ(c.result, E00_OK);
  const auto bands = c.bands();
  ASSERT_EQ(bands.size(), 40u);  // 10 cells a strip, 2 strips, 2 triangles a cell
  std::map<std::pair<int, int>, std::pair<int, int>> spanOfColor;  // by red and green: the left and right
  std::set<std::vector<uint16_t>> colors;
  int left = INT32_MAX, right = INT32_MIN, top = INT32_MAX, bottom = INT32_MIN;
  double area = 0;
  for (const RecordedCall& b : bands) {
    colors.insert({b.area.color.red, b.area.color.green, b.area.color.blue});
    int l = INT32_MAX, r = INT32_MIN;
    for (const Point& p : b.points) {
      l = std::min<int>(l, p.x), r = std::max<int>(r, p.x);
      top = std::min<int>(top, p.y), bottom = std::max<int>(bottom, p.y);
    }
    left = std::min(left, l), right = std::max(right, r);
    area += shoelace(b.points);
    auto [it, fresh] =
        spanOfColor.try_emplace(std::make_pair(int(b.area.color.red), int(b.area.color.green)), l, r);
    EXPECT_EQ(it->second, std::make_pair(l, r)) << "one colour, one strip";
  }
  EXPECT_EQ(colors.size(), 10u);
  EXPECT_DOUBLE_EQ(area, double(right - left) * (bottom - top));
  std::set<int> widths;
  for (const auto& [color, span] : spanOfColor) widths.insert(span.second - span.first);
  EXPECT_LE(*widths.rbegin() - *widths.begin(), 1) << "strips of one width";
  EXPECT_EQ(c.chart.get()->look.type.nRiserLayout, KX_LAYOUT_STACKED);
}

// Single triangles, through a cell that lacks its last corner (g + 1, s + 1): corners (0, 1), (0, 0), (1, 0).
TEST(Contour2DChart, BandsOfOneTriangle) {
  struct Case {
    const char* name;
    double a, b, c;    // values at (g 0, s 1), (g 0, s 0), (g 1, s 0)
    double low, high;  // two values far from the triangle, which set the limits
    size_t polygons, vertices, segments;
  };
  const Case cases[] = {
      {"all ten bands, middle inside a band", 0, 4.5, 10, 0, 10, 10, 39, 9},
      {"all ten bands, middle on a level", 0, 5, 10, 0, 10, 10, 38, 9},
      {"inside one band", 2.2, 2.5, 2.8, 0, 10, 1, 3, 0},
      {"lowest on a level, highest on the next", 3, 3.5, 4, 0, 10, 1, 3, 0},
      {"middle on a level", 2, 3, 4, 0, 10, 2, 6, 1},
      {"constant data", 7, 7, 7, 7, 7, 1, 3, 0},
  };
  for (const Case& k : cases) {
    // The limits come from a fourth series, two rows away: the cells between have two corners or fewer.
    Contour2D c({{k.b, k.c}, {k.a, kMissing}, {kMissing, kMissing}, {k.low, k.high}}, true);
    ASSERT_EQ(c.result, E00_OK) << k.name;
    const auto bands = c.bands();
    EXPECT_EQ(bands.size(), k.polygons) << k.name;
    EXPECT_EQ(vertexCount(bands), k.vertices) << k.name;
    EXPECT_EQ(c.levelLines().size(), k.segments) << k.name;
    for (const RecordedCall& b : bands) EXPECT_GE(b.points.size(), 3u) << k.name;
  }
}

// A cell with two corners missing draws nothing; one series or one group draws no cell but still succeeds.
TEST(Contour2DChart, TooFewCornersDrawNothing) {
  EXPECT_TRUE(Contour2D({{1, kMissing}, {kMissing, 4}}).bands().empty());
  EXPECT_TRUE(Contour2D({{1, 2, 3}}).bands().empty());
  Contour2D oneGroup(std::vector<std::vector<double>>{{1.0}, {2.0}});
  EXPECT_EQ(oneGroup.result, E00_OK);
  EXPECT_TRUE(oneGroup.bands().empty());
}

// The bands take the fills of colour entries 0 to 9, which the chart binds, whatever the series count.
TEST(Contour2DChart, UpperBandsHaveFillsWithFewSeries) {
  Contour2D c({{0, 10}, {0, 10}});
  ASSERT_EQ(c.result, E00_OK);
  EXPECT_GE(c.chart.get()->look.series.apSeriesArea.size(), 10u);
  EXPECT_EQ(c.bands().size(), 20u);
}

TEST(Contour2DChart, NoSeriesOrGroupsDrawNothing) {
  Chart chart(KX_VARIANT_VERTICAL_BAR_ABSOLUTE, {{1, 2}, {3, 4}});
  Graph& g = *chart.get();
  kx_FreeDevice(ZR_DryRunTheGraph(&g, 1, 1, 1, kWidth, kHeight));
  for (int16_t s = 0; s < 2; ++s) chart.set(KX_ATTR_SERIES_HIDDEN, SeriesWordValue{s, 1});
  DataAccessor acc{};
  AccBindPath(g.look.type.nGraphType, &g.look, &g.dataLook, &acc, &g.storage);
  ASSERT_EQ(AccSeriesCount(acc), 0);
  RecordingDevice device;
  EXPECT_EQ(Contour2DChart(device.env(), &g, &acc, kFrame.left, kFrame.top, kFrame.right, kFrame.bottom),
            E00_OK);
  EXPECT_TRUE(device.calls.empty());
  AccUnBindPath(&g.look, &g.dataLook, &acc, &g.storage);
}

// The level count is held to 1 to 10, and the top level is the maximum exactly.
TEST(InitSurface, ClampsTheLevelCount) {
  Chart chart(KX_VARIANT_VERTICAL_BAR_ABSOLUTE, {{1}});
  Graph& g = *chart.get();
  struct Case {
    int16_t n, answer;
  };
  for (const Case k : {Case{0, 1}, Case{-5, 1}, Case{4, 4}, Case{10, 10}, Case{25, 10}}) {
    EXPECT_EQ(InitSurface(&g, 1, 7.3, k.n), k.answer);
    EXPECT_EQ(g.look.contour.levels[0], 1);
    EXPECT_EQ(g.look.contour.levels[k.answer], 7.3);
    for (int i = 1; i <= k.answer; ++i) EXPECT_LT(g.look.contour.levels[i - 1], g.look.contour.levels[i]);
  }
  EXPECT_EQ(InitSurface(nullptr, 0, 1, 3), 0);
}

// The 3D contour type.
struct Contour3D {
  Chart chart;
  explicit Contour3D(const std::vector<std::vector<double>>& rows) : chart(KX_VARIANT_3D_SURFACE, rows) {
    SetGraphPresetType(chart.get(), 0, 22);
    EXPECT_EQ(chart.get()->look.type.nGraphType, KX_TYPE_3D_CONTOUR);
  }
  size_t bandsDrawn() {
    Recorded drawing(chart);
    EXPECT_EQ(drawing.result, E00_OK);
    size_t n = 0;
    for (const RecordedCall& c : drawing.device.callsTo("drawPolygon"))
      if (c.object == KX_OBJ_NONE && c.series == -3 && c.group == -3) ++n;
    return n;
  }
};

const std::vector<std::vector<double>> kHill = {{1, 3, 5, 3}, {2, 6, 9, 4}, {1, 4, 7, 2}, {0, 2, 3, 1}};

// The auto-fit's measuring pass draws no band, so a fitted scene draws as many as an unfitted one.
TEST(ContourRiser, AutoFitDrawsEachBandOnce) {
  size_t counts[2] = {};
  for (const uint16_t fit : {uint16_t{0}, uint16_t{1}}) {
    Contour3D c(kHill);
    c.chart.set(KX_ATTR_VIEW3D_AUTOFIT, fit);
    counts[fit] = c.bandsDrawn();
  }
  EXPECT_GT(counts[0], 0u);
  EXPECT_EQ(counts[1], counts[0]);
}

// Pixels of a light hairline between two opaque pixels of one colour that is not a grey (as the texts and
// the walls are), across or down: what shows of the page between two shapes that meet edge to edge when each
// edge is smoothed on its own. Such a pixel is lighter than its neighbours in every channel.
int seamPixels(const Image& image) {
  const auto channel = [](Argb c, int shift) { return int((c >> shift) & 0xFF); };
  const auto seamBetween = [&](Argb p, Argb a, Argb b) {
    if (a != b || channel(a, 24) != 0xFF || channel(p, 24) != 0xFF) return false;
    if (channel(a, 0) == channel(a, 8) && channel(a, 8) == channel(a, 16)) return false;
    for (const int shift : {0, 8, 16})
      if (channel(p, shift) < channel(a, shift) + 16) return false;
    return true;
  };
  int seams = 0;
  for (int y = 1; y + 1 < image.height; ++y)
    for (int x = 1; x + 1 < image.width; ++x) {
      const Argb p = image.at(x, y);
      if (seamBetween(p, image.at(x - 1, y), image.at(x + 1, y)) ||
          seamBetween(p, image.at(x, y - 1), image.at(x, y + 1)))
        ++seams;
    }
  return seams;
}

// Every element, the cube fitted to the page and a view that shows the surface from above.
constexpr uint32_t kLayout3D = PDE_FRAME | PDE_TITLE | PDE_LEGEND | PDE_Y1_LABELS | PDE_X_LABELS |
                               PDE_RESET_FONTS | PDE_GROW_FRAME | PDE_3D_CUBE | PDE_3D_VIEW | PDE_DEPTH_ANGLE;

// The patches of a surface and the bands of a contour, which meet edge to edge, show no seam between them
// on any device.
TEST(ContourRiser, PatchesMeetWithoutSeamsOnEveryDevice) {
  for (const bool contour : {true, false})
    for (const PictureDevice device : kPictureDevices) {
      SCOPED_TRACE(testing::Message() << (contour ? "contour on " : "surface on ") << nameOf(device));
      Contour3D c({{1, 4, 7, 3, 2, 6}, {8, 2, 5, 9, 4, 1}, {3, 6, 1, 7, 8, 5}, {5, 9, 2, 4, 6, 3}});
      if (!contour) {
        ASSERT_EQ(ChangeGraphType(c.chart.get(), KX_VARIANT_3D_SURFACE), 1);
      }
      c.chart.valueRange(0, 10);
      c.chart.hideLegend();
      ASSERT_EQ(ZR_PlaceDefaultElements(c.chart.get(), kLayout3D, 0, 640, 480), E00_OK);
      const Image picture = devicePicture(c.chart.get(), device, 640, 480);
      ASSERT_EQ(picture.width, 640);
      EXPECT_EQ(seamPixels(picture), 0);
    }
}

// Values beyond a manual scale, kept as they are, are brought into the level range before banding.
TEST(ContourRiser, ValuesBeyondAManualScale) {
  Contour3D c({{-50, 3, 5, 300}, {2, 600, 9, 4}, {1, 4, -70, 2}});
  c.chart.valueRange(0, 10);
  const int16_t divisions[2] = {1, 9};
  c.chart.set(KX_ATTR_AXIS3D_Y_DIVISIONS, divisions);
  c.chart.set(KX_ATTR_AXIS3D_Y_OFF_SCALE_MODE, uint16_t{3});
  EXPECT_GT(c.bandsDrawn(), 0u);
  const ContourLook& contour = c.chart.get()->look.contour;
  EXPECT_EQ(contour.nContourLevels, 10);  // one band between each two ticks
  // Three series, and a fill bound for every band.
  EXPECT_GE(c.chart.get()->look.series.apSeriesArea.size(), size_t(contour.nContourLevels));
}

}  // namespace
}  // namespace kx::test
