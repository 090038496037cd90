// The value labels of percent charts as a host lays them out and exports them: a label that shows a share of
// its group is written in the percent form of the data labels' format, one that shows an amount (the item's
// own value, or the running sum of its group) in that format's general form, as the stack's total beside it
// is.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kxsdk/kxsdk.h"
#include "support/device_pictures.h"
#include "support/pushed_graph.h"
#include "support/svg_document.h"

namespace kx::test {
namespace {

constexpr int kWidth = 800, kHeight = 600;
constexpr int16_t kSeries = 2, kGroups = 3;
// Amounts near a billion with decimals, below 1 and small whole numbers: totals 1000000001, 1 and 4.
constexpr double kValues[kSeries][kGroups] = {{550000000.25, 0.25, 3}, {450000000.75, 0.75, 1}};

class PercentLabels : public ::testing::Test {
 protected:
  void SetUp() override {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  void TearDown() override { FiniQRVLIB(); }
};

// The percent chart, laid out, then given the data-label flags and a percent format of `decimals` decimals.
GraphPtr percentChart(int16_t variant, uint16_t flags, uint32_t decimals) {
  GraphPtr graph = graphOfSize(kSeries, kGroups);
  SetGraphDocSize(graph, kWidth * 2540.0 / 96, kHeight * 2540.0 / 96);
  for (int16_t s = 0; s < kSeries; ++s)
    for (int16_t g = 0; g < kGroups; ++g) SetGraphRowColData(graph, s, g, kValues[s][g]);
  CreateRisers(graph, kSeries);
  EXPECT_EQ(ChangeGraphType(graph, variant), 1);
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x807F7F, 0, kWidth, kHeight), E00_OK);
  AdvFormatStruct format{};
  EXPECT_EQ(GetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FORMAT,
                         &format),
            1);
  format.category = KX_FORMAT_PERCENT;
  format.decimals = decimals;
  EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FORMAT,
                         &format),
            1);
  EXPECT_EQ(SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS,
                         &flags),
            1);
  return graph;
}

// The texts of an object in the SVG export, by series and group.
using Texts = std::map<std::pair<int, int>, std::string>;
Texts textsOf(const SvgDocument& svg, int object) {
  Texts found;
  for (const SvgElement& text : svg.texts({.object = object})) found[{text.series, text.group}] = text.text;
  return found;
}

// One row a series, one column a group.
Texts byItem(const std::vector<std::vector<std::string>>& rows) {
  Texts texts;
  for (size_t s = 0; s < rows.size(); ++s)
    for (size_t g = 0; g < rows[s].size(); ++g) texts[{int(s), int(g)}] = rows[s][g];
  return texts;
}

TEST_F(PercentLabels, ShowAmountsAsTheTotalsDoAndSharesAsPercents) {
  struct Case {
    const char* name;
    uint16_t flags;
    uint32_t decimals;
    std::vector<std::vector<std::string>> labels;
    std::vector<std::string> totals;  // bars only; areas and lines have none
  };
  // Worked by hand from kValues. The general form writes a whole number without decimals, any other with the
  // record's decimals (at least one).
  const std::vector<std::vector<std::string>> own = {{"550000000.25", "0.25", "3"},
                                                     {"450000000.75", "0.75", "1"}};
  const Case cases[] = {
      {"own values and totals", 13, 2, own, {"1000000001", "1", "4"}},
      {"own values alone", 5, 2, own, {}},
      {"running sums", 1, 2, {own[0], {"1000000001", "1", "4"}}, {}},
      {"running shares", 33, 0, {{"55%", "25%", "75%"}, {"100%", "100%", "100%"}}, {}},
      {"own shares", 37, 1, {{"55.0%", "25.0%", "75.0%"}, {"45.0%", "75.0%", "25.0%"}}, {}},
  };
  const int16_t bars[] = {KX_VARIANT_VERTICAL_BAR_PERCENT, KX_VARIANT_HORIZONTAL_BAR_PERCENT};
  for (const int16_t variant : {KX_VARIANT_VERTICAL_BAR_PERCENT, KX_VARIANT_HORIZONTAL_BAR_PERCENT,
                                KX_VARIANT_VERTICAL_AREA_PERCENT, KX_VARIANT_HORIZONTAL_LINE_PERCENT}) {
    const bool bar = variant == bars[0] || variant == bars[1];
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", variant " + std::to_string(variant));
      GraphPtr graph = percentChart(variant, c.flags, c.decimals);
      const Bytes file = deviceFile(graph, PictureDevice::svg, kWidth, kHeight);
      const SvgDocument svg(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
      EXPECT_EQ(textsOf(svg, KX_OBJ_DATA_LABEL), byItem(c.labels));
      Texts totals;
      for (size_t g = 0; bar && g < c.totals.size(); ++g) totals[{0, int(g)}] = c.totals[g];
      EXPECT_EQ(textsOf(svg, KX_OBJ_STACK_TOTAL), totals);
      FreeGraphPtr(graph);
    }
  }
}

}  // namespace
}  // namespace kx::test
