/* A waterfall: each bar starts where the one before it ended. Writes waterfall.png, upright, and
 * waterfall_sideways.png, the same steps on their side. */
#include "guide.h"

int main(void) {
  if (!guide_start()) return 1;
  /* One series; each group is a step of the running total, here a year's cash flow. */
  static const char* const kFlow[] = {"Cash"};
  static const char* const kSteps[] = {"Opening", "Q1", "Q2", "Q3", "Q4", "Closing"};
  static const double kCash[6] = {120, 35, -20, 45, -15, 165};
  GraphPtr graph = guide_table("Cash flow (thousand EUR)", 1, 6, kCash, kFlow, kSteps);
  if (!graph) return 1;
  /* No variant draws a waterfall: the waterfall preset, then the data format of one value an item (0). */
  guide_special_preset(graph, KX_ENTRY_WATERFALL, 0);
  guide_look(graph, 1);
  /* The closing balance stands alone as a total (group type 3) rather than adding to the running total. */
  SetWaterFallGroupType(graph, 5, 3);
  const RGB16 grey = {0x6060, 0x6060, 0x6060};
  const uint16_t width = 30, values = 1 | 8; /* the steps' values, and the totals' */
  guide_set(graph, KX_OBJ_CONNECTOR, KX_ALL, KX_ATTR_LINE_COLOR, &grey);
  guide_set(graph, KX_OBJ_CONNECTOR, KX_ALL, KX_ATTR_LINE_WIDTH, &width);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &values);
  /* The labels print in black, inside the steps and above the totals in one font: a light blue step keeps
   * both readable. */
  const SeriesColorValue lightBlue = {0, 0x9D9D, 0xBBBB, 0xE0E0};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_COLOR, &lightBlue);
  int failed = guide_write(graph, "waterfall.png", 0);
  /* The preset stands the steps upright; orientation 0 lays them on their side, the first step at the top and
   * the running total along the bottom, and 1 stands them upright again. */
  const uint16_t sideways = 0;
  if (guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_ORIENTATION, &sideways) != 1) failed = 1;
  failed |= guide_write(graph, "waterfall_sideways.png", 0);
  FreeGraphPtr(graph);
  FiniQRVLIB();
  return failed;
}
