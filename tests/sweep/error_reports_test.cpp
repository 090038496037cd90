// The gallery's charts and every variant of the catalogue, with data labels on, exported on the bitmap, cairo
// and SVG devices: each export that succeeds leaves the host's error callback unheard, which hears only of
// failures.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "kxsdk/kxsdk.h"
#include "sweep/gallery_programs.h"

extern "C" {
#include "gallery.h"
#include "gallery_charts.h"
}

namespace kx::test {
namespace {

constexpr uint16_t kWidth = 320, kHeight = 240;

// The data label words tried, one for each chart in turn: the value, the item's text, the item's own value
// in a stack, the size and the share.
constexpr uint16_t kLabelFlags[] = {1, 2, 5, 16, 32};

struct Report {
  uint16_t code, severity;
  std::string file;
  uint16_t line;
};
std::vector<Report> reports;

void hear(void*, uint16_t code, uint16_t severity, uint32_t, const char* file, uint16_t line) {
  reports.push_back({code, severity, file ? file : "", line});
}

// Turns the labels on and exports the chart on every device; each export must answer 0 and report nothing.
void checkReports(GraphPtr graph, const std::string& name, uint16_t flags) {
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &flags);
  SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS_3D, &flags);
  constexpr struct {
    const char* name;
    uint32_t kind, format;
  } kDevices[] = {{"bitmap", KX_DEVICE_BITMAP, KX_OUTPUT_PNG},
                  {"cairo", KX_DEVICE_CAIRO, KX_OUTPUT_PNG},
                  {"SVG", KX_DEVICE_SVG, KX_OUTPUT_SVG}};
  for (const auto& device : kDevices) {
    SCOPED_TRACE(name + ", labels " + std::to_string(flags) + ", " + device.name);
    DrawEnv* env = kx_AllocDevice(device.kind);
    ASSERT_NE(env, nullptr);
    kx_SetSize(env, kWidth, kHeight);
    kx_SetOutputFormat(env, device.format);
    const bool cairo = device.kind == KX_DEVICE_CAIRO;
    if (cairo) kx_DrawBegin(env);
    reports.clear();
    SetErrorCallBack(hear);
    void* buffer = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(kx_ExportToMemory(graph, env, &buffer, &size), E00_OK);
    SetErrorCallBack(nullptr);
    EXPECT_GT(size, 0u);
    if (buffer) kx_FreeMemory(env, buffer);
    if (cairo) kx_DrawEnd(env);
    kx_FreeDevice(env);
    for (const Report& report : reports)
      ADD_FAILURE() << "reported " << report.code << " at severity " << report.severity << " from "
                    << report.file << ":" << report.line;
  }
}

size_t galleryChart;
int checkGalleryChart(GraphPtr graph, const char* name) {
  checkReports(graph, std::string("gallery ") + name, kLabelFlags[galleryChart++ % std::size(kLabelFlags)]);
  return 0;
}

TEST(ErrorReports, TheGallerysChartsWithLabelsReportNothing) {
  galleryChart = 0;
#define GALLERY_CHART(name) runGalleryProgram(#name, gallery_main_##name, checkGalleryChart);
  GALLERY_CHARTS
#undef GALLERY_CHART
}

TEST(ErrorReports, EveryVariantOfTheCatalogueWithLabelsReportsNothing) {
  InitQRVLIB();
  GloSetDefaultFontName("LiberationSans-Regular.ttf");
  for (int16_t variant = 0; variant < KX_VARIANT_COUNT; ++variant) {
    const GraphPtr graph = gallery_graph(&kRevenueByRegion, variant);
    ASSERT_NE(graph, nullptr);
    ASSERT_EQ(gallery_lay_out(graph), 0);
    checkReports(graph, kx_GetGraphTypeName(variant), kLabelFlags[size_t(variant) % std::size(kLabelFlags)]);
    FreeGraphPtr(graph);
  }
  FiniQRVLIB();
}

}  // namespace
}  // namespace kx::test
