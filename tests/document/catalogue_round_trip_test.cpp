// Every variant of the type catalogue, styled away from a new graph's settings, laid out, saved and loaded
// into a fresh graph through the public headers: every attribute reads back as it was, and the loaded graph
// draws the same pixels without being laid out again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "charts/chart_fixture.h"
#include "document/host_documents.h"
#include "kxsdk/kxsdk.h"
#include "support/leak_check.h"

namespace {

using namespace kx::host;

const auto* const library = ::testing::AddGlobalTestEnvironment(new kx::test::Library);

constexpr uint16_t kWidth = 320, kHeight = 240;

// The PNG of the graph as it stands, or nothing when it cannot be drawn.
std::string png(GraphPtr graph, uint16_t width = kWidth, uint16_t height = kHeight) {
  void* buffer = nullptr;
  uint32_t size = 0;
  if (ExportPNGToMemory_24(graph, &buffer, &size, width, height, 0, nullptr) != E00_OK) return {};
  std::string bytes(static_cast<const char*>(buffer), size);
  _xFreePtr(buffer, __FILE__, __LINE__);
  return bytes;
}

template <class T>
void set(GraphPtr graph, uint16_t object, uint16_t code, T value, int16_t series = -3) {
  SetGraphAttr(graph, 1, object, series, -3, code, &value);
}

// The looks of a waterfall's range bars and of the stock panes, which other types keep for a later change.
constexpr uint16_t kRangeAndPaneObjects[] = {KX_OBJ_WATERFALL_UPPER_RANGE, KX_OBJ_WATERFALL_LOWER_RANGE,
                                             KX_OBJ_STOCK_PANE2,           KX_OBJ_STOCK_PANE3,
                                             KX_OBJ_STOCK_PANE2_SWATCH,    KX_OBJ_STOCK_PANE3_SWATCH,
                                             KX_OBJ_STOCK_PANE4,           KX_OBJ_STOCK_PANE4_SWATCH};

// A chart as a host builds and styles it, laid out for a page of the size.
void makeChart(GraphPtr graph, int16_t variant, uint16_t width = kWidth, uint16_t height = kHeight) {
  const double values[3][6] = {{3, 7, 2, 9, 4, 6}, {5, 1, 8, 2, 6, 3}, {2, 4, 3, 5, 7, 1}};
  takeData(graph, 3, 6);
  for (int16_t s = 0; s < 3; ++s)
    for (int16_t g = 0; g < 6; ++g) SetGraphRowColData(graph, s, g, values[s][g]);
  SetGraphTitle(graph, "Round trip");
  CreateRisers(graph, 3);
  EXPECT_EQ(ChangeGraphType(graph, variant), 1);
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_PIE_CLOCKWISE, uint16_t{0});
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_GROUP_GAP, int16_t{40});
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_SERIES_COLOR, SeriesColorValue{1, 0xE3E3, 0x9B9B, 0x3232});
  for (size_t k = 0; k < std::size(kRangeAndPaneObjects); ++k) {
    const auto shade = static_cast<uint16_t>(0x1111 * (k + 1));
    set(graph, kRangeAndPaneObjects[k], KX_ATTR_AREA_COLOR, RGB16{shade, 0x2222, 0x3333});
    set(graph, kRangeAndPaneObjects[k], KX_ATTR_LINE_COLOR, RGB16{0x4444, shade, 0x5555});
  }
  // The outline of item shadows and 3D walls drawn in its own colour, legend flags beyond the shown bit, and
  // the groups title taken from another cell.
  set(graph, KX_OBJ_ITEM_SHADOW, KX_ATTR_LINE_COLOR_INDEX, uint16_t{0});
  set(graph, KX_OBJ_ITEM_SHADOW, KX_ATTR_LINE_COLOR, RGB16{0x6666, 0x7777, 0x8888});
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_LEGEND_FLAGS, uint16_t{3});
  DLSetGroupsTitlePos(graph, 5, 3);
  // A load gives the 3D scale labels this stored word (the README says so): the chart has it already. Their
  // distance from the edges is left as a new graph has it, which a load of this writer's document keeps.
  for (const uint16_t label : {512, 513, 531, 532, 552, 553, 558, 559})
    set(graph, label, KX_ATTR_STORED_269, double{10});
  EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x847F7F, 0, width, height), E00_OK);
}

// What a document leaves out, as the README lists it, and what a load sets to its own values. The width of a
// line in points (605) is no setting of its own here: every drawing works it out again from the width of each
// line that the walk of the lines reaches.
bool notKept(uint16_t code) {
  constexpr uint16_t kLeftOut[] = {750, 786, 240, 241, 242, 243, 244, 777, 778,
                                   779, 802, 803, 362, 363, 371, 375, 269, 605};
  for (const uint16_t left : kLeftOut)
    if (code == left) return true;
  return false;
}

constexpr uint16_t kLastCode = 1100;
constexpr size_t kLargestValue = 8192;

struct Place {
  uint16_t object;
  int16_t series;
  uint16_t firstCode, lastCode;
};

// The codes of one object's area, line and font looks.
constexpr uint16_t kFirstLookCode = 560, kLastLookCode = 620;

// The attributes of the graph as a whole and of its first series, and the looks of the range and pane
// objects, that differ between the graphs: one line for each.
std::vector<std::string> differences(GraphPtr a, GraphPtr b) {
  std::vector<Place> places = {{KX_OBJ_BACKGROUND, -3, 1, kLastCode}, {KX_OBJ_BACKGROUND, 0, 1, kLastCode}};
  for (const uint16_t object : kRangeAndPaneObjects)
    places.push_back({object, -3, kFirstLookCode, kLastLookCode});
  places.push_back({KX_OBJ_ITEM_SHADOW, -3, kFirstLookCode, kLastLookCode});
  places.push_back({KX_OBJ_TITLE, -3, 1, kLastCode});
  std::vector<std::string> found;
  std::vector<uint8_t> first(kLargestValue), second(kLargestValue);
  for (const Place& place : places) {
    for (uint16_t code = place.firstCode; code <= place.lastCode; ++code) {
      const uint16_t size = GetAttrSize(static_cast<int16_t>(code));
      if (size == 0 || size > kLargestValue || notKept(code)) continue;
      std::fill_n(first.begin(), size, 0);
      std::fill_n(second.begin(), size, 0);
      // An indexed value names its own series in its first word.
      first[0] = second[0] = static_cast<uint8_t>(place.series < 0 ? 0 : place.series);
      const int16_t answerA = GetGraphAttr(a, 1, place.object, place.series, -3, code, first.data());
      const int16_t answerB = GetGraphAttr(b, 1, place.object, place.series, -3, code, second.data());
      if (answerA != answerB || (answerA == 1 && std::memcmp(first.data(), second.data(), size) != 0))
        found.push_back("object " + std::to_string(place.object) + " series " + std::to_string(place.series) +
                        " code " + std::to_string(code) + " answers " + std::to_string(answerA) + " and " +
                        std::to_string(answerB));
    }
  }
  return found;
}

class CatalogueRoundTrip : public ::testing::TestWithParam<int16_t> {
 protected:
  // The first drawing and load set up what the library keeps for the process.
  static void SetUpTestSuite() {
    HeldGraph warm, copy;
    makeChart(warm.get(), KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
    png(warm.get());
    takeData(copy.get(), 0, 0);
    EXPECT_EQ(load(copy.get(), saved(warm.get())), E00_OK);
    png(copy.get());
  }
};

TEST_P(CatalogueRoundTrip, EveryAttributeAndEveryPixelComeBack) {
  const kx::LeakCheck leaks;
  const int16_t variant = GetParam();
  HeldGraph source, loaded;
  makeChart(source.get(), variant);
  const std::string drawn = png(source.get());
  ASSERT_FALSE(drawn.empty());
  const Bytes document = saved(source.get());
  takeData(loaded.get(), 0, 0);
  ASSERT_EQ(load(loaded.get(), document), E00_OK);
  // Drawn once each, so that neither holds detected elements that the other lacks.
  EXPECT_TRUE(png(loaded.get()) == drawn) << "the loaded graph draws otherwise";
  for (const std::string& difference : differences(source.get(), loaded.get())) ADD_FAILURE() << difference;
  int16_t rows[2] = {}, columns[2] = {};
  DLGetGroupsTitlePos(source.get(), &rows[0], &columns[0]);
  DLGetGroupsTitlePos(loaded.get(), &rows[1], &columns[1]);
  EXPECT_EQ(rows[1], rows[0]) << "the groups title's cell";
  EXPECT_EQ(columns[1], columns[0]) << "the groups title's cell";
}

// A graph laid out for one page and drawn on others without a new layout: its loaded copy draws there what
// it draws.
TEST_P(CatalogueRoundTrip, ALoadedGraphDrawsOnAnyPageAsItsSourceDoes) {
  const kx::LeakCheck leaks;
  const int16_t variant = GetParam();
  HeldGraph source, loaded;
  makeChart(source.get(), variant, 640, 480);
  takeData(loaded.get(), 0, 0);
  ASSERT_EQ(load(loaded.get(), saved(source.get())), E00_OK);
  for (const std::string& difference : differences(source.get(), loaded.get())) ADD_FAILURE() << difference;
  for (const auto& [width, height] : {std::pair<uint16_t, uint16_t>{320, 240}, {800, 600}, {640, 480}}) {
    const std::string drawn = png(source.get(), width, height);
    ASSERT_FALSE(drawn.empty());
    EXPECT_TRUE(png(loaded.get(), width, height) == drawn) << "the loaded graph draws otherwise at " << width;
  }
}

std::string variantName(const testing::TestParamInfo<int16_t>& variant) {
  std::string name = std::to_string(variant.param) + "_" + kx_GetGraphTypeName(variant.param);
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Variants, CatalogueRoundTrip, ::testing::Range<int16_t>(0, KX_VARIANT_COUNT),
                         variantName);

}  // namespace
