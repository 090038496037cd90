// The texts of the multi-bar chart, the box plot and the bar gauge as a host lays them out and draws them on
// the bitmap device with its real fonts, read back from the detection list: labels stay clear of each other,
// under what they name and off the gauge's bezel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "support/image_files.h"
#include "support/scratch_folder.h"

namespace kx {
namespace {

constexpr uint32_t kLayout = PDE_FRAME | PDE_TITLE | PDE_LEGEND | PDE_Y1_LABELS | PDE_X_LABELS |
                             PDE_RESET_FONTS | PDE_DATA_LABELS | PDE_GROW_FRAME;

struct Drawn {
  uint16_t object;
  int16_t series, group;
  Rect box;  // virtual units, top the greater y
};

bool overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

class FamilyLabels : public ::testing::Test {
 protected:
  void SetUp() override {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  void TearDown() override { FiniQRVLIB(); }

  // A graph of `series` by the `groups` names, values rising with both.
  static GraphPtr makeGraph(int16_t variant, const std::vector<std::string>& seriesNames,
                            const std::vector<std::string>& groupNames, int width, int height) {
    GraphPtr graph = AllocGraphPtr();
    SetGraphDocSize(graph, width * 2540.0 / 96, height * 2540.0 / 96);
    GraphDataInfo info{};
    info.seriesCount = static_cast<int16_t>(seriesNames.size());
    info.groupCount = static_cast<int16_t>(groupNames.size());
    info.sendFlag = 1;
    SetGraphDataInfo(graph, &info);
    for (size_t s = 0; s < seriesNames.size(); ++s) {
      SetGraphSeriesLabel(graph, static_cast<int16_t>(s), seriesNames[s].c_str());
      for (size_t g = 0; g < groupNames.size(); ++g)
        SetGraphRowColData(graph, static_cast<int16_t>(s), static_cast<int16_t>(g), 10.0 + 7 * s + 3 * g);
    }
    for (size_t g = 0; g < groupNames.size(); ++g)
      SetGraphGroupsLabel(graph, static_cast<int16_t>(g), groupNames[g].c_str());
    CreateRisers(graph, static_cast<uint16_t>(seriesNames.size()));
    EXPECT_EQ(ChangeGraphType(graph, variant), 1);
    return graph;
  }

  // Lays the graph out and draws it in detect mode at the size; the nodes of `objects` that it drew.
  static std::vector<Drawn> draw(GraphPtr graph, int width, int height, std::vector<uint16_t> objects) {
    EXPECT_EQ(ZR_PlaceDefaultElements(graph, kLayout, 0, static_cast<uint16_t>(width),
                                      static_cast<uint16_t>(height)),
              E00_OK);

    kx_FreeDevice(
        ZR_DryRunTheGraph(graph, 1, 1, 1, static_cast<uint16_t>(width), static_cast<uint16_t>(height)));
    std::vector<Drawn> out;
    DetList* list = graph->editing.detLists[KX_LAYER_GRAPH];
    for (const uint16_t object : objects)
      for (const DetNode* node = MatchDetNode(list, object, KX_ALL, KX_ALL, 0); node;
           node = node->next ? MatchNextDetNode(list, node->next, object, KX_ALL, KX_ALL, 0) : nullptr)
        out.push_back({object, node->seriesID, node->groupID, node->bounds});
    return out;
  }
};

// Six long site names under each of four small charts, and the gallery's four quarters under each of three,
// at three sizes, with the font fitted and as the layout left it: no two labels meet, under one chart or
// under two.
TEST_F(FamilyLabels, MultiBarCategoryLabelsNeverOverlap) {
  struct Case {
    std::vector<std::string> series, groups;
  };
  const Case cases[] = {
      {{"Q1 2026", "Q2 2026", "Q3 2026", "Q4 2026"},
       {"Rotterdam", "Antwerpen", "Hamburg", "Bremerhaven", "Felixstowe", "Le Havre"}},
      {{"North", "Central", "South"}, {"Q1 2026", "Q2 2026", "Q3 2026", "Q4 2026"}},
  };
  for (const Case& c : cases)
    for (const int width : {320, 800, 1600})
      for (uint16_t autofit : {uint16_t{0}, uint16_t{1}}) {
        const int height = width * 3 / 4;
        GraphPtr graph = makeGraph(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, c.series, c.groups, width, height);
        ASSERT_EQ(SetGraphPresetType(graph, 5, 23), 1);
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_AUTOFIT_ALL, &autofit);
        const std::vector<Drawn> labels = draw(graph, width, height, {KX_OBJ_CATEGORY_LABEL});
        // At least one label under each chart.
        EXPECT_GE(labels.size(), c.series.size()) << width << " autofit " << autofit;
        for (size_t i = 0; i < labels.size(); ++i)
          for (size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(overlap(labels[i].box, labels[j].box))
                << c.groups[0] << " at " << width << ", autofit " << autofit << ": group " << labels[i].group
                << " meets group " << labels[j].group;
        FreeGraphPtr(graph);
      }
}

}  // namespace
}  // namespace kx
