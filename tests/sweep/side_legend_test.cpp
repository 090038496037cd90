// A side legend of long names at a small picture: it leaves the plot its room, and its names stay apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kxsdk/kxsdk.h"
#include "support/device_pictures.h"
#include "support/long_names.h"
#include "support/pushed_graph.h"
#include "support/scratch_folder.h"
#include "support/svg_document.h"

extern "C" {
#include "catalogue.h"
#include "gallery.h"
#include "house_style.h"
}

namespace kx::test {
namespace {

struct Size {
  int width, height;
};

enum class Host { gantt, radar, areaRadar, bars, gauge, pie, diodes };

const char* nameOf(Host host) {
  constexpr const char* kNames[] = {"gantt", "radar", "area radar", "bars", "gauge", "pie", "diodes"};
  return kNames[int(host)];
}

// A host's chart with names of 30 characters: a Gantt chart of twelve tasks planned and done, a radar of
// three cars' ratings on eight spokes, and an area radar of two regions' sales of about a billion on twelve
// spokes named as long.
GraphPtr longNamedChart(Host host, Size size) {
  const GraphPtr graph = host == Host::gantt    ? depotExtensionGantt(12)
                         : host == Host::radar  ? graphOfSize(3, 8)
                         : host == Host::pie    ? graphOfSize(5, 1)
                         : host == Host::diodes ? graphOfSize(3, 10)
                                                : graphOfSize(host == Host::gauge ? 3 : 2, 12);
  if (host == Host::radar) {
    static const char* const kCriteria[8] = {"MPG",  "Comfort", "Safety", "Price",
                                             "Boot", "Noise",   "Range",  "Resale"};
    static const char* const kCars[3] = {"Hatchback, petrol, 1.2 litres", "Estate, diesel, 2.0 litres, 4x4",
                                         "City car, electric, long range"};
    for (int16_t s = 0; s < 3; ++s) {
      SetGraphSeriesLabel(graph, s, kCars[s]);
      for (int16_t k = 0; k < 8; ++k) SetGraphRowColData(graph, s, k, 40 + (k * 37 + s * 11) % 60);
    }
    for (int16_t k = 0; k < 8; ++k) SetGraphGroupsLabel(graph, k, kCriteria[k]);
    SetGraphTitle(graph, "Test drive ratings");
    CreateRisers(graph, 3);
    EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_RADAR_LINE), 1);
  } else if (host == Host::areaRadar) {
    SetGraphSeriesLabel(graph, 0, "Northern region, all channels");
    SetGraphSeriesLabel(graph, 1, "Southern region, all channels");
    for (int16_t k = 0; k < 12; ++k) {
      char name[64];
      std::snprintf(name, sizeof name, "Product line %02d, retail sales", k + 1);
      SetGraphGroupsLabel(graph, k, name);
      for (int16_t s = 0; s < 2; ++s)
        SetGraphRowColData(graph, s, k, 4.5e8 + ((k * 7 + s * 5) % 11) * 5.3e7 + 0.37);
    }
    SetGraphTitle(graph, "Sales by product line");
    CreateRisers(graph, 2);
    EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_RADAR_AREA_ABSOLUTE), 1);
  } else if (host == Host::bars || host == Host::gauge) {
    // Monthly orders of two plants, or three gauges' readings against their targets.
    static const char* const kPlants[3] = {"Output of the north plant, tonnes",
                                           "Output of the south plant, tonnes",
                                           "Output of the east plant, tonnes"};
    const int16_t series = host == Host::gauge ? 3 : 2;
    for (int16_t s = 0; s < series; ++s) {
      SetGraphSeriesLabel(graph, s, kPlants[s]);
      for (int16_t k = 0; k < 12; ++k) SetGraphRowColData(graph, s, k, 20 + (k * 13 + s * 29) % 70 + 0.25);
    }
    static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int16_t k = 0; k < 12; ++k) SetGraphGroupsLabel(graph, k, kMonths[k]);
    SetGraphTitle(graph, "Plant output, 2026");
    CreateRisers(graph, uint16_t(series));
    EXPECT_EQ(
        ChangeGraphType(graph, host == Host::gauge ? KX_VARIANT_GAUGE : KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE),
        1);
  } else if (host == Host::pie) {
    static const char* const kShares[5] = {"Households and small businesses", "Heavy industry and mining",
                                           "Transport, road and rail", "Public services and lighting",
                                           "Farming, forestry and fishing"};
    for (int16_t k = 0; k < 5; ++k) {
      SetGraphSeriesLabel(graph, k, kShares[k]);
      SetGraphRowColData(graph, k, 0, 410.5 - k * 73.25);
    }
    SetGraphGroupsLabel(graph, 0, "2026");
    SetGraphTitle(graph, "Electricity used, 2026");
    CreateRisers(graph, 5);
    EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_PIE), 1);
  } else if (host == Host::diodes) {
    // Three diodes' reverse leakage in amps, from 1e-14 to 1, over junction temperatures, as lines.
    static const char* const kDiodes[3] = {"Silicon signal diode", "Schottky barrier diode",
                                           "Silicon carbide diode"};
    for (int16_t s = 0; s < 3; ++s) {
      SetGraphSeriesLabel(graph, s, kDiodes[s]);
      for (int16_t k = 0; k < 10; ++k)
        SetGraphRowColData(graph, s, k, 2.5e-14 * std::pow(10, s * 2.5 + k * 0.55 + (s == 1 ? 1 : 0)));
    }
    for (int16_t k = 0; k < 10; ++k) SetGraphGroupsLabel(graph, k, std::to_string(k * 25 - 25).c_str());
    SetGraphTitle(graph, "Reverse leakage at 5 V");
    CreateRisers(graph, 3);
    EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_VERTICAL_LINE_ABSOLUTE), 1);
  }
  const uint16_t off = 0;
  for (const uint16_t code : {KX_ATTR_AUTOFIT_ALL, KX_ATTR_SUBTITLE_SHOWN, KX_ATTR_FOOTNOTE_SHOWN})
    EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code, (void*)&off), 1);
  gallery_set_page_size(graph, size.width, size.height);
  return graph;
}

void layOutOn(uint32_t device, GraphPtr graph, Size size, int16_t side = PDE_SIDE_RIGHT) {
  DrawEnv* env = kx_AllocDevice(device);
  ASSERT_NE(env, nullptr);
  kx_SetSize(env, uint32_t(size.width), uint32_t(size.height));
  kx_SetOutputFormat(env, device == KX_DEVICE_SVG ? KX_OUTPUT_SVG : KX_OUTPUT_PNG);
  EXPECT_EQ(kx_DrawBegin(env), E00_OK);
  EXPECT_EQ(PlaceDefaultElements(env, graph, kGalleryLayoutFlags, side), E00_OK);
  kx_DrawEnd(env);
  kx_FreeDevice(env);
}

struct Laid {
  Box legend{}, plot{}, bounds{};
  int width() const { return legend.right - legend.left; }
};

// The chart laid out on the device with the legend's names allowed to wrap or not.
Laid laidOut(Host host, Size size, uint32_t device, bool wrap) {
  uint16_t truncate = 0, wraps = 0, shrink = 0;
  PDE_GetLegendLabelPermissions(&truncate, &wraps, &shrink);
  PDE_SetLegendLabelPermissions(truncate, wrap, shrink);
  const GraphPtr graph = longNamedChart(host, size);
  layOutOn(device, graph, size);
  PDE_SetLegendLabelPermissions(truncate, wraps, shrink);
  Laid laid;
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LEGEND_BOX, &laid.legend);
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PLOT_FRAME_BOX, &laid.plot);
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LAYOUT_BOUNDS, &laid.bounds);
  FreeGraphPtr(graph);
  return laid;
}

// Names that may wrap are cut twice as long as names that may not, to wrap within the legend's sample text.
// At the least font that a small picture takes, that sample is itself wider than a side legend may stand,
// and the longer names only made the legend wider: at 320 by 240 a Gantt chart's legend took 144 of the 320
// pixels and left the plot 50, and a radar's legend 155 with a circle of 28 pixels' radius. A legend whose
// names may wrap stands no wider than the same legend whose names may not, on every device and size, but
// for the measure of its lines, or, where its names stand on two lines of the cut of names that do not wrap
// (7,500 units), than such a line beside its swatch and margins.
TEST(SideLegend, NamesThatMayWrapMakeNoWiderALegendThanNamesThatMayNot) {
  // A text that may break is measured by the nominal measure that every device breaks it by, a little wider
  // than a device's own: a few pixels.
  constexpr int kMeasures = 1000;  // Of the 31,700 units across.
  // A line of 7,500 units, a swatch of at most 950 units high and its room, and the margins: a third of the
  // picture.
  constexpr int kTwoLines = 11500;
  std::string all;
  for (const Host host : {Host::gantt, Host::radar, Host::areaRadar})
    for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}})
      for (const uint32_t device : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG}) {
        const Laid wrapped = laidOut(host, size, device, true),
                   unwrapped = laidOut(host, size, device, false);
        char line[160];
        std::snprintf(line, sizeof line, "\n%s at %d on device %u: legend %d units wrapped, %d not",
                      nameOf(host), size.width, device, wrapped.width(), unwrapped.width());
        if (wrapped.width() > std::max(unwrapped.width() + kMeasures, kTwoLines)) all += line;
        // And the plot takes the room the legend leaves.
        if (wrapped.plot.right > wrapped.legend.left) all += std::string(line) + ", the plot runs under it";
      }
  EXPECT_EQ(all, "");
}

uint32_t deviceKind(PictureDevice device) {
  return device == PictureDevice::bitmap  ? KX_DEVICE_BITMAP
         : device == PictureDevice::cairo ? KX_DEVICE_CAIRO
                                          : KX_DEVICE_SVG;
}

// The lines the legend's entries ink in the picture: runs of rows with dark ink in each column of the
// legend, from its texts' left edge to short of the next column's swatches, between the top of the highest
// text and the foot of the lowest. Every entry text is black; swatches stand left of the texts. A run lower
// than a third of the font's height is the tail of a comma or a descender, of the line above it. The last
// column ends at `right` pixels, where the plot stands right of the legend.
int inkedLines(const Image& picture, const std::vector<SvgElement>& names, int right = INT32_MAX) {
  std::set<int> columns;
  double top = 1e9, bottom = -1e9, em = 0;
  for (const SvgElement& name : names) {
    columns.insert(int(name.number("x")));
    em = std::max(em, name.number("font-size"));
    top = std::min(top, name.number("y") - em);
    bottom = std::max(bottom, name.number("y") + 0.4 * em);
  }
  int lines = 0;
  for (auto column = columns.begin(); column != columns.end(); ++column) {
    const int left = *column - 1;
    const auto next = std::next(column);
    const int end = next == columns.end() ? right : *next - int(2 * em);
    int runStart = -1;
    for (int y = std::max(int(top), 0); y <= std::min(int(bottom) + 1, picture.height); ++y) {
      bool dark = false;
      for (int x = std::max(left, 0); y < picture.height && x < std::min(end, picture.width) && !dark; ++x) {
        const Argb p = picture.at(x, y);
        dark = (p >> 24) >= 128 && std::max({(p >> 16) & 255, (p >> 8) & 255, p & 255}) < 100;
      }
      if (dark && runStart < 0) runStart = y;
      if (!dark && runStart >= 0) {
        if (y - runStart >= em / 3 || lines == 0) ++lines;
        runStart = -1;
      }
    }
  }
  return lines;
}

// A host draws on one device and lays the chart out on it: the legend's names break on the same lines on
// every device, by the measure that every device shares, where the legend's sample text, the width names
// wrap at, was measured by each device's own text. And at 320 by 240 names that stand on two lines of the
// cut of names that do not wrap keep their words, where "Silicon signal diode" and "Silicon carbide diode"
// read "Silicon s..." and "Silicon c...".
TEST(SideLegend, NamesBreakOnTheSameLinesOnEveryDevice) {
  struct Case {
    Host host;
    int16_t side;
    bool whole;  // Every name stands whole.
  };
  const Case cases[] = {{Host::diodes, PDE_SIDE_RIGHT, true}, {Host::radar, PDE_SIDE_RIGHT, false},
                        {Host::gantt, PDE_SIDE_RIGHT, false}, {Host::bars, PDE_SIDE_RIGHT, false},
                        {Host::bars, PDE_SIDE_BOTTOM, false}, {Host::gauge, PDE_SIDE_RIGHT, false},
                        {Host::pie, PDE_SIDE_RIGHT, false}};
  std::string all;
  for (const Case& c : cases)
    for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}}) {
      const std::string at = "\n" + std::string(nameOf(c.host)) +
                             (c.side == PDE_SIDE_BOTTOM ? " below" : "") + " at " +
                             std::to_string(size.width);
      std::vector<std::string> firstLines;
      for (const PictureDevice device : kPictureDevices) {
        const GraphPtr graph = longNamedChart(c.host, size);
        layOutOn(deviceKind(device), graph, size, c.side);
        // The legend's lines, as the SVG of this layout draws them, and as the device inks them.
        const Bytes file = deviceFile(graph, PictureDevice::svg, size.width, size.height);
        const SvgDocument svg(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
        const std::vector<SvgElement> texts = svg.texts({.object = KX_OBJ_LEGEND_TEXT});
        const Image picture = devicePicture(graph, device, size.width, size.height);
        std::vector<std::string> lines;
        std::map<int, std::string> names;
        for (const SvgElement& text : texts) {
          lines.push_back(text.text);
          std::string& name = names[text.series];
          name += (name.empty() ? "" : " ") + text.text;
        }
        const std::string on = at + " laid out on " + nameOf(device);
        if (texts.empty()) all += on + ": no legend";
        if (device == PictureDevice::bitmap) firstLines = lines;
        if (lines != firstLines) all += on + ": other lines than on the bitmap";
        const int inked = texts.empty() ? 0 : inkedLines(picture, texts);
        if (inked != int(texts.size()))
          all += on + ": " + std::to_string(inked) + " lines inked for " + std::to_string(texts.size());
        for (int16_t s = 0; c.whole && s < int16_t(names.size()); ++s) {
          char name[KX_TEXT_SIZE] = {};
          GetGraphSeriesLabel(graph, s, name);
          if (names[s] != name) all += on + ": \"" + names[s] + "\" for \"" + name + "\"";
        }
        FreeGraphPtr(graph);
      }
    }
  EXPECT_EQ(all, "");
}

// The legend's lines as the SVG of the graph's layout draws them.
std::vector<SvgElement> svgLegendLines(GraphPtr graph, Size size) {
  const Bytes file = deviceFile(graph, PictureDevice::svg, size.width, size.height);
  const SvgDocument svg(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
  return svg.texts({.object = KX_OBJ_LEGEND_TEXT});
}

// Where a raster device inks the legend on other lines than `texts`, each fault on a line after `at`.
std::string inkedOtherwise(GraphPtr graph, Size size, const std::vector<SvgElement>& texts,
                           const std::string& at) {
  std::string faults;
  for (const PictureDevice device : {PictureDevice::bitmap, PictureDevice::cairo}) {
    const int inked = inkedLines(devicePicture(graph, device, size.width, size.height), texts);
    if (inked != int(texts.size()))
      faults += at + ", drawn on " + nameOf(device) + ": " + std::to_string(inked) + " lines inked for " +
                std::to_string(texts.size());
  }
  return faults;
}

// Three sites' monthly readings as lines, named at length.
GraphPtr threeSitesNamed(const std::vector<const char*>& names, Size size) {
  const GraphPtr graph = graphOfSize(3, 12);
  for (int16_t s = 0; s < 3; ++s) {
    SetGraphSeriesLabel(graph, s, names[size_t(s)]);
    for (int16_t m = 0; m < 12; ++m) SetGraphRowColData(graph, s, m, 90 + 80 * s + 40 * std::sin(m * 0.5));
  }
  SetGraphTitle(graph, "Daily mean radon in three school basements (Bq/m3), 2024 to 2026");
  CreateRisers(graph, 3);
  EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_VERTICAL_LINE_ABSOLUTE), 1);
  house_style(graph, 3);
  gallery_set_page_size(graph, size.width, size.height);
  return graph;
}

// Laid out on any device, a legend's names stand on the lines the SVG of that layout draws on every device.
// A name whose lines the nominal measure breaks as wide as its cell's text box was handed to the devices
// whole, and each broke it in its own box, which each counts a pixel apart: at 800 by 600 cairo drew
// "Tolvaddon Infant" over "School, Kitchen Store" and the bitmap and the SVG "Tolvaddon Infant" over
// "School, Kitchen" over "Store".
TEST(SideLegend, LongNamesStandOnTheSameLinesOnEveryDevice) {
  const std::vector<std::vector<const char*>> sets = {
      {"St Piran's Primary, Boiler House Basement", "Carn Brea Academy, Science Block Cellar",
       "Tolvaddon Infant School, Kitchen Store"},
      {"Tolvaddon Infant School, Kitchen Store", "Pool Community Hall, Plant Room",
       "Redruth North Depot, Loading Bay Pit"},
      {"Camborne Library, Basement Archive", "Truro Magistrates' Court, Cell Corridor",
       "Helston Leisure Centre, Pump Room"},
      {"Illogan Surgery, Records Store", "Tolvaddon Energy Park, Substation Cellar B",
       "Penryn Campus, Geology Store Room 4"}};
  std::string all;
  for (size_t set = 0; set < sets.size(); ++set)
    for (const Size size : {Size{640, 480}, Size{800, 600}, Size{1600, 1200}})
      for (const PictureDevice layout : kPictureDevices) {
        const GraphPtr graph = threeSitesNamed(sets[set], size);
        layOutOn(deviceKind(layout), graph, size);
        const std::vector<SvgElement> texts = svgLegendLines(graph, size);
        const std::string at = "\nset " + std::to_string(set) + " at " + std::to_string(size.width) +
                               " laid out on " + nameOf(layout);
        if (texts.size() < 4) all += at + ": " + std::to_string(texts.size()) + " legend lines in the SVG";
        all += inkedOtherwise(graph, size, texts, at);
        FreeGraphPtr(graph);
      }
  EXPECT_EQ(all, "");
}

// Two shares' daily high, low and open as ticks over a pane of the first's volume, on the dual-axis
// high-low-open variant: the pane's entry is named by the host and no cut shortens it.
GraphPtr twoSharesOverVolume(Size size) {
  constexpr int16_t kDays = 60, kColumns = 5;
  const GraphPtr graph = graphOfSize(2, kDays * kColumns);
  static const char* const kShares[2] = {"Pennine Gritstone and Aggregates plc (PGA)",
                                         "Dolerite Roadstone Holdings (DRH)"};
  for (int16_t s = 0; s < 2; ++s) {
    SetGraphSeriesLabel(graph, s, kShares[s]);
    for (int16_t d = 0; d < kDays; ++d) {
      const double open = (s == 0 ? 184 : 96) + 6 * std::sin(d / 7.0 + s);
      const double values[kColumns] = {open + 2, open - 2, open, open + 1, 200.0 + (d * 37 + s * 11) % 700};
      for (int16_t k = 0; k < kColumns; ++k)
        SetGraphRowColData(graph, s, int16_t(kColumns * d + k), values[k]);
    }
  }
  for (int16_t d = 0; d < kDays; d += 20) SetGraphGroupsLabel(graph, int16_t(kColumns * d), "Oct 2026");
  SetGraphTitle(graph, "Two quarrying shares, daily high, low and open (pence), October to December 2026");
  CreateRisers(graph, 2);
  EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_HILO_OPEN_DUAL_AXIS_STOCK), 1);
  house_style(graph, 2);
  const auto set = [&](uint16_t code, const auto& value) {
    EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code,
                           const_cast<void*>(static_cast<const void*>(&value))),
              1);
  };
  set(KX_ATTR_STOCK_STYLE, uint16_t{1});
  set(KX_ATTR_DATA_FORMAT, uint16_t{16});
  set(KX_ATTR_STOCK_PANE2, StockPaneValue{1, 3, "Pennine shares traded (thousand)"});
  set(KX_ATTR_Y_AXIS_PANES, AxisPanesValue{{{35, 100}, {0, 28}, {0, 0}, {0, 0}}, 0, 0, 0});
  set(KX_ATTR_Y2_DESCENDING, uint16_t{0});
  gallery_set_page_size(graph, size.width, size.height);
  return graph;
}

// A stock chart's price entries may take two lines as its volume pane's entry does: at 320 by 240 the two
// shares read "Pennine G..." and "Dolerite..." on one line each beside "Pennine shares traded" over
// "(thousand)", as no cut of the names stood on two lines within the side's width, which the pane's entry
// alone passed. Each entry stands on two lines, on every device that lays it out and draws it.
TEST(SideLegend, AStockLegendsPricesTakeTwoLinesBesideItsVolume) {
  std::string all;
  for (const Size size : {Size{320, 240}, Size{400, 300}})
    for (const PictureDevice layout : kPictureDevices) {
      const GraphPtr graph = twoSharesOverVolume(size);
      layOutOn(deviceKind(layout), graph, size);
      const std::vector<SvgElement> texts = svgLegendLines(graph, size);
      const std::string at = "\nat " + std::to_string(size.width) + " laid out on " + nameOf(layout);
      // An entry's lines stand a line apart, the entries further.
      std::vector<std::vector<std::string>> lines;
      double last = -1e9;
      for (const SvgElement& text : texts) {
        if (text.number("y") - last > 1.5 * text.number("font-size")) lines.emplace_back();
        lines.back().push_back(text.text);
        last = text.number("y");
      }
      if (lines.size() != 3) all += at + ": " + std::to_string(lines.size()) + " entries";
      for (const std::vector<std::string>& entry : lines) {
        std::string shown;
        for (const std::string& line : entry) shown += (shown.empty() ? "" : " / ") + line;
        if (entry.size() != 2) all += at + ": \"" + shown + "\"";
      }
      all += inkedOtherwise(graph, size, texts, at);
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// What the named series are drawn as: lines over twelve months (a house's two meters, two cultures'
// counts), a radar's ratings on eight spokes, or four pies of their shares.
enum class Metered { lines, radar, pieGrid, bars };

const char* nameOf(Metered kind) {
  constexpr const char* kNames[] = {"lines", "radar", "pie grid", "bars"};
  return kNames[int(kind)];
}

GraphPtr meteredChart(Metered kind, const std::vector<std::string>& names, Size size) {
  const int16_t groups = int16_t(kind == Metered::radar ? 8 : kind == Metered::pieGrid ? 4 : 12);
  const GraphPtr graph = graphOfSize(int16_t(names.size()), groups);
  for (int16_t s = 0; s < int16_t(names.size()); ++s) {
    SetGraphSeriesLabel(graph, s, names[size_t(s)].c_str());
    for (int16_t k = 0; k < groups; ++k)
      SetGraphRowColData(graph, s, k, 12 + 9 * std::cos((k - s * 6) * 0.52));
  }
  for (int16_t k = 0; k < groups; ++k) SetGraphGroupsLabel(graph, k, std::to_string(k + 1).c_str());
  SetGraphTitle(graph, kind == Metered::lines   ? "Daily electricity of a heat-pumped house"
                       : kind == Metered::radar ? "Test drive ratings"
                                                : "Electricity used by quarter");
  CreateRisers(graph, uint16_t(names.size()));
  EXPECT_EQ(ChangeGraphType(graph, kind == Metered::lines     ? KX_VARIANT_VERTICAL_LINE_ABSOLUTE
                                   : kind == Metered::radar   ? KX_VARIANT_RADAR_LINE
                                   : kind == Metered::pieGrid ? KX_VARIANT_MULTIPLE_PIES
                                                              : KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE),
            1);
  const uint16_t off = 0;
  for (const uint16_t code : {KX_ATTR_SUBTITLE_SHOWN, KX_ATTR_FOOTNOTE_SHOWN})
    EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code, (void*)&off), 1);
  gallery_set_page_size(graph, size.width, size.height);
  return graph;
}

// A side legend narrowed to two lines cuts its names only where those lines cannot hold more: at 320 by 240
// names that wrap were cut no longer than the characters of a nominal width, and two cultures read "E. coli
// K-12, minima..." and "B. subtilis 168, bro...", though the lines the legend narrowed to hold "minimal s..."
// and "broth...". Those lines were broken by the nominal measure, which counts small text about a fifth wider
// than the devices draw it: a house's meters read "Air-to-water" over "heat pu..." and "Rooftop" over
// "solar, 5.6 k...", where those lines hold "heat pump,..." and "5.6 kWp,..." as the devices ink them, and a
// radar's cars read "Hatchback, petrol,..." and a pie grid's uses "Households and smal...". Two sensors named
// alike to their last words keep the letters that tell them apart. Laid out on each device, as its SVG writes
// the lines and as the device inks them: the names stand whole, or keep the start that the lines hold, on at
// most two lines that no device breaks again, in a legend within the picture beside the plot, and no two read
// alike.
TEST(SideLegend, NamesAreCutOnlyWhereTwoLinesCannotHoldThem) {
  struct Case {
    Metered kind;
    std::vector<std::string> names;
    // Where the names are cut at 320 by 240, the start each keeps, or the name itself where it stands whole.
    std::vector<std::string> keptAt320;
  };
  const Case cases[] = {
      {Metered::lines,
       {"E. coli K-12, minimal salts", "B. subtilis 168, broth 30 C"},
       {"E. coli K-12, minimal", "B. subtilis 168, broth"}},
      {Metered::lines,
       {"Air-to-water heat pump, own meter (kWh)", "Rooftop solar, 5.6 kWp, export meter (kWh)"},
       {"Air-to-water heat pump,", "Rooftop solar, 5.6 kWp,"}},
      {Metered::lines,
       {"Dark current, sensor A, cooled to -20 C", "Dark current, sensor B, cooled to -20 C"},
       {"Dark current, sensor A", "Dark current, sensor B"}},
      {Metered::radar,
       {"Hatchback, petrol, 1.2 litres, manual", "Estate, diesel, 2.0 litres, four-wheel drive",
        "City car, electric, long range battery"},
       {"Hatchback, petrol, 1.2", "Estate, diesel, 2.0 lit", "City car, electric, lon"}},
      {Metered::pieGrid,
       {"Households and small businesses", "Heavy industry and mining works", "Transport, road and rail",
        "Public services and street lighting"},
       {"Households and small bus", "Heavy industry and minin", "Transport, road and rail",
        "Public services and stre"}},
      // Five names that share their first word, of which one starts with a word a pixel wider on its line
      // than the side's width: all were cut on one line to "Dissolved o...", "Dissolved i..." and "Dissolved
      // m...", apart by one letter, where two lines hold their second words.
      {Metered::lines,
       {"Dissolved oxygen at the sediment face (mg/l)", "Dissolved iron in the porewater (mg/l)",
        "Dissolved manganese in the porewater (mg/l)", "Total dissolved sulphide (mg/l)",
        "Methylmercury in the porewater (ng/l)"},
       {"Dissolved oxygen", "Dissolved iron", "Dissolved manganese", "Total dissolved", "Methylmercury in"}}};
  std::string all;
  for (const Case& c : cases)
    for (const Size size : {Size{320, 240}, Size{800, 600}})
      for (const PictureDevice device : kPictureDevices) {
        const GraphPtr graph = meteredChart(c.kind, c.names, size);
        layOutOn(deviceKind(device), graph, size);
        const Bytes file = deviceFile(graph, PictureDevice::svg, size.width, size.height);
        const SvgDocument svg(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
        const std::vector<SvgElement> texts = svg.texts({.object = KX_OBJ_LEGEND_TEXT});
        std::map<int, std::string> shown;
        std::map<int, int> lines;
        for (const SvgElement& text : texts) {
          std::string& name = shown[text.series];
          name += (name.empty() ? "" : " ") + text.text;
          ++lines[text.series];
        }
        const std::string at =
            "\n\"" + c.names[0] + "\" at " + std::to_string(size.width) + " on " + nameOf(device) + ": ";
        const bool cut = size.width == 320 && !c.keptAt320.empty();
        std::set<std::string> distinct;
        for (size_t s = 0; s < c.names.size(); ++s) {
          const std::string& name = shown[int(s)];
          distinct.insert(name);
          const bool keeps = cut && (c.keptAt320[s] == c.names[s]
                                         ? name == c.names[s]
                                         : name.starts_with(c.keptAt320[s]) && name.ends_with("..."));
          if (cut ? !keeps : name != c.names[s]) all.append(at).append("\"").append(name).append("\"");
          if (size.width == 320 && lines[int(s)] > 2) all += at + std::to_string(lines[int(s)]) + " lines";
        }
        if (distinct.size() != c.names.size()) all += at + "names read alike";
        const Image picture = devicePicture(graph, device, size.width, size.height);
        if (const int inked = texts.empty() ? 0 : inkedLines(picture, texts); inked != int(texts.size()))
          all += at + std::to_string(inked) + " lines inked for " + std::to_string(texts.size());
        Box legend{}, plot{}, bounds{};
        GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LEGEND_BOX, &legend);
        GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PLOT_FRAME_BOX, &plot);
        GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LAYOUT_BOUNDS,
                     &bounds);
        if (plot.right > legend.left) all += at + "the plot runs under the legend";
        if (legend.right > bounds.right || legend.left < bounds.left)
          all += at + "the legend leaves the page";
        FreeGraphPtr(graph);
      }
  EXPECT_EQ(all, "");
}

// Names that a side legend narrowed to two lines cuts at small sizes: a cell's two traces, whose cut once
// left "21700 ..." and "0.5 ..." as a line of their own, and a house's meters.
const std::vector<std::string> kTraceNames = {"Terminal voltage, 21700 NMC cell at 0.5 C (V)",
                                              "Surface temperature beside the positive tab (deg C)"};
const std::vector<std::string> kMeterNames = {"Air-to-water heat pump, 8 kW, north annexe (kWh)",
                                              "Rooftop solar, 5.6 kWp, south slope",
                                              "Gas condensing boiler 24 kW (back-up only)",
                                              "Battery store 13.5 kWh, 21700 cells",
                                              "EV charger, 11 kW three-phase, garage",
                                              "Immersion heater 3 kW"};

// A quantity measured on a day, named with its date before its unit ("4 March 2026 (mg/l)").
const std::vector<std::string> kDatedNames = {
    "Abstraction from the Greta river intake, trial licence (l/day)",
    "Nitrate in the raw water, 4 March 2026 (mg/l)"};

// Pumps named with a speed of four digits before its unit, which reads as no year ("1500 rpm").
const std::vector<std::string> kPumpNames = {"Feed pump 1500 rpm, drive-end bearing (deg C)",
                                             "Circulation pump 2900 rpm, motor bearing (deg C)",
                                             "Standby pump 1450 rpm (deg C)"};

// Whether a word is a year: four digits.
bool isYear(const std::string& word) {
  return word.size() == 4 && word.find_first_not_of("0123456789") == std::string::npos;
}

// The words of a line of text.
std::vector<std::string> wordsOf(const std::string& line) {
  std::vector<std::string> words;
  for (size_t at = 0; at < line.size();) {
    const size_t end = std::min(line.find(' ', at), line.size());
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

// Whether a word is a number as these names write them: digits with a point or a comma between them.
bool isNumber(const std::string& word) {
  return !word.empty() && std::isdigit(static_cast<unsigned char>(word.front())) &&
         std::isdigit(static_cast<unsigned char>(word.back())) &&
         word.find_first_not_of("0123456789.,") == std::string::npos;
}

// Whether a name as a legend shows it, its lines joined, ends before the cut mark in a piece of one or two
// letters of the word after a number, which reads as a unit of its own: "EV charger, 11 k..." of "EV
// charger, 11 kW three-phase, garage" reads as eleven thousand.
bool cutsTheUnit(const std::string& shown, const std::string& whole) {
  if (!shown.ends_with("...")) return false;
  std::string kept = shown.substr(0, shown.size() - 3);
  while (!kept.empty() && kept.back() == ' ') kept.pop_back();
  if (!whole.starts_with(kept) || kept.size() >= whole.size() ||
      !std::isalpha((unsigned char)whole[kept.size()]))
    return false;
  const std::vector<std::string> words = wordsOf(kept);
  return words.size() >= 2 && words.back().size() <= 2 && isNumber(words[words.size() - 2]);
}

// A house's meters named with their sizes and units, on charts of every kind its host draws, with the legend
// beside the plot on either side or below it. At 800 by 600, where the names stand whole and break at the
// legend's own width, "Battery store 13.5 kWh, 21700 cells" broke into "Battery store 13.5" over "kWh, 21700
// cells", "Rooftop solar, 5.6" over "kWp, south slope" and "Immersion heater 3" over "kW" on every device:
// only a legend narrowed for a small plot kept a number with its unit. At 320 by 240 the cut of the names
// stood "EV charger," over "11 k...", a piece of "kW" read as eleven thousand. A name with its date, "Nitrate
// in the raw water, 4 March 2026 (mg/l)", broke into "water, 4 March" over "2026 (mg/l)", 2026 mg/l, the
// year taken for a number with its unit; and a speed of four digits taken for a year broke "Standby pump
// 1450" over "rpm (deg C)" at 440 by 330 and 800 by 600, and "Circulation pump 2900" over "rpm, motor
// bearing..." once a year was read as no year. Laid out and drawn on each device, no line ends in a number
// whose unit starts the next, no line is a number alone or starts with a year before a note in brackets, no
// cut falls within the word after a number, and the device inks as many lines as its SVG writes.
TEST(SideLegend, EveryLegendKeepsANumberWithItsUnit) {
  struct Named {
    const std::vector<std::string>& names;
    std::vector<Size> sizes;
  };
  std::string all;
  for (const Named& set : {Named{kMeterNames, {{320, 240}, {800, 600}, {1600, 1200}}},
                           Named{kDatedNames, {{440, 330}, {800, 600}, {1600, 1200}}},
                           Named{kPumpNames, {{320, 240}, {440, 330}, {800, 600}}}})
    for (const Metered kind : {Metered::lines, Metered::bars, Metered::radar, Metered::pieGrid})
      for (const int16_t side : {PDE_SIDE_RIGHT, PDE_SIDE_LEFT, PDE_SIDE_BOTTOM})
        for (const Size size : set.sizes)
          for (const PictureDevice device : kPictureDevices) {
            const std::vector<std::string>& names = set.names;
            const GraphPtr graph = meteredChart(kind, names, size);
            layOutOn(deviceKind(device), graph, size, side);
            const Bytes file = deviceFile(graph, PictureDevice::svg, size.width, size.height);
            const SvgDocument svg(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
            const std::vector<SvgElement> texts = svg.texts({.object = KX_OBJ_LEGEND_TEXT});
            const std::string at = "\n" + std::string(nameOf(kind)) + " legend " +
                                   (side == PDE_SIDE_RIGHT  ? "right"
                                    : side == PDE_SIDE_LEFT ? "left"
                                                            : "below") +
                                   " at " + std::to_string(size.width) + " on " + nameOf(device) + ": ";
            if (texts.empty()) all += at + "no legend";
            std::map<int, std::string> shown;
            for (const SvgElement& text : texts) {
              std::string& name = shown[text.series];
              name += (name.empty() ? "" : " ") + text.text;
            }
            for (const auto& [series, name] : shown)
              if (series >= 0 && size_t(series) < names.size() && cutsTheUnit(name, names[size_t(series)]))
                all += at + "\"" + name + "\"";
            for (size_t i = 0; i < texts.size(); ++i) {
              const std::vector<std::string> words = wordsOf(texts[i].text);
              const bool follows = i > 0 && texts[i - 1].series == texts[i].series;
              if (!follows || words.empty()) continue;
              const std::vector<std::string> before = wordsOf(texts[i - 1].text);
              const bool alone = words.size() == 1 && isNumber(words.front());
              const bool parted = !before.empty() && isNumber(before.back()) &&
                                  std::isalpha(static_cast<unsigned char>(words.front().front()));
              // A year that starts a line after its date reads as a number of what follows ("4 March" over
              // "2026 (mg/l)" as 2026 mg/l); a speed before its unit starts a line well ("1450 rpm").
              const bool year = words.size() >= 2 && isYear(words.front()) && words[1].front() == '(';
              if (alone || parted || year)
                all += at + "\"" + texts[i - 1].text + "\" over \"" + texts[i].text + "\"";
            }
            Box legend{};
            GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LEGEND_BOX,
                         &legend);
            const int right = int((legend.right + 16384.0) * size.width / 32768) + 1;
            const Image picture = devicePicture(graph, device, size.width, size.height);
            if (const int inked = texts.empty() ? 0 : inkedLines(picture, texts, right);
                inked != int(texts.size()))
              all += at + std::to_string(inked) + " lines inked for " + std::to_string(texts.size());
            FreeGraphPtr(graph);
          }
  EXPECT_EQ(all, "");
}

// Whether a line of a legend's text is a number alone before the cut mark: no letter before it.
bool numberBeforeTheMark(const std::string& line) {
  if (!line.ends_with("...")) return false;
  return std::none_of(line.begin(), line.end() - 3, [](char c) { return std::isalpha((unsigned char)c); });
}

// A cut that leaves a line of a name a number alone before the mark reads as another number beside the plot
// ("Terminal voltage," over "21700 ..." at 360 by 270): the legend keeps a shorter cut. A name over three
// lines read so too, "21700 NMC cell at" over "0.5 ..." at 560 by 420. Laid out on each device where the
// names are cut over two lines or more, no line of the legend is a number before the mark, and none ends in
// a number whose unit starts the next.
TEST(SideLegend, ACutLeavesNoNumberAloneBeforeItsMark) {
  std::string all;
  for (const Metered kind : {Metered::lines, Metered::radar})
    for (const Size size : {Size{320, 240}, Size{360, 270}, Size{480, 360}, Size{560, 420}, Size{640, 480}})
      for (const PictureDevice device : kPictureDevices) {
        const GraphPtr graph = meteredChart(kind, kTraceNames, size);
        layOutOn(deviceKind(device), graph, size);
        const Bytes file = deviceFile(graph, PictureDevice::svg, size.width, size.height);
        const SvgDocument svg(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
        const std::string at = "\n" + std::string(nameOf(kind)) + " at " + std::to_string(size.width) +
                               " on " + nameOf(device) + ": ";
        std::map<int, int> lines;
        const std::vector<SvgElement> texts = svg.texts({.object = KX_OBJ_LEGEND_TEXT});
        for (size_t i = 0; i < texts.size(); ++i) {
          ++lines[texts[i].series];
          if (numberBeforeTheMark(texts[i].text)) all += at + "\"" + texts[i].text + "\"";
          // Nor does a line end in a number whose unit starts the next.
          if (i == 0 || texts[i - 1].series != texts[i].series) continue;
          const std::vector<std::string> before = wordsOf(texts[i - 1].text), words = wordsOf(texts[i].text);
          if (!before.empty() && !words.empty() && isNumber(before.back()) &&
              std::isalpha(static_cast<unsigned char>(words.front().front())))
            all += at + "\"" + texts[i - 1].text + "\" over \"" + texts[i].text + "\"";
        }
        if (lines.size() != kTraceNames.size()) all += at + std::to_string(lines.size()) + " names";
        FreeGraphPtr(graph);
      }
  EXPECT_EQ(all, "");
}

// Whether a line of a legend's text is the cut mark with nothing before it but signs ("(..."), or, as a line
// after the first of its name, one word of at most two letters or digits ("Fan 900 rpm," over "h..." of
// "hall", "Air-to-water" over "he..." of "heat"): nothing of the name it is cut from.
bool markAloneOnItsLine(const std::string& line, bool first) {
  if (!line.ends_with("...")) return false;
  const auto inked =
      std::count_if(line.begin(), line.end() - 3, [](char c) { return std::isalnum((unsigned char)c); });
  return inked == 0 || (!first && inked <= 2 && line.find(' ') == std::string::npos);
}

// Whether a name as a legend shows it, its lines joined, ends before the cut mark in a number whose unit the
// cut leaves out: "EV charger, 11 ..." of "EV charger, 11 kW" reads as a number of nothing.
bool cutsTheUnitOff(const std::string& shown, const std::string& whole) {
  static const std::set<std::string> kUnits = {"kW", "kWh", "kWp", "rpm", "mm", "C", "kV", "MW"};
  if (!shown.ends_with("...")) return false;
  std::string kept = shown.substr(0, shown.size() - 3);
  while (!kept.empty() && kept.back() == ' ') kept.pop_back();
  const std::vector<std::string> words = wordsOf(kept);
  if (words.empty() || !isNumber(words.back()) || !whole.starts_with(kept) || kept.size() >= whole.size() ||
      whole[kept.size()] != ' ')
    return false;
  std::vector<std::string> after = wordsOf(whole.substr(kept.size()));
  if (after.empty()) return false;
  while (!after.front().empty() && std::strchr(",;:)", after.front().back())) after.front().pop_back();
  return kUnits.contains(after.front());
}

// Whether a name as a legend shows it, its lines joined, ends before the cut mark in a piece of one or two
// letters of a word, which reads as no word ("Relative humidity, Z..." of "Zone"), where the name cut back
// to the word before would keep a letter and read apart from the other names.
bool endsInAPiece(const std::string& shown, const std::string& whole, const std::vector<std::string>& names) {
  if (!shown.ends_with("...")) return false;
  std::string kept = shown.substr(0, shown.size() - 3);
  while (!kept.empty() && kept.back() == ' ') kept.pop_back();
  if (!whole.starts_with(kept) || kept.size() >= whole.size() ||
      !std::isalpha(static_cast<unsigned char>(whole[kept.size()])))
    return false;
  const size_t start = kept.find_last_of(' ') + 1;
  const std::string piece = kept.substr(start);
  if (start == 0 || piece.size() > 2 ||
      !std::all_of(piece.begin(), piece.end(), [](char c) { return std::isalpha((unsigned char)c); }))
    return false;
  std::string back = kept.substr(0, start);
  while (!back.empty() && back.back() == ' ') back.pop_back();
  return std::any_of(back.begin(), back.end(), [](char c) { return std::isalpha((unsigned char)c); }) &&
         std::none_of(names.begin(), names.end(),
                      [&](const std::string& other) { return other != whole && other.starts_with(back); });
}

// Whether two lines of a name, one over the other, part a name of the fixtures from its number of one or two
// digits ("Unit" over "7 distribution...") or a degree from its scale ("1,100 deg" over "C", "(deg" over
// "C)").
bool partsANameOrADegree(const std::string& above, const std::string& below) {
  static const std::set<std::string> kNamed = {"Unit", "Hall", "Zone", "Line", "Phase",
                                               "Bay",  "Kiln", "Pump", "Store"};
  const std::vector<std::string> a = wordsOf(above), b = wordsOf(below);
  if (a.empty() || b.empty()) return false;
  const std::string &last = a.back(), &first = b.front();
  const bool number = first.size() <= 2 && first.find_first_not_of("0123456789") == std::string::npos;
  const bool scale = first.starts_with("C") || first.starts_with("F");
  return (kNamed.contains(last) && number) ||
         ((last == "deg" || last == "(deg") && scale && first.size() <= 2);
}

// Forty meters named with their units, a date or a bracket after the first twenty characters, as a host cuts
// them: "4 March 2026 (mg/l),".
std::vector<std::string> fortyMeters() {
  static const char* const kKinds[8] = {"Pump 1500 rpm",          "EV charger, 11 kW",  "4 March 2026 (mg/l)",
                                        "Boiler 2 at 85 C (kWh)", "Heat pump 3.5 kW",   "Line 12 (m3/h)",
                                        "Sensor 0.25 mm rain",    "Fan 900 rpm, hall 4"};
  std::vector<std::string> names;
  for (int i = 0; i < 40; ++i) {
    char name[128];
    std::snprintf(name, sizeof name, "%s, unit %d of hall %d, meter 0.%d kWh", kKinds[i % 8], i + 1,
                  i / 8 + 1, i * 7);
    names.emplace_back(std::string(name).substr(0, 20));
  }
  return names;
}

// A cut that leaves a name's last line its mark alone carries nothing of the name there: forty meters beside
// a line chart at 480 by 360 read "4 March 2026" over "(..." on every device, and a house's meters at 320 by
// 240 "Air-to-water" over "he...". Nor does a cut leave a number whose unit it cuts off: the forty meters'
// "EV" over "charger, 11 ..." at 480 by 360, and the house's "EV" over "charger, 11 ..." at 320 by 240, read
// eleven of nothing. Nor a piece of a later word: a site's sensors read "Relative" over "humidity, Z..." at
// 320 by 240. A name keeps its number and a degree its scale: the site read "Unit" over "7
// distribution...", "Phase 1 feeder, Line" over "2 tunnel" and "Kiln 2 at 1,100 deg" over "C". Names with
// brackets, units, years and numbered places, on either side and below, laid out and drawn on each device:
// no line of an entry is signs and the mark alone, or a piece of a word, no name ends before its mark in a
// number without its unit or in a piece of a word, no line parts a name from its number or a degree from its
// scale; names that share their first word still read apart.
TEST(SideLegend, NoCutLeavesALineOfNothingOrANumberWithoutItsUnit) {
  struct Named {
    std::vector<std::string> names;
    std::vector<Metered> kinds;
    bool apart = false;  // Whether every name as shown reads apart from the others.
  };
  // Names that share their first word, which a cut back to it would make alike ("Dissolved..." three times).
  const std::vector<std::string> porewater = {
      "Dissolved oxygen at the sediment face (mg/l)", "Dissolved iron in the porewater (mg/l)",
      "Dissolved manganese in the porewater (mg/l)", "Total dissolved sulphide (mg/l)",
      "Methylmercury in the porewater (ng/l)"};
  // Places named with their numbers, and a site's meters with theirs and their units.
  const std::vector<std::string> places = {
      "Unit 7 distribution warehouse", "Relative humidity, Zone 12 sensors",
      "Hall 3 east extract fans",      "Phase 1 feeder, Line 2 tunnel",
      "Bay 14 loading doors",          "Store 5"};
  const std::vector<std::string> site = {"Hall 3 chiller 45 kW",         "Line 2 compressor 7.5 kW",
                                         "Zone 12 north lighting 900 W", "Unit 7 dock heaters 2 x 3 kW",
                                         "Kiln 2 at 1,100 deg C",        "Pump 4 (m3/h)"};
  const std::vector<Named> sets = {{fortyMeters(), {Metered::lines}},
                                   {porewater, {Metered::lines}, true},
                                   {places, {Metered::lines}},
                                   {site, {Metered::lines}},
                                   {kDatedNames, {Metered::lines, Metered::radar}},
                                   {kMeterNames, {Metered::lines, Metered::bars}},
                                   {kPumpNames, {Metered::lines, Metered::pieGrid}}};
  std::string all;
  for (const Named& set : sets)
    for (const Metered kind : set.kinds)
      for (const int16_t side : {PDE_SIDE_RIGHT, PDE_SIDE_LEFT, PDE_SIDE_BOTTOM})
        for (const Size size : {Size{320, 240}, Size{400, 300}, Size{480, 360}, Size{640, 480},
                                Size{800, 600}, Size{1600, 1200}})
          for (const PictureDevice device : kPictureDevices) {
            const GraphPtr graph = meteredChart(kind, set.names, size);
            layOutOn(deviceKind(device), graph, size, side);
            const Bytes file = deviceFile(graph, PictureDevice::svg, size.width, size.height);
            const SvgDocument svg(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
            const std::string at = "\n" + std::string(nameOf(kind)) + " of " +
                                   std::to_string(set.names.size()) + " side " + std::to_string(side) +
                                   " at " + std::to_string(size.width) + " on " + nameOf(device) + ": \"";
            std::string above;
            std::map<int, std::string> shown;
            for (const SvgElement& text : svg.texts({.object = KX_OBJ_LEGEND_TEXT})) {
              std::string& name = shown[text.series];
              if (markAloneOnItsLine(text.text, name.empty()) ||
                  (!name.empty() && partsANameOrADegree(above, text.text)))
                all += at + above + "\" over \"" + text.text + "\"";
              above = text.text;
              name += (name.empty() ? "" : " ") + text.text;
            }
            std::set<std::string> distinct;
            for (const auto& [series, name] : shown) {
              distinct.insert(name);
              if (series >= 0 && size_t(series) < set.names.size() &&
                  (cutsTheUnitOff(name, set.names[size_t(series)]) ||
                   endsInAPiece(name, set.names[size_t(series)], set.names)))
                all += at + name + "\"";
            }
            if (set.apart && distinct.size() != shown.size()) all += at + "names read alike\"";
            FreeGraphPtr(graph);
          }
  EXPECT_EQ(all, "");
}

// A graph laid out, then copied as a host copies it: cloned, or saved as a document and loaded into a new
// graph. Neither a clone nor a document takes a new layout.
enum class Copy { clone, loaded };

GraphPtr copyOf(GraphPtr graph, Copy copy, const std::string& path) {
  return copy == Copy::clone ? Clone_TIFFGraph(graph) : reloadedGraph(graph, path.c_str());
}

// The legend's texts as the SVG writes them, a line each, and the pixels inside its box on the device.
struct DrawnLegend {
  std::vector<std::string> lines;
  std::vector<Argb> ink;
  bool operator==(const DrawnLegend&) const = default;
};

DrawnLegend drawnLegend(GraphPtr graph, PictureDevice device, Size size) {
  DrawnLegend drawn;
  const Image picture = devicePicture(graph, device, size.width, size.height);
  const Bytes file = deviceFile(graph, PictureDevice::svg, size.width, size.height);
  const SvgDocument svg(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
  for (const SvgElement& text : svg.texts({.object = KX_OBJ_LEGEND_TEXT})) drawn.lines.push_back(text.text);
  Box legend{};
  GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LEGEND_BOX, &legend);
  const int left = std::max(int((legend.left + 16384.0) * size.width / 32768), 0),
            right = std::min(int((legend.right + 16384.0) * size.width / 32768), picture.width),
            top = std::max(int((16384.0 - legend.top) * size.height / 32768), 0),
            bottom = std::min(int((16384.0 - legend.bottom) * size.height / 32768), picture.height);
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) drawn.ink.push_back(picture.at(x, y));
  return drawn;
}

// A laid-out graph that a host clones, or saves and loads, draws its legend as the graph it came from: the
// copy takes the cuts of the names and the lines they stand on, which no document record carries. A
// document loaded and drawn without a new layout broke the names in cells sized for other lines, and cut
// them over each other ("Immersion heater 3 kW...", "Air-to-water heat pump, 8 ...", "EV charger, 11" over
// "kW three-pha..."). On each device, the copy's legend texts are the original's and its legend box holds
// the same pixels.
TEST(SideLegend, ACopyDrawsItsLegendAsTheGraphLaidOut) {
  struct Case {
    Metered kind;
    const std::vector<std::string>* names;
  };
  const Case cases[] = {{Metered::lines, &kMeterNames},
                        {Metered::bars, &kMeterNames},
                        {Metered::radar, &kMeterNames},
                        {Metered::pieGrid, &kMeterNames},
                        {Metered::lines, &kTraceNames}};
  const ScratchFolder folder;
  const std::string path = folder.path("meters.kx");
  std::string all;
  for (const Case& c : cases)
    for (const Size size : {Size{320, 240}, Size{800, 600}})
      for (const PictureDevice device : kPictureDevices) {
        const GraphPtr graph = meteredChart(c.kind, *c.names, size);
        layOutOn(deviceKind(device), graph, size);
        const DrawnLegend original = drawnLegend(graph, device, size);
        for (const Copy copy : {Copy::clone, Copy::loaded}) {
          const GraphPtr copied = copyOf(graph, copy, path);
          if (!copied) continue;
          const DrawnLegend drawn = drawnLegend(copied, device, size);
          FreeGraphPtr(copied);
          if (drawn == original) continue;
          all += "\n\"" + c.names->front() + "\" " + nameOf(c.kind) + " at " + std::to_string(size.width) +
                 " on " + nameOf(device) + (copy == Copy::clone ? ", cloned:" : ", loaded:");
          if (drawn.lines == original.lines) all += " other pixels";
          for (const std::string& line : drawn.lines) all += " \"" + line + "\"";
        }
        FreeGraphPtr(graph);
      }
  EXPECT_EQ(all, "");
}

// Hosts whose side legends name series with numbers or in two words, each laid out as the host lays it out.
enum class Named { regions, acrossWaterfall, budget, cars, shares, turbines, catalogue };

// Three regions' cash in twelve groups of names of 30 characters, values of about a billion, in the house
// style with values and totals shown (or a waterfall on its side of one region, or a year's spending against
// its budget), two cars' ratings on a radar's five spokes, or a pie of twelve shares.
GraphPtr namedHost(Named host, int16_t variant) {
  const bool numbered = host == Named::cars || host == Named::shares;
  const int series = host == Named::shares                             ? 12
                     : host == Named::regions || host == Named::budget ? 3
                     : host == Named::cars                             ? 2
                                                                       : 1;
  const int groups = host == Named::cars ? 5 : host == Named::shares ? 1 : 12;
  const GraphPtr graph = graphOfSize(int16_t(series), int16_t(groups));
  static const char* const kQualities[5] = {"MPG", "HP", "Torque", "Weight", "Price"};
  static const char* const kBudget[3] = {"Spent in 2025", "Budget for 2025", "Spent in 2024"};
  for (int s = 0; s < series; ++s) {
    SetGraphSeriesLabel(graph, int16_t(s),
                        host == Named::budget
                            ? kBudget[s]
                            : ((numbered ? "Series " : "Region ") + std::to_string(s + 1)).c_str());
    for (int g = 0; g < groups; ++g) {
      const double sign = host == Named::acrossWaterfall && g % 3 == 1 ? -0.4 : 1.0;
      SetGraphRowColData(graph, int16_t(s), int16_t(g),
                         host == Named::cars ? 50 + (g * 37 + s * 23) % 50
                                             : sign * (1e9 * (0.35 + 0.05 * ((g * 7 + s * 5) % 13)) + 0.25));
    }
  }
  for (int g = 0; g < groups; ++g)
    SetGraphGroupsLabel(graph, int16_t(g),
                        host == Named::cars
                            ? kQualities[g]
                            : ("Receipts from customers, part " + std::to_string(g + 1)).c_str());
  SetGraphTitle(graph, host == Named::cars ? "Test drive ratings" : "Cash by region (EUR)");
  CreateRisers(graph, uint16_t(series));
  EXPECT_EQ(ChangeGraphType(graph, variant), 1);
  if (host == Named::acrossWaterfall) {
    SetGraphPresetType(graph, KX_PRESET_SPECIAL, KX_ENTRY_H_WATERFALL);
    SetWaterFallGroupType(graph, 11, 3);
  }
  house_style(graph, series);
  if (host == Named::cars) house_style_lines(graph, series);
  const uint16_t labels = numbered ? 1 : 1 | 4 | 8;
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS,
               const_cast<uint16_t*>(&labels));
  return graph;
}

// Three wind turbines' power over the wind speed and the rotor's diameter, as a cloud of points in 3D: each
// point (diameter, speed, power).
GraphPtr turbineCloud() {
  static const char* const kTurbines[3] = {"2.0 MW, 90 m rotor", "3.6 MW, 120 m rotor",
                                           "6.2 MW, 150 m rotor"};
  constexpr double kRotors[3] = {90, 120, 150}, kRated[3] = {2000, 3600, 6200};
  const GraphPtr graph = graphOfSize(3, 14 * 3);
  for (int16_t t = 0; t < 3; ++t) {
    SetGraphSeriesLabel(graph, t, kTurbines[t]);
    for (int16_t i = 0; i < 14; ++i) {
      const double speed = 3 + i * 1.7;
      const double item[3] = {kRotors[t], speed,
                              std::min(kRated[t], kRated[t] * std::pow((speed - 2) / 10, 3))};
      for (int16_t v = 0; v < 3; ++v) SetGraphRowColData(graph, t, int16_t(i * 3 + v), item[v]);
    }
  }
  CreateRisers(graph, 3);
  SetGraphPresetType(graph, KX_PRESET_3D, KX_ENTRY_3D_SCATTER);
  const uint16_t triples = 2;
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_FORMAT,
               const_cast<uint16_t*>(&triples));
  SetGraphTitle(graph, "Power curves of three turbines (kW)");
  return graph;
}

// A side legend at the narrowest that keeps each name on two lines broke "Region 1" into "Region" over "1",
// a number alone that reads as a value beside the plot, and "2.0 MW, 90 m rotor" into "2.0 MW, 90" over
// "m rotor". A name that fits on one line within the width a side legend may stand takes one line, and one
// that breaks keeps its numbers with their words; a name that would leave the legend wider, "North depot" at
// 480 by 360, breaks between its words, as narrow as a legend narrowed for its plot stands. The same lines on
// every device, laid out on each, as its SVG writes them and as its picture inks them.
TEST(SideLegend, NamesKeepTheirNumbersWithTheirWords) {
  struct Case {
    const char* name;
    Named host;
    int16_t variant;  // Or the catalogue's row.
    Size size;
    std::map<std::string, std::vector<std::string>> lines;  // The lines of each name.
  };
  const Case cases[] = {
      {"percent bars",
       Named::regions,
       KX_VARIANT_VERTICAL_BAR_PERCENT,
       {320, 240},
       {{"Region 1", {"Region 1"}}, {"Region 3", {"Region 3"}}}},
      {"waterfall across",
       Named::acrossWaterfall,
       KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE,
       {320, 240},
       {{"Region 1", {"Region 1"}}}},
      {"spending",
       Named::budget,
       KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE,
       {320, 240},
       {{"Spent in 2025", {"Spent", "in 2025"}}, {"Budget for 2025", {"Budget", "for 2025"}}}},
      {"radar", Named::cars, KX_VARIANT_RADAR_LINE, {320, 240}, {{"Series 1", {"Series 1"}}}},
      {"pie",
       Named::shares,
       KX_VARIANT_PIE,
       {320, 240},
       {{"Series 9", {"Series 9"}}, {"Series 10", {"Series 10"}}}},
      {"turbines",
       Named::turbines,
       0,
       {320, 240},
       {{"2.0 MW, 90 m rotor", {"2.0 MW,", "90 m rotor"}},
        {"6.2 MW, 150 m rotor", {"6.2 MW,", "150 m rotor"}}}},
      {"catalogue 088", Named::catalogue, 88, {480, 360}, {{"North depot", {"North", "depot"}}}},
      {"catalogue 089", Named::catalogue, 89, {480, 360}, {{"South depot", {"South", "depot"}}}},
      {"catalogue 095", Named::catalogue, 95, {480, 360}, {{"Product page", {"Product", "page"}}}},
  };
  std::string all;
  for (const Case& c : cases)
    for (const PictureDevice device : kPictureDevices) {
      int trueDepth = c.host == Named::turbines ? 1 : 0;
      const GraphPtr graph = c.host == Named::catalogue  ? catalogue_graph(c.variant, &trueDepth)
                             : c.host == Named::turbines ? turbineCloud()
                                                         : namedHost(c.host, c.variant);
      ASSERT_NE(graph, nullptr) << c.name;
      gallery_set_page_size(graph, c.size.width, c.size.height);
      DrawEnv* env = kx_AllocDevice(deviceKind(device));
      kx_SetSize(env, uint32_t(c.size.width), uint32_t(c.size.height));
      kx_SetOutputFormat(env, device == PictureDevice::svg ? KX_OUTPUT_SVG : KX_OUTPUT_PNG);
      EXPECT_EQ(kx_DrawBegin(env), E00_OK);
      const uint32_t flags =
          trueDepth ? kGalleryLayoutFlags | PDE_3D_CUBE | PDE_3D_VIEW : kGalleryLayoutFlags;
      EXPECT_EQ(PlaceDefaultElements(env, graph, flags, PDE_SIDE_RIGHT), E00_OK);
      kx_DrawEnd(env);
      kx_FreeDevice(env);
      const Bytes file = deviceFile(graph, PictureDevice::svg, c.size.width, c.size.height);
      const SvgDocument svg(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
      const std::vector<SvgElement> texts = svg.texts({.object = KX_OBJ_LEGEND_TEXT});
      std::map<int, std::vector<std::string>> lines;
      for (const SvgElement& text : texts) lines[text.series].push_back(text.text);
      const std::string on = "\n" + std::string(c.name) + " laid out on " + nameOf(device);
      // Each name as the legend draws it: the lines of its series, joined by blanks.
      std::map<std::string, std::vector<std::string>> drawnAs;
      for (const auto& [series, drawn] : lines) {
        std::string joined;
        for (const std::string& line : drawn) joined += (joined.empty() ? "" : " ") + line;
        drawnAs[joined] = drawn;
      }
      for (const auto& [name, expected] : c.lines) {
        const auto drawn = drawnAs.find(name);
        if (drawn != drawnAs.end() && drawn->second == expected) continue;
        all.append(on).append(": \"").append(name);
        if (drawn == drawnAs.end()) {
          all += "\" not drawn";
          continue;
        }
        all += "\" on other lines:";
        for (const std::string& line : drawn->second) all.append(" \"").append(line).append("\"");
      }
      const Image picture = devicePicture(graph, device, c.size.width, c.size.height);
      const int inked = texts.empty() ? 0 : inkedLines(picture, texts);
      if (inked != int(texts.size()))
        all += on + ": " + std::to_string(inked) + " lines inked for " + std::to_string(texts.size());
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// A residents' survey: six modes of travel to work, each a pie slice in four districts, in the house style.
GraphPtr travelSurvey(Size size) {
  static const char* const kModes[6] = {"Car or van (driver)", "Bus or tram", "Bicycle or e-bike", "On foot",
                                        "Works from home",     "Ferry"};
  static const char* const kDistricts[4] = {"Altstadt and Hafen (inner city)", "Nordweststadt",
                                            "Eastern suburbs incl. Lindenau and Feldmark", "Rural wards"};
  const GraphPtr graph = graphOfSize(6, 4);
  for (int16_t s = 0; s < 6; ++s) {
    SetGraphSeriesLabel(graph, s, kModes[s]);
    for (int16_t d = 0; d < 4; ++d) SetGraphRowColData(graph, s, d, 40.0 / (s + 1) + d * 3.5);
  }
  for (int16_t d = 0; d < 4; ++d) SetGraphGroupsLabel(graph, d, kDistricts[d]);
  SetGraphTitle(graph, "How residents get to work, by district (% of respondents)");
  CreateRisers(graph, 6);
  EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_MULTIPLE_PIES), 1);
  house_style(graph, 6);
  const uint16_t on = 1;
  EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_FOOTNOTE_SHOWN,
                         (void*)&on),
            1);
  SetGraphFootNote(graph,
                   "n = 4,212; weighted by ward population. Shares may not sum to 100 due to rounding.");
  gallery_set_page_size(graph, size.width, size.height);
  return graph;
}

// A side legend narrowed to two lines that then stands taller than the room between the title and the
// footnote goes back to the names on their own lines where those stood within the room: at 320 by 240 six
// names of at most 19 characters, narrowed, gave way over two columns, cut to "Car or va..." and "Bicycle
// o...", in a legend that took more than half the picture, wider than the whole names in one column.
TEST(SideLegend, ShortNamesStandWholeWhereTheirLegendFitsTheRoom) {
  std::string all;
  for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}})
    for (const PictureDevice device : kPictureDevices) {
      const GraphPtr graph = travelSurvey(size);
      layOutOn(deviceKind(device), graph, size);
      const Bytes file = deviceFile(graph, PictureDevice::svg, size.width, size.height);
      const SvgDocument svg(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
      std::map<int, std::string> names;
      std::set<long> lefts;
      for (const SvgElement& text : svg.texts({.object = KX_OBJ_LEGEND_TEXT})) {
        std::string& name = names[text.series];
        name += (name.empty() ? "" : " ") + text.text;
        lefts.insert(std::lround(text.number("x")));
      }
      const std::string at = "\nat " + std::to_string(size.width) + " laid out on " + nameOf(device);
      for (int16_t s = 0; s < 6; ++s) {
        char name[KX_TEXT_SIZE] = {};
        GetGraphSeriesLabel(graph, s, name);
        if (names[s] != name) all += at + ": \"" + names[s] + "\" for \"" + name + "\"";
      }
      if (lefts.size() != 1) all += at + ": " + std::to_string(lefts.size()) + " columns";
      Box legend{}, plot{};
      GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LEGEND_BOX, &legend);
      GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PLOT_FRAME_BOX, &plot);
      if (plot.right > legend.left) all += at + ": the plot runs under the legend";
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// A listed share's daily high, low and close as ticks with the open hidden, over two years, its one series
// named at length; or three cold-store sensors' hourly readings as lines, named by where each probe stands.
GraphPtr namedOverLines(bool stock, Size size) {
  const int16_t groups = stock ? 4 * 60 : 48;
  const GraphPtr graph = graphOfSize(stock ? 1 : 3, groups);
  if (stock) {
    SetGraphSeriesLabel(graph, 0, "Nordhafen Stadtwerke AG, XETRA, EUR per share");
    for (int16_t day = 0; day < groups / 4; ++day) {
      const double close = 24 + 3 * std::sin(day / 9.0);
      const double values[4] = {close + 0.4, close - 0.5, close - 0.1, close};
      for (int16_t k = 0; k < 4; ++k) SetGraphRowColData(graph, 0, int16_t(4 * day + k), values[k]);
      SetGraphGroupsLabel(graph, int16_t(4 * day), std::to_string(day + 1).c_str());
    }
    SetGraphTitle(graph, "Share price: daily high, low and close");
    CreateRisers(graph, 1);
    EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_HILO_OPEN_CLOSE_STOCK), 1);
    const uint16_t ticks = 1, noOpen = 0;
    EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_STOCK_STYLE,
                           (void*)&ticks),
              1);
    EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_STOCK_SHOW_OPEN,
                           (void*)&noOpen),
              1);
  } else {
    static const char* const kProbes[3] = {"Cold store A - north wall probe (PT100, calibrated 2026-03)",
                                           "Cold store B - evaporator outlet probe (PT100)",
                                           "Loading dock ambient, shaded mast at 2.5 m"};
    for (int16_t s = 0; s < 3; ++s) {
      SetGraphSeriesLabel(graph, s, kProbes[s]);
      for (int16_t t = 0; t < groups; ++t)
        SetGraphRowColData(graph, s, t, s == 2 ? 18 + 7 * std::sin(t * 0.26) : 1.4 + 1.8 * s + 0.1 * (t % 5));
    }
    for (int16_t t = 0; t < groups; ++t) SetGraphGroupsLabel(graph, t, std::to_string(t % 24).c_str());
    SetGraphTitle(graph, "Cold chain temperatures");
    CreateRisers(graph, 3);
    EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_VERTICAL_LINE_ABSOLUTE), 1);
  }
  house_style(graph, stock ? 1 : 3);
  gallery_set_page_size(graph, size.width, size.height);
  return graph;
}

// The rows from the highest to the lowest that the legend's texts ink in the picture: dark ink right of the
// texts' left edge, from a font's height above the first baseline to the tails below the last. A row of a
// single dark pixel is the foot of a comma's tail, which each rasteriser draws its own length: at 320 by 240
// the bitmap's "ambient, sha..." reached two rows below cairo's, on the same baseline.
std::pair<int, int> inkedRows(const Image& picture, const std::vector<SvgElement>& texts) {
  double left = picture.width, top = picture.height, bottom = 0;
  for (const SvgElement& text : texts) {
    const double em = text.number("font-size");
    left = std::min(left, text.number("x"));
    top = std::min(top, text.number("y") - 1.5 * em);
    bottom = std::max(bottom, text.number("y") + 0.5 * em);
  }
  int first = -1, last = -1;
  for (int y = std::max(int(top), 0); y < std::min(int(bottom) + 1, picture.height); ++y) {
    int dark = 0;
    for (int x = std::max(int(left) - 1, 0); x < picture.width && dark < 2; ++x) {
      const Argb p = picture.at(x, y);
      if ((p >> 24) >= 128 && std::max({(p >> 16) & 255, (p >> 8) & 255, p & 255}) < 100) ++dark;
    }
    if (dark < 2) continue;
    if (first < 0) first = y;
    last = y;
  }
  return {first, last};
}

// The lines of a legend name stand alike on every device, laid out once: each device set them its own line
// apart, and cairo's line, a pixel taller than the bitmap's at 800 by 600, stood a stock chart's name of four
// lines 3 pixels higher than the bitmap and the SVG at 800 and 1600, where the SVG at 320 stood 2 lower.
TEST(SideLegend, NamesOverLinesStandAlikeOnEveryDevice) {
  std::string all;
  for (const bool stock : {true, false})
    for (const Size size : {Size{320, 240}, Size{800, 600}, Size{1600, 1200}}) {
      const GraphPtr graph = namedOverLines(stock, size);
      layOutOn(KX_DEVICE_BITMAP, graph, size);
      const Bytes file = deviceFile(graph, PictureDevice::svg, size.width, size.height);
      const SvgDocument svg(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
      const std::vector<SvgElement> texts = svg.texts({.object = KX_OBJ_LEGEND_TEXT});
      if (texts.size() < 2) all += "\n" + std::string(stock ? "stock" : "sensors") + ": a name on one line";
      const auto onBitmap =
          inkedRows(devicePicture(graph, PictureDevice::bitmap, size.width, size.height), texts);
      for (const PictureDevice device : {PictureDevice::cairo, PictureDevice::svg}) {
        const auto rows = inkedRows(devicePicture(graph, device, size.width, size.height), texts);
        char line[200];
        std::snprintf(line, sizeof line, "\n%s at %d on %s: rows %d to %d, on the bitmap %d to %d",
                      stock ? "stock" : "sensors", size.width, nameOf(device), rows.first, rows.second,
                      onBitmap.first, onBitmap.second);
        // The SVG's faces, rendered at a fractional size, ink a pixel taller than the bitmap's.
        const int within = device == PictureDevice::svg ? 2 : 1;
        if (std::abs(rows.first - onBitmap.first) > within ||
            std::abs(rows.second - onBitmap.second) > within)
          all += line;
      }
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// Prices over a volume pane on a dual-axis stock chart of `variant`: a day a high, a low, an open, a close
// and a volume, the prices of each named series swinging about `level` by `swing`, on a price range of
// `range` (none: automatic), the pane's entry named `pane`.
GraphPtr pricesOverVolume(const std::vector<std::string>& names, int16_t variant, double level, double swing,
                          std::optional<std::pair<double, double>> range, const char* pane, Size size) {
  constexpr int16_t kDays = 120, kColumns = 5;
  const auto series = int16_t(names.size());
  const GraphPtr graph = graphOfSize(series, kDays * kColumns);
  for (int16_t s = 0; s < series; ++s) {
    SetGraphSeriesLabel(graph, s, names[size_t(s)].c_str());
    for (int16_t d = 0; d < kDays; ++d) {
      const double mid = level + swing * std::sin(d / 9.0 + s);
      const double values[kColumns] = {mid + swing / 2, mid - swing / 2, mid, mid + swing / 8,
                                       0.5 + 0.1 * std::cos(d / 3.0)};
      for (int16_t k = 0; k < kColumns; ++k)
        SetGraphRowColData(graph, s, int16_t(kColumns * d + k), values[k]);
    }
  }
  for (int16_t d = 0; d < kDays; d += 30) SetGraphGroupsLabel(graph, int16_t(kColumns * d), "Jan 2026");
  SetGraphTitle(graph, "Day-ahead prices, daily range of hourly prices (EUR/MWh), January to June 2026");
  CreateRisers(graph, uint16_t(series));
  EXPECT_EQ(ChangeGraphType(graph, variant), 1);
  house_style(graph, series);
  const auto set = [&](uint16_t code, const auto& value) {
    EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code,
                           const_cast<void*>(static_cast<const void*>(&value))),
              1);
  };
  if (range) set(KX_ATTR_Y1_RANGE, RangeValue{1, {0, 0, 0}, range->first, range->second});
  set(KX_ATTR_DATA_FORMAT, uint16_t{16});
  StockPaneValue volume{1, 3, ""};
  std::snprintf(volume.name, sizeof volume.name, "%s", pane);
  set(KX_ATTR_STOCK_PANE2, volume);
  set(KX_ATTR_Y_AXIS_PANES, AxisPanesValue{{{35, 100}, {0, 28}, {0, 0}, {0, 0}}, 0, 0, 0});
  set(KX_ATTR_Y2_DESCENDING, uint16_t{0});
  gallery_set_page_size(graph, size.width, size.height);
  return graph;
}

const std::vector<std::string> kZones = {"Day-ahead hourly price, DE-LU bidding zone",
                                         "Day-ahead hourly price, French bidding zone"};

// A stock legend beside the frame takes less than two fifths of the picture's width, and its names tell the
// series apart by a word. At 320 by 240 two bidding zones' prices over a volume pane read "price, D..." and
// "price, F..." beside "Energy traded, DE-LU" over "(TWh)" on one line within the sample's width: the names,
// apart only by their 25th character, took that one cut whether they wrapped or not, so no cut over two lines
// was tried, and the legend took 150 of the 320 pixels, nearly half, the plot some 60.
TEST(SideLegend, AStockLegendTakesLessThanTwoFifthsOfThePicture) {
  std::string all;
  for (const Size size : {Size{320, 240}, Size{400, 300}})
    for (const PictureDevice layout : kPictureDevices) {
      const GraphPtr graph = pricesOverVolume(kZones, KX_VARIANT_HILO_DUAL_AXIS_STOCK, 60, 80,
                                              std::pair{-150.0, 400.0}, "Energy traded, DE-LU (TWh)", size);
      layOutOn(deviceKind(layout), graph, size);
      const std::string at = "\nat " + std::to_string(size.width) + " laid out on " + nameOf(layout);
      Box legend{}, plot{};
      GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_LEGEND_BOX, &legend);
      GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PLOT_FRAME_BOX, &plot);
      if (5 * (legend.right - legend.left) >= 2 * 32768)
        all += at + ": legend " + std::to_string(legend.right - legend.left) +
               " of 32768 wide beside a plot of " + std::to_string(plot.right - plot.left);
      // The two zones' entries, their lines joined, differ by more than a letter before a cut mark.
      std::vector<std::string> shown;
      double last = -1e9;
      for (const SvgElement& text : svgLegendLines(graph, size)) {
        if (text.number("y") - last > 1.5 * text.number("font-size"))
          shown.emplace_back(text.text);
        else
          shown.back() += " " + text.text;
        last = text.number("y");
      }
      if (shown.size() != 3) {
        all += at + ": " + std::to_string(shown.size()) + " entries";
      } else {
        for (int i : {0, 1})
          if (shown[size_t(i)].size() >= 4 && shown[size_t(i)].ends_with("...") &&
              shown[size_t(i)][shown[size_t(i)].size() - 5] == ' ')
            all += at + ": \"" + shown[size_t(i)] + "\" names its zone by a letter";
      }
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// A stock legend cuts its series' names as every other legend does, dropping a piece of one or two letters
// of a word before the cut mark: at 427 by 320 a water group's shares read "Water Holdings pl..." over a
// volume pane, where a legend of lines reads "Water Holdings...". The stock legend read its names with the
// plain cut of the series labels.
TEST(SideLegend, AStockLegendCutsItsNamesAsOtherLegendsDo) {
  const std::vector<std::string> share = {"Severn & Avon Water Holdings plc (SAWH)"};
  std::string all;
  for (const Size size : {Size{400, 300}, Size{427, 320}, Size{453, 340}})
    for (const PictureDevice layout : kPictureDevices) {
      const GraphPtr graph = pricesOverVolume(share, KX_VARIANT_HILO_OPEN_CLOSE_DUAL_AXIS_STOCK, 12.5, 1,
                                              std::pair{10.0, 15.0}, "Shares traded (million)", size);
      layOutOn(deviceKind(layout), graph, size);
      // The share's entry: its lines before the wider gap to the pane's entry.
      std::string shown;
      double last = -1e9;
      for (const SvgElement& text : svgLegendLines(graph, size)) {
        if (!shown.empty() && text.number("y") - last > 1.5 * text.number("font-size")) break;
        shown += (shown.empty() ? "" : " ") + text.text;
        last = text.number("y");
      }
      if (endsInAPiece(shown, share[0], share))
        all +=
            "\nat " + std::to_string(size.width) + " laid out on " + nameOf(layout) + ": \"" + shown + "\"";
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

// A price scale reads in even steps: at 320 by 240 the scale of -150 to 400 over a volume pane read "400 200
// -150", its "0" crowded out by the range's end, as though 200 to -150 were one step. The end that stands off
// the step gives way to the label on the step that it crowds. The ticks step by hundreds (at 800 by 600 the
// scale reads "400 300 200 100 0 -100 -150"): the labels on hundreds stand evenly, two of them at least, and
// the end of -150 stands only where it reads on from its neighbour by less than their step and one tick more,
// as where the tick next to it gave way to it ("0 -150" at 400 by 300).
TEST(StockScales, APriceScaleReadsInEvenSteps) {
  std::string all;
  for (const Size size : {Size{320, 240}, Size{400, 300}, Size{800, 600}})
    for (const PictureDevice layout : kPictureDevices) {
      const GraphPtr graph = pricesOverVolume(kZones, KX_VARIANT_HILO_DUAL_AXIS_STOCK, 60, 80,
                                              std::pair{-150.0, 400.0}, "Energy traded, DE-LU (TWh)", size);
      layOutOn(deviceKind(layout), graph, size);
      const Bytes file = deviceFile(graph, PictureDevice::svg, size.width, size.height);
      const SvgDocument svg(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
      std::vector<SvgElement> labels = svg.texts({.object = KX_OBJ_Y1_LABEL});
      std::sort(labels.begin(), labels.end(),
                [](const SvgElement& a, const SvgElement& b) { return a.number("y") < b.number("y"); });
      std::string read;
      std::vector<double> values;
      for (const SvgElement& label : labels) {
        read += " " + label.text;
        values.push_back(std::strtod(label.text.c_str(), nullptr));
      }
      const std::string at = "\nat " + std::to_string(size.width) + " laid out on " + nameOf(layout);
      std::vector<double> hundreds;
      for (const double v : values)
        if (std::fmod(v, 100) == 0) hundreds.push_back(v);
      bool even = hundreds.size() >= 2;
      const double step = even ? hundreds[0] - hundreds[1] : 0;
      for (size_t i = 2; even && i < hundreds.size(); ++i) even = hundreds[i - 1] - hundreds[i] == step;
      for (size_t i = 0; even && i < values.size(); ++i)
        if (std::fmod(values[i], 100) != 0)
          even = (i == 0 || values[i - 1] - values[i] < step + 100) &&
                 (i + 1 == values.size() || values[i] - values[i + 1] < step + 100);
      if (!even) all.append(at).append(":").append(read);
      FreeGraphPtr(graph);
    }
  EXPECT_EQ(all, "");
}

}  // namespace
}  // namespace kx::test
