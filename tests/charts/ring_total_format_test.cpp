// The total in a ring pie's hole as a host formats it: by the graph's total format, or by the host's own
// value-format callback where it has one, on a page laid out as a host lays it out.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kxsdk/kxsdk.h"
#include "support/svg_ink.h"

namespace kx::test {
namespace {

struct RingTotal : ::testing::Test {
  RingTotal() {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  ~RingTotal() override { FiniQRVLIB(); }
};

constexpr int kUses = 6;
constexpr double kCubicMetres[kUses] = {18420500, 6915200, 4233800, 1608400, 2791300, 312600};

int16_t hostWritesMillions(double value, char* text, uint16_t size, uint16_t, uint16_t object, int16_t,
                           int16_t, uint32_t, void*, int32_t*, void*) {
  if (object != KX_OBJ_PIE_TOTAL) return 0;
  std::snprintf(text, size, "about %.0f million", value / 1e6);
  return 1;
}

// A city's drinking water by use in a year, 34,281,800 m3 in all, as a flat ring with its total shown.
GraphPtr waterRing(bool hostFormats) {
  const GraphPtr graph = AllocGraphPtr();
  GraphDataInfo info{};
  info.seriesCount = kUses;
  info.groupCount = 1;
  info.sendFlag = 1;
  if (hostFormats) info.formatValue = hostWritesMillions;
  SetGraphDataInfo(graph, &info);
  for (int16_t s = 0; s < kUses; ++s) SetGraphRowColData(graph, s, 0, kCubicMetres[s]);
  SetGraphGroupsLabel(graph, 0, "2025");
  CreateRisers(graph, kUses);
  EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_RING_PIE), 1);
  const int16_t flat = 0, shown = 1;
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PIE_DEPTH,
               const_cast<int16_t*>(&flat));
  EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PIE_TOTAL_SHOWN,
                         const_cast<int16_t*>(&shown)),
            1);
  return graph;
}

void layOut(GraphPtr graph) {
  SetGraphDocSize(graph, 800 * 2540 / 96, 600 * 2540 / 96);
  ASSERT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F | PDE_PIE, 0, 800, 600), E00_OK);
}

// A number record as a host fills one: the locale's defaults, then what it asks for.
AdvFormatStruct number(uint32_t decimals, uint32_t grouping, double divisor = 0, const char* suffix = "") {
  AdvFormatStruct format;
  std::memset(&format, 0, sizeof format);
  InitAdvFormat(&format, 1033);
  format.category = KX_FORMAT_NUMBER;
  format.decimals = decimals;
  format.grouping = grouping;
  format.divisor = divisor;
  std::snprintf(format.suffix, sizeof format.suffix, "%s", suffix);
  return format;
}

struct Case {
  const char* name;
  bool format = true;  // a total format is set
  AdvFormatStruct record{};
  bool afterLayout = false;
  bool hostFormats = false;
  const char* total;
};

// The total took the general form whatever format was set, before or after the layout ("34281800"), and the
// drawing switched the set format off; it now takes its format, and a host's callback still writes it.
TEST_F(RingTotal, TakesItsFormatOrTheHostsText) {
  const Case cases[] = {
      {"grouped, set before the layout", true, number(0, 3), false, false, "34,281,800"},
      {"grouped, set after the layout", true, number(0, 3), true, false, "34,281,800"},
      {"millions with a word", true, number(1, 0, 1e6, " million"), false, false, "34.3 million"},
      {"no format set", false, {}, false, false, "34281800"},
      {"a host's callback", true, number(0, 3), false, true, "about 34 million"},
  };
  for (const Case& c : cases) {
    const GraphPtr graph = waterRing(c.hostFormats);
    AdvFormatStruct given = c.record;
    const auto setFormat = [&] {
      EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL,
                             KX_ATTR_PIE_TOTAL_FORMAT, &given),
                1)
          << c.name;
    };
    if (c.format && !c.afterLayout) setFormat();
    layOut(graph);
    if (c.format && c.afterLayout) setFormat();
    for (int drawing = 0; drawing < 2; ++drawing) {
      const SvgDocument svg = svgExport(graph, 800, 600);
      const std::vector<SvgElement> totals = svg.texts({.object = KX_OBJ_PIE_TOTAL});
      ASSERT_EQ(totals.size(), 1u) << c.name;
      EXPECT_EQ(totals[0].text, c.total) << c.name << ", drawing " << drawing + 1;
    }
    AdvFormatStruct kept{};
    ASSERT_EQ(GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_PIE_TOTAL_FORMAT,
                           &kept),
              1);
    EXPECT_EQ(kept.category, c.format ? uint32_t{KX_FORMAT_NUMBER} : 0u) << c.name;
    FreeGraphPtr(graph);
  }
}

}  // namespace
}  // namespace kx::test
