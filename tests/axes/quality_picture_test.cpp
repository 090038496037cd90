// A quality bar beside a value axis, drawn on the bitmap device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "axes/grid_lines.h"
#include "axes/numeric_labels.h"
#include "axes/numeric_scale.h"
#include "axes/quality_axis.h"
#include "draw/bitmap/export.h"
#include "graph/graph.h"
#include "kxsdk/axes.h"
#include "kxsdk/bitmap_device.h"
#include "kxsdk/device.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/geometry.h"
#include "kxsdk/objects.h"
#include "runtime/result.h"
#include "support/image_files.h"

namespace kx {
namespace {

using test::Argb;
using test::argb;

constexpr int kWidth = 400, kHeight = 400;
// Left, top, right, bottom with y upwards. The height is 24000, so one unit of a 0 to 100 axis
// takes 240.
constexpr Box kPlot{-9000, 12000, 9000, -12000};
constexpr int16_t kBarWidth = 1500, kBarGap = 600;

// Holds a graph with a scaled Y1 axis and a quality bar of three labelled zones, split at 30 and
// 70. Tests adjust q, call draw for a decoded image, then sample its pixels by axis value.
struct Picture {
  GraphHandle graph{AllocGraphPtr()};
  DrawEnv* device = DevBmp_AllocDevice();
  AxisRecord& axis = graph->look.axisY1;
  AxisQuality& q = graph->axisQuality[kQualityY1];

  Picture() {
    DevBmp_SetSize(device, kWidth, kHeight);
    DevBmp_SetUseRGBpalette(device, 1);
    DevBmp_SetOutputFormat(device, KX_OUTPUT_PNG);
    DESetDrawMode(device, KX_MODE_DRAW);
    AxisDataRecord& data = graph->dataLook.dataY1;
    // The raw range ends at 87, but barAt and plotAt divide by 100: they count on InitNumAxis
    // rounding the scale out to 0 to 100.
    data.fRawMin = 0;
    data.fRawMax = 87;
    SetRawRange(&axis, &data, 0);
    EXPECT_EQ(InitNumAxis(&axis, &data, 0, 0, 0), 0);
    graph->look.boxPlotFrame = kPlot;
    // A new graph's axis and grid slots have no colour.
    const auto colour = [](uint16_t grey) {
      return ColorInst{
          .colorIndex = KX_COLOR_INDEX_DIRECT, .red = grey, .green = grey, .blue = grey, .opacity = 255};
    };
    lineSlot(*graph, axis.nAxisLineSlot).color = colour(0);
    lineSlot(*graph, axis.major.lineSlot).color = colour(48000);
    q.enabled = 1;
    q.barWidth = kBarWidth;
    q.barGap = kBarGap;
    q.lowerOn = q.upperOn = q.lowerExplicit = q.upperExplicit = 1;
    q.lowerLimit = 30;
    q.upperLimit = 70;
    q.arrowHigh = 1;
    const char* texts[] = {"low", "in range", "high"};
    for (int zone = 0; zone < 3; ++zone) {
      q.showLabel[zone] = 1;
      std::strcpy(q.labelText[zone], texts[zone]);
    }
  }
  // The device is a raw pointer that this object owns; it is freed before the members, graph among
  // them, are destroyed.
  ~Picture() { DevBmp_FreeDevice(device); }

  // The value axis on the left of the plot, the quality bar on its right.
  test::Image draw(const char* keepAs) {
    void* buffer = nullptr;
    uint32_t size = 0;
    // The export calls the lambda to draw, then leaves the encoded image in buffer. The lambda
    // keeps the first failure of its steps in drawn and hands it back as the export's result.
    const KxResult result =
        exportBitmapToMemory(graph.get(), device, &buffer, &size, [&](DrawEnv& env, Graph* g, bool) {
          Box plot = kPlot;
          KxResult drawn = DoAxisBodyLine(&env, g, &axis, &plot, 1);
          // The value axis's grid lines at its labels, and its numbers.
          ScaleLabels* labels =
              BuildNumScaleLabels(g, nullptr, &axis, kPlot.top - kPlot.bottom, 0, 0, nullptr);
          // Positions count from the bottom of the plot. The last slot of the list is left out,
          // and a null list draws no grid lines.
          for (int i = 0; labels && i + 1 < labels->count; ++i) {
            const auto y = static_cast<int16_t>(kPlot.bottom + labels->positions[i]);
            keepFirstFailure(drawn, DrawNumGridLine(&env, g, &axis.major, 0, y, kPlot.left, kPlot.right, 1, 0,
                                                    static_cast<int16_t>(i)));
          }
          if (labels)
            keepFirstFailure(drawn, DrawAxisLabels(nullptr, &env, g, axis.pFont, &axis, 0, &plot, labels, 1,
                                                   1, nullptr, 0, 0, 0));
          DestroyScaleLabels(labels);
          // The bar starts past the gap, at 9600, and ends at 11100, wholly outside the plot.
          const int16_t left = kPlot.right + kBarGap;
          EXPECT_EQ(DrawQualityAxis(&env, g, &axis, 1, 1, &q, KX_OBJ_Y1_QUALITY_LABEL, left, kPlot.top,
                                    left + kBarWidth, kPlot.bottom),
                    0);
          EXPECT_EQ(drawn, 0);
          return Result{drawn};
        });
    EXPECT_EQ(result, 0);
    // The bytes are copied out first because the buffer belongs to the device library and goes
    // back through DevBmp_FreeMemory.
    test::Bytes bytes(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size);
    DevBmp_FreeMemory(buffer);
    // To look at them: KX_SHEET_FOLDER=/tmp/sheet ctest ...
    if (const char* keep = std::getenv("KX_SHEET_FOLDER"))
      std::ofstream(std::string(keep) + "/" + keepAs, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return test::decodeImage(bytes);
  }
  // The pixel of the bar's middle at a value of the axis.
  Argb barAt(const test::Image& image, double value) const {
    // Value 15 gives x 9000 + 600 + 750 = 10350 and y -12000 + 0.15 * 24000 = -8400. vdPoint then
    // turns p into pixels in place.
    Point p{kPlot.right + kBarGap + kBarWidth / 2,
            static_cast<int32_t>(kPlot.bottom + value / 100 * (kPlot.top - kPlot.bottom))};
    vdPoint(device, &p);
    return image.at(p.x, p.y);
  }
};

TEST(QualityPicture, TheBarShowsItsZonesBesideTheAxis) {
  Picture picture;
  const test::Image plain = picture.draw("quality_bar.png");
  ASSERT_EQ(plain.width, kWidth);
  // 15, 40 and 85 fall below, between and above the limits 30 and 70, one sample for each zone.
  EXPECT_EQ(picture.barAt(plain, 15), argb(0, 255, 0));
  EXPECT_EQ(picture.barAt(plain, 40), argb(255, 255, 0));
  EXPECT_EQ(picture.barAt(plain, 85), argb(255, 0, 0));

  // Blended, each zone runs into the next: no longer one colour at its ends.
  picture.q.blendZones = 1;
  const test::Image blended = picture.draw("quality_bar_blended.png");
  // Both values of a pair lie in the same zone, so a difference can come only from blending.
  EXPECT_NE(picture.barAt(blended, 5), picture.barAt(blended, 25));
  EXPECT_NE(picture.barAt(blended, 75), picture.barAt(blended, 95));
}

TEST(QualityPicture, BandsShadeThePlotBetweenTheLimits) {
  Picture picture;
  AxisQuality& q = picture.q;
  q.shadeBands = 1;
  const RGB16 shades[] = {{52000, 65535, 52000}, {65535, 65535, 52000}, {65535, 52000, 52000}};
  for (int band = 0; band < 3; ++band) {
    // An RGB16 has just the three channels; the copied zone colour supplies the band's other
    // colour fields.
    q.bandArea[band].color = q.zoneArea[band].color;
    setRgb(q.bandArea[band].color, shades[band]);
  }
  const test::Image image = picture.draw("quality_bands.png");
  const auto plotAt = [&](double value) {
    Point p{4000, static_cast<int32_t>(kPlot.bottom + value / 100 * (kPlot.top - kPlot.bottom))};
    vdPoint(picture.device, &p);
    return image.at(p.x, p.y);
  };
  // Channels have 16 bits in the graph and 8 in the image: 52000 >> 8 is 203, and 65535 >> 8 is
  // 255.
  EXPECT_EQ(plotAt(15), argb(52000 >> 8, 255, 52000 >> 8));
  EXPECT_EQ(plotAt(50), argb(255, 255, 52000 >> 8));
  EXPECT_EQ(plotAt(85), argb(255, 52000 >> 8, 52000 >> 8));
  // The bar lies to the right of the plot, so the bands leave its own colour alone.
  EXPECT_EQ(picture.barAt(image, 50), argb(255, 255, 0));
}

}  // namespace
}  // namespace kx
