#include "charts.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "../examples/gallery.h"
#include "../examples/house_style.h"

double bench_value(int s, int g) { return 50 + 40 * sin(0.37 * g + 1.3 * s) + 5 * s; }

static void set(GraphPtr graph, uint16_t object, int16_t series, int16_t group, uint16_t code, void* value) {
  SetGraphAttr(graph, KX_LAYER_GRAPH, object, series, group, code, value);
}

static void set_word(GraphPtr graph, uint16_t object, int16_t series, uint16_t code, uint16_t word) {
  set(graph, object, series, -3, code, &word);
}

/* Every series drawn as a line alone (2) or as markers alone (1). */
static void show_series_as(GraphPtr graph, uint16_t mode) {
  SeriesWordValue all = {-11, mode};
  set(graph, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_SERIES_DISPLAY_MODE, &all);
}

/* ---- The looks of the charts beyond the house style ---- */

static void style_lines(GraphPtr graph, int series, int count) {
  (void)count;
  house_style_lines(graph, series);
  show_series_as(graph, 2);
}

static void style_scatter(GraphPtr graph, int series, int count) {
  (void)count;
  house_style_lines(graph, series);
  show_series_as(graph, 1);
}

static void style_pie(GraphPtr graph, int series, int count) {
  (void)series, (void)count;
  int16_t flat = 0;
  set(graph, KX_OBJ_BACKGROUND, -3, -3, KX_ATTR_PIE_DEPTH, &flat);
  SeriesWordValue labels = {-11, 3}; /* the value and the name of every slice */
  set(graph, KX_OBJ_PIE_SLICE, -3, -3, KX_ATTR_SLICE_LABEL_FLAGS, &labels);
}

static void value_labels(GraphPtr graph) {
  set_word(graph, KX_OBJ_BACKGROUND, -3, KX_ATTR_DATA_LABEL_FLAGS, 1);
}

static void style_labels(GraphPtr graph, int series, int count) {
  (void)series, (void)count;
  value_labels(graph);
}

static void style_line_labels(GraphPtr graph, int series, int count) {
  style_lines(graph, series, count);
  value_labels(graph);
}

static void style_curves(GraphPtr graph, int series, int count) {
  style_lines(graph, series, count);
  set_word(graph, KX_OBJ_BACKGROUND, -3, KX_ATTR_SMOOTH_CURVES, 1);
}

static void style_trend_lines(GraphPtr graph, int series, int count) {
  style_lines(graph, series, count);
  set_word(graph, KX_OBJ_BACKGROUND, -3, KX_ATTR_MOVING_AVERAGE_PERIOD, 4);
  for (int16_t s = 0; s < series; ++s) {
    set_word(graph, KX_OBJ_DATA_ITEM, s, KX_ATTR_TREND_LINEAR, 1);
    set_word(graph, KX_OBJ_DATA_ITEM, s, KX_ATTR_SERIES_MOVING_AVERAGE, 1);
    set_word(graph, KX_OBJ_DATA_ITEM, s, KX_ATTR_SERIES_MEAN_LINE, 1);
  }
}

static void style_bevels(GraphPtr graph, int series, int count) {
  (void)count;
  for (int16_t s = 0; s < series; ++s) set_word(graph, KX_OBJ_DATA_ITEM, s, KX_ATTR_AREA_BEVEL_STYLE, 1);
}

static void style_highlights(GraphPtr graph, int series, int count) {
  /* A highlight for each of the first bars, as a host makes one, with a colour of its own; the drawing looks
   * them up bar by bar. A record made without its area bit would be passed over. */
  uint16_t on = 1, rgb[3] = {0xC4C4, 0x5050, 0x4A4A};
  int highlighted = 0;
  for (int16_t g = 0; g < 40 && highlighted < count; ++g) {
    for (int16_t s = 0; s < series && highlighted < count; ++s, ++highlighted) {
      set(graph, KX_OBJ_BAR, s, g, KX_ATTR_ITEM_HIGHLIGHT, &on);
      set(graph, KX_OBJ_BAR, s, g, KX_ATTR_AREA_COLOR, rgb);
    }
  }
}

static void style_annotations(GraphPtr graph, int series, int count) {
  (void)series;
  /* Small notes on a grid of 40 by 40 over the page, in virtual units with y upwards. */
  char text[32];
  int16_t size = 300;
  for (int i = 0; i < count; ++i) {
    const int32_t left = -15600 + (i % 40) * 780, top = 14000 - (i / 40) * 700;
    const Rect box = {left, top, left + 740, top - 600};
    snprintf(text, sizeof text, "N%d", i + 1);
    anode* note = NewTextAnode(graph, &box, text);
    if (note)
      SetGraphAttr(graph, KX_LAYER_ANNOTATIONS, KX_OBJ_ANNOTATION_TEXT_BOX, (int16_t)AnodeHdl2ID(note), -3,
                   KX_ATTR_FONT_SIZE, &size);
  }
}

static void style_range(GraphPtr graph, int series, int count) {
  (void)series;
  /* The data range runs on from its first cell over `count` columns and rows of the sheet, almost all of them
   * empty, as a host's whole-sheet range does: a range of more cells than a drawing reads ends where the held
   * cells end, so that the chart costs what its own cells do at either count. */
  int16_t first_column = 0, first_row = 0, last_column = 0, last_row = 0;
  DLGetDataRange(graph, &first_column, &first_row, &last_column, &last_row);
  DLSetDataRange(graph, first_column, first_row, (int16_t)(first_column + count - 1),
                 (int16_t)(first_row + count - 1));
}

/* ---- The table ---- */

enum Counts { FIXED, GROUPS, SERIES, SLICES, HIGHLIGHTS, ANNOTATIONS, RANGE };
static const char* const kCountNames[] = {NULL,         "groups",      "series", "slices",
                                          "highlights", "annotations", "range"};

/* How the cells of a chart are laid out: one value a cell, an (x, y) pair or a (start, duration) pair. */
enum Cells { VALUES, XY_PAIRS, SPANS };

typedef struct Chart {
  const char* name;
  int16_t variant;
  int series, groups; /* groups counts points for pairs */
  enum Counts counts;
  enum Cells cells;
  void (*style)(GraphPtr graph, int series, int count);
} Chart;

static const Chart kCharts[] = {
    {"bar", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, 4, 12, FIXED, VALUES, NULL},
    {"pie", KX_VARIANT_PIE, 8, 1, FIXED, VALUES, style_pie},
    {"line", KX_VARIANT_VERTICAL_LINE_ABSOLUTE, 4, 2000, FIXED, VALUES, style_lines},
    {"scatter", KX_VARIANT_XY_SCATTER, 2, 5000, FIXED, XY_PAIRS, style_scatter},
    {"dense", KX_VARIANT_VERTICAL_LINE_ABSOLUTE, 8, 16000, FIXED, VALUES, style_lines},
    /* The scaling charts: their count replaces the groups or the series. */
    {"bar-labels", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, 2, 0, GROUPS, VALUES, style_labels},
    {"line-labels", KX_VARIANT_VERTICAL_LINE_ABSOLUTE, 2, 0, GROUPS, VALUES, style_line_labels},
    {"area-labels", KX_VARIANT_VERTICAL_AREA_ABSOLUTE, 2, 0, GROUPS, VALUES, style_labels},
    {"curves", KX_VARIANT_VERTICAL_LINE_ABSOLUTE, 2, 0, GROUPS, VALUES, style_curves},
    {"trend-lines", KX_VARIANT_VERTICAL_LINE_ABSOLUTE, 2, 0, GROUPS, VALUES, style_trend_lines},
    {"bevels", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, 2, 0, GROUPS, VALUES, style_bevels},
    {"gantt", KX_VARIANT_GANTT, 2, 0, GROUPS, SPANS, NULL},
    {"series", KX_VARIANT_VERTICAL_LINE_ABSOLUTE, 0, 12, SERIES, VALUES, style_lines},
    {"slices", KX_VARIANT_PIE, 0, 1, SLICES, VALUES, style_pie},
    {"highlights", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, 40, 40, HIGHLIGHTS, VALUES, style_highlights},
    {"annotations", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, 4, 12, ANNOTATIONS, VALUES, style_annotations},
    /* A legend row for each of many series of two groups, and a table of a row for each series. */
    {"legend", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, 0, 2, SERIES, VALUES, NULL},
    {"table", KX_VARIANT_TABLE, 0, 7, SERIES, VALUES, NULL},
    /* A chart of 2 series of 12 groups whose data range is a square of the sheet of the count's side. */
    {"data-range", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, 2, 12, RANGE, VALUES, style_range},
    /* Saved and loaded again, not drawn. */
    {"documents", KX_VARIANT_VERTICAL_LINE_ABSOLUTE, 2, 0, GROUPS, VALUES, style_line_labels},
};
enum { CHART_COUNT = sizeof kCharts / sizeof kCharts[0] };

int bench_chart_count(void) { return CHART_COUNT; }
const char* bench_chart_name(int index) { return kCharts[index].name; }
const char* bench_chart_counts(int index) { return kCountNames[kCharts[index].counts]; }

int bench_chart_find(const char* name) {
  for (int i = 0; i < CHART_COUNT; ++i)
    if (strcmp(kCharts[i].name, name) == 0) return i;
  return -1;
}

const char* bench_format_name(BenchFormat format) {
  static const char* const names[] = {"png", "svg", "cairo-png"};
  return names[format];
}

const char* bench_format_suffix(BenchFormat format) {
  static const char* const suffixes[] = {".png", ".svg", ".cairo.png"};
  return suffixes[format];
}

int bench_start(void) { return gallery_start(); }

void bench_finish(void) { FiniQRVLIB(); }

static int fill(GraphPtr graph, const Chart* chart, int series, int points) {
  const int columns = chart->cells == VALUES ? points : 2 * points;
  GraphDataInfo info;
  memset(&info, 0, sizeof info);
  info.seriesCount = (int16_t)series;
  info.groupCount = (int16_t)columns;
  info.sendFlag = 1;
  SetGraphDataInfo(graph, &info);
  char label[32];
  for (int s = 0; s < series; ++s) {
    snprintf(label, sizeof label, "Series %d", s + 1);
    if (SetGraphSeriesLabel(graph, (int16_t)s, label) != 1) return 0;
    for (int g = 0; g < points; ++g) {
      const double v = bench_value(s, g);
      int ok;
      if (chart->cells == VALUES)
        ok = SetGraphRowColData(graph, (int16_t)s, (int16_t)g, v) == 1;
      else if (chart->cells == XY_PAIRS)
        ok = SetGraphRowColData(graph, (int16_t)s, (int16_t)(2 * g), g) == 1 &&
             SetGraphRowColData(graph, (int16_t)s, (int16_t)(2 * g + 1), v) == 1;
      else /* a task starts where the one before it started and lasts a share of the value */
        ok = SetGraphRowColData(graph, (int16_t)s, (int16_t)(2 * g), g) == 1 &&
             SetGraphRowColData(graph, (int16_t)s, (int16_t)(2 * g + 1), v / 10) == 1;
      if (!ok) return 0;
    }
  }
  if (chart->cells != XY_PAIRS)
    for (int g = 0; g < columns; ++g) {
      snprintf(label, sizeof label, "G%d", chart->cells == SPANS ? g / 2 + 1 : g + 1);
      if (SetGraphGroupsLabel(graph, (int16_t)g, label) != 1) return 0;
    }
  return SetGraphTitle(graph, chart->name) == 1;
}

static const uint32_t kDevices[] = {KX_DEVICE_BITMAP, KX_DEVICE_SVG, KX_DEVICE_CAIRO};
static const uint32_t kOutputs[] = {KX_OUTPUT_PNG, KX_OUTPUT_SVG, KX_OUTPUT_PNG};

static KxResult failed(const char* what, const Chart* chart, KxResult result) {
  fprintf(stderr, "%s of %s failed: %d\n", what, chart->name, (int)result);
  return result;
}

static KxResult keep_output(const char* path, const void* buffer, uint32_t size) {
  FILE* file = fopen(path, "wb");
  if (!file) return E00_FATAL_ERROR;
  const int written = fwrite(buffer, 1, size, file) == size;
  return fclose(file) == 0 && written ? 0 : E00_FATAL_ERROR;
}

/* The size of the file, 0 where it cannot be read. */
static uint32_t file_size(const char* path) {
  FILE* file = fopen(path, "rb");
  long size = file && fseek(file, 0, SEEK_END) == 0 ? ftell(file) : 0;
  if (file) fclose(file);
  return size > 0 ? (uint32_t)size : 0;
}

/* Lays the graph out on the device and draws it into memory, or into the file `exported` when it is not
 * null. */
static KxResult draw(GraphPtr graph, const Chart* chart, BenchFormat format, const char* keep,
                     const char* exported, uint32_t* bytes) {
  DrawEnv* device = kx_AllocDevice(kDevices[format]);
  if (!device) return failed("making the device", chart, E00_MEM_ERROR);
  KxResult result = kx_SetSize(device, GALLERY_WIDTH, GALLERY_HEIGHT);
  if (result == 0) result = kx_SetOutputFormat(device, kOutputs[format]);
  if (result == 0 && format == BENCH_PNG) result = kx_SetUseRGBpalette(device, 1);
  if (result == 0 && format == BENCH_PNG) result = kx_SetAntialiasing(device, 1);
  if (result == 0) result = kx_DrawBegin(device);
  if (result != 0) {
    kx_FreeDevice(device);
    return failed("readying the device", chart, result);
  }
  result = PlaceDefaultElements(device, graph, kGalleryLayoutFlags, 0);
  if (result != 0) failed("the layout", chart, result);
  void* buffer = NULL;
  uint32_t size = 0;
  if (result == 0) {
    result = exported ? kx_ExportToFile(graph, device, exported)
                      : kx_ExportToMemory(graph, device, &buffer, &size);
    if (result != 0) failed("the export", chart, result);
    if (result == 0 && exported) size = file_size(exported);
  }
  if (result == 0 && keep) {
    result = keep_output(keep, buffer, size);
    if (result != 0) failed("keeping the output", chart, result);
  }
  *bytes = size;
  if (buffer) kx_FreeMemory(device, buffer);
  KxResult ended = kx_DrawEnd(device);
  kx_FreeDevice(device);
  return result != 0 ? result : ended;
}

/* The chart's graph at the count, built and styled; null after printing why. */
static GraphPtr build(const Chart* chart, int count) {
  int series = chart->series, points = chart->groups;
  if (chart->counts == GROUPS) points = count;
  if (chart->counts == SERIES || chart->counts == SLICES) series = count;
  if (series <= 0 || points <= 0) {
    failed("sizing", chart, E00_RANGE_ERROR);
    return NULL;
  }
  GraphPtr graph = AllocGraphPtr();
  if (!graph) {
    failed("allocating the graph", chart, E00_MEM_ERROR);
    return NULL;
  }
  gallery_set_page(graph);
  if (!fill(graph, chart, series, points) || CreateRisers(graph, (uint16_t)series) != 0 ||
      ChangeGraphType(graph, chart->variant) != 1) {
    FreeGraphPtr(graph);
    failed("building the graph", chart, E00_FATAL_ERROR);
    return NULL;
  }
  house_style(graph, series);
  if (chart->style) chart->style(graph, series, count);
  return graph;
}

KxResult bench_job(int index, int count, BenchFormat format, const char* keep, uint32_t* bytes) {
  const Chart* chart = &kCharts[index];
  GraphPtr graph = build(chart, count);
  if (!graph) return E00_FATAL_ERROR;
  KxResult result = draw(graph, chart, format, keep, NULL, bytes);
  FreeGraphPtr(graph);
  return result;
}

KxResult bench_file_job(int index, const char* path, uint32_t* bytes) {
  const Chart* chart = &kCharts[index];
  GraphPtr graph = build(chart, 0);
  if (!graph) return E00_FATAL_ERROR;
  KxResult result = draw(graph, chart, BENCH_PNG, NULL, path, bytes);
  FreeGraphPtr(graph);
  return result;
}

KxResult bench_document_job(int index, int count, uint32_t* bytes) {
  const Chart* chart = &kCharts[index];
  GraphPtr graph = build(chart, count);
  RamFile* file = AllocRamFile(0);
  GraphPtr loaded = AllocGraphPtr();
  KxResult result = graph && file && loaded ? 0 : E00_MEM_ERROR;
  if (result == 0) {
    result = Save_TIFFGraph(graph, KX_LOAD_WHOLE, 1, 0, GetRamFileName(file));
    if (result != 0) failed("saving", chart, result);
  }
  if (result == 0) {
    GraphDataInfo info;
    memset(&info, 0, sizeof info);
    info.sendFlag = 1; /* a graph that takes no data loads none */
    SetGraphDataInfo(loaded, &info);
    result = Load_TIFFGraph(loaded, KX_LOAD_WHOLE, GetRamFileName(file));
    if (result != 0) failed("loading", chart, result);
    *bytes = RFseek(file, 0, SEEK_END);
  }
  if (loaded) FreeGraphPtr(loaded);
  if (file) FreeRamFile(file);
  if (graph) FreeGraphPtr(graph);
  return result;
}

/* ---- The selection tools, on a drawn graph ---- */

enum Tool { ALIGN, COUNT_LOOKS, EXPAND_SERIES, EXPAND_LOOK, TOOL_COUNT };
static const char* const kToolNames[] = {"align", "count-looks", "expand-series", "expand-look"};
static const char* const kToolCounts[] = {"annotations", "annotations", "bars", "bars"};

struct BenchTool {
  enum Tool tool;
  int count;
  GraphPtr graph;
  DrawEnv* device;
  SelList* list;
  DetNodeRef bar; /* the first bar, which the expansions start from */
  int moves;      /* the alignments so far, which go left and right by turns */
  int selected;   /* the items that the first expansion selected, which each one after selects again */
};

int bench_tool_find(const char* name) {
  for (int i = 0; i < TOOL_COUNT; ++i)
    if (strcmp(kToolNames[i], name) == 0) return i;
  return -1;
}

const char* bench_tool_counts(int tool) { return kToolCounts[tool]; }

/* Rectangles of a few widths in a row from the left of the page, each a unit right of the one before. */
static int add_rectangles(GraphPtr graph, int count) {
  const Point none = {0, 0};
  for (int i = 0; i < count; ++i) {
    const Rect box = {i - 15000, 100, i - 14900 + (i % 7) * 10, 0};
    if (CreateAnode(graph, KX_OBJ_ANNOTATION_RECTANGLE, &box, NULL, NULL, NULL, none, none) == 0) return 0;
  }
  return 1;
}

void bench_tool_free(BenchTool* ready) {
  if (!ready) return;
  if (ready->list) Select_FreeList(ready->list);
  if (ready->device) kx_FreeDevice(ready->device);
  if (ready->graph) FreeGraphPtr(ready->graph);
  free(ready);
}

/* Selects the bars that the expansion adds to the first one. Answers 0, or -1 when it fails. */
static int expand(BenchTool* ready) {
  Select_ClearList(ready->list);
  if (ready->tool == EXPAND_SERIES)
    return Select_AddSeriesRelatedObjects(ready->graph, ready->list, KX_OBJ_BAR, 0, 0) == 0 ? 0 : -1;
  /* Every other bar shares the first one's fill; the graph holds a look for each annotation too. */
  return Select_AddRelatedItems(ready->graph, ready->list, &ready->bar, KX_RELATE_AREA, 1, -1) > 0 ? 0 : -1;
}

BenchTool* bench_tool_ready(int tool, int count) {
  BenchTool* ready = calloc(1, sizeof *ready);
  if (!ready) return NULL;
  ready->tool = (enum Tool)tool;
  ready->count = count;
  /* A bar chart of one series, of as many bars as the expansions count, or of twelve. */
  static const Chart bars = {"bars", KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE, 1, 0, GROUPS, VALUES, NULL};
  const int expanding = tool == EXPAND_SERIES || tool == EXPAND_LOOK;
  ready->graph = build(&bars, expanding ? count : 12);
  ready->list = Select_AllocList();
  int ok = ready->graph && ready->list;
  if (ok) {
    SetRiserDetNodeLimit(ready->graph, 65535);
    ok = tool == EXPAND_SERIES || add_rectangles(ready->graph, count);
  }
  if (ok)
    ok = (ready->device = ZR_DryRunTheGraph(ready->graph, 1, 1, 1, GALLERY_WIDTH, GALLERY_HEIGHT)) != NULL;
  if (ok && expanding) {
    memset(&ready->bar, 0, sizeof ready->bar);
    ok = GetDetNode(ready->graph, KX_OBJ_BAR, 0, 0, 0, &ready->bar) == 1;
  }
  if (ok && !expanding) ok = SelectAnode_All(ready->graph, ready->list) == count;
  /* The expansions take the legend's swatch of the series too. */
  if (ok && expanding)
    ok = expand(ready) == 0 && (ready->selected = Select_GetListInfo(ready->list, KX_COUNT_ITEMS)) >= count;
  if (!ok) {
    fprintf(stderr, "readying %s at %d failed\n", kToolNames[tool], count);
    bench_tool_free(ready);
    return NULL;
  }
  return ready;
}

KxResult bench_tool_run(BenchTool* ready) {
  switch (ready->tool) {
    case ALIGN: {
      /* By turns the left and the right edges, so that each turn moves every rectangle of the row; the host
       * repaints the regions that the move lists and empties the list. */
      const KxResult aligned = ready->moves++ % 2 == 0
                                   ? AlignSelList_Left(ready->device, ready->graph, ready->list, 1)
                                   : AlignSelList_Right(ready->device, ready->graph, ready->list, 1);
      const KxResult cleared = Update_ClearList(ready->graph);
      return aligned != E00_OK ? aligned : cleared;
    }
    case COUNT_LOOKS:
      return Select_GetListInfo(ready->list, KX_COUNT_WITH_AREA) == ready->count &&
                     Select_GetListInfo(ready->list, KX_COUNT_WITH_LINE) == ready->count
                 ? E00_OK
                 : E00_FATAL_ERROR;
    case EXPAND_SERIES:
    case EXPAND_LOOK:
      return expand(ready) == 0 && Select_GetListInfo(ready->list, KX_COUNT_ITEMS) == ready->selected
                 ? E00_OK
                 : E00_FATAL_ERROR;
    default: return E00_FATAL_ERROR;
  }
}

/* The figure of a "Key: N kB" line of a file under /proc/self. */
static long proc_kib(const char* path, const char* key) {
  FILE* file = fopen(path, "r");
  if (!file) return 0;
  char line[256];
  long kib = 0;
  const size_t length = strlen(key);
  while (fgets(line, sizeof line, file))
    if (strncmp(line, key, length) == 0) {
      sscanf(line + length, "%ld", &kib);
      break;
    }
  fclose(file);
  return kib;
}

/* The rollup counts the pages themselves; the status lines lag by the kernel's cached counts per thread. */
long bench_resident_kib(void) { return proc_kib("/proc/self/smaps_rollup", "Rss:"); }
long bench_peak_resident_kib(void) { return proc_kib("/proc/self/status", "VmHWM:"); }
