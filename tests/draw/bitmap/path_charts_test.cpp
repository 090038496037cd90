// Charts whose drawers hand the devices paths: the bitmap export inks where the cairo export does.
#include <gmock/gmock.h>

#include <cstring>
#include <functional>
#include <vector>

#include "charts/chart_fixture.h"
#include "kxsdk/kxsdk.h"
#include "support/image_files.h"

namespace kx::test {
namespace {

class PathCharts : public ::testing::Test {
 protected:
  void SetUp() override {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  void TearDown() override { FiniQRVLIB(); }
};

Image bitmapPicture(GraphPtr graph) {
  void* buffer = nullptr;
  uint32_t size = 0;
  EXPECT_EQ(ExportPNGToMemory_24_AA(graph, &buffer, &size, kWidth, kHeight, 0, nullptr, 0), E00_OK);
  const Bytes bytes(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size);
  DevBmp_FreeMemory(buffer);
  return decodeImage(bytes);
}

Image cairoPicture(GraphPtr graph) {
  DrawEnv* device = kx_AllocDevice(KX_DEVICE_CAIRO);
  kx_SetSize(device, kWidth, kHeight);
  kx_SetOutputFormat(device, KX_OUTPUT_PNG);
  EXPECT_EQ(kx_DrawBegin(device), E00_OK);
  void* buffer = nullptr;
  uint32_t size = 0;
  EXPECT_EQ(kx_ExportToMemory(graph, device, &buffer, &size), E00_OK);
  const Bytes bytes(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size);
  kx_FreeMemory(device, buffer);
  kx_DrawEnd(device);
  kx_FreeDevice(device);
  return decodeImage(bytes);
}

// Anything clearly darker than a white page, where the pixels are laid over one.
bool inkedAt(const Image& image, int x, int y) {
  const Argb pixel = image.at(x, y);
  const uint32_t alpha = pixel >> 24;
  const uint32_t sum = ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF);
  return (sum * alpha + 3 * 255 * (255 - alpha)) / 255 < 3 * 240;
}

// The share of the inked pixels of `one` that have an inked pixel of `other` within 2 pixels.
double shareNear(const Image& one, const Image& other) {
  int inked = 0, near = 0;
  for (int y = 0; y < one.height; ++y) {
    for (int x = 0; x < one.width; ++x) {
      if (!inkedAt(one, x, y)) continue;
      ++inked;
      bool found = false;
      for (int dy = -2; dy <= 2 && !found; ++dy)
        for (int dx = -2; dx <= 2 && !found; ++dx) {
          const int u = x + dx, v = y + dy;
          found = u >= 0 && v >= 0 && u < other.width && v < other.height && inkedAt(other, u, v);
        }
      near += found;
    }
  }
  return inked ? static_cast<double>(near) / inked : 0;
}

void smooth(Chart& chart) { chart.set(KX_ATTR_SMOOTH_CURVES, uint16_t{1}); }

// Lines some pixels wide, which make up much of the picture.
void smoothWide(Chart& chart) {
  smooth(chart);
  chart.seriesLine(0, kRed, 300);
  chart.seriesLine(1, kBlue, 300);
}

void barGauge(Chart& chart, int16_t needleStyle) {
  GaugeSettings settings{};
  GetGraphAttr(chart.get(), 1, 1, -3, -3, KX_ATTR_GAUGE_SETTINGS, &settings);
  settings.style = 5;
  settings.ringThickness = 25;
  settings.needleStyle = needleStyle;
  chart.set(KX_ATTR_GAUGE_SETTINGS, settings);
}

struct PathChart {
  const char* name;
  int16_t variant;
  std::vector<std::vector<double>> rows;
  std::function<void(Chart&)> style;
};

const std::vector<std::vector<double>> kLevels{{2.1, 2.6, 3.8, 4.9, 4.2, 3.1, 2.7, 3.4, 4.6, 3.9},
                                               {1.6, 1.9, 2.7, 3.9, 4.6, 3.8, 2.6, 2.5, 3.6, 4.2}};

TEST_F(PathCharts, TheBitmapExportInksWhereTheCairoExportDoes) {
  const PathChart charts[] = {
      {"funnel",
       KX_VARIANT_FUNNEL,
       {{12000}, {7400}, {3100}, {1900}, {1250}},
       [](Chart& chart) {
         chart.set(KX_ATTR_PIE_TILT, int16_t{10}, KX_OBJ_BACKGROUND);
         chart.set(KX_ATTR_PIE_START_ANGLE, int16_t{200}, KX_OBJ_BACKGROUND);
       }},
      {"curved lines", KX_VARIANT_VERTICAL_LINE_ABSOLUTE, kLevels, smoothWide},
      {"curved areas", KX_VARIANT_VERTICAL_AREA_ABSOLUTE, kLevels, smooth},
      {"bar gauge", KX_VARIANT_GAUGE, {{40, 70, 88}, {60, 60, 60}}, [](Chart& chart) { barGauge(chart, 1); }},
      {"thermometer",
       KX_VARIANT_GAUGE,
       {{40, 70, 88}, {60, 60, 60}},
       [](Chart& chart) { barGauge(chart, 102); }},
  };
  for (const PathChart& c : charts) {
    Chart chart(c.variant, c.rows);
    c.style(chart);
    const Image bitmap = bitmapPicture(chart.get()), cairo = cairoPicture(chart.get());
    EXPECT_GE(shareNear(cairo, bitmap), 0.97) << c.name;
    EXPECT_GE(shareNear(bitmap, cairo), 0.97) << c.name;
  }
}

// A curved line is a path, which the one-call dry run's device tests a point against: a click on the line
// that a picture shows finds its series, whichever device drew the picture.
TEST_F(PathCharts, AClickOnACurvedLineFindsItsSeries) {
  Chart chart(KX_VARIANT_VERTICAL_LINE_ABSOLUTE, kLevels);
  smoothWide(chart);
  const Image picture = cairoPicture(chart.get());
  DrawEnv* device = ZR_DryRunTheGraph(chart.get(), 1, 1, 1, kWidth, kHeight);
  ASSERT_NE(device, nullptr);
  int tried = 0, found = 0;
  // Every 7th pixel of the red series' line.
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      if (picture.at(x, y) != kRed.argb() || (x + y) % 7 != 0) continue;
      Point at{x, y};
      dvPoint(device, &at);
      DetNodeRef ref;
      std::memset(&ref, 0, sizeof ref);
      ++tried;
      if (FindDetNode(device, chart.get(), &at, &ref) == 1) {
        const DetNode* node = LockDetNodeRef(&ref);
        found += node && node->seriesID == 0;
        UnlockDetNodeRef(&ref);
      }
    }
  EXPECT_GT(tried, 100);
  EXPECT_GE(found, tried * 95 / 100) << "of " << tried;
  kx_FreeDevice(device);
}

}  // namespace
}  // namespace kx::test
