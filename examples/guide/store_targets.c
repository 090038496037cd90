/* A quarter's sales of eight shops against their targets, as a lipstick chart on its side: each shop's sales
 * a bar, and a narrower bar from its sales to its target, at the sizes of a report. Writes
 * store_targets.png, and store_targets_800x600 and store_targets_320x240 on each device. */
#include "sizes.h"

enum { kShops = 8 };

static const char* const kLines[2] = {"Sales", "Target"};
static const char* const kShopNames[kShops] = {
    "Leeds, Briggate", "York, Coppergate",   "Hull, Paragon Street", "Harrogate",
    "Sheffield, Moor", "Bradford, Broadway", "Wakefield, Trinity",   "Doncaster, Frenchgate"};
/* Thousand EUR: a row a line, a column a shop. Doncaster opened in the quarter and has no target yet. */
static const double kSales[2 * kShops] = {412.35, 298.10, 187.62, 143.05, 356.80, 221.47, 164.93, 96.20,
                                          380.00, 320.00, 175.00, 150.00, 340.00, 260.00, 150.00, 0.0};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_table("Sales against target, third quarter (thousand EUR)", 2, kShops, kSales,
                               kLines, kShopNames);
  if (!graph) return 1;
  _SetGraphRowColData(graph, 1, kShops - 1, NULL); /* no target: an empty cell, and no lipstick */
  /* The lipstick type has no variant: its preset, here the one on its side. It is drawn as a line chart
   * until a series is set to bars: series 0, the sales, and the lipstick from them to series 1 in series 0's
   * colour. */
  SetGraphPresetType(graph, KX_PRESET_SPECIAL, KX_ENTRY_H_LIPSTICK);
  guide_look(graph, 2);
  guide_series_lines(graph, 2);
  const uint16_t asBars = 1;
  int failed = SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_DATA_ITEM, 0, KX_ALL, KX_ATTR_SERIES_RISER_KIND,
                            (void*)&asBars) != 1;
  /* The targets as markers alone: the lipstick already joins each one to its shop's bar. */
  const SeriesWordValue markersAlone = {1, 1};
  const int16_t markerSize = 300;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, 1, KX_ATTR_SERIES_DISPLAY_MODE, &markersAlone) != 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_MARKER_SIZE, &markerSize);
  sizes_axis_titles(graph, "Shop", "Thousand EUR");
  failed |= guide_write(graph, "store_targets.png", 0);
  return failed | sizes_finish(graph, "store_targets", 0);
}
