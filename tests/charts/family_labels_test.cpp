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
// at three sizes, flat and with the depth look, with the font fitted and as the layout left it: no two labels
// meet, under one chart or under two, and none meets the title of the chart under it.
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
      for (uint16_t autofit : {uint16_t{0}, uint16_t{1}})
        for (uint16_t depth : {uint16_t{0}, uint16_t{1}}) {
          const int height = width * 3 / 4;
          GraphPtr graph = makeGraph(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, c.series, c.groups, width, height);
          ASSERT_EQ(SetGraphPresetType(graph, 5, 23), 1);
          SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_AUTOFIT_ALL, &autofit);
          SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_DEPTH_LOOK, &depth);
          const std::vector<Drawn> texts =
              draw(graph, width, height, {KX_OBJ_CATEGORY_LABEL, KX_OBJ_LEGEND_TEXT});
          const std::string where = c.groups[0] + " at " + std::to_string(width) + ", autofit " +
                                    std::to_string(autofit) + ", depth " + std::to_string(depth);
          // As many labels under each chart, at least one where there is room for it at 6 points.
          const auto labels = std::count_if(texts.begin(), texts.end(),
                                            [](const Drawn& d) { return d.object == KX_OBJ_CATEGORY_LABEL; });
          EXPECT_EQ(labels % std::ptrdiff_t(c.series.size()), 0) << where;
          if (width > 320) {
            EXPECT_GE(labels, std::ptrdiff_t(c.series.size())) << where;
          }
          for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j)
              EXPECT_FALSE(overlap(texts[i].box, texts[j].box))
                  << where << ": object " << texts[i].object << " group " << texts[i].group
                  << " meets object " << texts[j].object << " group " << texts[j].group;
          FreeGraphPtr(graph);
        }
}

// Three plants' bar gauges, upright and sideways, their bands outside the track as in the gallery and their
// bezels green, at every size and with the font fitted or not, on the bitmap and the cairo device: no scale
// label's box holds a pixel of the bezel, whether the label stands on the face or beside the gauge, and none
// meets another.
TEST_F(FamilyLabels, BarGaugeScaleLabelsStayOffTheBezel) {
  const test::ScratchFolder folder;
  for (const int width : {320, 800, 1600}) {
    for (int16_t autofit : {int16_t{0}, int16_t{1}}) {
      for (uint16_t upright : {uint16_t{1}, uint16_t{0}}) {
        const int height = width * 3 / 4;
        GraphPtr graph = makeGraph(KX_VARIANT_GAUGE, {"Pressure"}, {"Mill", "Press", "Kiln"}, width, height);
        ASSERT_EQ(SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_ORIENTATION, &upright), 1);
        RangeValue range{1, {0, 0, 0}, 0, 100};
        SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_Y1_RANGE, &range);
        GaugeSettings settings{};
        GetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_GAUGE_SETTINGS, &settings);
        settings.style = 5;
        settings.ringThickness = 25;
        settings.bands[0] = {1, 0, 60};
        SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_GAUGE_SETTINGS, &settings);
        uint32_t outside = 1;
        SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_GAUGE_BAND_POSITION, &outside);
        RGB16 green{0, 0xFFFF, 0};
        SetGraphAttr(graph, 1, KX_OBJ_GAUGE_BEZEL, -3, -3, KX_ATTR_AREA_COLOR, &green);
        SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_AUTOFIT_ALL, &autofit);
        ASSERT_EQ(ZR_PlaceDefaultElements(graph, kLayout, 0, uint16_t(width), uint16_t(height)), E00_OK);
        // The labels' boxes in pixels.
        std::vector<Rect> labels;
        DrawEnv* env = ZR_DryRunTheGraph(graph, 1, 1, 1, uint16_t(width), uint16_t(height));
        DetList* list = graph->editing.detLists[KX_LAYER_GRAPH];
        for (const DetNode* node = MatchDetNode(list, KX_OBJ_Y1_LABEL, KX_ALL, KX_ALL, 0); node;
             node = node->next ? MatchNextDetNode(list, node->next, KX_OBJ_Y1_LABEL, KX_ALL, KX_ALL, 0)
                               : nullptr) {
          Rect box = node->bounds;
          vdRect(env, &box);
          labels.push_back(box);
        }
        kx_FreeDevice(env);
        // Every tick's label, or at least the ends' and one between, and none over another.
        EXPECT_GE(labels.size(), 3u * 3) << width;
        for (size_t i = 0; i < labels.size(); ++i)
          for (size_t j = i + 1; j < labels.size(); ++j) {
            const Rect& a = labels[i];
            const Rect& b = labels[j];
            EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
                << width << " autofit " << autofit << " upright " << upright << ": labels " << i << " and "
                << j << " meet";
          }
        for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO}) {
          const std::string path = folder.path("gauge.png");
          DrawEnv* device = kx_AllocDevice(kind);
          ASSERT_EQ(kx_SetSize(device, uint16_t(width), uint16_t(height)), E00_OK);
          ASSERT_EQ(kx_SetOutputFormat(device, KX_OUTPUT_PNG), E00_OK);
          ASSERT_EQ(kx_DrawBegin(device), E00_OK);
          ASSERT_EQ(kx_ExportToFile(graph, device, path.c_str()), E00_OK);
          kx_DrawEnd(device);
          kx_FreeDevice(device);
          const std::string bytes = folder.read("gauge.png");
          const test::Image image = test::decodeImage(test::Bytes(bytes.begin(), bytes.end()));
          ASSERT_EQ(image.width, width);
          int bezelPixels = 0, covered = 0;
          for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
              const test::Argb p = image.at(x, y);
              if (!((p >> 8 & 255) > 200 && (p >> 16 & 255) < 60 && (p & 255) < 60)) continue;
              ++bezelPixels;
              for (const Rect& r : labels)
                if (std::min(r.left, r.right) < x && x < std::max(r.left, r.right) &&
                    std::min(r.top, r.bottom) < y && y < std::max(r.top, r.bottom)) {
                  ++covered;
                  break;
                }
            }
          EXPECT_GT(bezelPixels, 0) << width;
          EXPECT_EQ(covered, 0) << width << " autofit " << autofit << " upright " << upright << " device "
                                << kind;
        }
        FreeGraphPtr(graph);
      }
    }
  }
}

// A box plot of four depots sent as their hinges, laid out at three sizes: each group's name in the
// statistics table stands under its box, and the table's texts are a readable height, clear of each other and
// of the value axis's labels, and on the page.
TEST_F(FamilyLabels, BoxPlotTableStandsUnderTheBoxesWithRoomForItsRows) {
  const std::vector<std::string> parts = {"Minimum", "First quartile", "Median", "Third quartile", "Maximum"};
  const std::vector<std::string> depots = {"North", "South", "East", "West"};
  const double hinges[5][4] = {
      {12, 18, 9, 15}, {20, 26, 16, 22}, {26, 31, 21, 27}, {33, 38, 27, 35}, {47, 52, 39, 49}};
  for (const int width : {320, 800, 1600}) {
    const int height = width * 3 / 4;
    GraphPtr graph = makeGraph(KX_VARIANT_BOX_PLOT, parts, depots, width, height);
    for (int16_t s = 0; s < 5; ++s)
      for (int16_t g = 0; g < 4; ++g) SetGraphRowColData(graph, s, g, hinges[s][g]);
    EXPECT_EQ(ZR_PlaceDefaultElements(graph, kLayout, 0, uint16_t(width), uint16_t(height)), E00_OK);
    std::vector<Drawn> drawn;
    DrawEnv* env = ZR_DryRunTheGraph(graph, 1, 1, 1, uint16_t(width), uint16_t(height));
    DetList* list = graph->editing.detLists[KX_LAYER_GRAPH];
    for (const uint16_t object :
         {uint16_t{KX_OBJ_BOX_PLOT_BOX}, uint16_t{KX_OBJ_Y1_LABEL}, uint16_t{KX_OBJ_BOX_PLOT_TABLE_CELL_TEXT},
          uint16_t{KX_OBJ_BOX_PLOT_TABLE_GROUP_LABEL}, uint16_t{KX_OBJ_BOX_PLOT_TABLE_SERIES_LABEL}})
      for (const DetNode* node = MatchDetNode(list, object, KX_ALL, KX_ALL, 0); node;
           node = node->next ? MatchNextDetNode(list, node->next, object, KX_ALL, KX_ALL, 0) : nullptr) {
        Rect box = node->bounds;
        vdRect(env, &box);  // pixels, y downwards
        drawn.push_back({object, node->seriesID, node->groupID, box});
      }
    kx_FreeDevice(env);
    std::vector<Drawn> texts, boxes;
    for (const Drawn& d : drawn) (d.object == KX_OBJ_BOX_PLOT_BOX ? boxes : texts).push_back(d);
    int names = 0;
    for (const Drawn& name : texts) {
      if (name.object != KX_OBJ_BOX_PLOT_TABLE_GROUP_LABEL) continue;
      ++names;
      int left = width, right = 0;
      for (const Drawn& b : boxes)
        if (b.group == name.group) left = std::min(left, b.box.left), right = std::max(right, b.box.right);
      const int centre = (name.box.left + name.box.right) / 2;
      EXPECT_TRUE(left <= centre && centre <= right)
          << width << ": the name of group " << name.group << " centred at " << centre << ", its box from "
          << left << " to " << right;
    }
    EXPECT_EQ(names, 4) << width;
    for (size_t i = 0; i < texts.size(); ++i) {
      const Rect& a = texts[i].box;
      EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= width && a.bottom <= height)
          << width << ": object " << texts[i].object << " leaves the picture";
      if (texts[i].object != KX_OBJ_Y1_LABEL) {
        EXPECT_GE(a.bottom - a.top, 8)
            << width << ": object " << texts[i].object << " group " << texts[i].group;
      }
      for (size_t j = i + 1; j < texts.size(); ++j) {
        const Rect& b = texts[j].box;
        EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
            << width << ": object " << texts[i].object << " group " << texts[i].group << " meets object "
            << texts[j].object << " group " << texts[j].group;
      }
    }
    FreeGraphPtr(graph);
  }
}

// The same box plot drawn on the three devices in turn, in draw-and-detect mode: each makes the same room for
// the statistics table and stands its columns alike, whatever its fonts measure. (The table's rows take the
// heights that each device measures its texts at.)
TEST_F(FamilyLabels, BoxPlotMakesTheSameRoomOnEveryDevice) {
  const test::ScratchFolder folder;
  GraphPtr graph = makeGraph(KX_VARIANT_BOX_PLOT, {"Low", "Q1", "Median", "Q3", "High"},
                             {"North", "South", "East", "West"}, 480, 360);
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, kLayout, 0, 480, 360), E00_OK);
  struct Seen {
    std::vector<Rect> boxes;
    std::vector<std::pair<int, int>> columns;
  };
  std::vector<Seen> seen;
  for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG}) {
    DrawEnv* device = kx_AllocDevice(kind);
    ASSERT_EQ(kx_SetSize(device, 480, 360), E00_OK);
    ASSERT_EQ(kx_SetOutputFormat(device, kind == KX_DEVICE_SVG ? KX_OUTPUT_SVG : KX_OUTPUT_PNG), E00_OK);
    DESetDrawMode(device, KX_MODE_DRAW_AND_DETECT);
    ASSERT_EQ(kx_DrawBegin(device), E00_OK);
    EXPECT_EQ(kx_ExportToFile(graph, device, folder.path("box").c_str()), E00_OK);
    kx_DrawEnd(device);
    kx_FreeDevice(device);
    Seen s;
    DetList* list = graph->editing.detLists[KX_LAYER_GRAPH];
    for (const uint16_t object : {uint16_t{KX_OBJ_BOX_PLOT_BOX}, uint16_t{KX_OBJ_BOX_PLOT_TABLE_CELL_TEXT},
                                  uint16_t{KX_OBJ_BOX_PLOT_TABLE_GROUP_LABEL}})
      for (const DetNode* node = MatchDetNode(list, object, KX_ALL, KX_ALL, 0); node;
           node = node->next ? MatchNextDetNode(list, node->next, object, KX_ALL, KX_ALL, 0) : nullptr) {
        if (object == KX_OBJ_BOX_PLOT_BOX)
          s.boxes.push_back(node->bounds);
        else
          s.columns.emplace_back(node->bounds.left, node->bounds.right);
      }
    EXPECT_FALSE(s.boxes.empty() || s.columns.empty()) << "device " << kind;
    seen.push_back(s);
  }
  for (size_t d = 1; d < seen.size(); ++d) {
    ASSERT_EQ(seen[d].boxes.size(), seen[0].boxes.size());
    for (size_t i = 0; i < seen[0].boxes.size(); ++i) {
      const Rect& a = seen[0].boxes[i];
      const Rect& b = seen[d].boxes[i];
      EXPECT_TRUE(a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom)
          << "box " << i << " on device " << d << ": " << b.left << " " << b.top << " " << b.right << " "
          << b.bottom << ", on the bitmap " << a.left << " " << a.top << " " << a.right << " " << a.bottom;
    }
    EXPECT_EQ(seen[d].columns, seen[0].columns) << "device " << d;
  }
  FreeGraphPtr(graph);
}

}  // namespace
}  // namespace kx
