// A side legend of long names at a small picture: it leaves the plot its room, and its names stay apart.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kxsdk/kxsdk.h"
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

enum class Host { gantt, radar, areaRadar };

const char* nameOf(Host host) {
  return host == Host::gantt ? "gantt" : host == Host::radar ? "radar" : "area radar";
}

// A host's chart with names of 30 characters: a Gantt chart of twelve tasks planned and done, a radar of
// three cars' ratings on eight spokes, and an area radar of two regions' sales of about a billion on twelve
// spokes named as long.
GraphPtr longNamedChart(Host host, Size size) {
  const GraphPtr graph = host == Host::gantt
                             ? depotExtensionGantt(12)
                             : graphOfSize(host == Host::radar ? 3 : 2, host == Host::radar ? 8 : 12);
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
  }
  const uint16_t off = 0;
  for (const uint16_t code : {KX_ATTR_AUTOFIT_ALL, KX_ATTR_SUBTITLE_SHOWN, KX_ATTR_FOOTNOTE_SHOWN})
    EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, code, (void*)&off), 1);
  gallery_set_page_size(graph, size.width, size.height);
  return graph;
}

void layOutOn(uint32_t device, GraphPtr graph, Size size) {
  DrawEnv* env = kx_AllocDevice(device);
  ASSERT_NE(env, nullptr);
  kx_SetSize(env, uint32_t(size.width), uint32_t(size.height));
  kx_SetOutputFormat(env, device == KX_DEVICE_SVG ? KX_OUTPUT_SVG : KX_OUTPUT_PNG);
  EXPECT_EQ(kx_DrawBegin(env), E00_OK);
  EXPECT_EQ(PlaceDefaultElements(env, graph, kGalleryLayoutFlags, 0), E00_OK);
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
// for the measure of its lines.
TEST(SideLegend, NamesThatMayWrapMakeNoWiderALegendThanNamesThatMayNot) {
  // A text that may break is measured by the nominal measure that every device breaks it by, a little wider
  // than a device's own: a few pixels.
  constexpr int kMeasures = 1000;  // Of the 31,700 units across.
  std::string all;
  for (const Host host : {Host::gantt, Host::radar, Host::areaRadar})
    for (const Size size : {Size{320, 240}, Size{480, 360}, Size{800, 600}})
      for (const uint32_t device : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG}) {
        const Laid wrapped = laidOut(host, size, device, true),
                   unwrapped = laidOut(host, size, device, false);
        char line[160];
        std::snprintf(line, sizeof line, "\n%s at %d on device %u: legend %d units wrapped, %d not",
                      nameOf(host), size.width, device, wrapped.width(), unwrapped.width());
        if (wrapped.width() > unwrapped.width() + kMeasures) all += line;
        // And the plot takes the room the legend leaves.
        if (wrapped.plot.right > wrapped.legend.left) all += std::string(line) + ", the plot runs under it";
      }
  EXPECT_EQ(all, "");
}

}  // namespace
}  // namespace kx::test
