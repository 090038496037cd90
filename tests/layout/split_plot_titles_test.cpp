// The two value titles of a split plot, each beside its own band: upright, each turned beside the scales and
// centred on its band, the Y2 title beside the lower one; on its side, both under the scales, the Y2 title
// under the left half. Every split variant draws both on every device at every size, apart, within the
// picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "kxsdk/kxsdk.h"
#include "support/device_pictures.h"
#include "support/library_fixture.h"
#include "support/pushed_graph.h"
#include "support/svg_document.h"

namespace kx::test {
namespace {

struct Variant {
  int16_t variant;
  const char* name;
  bool upright;
};
constexpr Variant kSplitVariants[] = {
    {KX_VARIANT_VERTICAL_AREA_BIPOLAR_ABSOLUTE, "upright areas", true},
    {KX_VARIANT_VERTICAL_AREA_BIPOLAR_STACKED, "upright stacked areas", true},
    {KX_VARIANT_HORIZONTAL_AREA_BIPOLAR_ABSOLUTE, "areas on their side", false},
    {KX_VARIANT_HORIZONTAL_AREA_BIPOLAR_STACKED, "stacked areas on their side", false},
    {KX_VARIANT_VERTICAL_BAR_BIPOLAR_ABSOLUTE, "upright bars", true},
    {KX_VARIANT_VERTICAL_BAR_BIPOLAR_SIDE_BY_SIDE, "upright bars side by side", true},
    {KX_VARIANT_VERTICAL_BAR_BIPOLAR_STACKED, "upright stacked bars", true},
    {KX_VARIANT_HORIZONTAL_BAR_BIPOLAR_ABSOLUTE, "bars on their side", false},
    {KX_VARIANT_HORIZONTAL_BAR_BIPOLAR_SIDE_BY_SIDE, "bars side by side on their side", false},
    {KX_VARIANT_HORIZONTAL_BAR_BIPOLAR_STACKED, "stacked bars on their side", false},
    {KX_VARIANT_VERTICAL_LINE_BIPOLAR_ABSOLUTE, "upright lines", true},
    {KX_VARIANT_VERTICAL_LINE_BIPOLAR_STACKED, "upright stacked lines", true},
    {KX_VARIANT_HORIZONTAL_LINE_BIPOLAR_ABSOLUTE, "lines on their side", false},
    {KX_VARIANT_HORIZONTAL_LINE_BIPOLAR_STACKED, "stacked lines on their side", false},
};

constexpr const char* kEntries = "Entries (thousands)";
constexpr const char* kExits = "Exits (thousands)";

// Gate counts of five days: the first two series stand on Y1, the others on Y2. The title `inked` (an object
// id, or 0 for none) is drawn in `ink`, the other texts in black.
GraphPtr gateCounts(int16_t variant, uint16_t inked, const RGB16& ink) {
  constexpr double kCounts[4][5] = {{3, 5, 7, 4, 6}, {2, 3, 4, 5, 3}, {4, 6, 5, 3, 2}, {1, 2, 3, 2, 1}};
  const char* const series[] = {"North in", "South in", "North out", "South out"};
  const char* const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri"};
  const GraphPtr graph = graphOfSize(4, 5);
  for (int16_t s = 0; s < 4; ++s) {
    SetGraphSeriesLabel(graph, s, series[s]);
    for (int16_t g = 0; g < 5; ++g) SetGraphRowColData(graph, s, g, kCounts[s][g]);
  }
  for (int16_t g = 0; g < 5; ++g) SetGraphGroupsLabel(graph, g, days[g]);
  SetGraphTitle(graph, "Gate counts");
  CreateRisers(graph, 4);
  EXPECT_EQ(ChangeGraphType(graph, variant), 1);
  EXPECT_EQ(SetGraphY1AxisTitle(graph, kEntries), 1);
  EXPECT_EQ(SetGraphY2AxisTitle(graph, kExits), 1);
  uint16_t on = 1;
  for (const uint16_t code : {KX_ATTR_Y1_TITLE_SHOWN, KX_ATTR_Y2_TITLE_SHOWN})
    EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code, &on), 1);
  RGB16 colour = ink;
  if (inked) {
    EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, inked, KX_ALL, KX_ALL, KX_ATTR_FONT_COLOR, &colour), 1);
  }
  return graph;
}

struct PixelBox {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
  int middleX() const { return (left + right) / 2; }
  int middleY() const { return (top + bottom) / 2; }
  bool meets(const PixelBox& other) const {
    return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
  }
};

// The pixels where a title drawn in red and the same title drawn in blue differ: that title's ink alone,
// since a text's colour moves nothing else.
PixelBox titleInk(const Variant& v, uint16_t title, PictureDevice device, int width, int height) {
  Image pictures[2];
  const RGB16 inks[2] = {{0xFFFF, 0, 0}, {0, 0, 0xFFFF}};
  for (int i = 0; i < 2; ++i) {
    const GraphPtr graph = gateCounts(v.variant, title, inks[i]);
    SetGraphDocSize(graph, width * 2540.0 / 96, height * 2540.0 / 96);
    EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, PDE_SIDE_RIGHT, uint16_t(width), uint16_t(height)),
              E00_OK);
    pictures[i] = devicePicture(graph, device, width, height, true, true, PageGround::opaque);
    FreeGraphPtr(graph);
  }
  PixelBox box;
  if (pictures[0].width != width || pictures[1].width != width) return box;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (channelChange(pictures[0].at(x, y), pictures[1].at(x, y)) < 48) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y),
             box.count + 1};
    }
  return box;
}

using SplitPlotTitles = Library;

TEST_F(SplitPlotTitles, EverySplitVariantDrawsBothTitlesApartWhereTheirBandsStand) {
  constexpr int kSizes[][2] = {{320, 240}, {800, 600}, {1600, 1200}};
  for (const Variant& v : kSplitVariants)
    for (const auto& size : kSizes) {
      const int width = size[0], height = size[1];
      // The SVG holds both texts whole.
      const GraphPtr graph = gateCounts(v.variant, 0, {});
      SetGraphDocSize(graph, width * 2540.0 / 96, height * 2540.0 / 96);
      EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, PDE_SIDE_RIGHT, uint16_t(width), uint16_t(height)),
                E00_OK);
      const Bytes svg = deviceFile(graph, PictureDevice::svg, width, height);
      FreeGraphPtr(graph);
      const SvgDocument document(std::string(svg.begin(), svg.end()));
      for (const auto& [object, text] :
           {std::pair{KX_OBJ_Y1_TITLE, kEntries}, std::pair{KX_OBJ_Y2_TITLE, kExits}}) {
        const std::vector<SvgElement> texts = document.texts({.object = object});
        EXPECT_TRUE(
            std::any_of(texts.begin(), texts.end(), [&](const SvgElement& e) { return e.text == text; }))
            << v.name << " at " << width << " x " << height << ": no SVG text \"" << text << "\"";
      }
      for (const PictureDevice device : kPictureDevices) {
        const std::string where = std::string(v.name) + " at " + std::to_string(width) + " x " +
                                  std::to_string(height) + " on " + nameOf(device);
        const PixelBox y1 = titleInk(v, KX_OBJ_Y1_TITLE, device, width, height);
        const PixelBox y2 = titleInk(v, KX_OBJ_Y2_TITLE, device, width, height);
        // A line of text some 9 pixels high leaves far more than this much ink.
        EXPECT_GT(y1.count, 30) << where << ": the Y1 title is not drawn";
        EXPECT_GT(y2.count, 30) << where << ": the Y2 title is not drawn";
        if (y1.count <= 30 || y2.count <= 30) continue;
        EXPECT_FALSE(y1.meets(y2)) << where << ": the two titles run into each other";
        // A title cut at the picture's edge leaves ink in its outer rows or columns.
        for (const PixelBox& box : {y1, y2})
          EXPECT_TRUE(box.left > 0 && box.top > 0 && box.right < width - 1 && box.bottom < height - 1)
              << where << ": a title reaches the picture's edge";
        if (v.upright) {
          EXPECT_GT(y2.middleY(), y1.middleY()) << where << ": the Y2 title does not stand by the lower band";
        } else {
          EXPECT_LT(y2.middleX(), y1.middleX())
              << where << ": the Y2 title does not stand under the left half";
        }
      }
    }
}

}  // namespace
}  // namespace kx::test
