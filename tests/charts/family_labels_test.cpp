// The texts of the multi-bar chart, the box plot, the bar gauge and the lipstick as a host lays them out and
// draws them on the bitmap device with its real fonts, read back from the detection list: labels stay clear
// of each other, under what they name and off the gauge's bezel. And those texts, which the charts fit to
// their room as they draw, fitted alike on the bitmap, cairo and SVG devices: the same labels shown, in the
// same places, at the same size, read back from the detection list that each device's own export records and
// from the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "graph/graph.h"
#include "kxsdk/kxsdk.h"
#include "support/device_pictures.h"
#include "support/image_files.h"
#include "support/scratch_folder.h"
#include "support/svg_document.h"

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

// The nodes of `objects` that the graph's detection list holds, each with its box in the device's pixels.
template <class Node>
std::vector<Node> nodesInPixels(GraphPtr graph, DrawEnv* env, const std::vector<uint16_t>& objects) {
  std::vector<Node> nodes;
  DetList* list = graph->editing.detLists[KX_LAYER_GRAPH];
  for (const uint16_t object : objects)
    for (const DetNode* node = MatchDetNode(list, object, KX_ALL, KX_ALL, 0); node;
         node = node->next ? MatchNextDetNode(list, node->next, object, KX_ALL, KX_ALL, 0) : nullptr) {
      Rect box = node->bounds;
      vdRect(env, &box);
      nodes.push_back({object, node->seriesID, node->groupID, box});
    }
  return nodes;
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

  // The graph's gauges made upright or sideways bar gauges on a scale of 0 to `top`, their band strips `ring`
  // percent of the track's width: the settings, to which the caller adds its bands.
  static GaugeSettings barGauges(GraphPtr graph, uint16_t upright, double top, int16_t ring) {
    EXPECT_EQ(SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_ORIENTATION, &upright), 1);
    RangeValue range{1, {0, 0, 0}, 0, top};
    SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_Y1_RANGE, &range);
    GaugeSettings settings{};
    GetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_GAUGE_SETTINGS, &settings);
    settings.style = 5;
    settings.ringThickness = ring;
    return settings;
  }

  // Three plants' bar gauges, upright or sideways, with a band outside the track as in the gallery or none.
  static GraphPtr pressureGauges(int width, int height, uint16_t upright, bool band = true) {
    GraphPtr graph = makeGraph(KX_VARIANT_GAUGE, {"Pressure"}, {"Mill", "Press", "Kiln"}, width, height);
    GaugeSettings settings = barGauges(graph, upright, 100, 25);
    if (band) settings.bands[0] = {1, 0, 60};
    SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_GAUGE_SETTINGS, &settings);
    uint32_t outside = 1;
    if (band) SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_GAUGE_BAND_POSITION, &outside);
    return graph;
  }

  // Four silos' upright bar gauges in a row (or, `upright` 0, on their sides one under another) on a scale
  // of 0 to 1,000 t (in units of `unit` t), with three bands along the track and the reorder level as a
  // marker, their bezels green and their scale's labels red, under a title of two lines at 320 by 240.
  static GraphPtr siloGauges(int width, int height, uint16_t upright, double unit = 1) {
    GraphPtr graph = makeGraph(KX_VARIANT_GAUGE, {"Grain in store (t)", "Reorder level (t)"},
                               {"1", "2", "3", "4"}, width, height);
    SetGraphTitle(graph, "Silos 1 to 4 from the left, tonnes on 3 April 2026");
    const uint16_t off = 0;
    SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_AUTOFIT_ALL, const_cast<uint16_t*>(&off));
    SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_SUBTITLE_SHOWN, const_cast<uint16_t*>(&off));
    SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_FOOTNOTE_SHOWN, const_cast<uint16_t*>(&off));
    const double tonnes[2][4] = {{612.5, 188, 1040, 0.8}, {250, 250, 300, 150}};
    for (int16_t s = 0; s < 2; ++s)
      for (int16_t g = 0; g < 4; ++g) SetGraphRowColData(graph, s, g, tonnes[s][g] * unit);
    GaugeSettings settings = barGauges(graph, upright, 1000 * unit, 30);
    settings.bands[0] = {1, 0, 200 * unit};
    settings.bands[1] = {1, 200 * unit, 900 * unit};
    settings.bands[2] = {1, 900 * unit, 1000 * unit};
    SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_GAUGE_SETTINGS, &settings);
    const int16_t markers = 1, markerSize = 400, perRow = upright ? 4 : 1;
    SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_GAUGE_MARKER_POINTERS, const_cast<int16_t*>(&markers));
    SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_MARKER_SIZE, const_cast<int16_t*>(&markerSize));
    EXPECT_EQ(SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_PIES_PER_ROW, const_cast<int16_t*>(&perRow)), 1);
    RGB16 green{0, 0xFFFF, 0}, red{0xFFFF, 0, 0};
    SetGraphAttr(graph, 1, KX_OBJ_GAUGE_BEZEL, -3, -3, KX_ATTR_AREA_COLOR, &green);
    SetGraphAttr(graph, 1, KX_OBJ_Y1_LABEL, -3, -3, KX_ATTR_FONT_COLOR, &red);
    return graph;
  }

  // The red ink of the silo gauges' scale labels: how many pixels, how many of them touch a green bezel, and
  // how many stand on the picture's left or right edge.
  struct LabelInk {
    int pixels = 0, onABezel = 0, atTheEdge = 0;
  };
  static LabelInk labelInkOf(const test::Image& image) {
    const auto green = [](test::Argb p) {
      return (p >> 24) > 200 && (p >> 8 & 255) > 200 && (p >> 16 & 255) < 60 && (p & 255) < 60;
    };
    const auto red = [](test::Argb p) {
      return (p >> 24) > 200 && (p >> 16 & 255) > 180 && (p >> 8 & 255) < 90 && (p & 255) < 90;
    };
    LabelInk ink;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        if (!red(image.at(x, y))) continue;
        ++ink.pixels;
        ink.atTheEdge += x == 0 || x == image.width - 1;
        bool touches = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int u = x + dx, v = y + dy;
            touches |= u >= 0 && v >= 0 && u < image.width && v < image.height && green(image.at(u, v));
          }
        ink.onABezel += touches;
      }
    return ink;
  }

  // A water company's seven sources, named in some 30 characters, as an upright lipstick of the mean
  // abstraction (series 0, drawn as bars, blue) against the licence (series 1, markers alone, green), each
  // pair's difference written at its end in two decimals. The last source has no licence; the third ran
  // over its licence, so there the licence is the lower.
  static GraphPtr abstractionLipstick(int width, int height) {
    GraphPtr graph =
        makeGraph(KX_VARIANT_VERTICAL_LINE_ABSOLUTE, {"Mean abstraction", "Licensed daily limit"},
                  {"River Wenning intake at Bentham Mill", "Stainforth boreholes 1 to 4 (chalk)",
                   "Lower Ribble gravel wells, east bank", "Cow Ark spring (gravity main)",
                   "Hodder reservoir draw-off tower", "Settle Road emergency borehole",
                   "Greta river intake, trial licence"},
                  width, height);
    const double megalitres[2][7] = {{38.6, 21.4, 14.9, 0.62, 46.3, 3.8, 6.25},
                                     {45.0, 24.0, 13.5, 0.90, 52.0, 10.0, 0}};
    for (int16_t s = 0; s < 2; ++s)
      for (int16_t g = 0; g < 7; ++g) SetGraphRowColData(graph, s, g, megalitres[s][g]);
    _SetGraphRowColData(graph, 1, 6, nullptr);
    SetGraphPresetType(graph, KX_PRESET_SPECIAL, KX_ENTRY_LIPSTICK);
    const SeriesColorValue blue{0, 0, 0, 0xFFFF}, green{1, 0, 0xFFFF, 0};
    SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_SERIES_COLOR, const_cast<SeriesColorValue*>(&blue));
    SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_SERIES_COLOR, const_cast<SeriesColorValue*>(&green));
    const RGB16 dark{0x4040, 0x4040, 0x4040};
    const uint16_t pixel = 50, asBars = 1, off = 0, values = 1, twoDecimals = 4;
    SetGraphAttr(graph, 1, KX_OBJ_Y1_AXIS_LINE, -3, -3, KX_ATTR_LINE_COLOR, const_cast<RGB16*>(&dark));
    SetGraphAttr(graph, 1, KX_OBJ_Y1_AXIS_LINE, -3, -3, KX_ATTR_LINE_WIDTH, const_cast<uint16_t*>(&pixel));
    SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_AUTOFIT_ALL, const_cast<uint16_t*>(&off));
    EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, 0, KX_ALL, KX_ATTR_SERIES_RISER_KIND,
                           const_cast<uint16_t*>(&asBars)),
              1);
    const SeriesWordValue markersAlone = {1, 1};
    const int16_t markerSize = 300;
    EXPECT_EQ(SetGraphAttr(graph, 1, 1, 1, -3, KX_ATTR_SERIES_DISPLAY_MODE,
                           const_cast<SeriesWordValue*>(&markersAlone)),
              1);
    SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_MARKER_SIZE, const_cast<int16_t*>(&markerSize));
    EXPECT_EQ(SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_DATA_LABEL_FLAGS, const_cast<uint16_t*>(&values)), 1);
    SetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_DATA_LABEL_FORMAT_CODE, const_cast<uint16_t*>(&twoDecimals));
    return graph;
  }

  // Lays the graph out at the size; the boxes in device pixels (top the smaller y) of the nodes of `object`
  // that a dry run drew, and the plot frame's.
  struct InPixels {
    std::vector<Drawn> nodes;
    Rect frame;
  };
  static InPixels drawnInPixels(GraphPtr graph, int width, int height, std::vector<uint16_t> objects) {
    EXPECT_EQ(ZR_PlaceDefaultElements(graph, kLayout, 0, static_cast<uint16_t>(width),
                                      static_cast<uint16_t>(height)),
              E00_OK);
    DrawEnv* env =
        ZR_DryRunTheGraph(graph, 1, 1, 1, static_cast<uint16_t>(width), static_cast<uint16_t>(height));
    InPixels out{nodesInPixels<Drawn>(graph, env, objects), {}};
    Box frame{};
    GetGraphAttr(graph, 1, 1, -3, -3, KX_ATTR_PLOT_FRAME_BOX, &frame);
    out.frame = {frame.left, frame.top, frame.right, frame.bottom};
    vdRect(env, &out.frame);
    kx_FreeDevice(env);
    return out;
  }

  // A box plot of four depots sent as their hinges.
  static GraphPtr depotBoxPlot(int width, int height) {
    const std::vector<std::string> parts = {"Minimum", "First quartile", "Median", "Third quartile",
                                            "Maximum"};
    const std::vector<std::string> depots = {"North", "South", "East", "West"};
    const double hinges[5][4] = {
        {12, 18, 9, 15}, {20, 26, 16, 22}, {26, 31, 21, 27}, {33, 38, 27, 35}, {47, 52, 39, 49}};
    GraphPtr graph = makeGraph(KX_VARIANT_BOX_PLOT, parts, depots, width, height);
    for (int16_t s = 0; s < 5; ++s)
      for (int16_t g = 0; g < 4; ++g) SetGraphRowColData(graph, s, g, hinges[s][g]);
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

// Three plants' bar gauges, their bezels green, at every size and with the font fitted or not, on the bitmap
// and the cairo device: no scale label's box holds a pixel of the bezel, whether the label stands on the face
// or beside the gauge, and none meets another.
TEST_F(FamilyLabels, BarGaugeScaleLabelsStayOffTheBezel) {
  const test::ScratchFolder folder;
  for (const int width : {320, 800, 1600}) {
    for (int16_t autofit : {int16_t{0}, int16_t{1}}) {
      for (uint16_t upright : {uint16_t{1}, uint16_t{0}}) {
        const int height = width * 3 / 4;
        GraphPtr graph = pressureGauges(width, height, upright);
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

// Four silos' bar gauges at 320 by 240, where their scale's labels do not fit the faces and stand beside the
// bezels, and at 800 by 600, upright in a row and on their sides one under another, on every device and on an
// opaque and a clear page: no label's ink stands on a bezel or touches one. At 320 by 240 the labels of the
// second to fourth upright gauges stood over the bezel and the track of the gauge to their left, and the
// neighbour's outline cut a "0" to read ")"; where the first gauge's labels had no room beside the row, the
// picture's edge pushed them onto its own bezel.
TEST_F(FamilyLabels, BarGaugeScaleLabelsKeepOffTheGaugesBeside) {
  for (const int width : {320, 800})
    for (const uint16_t upright : {uint16_t{1}, uint16_t{0}}) {
      const int height = width * 3 / 4;
      GraphPtr graph = siloGauges(width, height, upright);
      ASSERT_EQ(ZR_PlaceDefaultElements(graph, kLayout, 0, uint16_t(width), uint16_t(height)), E00_OK);
      for (const test::PictureDevice device : test::kPictureDevices)
        for (const test::PageGround ground : test::kPageGrounds) {
          const std::string where = std::to_string(width) + (upright ? " upright " : " on its side ") +
                                    test::nameOf(device) + " " + test::pageName(ground);
          const test::Image image = test::devicePicture(graph, device, width, height, true, true, ground);
          ASSERT_EQ(image.width, width) << where;
          const LabelInk ink = labelInkOf(image);
          // At 800 by 600 the faces hold them; at 320 by 240 this layout leaves the first gauge too little
          // room beside the row, and there they give way too rather than stand on its bezel.
          if (width == 800) {
            EXPECT_GT(ink.pixels, 0) << where;
          }
          EXPECT_EQ(ink.onABezel, 0) << where;
        }
      FreeGraphPtr(graph);
    }
}

// Four upright bar gauges in a row on scales of tiny values, at three sizes, on every device. A scale of 0 to
// 1e-10 t steps by 1e-11, and its labels show the step's eleven decimals, "0.00000000001" to "0.00000000010",
// and "0"; one of 0 to 1e-13 t steps by 1e-14, whose labels but 0 lie below 1e-13, where the general format
// writes a value with a power of ten, and reads "0.0e+00", "1.0e-14", ... "1.0e-13": one decimal, as the
// step is a tenth of the largest. Every label drawn is one of those, the first gauge, which reads for the
// row, shows the scale's start at least, and no label stands on a bezel or at the picture's edge. Each scale
// showed no label at all: the first gauge's labels, too wide at their size, gave way with the rest, and the
// second scale read "0.00000000000001".
TEST_F(FamilyLabels, BarGaugeScalesOfTinyValuesShowTheLabelsThatStand) {
  struct Scale {
    double unit;
    std::vector<int> shownAt;        // the widths at which the first gauge shows labels
    std::vector<std::string> texts;  // from the start
  };
  // At 320 and 480 wide "0.0e+00" and its like, as wide as each other, do not stand beside the row even at
  // 6 points.
  const Scale scales[] = {
      {1e-13,
       {320, 480, 800},
       {"0", "0.00000000001", "0.00000000002", "0.00000000003", "0.00000000004", "0.00000000005",
        "0.00000000006", "0.00000000007", "0.00000000008", "0.00000000009", "0.00000000010"}},
      {1e-16,
       {800},
       {"0.0e+00", "1.0e-14", "2.0e-14", "3.0e-14", "4.0e-14", "5.0e-14", "6.0e-14", "7.0e-14", "8.0e-14",
        "9.0e-14", "1.0e-13"}}};
  for (const Scale& scale : scales)
    for (const int width : {320, 480, 800}) {
      const int height = width * 3 / 4;
      GraphPtr graph = siloGauges(width, height, 1, scale.unit);
      ASSERT_EQ(ZR_PlaceDefaultElements(graph, kLayout, 0, uint16_t(width), uint16_t(height)), E00_OK);
      const std::string at = std::to_string(width) + " on 0 to " + scale.texts.back();
      // The texts as the SVG writes them, and which gauge each stands beside: the first gauge's cell is the
      // left quarter of the plot, its labels left of its track.
      const test::Bytes svg = test::deviceFile(graph, test::PictureDevice::svg, width, height);
      const test::SvgDocument document(
          std::string_view(reinterpret_cast<const char*>(svg.data()), svg.size()));
      ASSERT_TRUE(document.wellFormed()) << at;
      std::vector<std::string> shown;
      for (const test::SvgElement& text : document.texts({KX_OBJ_Y1_LABEL, {}, {}})) {
        EXPECT_NE(std::find(scale.texts.begin(), scale.texts.end(), text.text), scale.texts.end())
            << at << ": \"" << text.text << "\"";
        shown.push_back(text.text);
      }
      const bool shows = std::find(scale.shownAt.begin(), scale.shownAt.end(), width) != scale.shownAt.end();
      EXPECT_EQ(std::find(shown.begin(), shown.end(), scale.texts.front()) != shown.end(), shows) << at;
      for (const test::PictureDevice device : test::kPictureDevices) {
        const std::string where = at + " " + test::nameOf(device);
        const test::Image image =
            test::devicePicture(graph, device, width, height, true, true, test::PageGround::opaque);
        ASSERT_EQ(image.width, width) << where;
        const LabelInk ink = labelInkOf(image);
        EXPECT_EQ(ink.pixels > 0, shows) << where;
        EXPECT_EQ(ink.onABezel, 0) << where;
        EXPECT_EQ(ink.atTheEdge, 0) << where;
      }
      FreeGraphPtr(graph);
    }
}

// Four silos' gauges on their sides one under another, at three sizes, on every device: each scale's labels
// stand under their gauge where their ink keeps a row of pixels clear of the next gauge's bezel, and do keep
// it. At 480 by 360 the scales of the first three gave way, judged by their boxes, whose leading under the
// digits reached the next bezel, where the digits' ink stood two pixels clear of it.
TEST_F(FamilyLabels, BarGaugesOnTheirSidesKeepTheScalesWhoseInkStandsClear) {
  // The labels' ink, antialiased edges too, and the bezels' fill and outlines.
  const auto ink = [](test::Argb p) {
    const int r = p >> 16 & 255, g = p >> 8 & 255, b = p & 255;
    return (p >> 24) > 100 && r - std::max(g, b) > 40;
  };
  const auto bezel = [](test::Argb p) {
    const int r = p >> 16 & 255, g = p >> 8 & 255, b = p & 255;
    return (p >> 24) > 200 && ((g > 200 && r < 60 && b < 60) || (r < 90 && g < 90 && b < 90));
  };
  // The gauges that show their scales, by size: at 320 by 240 the gaps between the gauges are narrower than
  // the ink of a line at the least readable size, and only the last gauge's scale stands, under the row; at
  // 480 by 360 each stands in the gap under its gauge, and at 800 by 600 each within its gauge's face.
  const std::map<int, size_t> scales = {{320, 1}, {480, 4}, {800, 4}};
  for (const auto& [width, expected] : scales) {
    const int height = width * 3 / 4;
    GraphPtr graph = siloGauges(width, height, 0);
    // A legend of a longer name leaves the gauges shorter, and so less high, than their scale's labels
    // need within their faces at 480 by 360: they stand under them.
    SetGraphSeriesLabel(graph, 0, "Grain in store at the morning count (t)");
    ASSERT_EQ(ZR_PlaceDefaultElements(graph, kLayout, 0, uint16_t(width), uint16_t(height)), E00_OK);
    // A gauge's labels stand on one line: one baseline of the SVG's texts a scale.
    const test::Bytes svg = test::deviceFile(graph, test::PictureDevice::svg, width, height);
    const test::SvgDocument document(std::string_view(reinterpret_cast<const char*>(svg.data()), svg.size()));
    std::vector<double> baselines;
    for (const test::SvgElement& text : document.texts({KX_OBJ_Y1_LABEL, {}, {}}))
      if (std::find(baselines.begin(), baselines.end(), text.number("y")) == baselines.end())
        baselines.push_back(text.number("y"));
    EXPECT_EQ(baselines.size(), expected) << width;
    for (const test::PictureDevice device : test::kPictureDevices) {
      const std::string where = std::to_string(width) + " " + test::nameOf(device);
      const test::Image image =
          test::devicePicture(graph, device, width, height, true, true, test::PageGround::opaque);
      ASSERT_EQ(image.width, width) << where;
      // The gauges' columns: from the first to the last green pixel, short of the legend.
      int left = width, right = -1;
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
          if (((image.at(x, y) >> 8 & 255) > 200) && bezel(image.at(x, y)))
            left = std::min(left, x), right = std::max(right, x);
      ASSERT_LT(left, right) << where;
      std::vector<bool> gaugeRow(height), inkRow(height);
      for (int y = 0; y < height; ++y)
        for (int x = left; x <= right; ++x) {
          gaugeRow[y] = gaugeRow[y] || bezel(image.at(x, y));
          inkRow[y] = inkRow[y] || ink(image.at(x, y));
        }
      // Under each gauge, the rows up to the next one (or the picture's foot): its labels' ink, if any, and
      // the clear rows above and below it.
      int y = 0;
      while (y < height && !gaugeRow[y]) ++y;
      while (y < height) {
        while (y < height && gaugeRow[y]) ++y;
        const int gapTop = y;
        while (y < height && !gaugeRow[y]) ++y;
        int first = -1, last = -1;
        for (int r = gapTop; r < y; ++r)
          if (inkRow[r]) {
            if (first < 0) first = r;
            last = r;
          }
        if (first < 0) continue;
        EXPECT_GE(first - gapTop, 1) << where << ": ink at row " << first << " under a bezel ending at "
                                     << gapTop - 1;
        if (y < height) {
          EXPECT_GE(y - last - 1, 1) << where << ": ink at row " << last << " over a bezel at " << y;
        }
      }
    }
    FreeGraphPtr(graph);
  }
}

// The guide's lipstick of seven water sources at three sizes. On every size the first pair's "-6.40" starts
// clear of the value axis's line, where its minus sign stood on it at 320 by 240 and read "6.40"; the first
// source's turned name, which has room under the plot's corner, shows (at 800 by 600 it was left out, judged
// by its box before it was turned); and the licence's own value does not stand on the pair, on the dark bar,
// where the licence is the lower ("13.50" at 1600 by 1200).
TEST_F(FamilyLabels, LipstickLabelsReadAndTheFirstNameShows) {
  for (const int width : {320, 800, 1600}) {
    const int height = width * 3 / 4;
    GraphPtr graph = abstractionLipstick(width, height);
    const InPixels drawn = drawnInPixels(graph, width, height, {KX_OBJ_DATA_LABEL, KX_OBJ_CATEGORY_LABEL});
    bool firstNamed = false;
    int pairLabels = 0;
    for (const Drawn& d : drawn.nodes) {
      if (d.object == KX_OBJ_CATEGORY_LABEL) {
        firstNamed |= d.group == 0;
        continue;
      }
      EXPECT_EQ(d.series, 0) << width << ": a licence's own value in group " << d.group;
      pairLabels += d.series == 0;
      // The axis line takes the frame's left pixel; the label's box starts past it.
      EXPECT_GT(std::min(d.box.left, d.box.right), drawn.frame.left) << width << ": group " << d.group;
    }
    EXPECT_TRUE(firstNamed) << width;
    EXPECT_EQ(pairLabels, 6) << width;  // every pair with a licence
    FreeGraphPtr(graph);
  }
}

// The guide's lipstick at 800 by 600 and 1600 by 1200, on every device and on an opaque and a clear page: no
// licence marker's pixel stands within a pair's label. The label stood two pixels past the pair's end, the
// marker's middle, and the marker drawn after it covered its lower rows ("-6.40", "-5.70", "-6.20").
TEST_F(FamilyLabels, LipstickMarkersLeaveThePairsLabelsWhole) {
  const auto green = [](test::Argb p) {
    return (p >> 24) > 200 && (p >> 8 & 255) > 200 && (p >> 16 & 255) < 60 && (p & 255) < 60;
  };
  for (const int width : {800, 1600}) {
    const int height = width * 3 / 4;
    GraphPtr graph = abstractionLipstick(width, height);
    const InPixels drawn = drawnInPixels(graph, width, height, {KX_OBJ_DATA_LABEL});
    EXPECT_EQ(drawn.nodes.size(), 6u) << width;
    for (const test::PictureDevice device : test::kPictureDevices)
      for (const test::PageGround ground : test::kPageGrounds) {
        const test::Image image = test::devicePicture(graph, device, width, height, true, true, ground);
        ASSERT_EQ(image.width, width);
        int markerPixels = 0, underLabels = 0;
        for (int y = 0; y < height; ++y)
          for (int x = 0; x < width; ++x) {
            if (!green(image.at(x, y))) continue;
            ++markerPixels;
            for (const Drawn& d : drawn.nodes) {
              const Rect& b = d.box;
              if (x >= std::min(b.left, b.right) && x < std::max(b.left, b.right) &&
                  y >= std::min(b.top, b.bottom) && y < std::max(b.top, b.bottom)) {
                ++underLabels;
                break;
              }
            }
          }
        EXPECT_GT(markerPixels, 0) << width << " " << test::nameOf(device);
        EXPECT_EQ(underLabels, 0) << width << " " << test::nameOf(device) << " " << test::pageName(ground);
      }
    FreeGraphPtr(graph);
  }
}

// A box plot of four depots sent as their hinges, laid out at three sizes: each group's name in the
// statistics table stands under its box, and the table's texts are a readable height, clear of each other and
// of the value axis's labels, and on the page.
TEST_F(FamilyLabels, BoxPlotTableStandsUnderTheBoxesWithRoomForItsRows) {
  for (const int width : {320, 800, 1600}) {
    const int height = width * 3 / 4;
    GraphPtr graph = depotBoxPlot(width, height);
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

struct DeviceDrawn {
  uint16_t object;
  int16_t series, group;
  Rect box;  // pixels, y downwards
  int width() const { return std::abs(box.right - box.left); }
  int height() const { return std::abs(box.bottom - box.top); }
  int x() const { return (box.left + box.right) / 2; }
  int top() const { return std::min(box.top, box.bottom); }
};

struct Device {
  uint32_t kind;
  const char* name;
};
constexpr Device kDevices[] = {
    {KX_DEVICE_BITMAP, "bitmap"}, {KX_DEVICE_CAIRO, "cairo"}, {KX_DEVICE_SVG, "svg"}};

// The same, for comparing the devices: each graph on a white page, which every device paints alike.
class DeviceFits : public FamilyLabels {
 protected:
  static void whitePage(GraphPtr graph) {
    RGB16 white{0xFFFF, 0xFFFF, 0xFFFF};
    EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_AREA_COLOR, &white), 1);
  }
  static GraphPtr makeGraph(int16_t variant, const std::vector<std::string>& seriesNames,
                            const std::vector<std::string>& groupNames, int width, int height) {
    GraphPtr graph = FamilyLabels::makeGraph(variant, seriesNames, groupNames, width, height);
    whitePage(graph);
    return graph;
  }

  // The graph, laid out once as a host lays it out, dry run on a device of each kind: the texts of `objects`
  // that each recorded.
  static std::vector<std::vector<DeviceDrawn>> drawnOnEach(GraphPtr graph, int width, int height,
                                                           const std::vector<uint16_t>& objects,
                                                           const std::function<void()>& afterLayout = {}) {
    EXPECT_EQ(ZR_PlaceDefaultElements(graph, kLayout, 0, uint16_t(width), uint16_t(height)), E00_OK);
    if (afterLayout) afterLayout();
    std::vector<std::vector<DeviceDrawn>> each;
    for (const Device& device : kDevices) {
      DrawEnv* env = kx_AllocDevice(device.kind);
      EXPECT_NE(env, nullptr);
      EXPECT_EQ(kx_SetSize(env, uint16_t(width), uint16_t(height)), E00_OK);
      EXPECT_EQ(kx_SetOutputFormat(env, device.kind == KX_DEVICE_SVG ? KX_OUTPUT_SVG : KX_OUTPUT_PNG),
                E00_OK);
      EXPECT_EQ(kx_DrawBegin(env), E00_OK);
      void* buffer = nullptr;
      uint32_t size = 0;
      SwapDetListHandle(graph, KX_LAYER_GRAPH, nullptr);
      EXPECT_EQ(kx_ExportToMemory(graph, env, &buffer, &size), E00_OK);
      kx_FreeMemory(env, buffer);
      std::vector<DeviceDrawn> drawn = nodesInPixels<DeviceDrawn>(graph, env, objects);
      std::sort(drawn.begin(), drawn.end(), [](const DeviceDrawn& a, const DeviceDrawn& b) {
        return std::tie(a.object, a.series, a.group, a.box.left, a.box.top) <
               std::tie(b.object, b.series, b.group, b.box.left, b.box.top);
      });
      each.push_back(std::move(drawn));
      kx_DrawEnd(env);
      kx_FreeDevice(env);
    }
    return each;
  }

  // Each device shows the texts that the bitmap device shows, each where it stands there within `place`
  // pixels and as large within the rasterisers' difference: a pixel or two, and a tenth of a long text.
  static void expectAlike(const std::vector<std::vector<DeviceDrawn>>& each, int place,
                          const std::string& where, bool mayBeEmpty = false, bool sizes = true) {
    const std::vector<DeviceDrawn>& first = each[0];
    if (!mayBeEmpty) {
      EXPECT_FALSE(first.empty()) << where;
    }
    for (size_t d = 1; d < each.size(); ++d) {
      const std::vector<DeviceDrawn>& other = each[d];
      const std::string pair = where + ": bitmap and " + kDevices[d].name;
      ASSERT_EQ(first.size(), other.size()) << pair << " show as many texts";
      for (size_t i = 0; i < first.size(); ++i) {
        const DeviceDrawn& a = first[i];
        const DeviceDrawn& b = other[i];
        const std::string text = pair + ", object " + std::to_string(a.object) + " series " +
                                 std::to_string(a.series) + " group " + std::to_string(a.group);
        EXPECT_EQ(a.object, b.object) << text;
        EXPECT_EQ(a.series, b.series) << text;
        EXPECT_EQ(a.group, b.group) << text;
        EXPECT_LE(std::abs(a.x() - b.x()), place) << text << " stands at x " << a.x() << " and " << b.x();
        EXPECT_LE(std::abs(a.top() - b.top()), place)
            << text << " has its top at " << a.top() << " and " << b.top();
        if (!sizes) continue;
        EXPECT_LE(std::abs(a.width() - b.width()), 3 + std::max(a.width(), b.width()) / 10)
            << text << ": " << a.width() << " and " << b.width() << " pixels wide";
        EXPECT_LE(std::abs(a.height() - b.height()), 3 + std::max(a.height(), b.height()) / 10)
            << text << ": " << a.height() << " and " << b.height() << " pixels high";
      }
    }
  }
};

// The ink of the text inside a cell of the picture, a pixel in from its edges: the extent of the pixels that
// stand off the cell's commonest colour, its background.
struct Ink {
  int width = 0, height = 0;
};
Ink inkIn(const test::Image& image, const Rect& box) {
  const int x0 = std::max(0, std::min<int>(box.left, box.right) + 1);
  const int x1 = std::min(image.width, std::max<int>(box.left, box.right) - 1);
  const int y0 = std::max(0, std::min<int>(box.top, box.bottom) + 1);
  const int y1 = std::min(image.height, std::max<int>(box.top, box.bottom) - 1);
  std::map<test::Argb, int> counts;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) ++counts[image.at(x, y) & 0xFFFFFF];
  if (counts.empty()) return {};
  const test::Argb back = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                            return a.second < b.second;
                          })->first;
  const auto inked = [&](test::Argb p) {
    int difference = 0;
    for (const int shift : {0, 8, 16})
      difference += std::abs(int(p >> shift & 255) - int(back >> shift & 255));
    return difference > 60;
  };
  int left = INT32_MAX, right = -1, top = INT32_MAX, bottom = -1;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (inked(image.at(x, y)))
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
        bottom = std::max(bottom, y);
  return right < 0 ? Ink{} : Ink{right - left + 1, bottom - top + 1};
}

// The texts in the cells that each device drew, as large on every device within the rasterisers' difference.
void expectCellInkAlike(GraphPtr graph, const std::vector<DeviceDrawn>& cells, int width, int height,
                        const std::string& where) {
  std::vector<test::Image> pictures;
  for (const test::PictureDevice d : test::kPictureDevices)
    pictures.push_back(test::devicePicture(graph, d, width, height));
  int inked = 0;
  for (const DeviceDrawn& cell : cells) {
    const Ink first = inkIn(pictures[0], cell.box);
    inked += first.width > 0 ? 1 : 0;
    for (size_t d = 1; d < pictures.size(); ++d) {
      const Ink other = inkIn(pictures[d], cell.box);
      const std::string text = where + ", cell of series " + std::to_string(cell.series) + " group " +
                               std::to_string(cell.group) + " on bitmap and " + kDevices[d].name;
      EXPECT_LE(std::abs(first.width - other.width), 2 + std::max(first.width, other.width) / 10)
          << text << ": inks " << first.width << " and " << other.width << " pixels wide";
      EXPECT_LE(std::abs(first.height - other.height), 2)
          << text << ": inks " << first.height << " and " << other.height << " pixels high";
    }
  }
  EXPECT_GT(inked, 0) << where;
}

// Bar gauges whose scale labels only just fit between track and bezel at the least size: inside on every
// device or outside on every device.
TEST_F(DeviceFits, BarGaugeScaleLabels) {
  for (const bool band : {false, true})
    for (const int width : {240, 320, 400, 480, 640, 800, 1600})
      for (int16_t autofit : {int16_t{0}, int16_t{1}})
        for (uint16_t upright : {uint16_t{1}, uint16_t{0}}) {
          const int height = width * 3 / 4;
          GraphPtr graph = pressureGauges(width, height, upright, band);
          whitePage(graph);
          SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_AUTOFIT_ALL, &autofit);
          expectAlike(drawnOnEach(graph, width, height, {KX_OBJ_Y1_LABEL}), 3,
                      "bar gauge with band " + std::to_string(band) + " at " + std::to_string(width) +
                          " autofit " + std::to_string(autofit) + " upright " + std::to_string(upright));
          FreeGraphPtr(graph);
        }
}

// The statistics table of a box plot, whose cells grow to fill their rows: the same size on every device.
TEST_F(DeviceFits, BoxPlotTableCells) {
  for (const int width : {320, 800, 1600}) {
    const int height = width * 3 / 4;
    GraphPtr graph = depotBoxPlot(width, height);
    whitePage(graph);
    // As the gallery draws it: the fonts as the layout sized them, and the frame's bottom raised by a
    // quarter to give the table its room.
    int16_t autofit = 0;
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_AUTOFIT_ALL, &autofit);
    const auto raise = [&] {
      Box frame{};
      GetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_PLOT_FRAME_BOX, &frame);
      frame.bottom = static_cast<int16_t>(frame.bottom + (frame.top - frame.bottom) / 4);
      SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_PLOT_FRAME_BOX, &frame);
    };
    const std::string where = "box plot at " + std::to_string(width);
    const auto each = drawnOnEach(graph, width, height, {KX_OBJ_BOX_PLOT_TABLE_CELL_TEXT}, raise);
    expectAlike(each, 3, where);
    expectCellInkAlike(graph, each[0], width, height, where);
    FreeGraphPtr(graph);
  }
}

// A table chart whose cells' font is fitted to them: the same size on every device.
TEST_F(DeviceFits, TableChartFittedCells) {
  for (const int width : {320, 800, 1600}) {
    const int height = width * 3 / 4;
    GraphPtr graph = makeGraph(KX_VARIANT_TABLE, {"Revenue", "Costs", "Margin"},
                               {"North", "Central", "South", "West"}, width, height);
    // The cells are drawn in their stripe's series colour, which a new graph picks at random, often dark
    // enough to hide the texts' ink: a light one for each.
    for (int16_t series = 0; series < 3; ++series) {
      SeriesColorValue light{series, 0xE0E0, 0xE0E0, 0xE0E0};
      EXPECT_EQ(SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_SERIES_COLOR, &light), 1);
    }
    const std::string where = "table at " + std::to_string(width);
    const auto each = drawnOnEach(graph, width, height, {KX_OBJ_TABLE_CELL_TEXT});
    expectAlike(each, 3, where);
    expectCellInkAlike(graph, each[0], width, height, where);
    FreeGraphPtr(graph);
  }
}

// A funnel's group title laid out for a page and drawn on that page and on smaller pictures, as a report
// scales it: one line as wide on every device, where the bitmap device counted the title's box a pixel
// narrower than cairo does and broke "Week 18" in two on some of the smaller pictures.
TEST_F(DeviceFits, FunnelTitleOnASmallerPicture) {
  GraphPtr graph = makeGraph(KX_VARIANT_FUNNEL, {"Visits", "Product page", "Basket", "Checkout", "Order"},
                             {"Week 18"}, 480, 360);
  ASSERT_EQ(ZR_PlaceDefaultElements(graph, kLayout, 0, 480, 360), E00_OK);
  for (int percent = 40; percent <= 100; percent += 5) {
    const int width = 480 * percent / 100, height = 360 * percent / 100;
    const std::string where = "funnel title at " + std::to_string(width);
    DrawEnv* env = kx_AllocDevice(KX_DEVICE_BITMAP);
    ASSERT_EQ(kx_SetSize(env, uint16_t(width), uint16_t(height)), E00_OK);
    ASSERT_EQ(DryRunTheGraph(env, graph, 1, 1, 1), E00_OK);
    DetNodeRef ref{};
    ASSERT_EQ(GetDetNode(graph, KX_OBJ_PIE_TITLE, -3, -3, 0, &ref), 1) << where;
    Rect box = LockDetNodeRef(&ref)->bounds;
    UnlockDetNodeRef(&ref);
    vdRect(env, &box);
    kx_FreeDevice(env);
    // A line more above and below the box, where a second line would stand.
    const int line = std::abs(box.bottom - box.top);
    box.top = std::min(box.top, box.bottom) - line;
    box.bottom = box.top + 3 * line;
    std::vector<Ink> inks;
    for (const test::PictureDevice d : test::kPictureDevices)
      inks.push_back(inkIn(test::devicePicture(graph, d, width, height), box));
    EXPECT_GT(inks[0].width, 0) << where;
    for (size_t d = 1; d < inks.size(); ++d)
      EXPECT_LE(std::abs(inks[0].width - inks[d].width), 2 + std::max(inks[0].width, inks[d].width) / 10)
          << where << ": bitmap and " << kDevices[d].name << " ink " << inks[0].width << " and "
          << inks[d].width << " pixels wide";
  }
  FreeGraphPtr(graph);
}

// A funnel whose names stand beside it as well as in its legend, on a small page: each legend text as wide on
// every device, where the bitmap device answered the legend's wrapped measure of "Product page" with the
// width it had kept from measuring the funnel's label unwrapped, narrower than the text's nominal width, and
// broke the legend's entry in two.
TEST_F(DeviceFits, FunnelLegendTextsWithNamesBeside) {
  GraphPtr graph = makeGraph(KX_VARIANT_FUNNEL, {"Visits", "Product page", "Basket", "Checkout", "Order"},
                             {"Week 18"}, 320, 240);
  const int16_t beside = 4;
  const SeriesWordValue names{-11, 2};
  EXPECT_EQ(SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_PIE_NAME_PLACEMENT, (void*)&beside), 1);
  EXPECT_EQ(SetGraphAttr(graph, 1, KX_OBJ_PIE_SLICE, -3, -3, KX_ATTR_SLICE_LABEL_FLAGS, (void*)&names), 1);
  const auto each = drawnOnEach(graph, 320, 240, {KX_OBJ_LEGEND_TEXT});
  expectAlike(each, 3, "funnel legend");
  expectCellInkAlike(graph, each[0], 320, 240, "funnel legend");
  FreeGraphPtr(graph);
}

// The rows of ink in the picture's columns `x0` to `x1`: where each run of rows with ink off the white page
// begins.
std::vector<int> inkRunTops(const test::Image& image, int x0, int x1) {
  std::vector<int> tops;
  bool inRun = false;
  for (int y = 0; y < image.height; ++y) {
    bool inked = false;
    for (int x = std::max(0, x0); x <= std::min(image.width - 1, x1) && !inked; ++x) {
      const test::Argb p = image.at(x, y);
      inked = 765 - int(p & 255) - int(p >> 8 & 255) - int(p >> 16 & 255) > 60;
    }
    if (inked && !inRun) tops.push_back(y);
    inRun = inked;
  }
  return tops;
}

// A sales funnel with its values and names stacked beside it, as a host draws it: each label at the same
// place on every device. The stack was built from each device's own height of the texts, so that at 800 by
// 600 one line of labels began at y 355 on the bitmap, 350 on cairo and 360 in the SVG, and the funnel was
// narrowed by each device's own width of them, so that at 320 by 240 the SVG's labels began 5 pixels right.
TEST_F(DeviceFits, FunnelLabelsBesideStandAtOneHeight) {
  const std::vector<std::string> stages = {"Website visits",   "Product page views", "Added to basket",
                                           "Checkout started", "Payment entered",    "Orders placed"};
  const double values[] = {184230, 92110, 21840, 12950, 9420, 8611};
  for (const int width : {320, 800, 1600}) {
    const int height = width * 3 / 4;
    GraphPtr graph = makeGraph(KX_VARIANT_FUNNEL, stages, {"Online shop, October"}, width, height);
    for (int16_t s = 0; s < 6; ++s) SetGraphRowColData(graph, s, 0, values[s]);
    const SeriesWordValue valueAndName{-11, 3};
    const int16_t beside = 4, neck = 200;
    EXPECT_EQ(
        SetGraphAttr(graph, 1, KX_OBJ_PIE_SLICE, -3, -3, KX_ATTR_SLICE_LABEL_FLAGS, (void*)&valueAndName), 1);
    for (const uint16_t attr : {KX_ATTR_PIE_VALUE_PLACEMENT, KX_ATTR_PIE_NAME_PLACEMENT})
      EXPECT_EQ(SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, attr, (void*)&beside), 1);
    EXPECT_EQ(SetGraphAttr(graph, 1, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_PIE_START_ANGLE, (void*)&neck), 1);
    const std::string where = "funnel labels at " + std::to_string(width);
    const auto each = drawnOnEach(graph, width, height, {KX_OBJ_PIE_VALUE_LABEL, KX_OBJ_PIE_NAME_LABEL});
    expectAlike(each, 3, where);
    // Each label's box begins at the same place on every device.
    for (size_t d = 1; d < each.size(); ++d)
      for (size_t i = 0; i < std::min(each[0].size(), each[d].size()); ++i) {
        const Rect &a = each[0][i].box, &b = each[d][i].box;
        EXPECT_LE(std::abs(std::min(a.left, a.right) - std::min(b.left, b.right)), 1)
            << where << ": label " << i << " begins at x " << a.left << " on the bitmap and " << b.left
            << " on " << kDevices[d].name;
        EXPECT_LE(std::abs(each[0][i].top() - each[d][i].top()), 1)
            << where << ": label " << i << " has its top at " << each[0][i].top() << " on the bitmap and "
            << each[d][i].top() << " on " << kDevices[d].name;
      }
    // The ink of the column of labels, read from each device's picture.
    int x0 = width, x1 = 0;
    for (const DeviceDrawn& label : each[0])
      x0 = std::min<int>(x0, std::min(label.box.left, label.box.right)),
      x1 = std::max<int>(x1, std::max(label.box.left, label.box.right));
    std::vector<std::vector<int>> tops;
    for (const test::PictureDevice d : test::kPictureDevices)
      tops.push_back(inkRunTops(test::devicePicture(graph, d, width, height), x0, x1));
    EXPECT_GE(tops[0].size(), 2u) << where;
    for (size_t d = 1; d < tops.size(); ++d) {
      ASSERT_EQ(tops[0].size(), tops[d].size())
          << where << ": lines of ink on bitmap and " << kDevices[d].name;
      for (size_t i = 0; i < tops[0].size(); ++i)
        EXPECT_LE(std::abs(tops[0][i] - tops[d][i]), 1)
            << where << ": line " << i << " of ink begins at y " << tops[0][i] << " on the bitmap and "
            << tops[d][i] << " on " << kDevices[d].name;
    }
    FreeGraphPtr(graph);
  }
}

// Long site names under small charts, at sizes where they only just fit every few slots: the same labels on
// every device.
TEST_F(DeviceFits, MultiBarCategoryLabels) {
  const std::vector<std::string> quarters = {"Q1 2026", "Q2 2026", "Q3 2026", "Q4 2026"};
  const std::vector<std::string> sites = {"Rotterdam",   "Antwerpen",  "Hamburg",
                                          "Bremerhaven", "Felixstowe", "Le Havre"};
  const std::vector<std::string> longSites = {"Rotterdam Europoort", "Antwerpen Deurganck",
                                              "Hamburg Waltershof",  "Bremerhaven Nordhafen",
                                              "Felixstowe Trinity",  "Le Havre Port 2000"};
  const std::vector<std::string> regions = {"North", "Central", "South"};
  const std::vector<std::string> plants = {"Mill", "Press", "Kiln", "Forge", "Dock", "Yard"};
  for (const auto* groups : {&sites, &longSites})
    for (const auto* series : {&quarters, &regions, &plants})
      for (int width = 320; width <= 1600; width += 40)
        for (int16_t autofit : {int16_t{0}, int16_t{1}}) {
          const int height = width * 3 / 4;
          GraphPtr graph = makeGraph(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, *series, *groups, width, height);
          ASSERT_EQ(SetGraphPresetType(graph, 5, 23), 1);
          SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_AUTOFIT_ALL, &autofit);
          const auto each = drawnOnEach(graph, width, height, {KX_OBJ_CATEGORY_LABEL});
          const std::string where = "multi-bar of " + (*series)[0] + " under " + (*groups)[0] + " at " +
                                    std::to_string(width) + " autofit " + std::to_string(autofit);
          // Below 800 pixels the labels may not fit even at the least size, and then none shows. Every
          // device breaks a level label into the same lines, so its box is as high on every device.
          expectAlike(each, 3, where, width < 800);
          FreeGraphPtr(graph);
        }
}

}  // namespace
}  // namespace kx
