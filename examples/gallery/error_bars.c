/* Error bars: mean daily visitors of three branches over four quarters, with a margin of ten percent on
 * each bar and the standard error of its series on one branch. */
#include "../gallery.h"

/* A bar graph is built from the tables, error bars are switched on and styled for the whole chart,
   and set_bars then gives each series its own kind of margin before the chart is written. */
static const char* const kBranches[] = {"North", "Centre", "South"};
static const char* const kQuarters[] = {"Q1", "Q2", "Q3", "Q4"};
static const double kVisitors[][GALLERY_MAX_GROUPS] = {
    {412, 455, 530, 488},
    {620, 598, 671, 702},
    {305, 362, 341, 398},
};

static void set(GraphPtr graph, uint16_t object, uint16_t code, void* value) {
  SetGraphAttr(graph, 1, object, -3, -3, code, value);
}

/* Switches the bars on for one series, then hands the same structure over twice, once for its kind
   and once for its amounts. The series number goes both into the structures and into the call, so
   the two must agree. */
static void set_bars(GraphPtr graph, int16_t series, uint16_t kind, double amount, uint16_t cap) {
  SeriesWordValue shown = {series, 1};
  /* Zeroed first, so that the fields not assigned below hold zero. */
  ErrorBarValue bar = {0};
  bar.series = series;
  bar.kind = kind;
  bar.plus = amount;
  bar.capWidth = cap;
  bar.multiple = 1;
  SetBarAttr(graph, series, -3, KX_OBJ_DATA_ITEM, KX_ATTR_SERIES_Y_ERROR_BARS, &shown);
  SetBarAttr(graph, series, -3, KX_OBJ_DATA_ITEM, KX_ATTR_ERROR_BAR_KIND, &bar);
  SetBarAttr(graph, series, -3, KX_OBJ_DATA_ITEM, KX_ATTR_ERROR_BAR_AMOUNTS, &bar);
}

int main(int argc, char** argv) {
  if (gallery_start()) return 1;
  const GallerySheet sheet = {"Daily visitors", 3, 4, kBranches, kQuarters, kVisitors};
  GraphPtr graph = gallery_graph(&sheet, KX_VARIANT_VERTICAL_BAR_SIDE_BY_SIDE);
  if (!graph) return gallery_finish(NULL, 1);
  uint16_t on = 1, width = 55;
  uint16_t dark[3] = {0x2020, 0x2020, 0x2020};
  set(graph, KX_OBJ_BACKGROUND, KX_ATTR_Y_ERROR_BARS_SHOWN, &on);
  set(graph, KX_OBJ_ERROR_BAR, KX_ATTR_LINE_COLOR, dark);
  set(graph, KX_OBJ_ERROR_BAR, KX_ATTR_LINE_WIDTH, &width);
  /* Kind 1 with 10 is the ten percent margin: 41.2 on North's first bar of 412. */
  set_bars(graph, 0, 1, 10, 12);
  /* Kind 3 is the standard error, which comes from the series' own values, so the amount is 0. */
  set_bars(graph, 1, 3, 0, 12);
  set_bars(graph, 2, 1, 10, 12);
  return gallery_finish(graph, gallery_write(graph, "error-bars", argc, argv));
}
