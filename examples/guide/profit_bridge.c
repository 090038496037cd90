/* A year's income statement as a waterfall, from revenue down to net income: each cost a fall in red, and
 * the gross margin, the operating income and the net income as totals that stand alone, at the sizes of a
 * report. Writes profit_bridge.png, and profit_bridge_1600x1200, profit_bridge_800x600 and
 * profit_bridge_320x240 on each device. */
#include "sizes.h"

enum { kLines = 11 };

static const char* const kLineNames[kLines] = {"Revenue",
                                               "Cost of goods sold",
                                               "Gross margin",
                                               "Sales and marketing",
                                               "Research and development",
                                               "General and administrative",
                                               "Restructuring (one-off)",
                                               "Operating income",
                                               "Net interest",
                                               "Income tax",
                                               "Net income"};
/* Million EUR. The subtotals are the host's own sums: 1,284.6 - 742.3 = 542.3, less four costs = 138.7, less
 * interest and tax = 86.8. */
static const double kAmounts[kLines] = {1284.6, -742.3, 542.3, -168.9, -121.4, -74.8,
                                        -38.5,  138.7,  -22.6, -29.3,  86.8};
/* The groups that stand alone as totals (group type 3) and leave the running total as it was. */
static const int16_t kTotals[] = {2, 7, 10};

int main(void) {
  if (!guide_start()) return 1;
  static const char* const kStatement[] = {"Fiscal year 2025"};
  GraphPtr graph = guide_table("Income statement, fiscal year 2025 (million EUR)", 1, kLines, kAmounts,
                               kStatement, kLineNames);
  if (!graph) return 1;
  guide_special_preset(graph, KX_ENTRY_WATERFALL, 0);
  guide_look(graph, 1);
  int failed = 0;
  for (int t = 0; t < GUIDE_COUNT(kTotals); ++t)
    failed |= SetWaterFallGroupType(graph, kTotals[t], 3) == 65535;
  /* The totals in a dark blue, each cost highlighted and filled in red. */
  const SeriesColorValue totals = {0, 0x3B3B, 0x6E6E, 0xA5A5};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_COLOR, &totals);
  const RGB16 red = {0xD0D0, 0x4F4F, 0x4545};
  const uint16_t on = 1;
  for (int16_t g = 0; g < kLines; ++g) {
    if (kAmounts[g] >= 0.0) continue;
    failed |= SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BAR, 0, g, KX_ATTR_ITEM_HIGHLIGHT, (void*)&on) != 1;
    failed |= SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BAR, 0, g, KX_ATTR_AREA_COLOR, (void*)&red) != 1;
  }
  const RGB16 grey = {0x6060, 0x6060, 0x6060};
  const uint16_t width = 30, values = 1 | 8; /* the steps' values, and the totals' */
  guide_set(graph, KX_OBJ_CONNECTOR, KX_ALL, KX_ATTR_LINE_COLOR, &grey);
  guide_set(graph, KX_OBJ_CONNECTOR, KX_ALL, KX_ATTR_LINE_WIDTH, &width);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &values) != 1;
  /* The amounts with one decimal and thousands separators, on the labels and the scale. */
  const uint16_t tenths = KX_FORMAT_CODE_HAS_DECIMALS | (1 << 8) | 5, grouped = 5;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FORMAT_CODE, &tenths) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &grouped) != 1;
  /* One series: the legend would name the year alone. */
  const uint16_t legendOff = 0;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_LEGEND_FLAGS, &legendOff);
  SetGraphY1AxisTitle(graph, "Million EUR");
  const uint16_t shown = 1;
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_TITLE_SHOWN, &shown);
  failed |= guide_write(graph, "profit_bridge.png", 0);
  failed |= sizes_lay_out(graph, 1600, 1200, 0, 0) || sizes_export(graph, "profit_bridge", 1600, 1200);
  return failed | sizes_finish(graph, "profit_bridge", 0);
}
