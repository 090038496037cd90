/* A report's chart at the sizes it is printed at: a page of 800 x 600 and one of 320 x 240 pixels, each laid
 * out for itself and drawn by the raster device, cairo and SVG. The texts keep their sizes in points on each
 * page; a chart laid out on the other programs' 640 x 480 page and exported at 320 x 240 would draw them at
 * half their pixels. */
#ifndef KX_EXAMPLES_GUIDE_SIZES_H
#define KX_EXAMPLES_GUIDE_SIZES_H

#include <stdio.h>

#include "guide.h"

/* The titles of the groups axis (the X axis of a scatter chart or a histogram) and of the Y1 axis, shown. */
static inline void sizes_axis_titles(GraphPtr graph, const char* groupsTitle, const char* valueTitle) {
  const uint16_t shown = 1;
  SetGraphGroupsTitle(graph, groupsTitle);
  SetGraphY1AxisTitle(graph, valueTitle);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_X_TITLE_SHOWN, &shown);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_TITLE_SHOWN, &shown);
}

/* Lays the graph out with these layout flags for a page of width x height pixels at 96 pixels an inch.
 * Answers 0, or 1 when the layout failed. */
static inline int sizes_lay_out_with(GraphPtr graph, int width, int height, uint32_t flags) {
#ifdef GUIDE_WRITER
  if (guide_writer) return graph == NULL; /* its taker has had the chart from guide_write */
#endif
  if (!graph) return 1;
  /* hundredths of a millimetre: 2,540 an inch, 96 pixels an inch */
  SetGraphDocSize(graph, (width * 2540 + 48) / 96, (height * 2540 + 48) / 96);
  const KxResult result = ZR_PlaceDefaultElements(graph, flags, 0, (uint16_t)width, (uint16_t)height);
  if (result != E00_OK) fprintf(stderr, "laying out for %d x %d: %d\n", width, height, (int)result);
  return result != E00_OK;
}

/* Lays the graph out for a page of width x height pixels at 96 pixels an inch, a true 3D chart seen from the
 * preset view (0 for the default view, as guide_view says). Answers 0, or 1 when the layout failed. */
static inline int sizes_lay_out(GraphPtr graph, int width, int height, int trueDepth, uint16_t preset) {
  if (!graph) return 1;
  return sizes_lay_out_with(graph, width, height, guide_view(graph, trueDepth, preset));
}

/* Writes NAME_WxH.png (raster device), NAME_WxH.cairo.png and NAME_WxH.svg of a graph laid out for that
 * page. Answers 0, or 1 when an export failed. */
static inline int sizes_export(GraphPtr graph, const char* name, int width, int height) {
#ifdef GUIDE_WRITER
  if (guide_writer) return graph == NULL;
#endif
  if (!graph) return 1;
  char path[256];
  snprintf(path, sizeof path, "%s_%dx%d.png", name, width, height);
  KxResult result = ExportPNG_24_AA(graph, path, (uint16_t)width, (uint16_t)height, 0, NULL, 1);
  snprintf(path, sizeof path, "%s_%dx%d.cairo.png", name, width, height);
  if (result == E00_OK) result = guide_export(graph, KX_DEVICE_CAIRO, KX_OUTPUT_PNG, width, height, path);
  snprintf(path, sizeof path, "%s_%dx%d.svg", name, width, height);
  if (result == E00_OK) result = guide_export(graph, KX_DEVICE_SVG, KX_OUTPUT_SVG, width, height, path);
  if (result != E00_OK) fprintf(stderr, "%s at %d x %d: %d\n", name, width, height, (int)result);
  return result != E00_OK;
}

/* Writes NAME_WxH.png, NAME_WxH.cairo.png and NAME_WxH.svg for each size, the page set to that size and laid
 * out for it as sizes_lay_out does. Answers 0, or 1 when a layout or an export failed. */
static inline int sizes_write_in_view(GraphPtr graph, const char* name, int trueDepth, uint16_t preset) {
  static const int kSizes[2][2] = {{800, 600}, {320, 240}};
  int failed = graph == NULL;
  for (int i = 0; graph && i < 2; ++i) {
    const int width = kSizes[i][0], height = kSizes[i][1];
    if (sizes_lay_out(graph, width, height, trueDepth, preset) || sizes_export(graph, name, width, height))
      failed = 1;
  }
  return failed;
}

/* Writes the graph at each size as sizes_write_in_view does, a true 3D chart in the default view. */
static inline int sizes_write(GraphPtr graph, const char* name, int trueDepth) {
  return sizes_write_in_view(graph, name, trueDepth, 0);
}

/* Writes the graph at each size as sizes_write_in_view does, frees the graph and stops the library. */
static inline int sizes_finish_in_view(GraphPtr graph, const char* name, int trueDepth, uint16_t preset) {
  const int failed = sizes_write_in_view(graph, name, trueDepth, preset);
  FreeGraphPtr(graph);
  FiniQRVLIB();
  return failed;
}

/* Writes the graph at each size as sizes_finish_in_view does, a true 3D chart in the default view. */
static inline int sizes_finish(GraphPtr graph, const char* name, int trueDepth) {
  return sizes_finish_in_view(graph, name, trueDepth, 0);
}

#endif
