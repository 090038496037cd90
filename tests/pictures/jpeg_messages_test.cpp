// A server host's standard error stream is its own: what the JPEG library has to say about a damaged picture
// or a failed write reaches the host through the result codes, and nothing is printed.
#include <gtest/gtest.h>

#include <string>

#include "support/scratch_folder.h"

#include "data/chart_data.h"
#include "kxsdk/attributes.h"
#include "kxsdk/device.h"
#include "kxsdk/images.h"
#include "kxsdk/memory.h"
#include "kxsdk/objects.h"
#include "support/image_files.h"

namespace kx::test {
namespace {

KxResult exportTo(GraphPtr graph, uint32_t kind, const char* path) {
  DrawEnv* device = kx_AllocDevice(kind);
  kx_SetSize(device, 600, 600);
  kx_SetOutputFormat(device, KX_OUTPUT_JPEG);
  kx_DrawBegin(device);
  const KxResult result = kx_ExportToFile(graph, device, path);
  kx_DrawEnd(device);
  kx_FreeDevice(device);
  return result;
}

TEST(JpegMessages, NothingReachesStandardErrorForACutPictureOrAFullDisk) {
  const Image noise = makeImage(64, 64, [](int x, int y) {
    return argb(static_cast<uint32_t>(x * 37 + y * 11) & 0xFF, static_cast<uint32_t>(x * y) & 0xFF, 90);
  });
  const Bytes whole = encodeJpeg(noise);
  const Bytes cut(whole.begin(), whole.begin() + static_cast<ptrdiff_t>(whole.size() / 2));
  const testing::GraphHandle graph = testing::pushedGraph(KX_TYPE_PIE, {{3, 1, 2}});
  const ScratchFolder folder;

  ::testing::internal::CaptureStderr();
  // The library fills in what is missing of a cut picture, which is then taken, drawn and decoded.
  EffectDescriptor fill{.kind = KX_EFFECT_PICTURE};
  std::snprintf(fill.settings.picture.name, sizeof fill.settings.picture.name, "cut.jpg");
  fill.settings.picture.data = const_cast<uint8_t*>(cut.data());
  fill.settings.picture.size = static_cast<uint32_t>(cut.size());
  const int16_t taken = SetGraphAttr(graph.get(), KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL,
                                     KX_ATTR_AREA_EFFECT, &fill);
  void* pixels = nullptr;
  uint32_t width = 0, height = 0;
  const KxResult decoded =
      kx_JPEG_to_RAW_RGBA(&pixels, &width, &height, cut.data(), static_cast<uint32_t>(cut.size()));
  _xFreePtr(pixels, __FILE__, __LINE__);
  const std::string path = folder.path("chart.jpg");
  KxResult written[2], full[2];
  for (const int device : {0, 1}) {
    const uint32_t kind = device == 0 ? KX_DEVICE_BITMAP : KX_DEVICE_CAIRO;
    written[device] = exportTo(graph.get(), kind, path.c_str());
    full[device] = exportTo(graph.get(), kind, "/dev/full");
  }
  const std::string printed = ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(printed, "");
  EXPECT_EQ(taken, 1);
  EXPECT_EQ(decoded, E00_OK);
  EXPECT_EQ(std::pair(width, height), std::pair(64u, 64u));
  for (const int device : {0, 1}) {
    SCOPED_TRACE(device == 0 ? "bitmap" : "cairo");
    EXPECT_EQ(written[device], E00_OK);
    EXPECT_EQ(full[device], E00_DISK_FULL);
  }
}

}  // namespace
}  // namespace kx::test
