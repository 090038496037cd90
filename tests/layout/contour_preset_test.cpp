// The graph layer draws no 2D contour chart, which hosts draw with Contour2DChart: its preset is taken, and
// every export then answers E00_FATAL_ERROR and tells the host why through the error callback.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "kxsdk/kxsdk.h"

namespace kx::test {
namespace {

std::vector<uint16_t> heard;
void hear(void*, uint16_t code, uint16_t, uint32_t, const char*, uint16_t) { heard.push_back(code); }

TEST(ContourPreset, EveryExportSaysWhyItDrawsNothing) {
  InitQRVLIB();
  GraphPtr graph = AllocGraphPtr();
  GraphDataInfo info;
  std::memset(&info, 0, sizeof info);
  info.seriesCount = 4;
  info.groupCount = 4;
  info.sendFlag = 1;
  SetGraphDataInfo(graph, &info);
  for (int16_t s = 0; s < 4; ++s)
    for (int16_t g = 0; g < 4; ++g) SetGraphRowColData(graph, s, g, s * g);
  CreateRisers(graph, 4);
  ASSERT_EQ(SetGraphPresetType(graph, KX_PRESET_SPECIAL, KX_ENTRY_CONTOUR), 1);
  SetErrorCallBack(hear);
  for (const uint32_t kind : {KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG}) {
    SCOPED_TRACE(testing::Message() << "device " << kind);
    heard.clear();
    DrawEnv* device = kx_AllocDevice(kind);
    kx_SetSize(device, 120, 90);
    kx_SetOutputFormat(device, kind == KX_DEVICE_SVG ? KX_OUTPUT_SVG : KX_OUTPUT_PNG);
    kx_DrawBegin(device);
    void* buffer = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(kx_ExportToMemory(graph, device, &buffer, &size), E00_FATAL_ERROR);
    EXPECT_EQ(buffer, nullptr);
    kx_DrawEnd(device);
    kx_FreeDevice(device);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), EAC_NOTIMPLEMENTED);
  }
  SetErrorCallBack(nullptr);
  FreeGraphPtr(graph);
  FiniQRVLIB();
}

}  // namespace
}  // namespace kx::test
