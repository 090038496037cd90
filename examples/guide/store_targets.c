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
  /* The lipstick type has no variant: its preset, here the one on its side, with series 0, the sales, as
   * bars and the targets as markers alone. */
  int failed = guide_lipstick(graph, KX_ENTRY_H_LIPSTICK);
  sizes_axis_titles(graph, "Shop", "Thousand EUR");
  failed |= guide_write(graph, "store_targets.png", 0);
  return failed | sizes_finish(graph, "store_targets", 0);
}
