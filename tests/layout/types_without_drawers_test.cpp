// The graph layer has no drawer for a few types, such as the 2D contour chart, which hosts draw with
// Contour2DChart: their presets are taken, and every export then answers E00_FATAL_ERROR and tells the host
// why through the error callback. Every other preset draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "kxsdk/kxsdk.h"

namespace kx::test {
namespace {

std::vector<uint16_t> heard;
void hear(void*, uint16_t code, uint16_t, uint32_t, const char*, uint16_t) { heard.push_back(code); }

// The presets that the README names as drawing nothing.
constexpr std::pair<int16_t, int16_t> kWithoutDrawer[] = {
    {KX_PRESET_SPECIAL, KX_ENTRY_CONTOUR},
    {KX_PRESET_SPECIAL, KX_ENTRY_STEM_LEAF},
    {KX_PRESET_SPECIAL, KX_ENTRY_BALANCED_SCORECARD},
    {KX_PRESET_SPECIAL, KX_ENTRY_PRODUCT_POSITION},
    {KX_PRESET_SPECIAL, KX_ENTRY_RESOURCE_RETURN},
    {KX_PRESET_SPECIAL, KX_ENTRY_TIME_SERIES},
    {KX_PRESET_SPECIAL, KX_ENTRY_MULTI_Y},
    {KX_PRESET_SPECIAL, KX_ENTRY_CENTROID},
    {KX_PRESET_TEXT, 0},
    {KX_PRESET_TEXT, 1},
    {KX_PRESET_TEXT, 2},
    {KX_PRESET_TEXT, 3},
};

bool withoutDrawer(int16_t category, int16_t entry) {
  return std::ranges::find(kWithoutDrawer, std::pair{category, entry}) != std::end(kWithoutDrawer);
}

struct Library {
  Library() {
    InitQRVLIB();
    SetErrorCallBack(hear);
  }
  ~Library() {
    SetErrorCallBack(nullptr);
    FiniQRVLIB();
  }
};

// A graph of six series and eight groups of values, enough for every preset's layout, under the preset.
GraphPtr presetGraph(int16_t category, int16_t entry) {
  GraphPtr graph = AllocGraphPtr();
  GraphDataInfo info;
  std::memset(&info, 0, sizeof info);
  info.seriesCount = 6;
  info.groupCount = 8;
  info.sendFlag = 1;
  SetGraphDataInfo(graph, &info);
  for (int16_t s = 0; s < 6; ++s)
    for (int16_t g = 0; g < 8; ++g) SetGraphRowColData(graph, s, g, 1 + s + g * 0.5);
  CreateRisers(graph, 6);
  if (SetGraphPresetType(graph, category, entry) != 1) {
    FreeGraphPtr(graph);
    return nullptr;
  }
  CreateRisers(graph, 6);
  return graph;
}

// Exports the graph on a new device of the kind into memory, and answers the export's result.
KxResult exportOnce(GraphPtr graph, uint32_t kind) {
  DrawEnv* device = kx_AllocDevice(kind);
  kx_SetSize(device, 120, 90);
  kx_SetOutputFormat(device, kind == KX_DEVICE_SVG ? KX_OUTPUT_SVG : KX_OUTPUT_PNG);
  kx_DrawBegin(device);
  void* buffer = nullptr;
  uint32_t size = 0;
  const KxResult result = kx_ExportToMemory(graph, device, &buffer, &size);
  if (result != E00_OK) {
    EXPECT_EQ(buffer, nullptr);
  }
  kx_FreeMemory(device, buffer);
  kx_DrawEnd(device);
  kx_FreeDevice(device);
  return result;
}

TEST(TypesWithoutDrawers, EveryExportSaysWhyItDrawsNothing) {
  const Library library;
  for (const auto& [category, entry] : kWithoutDrawer) {
    GraphPtr graph = presetGraph(category, entry);
    ASSERT_NE(graph, nullptr) << "preset " << category << ", " << entry;
    for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG}) {
      SCOPED_TRACE(testing::Message() << "preset " << category << ", " << entry << ", device " << kind);
      heard.clear();
      EXPECT_EQ(exportOnce(graph, kind), E00_FATAL_ERROR);
      ASSERT_FALSE(heard.empty());
      EXPECT_EQ(heard.back(), EAC_NOTIMPLEMENTED);
    }
    FreeGraphPtr(graph);
  }
}

// The sideways bubble type, which only SetGraphType reaches, is not drawn either, and says so.
TEST(TypesWithoutDrawers, TheSidewaysBubbleSaysWhyItDrawsNothing) {
  const Library library;
  GraphPtr graph = presetGraph(KX_PRESET_SPECIAL, KX_ENTRY_BUBBLE);
  ASSERT_NE(graph, nullptr);
  SetGraphType(graph, KX_TYPE_H_BUBBLE, "HBubble");
  for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG}) {
    SCOPED_TRACE(kind);
    heard.clear();
    EXPECT_EQ(exportOnce(graph, kind), E00_NOT_IMPLEMENTED);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), EAC_NOTIMPLEMENTED);
  }
  FreeGraphPtr(graph);
}

// The list above is the whole of it: every other preset that is taken draws, and every variant.
TEST(TypesWithoutDrawers, EveryOtherPresetAndVariantDraws) {
  const Library library;
  int drawn = 0;
  for (int16_t category = KX_PRESET_3D; category <= KX_PRESET_TEXT; ++category)
    for (int16_t entry = 0; entry < 64; ++entry) {
      if (withoutDrawer(category, entry)) continue;
      GraphPtr graph = presetGraph(category, entry);
      if (!graph) continue;
      heard.clear();
      EXPECT_EQ(exportOnce(graph, KX_DEVICE_BITMAP), E00_OK) << "preset " << category << ", " << entry;
      EXPECT_EQ(std::ranges::count(heard, EAC_NOTIMPLEMENTED), 0) << "preset " << category << ", " << entry;
      FreeGraphPtr(graph);
      ++drawn;
    }
  EXPECT_GT(drawn, 80);
  for (int16_t variant = 0; variant < KX_VARIANT_COUNT; ++variant) {
    GraphPtr graph = presetGraph(KX_PRESET_BAR, KX_ENTRY_SIDE_BY_SIDE);
    ASSERT_EQ(ChangeGraphType(graph, variant), 1) << "variant " << variant;
    EXPECT_EQ(exportOnce(graph, KX_DEVICE_BITMAP), E00_OK) << "variant " << variant;
    FreeGraphPtr(graph);
  }
}

}  // namespace
}  // namespace kx::test
