// The cairo device's two exports, to a file and into memory, of one graph on one device, as a host calls them
// through the public device interface: the same pixels and the same answers.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "charts/chart_fixture.h"
#include "kxsdk/kxsdk.h"
#include "support/image_files.h"
#include "support/scratch_folder.h"

namespace kx::test {
namespace {

class CairoExportRoutes : public ::testing::Test {
 protected:
  void SetUp() override {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
  }
  void TearDown() override { FiniQRVLIB(); }
};

// A bar chart of two series and three groups, whose page is left as a new graph has it.
Chart barChart() { return Chart(KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, {{2, 5, 8}, {3, 6, 9}}); }

// Its page given a colour of its own.
void colourPage(Chart& chart) {
  const std::array<uint16_t, 3> teal{0x2020, 0x9090, 0x9090};
  EXPECT_EQ(chart.set(KX_ATTR_AREA_COLOR, teal, KX_OBJ_BACKGROUND), 1);
}

Bytes fileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// A cairo device begun at the size with the format and the background word given.
struct Begun {
  Begun(uint32_t width, uint32_t height, uint32_t format, uint32_t transparency) {
    EXPECT_EQ(kx_SetSize(device, width, height), E00_OK);
    EXPECT_EQ(kx_SetOutputFormat(device, format), E00_OK);
    EXPECT_EQ(kx_SetBackgroundTransparency(device, transparency), E00_OK);
    EXPECT_EQ(kx_DrawBegin(device), E00_OK);
  }
  ~Begun() {
    kx_DrawEnd(device);
    kx_FreeDevice(device);
  }
  Begun(const Begun&) = delete;
  Begun& operator=(const Begun&) = delete;

  DrawEnv* device = kx_AllocDevice(KX_DEVICE_CAIRO);
};

struct Exported {
  KxResult result;
  Bytes bytes;
  bool written;  // a file was left at the path, or a buffer handed out
};

Exported toFile(GraphPtr graph, uint32_t width, uint32_t height, uint32_t format, uint32_t transparency,
                const std::string& path) {
  const Begun begun(width, height, format, transparency);
  const KxResult result = kx_ExportToFile(graph, begun.device, path.c_str());
  const bool written = std::filesystem::exists(path);
  return {result, written ? fileBytes(path) : Bytes{}, written};
}

Exported toMemory(GraphPtr graph, uint32_t width, uint32_t height, uint32_t format, uint32_t transparency) {
  const Begun begun(width, height, format, transparency);
  void* buffer = &buffer;
  uint32_t size = 7;
  const KxResult result = kx_ExportToMemory(graph, begun.device, &buffer, &size);
  Exported out{result, {}, buffer != nullptr};
  if (buffer) {
    out.bytes.assign(static_cast<const uint8_t*>(buffer), static_cast<const uint8_t*>(buffer) + size);
    kx_FreeMemory(begun.device, buffer);
  } else {
    EXPECT_EQ(size, 0U);
  }
  return out;
}

// The picture of one export into memory on a device of its own, at 320 by 240 with the page showing through.
Image toMemoryImage(GraphPtr graph) { return decodeImage(toMemory(graph, 320, 240, KX_OUTPUT_PNG, 1).bytes); }

// The page's corner pixel, which only the background layer paints.
Argb corner(const Image& image) { return image.at(0, 0); }
uint8_t alphaOf(Argb pixel) { return static_cast<uint8_t>(pixel >> 24); }

TEST_F(CairoExportRoutes, AFileAndTheMemoryHoldTheSamePicture) {
  const ScratchFolder folder;
  const Chart plainChart = barChart();
  Chart colouredChart = barChart();
  colourPage(colouredChart);
  GraphPtr plain = plainChart.get(), coloured = colouredChart.get();
  struct Case {
    GraphPtr graph;
    uint32_t width, height, format, transparency;
    uint8_t cornerAlpha;  // in PNG: an opaque page, or one that shows through
  };
  const Case cases[] = {
      {plain, 320, 240, KX_OUTPUT_PNG, 0, 255},    {plain, 320, 240, KX_OUTPUT_PNG, 1, 0},
      {coloured, 320, 240, KX_OUTPUT_PNG, 0, 255}, {coloured, 320, 240, KX_OUTPUT_PNG, 1, 255},
      {plain, 1024, 768, KX_OUTPUT_PNG, 0, 255},   {plain, 1024, 768, KX_OUTPUT_PNG, 1, 0},
      {plain, 320, 240, KX_OUTPUT_BMP, 1, 0},      {coloured, 320, 240, KX_OUTPUT_BMP, 0, 0},
      {plain, 320, 240, KX_OUTPUT_JPEG, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.graph == plain ? "plain" : "coloured") << " page, " << c.width
                                    << " by " << c.height << ", format " << c.format << ", transparency "
                                    << c.transparency);
    const std::string path = folder.path("chart");
    std::filesystem::remove(path);
    const Exported file = toFile(c.graph, c.width, c.height, c.format, c.transparency, path);
    const Exported memory = toMemory(c.graph, c.width, c.height, c.format, c.transparency);
    ASSERT_EQ(file.result, E00_OK);
    ASSERT_EQ(memory.result, E00_OK);
    const Image fromFile = decodeImage(file.bytes), fromMemory = decodeImage(memory.bytes);
    ASSERT_EQ(fromFile.width, static_cast<int>(c.width));
    ASSERT_EQ(fromFile.height, static_cast<int>(c.height));
    EXPECT_TRUE(fromFile == fromMemory);
    if (c.format == KX_OUTPUT_PNG) {
      EXPECT_EQ(alphaOf(corner(fromFile)), c.cornerAlpha);
    }
  }
}

// Background word 2 leaves the page's colour out of a file but not out of memory, which always draws the
// background layer.
TEST_F(CairoExportRoutes, OnlyTheFileLeavesThePageOutForBackgroundTwo) {
  const ScratchFolder folder;
  Chart chart = barChart();
  colourPage(chart);
  GraphPtr graph = chart.get();
  const Exported file = toFile(graph, 320, 240, KX_OUTPUT_PNG, 2, folder.path("two.png"));
  const Exported memory = toMemory(graph, 320, 240, KX_OUTPUT_PNG, 2);
  const Exported shown = toMemory(graph, 320, 240, KX_OUTPUT_PNG, 1);
  ASSERT_EQ(file.result, E00_OK);
  ASSERT_EQ(memory.result, E00_OK);
  EXPECT_EQ(alphaOf(corner(decodeImage(file.bytes))), 0);
  EXPECT_EQ(corner(decodeImage(memory.bytes)), 0xFF209090u);
  EXPECT_TRUE(decodeImage(memory.bytes) == decodeImage(shown.bytes));
}

// Whatever stops an export, the file and the memory export answer alike, and neither leaves an image.
TEST_F(CairoExportRoutes, AFileAndTheMemoryAnswerAFailureAlike) {
  const ScratchFolder folder;
  const Chart chart = barChart();
  GraphPtr graph = chart.get();
  struct Case {
    const char* name;
    GraphPtr graph;
    uint32_t width, height, format;
    KxResult expected;
  };
  const Case cases[] = {
      {"no graph", nullptr, 320, 240, KX_OUTPUT_PNG, E00_INVALID_NULL_ARG},
      {"a GIF", graph, 320, 240, KX_OUTPUT_GIF, E00_NOT_IMPLEMENTED},
      {"an SVG", graph, 320, 240, KX_OUTPUT_SVG, E00_NOT_IMPLEMENTED},
      {"a GIF without a graph", nullptr, 320, 240, KX_OUTPUT_GIF, E00_NOT_IMPLEMENTED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.path(std::string(c.name) + ".img");
    const Exported file = toFile(c.graph, c.width, c.height, c.format, 0, path);
    const Exported memory = toMemory(c.graph, c.width, c.height, c.format, 0);
    EXPECT_EQ(file.result, c.expected);
    EXPECT_EQ(memory.result, file.result);
    EXPECT_FALSE(file.written);
    EXPECT_FALSE(memory.written);
  }
  // A format that cannot be written is answered after the drawing, on either road: what the drawing leaves
  // on the surface lies under the next export of the same begun device.
  const auto pngAfterAGif = [&](bool toAFile) {
    const Begun begun(320, 240, KX_OUTPUT_GIF, 1);
    void* buffer = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(toAFile ? kx_ExportToFile(graph, begun.device, folder.path("chart.gif").c_str())
                      : kx_ExportToMemory(graph, begun.device, &buffer, &size),
              E00_NOT_IMPLEMENTED);
    EXPECT_EQ(kx_SetOutputFormat(begun.device, KX_OUTPUT_PNG), E00_OK);
    EXPECT_EQ(kx_ExportToMemory(graph, begun.device, &buffer, &size), E00_OK);
    const Image image =
        decodeImage(Bytes(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size));
    kx_FreeMemory(begun.device, buffer);
    return image;
  };
  EXPECT_TRUE(pngAfterAGif(true) == pngAfterAGif(false));
  EXPECT_FALSE(pngAfterAGif(true) == toMemoryImage(graph));
  // A size of 0 is refused by the device, which keeps its size: both exports draw at that size.
  DrawEnv* device = kx_AllocDevice(KX_DEVICE_CAIRO);
  EXPECT_EQ(kx_SetSize(device, 200, 100), E00_OK);
  EXPECT_EQ(kx_SetSize(device, 0, 0), E00_FATAL_ERROR);
  EXPECT_EQ(kx_SetOutputFormat(device, KX_OUTPUT_PNG), E00_OK);
  ASSERT_EQ(kx_DrawBegin(device), E00_OK);
  const std::string sized = folder.path("sized.png");
  EXPECT_EQ(kx_ExportToFile(graph, device, sized.c_str()), E00_OK);
  // A second export would draw over the first: each has a surface of its own.
  kx_DrawEnd(device);
  ASSERT_EQ(kx_DrawBegin(device), E00_OK);
  void* buffer = nullptr;
  uint32_t size = 0;
  EXPECT_EQ(kx_ExportToMemory(graph, device, &buffer, &size), E00_OK);
  const Image fromFile = decodeImage(fileBytes(sized));
  const Image fromMemory =
      decodeImage(Bytes(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size));
  kx_FreeMemory(device, buffer);
  EXPECT_EQ(fromFile.width, 200);
  EXPECT_EQ(fromFile.height, 100);
  EXPECT_TRUE(fromFile == fromMemory);
  kx_DrawEnd(device);
  kx_FreeDevice(device);
  // A file in a folder that is not there is not written; the memory has no path to fail on.
  const std::string missing = folder.path("none/chart.png");
  EXPECT_EQ(toFile(graph, 320, 240, KX_OUTPUT_PNG, 0, missing).result, E00_FILE_WRITE_ERROR);
  EXPECT_FALSE(std::filesystem::exists(folder.path("none")));
}

}  // namespace
}  // namespace kx::test
