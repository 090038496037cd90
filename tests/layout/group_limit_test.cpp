// A graph draws at most KX_MOST_GROUPS groups: the layout and every device's export refuse one more with
// E00_RANGE_ERROR, up to and past the counts that a sheet can hold, and never answer an empty chart as drawn.
#include <gtest/gtest.h>

#include <cstring>

#include "kxsdk/kxsdk.h"

namespace kx::test {
namespace {

GraphPtr barsOf(int16_t groups) {
  GraphPtr graph = AllocGraphPtr();
  GraphDataInfo info;
  std::memset(&info, 0, sizeof info);
  info.seriesCount = 1;
  info.groupCount = groups;
  info.sendFlag = 1;
  SetGraphDataInfo(graph, &info);
  for (int16_t g = 0; g < groups; ++g) SetGraphRowColData(graph, 0, g, 1 + g % 7);
  CreateRisers(graph, 1);
  ChangeGraphType(graph, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  return graph;
}

KxResult exportOn(GraphPtr graph, uint32_t kind, uint32_t format) {
  DrawEnv* device = kx_AllocDevice(kind);
  kx_SetSize(device, 200, 100);
  kx_SetOutputFormat(device, format);
  kx_DrawBegin(device);
  void* buffer = nullptr;
  uint32_t size = 0;
  const KxResult result = kx_ExportToMemory(graph, device, &buffer, &size);
  if (buffer) kx_FreeMemory(device, buffer);
  kx_DrawEnd(device);
  kx_FreeDevice(device);
  return result;
}

TEST(GroupLimit, OneMoreThanTheMostIsRefusedOnEveryPath) {
  InitQRVLIB();
  const int16_t counts[] = {KX_MOST_GROUPS, KX_MOST_GROUPS + 1, KX_LAST_GROUP + 1, KX_LAST_GROUP + 2, 32767};
  for (const int16_t groups : counts) {
    SCOPED_TRACE(testing::Message() << groups << " groups");
    GraphPtr graph = barsOf(groups);
    const KxResult expected = groups <= KX_MOST_GROUPS ? E00_OK : E00_RANGE_ERROR;
    EXPECT_EQ(ZR_PlaceDefaultElements(graph, 0x847F7F, 0, 200, 100), expected);
    EXPECT_EQ(exportOn(graph, KX_DEVICE_BITMAP, KX_OUTPUT_PNG), expected);
    EXPECT_EQ(exportOn(graph, KX_DEVICE_CAIRO, KX_OUTPUT_PNG), expected);
    EXPECT_EQ(exportOn(graph, KX_DEVICE_SVG, KX_OUTPUT_SVG), expected);
    void* buffer = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(ExportPNGToMemory(graph, &buffer, &size, 200, 100, 0, nullptr), expected);
    if (buffer) kx_FreeMemory(nullptr, buffer);
    FreeGraphPtr(graph);
  }
  FiniQRVLIB();
}

}  // namespace
}  // namespace kx::test
