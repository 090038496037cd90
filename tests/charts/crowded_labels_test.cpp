// Labels crowded on a small page, as a host lays the chart out: the data labels of points that lie close
// together on 2D and 3D scatter charts, and the value labels on the walls of a small 3D chart. A label that
// would cover one drawn before it gives way, as the labels of a 2D value axis do, and every device shows the
// same ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "charts/chart_fixture.h"

namespace kx::test {
namespace {

constexpr uint32_t kLayout3D = PDE_FRAME | PDE_TITLE | PDE_LEGEND | PDE_Y1_LABELS | PDE_X_LABELS |
                               PDE_RESET_FONTS | PDE_DATA_LABELS | PDE_GROW_FRAME | PDE_3D_CUBE |
                               PDE_SERIES_SIZES | PDE_3D_VIEW;

// Whether two labels' detected boxes (virtual units, y upward) cover one another by more than the leading
// of their lines, which neighbours may share: a third of the lower box's height.
bool cover(const Rect& a, const Rect& b) {
  const int32_t across = std::min(a.right, b.right) - std::max(a.left, b.left);
  const int32_t down = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
  return across > 0 && 3 * down > std::min(a.top - a.bottom, b.top - b.bottom);
}

// The labels (series, group) of the object that each device draws; none covers another, and every device
// shows the same ones.
std::set<std::pair<int, int>> labelsAlikeOnEveryDevice(GraphPtr graph,
                                                       std::initializer_list<uint16_t> objects,
                                                       uint16_t width, uint16_t height) {
  std::vector<std::set<std::pair<int, int>>> shown;
  for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG}) {
    const std::vector<DetectedNode> nodes = detectedOn(graph, kind, width, height, objects);
    std::set<std::pair<int, int>> labels;
    for (size_t i = 0; i < nodes.size(); ++i) {
      labels.insert({nodes[i].series, nodes[i].group});
      for (size_t j = i + 1; j < nodes.size(); ++j)
        EXPECT_FALSE(cover(nodes[i].bounds, nodes[j].bounds))
            << "device " << kind << ": item " << nodes[i].series << "/" << nodes[i].group << " and "
            << nodes[j].series << "/" << nodes[j].group;
    }
    shown.push_back(labels);
  }
  EXPECT_EQ(shown[1], shown[0]) << "cairo and the bitmap device";
  EXPECT_EQ(shown[2], shown[0]) << "SVG and the bitmap device";
  return shown[0];
}

// Each item's columns followed by its name, which the "with labels" variants show beside it.
void namedItems(Chart& chart, int16_t series, const std::vector<std::vector<double>>& items) {
  const size_t columns = items[0].size() + 1;
  for (size_t i = 0; i < items.size(); ++i) {
    for (size_t c = 0; c + 1 < columns; ++c)
      SetGraphRowColData(chart.get(), series, int16_t(i * columns + c), items[i][c]);
    const std::string name = std::string(1, char('P' + series)) + std::to_string(i);
    SetGraphRowColString(chart.get(), series, int16_t(i * columns + columns - 1), name.c_str());
  }
}

// Five points within a few hundredths of the axes of one another, and two far from them and from each other;
// a second series (on the second axis of the dual-axis variant) has two more far apart.
TEST(PointLabels, LabelsOfCloseScatterPointsGiveWay) {
  const std::vector<std::vector<double>> points{{50, 50}, {51, 51}, {52, 50}, {50, 52},
                                                {51, 49}, {5, 95},  {95, 5}};
  for (const int16_t variant :
       {KX_VARIANT_XY_SCATTER_WITH_LABELS, KX_VARIANT_DUAL_AXIS_XY_SCATTER_WITH_LABELS}) {
    Chart chart(variant,
                {std::vector<double>(points.size() * 3, NAN), std::vector<double>(points.size() * 3, NAN)});
    namedItems(chart, 0, points);
    namedItems(chart, 1, {{30, 20}, {75, 70}});
    EXPECT_EQ(chart.set(KX_ATTR_DATA_LABEL_FLAGS, uint16_t{2}), 1);
    layOut(chart, 320, 240);
    const std::set<std::pair<int, int>> shown =
        labelsAlikeOnEveryDevice(chart.get(), {KX_OBJ_DATA_LABEL}, 320, 240);
    // The first of the crowd keeps its label, and so do the points far from it.
    for (const int item : {0, 5, 6}) EXPECT_TRUE(shown.contains({0, item})) << variant << " item " << item;
    EXPECT_LT(shown.size(), points.size() + 2) << variant;
  }
}

// Items of (z, x, y), close together, and one far from them.
TEST(PointLabels, LabelsOfClose3DScatterPointsGiveWay) {
  const std::vector<std::vector<double>> points{{50, 50, 50}, {51, 51, 51}, {52, 50, 52},
                                                {50, 52, 50}, {51, 49, 51}, {5, 95, 95}};
  Chart chart(KX_VARIANT_3D_XYZ_SCATTER_WITH_LABELS, {std::vector<double>(points.size() * 4, NAN)});
  namedItems(chart, 0, points);
  EXPECT_EQ(chart.set(KX_ATTR_DATA_LABEL_FLAGS_3D, uint16_t{2}), 1);
  SetGraphDocSize(chart.get(), 320 * 2540.0 / 96, 240 * 2540.0 / 96);
  ASSERT_EQ(ZR_PlaceDefaultElements(chart.get(), kLayout3D, 0, 320, 240), E00_OK);
  const std::set<std::pair<int, int>> shown =
      labelsAlikeOnEveryDevice(chart.get(), {KX_OBJ_DATA3D_LABEL}, 320, 240);
  EXPECT_FALSE(shown.empty());
  EXPECT_LT(shown.size(), points.size());
}

// A hill of eight by eight heights up to 200 with ten steps on the value axis, on a page 320 by 240: the
// labels of each value wall, 0 to 200, would stand on one another.
TEST(WallLabels, ValueLabelsOfASmall3DChartGiveWay) {
  std::vector<std::vector<double>> rows(8, std::vector<double>(8));
  for (int s = 0; s < 8; ++s)
    for (int g = 0; g < 8; ++g)
      rows[s][g] = 200 * std::exp(-((s - 3.5) * (s - 3.5) + (g - 3.5) * (g - 3.5)) / 6);
  Chart chart(KX_VARIANT_3D_SURFACE, rows);
  const int16_t divisions[2] = {1, 9};
  EXPECT_EQ(chart.set(KX_ATTR_AXIS3D_Y_DIVISIONS, divisions), 1);
  SetGraphDocSize(chart.get(), 320 * 2540.0 / 96, 240 * 2540.0 / 96);
  ASSERT_EQ(ZR_PlaceDefaultElements(chart.get(), kLayout3D, 0, 320, 240), E00_OK);
  for (const uint16_t wall : {KX_OBJ_AXIS3D_Y_LEFT_LABEL, KX_OBJ_AXIS3D_Y_RIGHT_LABEL}) {
    const std::set<std::pair<int, int>> shown = labelsAlikeOnEveryDevice(chart.get(), {wall}, 320, 240);
    EXPECT_GE(shown.size(), 2u) << wall;
  }
}

}  // namespace
}  // namespace kx::test
