// A chart laid out once and drawn again, unchanged, draws the same picture: on each device, after the other
// devices have drawn it at its size and after one has drawn it at another size. A drawing that left what it
// fitted in the graph, for the next one to start from, would draw the chart otherwise the second time. And a
// graph built anew draws as it did, whatever other charts the process drew meanwhile: nothing that one
// drawing measures or fits is kept for the next graph's.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gallery_programs.h"
#include "kxsdk/kxsdk.h"

extern "C" {
#include "catalogue.h"
#include "gallery.h"
#include "gallery_charts.h"
#include "support/pushed_graph.h"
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

// Sixteen regions' sales of four products in a grid of pies, laid out as a new graph is; with the slices
// named and valued, on a page of the picture's size. The titles of such a grid at 320 by 240 took one size
// or two by what the process had drawn before.
GraphPtr regionSales(Size size, bool labelled) {
  const GraphPtr graph = graphOfSize(4, 16);
  for (int16_t g = 0; g < 16; ++g) {
    SetGraphGroupsLabel(graph, g, ("Region " + std::to_string(g + 1)).c_str());
    for (int16_t s = 0; s < 4; ++s) SetGraphRowColData(graph, s, g, 150 + double((g * 37 + s * 53) % 400));
  }
  for (int16_t s = 0; s < 4; ++s) SetGraphSeriesLabel(graph, s, ("Product " + std::to_string(s + 1)).c_str());
  CreateRisers(graph, 4);
  EXPECT_EQ(ChangeGraphType(graph, KX_VARIANT_MULTIPLE_PIES), 1);
  if (labelled) {
    const SeriesWordValue labels = {-11, 3};
    SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_PIE_SLICE, KX_ALL, KX_ALL, KX_ATTR_SLICE_LABEL_FLAGS,
                 const_cast<SeriesWordValue*>(&labels));
    gallery_set_page_size(graph, size.width, size.height);
  }
  EXPECT_EQ(
      ZR_PlaceDefaultElements(graph, kGalleryLayoutFlags, 0, uint16_t(size.width), uint16_t(size.height)),
      E00_OK);
  return graph;
}

// What is done with each chart that a drawing of the table below lays out, under the chart's name.
using Sink = std::function<void(const std::string& name, GraphPtr graph)>;
// Lays out a chart, or each chart of a program, at the size and hands it to the sink.
using Drawing = std::function<void(Size size, const Sink& sink)>;

const Sink* programSink = nullptr;

std::vector<Drawing> everyChart() {
  std::vector<Drawing> drawings;
  for (const bool labelled : {false, true})
    drawings.emplace_back([labelled](Size size, const Sink& sink) {
      const GraphPtr graph = regionSales(size, labelled);
      sink(labelled ? "named and valued region sales" : "region sales", graph);
      FreeGraphPtr(graph);
    });
#define GALLERY_CHART(chart)                                                               \
  drawings.emplace_back([](Size size, const Sink& sink) {                                  \
    programSink = &sink;                                                                   \
    gallery_width = size.width, gallery_height = size.height;                              \
    runGalleryProgram(#chart, gallery_main_##chart, [](GraphPtr graph, const char* name) { \
      (*programSink)(std::string("gallery ") + name, graph);                               \
      return 0;                                                                            \
    });                                                                                    \
    gallery_width = GALLERY_WIDTH, gallery_height = GALLERY_HEIGHT;                        \
  });
  GALLERY_CHARTS
#undef GALLERY_CHART
  for (int16_t variant = 0; variant < KX_VARIANT_COUNT; ++variant)
    drawings.emplace_back([variant](Size size, const Sink& sink) {
      int trueDepth = 0;
      const GraphPtr graph = catalogue_graph(variant, &trueDepth);
      ASSERT_NE(graph, nullptr);
      ASSERT_EQ(gallery_lay_out_at(graph, size.width, size.height, trueDepth), 0);
      sink(std::string("catalogue ") + kx_GetGraphTypeName(variant), graph);
      FreeGraphPtr(graph);
    });
  return drawings;
}

// Every chart of the gallery and the catalogue, and the region sales, is laid out anew for each device at
// 320 by 240 and at 800 by 600, the grids of pies at 480 by 360 and 1600 by 1200 too, with the library
// started once. The device's first drawing of the chart is the file that it makes once the three devices
// have drawn it; and laid out anew once more after all the others, in the opposite order, the chart draws
// that file again: byte for byte.
TEST(FreshGraphs, DrawAsTheyDidWhateverWasDrawnBefore) {
  ASSERT_EQ(InitQRVLIB(), E00_OK);
  GloSetDefaultFontName("LiberationSans-Regular.ttf");
  const std::vector<Drawing> drawings = everyChart();
  const std::vector<Size> sizes = {{320, 240}, {480, 360}, {800, 600}, {1600, 1200}};
  // Each chart's first file on each device, by its name and size.
  std::map<std::string, std::vector<uint8_t>> first;
  std::string where;
  const auto drawAll = [&](bool again) {
    for (size_t n = 0; n < drawings.size(); ++n) {
      const size_t i = again ? drawings.size() - 1 - n : n;
      for (const Size size : sizes) {
        if (i >= 2 && size.width != 320 && size.width != 800) continue;
        for (const Device& device : kDevices)
          drawings[i](size, [&](const std::string& name, GraphPtr graph) {
            where = name + " at " + std::to_string(size.width) + " on " + device.name;
            std::vector<uint8_t> file = exported(graph, device, size);
            EXPECT_FALSE(file.empty()) << where;
            if (again) {
              EXPECT_TRUE(file == first[where])
                  << where << ": laid out anew after the others, it differs at byte "
                  << firstDifference(first[where], file) << " of " << file.size();
              return;
            }
            for (const Device& other : kDevices) exported(graph, other, size);
            const std::vector<uint8_t> later = exported(graph, device, size);
            EXPECT_TRUE(file == later) << where << ": its first drawing differs from a later one at byte "
                                       << firstDifference(file, later) << " of " << file.size();
            first[where] = std::move(file);
          });
      }
    }
  };
  drawAll(false);
  drawAll(true);
  EXPECT_GT(first.size(), 600U);
  FiniQRVLIB();
}

}  // namespace
}  // namespace kx::test
