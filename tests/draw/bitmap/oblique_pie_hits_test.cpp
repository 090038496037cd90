// Hit tests on the pie that an antialiased bitmap export draws in the oblique view.
#include <gmock/gmock.h>

#include <cstring>
#include <functional>
#include <vector>

#include "charts/chart_fixture.h"
#include "kxsdk/kxsdk.h"
#include "support/image_files.h"

namespace kx::test {
namespace {

const Rgb kSliceColors[] = {kRed, kGreen, kBlue, {65535, 65535, 0}};

class ObliquePieHits : public ::testing::Test {
 protected:
  void SetUp() override {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  void TearDown() override { FiniQRVLIB(); }
};

Image pictureOf(GraphPtr graph, uint16_t antialias) {
  void* buffer = nullptr;
  uint32_t size = 0;
  EXPECT_EQ(ExportPNGToMemory_24_AA(graph, &buffer, &size, kWidth, kHeight, 0, nullptr, antialias), E00_OK);
  const Bytes bytes(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size);
  DevBmp_FreeMemory(buffer);
  return decodeImage(bytes);
}

// The slice under a pixel, -1 for none.
int hitSlice(DrawEnv* device, GraphPtr graph, int x, int y) {
  Point at{x, y};
  dvPoint(device, &at);
  DetNodeRef ref;
  std::memset(&ref, 0, sizeof ref);
  if (FindDetNode(device, graph, &at, &ref) != 1) return -1;
  const DetNode* node = LockDetNodeRef(&ref);
  const int slice = node && node->objectID == KX_OBJ_PIE_SLICE ? node->seriesID : -1;
  UnlockDetNodeRef(&ref);
  return slice;
}

int sliceOf(Argb pixel) {
  for (int s = 0; s < 4; ++s)
    if (pixel == kSliceColors[s].argb()) return s;
  return -1;
}

// Pixels of a slice's colour near the edge of the slice, at the rim or beside another slice: all pixels up to
// 2 away show the slice, and some pixel up to 5 away the page or another slice. The picture's rasterisers and
// the hit tests may place an edge half a pixel apart.
struct EdgePixel {
  int x, y, slice;
};
std::vector<EdgePixel> edgePixels(const Image& image) {
  constexpr int kInside = 2, kNear = 5;
  std::vector<EdgePixel> found;
  for (int y = kNear; y < image.height - kNear; ++y)
    for (int x = kNear; x < image.width - kNear; ++x) {
      const int slice = sliceOf(image.at(x, y));
      if (slice < 0) continue;
      bool inside = true, nearEdge = false;
      for (int dy = -kNear; dy <= kNear; ++dy)
        for (int dx = -kNear; dx <= kNear; ++dx) {
          const bool same = sliceOf(image.at(x + dx, y + dy)) == slice;
          if (std::abs(dx) <= kInside && std::abs(dy) <= kInside) inside &= same;
          nearEdge |= !same;
        }
      if (inside && nearEdge) found.push_back({x, y, slice});
    }
  return found;
}

// A dry run answers for the picture that a host shows: the one-call dry run for the graph's last export, a
// dry run on an antialiased bitmap device for the oblique view whatever was exported last. The graph keeps
// the detection lists of its last dry run only, so each case exports and runs in turn.
TEST_F(ObliquePieHits, ADryRunFindsTheSlicesThatThePictureShowsAtTheirEdgesAndRim) {
  Chart chart(KX_VARIANT_PIE, {{4}, {3}, {2}, {1}});
  chart.hideLegend();
  for (int16_t s = 0; s < 4; ++s) chart.color(s, kSliceColors[s]);
  const auto oneCall = [&] { return ZR_DryRunTheGraph(chart.get(), 1, 1, 1, kWidth, kHeight); };
  const auto smoothDevice = [&] {
    DrawEnv* device = kx_AllocDevice(KX_DEVICE_BITMAP);
    kx_SetSize(device, kWidth, kHeight);
    kx_SetAntialiasing(device, 1);
    EXPECT_EQ(DryRunTheGraph(device, chart.get(), 1, 1, 1), E00_OK);
    return device;
  };
  const Image oblique = pictureOf(chart.get(), 1), round = pictureOf(chart.get(), 0);
  const struct {
    const char* name;
    uint16_t lastExport;  // antialiased or not
    const Image& picture;
    std::function<DrawEnv*()> dryRun;
  } cases[] = {
      {"one call after an antialiased export", 1, oblique, oneCall},
      {"one call after a plain export", 0, round, oneCall},
      {"antialiased device after a plain export", 0, oblique, smoothDevice},
  };
  for (const auto& c : cases) {
    pictureOf(chart.get(), c.lastExport);
    DrawEnv* device = c.dryRun();
    ASSERT_NE(device, nullptr) << c.name;
    const std::vector<EdgePixel> edges = edgePixels(c.picture);
    ASSERT_GT(edges.size(), 1000u) << c.name;
    size_t wrong = 0;
    for (const EdgePixel& p : edges) wrong += hitSlice(device, chart.get(), p.x, p.y) != p.slice;
    EXPECT_LE(wrong, edges.size() / 100) << c.name << ": " << wrong << " of " << edges.size();
    kx_FreeDevice(device);
  }
}

}  // namespace
}  // namespace kx::test
