// What a drawn legend puts on the device, and under which ids.
#include "legend/legend_fixture.h"
#include "support/device_pictures.h"
#include "support/recording_device.h"

#include <cstring>

namespace kx::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct LegendDrawing : ::testing::Test {
  UnitDevice device;
  // A line chart whose swatches are lines only, so that each entry is its text.
  struct LineChart : LegendGraph {
    explicit LineChart(int series)
        : LegendGraph(KX_TYPE_LINES, Rows(size_t(series), std::vector<double>{1.0, 2.0})) {
      for (LookSerDepLook& record : graph->look.series.records) record.nSeriesLineMode = kSeriesLine;
      graph->look.legend.boxLegend = {8000, 8000, 15000, -8000};
    }
  };
  std::vector<std::pair<std::string, int16_t>> texts() const {
    std::vector<std::pair<std::string, int16_t>> out;
    for (const RecordedCall& call : device.callsTo("drawLabel"))
      if (call.object == KX_OBJ_LEGEND_TEXT) out.emplace_back(call.text, call.series);
    return out;
  }
};

TEST_F(LegendDrawing, ListsTheShownSeriesUnderTheirOwnIds) {
  LineChart g(5);
  g.setSeriesWord(KX_ATTR_SERIES_HIDDEN, 1, 1);
  g.setSeriesWord(KX_ATTR_SERIES_HIDDEN_IN_LEGEND, 3, 1);
  g.rebind();
  EXPECT_EQ(DoColorLegend(device.env(), g.graph.get(), &g.acc(), 1), E00_OK);
  EXPECT_THAT(texts(),
              ElementsAre(std::pair<std::string, int16_t>{"S0", 0}, std::pair<std::string, int16_t>{"S2", 2},
                          std::pair<std::string, int16_t>{"S4", 4}));
  // The frame is recorded as the legend, and the grid is stored as drawn.
  const auto frames = device.callsTo("drawRect");
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frames[0].object, KX_OBJ_LEGEND);
  EXPECT_GE(g.graph->legend.rows * g.graph->look.legend.columns, 3);
}

TEST_F(LegendDrawing, NothingIsDrawnWithoutEntriesOrWhenHidden) {
  LineChart g(5);
  for (int16_t s = 0; s < 5; ++s) g.setSeriesWord(KX_ATTR_SERIES_HIDDEN_IN_LEGEND, s, 1);
  g.rebind();
  EXPECT_EQ(DoColorLegend(device.env(), g.graph.get(), &g.acc(), 1), E00_OK);
  EXPECT_THAT(device.calls, IsEmpty());

  LineChart shown(2);
  shown.graph->look.legend.wLegendFlags = 0;
  EXPECT_EQ(DoColorLegend(device.env(), shown.graph.get(), &shown.acc(), 1), E00_OK);
  EXPECT_THAT(device.calls, IsEmpty());
}

TEST_F(LegendDrawing, AStackedUprightLegendInOneColumnRunsBackwards) {
  // Room for one column, then for three.
  for (const int16_t width : {1600, 7000}) {
    device.calls.clear();
    LineChart g(3);
    g.graph->look.type.nRiserLayout = KX_LAYOUT_STACKED;
    g.graph->look.legend.boxLegend.right = int16_t(g.graph->look.legend.boxLegend.left + width);
    const int16_t columns = width == 1600 ? 1 : 3;
    ASSERT_EQ(DoColorLegend(device.env(), g.graph.get(), &g.acc(), 1), E00_OK);
    std::vector<std::string> names;
    for (const auto& [text, series] : texts()) names.push_back(text);
    EXPECT_EQ(g.graph->look.legend.columns, columns);
    if (columns == 1)
      EXPECT_THAT(names, ElementsAre("S2", "S1", "S0"));
    else
      EXPECT_THAT(names, ElementsAre("S0", "S1", "S2"));
  }
}

// A host's row and the chevrons are drawn in their own colours, the row without an outline; the graph's
// swatch looks that lend them their form come back as they were.
TEST_F(LegendDrawing, HostRowsAndChevronsTakeTheirOwnColours) {
  LegendGraph g(KX_TYPE_BARS, {{1, 2}});
  Graph& graph = *g.graph;
  graph.look.legend.boxLegend = {8000, 8000, 15000, -8000};
  ExtraLegendItem item;
  item.shape = 1;
  item.red = 0xFF00;
  item.green = 0x1100;
  item.blue = 0x2200;
  std::strcpy(item.name, "host row");
  graph.legend.extraItems.push_back(item);
  graph.legend.moreEntriesHints = kMoreEntriesAbove;
  const ColorInst area = graph.qualityInfo.arOutline.color, border = graph.qualityInfo.markerLine.color;
  ASSERT_EQ(DoColorLegend(device.env(), g.graph.get(), &g.acc(), 1), E00_OK);
  int hostRows = 0, chevrons = 0;
  for (const RecordedCall& call : device.calls) {
    if (!call.hasArea) continue;
    if (call.object == KX_OBJ_LEGEND_EXTRA_ITEM) {
      ++hostRows;
      EXPECT_EQ(call.area.color.red, 0xFF00);
      EXPECT_EQ(call.area.color.green, 0x1100);
      EXPECT_EQ(call.area.color.blue, 0x2200);
      if (call.hasLine) {
        EXPECT_EQ(call.line.color.colorIndex, KX_COLOR_INDEX_NONE);
      }
    } else if (call.object == KX_OBJ_LEGEND_MORE_HINT) {
      ++chevrons;
      EXPECT_EQ(call.area.color.red, 0x6600);
      EXPECT_EQ(call.area.color.blue, 0x9900);
    }
  }
  EXPECT_GE(hostRows, 1);
  EXPECT_GE(chevrons, 3);
  EXPECT_EQ(graph.qualityInfo.arOutline.color.red, area.red);
  EXPECT_EQ(graph.qualityInfo.arOutline.color.colorIndex, area.colorIndex);
  EXPECT_EQ(graph.qualityInfo.markerLine.color.colorIndex, border.colorIndex);
}

// A legend that no layout placed is fitted into its box by the first drawing, which grows the box and
// keeps the grid; a second drawing of the unchanged graph must show the same picture.
TEST(LegendExport, DrawingTwiceGivesTheSameImage) {
  // A long name wraps in a cell measured for the columns asked for, which the first drawing changes.
  const std::pair<uint16_t, const char*> cases[] = {
      {0, "B"}, {1, "B"}, {0, "Average monthly rainfall in the north"}};
  for (const auto& [depth, name] : cases) {
    LegendGraph g(KX_TYPE_LINES, {{1, 3, 2}, {2, 1, 3}, {3, 2, 1}});
    SetGraphSeriesLabel(g.graph.get(), 1, name);
    ASSERT_EQ(SetGraphAttr(g.graph.get(), 1, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DEPTH_LOOK,
                           const_cast<uint16_t*>(&depth)),
              1);
    std::vector<std::string> images;
    for (int run = 0; run < 2; ++run) {
      void* buffer = nullptr;
      uint32_t size = 0;
      ASSERT_EQ(ExportPNGToMemory_24_AA(g.graph.get(), &buffer, &size, 400, 300, 0, nullptr, 1), E00_OK);
      images.emplace_back(static_cast<const char*>(buffer), size);
      DevBmp_FreeMemory(buffer);
    }
    EXPECT_TRUE(images[0] == images[1]) << depth << " " << name;
  }
}

// A legend that the layout placed keeps the box it was given on every device, whichever draws first: a
// device that sets a name wider, or breaks it elsewhere, draws it in the laid-out cell rather than widen the
// box across the axis title and labels beside it.
TEST(LegendExport, ALaidOutLegendKeepsItsBoxOnEveryDevice) {
  InitQRVLIB();
  GloSetDefaultFontName("LiberationSans-Regular.ttf");
  const std::vector<std::vector<std::string>> names = {{"Orders", "Average basket (EUR)"},
                                                       {"North", "Central region of the network", "South"}};
  const std::pair<int, int> sizes[] = {{320, 240}, {480, 360}, {800, 600}, {1600, 1200}};
  for (const auto& series : names)
    for (const auto& [width, height] : sizes) {
      LegendGraph g(KX_TYPE_BARS, Rows(series.size(), std::vector<double>{3, 5, 4, 6}));
      for (size_t s = 0; s < series.size(); ++s)
        SetGraphSeriesLabel(g.graph.get(), int16_t(s), series[s].c_str());
      ASSERT_EQ(ZR_PlaceDefaultElements(g.graph.get(), 0x807F7F, 0, uint16_t(width), uint16_t(height)),
                E00_OK);
      Box laidOut{};
      GetGraphAttr(g.graph.get(), KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LEGEND_BOX,
                   &laidOut);
      for (const PictureDevice device : {PictureDevice::cairo, PictureDevice::svg, PictureDevice::bitmap}) {
        EXPECT_FALSE(devicePicture(g.graph.get(), device, width, height).pixels.empty());
        Box drawn{};
        GetGraphAttr(g.graph.get(), KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LEGEND_BOX,
                     &drawn);
        EXPECT_TRUE(drawn.left == laidOut.left && drawn.right == laidOut.right && drawn.top == laidOut.top &&
                    drawn.bottom == laidOut.bottom)
            << series.back() << " at " << width << " on " << nameOf(device) << ": laid out " << laidOut.left
            << ".." << laidOut.right << ", drawn " << drawn.left << ".." << drawn.right;
      }
    }
  FiniQRVLIB();
}

}  // namespace
}  // namespace kx::test
