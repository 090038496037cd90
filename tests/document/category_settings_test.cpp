// The settings that the bar, line and area drawers read, set through their attributes, saved and loaded
// back: the loaded chart draws what the chart drew.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/document_bytes.h"
#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"

namespace kx {
namespace {

using doc::png;

// The SVG document of the graph at 320 by 240 pixels: every primitive drawn, in order.
std::string svg(GraphPtr graph) {
  // The string stays empty unless the export answers E00_OK, and the caller's check for a
  // non-empty document relies on that. The bytes are copied out first, then the buffer is released
  // through the device it came from, and the device goes last.
  DrawEnv* device = kx_AllocDevice(KX_DEVICE_SVG);
  kx_SetOutputFormat(device, KX_OUTPUT_SVG);
  kx_SetSize(device, 320, 240);
  void* buffer = nullptr;
  uint32_t size = 0;
  std::string bytes;
  if (kx_ExportToMemory(graph, device, &buffer, &size) == E00_OK)
    bytes.assign(static_cast<char*>(buffer), size);
  kx_FreeMemory(device, buffer);
  kx_FreeDevice(device);
  return bytes;
}

// One setting to try: the chart type on which it shows, and the calls that make it. The name only
// labels a failure through SCOPED_TRACE.
struct SettingCase {
  const char* name;
  int16_t variant;
  // Runs as the last step of chart(), on a graph that already has its data, type, colours and line
  // widths, so it can override any of them.
  std::function<void(GraphPtr)> set;
};

// Sets one attribute of the whole chart or of one of its objects. The value is handed over by
// address, so T must be exactly the type that the attribute reads; that is why the callers write
// int16_t{1} or uint16_t{1} and not a bare 1. ASSERT_EQ needs a function that returns void.
template <class T>
void graphAttr(GraphPtr g, uint16_t code, T value, int16_t object = KX_OBJ_NONE) {
  ASSERT_EQ(SetGraphAttr(g, 1, object, KX_ALL, KX_ALL, code, &value), 1) << code;
}
// As graphAttr, but for the data items of one series, whose number goes where graphAttr passes
// KX_ALL.
template <class T>
void seriesAttr(GraphPtr g, uint16_t code, int16_t series, T value) {
  ASSERT_EQ(SetGraphAttr(g, 1, KX_OBJ_DATA_ITEM, series, KX_ALL, code, &value), 1) << code;
}

// Builds the same three series of five groups on each call, so two charts of one variant differ
// only by what the case sets. A null case gives the plain chart to compare with.
GraphHandle chart(int16_t variant, const SettingCase* with) {
  GraphHandle graph = doc::receivingGraph(3, 5);
  const double values[3][5] = {{12, 30, 18, 41, 25}, {22, 14, 35, 20, 30}, {8, 19, 11, 16, 27}};
  for (int16_t s = 0; s < 3; ++s)
    for (int16_t g = 0; g < 5; ++g) SetGraphRowColData(graph.get(), s, g, values[s][g]);
  CreateRisers(graph.get(), 3);
  EXPECT_EQ(ChangeGraphType(graph.get(), variant), 1);
  for (int16_t s = 0; s < 3; ++s) {
    // The series number travels inside the value, so the call addresses KX_ALL. Series 0, 1 and 2
    // get red 0, 20000 and 40000 with blue 60000, 40000 and 20000, which keeps the three apart in
    // the drawing.
    const SeriesColorValue color{s, uint16_t(20000 * s), 30000, uint16_t(60000 - 20000 * s)};
    SetGraphAttr(graph.get(), 1, KX_OBJ_NONE, KX_ALL, KX_ALL, KX_ATTR_SERIES_COLOR,
                 const_cast<SeriesColorValue*>(&color));
    const RGB16 line{uint16_t(20000 * s), 10000, 40000};
    // Unlike the area colour above, the line colour and width name their series in the address,
    // and the value holds nothing but the colour or the width.
    SetGraphAttr(graph.get(), 1, KX_OBJ_SERIES_LINE, s, KX_ALL, KX_ATTR_LINE_COLOR,
                 const_cast<RGB16*>(&line));
    uint16_t width = 80;
    SetGraphAttr(graph.get(), 1, KX_OBJ_SERIES_LINE, s, KX_ALL, KX_ATTR_LINE_WIDTH, &width);
  }
  // A load takes a bottom label distance below 301 as 450: the chart keeps one that loads as it is.
  SetLabelsDistance(graph.get(), Rect{300, 300, 300, 450});
  if (with) with->set(graph.get());
  return graph;
}

class CategorySettings : public testing::Test {
 protected:
  // The first drawing and load set up what the library keeps for the process.
  static void SetUpTestSuite() {
    // This runs before the first fixture object exists, so what the warm-up leaves allocated is
    // already there when a test's LeakCheck starts.
    InitVirtual();
    const GraphHandle warm = chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, nullptr);
    png(warm.get());
    svg(warm.get());
    png(doc::reloaded(warm.get()).get());
  }
  // A member of the fixture, so it is built before the test body and destroyed after it, when the
  // graph handles local to the body have released their graphs.
  LeakCheck leaks;
};

// Each case must pass two comparisons: the setting changes the SVG against a plain chart of the
// same type, and the reloaded chart gives the same PNG and SVG as its source. Without the first, a
// setting that has no effect would pass the second unnoticed.
TEST_F(CategorySettings, ALoadedChartDrawsEachSettingAsTheChartDid) {
  const std::vector<SettingCase> cases = {
      {"depth angle and percent", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE,
       [](GraphPtr g) {
         graphAttr(g, KX_ATTR_DEPTH_LOOK, int16_t{1});
         graphAttr(g, KX_ATTR_DEPTH_ANGLE, int16_t{120});
         graphAttr(g, KX_ATTR_DEPTH_PERCENT, int16_t{60});
       }},
      {"depth lines, axes in front", KX_VARIANT_VERTICAL_LINE_ABSOLUTE,
       [](GraphPtr g) {
         graphAttr(g, KX_ATTR_DEPTH_LOOK, int16_t{1});
         graphAttr(g, KX_ATTR_AXES_IN_FRONT, uint16_t{1});
       }},
      {"depth horizontal stacked areas", KX_VARIANT_HORIZONTAL_AREA_STACKED,
       [](GraphPtr g) {
         graphAttr(g, KX_ATTR_DEPTH_LOOK, int16_t{1});
         graphAttr(g, KX_ATTR_DEPTH_ANGLE, int16_t{300});
       }},
      {"depth grid bands", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE,
       [](GraphPtr g) {
         graphAttr(g, KX_ATTR_DEPTH_LOOK, int16_t{1});
         graphAttr(g, KX_ATTR_GRID_BAND_MODE, uint16_t{1});
         graphAttr(g, KX_ATTR_AREA_COLOR, RGB16{60000, 50000, 20000}, KX_OBJ_GRID_BAND);
       }},
      {"depth user area", KX_VARIANT_VERTICAL_LINE_ABSOLUTE,
       [](GraphPtr g) {
         graphAttr(g, KX_ATTR_DEPTH_LOOK, int16_t{1});
         UserAreaSettings area{};
         area.x1 = 0.2, area.x2 = 0.6, area.y1 = 0.1, area.y2 = 0.5;
         area.shown = 1, area.xAsFractions = 1, area.yAsFractions = 1;
         area.area.color = {.colorIndex = KX_COLOR_INDEX_DIRECT,
                            .red = 50000,
                            .green = 20000,
                            .blue = 20000,
                            .opacity = 255};
         // Called directly because the user area's index, 0, goes in the place where graphAttr
         // passes KX_ALL.
         ASSERT_EQ(SetGraphAttr(g, 1, KX_OBJ_USER_AREA, 0, KX_ALL, KX_ATTR_USER_AREA, &area), 1);
       }},
      {"split position", KX_VARIANT_VERTICAL_BAR_BIPOLAR_SIDE_BY_SIDE,
       [](GraphPtr g) { graphAttr(g, KX_ATTR_Y_SPLIT_POSITION, int16_t{30}); }},
      {"split divider", KX_VARIANT_VERTICAL_LINE_BIPOLAR_ABSOLUTE,
       [](GraphPtr g) {
         graphAttr(g, KX_ATTR_LINE_COLOR, RGB16{0, 0, 0}, KX_OBJ_SPLIT_DIVIDER);
         graphAttr(g, KX_ATTR_LINE_WIDTH, uint16_t{120}, KX_OBJ_SPLIT_DIVIDER);
       }},
      {"segmented bars", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE,
       [](GraphPtr g) {
         graphAttr(g, KX_ATTR_BARS_SEGMENTED, uint16_t{1});
         // The segment size is a double, and a word of its own, set next, says that it is given.
         graphAttr(g, KX_ATTR_BAR_SEGMENT_VALUE, 7.0);
         graphAttr(g, KX_ATTR_BAR_SEGMENT_VALUE_GIVEN, uint16_t{1});
       }},
      {"a segmented series left out", KX_VARIANT_VERTICAL_BAR_STACKED,
       [](GraphPtr g) {
         graphAttr(g, KX_ATTR_BARS_SEGMENTED, uint16_t{1});
         graphAttr(g, KX_ATTR_SLICE_HIDDEN_ALT, SeriesWordValue{1, 1});
       }},
      {"flat bar shadows", KX_VARIANT_HORIZONTAL_BAR_STACKED,
       [](GraphPtr g) {
         graphAttr(g, KX_ATTR_SHADOW_SHOWN, uint16_t{1});
         const DropShadowInst shadow{150, 150, 0x3030, 0x3030, 0x3030, 0, 255, 0, 0};
         for (int16_t s = 0; s < 3; ++s) seriesAttr(g, KX_ATTR_AREA_SHADOW_FULL, s, shadow);
       }},
      {"risers from the minimum", KX_VARIANT_VERTICAL_BAR_STACKED,
       [](GraphPtr g) {
         // The scale starts at 5 and not at 0, so where the risers start can show. The tallest
         // stack is the last group, 25 + 30 + 27 = 82, which stays under the top of 100.
         RangeValue range{};
         range.mode = 1;
         range.first = 5;
         range.second = 100;
         graphAttr(g, KX_ATTR_Y1_RANGE, range);
         graphAttr(g, KX_ATTR_RISERS_FROM_MINIMUM, uint16_t{1});
       }},
      {"stack connectors", KX_VARIANT_VERTICAL_BAR_STACKED,
       [](GraphPtr g) {
         graphAttr(g, KX_ATTR_STACK_CONNECTORS, uint16_t{1});
         graphAttr(g, KX_ATTR_LINE_COLOR, RGB16{0, 0, 0}, KX_OBJ_STACK_CONNECTOR);
       }},
      {"group gap", KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE,
       [](GraphPtr g) { graphAttr(g, KX_ATTR_GROUP_GAP, int16_t{60}); }},
      {"risers as markers", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE,
       [](GraphPtr g) { graphAttr(g, KX_ATTR_RISERS_AS_MARKERS, uint16_t{1}); }},
      {"depth shadows", KX_VARIANT_VERTICAL_LINE_ABSOLUTE,
       [](GraphPtr g) {
         graphAttr(g, KX_ATTR_DEPTH_LOOK, int16_t{1});
         graphAttr(g, KX_ATTR_SHADOW_SHOWN, uint16_t{1});
         graphAttr(g, KX_ATTR_SHADOW_OFFSET, ShadowOffsetValue{300, -200, {}});
       }},
      {"edge-to-edge areas", KX_VARIANT_VERTICAL_AREA_ABSOLUTE,
       [](GraphPtr g) { graphAttr(g, KX_ATTR_CATEGORY_SPACING, int16_t{1}); }},
      {"step line", KX_VARIANT_VERTICAL_LINE_ABSOLUTE,
       [](GraphPtr g) { seriesAttr(g, KX_ATTR_SERIES_STEP_LINE, 1, uint16_t{1}); }},
      {"markers only", KX_VARIANT_HORIZONTAL_LINE_ABSOLUTE,
       [](GraphPtr g) {
         seriesAttr(g, KX_ATTR_SERIES_DISPLAY_MODE, 0, SeriesWordValue{-10, 1});
       }},
      {"a line among bars", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE,
       [](GraphPtr g) { seriesAttr(g, KX_ATTR_SERIES_RISER_KIND, 1, uint16_t{1}); }},
      // Once the library is started with its fonts, the dual-axis chart draws alike with the first series on
      // either axis; a range of the second axis's own makes the setting show.
      {"series on the second axis, with a range of its own", KX_VARIANT_VERTICAL_LINE_DUAL_AXIS_ABSOLUTE,
       [](GraphPtr g) {
         seriesAttr(g, KX_ATTR_SERIES_AXIS, 0, uint16_t{1});
         RangeValue range{};
         range.mode = 1;
         range.first = 0;
         // The largest value of the first series is 41, about a fifth of this range, so the series
         // stands at another height when it is measured on the second axis.
         range.second = 200;
         graphAttr(g, KX_ATTR_Y2_RANGE, range);
       }},
  };
  for (const SettingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Same data and same type as the source, so the setting is the one difference between the two.
    const GraphHandle plain = chart(c.variant, nullptr);
    const GraphHandle source = chart(c.variant, &c);
    // Both drawings are taken before the source is saved, and the loaded chart is drawn in the
    // same order, PNG and then SVG.
    const std::string drawn = png(source.get()), written = svg(source.get());
    ASSERT_FALSE(drawn.empty());
    ASSERT_FALSE(written.empty());
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole documents; the case's
    // name comes from the trace.
    EXPECT_TRUE(written != svg(plain.get())) << "the setting shows";
    const GraphHandle loaded = doc::reloaded(source.get());
    EXPECT_TRUE(png(loaded.get()) == drawn);
    EXPECT_TRUE(svg(loaded.get()) == written);
  }
}

// A load brings the depth settings; the shear made from them is the document's, not what the graph had,
// for the layout that may run before any drawing.
TEST_F(CategorySettings, ALoadMakesTheShearOfTheDepthItBrings) {
  const GraphHandle source = chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, nullptr);
  graphAttr(source.get(), KX_ATTR_DEPTH_LOOK, int16_t{1});
  graphAttr(source.get(), KX_ATTR_DEPTH_ANGLE, int16_t{135});
  const GraphHandle target = chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, nullptr);
  graphAttr(target.get(), KX_ATTR_DEPTH_LOOK, int16_t{1});
  // The target starts with a positive shear of its own, so the negative one expected below can
  // only come from the load.
  ASSERT_EQ(target->look.depth.ptDepthOffset.x, 724);
  const doc::Bytes bytes = doc::savedDocument(source.get());
  const CHandle<RamFile, FreeRamFile> file(AllocRamFile(0));
  IOStream stream;
  ASSERT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_WRITE), 0);
  IOwrite(&stream, bytes.data(), static_cast<int32_t>(bytes.size()));
  IOclose(&stream);
  ASSERT_EQ(IOopen(&stream, GetRamFileName(file.get()), 0, KX_IO_READ), 0);
  // Loads into the existing target instead of a fresh graph, so there is an old shear to replace,
  // and nothing is drawn between the load and the checks.
  ASSERT_EQ(Load_TIFFGraphPath(&stream, target.get(), KX_LOAD_WHOLE), E00_OK);
  IOclose(&stream);
  // At 135 degrees the cosine and the sine have the same size and opposite signs, so x is -724
  // where y is 724.
  EXPECT_EQ(target->look.depth.ptDepthOffset.x, -724);
  EXPECT_EQ(target->look.depth.ptDepthOffset.y, 724);
}

}  // namespace
}  // namespace kx
