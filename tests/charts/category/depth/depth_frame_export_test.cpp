// The depth frame through a host's calls: what one export leaves in the graph does not change the next.
#include <gtest/gtest.h>

#include "charts/chart_fixture.h"

namespace kx::test {
namespace {

Bytes exportedPng(GraphPtr graph) {
  ScratchFile file;
  EXPECT_EQ(ExportPNG_24_AA(graph, file.path(), kWidth, kHeight, 0, nullptr, 0), 0);
  return file.contents();
}

TEST(DepthFrameExport, LineChartWithAxesInFrontExportsTheSameBytesTwice) {
  // Six series stretch the depth of the front parts to 300 percent for the length of that pass.
  std::vector<std::vector<double>> rows;
  for (int s = 0; s < 6; ++s) rows.push_back({10.0 + s, 20.0 - s, 30.0 + 2 * s, 15.0});
  Chart chart(28, rows);
  chart.hideLegend();
  for (int16_t s = 0; s < 6; ++s) chart.seriesLine(s, {uint16_t(s * 10000), 20000, 40000});
  chart.set(KX_ATTR_LINE_COLOR, Rgb{40000, 40000, 40000}, KX_OBJ_Y1_MAJOR_GRID);
  chart.set(KX_ATTR_LINE_COLOR, Rgb{0, 0, 0}, KX_OBJ_PLOT_FRAME);
  chart.set(KX_ATTR_DEPTH_LOOK, int16_t{1});
  chart.set(KX_ATTR_AXES_IN_FRONT, uint16_t{1});
  const Bytes first = exportedPng(chart.get());
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(exportedPng(chart.get()), first);
}

}  // namespace
}  // namespace kx::test
