// A device that has drawn follows a change of the default font or the font path: it draws as a device made
// after the change does, and a face that cannot be found any more draws with the built-in fonts.
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kxsdk/kxsdk.h"

namespace kx::test {
namespace {

constexpr uint32_t kWidth = 320, kHeight = 200;
constexpr char kFontFile[] = "LiberationSans-Regular.ttf";

struct FreeDevice {
  void operator()(DrawEnv* env) const { kx_FreeDevice(env); }
};
using Device = std::unique_ptr<DrawEnv, FreeDevice>;
using Bytes = std::vector<uint8_t>;

struct FreeGraph {
  void operator()(Graph* graph) const { FreeGraphPtr(graph); }
};

class FontSettings : public ::testing::TestWithParam<uint32_t> {
 protected:
  void SetUp() override {
    InitQRVLIB();
    GloSetDefaultFontName(kFontFile);
    path = GloGetDefaultFontPath();
    GraphDataInfo info{};
    info.seriesCount = 2;
    info.groupCount = 3;
    info.sendFlag = 1;
    SetGraphDataInfo(graph.get(), &info);
    for (int16_t s = 0; s < 2; ++s)
      for (int16_t g = 0; g < 3; ++g) SetGraphRowColData(graph.get(), s, g, 1 + s + g);
    SetGraphTitle(graph.get(), "Quarterly figures");
    CreateRisers(graph.get(), 2);
    ChangeGraphType(graph.get(), KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  }
  void TearDown() override {
    GloSetDefaultFontPath(path.c_str());
    FiniQRVLIB();
  }

  Device newDevice() const {
    Device device(kx_AllocDevice(GetParam()));
    kx_SetSize(device.get(), kWidth, kHeight);
    kx_SetBackgroundTransparency(device.get(), 0);
    return device;
  }
  Bytes exported(DrawEnv* device) const {
    kx_DrawBegin(device);
    void* buffer = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(kx_ExportToMemory(graph.get(), device, &buffer, &size), E00_OK);
    const auto* bytes = static_cast<const uint8_t*>(buffer);
    Bytes copy(bytes, bytes + (buffer ? size : 0));
    kx_FreeMemory(device, buffer);
    kx_DrawEnd(device);
    return copy;
  }
  // What a device made now draws.
  Bytes freshly() const { return exported(newDevice().get()); }

  std::string path;
  std::unique_ptr<Graph, FreeGraph> graph{AllocGraphPtr()};
};

struct Change {
  const char* name;
  std::function<void()> apply;
};

const Change kChanges[] = {
    {"a default font that is not there", [] { GloSetDefaultFontName("NoSuchFont.ttf"); }},
    {"a font path without fonts", [] { GloSetDefaultFontPath("/nonexistent-fonts"); }},
};

TEST_P(FontSettings, ADeviceThatHasDrawnFollowsAChange) {
  for (const Change& change : kChanges) {
    SCOPED_TRACE(change.name);
    const Device device = newDevice();
    const Bytes before = exported(device.get());
    ASSERT_FALSE(before.empty());
    change.apply();
    const Bytes after = exported(device.get());
    EXPECT_EQ(after, freshly());
    // The bitmap device draws the chart's text with the built-in fonts now.
    EXPECT_TRUE(GetParam() != KX_DEVICE_BITMAP || after != before);
    EXPECT_EQ(exported(device.get()), after);
    // And back again, to a graph that its drawings have laid out since.
    GloSetDefaultFontName(kFontFile);
    GloSetDefaultFontPath(path.c_str());
    EXPECT_EQ(exported(device.get()), freshly());
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, FontSettings,
                         ::testing::Values(KX_DEVICE_BITMAP, KX_DEVICE_CAIRO, KX_DEVICE_SVG));

}  // namespace
}  // namespace kx::test
