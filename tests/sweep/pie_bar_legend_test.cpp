// A pie-bar's legend lists its slices and not the totals series after them, which is no slice: the box
// that the layout gives the legend holds the rows drawn in it and no more, on every device.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kxsdk/kxsdk.h"
#include "support/device_pictures.h"
#include "support/pushed_graph.h"

extern "C" {
#include "gallery.h"
}

namespace kx::test {
namespace {

struct Size {
  int width, height;
};

// Costs by kind over departments as a chart of the variant; a pie-bar's data has the totals too, the last
// kind and the last department.
GraphPtr costsChart(int16_t variant, const std::vector<std::string>& kinds, Size size) {
  const std::vector<std::string> departments = {"Sales", "Works", "Office", "All"};
  const bool totals = variant == KX_VARIANT_PIE_BAR;
  const int16_t slices = int16_t(kinds.size()), series = int16_t(slices + (totals ? 1 : 0));
  const GraphPtr graph = graphOfSize(series, int16_t(departments.size()));
  for (int16_t s = 0; s < series; ++s) {
    SetGraphSeriesLabel(graph, s, s < slices ? kinds[size_t(s)].c_str() : "Total");
    for (int16_t g = 0; g < int16_t(departments.size()); ++g)
      SetGraphRowColData(graph, s, g, s < slices ? 10.0 + 7 * s + 3 * g : 40.0 * slices);
  }
  for (int16_t g = 0; g < int16_t(departments.size()); ++g)
    SetGraphGroupsLabel(graph, g, departments[size_t(g)].c_str());
  SetGraphTitle(graph, "Costs, thousands");
  CreateRisers(graph, uint16_t(series));
  EXPECT_EQ(ChangeGraphType(graph, variant), 1);
  EXPECT_EQ(gallery_lay_out_at(graph, size.width, size.height, 0), 0);
  return graph;
}

// The legend box in the picture's pixels.
Rect legendPixels(GraphPtr graph, Size size) {
  Box box{};
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LEGEND_BOX, &box);
  DrawEnv* device = kx_AllocDevice(KX_DEVICE_BITMAP);
  EXPECT_NE(device, nullptr);
  if (!device) return {};
  EXPECT_EQ(kx_SetSize(device, uint16_t(size.width), uint16_t(size.height)), E00_OK);
  Rect rect{box.left, box.top, box.right, box.bottom};
  vdRect(device, &rect);
  kx_FreeDevice(device);
  return {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
          std::max(rect.top, rect.bottom)};
}

// The first row of each run of rows inside the box that holds a swatch's colour: a pixel whose channels
// stand well apart, as no text's ink and no grey do.
std::vector<int> swatchTops(const Image& picture, const Rect& box) {
  std::vector<int> tops;
  bool before = false;
  for (int y = std::max(0, box.top); y <= std::min(picture.height - 1, box.bottom); ++y) {
    bool coloured = false;
    for (int x = std::max(0, box.left); x <= std::min(picture.width - 1, box.right) && !coloured; ++x) {
      const Argb p = picture.at(x, y);
      const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      coloured = std::max({r, g, b}) - std::min({r, g, b}) > 60;
    }
    if (coloured && !before) tops.push_back(y);
    before = coloured;
  }
  return tops;
}

// The legend's rows as they stand in the picture: the first swatch's top, the step from one to the next,
// and the room that the box leaves below the last row; the step is 0 with fewer than two swatches.
struct Rows {
  size_t count = 0;
  int first = 0, step = 0, below = 0;
};

Rows legendRows(GraphPtr graph, PictureDevice device, Size size) {
  const Rect box = legendPixels(graph, size);
  const std::vector<int> tops = swatchTops(devicePicture(graph, device, size.width, size.height), box);
  Rows rows;
  rows.count = tops.size();
  if (tops.size() < 2) return rows;
  rows.first = tops.front() - box.top;
  rows.step = (tops.back() - tops.front()) / int(tops.size() - 1);
  rows.below = box.bottom - tops.back();
  return rows;
}

// The layout measured a pie-bar's legend with the totals series as one more row, which the drawer never
// draws, and the rows drawn spread over the box that it left: at 320 by 240 the four kinds of costs stood 17
// pixels apart where a pie's stand 13, and at 800 by 600 19 where a pie's stand 15, on every device. The
// legend of a pie-bar stands as that of a pie of the same slices does: rows the same step apart, and the same
// room round them in its box, within a pixel.
TEST(PieBarLegend, TheBoxHoldsTheRowsDrawnAndNoRowForTheTotals) {
  const std::vector<std::vector<std::string>> kindsOf = {
      {"Materials", "Staff", "Energy", "Rent"}, {"Materials", "Staff"}, {"Steel", "Labour", "Power"}};
  std::string all;
  for (const auto& kinds : kindsOf)
    for (const Size size : {Size{320, 240}, Size{800, 600}}) {
      const GraphPtr pieBar = costsChart(KX_VARIANT_PIE_BAR, kinds, size);
      const GraphPtr pie = costsChart(KX_VARIANT_PIE, kinds, size);
      for (const PictureDevice device : kPictureDevices) {
        const std::string at = std::to_string(kinds.size()) + " slices on " + nameOf(device) + " at " +
                               std::to_string(size.width) + ": ";
        const Rows drawn = legendRows(pieBar, device, size), alike = legendRows(pie, device, size);
        if (drawn.count != kinds.size() || alike.count != kinds.size()) {
          all += at + std::to_string(drawn.count) + " and " + std::to_string(alike.count) + " swatches\n";
          continue;
        }
        const auto apart = [](int a, int b) { return std::abs(a - b) > 1; };
        if (apart(drawn.step, alike.step) || apart(drawn.first, alike.first) ||
            apart(drawn.below, alike.below))
          all += at + "rows " + std::to_string(drawn.step) + " apart from " + std::to_string(drawn.first) +
                 " to " + std::to_string(drawn.below) + " above the box's foot, a pie's " +
                 std::to_string(alike.step) + " from " + std::to_string(alike.first) + " to " +
                 std::to_string(alike.below) + "\n";
      }
      FreeGraphPtr(pie);
      FreeGraphPtr(pieBar);
    }
  EXPECT_EQ(all, "");
}

}  // namespace
}  // namespace kx::test
