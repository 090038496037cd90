// An axis drawn on the bitmap device: its grid, its line and its labels land where the scale puts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "axes/axis_labels.h"
#include "axes/grid_lines.h"
#include "axes/numeric_labels.h"
#include "data/chart_data.h"
#include "draw/bitmap/export.h"
#include "draw/cairo/device.h"
#include "draw/text_sizes.h"
#include "graph/axis_identity.h"
#include "graph/graph.h"
#include "kxsdk/axes.h"
#include "kxsdk/bitmap_device.h"
#include "kxsdk/cairo_device.h"
#include "kxsdk/device.h"
#include "kxsdk/draw_env.h"
#include "kxsdk/geometry.h"
#include "kxsdk/graph.h"
#include "support/image_files.h"

namespace kx {
namespace {

using test::argb;
using test::Argb;
using test::Bytes;
using test::decodeImage;
using test::Image;

constexpr int kWidth = 400, kHeight = 300;

constexpr ColorInst opaque(uint16_t red, uint16_t green, uint16_t blue) {
  return {.kind = KX_COLOR_PLAIN,
          .colorIndex = KX_COLOR_INDEX_DIRECT,
          .red = red,
          .green = green,
          .blue = blue,
          .opacity = 255};
}

struct Drawing {
  Drawing() {
    DevBmp_SetSize(device, kWidth, kHeight);
    DevBmp_SetUseRGBpalette(device, 1);
    DESetDrawMode(device, KX_MODE_DRAW);
  }
  ~Drawing() { DevBmp_FreeDevice(device); }

  // A descending Y1 axis from 0.3 at the bottom to -0.3 at the top, by 0.1, with its grid and labels.
  Image draw() {
    AxisRecord& y1 = axisRecord(graph->look, AxisId::y1);
    y1.fScaleMin = -0.3, y1.fScaleMax = 0.3, y1.fMajorStep = 0.1, y1.nMajor = 5;
    y1.bDescending = 1, y1.fFrom = 0.3, y1.fTo = -0.3;
    lineSlot(graph->look, y1.major.lineSlot).color = opaque(0xC000, 0xC000, 0xC000);
    lineSlot(graph->look, y1.nAxisLineSlot).color = opaque(0, 0, 0xFFFF);
    const int16_t length = plot.top - plot.bottom;
    ScaleLabels* list = BuildNumScaleLabels(graph.get(), nullptr, &y1, length, 0, 1, nullptr);
    EXPECT_NE(list, nullptr);
    if (list) labels.assign(list->texts, list->texts + list->count - 1);

    void* buffer = nullptr;
    uint32_t size = 0;
    const KxResult result =
        exportBitmapToMemory(graph.get(), device, &buffer, &size, [&](DrawEnv& env, Graph*, bool) {
          KxResult drawn = E00_OK;
          for (int i = 1; i <= y1.nMajor && list; ++i) {
            const int16_t at = static_cast<int16_t>(plot.bottom + list->tickPositions[i]);
            keepFirstFailure(drawn,
                             DrawNumGridLine(&env, graph.get(), &y1.major, 0, at, plot.left, plot.right, 1,
                                             static_cast<int16_t>(i), static_cast<int16_t>(i)));
          }
          keepFirstFailure(drawn, DoAxisBodyLine(&env, graph.get(), &y1, &plot, 1));
          keepFirstFailure(drawn, DrawAxisLabels(nullptr, &env, graph.get(), y1.pFont, &y1, 0, &plot, list, 1,
                                                 1, nullptr, 0, 0, 0));
          return Result{drawn};
        });
    EXPECT_EQ(result, 0);
    DestroyScaleLabels(list);
    Bytes png(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size);
    DevBmp_FreeMemory(buffer);
    if (const char* keep = std::getenv("KX_KEEP_AXIS_PNG")) {
      std::ofstream(keep, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
    }
    return decodeImage(png);
  }

  Point pixel(int16_t x, int16_t y) const {
    Point point{x, y};
    vdPoint(device, &point);
    return point;
  }

  DrawEnv* device = DevBmp_AllocDevice();
  GraphHandle graph{AllocGraphPtr()};
  Box plot{-6000, 12000, 14000, -12000};
  std::vector<std::string> labels;
};

bool dark(Argb color) {
  return ((color >> 16) & 255) < 100 && ((color >> 8) & 255) < 100 && (color & 255) < 100;
}

TEST(DrawnAxis, GridLinesAxisLineAndLabelsStandAtTheTicks) {
  Drawing drawing;
  const Image image = drawing.draw();
  ASSERT_EQ(image.width, kWidth);
  EXPECT_EQ(drawing.labels, (std::vector<std::string>{"0.3", "0.2", "0.1", "0", "-0.1", "-0.2", "-0.3"}));

  const Point topLeft = drawing.pixel(drawing.plot.left, drawing.plot.top);
  const Point bottomRight = drawing.pixel(drawing.plot.right, drawing.plot.bottom);
  const auto at = [&](int x, int y) { return image.pixels[static_cast<size_t>(y) * image.width + x]; };
  // The axis line runs down the plot's left edge in blue.
  const int middleY = (topLeft.y + bottomRight.y) / 2;
  EXPECT_EQ(at(topLeft.x, middleY), argb(0, 0, 255));
  // A grey grid line crosses the plot at every interior tick, a sixth of the height apart.
  for (int i = 1; i <= 5; ++i) {
    const int y = bottomRight.y + (topLeft.y - bottomRight.y) * i / 6;
    bool found = false;
    for (int dy = -1; dy <= 1; ++dy)
      found |= at((topLeft.x + bottomRight.x) / 2, y + dy) == argb(192, 192, 192);
    EXPECT_TRUE(found) << "grid line " << i << " near row " << y;
  }
  // Each label's text stands left of the plot, at the height of its tick.
  for (int i = 0; i <= 6; ++i) {
    const int y = bottomRight.y + (topLeft.y - bottomRight.y) * i / 6;
    int inked = 0;
    for (int x = 0; x < topLeft.x; ++x)
      for (int dy = -3; dy <= 3; ++dy)
        if (y + dy >= 0 && y + dy < kHeight) inked += dark(at(x, y + dy));
    EXPECT_GT(inked, 0) << "label " << drawing.labels[i];
  }
}

// Category labels on both sides, every few of them, best fitted and wrapped, on a device that measures real
// faces: the picture does not change when texts measured the same way are not measured again.
TEST(DrawnAxis, ReusedTextSizesDrawTheSamePicture) {
  const auto picture = [](bool reuse) {
    DrawEnv* device = kx_AllocDevice(KX_DEVICE_CAIRO);
    kx_SetSize(device, 480, 320);
    DESetDrawMode(device, KX_MODE_DRAW);
    kx_DrawBegin(device);
    testing::GraphHandle chart =
        testing::pushedGraph(KX_TYPE_BARS, {{3, 5, 2, 6, 4, 1, 5, 3, 2, 6, 4, 3, 5, 2}});
    for (int g = 0; g < 14; ++g) {
      const std::string name =
          g % 3 == 0 ? "Region " + std::to_string(g) + " north and south" : "Q" + std::to_string(g);
      SetGraphGroupsLabel(chart.get(), int16_t(g), name.c_str());
    }
    testing::Bound bound(*chart);
    AxisRecord& axis = chart->look.axisOrd;
    axis.nLabelLayout = LabelLayout::automaticStep;
    axis.side = AxisSide::both;
    axis.pFont->size = 500;
    Box plot{-12000, 9000, 12000, -9000};
    {
      // A store put in place first, which keeps nothing, leaves every measurement to the device.
      std::optional<TextSizeScope> afresh;
      if (!reuse) afresh.emplace(device, 0);
      EXPECT_EQ(DoOrdLabels(nullptr, device, chart.get(), bound.acc.get(), &axis, &plot, 0, 0, 0), 0);
    }
    void* buffer = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(writeSurfaceToNewBuffer(*cairoOf(device), &buffer, &size), 0);
    Bytes png(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size);
    DevBmc_FreeMemory(buffer);
    kx_DrawEnd(device);
    kx_FreeDevice(device);
    if (const char* keep = std::getenv("KX_KEEP_LABELS_PNG"); keep && reuse)
      std::ofstream(keep, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
    return decodeImage(png);
  };
  const Image afresh = picture(false), reused = picture(true);
  ASSERT_EQ(afresh.width, 480);
  EXPECT_GT(std::count_if(afresh.pixels.begin(), afresh.pixels.end(), [](Argb p) { return p >> 24 != 0; }),
            100)
      << "labels are drawn";
  EXPECT_TRUE(afresh.pixels == reused.pixels);
}

}  // namespace
}  // namespace kx
