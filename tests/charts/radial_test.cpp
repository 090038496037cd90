// Radar and polar charts drawn through the public calls, measured on the recording device.
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "charts/chart_fixture.h"

namespace kx::test {
namespace {

constexpr uint16_t kSeriesLine = 258, kMajorRing = 297;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Circle {
  double cx = 0, cy = 0, rx = 0, ry = 0;
};

// The outermost major ring, which is the plot circle.
[[maybe_unused]] Circle plotCircle(const Recorded& drawing) {
  Circle c;
  for (const RecordedCall& call : drawing.of("drawEllipse", kMajorRing)) {
    const Point a = call.points.at(0), b = call.points.at(1);
    const double rx = std::abs(b.x - a.x) / 2.0;
    if (rx > c.rx) c = {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, rx, std::abs(b.y - a.y) / 2.0};
  }
  return c;
}

TEST(RadarChart, DrawsSomething) {
  Chart chart(KX_VARIANT_RADAR_LINE, {{50, 100, 25, 75, 60}});
  chart.valueRange(0, 100);
  chart.seriesLine(0, kRed);
  const Recorded drawing(chart);
  EXPECT_EQ(drawing.result, E00_OK);
  for (const auto& c : drawing.device.calls)
    printf("%s %u %d %d n=%zu\n", c.slot.c_str(), c.object, c.series, c.group, c.points.size());
}

}  // namespace
}  // namespace kx::test
