// Long category labels on a whole chart, laid out and drawn on the bitmap device with its real fonts: however
// the layout turns, wraps or skips them and the drawer fits their font, neighbours never overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "graph/detection/det_list.h"
#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "support/pushed_graph.h"

namespace kx {
namespace {

constexpr int kWidth = 800, kHeight = 600;

struct Drawn {
  std::vector<Rect> labels;  // The boxes of the category labels, left to right, in virtual units.
  uint16_t orientation = 0;
  int16_t skip = 0;
};

// A bar chart of `groups` groups named "Regional office number N of the north", its layout chosen on the
// device, then drawn there in detect mode.
Drawn drawChart(int groups, uint16_t autofit, int16_t variant = KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE) {
  GraphPtr graph = test::graphOfSize(1, int16_t(groups));
  SetGraphDocSize(graph, kWidth * 2540.0 / 96, kHeight * 2540.0 / 96);
  for (int g = 0; g < groups; ++g) {
    char text[64];
    std::snprintf(text, sizeof text, "Regional office number %d of the north", g + 1);
    SetGraphGroupsLabel(graph, static_cast<int16_t>(g), text);
    SetGraphRowColData(graph, 0, static_cast<int16_t>(g), 5 + g % 7);
  }
  CreateRisers(graph, 1);
  ChangeGraphType(graph, variant);
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_AUTOFIT_ALL, &autofit);
  constexpr uint32_t kLayout = PDE_FRAME | PDE_TITLE | PDE_SUBTITLE | PDE_FOOTNOTE | PDE_Y1_TITLE |
                               PDE_X_TITLE | PDE_LEGEND | PDE_Y1_LABELS | PDE_X_LABELS | PDE_RESET_FONTS |
                               PDE_GROW_FRAME;
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, kLayout, 0, kWidth, kHeight), E00_OK);
  kx_FreeDevice(ZR_DryRunTheGraph(graph, 1, 1, 1, kWidth, kHeight));

  Drawn drawn;
  drawn.orientation = graph->look.fonts.fntCategoryLabel.orientation;
  drawn.skip = graph->look.axisOrd.nLabelStep;
  DetList* list = graph->editing.detLists[KX_LAYER_GRAPH];
  for (const DetNode* node = MatchDetNode(list, KX_OBJ_CATEGORY_LABEL, KX_ALL, KX_ALL, 0); node;
       node = node->next ? MatchNextDetNode(list, node->next, KX_OBJ_CATEGORY_LABEL, KX_ALL, KX_ALL, 0)
                         : nullptr)
    drawn.labels.push_back(node->bounds);
  std::sort(drawn.labels.begin(), drawn.labels.end(),
            [](const Rect& a, const Rect& b) { return a.left < b.left; });
  FreeGraphPtr(graph);
  return drawn;
}

class CategoryLabelFit : public ::testing::Test {
 protected:
  void SetUp() override {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  void TearDown() override {
    PDE_SetGroupLabelPermissions(1, 1, 1, 1, 1, 1);
    FiniQRVLIB();
  }
};

TEST_F(CategoryLabelFit, NeighbouringLabelsNeverOverlap) {
  struct Case {
    const char* name;
    int groups;
    uint16_t autofit;
    uint16_t mayTurn, mayStagger, maySkip;
    uint16_t orientation;  // as the layout leaves the labels
  };
  const Case cases[] = {
      // Turned, these labels need two lines, so the layout skips some of them.
      {"turned and wrapped", 40, 0, 1, 1, 1, KX_TEXT_TURNED_90},
      // Fitted, the turned labels run along their cell, and wrap in it at the least size.
      {"turned and fitted", 16, 1, 1, 1, 1, KX_TEXT_TURNED_90},
      // Plain labels that do not fit on one line even at the least size wrap within their cell.
      {"plain and fitted", 8, 1, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    PDE_SetGroupLabelPermissions(0, c.mayTurn, c.mayStagger, c.maySkip, 1, 1);
    const Drawn drawn = drawChart(c.groups, c.autofit);
    EXPECT_EQ(drawn.orientation, c.orientation) << c.name;
    ASSERT_GE(drawn.labels.size(), 8u) << c.name;
    for (size_t i = 1; i < drawn.labels.size(); ++i)
      EXPECT_LT(drawn.labels[i - 1].right, drawn.labels[i].left)
          << c.name << ": label " << i - 1 << " reaches into the next (skip " << drawn.skip << ")";
  }
}

// Beside a horizontal chart, fitted labels that fit on one line at no size wrap within their cell, and stay
// on the page.
TEST_F(CategoryLabelFit, FittedLabelsBesideAHorizontalChartStayOnThePage) {
  const Drawn drawn = drawChart(12, 1, KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE);
  ASSERT_EQ(drawn.labels.size(), 12u);
  for (const Rect& label : drawn.labels) EXPECT_GE(label.left, -16383);
}

// Beside a sideways histogram, flat or with the depth look, the layout keeps room for the labels of its bin
// scale, far wider than the one-letter names of the data's groups, so that they stay on the page.
TEST_F(CategoryLabelFit, BinLabelsBesideASidewaysHistogramStayOnThePage) {
  for (uint16_t depth : {uint16_t{0}, uint16_t{1}}) {
    GraphPtr graph = test::graphOfSize(1, 12);
    SetGraphDocSize(graph, kWidth * 2540.0 / 96, kHeight * 2540.0 / 96);
    for (int g = 0; g < 12; ++g) {
      const char name[2] = {char('A' + g), 0};
      SetGraphGroupsLabel(graph, static_cast<int16_t>(g), name);
      SetGraphRowColData(graph, 0, static_cast<int16_t>(g), -100.0 * (10 + g * 37 % 11 * 3));  // to -4000
    }
    CreateRisers(graph, 1);
    ChangeGraphType(graph, KX_VARIANT_HORIZONTAL_HISTOGRAM);
    uint16_t off = 0;
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_AUTOFIT_ALL, &off);
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_DEPTH_LOOK, &depth);
    constexpr uint32_t kLayout = PDE_FRAME | PDE_X_LABELS | PDE_Y1_LABELS | PDE_RESET_FONTS | PDE_GROW_FRAME;
    EXPECT_EQ(ZR_PlaceDefaultElements(graph, kLayout, 0, kWidth, kHeight), E00_OK);
    kx_FreeDevice(ZR_DryRunTheGraph(graph, 1, 1, 1, kWidth, kHeight));
    DetList* list = graph->editing.detLists[KX_LAYER_GRAPH];
    int seen = 0;
    for (const uint16_t object : {KX_OBJ_X_LABEL, KX_OBJ_CATEGORY_LABEL})
      for (const DetNode* node = MatchDetNode(list, object, KX_ALL, KX_ALL, 0); node;
           node = node->next ? MatchNextDetNode(list, node->next, object, KX_ALL, KX_ALL, 0) : nullptr) {
        ++seen;
        EXPECT_GE(node->bounds.left, -16383) << "depth " << depth << ", label " << seen;
      }
    EXPECT_GE(seen, 8) << "depth " << depth;
    FreeGraphPtr(graph);
  }
}

}  // namespace
}  // namespace kx
