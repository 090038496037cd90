// What the cairo and SVG devices draw does not depend on what used cairo's text functions before them in the
// process: a host that sets its own pages with cairo, or draws a chart on one device and then on another,
// gets the same picture of a chart as a process that drew nothing else.
//
// cairo keeps what it found for a face name for the whole process, so each drawing here is made in a child
// forked from this program before it has measured or drawn any text; nothing else runs in this program.
#include <cairo.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kxsdk/kxsdk.h"
#include "support/child_process.h"
#include "support/device_pictures.h"
#include "support/pushed_graph.h"

namespace kx::test {
namespace {

// Measures texts with cairo's own text functions, as a host measuring its own page would, with the options
// given (applied over a new context's).
void measureWithCairo(const std::function<void(cairo_font_options_t*)>& setOptions) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cairo = cairo_create(surface);
  cairo_font_options_t* options = cairo_font_options_create();
  setOptions(options);
  cairo_set_font_options(cairo, options);
  cairo_font_options_destroy(options);
  for (const char* family : {"Arial", "Liberation Sans", "DejaVu Sans", "sans-serif"}) {
    for (const cairo_font_weight_t weight : {CAIRO_FONT_WEIGHT_NORMAL, CAIRO_FONT_WEIGHT_BOLD}) {
      cairo_select_font_face(cairo, family, CAIRO_FONT_SLANT_NORMAL, weight);
      cairo_set_font_size(cairo, 13);
      cairo_text_extents_t extents{};
      cairo_text_extents(cairo, "Sales 2024", &extents);
    }
  }
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
}

GraphPtr chart(int16_t variant) {
  GraphPtr graph = graphOfSize(2, 6);
  const char* years[] = {"2021", "2022", "2023", "2024", "2025", "2026"};
  SetGraphSeriesLabel(graph, 0, "Online");
  SetGraphSeriesLabel(graph, 1, "In store");
  for (int16_t g = 0; g < 6; ++g) {
    SetGraphGroupsLabel(graph, g, years[g]);
    for (int16_t s = 0; s < 2; ++s) SetGraphRowColData(graph, s, g, 3.25 + g * (s + 1.5));
  }
  SetGraphTitle(graph, "Sales (million EUR)");
  CreateRisers(graph, 2);
  ChangeGraphType(graph, variant);
  return graph;
}

struct Drawing {
  int16_t variant;
  int width, height;
  PictureDevice device;
};

// The file of the drawing, made in a child process after `before` ran there.
std::string drawnInChild(const Drawing& drawing, const std::function<void()>& before) {
  return answerOfChild([&] {
    InitQRVLIB();
    GloSetDefaultFontName("LiberationSans-Regular.ttf");
    before();
    GraphPtr graph = chart(drawing.variant);
    ZR_PlaceDefaultElements(graph, 0x807F7F, 0, uint16_t(drawing.width), uint16_t(drawing.height));
    const Bytes file = deviceFile(graph, drawing.device, drawing.width, drawing.height);
    FreeGraphPtr(graph);
    return std::string(file.begin(), file.end());
  });
}

void drawOn(PictureDevice device) {
  GraphPtr graph = chart(KX_VARIANT_PIE);
  ZR_PlaceDefaultElements(graph, 0x807F7F, 0, 640, 480);
  EXPECT_FALSE(deviceFile(graph, device, 640, 480).empty());
  FreeGraphPtr(graph);
}

struct Before {
  const char* what;
  std::function<void()> run;
};

const Before kBefore[] = {
    {"texts measured unhinted, as an SVG measure does",
     [] {
       measureWithCairo([](cairo_font_options_t* options) {
         cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
         cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
       });
     }},
    {"texts measured with slight hinting, subpixel antialiasing and no antialiasing",
     [] {
       measureWithCairo([](cairo_font_options_t* options) {
         cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
         cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_SUBPIXEL);
         cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_BGR);
       });
       measureWithCairo([](cairo_font_options_t* options) {
         cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
         cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
       });
     }},
    {"another chart on the SVG device", [] { drawOn(PictureDevice::svg); }},
    {"another chart on the cairo device", [] { drawOn(PictureDevice::cairo); }},
};

// Each chart on the cairo device and on the SVG device (the text's positions and widths written in it), at a
// small and a common size, against the same drawing in a process that drew nothing before it.
TEST(TextOrder, ADrawingIsTheSameWhateverUsedCairoTextBeforeIt) {
  for (const int16_t variant : {KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, KX_VARIANT_RADAR_LINE}) {
    for (const auto& [width, height] : {std::pair{320, 240}, std::pair{800, 600}}) {
      for (const PictureDevice device : {PictureDevice::cairo, PictureDevice::svg}) {
        const Drawing drawing{variant, width, height, device};
        const std::string alone = drawnInChild(drawing, [] {});
        ASSERT_GT(alone.size(), 100u) << alone;
        for (const Before& before : kBefore) {
          SCOPED_TRACE(testing::Message() << "variant " << variant << " at " << width << " x " << height
                                          << " on " << nameOf(device) << " after " << before.what);
          const std::string after = drawnInChild(drawing, before.run);
          ASSERT_GT(after.size(), 100u) << after;
          EXPECT_TRUE(after == alone) << "the drawing differs from one in a process that drew nothing else";
        }
      }
    }
  }
}

}  // namespace
}  // namespace kx::test
