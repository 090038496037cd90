// A chart laid out once and drawn again, unchanged, draws the same picture: on each device, after the other
// devices have drawn it at its size and after one has drawn it at another size. A drawing that left what it
// fitted in the graph, for the next one to start from, would draw the chart otherwise the second time.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kxsdk/kxsdk.h"

extern "C" {
#include "catalogue.h"
#include "gallery.h"
}

namespace kx::test {
namespace {

struct Device {
  const char* name;
  uint32_t kind, format;
};
constexpr Device kDevices[] = {{"bitmap", KX_DEVICE_BITMAP, KX_OUTPUT_PNG},
                               {"cairo", KX_DEVICE_CAIRO, KX_OUTPUT_PNG},
                               {"SVG", KX_DEVICE_SVG, KX_OUTPUT_SVG}};

struct Size {
  int width, height;
};
constexpr Size kSizes[] = {{320, 240}, {800, 600}};

// The file that the device makes of the graph at the size, in memory.
std::vector<uint8_t> exported(GraphPtr graph, const Device& device, Size size) {
  DrawEnv* env = kx_AllocDevice(device.kind);
  std::vector<uint8_t> bytes;
  if (!env) return bytes;
  const bool cairo = device.kind == KX_DEVICE_CAIRO;
  EXPECT_EQ(kx_SetSize(env, size.width, size.height), E00_OK);
  EXPECT_EQ(kx_SetOutputFormat(env, device.format), E00_OK);
  if (cairo) {
    EXPECT_EQ(kx_DrawBegin(env), E00_OK);
  }
  void* buffer = nullptr;
  uint32_t count = 0;
  EXPECT_EQ(kx_ExportToMemory(graph, env, &buffer, &count), E00_OK);
  if (buffer) {
    const auto* p = static_cast<const uint8_t*>(buffer);
    bytes.assign(p, p + count);
    kx_FreeMemory(env, buffer);
  }
  if (cairo) kx_DrawEnd(env);
  kx_FreeDevice(env);
  return bytes;
}

size_t firstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return i;
}

class RepeatDrawing : public ::testing::TestWithParam<int16_t> {};

// Laid out for each size, the chart is drawn on the three devices, then by the raster device at the other
// size, then on the three devices again: each second file is the first, byte for byte.
TEST_P(RepeatDrawing, TheSecondDrawingIsTheFirst) {
  const int16_t variant = GetParam();
  for (size_t s = 0; s < std::size(kSizes); ++s) {
    const Size size = kSizes[s], other = kSizes[1 - s];
    int trueDepth = 0;
    const GraphPtr graph = catalogue_graph(variant, &trueDepth);
    ASSERT_NE(graph, nullptr);
    ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, trueDepth), 0);
    std::vector<uint8_t> first[std::size(kDevices)];
    for (size_t d = 0; d < std::size(kDevices); ++d) {
      first[d] = exported(graph, kDevices[d], size);
      EXPECT_FALSE(first[d].empty()) << kDevices[d].name << " at " << size.width;
    }
    exported(graph, kDevices[0], other);
    for (size_t d = 0; d < std::size(kDevices); ++d) {
      const std::vector<uint8_t> again = exported(graph, kDevices[d], size);
      EXPECT_TRUE(again == first[d]) << kx_GetGraphTypeName(variant) << " on " << kDevices[d].name << " at "
                                     << size.width << " x " << size.height
                                     << ": the second file differs from the first at byte "
                                     << firstDifference(first[d], again) << " of " << first[d].size();
    }
    FreeGraphPtr(graph);
  }
}

INSTANTIATE_TEST_SUITE_P(Variants, RepeatDrawing, ::testing::Range<int16_t>(0, KX_VARIANT_COUNT));

}  // namespace
}  // namespace kx::test
