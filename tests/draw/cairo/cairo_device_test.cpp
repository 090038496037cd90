// The cairo device's life cycle, its settings, and what it answers outside a drawing or for another device.
#include <gtest/gtest.h>

#include <array>

#include "cairo_canvas.h"
#include "charts/chart_fixture.h"
#include "data/chart_data.h"
#include "draw/cairo/device.h"
#include "kxsdk/drawing.h"
#include "kxsdk/kxsdk.h"
#include "kxsdk/vector_device.h"
#include "support/leak_check.h"

namespace kx::test {
namespace {

// Checks the cairo device mostly by its return codes, out-parameters and the layout left in a
// graph, not by painted pixels. The first three tests call the DevBmc_ functions on bare devices
// under a leak check: sizes and begins, a vector device passed in, and a device with no drawing
// begun. The two chart tests lay a graph out without the cairo device first, then use that layout
// as the baseline that refused calls must leave unchanged. In each of them the same calls are
// repeated after kx_DrawBegin, where they must succeed and change the graph.
struct SurfaceSize {
  int width, height;
};

// Reads the size from the surface the device holds, not from its settings, so it shows what the
// last begin really made. The tests call it only after a successful begin.
SurfaceSize surfaceSize(DrawEnv* env) {
  cairo_surface_t* surface = cairoOf(env)->surface.get();
  return {cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
}

TEST(CairoDevice, SizesTakeEffectAtTheNextBegin) {
  const LeakCheck leaks;
  DrawEnv* env = DevBmc_AllocDevice();
  ASSERT_NE(env, nullptr);
  ASSERT_EQ(DevBmc_DrawBegin(env), E00_OK);
  // No size has been set yet, so 17 by 17 is what a begin makes of a new device.
  EXPECT_EQ(surfaceSize(env).width, 17);
  EXPECT_EQ(surfaceSize(env).height, 17);
  struct Case {
    int32_t width, height;
    KxResult answer;
    int expectedWidth, expectedHeight;
  };
  // The rows run in order on one device, so each refused size must leave the 640 by 480 of the
  // first row in force. One bad side is enough: -1 and 32768 are refused beside a valid 10, while
  // 32767 is still accepted in the last row.
  const Case cases[] = {
      {640, 480, E00_OK, 640, 480},           {1, 1, E00_FATAL_ERROR, 640, 480},
      {0, 0, E00_FATAL_ERROR, 640, 480},      {-1, 10, E00_FATAL_ERROR, 640, 480},
      {32768, 10, E00_FATAL_ERROR, 640, 480}, {32767, 2, E00_OK, 32767, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DevBmc_SetSize(env, c.width, c.height), c.answer) << c.width << " by " << c.height;
    // A second begin releases the first surface.
    ASSERT_EQ(DevBmc_DrawBegin(env), E00_OK);
    EXPECT_EQ(surfaceSize(env).width, c.expectedWidth) << c.width << " by " << c.height;
    EXPECT_EQ(surfaceSize(env).height, c.expectedHeight) << c.width << " by " << c.height;
  }
  EXPECT_EQ(DevBmc_DrawEnd(env), E00_OK);
  // Ending twice is no error: the second end finds no drawing and still answers E00_OK.
  EXPECT_EQ(DevBmc_DrawEnd(env), E00_OK);
  ASSERT_EQ(DevBmc_DrawBegin(env), E00_OK);
  // Freed while drawing: surface and context go with it.
  EXPECT_EQ(DevBmc_FreeDevice(env), E00_OK);
}

TEST(CairoDevice, AnotherKindOfDeviceIsRefusedAndLeftAlone) {
  const LeakCheck leaks;
  DrawEnv* vector = DevVec_AllocDevice(nullptr, nullptr);
  const Rect clip{0, 0, 10, 10};
  const AreaInst area = plainArea(0, 0, 0);
  // The refused free must leave the vector device whole, since the calls below still use it and
  // DevVec_FreeDevice has to succeed on it at the end.
  EXPECT_EQ(DevBmc_FreeDevice(vector), E00_FATAL_ERROR);
  EXPECT_EQ(DevBmc_SetSize(vector, 10, 10), E00_FATAL_ERROR);
  EXPECT_EQ(DevBmc_SetOutputFormat(vector, KX_OUTPUT_PNG), E00_FATAL_ERROR);
  EXPECT_EQ(DevBmc_SetBackgroundTransparency(vector, 0), E00_FATAL_ERROR);
  EXPECT_EQ(DevBmc_DrawBegin(vector), E00_FATAL_ERROR);
  EXPECT_EQ(DevBmc_DrawEnd(vector), E00_FATAL_ERROR);
  EXPECT_EQ(DevBmc_DrawRect(vector, &area, nullptr, 0, 0, 5, 5, 1, 0, 0, nullptr, 0), E00_FATAL_ERROR);
  EXPECT_EQ(DevBmc_SetClipRect(vector, &clip), E00_FATAL_ERROR);
  EXPECT_EQ(DevBmc_GetFontMetricHeight(vector), E00_FATAL_ERROR);
  // Starts as a non-null pointer, its own address, and the size as 5, so that the checks below
  // prove the refused export resets both outputs.
  void* buffer = &buffer;
  uint32_t size = 5;
  EXPECT_EQ(DevBmc_ExportToMemory(nullptr, vector, &buffer, &size), E00_FATAL_ERROR);
  EXPECT_EQ(buffer, nullptr);
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(DevVec_FreeDevice(vector), E00_OK);
  // Null is accepted here: freeing no memory and the generic call without a device both answer
  // E00_OK.
  EXPECT_EQ(DevBmc_FreeMemory(nullptr), E00_OK);
  EXPECT_EQ(DevBmc_GenericFunction(nullptr, 7, nullptr, nullptr, nullptr, nullptr), E00_OK);
}

TEST(CairoDevice, WithoutADrawingNothingPaintsAndTextMeasuresNothing) {
  const LeakCheck leaks;
  DrawEnv* env = DevBmc_AllocDevice();
  const AreaInst area = plainArea(0, 0, 0);
  const LineInst line = plainLine(40);
  const Rect box{-100, 100, 100, -100};
  const Point from{100, 0}, to{0, 100};
  const Point16 points[] = {{0, 0}, {100, 0}, {0, 100}};
  PathElement move{};
  const fPoint2D point{1, 1};
  FontInst* font = AllocFontInst();
  const Box labelBox{-100, 100, 100, -100};
  void* buffer = &buffer;
  uint32_t size = 5;
  // The braces evaluate the calls from top to bottom, so the index printed on a failure names the
  // call: 0 is DevBmc_DrawLine, 9 DevBmc_DrawLabel, 18 DevBmc_ExportToMemory. A call added in the
  // middle shifts the numbers after it.
  const KxResult answers[] = {
      DevBmc_DrawLine(env, &line, 0, 0, 10, 10, 1, 0, 0, nullptr, 0),
      DevBmc_DrawRect(env, &area, &line, 0, 0, 5, 5, 1, 0, 0, nullptr, 0),
      DevBmc_DrawEllipse(env, &area, &line, -100, 100, 100, -100, 1, 0, 0, nullptr, 0),
      DevBmc_DrawPolygon(env, &area, &line, nullptr, 3, points, 1, 0, 0, nullptr, 0, 0),
      DevBmc_DrawPolyline(env, &area, &line, nullptr, 3, points, 1, 0, 0, nullptr, 0),
      DevBmc_DrawSlice(env, &area, &line, &box, &from, &to, 100, 1, 0, 0, nullptr, 0),
      DevBmc_DrawSliceFace(env, &area, &line, &box, &from, 10, 100, 1, 0, 0, nullptr, 0),
      DevBmc_DrawSliceCrust(env, &area, &line, &box, &from, &to, 10, 100, 1, 0, 0, nullptr, 0),
      DevBmc_DrawSliceRing(env, &area, &line, &box, &from, &to, 10, 50, 1, 0, 0, nullptr, 0),
      DevBmc_DrawLabel(env, font, &labelBox, "text", 1, 0, 0, nullptr, 0),
      DevBmc_SetAreaColours(env, &area),
      DevBmc_SetLineColours(env, &line),
      DevBmc_SetClipRect(env, &box),
      DevBmc_SetClipPath(env, 1, &move),
      DevBmc_DrawPath(env, &area, &line, 1, &move, 1, 0, 0),
      DevBmc_IsPointOnPath(env, &area, &line, &point, 1, &move, 1, 0, 0),
      DevBmc_FillAndStroke(env, &area, &line),
      DevBmc_ExportToFile(nullptr, env, "/dev/null"),
      DevBmc_ExportToMemory(nullptr, env, &buffer, &size),
  };
  for (size_t i = 0; i < std::size(answers); ++i) EXPECT_EQ(answers[i], E00_FATAL_ERROR) << "operation " << i;

  // The measuring calls answer E00_INVALID_NULL_ARG instead of E00_FATAL_ERROR, and must also zero
  // their outputs. Starting from 9 makes that visible.
  uint16_t width = 9, height = 9;
  EXPECT_EQ(DevBmc_SetFont(env, font, 0, 0), E00_INVALID_NULL_ARG);
  EXPECT_EQ(DevBmc_GetStringDimensions(env, font, "text", &width, &height), E00_INVALID_NULL_ARG);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
  int32_t wide = 9, tall = 9;
  EXPECT_EQ(DevBmc_Get2DTextSize(env, font, "text", 100, 0, 1, &wide, &tall), E00_INVALID_NULL_ARG);
  EXPECT_EQ(wide, 0);
  EXPECT_EQ(tall, 0);
  // A null buffer argument is reported as such even with no drawing begun; the same export with a
  // real buffer answered E00_FATAL_ERROR above.
  EXPECT_EQ(DevBmc_ExportToMemory(nullptr, env, nullptr, &size), E00_INVALID_NULL_ARG);
  FreeFontInst(font);
  DevBmc_FreeDevice(env);
}

// The legend swatches of a stacked area chart that a dry run on `device` found, on a grid of virtual points.
int swatchHits(DrawEnv* device, GraphPtr graph) {
  // Counts grid points, not swatches: 161 steps each way, 25921 points, so a swatch 1000 wide and
  // 600 high adds about 15. The loop variables end at 16200, well inside int16_t.
  int hits = 0;
  for (int16_t y = -16000; y <= 16000; y += 200)
    for (int16_t x = -16000; x <= 16000; x += 200) {
      const Point at{x, y};
      DetNodeRef ref{};
      // Only an answer of 1 fills the reference; it is then locked to read the object's ID and
      // must be unlocked before the next point.
      if (FindDetNode(device, graph, &at, &ref) != 1) continue;
      hits += GetDetNodeObjectID(LockDetNodeRef(&ref)) == KX_OBJ_DATA_ITEM;
      UnlockDetNodeRef(&ref);
    }
  return hits;
}

// The device measures texts on the context of a begun drawing: before it, a layout would place every text as
// taking no room and a detecting drawing record the legend without its swatches, so each refuses and changes
// nothing, whether it is a dry run or a drawing in any draw mode, its own detection mode among them.
class CairoDeviceChart : public ::testing::Test {
 protected:
  void SetUp() override {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  void TearDown() override { FiniQRVLIB(); }
};

TEST_F(CairoDeviceChart, LaysOutAndDryRunsOnlyWhileADrawingIsBegun) {
  const Chart chart(KX_VARIANT_VERTICAL_AREA_STACKED, {{10, 11, 12, 13}, {13, 14, 15, 16}, {16, 17, 18, 19}});
  GraphPtr graph = chart.get();
  for (int16_t s = 0; s < 3; ++s) SetGraphSeriesLabel(graph, s, std::array{"North", "South", "West"}[s]);
  ASSERT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, PDE_SIDE_RIGHT, kWidth, kHeight), E00_OK);
  DrawEnv* bitmap = ZR_DryRunTheGraph(graph, 1, 1, 1, kWidth, kHeight);
  ASSERT_NE(bitmap, nullptr);
  const int bitmapSwatches = swatchHits(bitmap, graph);
  // Without this, a baseline of 0 would let the later equality checks pass on empty lists.
  ASSERT_GT(bitmapSwatches, 0);
  Box legend{}, after{};
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LEGEND_BOX, &legend);

  DrawEnv* cairo = kx_AllocDevice(KX_DEVICE_CAIRO);
  ASSERT_EQ(kx_SetSize(cairo, kWidth, kHeight), E00_OK);
  EXPECT_EQ(PlaceDefaultElements(cairo, graph, 0x807F7F, PDE_SIDE_LEFT), E00_FATAL_ERROR);
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LEGEND_BOX, &after);
  EXPECT_EQ(after.left, legend.left);
  {
    // The block ends the binding before the graph's attributes are read again.
    testing::Bound bound(*graph);
    ASSERT_EQ(bound.result, E00_OK);
    EXPECT_EQ(PlaceDefaultLegend(cairo, graph, bound.acc.get(), PDE_SIDE_LEFT), E00_FATAL_ERROR);
  }
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LEGEND_BOX, &after);
  EXPECT_EQ(after.left, legend.left);
  EXPECT_EQ(after.bottom, legend.bottom);
  EXPECT_EQ(DryRunTheGraph(cairo, graph, 1, 1, 1), E00_FATAL_ERROR);
  EXPECT_EQ(swatchHits(bitmap, graph), bitmapSwatches) << "the bitmap's lists stay";
  // The device's own mode is kept and put back after the loop, so the dry run below starts from
  // it.
  uint16_t mode = 0;
  DEGetDrawMode(cairo, &mode);
  for (const uint16_t drawMode : {KX_MODE_DETECT, KX_MODE_DRAW_AND_DETECT, KX_MODE_DRAW}) {
    DESetDrawMode(cairo, drawMode);
    EXPECT_EQ(DrawTheGraph(cairo, graph, 1, 1, 1), E00_FATAL_ERROR) << drawMode;
    EXPECT_EQ(swatchHits(bitmap, graph), bitmapSwatches) << "the bitmap's lists stay, mode " << drawMode;
  }
  DESetDrawMode(cairo, mode);

  ASSERT_EQ(kx_DrawBegin(cairo), E00_OK);
  EXPECT_EQ(DryRunTheGraph(cairo, graph, 1, 1, 1), E00_OK);
  // The two devices need not agree on every grid point. The margin is an integer quarter: with 80
  // hits on the bitmap, 60 to 100 pass. It is counted before the legend moves left, while both
  // layouts are the same.
  EXPECT_NEAR(swatchHits(cairo, graph), bitmapSwatches, bitmapSwatches / 4);
  EXPECT_EQ(PlaceDefaultElements(cairo, graph, 0x807F7F, PDE_SIDE_LEFT), E00_OK);
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LEGEND_BOX, &after);
  EXPECT_LT(after.left, legend.left) << "the legend moves to the left";
  EXPECT_EQ(kx_DrawEnd(cairo), E00_OK);
  kx_FreeDevice(cairo);
  kx_FreeDevice(bitmap);
}

// What keeps the chart on screen or refits its legend measures it on the device; on a device whose drawing
// has ended, whose texts measure nothing, both leave the graph as it was, where they took the room of an
// earlier drawing's labels or placed every text as taking none.
TEST_F(CairoDeviceChart, KeepsTheChartOnScreenAndRefitsTheLegendOnlyWhileADrawingIsBegun) {
  Chart chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {{1200, 3400, 5600}, {2100, 4300, 6500}});
  GraphPtr graph = chart.get();
  for (int16_t s = 0; s < 2; ++s) SetGraphSeriesLabel(graph, s, std::array{"Northern depots", "Southern"}[s]);
  ASSERT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, PDE_SIDE_RIGHT, kWidth, kHeight), E00_OK);
  // The value labels stand left of a frame at the super-frame's left edge, beyond it.
  Box frame{};
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PLOT_FRAME_BOX, &frame);
  frame.left = -15700;
  chart.set(KX_ATTR_PLOT_FRAME_BOX, frame);
  Box legend{};
  // Read after the frame has been changed, so the later comparison shows only what RecalcLegend
  // does.
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LEGEND_BOX, &legend);
  const auto frameNow = [&] {
    Box now{};
    GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PLOT_FRAME_BOX, &now);
    return now;
  };
  const auto legendNow = [&] {
    Box now{};
    GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LEGEND_BOX, &now);
    return now;
  };

  DrawEnv* cairo = kx_AllocDevice(KX_DEVICE_CAIRO);
  ASSERT_EQ(kx_SetSize(cairo, kWidth, kHeight), E00_OK);
  ASSERT_EQ(kx_DrawBegin(cairo), E00_OK);
  // A complete drawing comes first so that the device has drawn this graph's labels before; the
  // calls after its end must not use what that left behind.
  ASSERT_EQ(DrawTheGraph(cairo, graph, 1, 1, 1), E00_OK);
  ASSERT_EQ(kx_DrawEnd(cairo), E00_OK);
  // An answer of 0 means the frame was left alone, 1 that it was moved.
  EXPECT_EQ(AdjustToKeepChartOnScreen(cairo, graph), 0);
  EXPECT_EQ(frameNow().left, -15700) << "the labels of the ended drawing moved the frame";
  // No result is checked here, so the legend's four edges, compared as one array, tell whether it
  // was refitted.
  RecalcLegend(cairo, graph);
  const auto edges = [](const Box& b) { return std::array<int, 4>{b.left, b.top, b.right, b.bottom}; };
  EXPECT_EQ(edges(legendNow()), edges(legend)) << "the legend was refitted to texts of no size";

  ASSERT_EQ(kx_DrawBegin(cairo), E00_OK);
  // Nothing has been drawn since the begin, so the begun drawing alone turns the answer from 0 to
  // 1 and moves the frame's left edge inwards from -15700.
  EXPECT_EQ(AdjustToKeepChartOnScreen(cairo, graph), 1);
  EXPECT_GT(frameNow().left, -15700);
  EXPECT_EQ(kx_DrawEnd(cairo), E00_OK);
  kx_FreeDevice(cairo);
}

}  // namespace
}  // namespace kx::test
