/* A city's drinking water by where it went in a year, in cubic metres: one flat ring with each use's share on
 * its slice and the year's total in the hole, written with thousands separators. Writes water_supply.png,
 * and water_supply_800x600 and water_supply_320x240 on each device. */
#include "sizes.h"

enum { kUses = 6 };
static const char* const kUseNames[kUses] = {"Households",       "Industry and trade", "Offices and shops",
                                             "Public buildings", "Network losses",     "Fire service"};
static const char* const kYear[1] = {"2025"};
static const double kCubicMetres[kUses] = {18420500, 6915200, 4233800, 1608400, 2791300, 312600};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_chart("Drinking water supplied (m3)", kUses, 1, kCubicMetres, kUseNames, kYear,
                               KX_VARIANT_RING_PIE);
  if (!graph) return 1;
  int failed = 0;
  const int16_t flat = 0, hole = 45, shown = 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIE_DEPTH, &flat) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIE_RING_HOLE, &hole) != 1;
  /* Each slice's share, "54%", in white on its slice. */
  const SeriesWordValue shares = {-11, 1 | 32};
  const uint16_t percent = 11;
  const RGB16 white = {0xFFFF, 0xFFFF, 0xFFFF};
  failed |= guide_set(graph, KX_OBJ_PIE_SLICE, KX_ALL, KX_ATTR_SLICE_LABEL_FLAGS, &shares) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FORMAT_CODE, &percent) != 1;
  failed |= guide_set(graph, KX_OBJ_PIE_VALUE_LABEL, KX_ALL, KX_ATTR_FONT_COLOR, &white) != 1;
  /* The total in the hole, "34,281,800": a number format of its own, whole numbers in groups of three. */
  AdvFormatStruct grouped;
  InitAdvFormat(&grouped, 1033);
  grouped.category = KX_FORMAT_NUMBER;
  grouped.decimals = 0;
  grouped.grouping = 3;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIE_TOTAL_SHOWN, &shown) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_PIE_TOTAL_FORMAT, &grouped) != 1;
  const uint32_t flags = 0x807F7F | PDE_PIE;
  failed |= guide_write_with(graph, "water_supply.png", flags);
  static const int kPages[2][2] = {{800, 600}, {320, 240}};
  for (int i = 0; i < 2; ++i) {
    failed |= sizes_lay_out_with(graph, kPages[i][0], kPages[i][1], flags);
    failed |= sizes_export(graph, "water_supply", kPages[i][0], kPages[i][1]);
  }
  FreeGraphPtr(graph);
  FiniQRVLIB();
  return failed;
}
