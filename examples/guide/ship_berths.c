/* Two weeks of ship calls at a container terminal, each call's berth window as planned a week ahead and as it
 * happened, as a Gantt chart over the calendar: a call starts at a day number whose fraction is the hour of
 * its arrival and lasts some days. A gale on 9 March held the ships at anchor, and the calls after it
 * slipped; one feeder's call was cancelled and has no actual window. At the sizes of a report. Writes
 * ship_berths.png, and ship_berths_1600x1200, ship_berths_800x600 and ship_berths_320x240 on each device. */
#include "sizes.h"

enum { kCalls = 20 };

static const char* const kCallNames[kCalls] = {"Nordic Harvester (feeder), B2",
                                               "Cap Serrat, B1",
                                               "Meridian Spirit, B3",
                                               "Aurora Borealis Express, B1",
                                               "Kestrel Bay (feeder), B2",
                                               "Santa Lucia Bridge, B3",
                                               "Ocean Provider, B1",
                                               "Halvard Maersen, B2",
                                               "Tasman Pioneer, B3",
                                               "Grand Atlas Trader, B1",
                                               "Brisa del Sur (feeder), B2",
                                               "Valkyrie Star, B3",
                                               "Pacific Concord, B1",
                                               "Osprey Point (feeder), B2",
                                               "Lindisfarne Voyager, B3",
                                               "Eastern Lantern, B1",
                                               "Coral Harbour, B2",
                                               "Celtic Endeavour, B3",
                                               "Hanse Courier (feeder), B2",
                                               "Atlantic Meridian, B1"};

/* Planned arrival (day of March 2026, hour) and hours alongside; the actual arrival's delay in hours and the
 * actual hours alongside. */
static const double kPlan[kCalls][3] = {{2, 6, 18},  {2, 14, 30},  {3, 2, 26},   {3, 22, 36}, {4, 8, 16},
                                        {5, 4, 28},  {5, 12, 34},  {6, 10, 20},  {6, 20, 30}, {7, 18, 40},
                                        {8, 6, 14},  {8, 16, 28},  {9, 12, 32},  {9, 20, 16}, {10, 10, 30},
                                        {11, 8, 36}, {11, 20, 22}, {12, 14, 28}, {13, 6, 14}, {13, 22, 38}};
static const double kDelay[kCalls][2] = {{0, 19},  {3, 31},  {-2, 24}, {5, 41}, {1, 15},  {0, 30},  {2, 33},
                                         {8, 22},  {20, 34}, {38, 44}, {0, 0},  {44, 29}, {52, 35}, {40, 18},
                                         {31, 29}, {18, 38}, {12, 21}, {6, 27}, {2, 15},  {0, 36}};

int main(void) {
  if (!guide_start()) return 1;
  /* Two columns a call, (start, duration): the start a day number, the duration in days. A call's label is
   * its first column's group label; the second column's is left empty. */
  static double spans[2 * 2 * kCalls];
  static const char* labels[2 * kCalls];
  for (int c = 0; c < kCalls; ++c) {
    const double planned = guide_day_number(2026, 3, (int)kPlan[c][0]) + kPlan[c][1] / 24.0;
    spans[2 * c] = planned;
    spans[2 * c + 1] = kPlan[c][2] / 24.0;
    spans[2 * kCalls + 2 * c] = planned + kDelay[c][0] / 24.0;
    spans[2 * kCalls + 2 * c + 1] = kDelay[c][1] / 24.0;
    labels[2 * c] = kCallNames[c];
    labels[2 * c + 1] = "";
  }
  static const char* const kSeries[2] = {"Berth window, planned 23 Feb", "Alongside, actual"};
  GraphPtr graph = guide_chart("Terminal North: berth windows, 2 to 16 March 2026", 2, 2 * kCalls, spans,
                               kSeries, labels, KX_VARIANT_GANTT);
  if (!graph) return 1;
  /* Brisa del Sur's call was cancelled: no actual window, two empty cells. */
  _SetGraphRowColData(graph, 1, 2 * 10, NULL);
  _SetGraphRowColData(graph, 1, 2 * 10 + 1, NULL);

  /* The time axis, along the bottom, is Y1: code 54 writes each tick as "Mar 02", every second day. */
  const uint16_t monthDay = 54;
  const RangeValue fortnight = {1, {0, 0, 0}, guide_day_number(2026, 3, 2), guide_day_number(2026, 3, 18)};
  const MajorStepValue twoDays = {1, {0, 0, 0}, 2.0};
  int failed = guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_LABEL_FORMAT_CODE, &monthDay) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_RANGE, &fortnight) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_Y1_MAJOR_STEP, &twoDays) != 1;
  /* Each bar labelled by its duration, in days to one decimal, as the Y1 title says. */
  const uint16_t values = 1, oneDecimal = 3;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FLAGS, &values) != 1;
  failed |= guide_set(graph, KX_OBJ_BACKGROUND, KX_ALL, KX_ATTR_DATA_LABEL_FORMAT_CODE, &oneDecimal) != 1;
  sizes_axis_titles(graph, "Ship call and berth", "March 2026 (labels: days alongside)");
  failed |= guide_write(graph, "ship_berths.png", 0);
  failed |= sizes_lay_out(graph, 1600, 1200, 0, 0) || sizes_export(graph, "ship_berths", 1600, 1200);
  return failed | sizes_finish(graph, "ship_berths", 0);
}
