// A side legend of long names at a small picture: it leaves the plot its room, and its names stay apart.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kxsdk/kxsdk.h"
#include "support/device_pictures.h"
#include "support/long_names.h"
#include "support/svg_document.h"

extern "C" {
#include "gallery.h"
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
// than a third of the font's height is the tail of a comma or a descender, of the line above it.
int inkedLines(const Image& picture, const std::vector<SvgElement>& names) {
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
    const int right = next == columns.end() ? picture.width : *next - int(2 * em);
    int runStart = -1;
    for (int y = std::max(int(top), 0); y <= std::min(int(bottom) + 1, picture.height); ++y) {
      bool dark = false;
      for (int x = std::max(left, 0); y < picture.height && x < std::min(right, picture.width) && !dark;
           ++x) {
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

}  // namespace
}  // namespace kx::test
