/* A chart for a screen, a report and a poster: pages of 1600 x 1200, 800 x 600 and 320 x 240 pixels, each
 * laid out for itself, drawn by the raster device, cairo and SVG on the chart's own page and on a clear one,
 * as a host does that sets its charts over a page of its own. */
#ifndef KX_EXAMPLES_GUIDE_PAGES_H
#define KX_EXAMPLES_GUIDE_PAGES_H

#include "sizes.h"

/* The pages, the larger first, NAME.png's 640 x 480 in its place between the second and the third: a layout
 * starts from what the one before it left, so a graph is laid out for a smaller page after a larger one (see
 * sizes.h). */
static const int kPagesSizes[3][2] = {{1600, 1200}, {800, 600}, {320, 240}};

/* Writes a picture of a graph laid out for its page with the page left out: transparency 3 leaves the page
 * out on every device, and the raster device writes an alpha channel in true colour. */
static inline KxResult pages_export_clear(GraphPtr graph, uint32_t kind, uint32_t format, int width,
                                          int height, const char* path) {
  DrawEnv* device = kx_AllocDevice(kind);
  if (!device) return E00_MEM_ERROR;
  KxResult result = kx_SetSize(device, width, height);
  if (result == E00_OK) result = kx_SetOutputFormat(device, format);
  if (result == E00_OK && kind == KX_DEVICE_BITMAP) result = kx_SetUseRGBpalette(device, 1);
  if (result == E00_OK && kind == KX_DEVICE_BITMAP) result = kx_SetAntialiasing(device, 1);
  if (result == E00_OK) result = kx_SetBackgroundTransparency(device, 3);
  return guide_export_through(graph, device, result, path);
}

/* Writes NAME_WxH_clear.png, NAME_WxH_clear.cairo.png and NAME_WxH_clear.svg of a graph laid out for that
 * page. Answers 0, or 1 when an export failed. */
static inline int pages_export_clear_all(GraphPtr graph, const char* name, int width, int height) {
#ifdef GUIDE_WRITER
  if (guide_writer) return graph == NULL;
#endif
  if (!graph) return 1;
  static const struct {
    uint32_t kind, format;
    const char* suffix;
  } kDevices[3] = {{KX_DEVICE_BITMAP, KX_OUTPUT_PNG, "png"},
                   {KX_DEVICE_CAIRO, KX_OUTPUT_PNG, "cairo.png"},
                   {KX_DEVICE_SVG, KX_OUTPUT_SVG, "svg"}};
  int failed = 0;
  for (int d = 0; d < 3; ++d) {
    char path[256];
    snprintf(path, sizeof path, "%s_%dx%d_clear.%s", name, width, height, kDevices[d].suffix);
    const KxResult result =
        pages_export_clear(graph, kDevices[d].kind, kDevices[d].format, width, height, path);
    if (result != E00_OK) {
      fprintf(stderr, "%s: %d\n", path, (int)result);
      failed = 1;
    }
  }
  return failed;
}

/* Writes NAME.png at 640 x 480 and NAME_WxH on each device, on the chart's page and on a clear one, for each
 * page of kPagesSizes, each laid out with `flags`, or, where `flags` is 0, with those of guide_view for a
 * true 3D chart seen from the preset view (0 for the default view); then frees the graph and stops the
 * library. Answers 0, or 1 when a layout or an export failed. */
static inline int pages_finish_laid_out(GraphPtr graph, const char* name, uint32_t flags, int trueDepth,
                                        uint16_t preset) {
  int failed = graph == NULL;
  for (int i = 0; graph && i < 3; ++i) {
    const int width = kPagesSizes[i][0], height = kPagesSizes[i][1];
    const uint32_t pageFlags = flags ? flags : guide_view(graph, trueDepth, preset);
    if (sizes_lay_out_with(graph, width, height, pageFlags) || sizes_export(graph, name, width, height) ||
        pages_export_clear_all(graph, name, width, height))
      failed = 1;
    if (i == 1) { /* the guide's own page, between the report's two, at its own size */
      SetGraphDocSize(graph, 16933, 12700); /* 640 x 480 pixels at 96 an inch, in 1/100 mm */
      char path[256];
      snprintf(path, sizeof path, "%s.png", name);
      failed |= guide_write_with(graph, path, flags ? flags : guide_view(graph, trueDepth, preset));
    }
  }
  return guide_end(graph, failed);
}

/* Writes the graph as pages_finish_laid_out does, a true 3D chart seen from the preset view (0 for the
 * default view), laid out with the guide's flags. */
static inline int pages_finish_in_view(GraphPtr graph, const char* name, int trueDepth, uint16_t preset) {
  return pages_finish_laid_out(graph, name, 0, trueDepth, preset);
}

/* Writes the graph as pages_finish_laid_out does, each page laid out with these layout flags, such as
 * 0x807F7F | PDE_PIE for a grid of pies (see the guide's Pies). */
static inline int pages_finish_with(GraphPtr graph, const char* name, uint32_t flags) {
  return pages_finish_laid_out(graph, name, flags, 0, 0);
}

/* Writes the graph as pages_finish_in_view does, a true 3D chart in the default view. */
static inline int pages_finish(GraphPtr graph, const char* name, int trueDepth) {
  return pages_finish_in_view(graph, name, trueDepth, 0);
}

#endif
