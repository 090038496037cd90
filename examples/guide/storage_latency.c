/* How long a computer waits for its data, from a cache reference to a packet sent round the world, as bars
 * on their side over a logarithmic value axis of ten decades, at the sizes of a report. Writes
 * storage_latency.png, and storage_latency_800x600 and storage_latency_320x240 on each device. */
#include "sizes.h"

enum { kSteps = 8 };

static const char* const kWaits[kSteps] = {"L1 cache reference",
                                           "Branch mispredict",
                                           "L2 cache reference",
                                           "Main memory reference",
                                           "Read 4 KB from an NVMe SSD",
                                           "Round trip within a data centre",
                                           "Disk seek",
                                           "Packet from Europe to California and back"};
/* Typical waits in nanoseconds: from half a nanosecond to 150 milliseconds, nine decades apart. */
static const double kNanoseconds[kSteps] = {0.5, 5, 7, 100, 20000, 500000, 10000000, 150000000};
static const char* const kSeries[1] = {"Latency"};

int main(void) {
  if (!guide_start()) return 1;
  GraphPtr graph = guide_chart("How long a computer waits (ns)", 1, kSteps, kNanoseconds, kSeries, kWaits,
                               KX_VARIANT_HORIZONTAL_BAR_SIDE_BY_SIDE);
  if (!graph) return 1;
  /* The value axis of a bar chart on its side is still Y1, along the bottom. */
  const uint16_t logarithmic = 1;
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LOGARITHMIC, &logarithmic) != 1;
  /* Thousands separators on the powers of ten (code 5), one series and so no legend; black labels read on a
   * light bar. */
  const uint16_t thousands = 5, values = 1, noLegend = 0;
  const SeriesColorValue lightBlue = {0, 0x9D9D, 0xBBBB, 0xE0E0};
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &thousands);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &values);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_LEGEND_FLAGS, &noLegend);
  guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_SERIES_COLOR, &lightBlue);
  /* Code 5 writes no decimals, so the L1 cache's 0.5 ns would read "0". A number record with a decimal and
   * groups of three writes "0.5" and "150,000,000.0"; a general record writes no groups, whatever its
   * grouping. */
  const AdvFormatStruct grouped = guide_number_format(1, 3);
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FORMAT, &grouped) != 1;
  sizes_axis_titles(graph, "What it waits for", "Nanoseconds");
  failed |= guide_write(graph, "storage_latency.png", 0);
  return failed | sizes_finish(graph, "storage_latency", 0);
}
